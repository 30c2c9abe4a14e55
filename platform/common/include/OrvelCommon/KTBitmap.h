#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelKernel/BaseBitmap.h>

/// A shared bitmap that is loaded from a PNG or GIF resource.
///
///     const auto pArrow = KTBitmap::FromResource(IDR_ARROW);
///     pArrow->BlendToDevice(&dc, x, y, pArrow->GetWidth(), pArrow->GetHeight());
class ORVELCOMMON_API KTBitmap : public Kernel::CBaseBitmap
{
public:
    /// Stands for the first frame, which is all that most images have.
    static constexpr int kDefaultFrame = -1;

    explicit KTBitmap(Kernel::ColourOrder = Kernel::ColourOrder::BGR,
                      Kernel::BitmapOrigin = Kernel::BitmapOrigin::TopLeft);

    /// A new bitmap from the first module of the resource chain that has the resource. Never null: when it cannot be
    /// loaded the bitmap is empty.
    static Kernel::CPtr<KTBitmap> FromResource(UINT nID, LPCWSTR pszType = L"PNG");

    /// The type only finds the resource; the content says what it is. False, leaving the bitmap empty, when the
    /// resource is missing or cannot be decoded.
    virtual bool Create(HINSTANCE hModule, WORD nID, LPCWSTR pszType, int nFrame = kDefaultFrame);

    /// The same from the bytes of an image file.
    bool CreateFromBytes(std::span<const BYTE> bytes, int nFrame = kDefaultFrame);
};
