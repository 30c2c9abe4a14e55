// How the extended bar paints: skinned or gradient panes, separators, button frames, icons, drop arrows and the grip.

#include <OrvelUI/bars/status/GAXStatusBarEx.h>

#include "PaneMarkup.h"

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
/// Where the bands of the gradient background meet, as shares of the height.
constexpr double kUpperBand = 0.3013;
constexpr double kMiddleBand = 0.45;
/// Between an icon and the text beside it.
constexpr int kIconTextGap = 2;
constexpr BYTE kDisabledIconAlpha = 192;
/// The classic drop arrow: a triangle 6 wide and 4 high, about the middle of its area.
constexpr int kArrowWidth = 6;
constexpr int kArrowHeight = 4;
/// The grip's dots lie 4 pixels apart, in a triangle of six.
constexpr int kGripSpacing = 4;
constexpr int kGripExtent = 8;

KTStyleClass& Skin()
{
    return KTStyleClass::GetInstance()["statusbar"];
}

UINT AlignmentFormat(const STATUSBARPANE& pane)
{
    if (!(pane.nFlags & SBPF_ALIGNED))
        return 0;
    if (pane.nTextAlign == TA_RIGHT)
        return DT_RIGHT;
    return pane.nTextAlign == TA_CENTER ? DT_CENTER : 0;
}

void DrawLine(CDC& dc, const CPen& pen, CPoint from, CPoint to)
{
    const ScopedSelect selected(dc, pen);
    dc.MoveTo(from);
    dc.LineTo(to);
}

/// The pane's command name in the skin's English strings: the part after the first line break, if there is one.
CStringA CommandName(UINT nID)
{
    CString strName;
    strName.LoadString(KTStyleClass::GetEnglishResourceHandle(), nID);
    if (const int nBreak = strName.Find(L'\n'); nBreak >= 0)
        strName = strName.Mid(nBreak + 1);
    return CStringA(strName);
}

/// What a pane's state makes of its button frame, icon and drop area.
struct PaneLook
{
    bool bDisabled;
    bool bHot;
    bool bPressed;
    bool bChecked;
    /// The toolbar parts of visual styles, or null for the classic look.
    HTHEME hTheme;
};

/// The toolbar state of a button pane's frame, or 0 for none.
int ThemedFrameState(const PaneLook& look)
{
    if (look.bHot)
        return look.bPressed ? TS_PRESSED : look.bChecked ? TS_CHECKED : TS_HOT;
    return look.bChecked ? TS_CHECKED : 0;
}

/// Etched lines at the edges that the flags ask for, and the rectangle less their room. A skin with a separator
/// style draws none.
void DrawSeparators(CDC& dc, UINT nFlags, CRect& rect)
{
    if (!(nFlags & (SBPF_SEPARATORLEFT | SBPF_SEPARATORRIGHT)) || Skin()["separator"].IsBackgroundAvailable())
        return;
    const CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    const CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    if (nFlags & SBPF_SEPARATORLEFT)
    {
        DrawLine(dc, shadow, {rect.left, rect.top + 2}, {rect.left, rect.bottom - 3});
        DrawLine(dc, highlight, {rect.left + 1, rect.top + 3}, {rect.left + 1, rect.bottom - 2});
        rect.left += 2;
    }
    if (nFlags & SBPF_SEPARATORRIGHT)
    {
        DrawLine(dc, shadow, {rect.right - 2, rect.top + 2}, {rect.right - 2, rect.bottom - 3});
        DrawLine(dc, highlight, {rect.right - 1, rect.top + 3}, {rect.right - 1, rect.bottom - 2});
        rect.right -= 2;
    }
}

