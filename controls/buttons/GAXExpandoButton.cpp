#include <OrvelUI/controls/buttons/GAXExpandoButton.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXAlphaBlend.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXDibSection.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/resources/controls/ButtonIds.h>

#include <utility>

namespace
{
/// One of the six pictures, as the visual style knows it and as the library has it.
struct Picture
{
    int nThemeState;
    UINT nBitmapID;
};

struct Pictures
{
    Picture normal;
    Picture hot;
    Picture pressed;
};

constexpr Pictures kCollapsed{{TDLGEBS_NORMAL, IDB_GAX_COLLAPSED},
                              {TDLGEBS_HOVER, IDB_GAX_COLLAPSED_HOT},
                              {TDLGEBS_PRESSED, IDB_GAX_COLLAPSED_PRESSED}};
constexpr Pictures kExpanded{{TDLGEBS_EXPANDEDNORMAL, IDB_GAX_EXPANDED},
                             {TDLGEBS_EXPANDEDHOVER, IDB_GAX_EXPANDED_HOT},
                             {TDLGEBS_EXPANDEDPRESSED, IDB_GAX_EXPANDED_PRESSED}};

Picture ChoosePicture(const Pictures& pictures, UINT nItemState, bool bHot)
{
    if (nItemState & ODS_SELECTED)
        return pictures.pressed;
    return bHot || (nItemState & ODS_FOCUS) ? pictures.hot : pictures.normal;
}

/// Null also under a visual style that describes task dialogs but leaves this button out.
HTHEME ThemeOf(const CWnd& wnd)
{
    const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(wnd, L"TASKDIALOG");
    return hTheme && ::IsThemePartDefined(hTheme, TDLG_EXPANDOBUTTON, 0) ? hTheme : nullptr;
}

CBitmap LoadWithAlpha(UINT nBitmapID)
{
    CBitmap bitmap;
    bitmap.Attach(
        ::LoadImage(GAXResourceModule(), MAKEINTRESOURCE(nBitmapID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return bitmap;
}

CSize PictureSize(const CWnd& wnd)
{
    const HTHEME hTheme = ThemeOf(wnd);
    CSize size;
    if (hTheme && SUCCEEDED(::GetThemePartSize(hTheme, nullptr, TDLG_EXPANDOBUTTON, TDLGEBS_EXPANDEDNORMAL, nullptr,
                                               TS_TRUE, &size)))
        return size;
    return GAXPixelView(LoadWithAlpha(IDB_GAX_COLLAPSED)).GetSize();
}

void DrawCentred(HDC hDC, const CRect& rc, UINT nBitmapID)
{
    const CBitmap bitmap = LoadWithAlpha(nBitmapID);
    const CSize size = GAXPixelView(bitmap).GetSize();
    GAXBitmapManager::PreMultiplyAlpha({bitmap, CPoint()}, size);
    const CPoint pt((rc.Width() - size.cx) / 2, (rc.Height() - size.cy) / 2);
    GAXAlphaBlendBitmap(hDC, CRect(pt, size), bitmap, CRect(CPoint(), size));
}
} // namespace

BEGIN_MESSAGE_MAP(GAXExpandoButton, CButton)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void GAXExpandoButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    SetUpWindow();
}

int GAXExpandoButton::OnCreate(CREATESTRUCT* pCreate)
{
    if (CButton::OnCreate(pCreate) == -1)
        return -1;
    SetUpWindow();
    return 0;
}

void GAXExpandoButton::SetUpWindow()
{
    ::SetClassLongPtr(m_hWnd, GCL_STYLE, ::GetClassLongPtr(m_hWnd, GCL_STYLE) & ~CS_DBLCLKS);
    if (const CSize size = PictureSize(*this); size.cx > 0)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GAXExpandoButton::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    const Picture picture = ChoosePicture(m_bExpanded ? kExpanded : kCollapsed, pItem->itemState, m_bHot);
    if (const HTHEME hTheme = ThemeOf(*this))
        ::DrawThemeBackground(hTheme, pItem->hDC, TDLG_EXPANDOBUTTON, picture.nThemeState, GetClientRect(), nullptr);
    else
        DrawCentred(pItem->hDC, GetClientRect(), picture.nBitmapID);
}

void GAXExpandoButton::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (!std::exchange(m_bHot, true))
    {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd};
        ::TrackMouseEvent(&request);
        Invalidate();
    }
    CButton::OnMouseMove(nFlags, pt);
}

void GAXExpandoButton::OnMouseLeave()
{
    m_bHot = false;
    Invalidate();
    CButton::OnMouseLeave();
}

void GAXExpandoButton::OnLButtonUp(UINT nFlags, CPoint pt)
{
    if (GetClientRect().PtInRect(pt))
    {
        m_bExpanded = !m_bExpanded;
        Invalidate();
    }
    CButton::OnLButtonUp(nFlags, pt);
}
