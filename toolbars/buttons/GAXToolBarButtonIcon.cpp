// Buttons that show an image alone, or a colour.

#include <OrvelUI/toolbars/buttons/GAXToolBarButtonIcon.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>

namespace
{
/// The icon button's margins round its image.
constexpr int kIconMarginX = 8;
constexpr int kIconMarginY = 10;
constexpr int kIconStartSize = 16;
/// The colour button's swatch leaves this much of the button round it, on each side.
constexpr CSize kSwatchInset{3, 4};
/// Its arrow: the rows, and where the tip and the top row are from the button's right and bottom edges.
constexpr int kArrowRows = 3;
constexpr int kArrowTipFromRight = 7;
constexpr int kArrowTopFromBottom = 11;
} // namespace

// ---- Icon

GAXToolBarButtonClass GAXToolBarButtonIcon::classGAXToolBarButtonIcon{&GAXToolBarButtonIcon::CreateButton};

GAXToolBarButton* GAXToolBarButtonIcon::CreateButton()
{
    return new GAXToolBarButtonIcon;
}

GAXToolBarButtonClass* GAXToolBarButtonIcon::GetButtonClass() const
{
    return &classGAXToolBarButtonIcon;
}

GAXToolBarButtonIcon::GAXToolBarButtonIcon()
{
    m_nType = kType;
    m_nWidth = kIconStartSize;
    m_nHeight = kIconStartSize;
}

GAXToolBarButtonIcon::~GAXToolBarButtonIcon() = default;

int GAXToolBarButtonIcon::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    m_nImageID = pExtra ? static_cast<UINT>(pExtra[0]) : 0;
    m_nCheckedImageID = pExtra ? static_cast<UINT>(pExtra[1]) : 0;
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    if (GAXBitmapManager* pImages = Bar() ? GetBitmapManager() : nullptr)
    {
        const CSize size = pImages->GetBitmapSize();
        m_nWidth = size.cx + Scaled(kIconMarginX);
        m_nHeight = size.cy + Scaled(kIconMarginY);
    }
    return TRUE;
}

void GAXToolBarButtonIcon::DrawButton(CDC& dc)
{
    GAXBitmapManager* pImages = Bar() ? GetBitmapManager() : nullptr;
    if (!pImages || IsHidden())
        return;
    const UINT nImage = IsChecked() ? m_nCheckedImageID : m_nImageID;
    const auto image = IsDisabled() ? pImages->GetDisabledBitmap(nImage) : pImages->GetEnabledBitmap(nImage);
    if (!image.first)
        return;
    const CSize size = pImages->GetBitmapSize();
    GAXBitmapManager::DrawImage(dc.m_hDC, CPoint(m_pt.x + (m_nWidth - size.cx) / 2, m_pt.y + (m_nHeight - size.cy) / 2),
                                image, size);
}

// ---- Colour

GAXToolBarButtonClass GAXToolbarColourButton::classGAXToolbarColourButton{&GAXToolbarColourButton::CreateButton};

GAXToolBarButton* GAXToolbarColourButton::CreateButton()
{
    return new GAXToolbarColourButton;
}

GAXToolBarButtonClass* GAXToolbarColourButton::GetButtonClass() const
{
    return &classGAXToolbarColourButton;
}

GAXToolbarColourButton::~GAXToolbarColourButton() = default;

void GAXToolbarColourButton::SetColour(COLORREF colour)
{
    m_colour = colour;
    Invalidate(FALSE);
}

void GAXToolbarColourButton::DrawButtonFace(CDC* pDC)
{
    const int x = m_pt.x;
    const int y = m_pt.y;
    const CSize inset(Scaled(kSwatchInset.cx), Scaled(kSwatchInset.cy));
    pDC->FillSolidRect(x + inset.cx, y + inset.cy, m_nWidth - 2 * inset.cx, m_nHeight - 2 * inset.cy, m_colour);

    // A black arrow in a white outline, in the bottom-right corner of the swatch: at 96 DPI its three rows are five,
    // three and one pixels wide, under a line of seven.
    constexpr COLORREF kArrow = RGB(0, 0, 0);
    constexpr COLORREF kOutline = RGB(255, 255, 255);
    const int nRows = Scaled(kArrowRows);
    const int xTip = x + m_nWidth - Scaled(kArrowTipFromRight);
    const int yTop = y + m_nHeight - Scaled(kArrowTopFromBottom);
    for (int i = xTip - nRows; i <= xTip + nRows; ++i)
        pDC->SetPixelV(i, yTop - 1, kOutline);
    for (int nRow = 0; nRow <= nRows; ++nRow)
    {
        const int nHalf = nRows - nRow;
        for (int i = xTip - nHalf + 1; i < xTip + nHalf; ++i)
            pDC->SetPixelV(i, yTop + nRow, kArrow);
        pDC->SetPixelV(xTip - nHalf, yTop + nRow, kOutline);
        pDC->SetPixelV(xTip + nHalf, yTop + nRow, kOutline);
    }
}
