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
        m_nWidth = size.cx + kIconMarginX;
        m_nHeight = size.cy + kIconMarginY;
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
    const int r = x + m_nWidth;
    const int b = y + m_nHeight;
    pDC->FillSolidRect(x + kSwatchInset.cx, y + kSwatchInset.cy, m_nWidth - 2 * kSwatchInset.cx,
                       m_nHeight - 2 * kSwatchInset.cy, m_colour);

    // A black arrow in a white outline, in the bottom-right corner of the swatch.
    constexpr COLORREF kArrow = RGB(0, 0, 0);
    constexpr COLORREF kOutline = RGB(255, 255, 255);
    for (int i = r - 9; i <= r - 5; ++i)
        pDC->SetPixelV(i, b - 11, kArrow);
    for (int i = r - 8; i <= r - 6; ++i)
        pDC->SetPixelV(i, b - 10, kArrow);
    pDC->SetPixelV(r - 7, b - 9, kArrow);
    for (int i = r - 10; i <= r - 4; ++i)
        pDC->SetPixelV(i, b - 12, kOutline);
    for (const auto& [px, py] : {std::pair{r - 4, b - 11},
                                 {r - 5, b - 10},
                                 {r - 6, b - 9},
                                 {r - 7, b - 8},
                                 {r - 8, b - 9},
                                 {r - 9, b - 10},
                                 {r - 10, b - 11}})
        pDC->SetPixelV(px, py, kOutline);
}
