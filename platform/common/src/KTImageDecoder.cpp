#include <OrvelCommon/KTImageDecoder.h>

#include <OrvelCommon/KTComScope.h>

#include <shlwapi.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <string_view>

using Microsoft::WRL::ComPtr;

namespace
{

/// 128 MB of pixels. A header may claim any size, and the address space is small.
constexpr ULONGLONG kMostPixels = 32 * 1024 * 1024;

/// The system's decoder for the content, or null. Asking for it by name keeps other installed codecs away from the
/// bytes.
const CLSID* DecoderFor(std::span<const BYTE> bytes)
{
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (content.starts_with("\x89PNG"))
        return &CLSID_WICPngDecoder;
    if (content.starts_with("GIF8"))
        return &CLSID_WICGifDecoder;
    return nullptr;
}

template <class Interface>
bool Create(const CLSID& classId, ComPtr<Interface>& pObject)
{
    return SUCCEEDED(::CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface),
                                        reinterpret_cast<void**>(pObject.GetAddressOf())));
}

std::optional<KTImage> ReadPixels(IWICBitmapSource* pFrame)
{
    UINT cx = 0, cy = 0;
    ComPtr<IWICBitmapSource> pConverted;
    if (FAILED(pFrame->GetSize(&cx, &cy)) || cx == 0 || cy == 0 || static_cast<ULONGLONG>(cx) * cy > kMostPixels ||
        FAILED(::WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, pFrame, &pConverted)))
        return std::nullopt;

    KTImage image{CSize(cx, cy), std::vector<DWORD>(cx * cy)};
    const UINT nStride = cx * sizeof(DWORD);
    if (FAILED(pConverted->CopyPixels(nullptr, nStride, nStride * cy, reinterpret_cast<BYTE*>(image.pixels.data()))))
        return std::nullopt;
    return image;
}
} // namespace

std::optional<KTImage> KTDecodeImage(std::span<const BYTE> bytes, int nFrame)
{
    const CLSID* pDecoderClass = DecoderFor(bytes);
    if (!pDecoderClass || nFrame < 0)
        return std::nullopt;

    const KTComScope com;
    // The stream comes with a reference of its own. The toolchain's Attach adds one more, which would keep the stream
    // and its copy of the bytes for ever, so the pointer takes it over directly.
    ComPtr<IStream> pStream;
    *pStream.GetAddressOf() = ::SHCreateMemStream(bytes.data(), bytes.size());
    ComPtr<IWICBitmapDecoder> pDecoder;
    ComPtr<IWICBitmapFrameDecode> pFrame;
    if (!pStream || !Create(*pDecoderClass, pDecoder) ||
        FAILED(pDecoder->Initialize(pStream.Get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(pDecoder->GetFrame(nFrame, &pFrame)))
        return std::nullopt;
    return ReadPixels(pFrame.Get());
}
