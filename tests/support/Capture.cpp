/*
 * Windows are copied through GDI into 32-bit bitmaps, read back as COLORREF values that tests can
 * compare, count and crop, and written as PNG files. The captures and `Drawn` end in `Of`, so
 * pixels from windows and from drawing code have one format and compare exactly. Window captures
 * work in screen coordinates and turn these into offsets in the top-level window's device context.
 * Saving builds the PNG in memory, with zlib for the compression and the checksums.
 */
#include <support/Capture.h>

#include <support/Desktop.h>

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <ranges>
#include <stdexcept>

namespace Support
{
namespace
{
// Shows in `CaptureScreen` wherever no window of this thread lies.
constexpr COLORREF kDesktopColour = RGB(58, 110, 165);

BITMAPINFO TopDownTrueColour(int nWidth, int nHeight)
{
    // The negative height puts the top row first, so the pixel at x, y has the index y * width +
    // x. At 32 bits a pixel the rows need no padding, and a plain vector can take them.
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = nWidth,
                          .biHeight = -nHeight,
                          .biPlanes = 1,
                          .biBitCount = 32,
                          .biCompression = BI_RGB}};
}

/// Copies a window's own pixels, which unlike the screen's do not lag behind its painting.
void CopyPixels(HWND hWnd, const RECT& rcScreen, HDC hTarget, POINT ptTarget)
{
    // The source is the top-level window, frame included, so its origin is the window's corner on
    // the screen. For a root at 100, 100 an area that starts at 110, 140 is read from 10, 40. No
    // flag asks for children to be clipped, so their pixels are copied too.
    HWND hRoot = GetAncestor(hWnd, GA_ROOT);
    const RECT rcRoot = ScreenRectOf(hRoot);
    HDC hSource = GetDCEx(hRoot, nullptr, DCX_WINDOW | DCX_CACHE);
    BitBlt(hTarget, ptTarget.x, ptTarget.y, rcScreen.right - rcScreen.left, rcScreen.bottom - rcScreen.top, hSource,
           rcScreen.left - rcRoot.left, rcScreen.top - rcRoot.top, SRCCOPY);
    ReleaseDC(hRoot, hSource);
}

Picture CaptureArea(HWND hWnd, const RECT& rcScreen)
{
    if (!IsWindowVisible(hWnd))
        throw std::runtime_error("A window that is not visible has no pixels");
    // The update starts at the root because that is where the pixels are read from: a parent or
    // sibling with painting due can show in the area as well.
    RedrawWindow(GetAncestor(hWnd, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return Picture::Drawn(rcScreen.right - rcScreen.left, rcScreen.bottom - rcScreen.top,
                          [&](HDC hDC) { CopyPixels(hWnd, rcScreen, hDC, {}); });
}

std::string BigEndian(uint32_t nValue)
{
    // PNG stores its numbers with the high byte first: 640, which is 0x280, becomes 00 00 02 80.
    return {char(nValue >> 24), char(nValue >> 16), char(nValue >> 8), char(nValue)};
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    // The checksum covers the type and the data but not the length, while the length counts the
    // data alone.
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string Deflated(const std::string& data)
{
    // `compressBound` gives the most that the result can take. `compress2` then replaces `nSize`
    // with the size it used, and the string is cut to that.
    uLongf nSize = compressBound(data.size());
    std::string result(nSize, '\0');
    compress2(reinterpret_cast<Bytef*>(result.data()), &nSize, reinterpret_cast<const Bytef*>(data.data()), data.size(),
              Z_BEST_SPEED);
    result.resize(nSize);
    return result;
}

std::string EncodePng(int nWidth, int nHeight, const std::vector<COLORREF>& pixels)
{
    constexpr char kNoFilter = 0;
    constexpr size_t kBytesPerPixel = 3;
    const std::string eightBitRgb = {8, 2, 0, 0, 0};

    std::string rows;
    for (size_t nPixel = 0; nPixel < pixels.size(); ++nPixel)
    {
        // PNG wants a filter byte before each row, so a picture of 2 by 2 pixels becomes 2 * (1 +
        // 6) = 14 bytes. A picture without pixels never reaches the division by its width.
        if (nPixel % nWidth == 0)
            rows += kNoFilter;
        // In memory a COLORREF is red, green, blue and an unused byte, so its first three bytes
        // are already in PNG's order: RGB(58, 110, 165) is stored as 3A 6E A5 00.
        rows.append(reinterpret_cast<const char*>(&pixels[nPixel]), kBytesPerPixel);
    }
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(nWidth) + BigEndian(nHeight) + eightBitRgb) +
           PngChunk("IDAT", Deflated(rows)) + PngChunk("IEND", {});
}
} // namespace

// The pixels start as 0, which is black, until the caller fills them.
Picture::Picture(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight), m_pixels(nWidth * nHeight) {}

Picture Picture::Drawn(int nWidth, int nHeight, const std::function<void(HDC)>& draw, COLORREF background)
{
    const BITMAPINFO info = TopDownTrueColour(nWidth, nHeight);
    // Declared outside the inner block because the bitmap must outlive the device context. If none
    // could be created, the null handle makes `Of` throw.
    const std::unique_ptr<HBITMAP__, decltype(&DeleteObject)> pBitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0), DeleteObject);
    {
        // This context is gone before `Of` runs, since GetDIBits must not be given a bitmap that
        // is still selected into one.
        const std::unique_ptr<HDC__, decltype(&DeleteDC)> pDC(CreateCompatibleDC(nullptr), DeleteDC);
        SelectObject(pDC.get(), pBitmap.get());
        const RECT rc = {0, 0, nWidth, nHeight};
        // The stock brush takes its colour from the device context, so there is no brush to delete
        // afterwards.
        SetDCBrushColor(pDC.get(), background);
        FillRect(pDC.get(), &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        draw(pDC.get());
    }
    return Of(pBitmap.get());
}