/// A toolbar button's frame, themed or raised and sunken; none for a disabled pane, or one neither hot nor checked.
void DrawButtonFrame(CDC& dc, UINT nFlags, const PaneLook& look, const CRect& rect)
{
    if (look.bDisabled)
        return;
    if (look.hTheme)
    {
        const int nPart = nFlags & SBPF_DROPDOWN ? TP_SPLITBUTTON : TP_BUTTON;
        if (const int nState = ThemedFrameState(look))
        {
            // The margins are asked for, as toolbars do, and the icon is placed without them.
            MARGINS margins{};
            CRect bounds = rect;
            ::GetThemeMargins(look.hTheme, dc, nPart, nState, TMT_CONTENTMARGINS, &bounds, &margins);
            ::DrawThemeBackground(look.hTheme, dc, nPart, nState, rect, nullptr);
        }
        return;
    }
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
    if (look.bHot && !look.bPressed && !look.bChecked)
        dc.Draw3dRect(rect, light, dark);
    else if (look.bHot || look.bChecked)
        dc.Draw3dRect(rect, dark, light);
}

/// The pane's icon: the skin's by command name and size where it has one, else the pane's own, greyer while the
/// pane is disabled. Answers where it lies; a pane without a bitmap has an icon of no size there.
CRect DrawIcon(CDC& dc, const STATUSBARPANE& pane, const PaneLook& look, const CRect& rect)
{
    const CSize icon = pane.pBitmap ? pane.pBitmap->GetSize() : CSize();
    const int x = pane.nFlags & SBPF_ICONANDTEXT ? rect.left : (rect.left + rect.right) / 2 - icon.cx / 2;
    const int y = (rect.top + rect.bottom) / 2 - icon.cy / 2;
    CStringA strSize;
    strSize.Format("%dx%d", icon.cx, icon.cy);
    KTStyleClass& skinned = KTStyleClass::GetInstance()["icon"][strSize][CommandName(pane.nID)];
    if (skinned.foreground_bitmap())
    {
        if (const Kernel::CPtr<Kernel::CBaseBitmap> pShown =
                look.bDisabled ? skinned["disabled"].foreground_bitmap() : skinned.foreground_bitmap())
            pShown->BlendToDevice(&dc, x, y, icon.cx, icon.cy, 0, 0, Kernel::CBaseBitmap::kOpaque, false);
    }
    else if (pane.pBitmap)
    {
        pane.pBitmap->BlendToDevice(&dc, x, y, icon.cx, icon.cy, 0, 0,
                                    look.bDisabled ? kDisabledIconAlpha : Kernel::CBaseBitmap::kOpaque, look.bDisabled);
    }
    return {CPoint(x, y), icon};
}

/// The drop-down arrow: the themed split button's, which a disabled pane leaves out, or a black triangle.
void DrawDropArea(CDC& dc, const PaneLook& look, const CRect& drop)
{
    if (look.hTheme)
    {
        if (!look.bDisabled)
            ::DrawThemeBackground(look.hTheme, dc, TP_SPLITBUTTONDROPDOWN, look.bHot ? TS_HOT : TS_NORMAL, drop,
                                  nullptr);
        return;
    }
    const int x = drop.left + drop.Width() / 2 - kArrowWidth / 2;
    const int y = drop.top + drop.Height() / 2 - kArrowHeight / 2;
    const POINT arrow[] = {{x, y}, {x + kArrowWidth, y}, {x + kArrowWidth / 2, y + kArrowHeight}};
    CRgn region;
    region.Attach(::CreatePolygonRgn(arrow, 3, WINDING));
    dc.FillRgn(&region, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))));
}
} // namespace

void GAXStatusBarEx::DrawPaneBackground(int /*nIndex*/, CDC* pDC, CRect rect)
{
    if (const KTStyleClass& skin = Skin()["pane"]; skin.IsBackgroundAvailable())
    {
        skin.DrawBackground(pDC, rect);
        return;
    }

    const int h = rect.Height();
    const int y1 = rect.top + static_cast<int>(h * kUpperBand);
    const int y2 = rect.top + static_cast<int>(h * kMiddleBand);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    using GAXUtil::GetColourTinted;
    GAXUtil::DrawGradient(*pDC, CRect(rect.left, rect.top, rect.right, y1), GetColourTinted(face, 1.05), face, true);
    GAXUtil::DrawGradient(*pDC, CRect(rect.left, y1, rect.right, y2), face, GetColourTinted(face, 0.9), true);
    GAXUtil::DrawGradient(*pDC, CRect(rect.left, y2, rect.right, rect.bottom), GetColourTinted(face, 0.9),
                          GetColourTinted(face, 0.95), true);
    const CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    DrawLine(*pDC, shadow, rect.TopLeft(), CPoint(rect.right, rect.top));
}

