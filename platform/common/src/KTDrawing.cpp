/*
 * Draws edges in system colours, copies a window's picture into a new bitmap, and hands out one
 * shared halftone palette.
 */
#include <OrvelCommon/KTDrawing.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>

#include <memory>

// The two colours are indexes for GetSysColor, such as COLOR_BTNSHADOW, and not RGB values.
void KTDraw3dRect(CDC* pDC, const RECT& rect, int nTopLeftColour, int nBottomRightColour)
{
    pDC->Draw3dRect(&rect, GetSysColor(nTopLeftColour), GetSysColor(nBottomRightColour));
}

// The caller owns the bitmap. The answer is null for an empty window or a failed GDI creation.
CBitmap* KTAfxHelper::GetBitmapFromWindow(CWnd& wnd)
{
    const CRect rcWindow = wnd.GetWindowRect();
    if (rcWindow.IsRectEmpty())
        return nullptr;

    // An ordinary window context would leave out the children of a window that clips them.
    const auto release = [&wnd](CDC* pDC) { wnd.ReleaseDC(pDC); };
    const std::unique_ptr<CDC, decltype(release)> pSource(wnd.GetDCEx(nullptr, DCX_WINDOW | DCX_CACHE), release);

    auto pBitmap = std::make_unique<CBitmap>();
    CDC memory;
    if (!pSource || !memory.CreateCompatibleDC(pSource.get()) ||
        !pBitmap->CreateCompatibleBitmap(pSource.get(), rcWindow.Width(), rcWindow.Height()))
        return nullptr;

    const ScopedSelect select(memory, pBitmap.get());
    memory.BitBlt(0, 0, rcWindow.Width(), rcWindow.Height(), pSource.get(), 0, 0, SRCCOPY);
    return pBitmap.release();
}

CPalette* KTStandardObjects::GetStdPalette()
{
    static CPalette s_palette;
    // The palette is made on first use, and tried again at the next call if that failed. It stays
    // the property of this function.
    if (!s_palette.GetSafeHandle())
        s_palette.CreateHalftonePalette(nullptr);
    return &s_palette;
}