Picture Picture::Of(HBITMAP hBitmap)
{
    BITMAP bitmap;
    if (!GetObjectW(hBitmap, sizeof bitmap, &bitmap))
        throw std::runtime_error("A picture was asked of something that is no bitmap, or has no size");

    Picture picture(bitmap.bmWidth, bitmap.bmHeight);
    BITMAPINFO info = TopDownTrueColour(bitmap.bmWidth, bitmap.bmHeight);
    HDC hScreen = GetDC(nullptr);
    // GDI converts a bitmap of another depth to 32 bits here. The swap below also shifts out the
    // fourth byte, which may hold anything and would spoil comparisons: 0xFF3A6EA5 becomes
    // 0xA56E3AFF and then 0x00A56E3A.
    GetDIBits(hScreen, hBitmap, 0, bitmap.bmHeight, picture.m_pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hScreen);

    // A bitmap has blue in the low byte, where a COLORREF has red.
    for (COLORREF& pixel : picture.m_pixels)
        pixel = __builtin_bswap32(pixel) >> 8;
    return picture;
}

COLORREF Picture::At(int x, int y) const
{
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight)
        throw std::out_of_range("The point " + std::to_string(x) + ", " + std::to_string(y) +
                                " is outside the picture");
    return m_pixels[y * m_nWidth + x];
}

Picture Picture::Cropped(const RECT& rc) const
{
    // The right and bottom edges are exclusive. A rectangle that reaches outside the picture
    // throws through `At`; nothing is padded.
    Picture part(rc.right - rc.left, rc.bottom - rc.top);
    for (int y = 0; y < part.m_nHeight; ++y)
    {
        for (int x = 0; x < part.m_nWidth; ++x)
            part.m_pixels[y * part.m_nWidth + x] = At(rc.left + x, rc.top + y);
    }
    return part;
}

int Picture::Count(COLORREF colour) const
{
    return static_cast<int>(std::count(m_pixels.begin(), m_pixels.end(), colour));
}

RECT Picture::BoundsOf(COLORREF colour) const
{
    return BoundsWhere([=](COLORREF pixel) { return pixel == colour; });
}

RECT Picture::BoundsOfAllBut(COLORREF colour) const
{
    return BoundsWhere([=](COLORREF pixel) { return pixel != colour; });
}

RECT Picture::BoundsWhere(const std::function<bool(COLORREF)>& matches) const
{
    // UnionRect ignores an empty rectangle, so the first match replaces this one and the bounds
    // are not stretched to 0, 0. Matches at 3, 5 and 7, 6 give {3, 5, 8, 7}, which can go straight
    // to `Cropped`.
    RECT rcBounds = {};
    for (int y = 0; y < m_nHeight; ++y)
    {
        for (int x = 0; x < m_nWidth; ++x)
        {
            const RECT rcPixel = {x, y, x + 1, y + 1};
            if (matches(At(x, y)))
                UnionRect(&rcBounds, &rcBounds, &rcPixel);
        }
    }
    return rcBounds;
}

std::string Picture::Save(const std::string& name) const
{
    std::string file = name + ".png";
    // A slash in the name would otherwise be taken for a folder.
    std::ranges::replace(file, '/', '-');
    const char* pszFolder = std::getenv("ORVEL_TEST_RESULTS");
    const std::string path = std::string(pszFolder ? pszFolder : ".") + "/" + file;
    // Binary mode keeps each newline byte as it is; text mode would expand it and break the PNG.
    // The temporary stream closes the file at the end of this statement, before the path is handed
    // out.
    std::ofstream(path, std::ios::binary) << EncodePng(m_nWidth, m_nHeight, m_pixels);
    return path;
}

void PrintTo(const Picture& picture, std::ostream* pStream)
{
    // The counter keeps apart pictures that are printed within the same clock tick, such as the
    // two of one comparison.
    static int s_nPrinted = 0;
    *pStream << picture.Width() << " by " << picture.Height() << " pixels, "
             << picture.Save("picture-" + std::to_string(GetTickCount()) + "-" + std::to_string(++s_nPrinted));
}

Picture CaptureClient(HWND hWnd)
{
    RECT rc = ClientRectOf(hWnd);
    // The client rectangle starts at 0, 0, while `CaptureArea` expects screen coordinates. Its two
    // corners are mapped as two points.
    MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return CaptureArea(hWnd, rc);
}

Picture CaptureWindow(HWND hWnd)
{
    return CaptureArea(hWnd, ScreenRectOf(hWnd));
}

Picture CaptureScreen()
{
    const auto drawWindows = [](HDC hDC) {
        const std::vector<HWND> windows = TopLevelWindows();
        // The list runs front to back, so it is drawn in reverse and nearer windows cover those
        // behind them. Painting that is due is not done first here.
        for (HWND hWnd : windows | std::views::reverse | std::views::filter(IsWindowVisible))
        {
            const RECT rc = ScreenRectOf(hWnd);
            CopyPixels(hWnd, rc, hDC, {rc.left, rc.top});
        }
    };
    return Picture::Drawn(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), drawWindows, kDesktopColour);
}
} // namespace Support