void GAXStatusBarEx::DrawPane(int nIndex, CDC* pDC)
{
    STATUSBARPANE pane;
    if (!GetPaneInfoEx(nIndex, &pane))
        return;
    CRect rect;
    GetPaneRect(nIndex, &rect, true);
    DrawPaneBackground(nIndex, pDC, rect);
    const CString text = GetPaneText(nIndex);

    const ScopedSaveDC saved(*pDC);
    pDC->SelectObject(GetPaneFont());
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->SetBkMode(TRANSPARENT);

    DrawSeparators(*pDC, pane.nFlags, rect);
    const bool bHot = nIndex == m_nHotPane;
    const PaneLook look{
        (pane.nStyle & SBPS_DISABLED) != 0, bHot, bHot && m_bPressed, (pane.nStyle & SBPS_POPOUT) != 0,
        GAXThemeManager::Instance().IsXPThemed() ? GAXThemeManager::Instance().GetTheme(*this, L"TOOLBAR") : nullptr};
    if (pane.nFlags & SBPF_DROPDOWN)
        rect.right -= m_nDropWidth;

    if (pane.nFlags & SBPF_BUTTON)
    {
        rect.DeflateRect(1, 1);
        DrawButtonFrame(*pDC, pane.nFlags, look, rect);
        const CRect icon = DrawIcon(*pDC, pane, look, rect);
        if (pane.nFlags & SBPF_ICONANDTEXT)
        {
            CRect place(icon.right + kIconTextGap, rect.top, rect.right, rect.bottom);
            pDC->DrawText(text, place, kTextFormat | AlignmentFormat(pane));
        }
    }
    else if (pane.nFlags & SBPF_FORMATTED)
    {
        DrawPaneTextWithFormatting(pDC, text, rect);
    }
    else
    {
        CRect place = rect;
        pDC->DrawText(text, place, kTextFormat | AlignmentFormat(pane));
    }

    if (pane.nFlags & SBPF_DROPDOWN)
        DrawDropArea(*pDC, look, CRect(rect.right, rect.top, rect.right + m_nDropWidth, rect.bottom));
}

void GAXStatusBarEx::DrawPaneTextWithFormatting(CDC* pDC, const CString& text, const CRect& rect) const
{
    DrawMarkedUpText(*pDC, GetPaneFont(), text, rect);
}

void GAXStatusBarEx::DrawSizingGripper(CDC& dc)
{
    const CRect client = GetClientRect();
    CRect area = client;
    if (m_nCount > 0)
    {
        CRect last;
        GetPaneRect(m_nCount - 1, &last, true);
        area.left = last.right;
    }
    DrawPaneBackground(-1, &dc, area);

    const CSize window = GetWindowRect().Size();
    const int r = window.cx - 2;
    const int b = window.cy - 2;
    const CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    const CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    const ScopedSelect previousPen(dc, highlight);
    const ScopedSelect previousBrush(dc, ::GetStockObject(NULL_BRUSH));
    for (int dx = 0; dx <= kGripExtent; dx += kGripSpacing)
    {
        for (int dy = 0; dx + dy <= kGripExtent; dy += kGripSpacing)
        {
            dc.SelectObject(&highlight);
            dc.Rectangle(r - dx - 2, b - dy - 2, r - dx, b - dy);
            dc.SelectObject(&shadow);
            dc.Rectangle(r - dx - 3, b - dy - 3, r - dx - 1, b - dy - 1);
        }
    }
}
