/*
 * Paints a static control as a rounded hint box with word-wrapped text. The window's text is the
 * only store of the words: a first line ended by a line break is drawn as a bold title, and the
 * rest goes below it.
 */
#include <OrvelUI/controls/text/GAXHintCtrl.h>

#include <OrvelFramework/DC.h>

namespace
{
constexpr CPoint kCorner(5, 5);
constexpr int kPadding = 6;
/// How many pixels higher the title's font is than the body's.
constexpr int kTitleGrowth = 2;
constexpr int kTitleGap = 2;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOCLIP;

/// Draws in a larger, bold form of the selected font, and answers the height that it took.
int DrawTitle(CDC& dc, const CString& strTitle, CRect rect)
{
    LOGFONTW description{};
    dc.GetCurrentFont()->GetLogFont(&description);
    description.lfWeight = FW_BOLD;
    // A negative height measures the characters and a positive one the cell, so growth has to move
    // away from zero: -12 becomes -14, and 16 becomes 18.
    description.lfHeight += description.lfHeight < 0 ? -kTitleGrowth : kTitleGrowth;
    CFont bold;
    bold.CreateFontIndirect(&description);

    const ScopedSelect font(dc, bold);
    return dc.DrawText(strTitle, rect, kTextFormat);
}
} // namespace

BEGIN_MESSAGE_MAP(GAXHintCtrl, CStatic)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

void GAXHintCtrl::SetText(const CString& strText)
{
    SetWindowText(strText);
    Invalidate();
}

void GAXHintCtrl::SetBackgroundColour(COLORREF colour, bool bOwnColour)
{
    // The colour is only stored here and shows at the next paint.
    m_crBackground = colour;
    m_bOwnColour = bOwnColour;
}

void GAXHintCtrl::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    if (IsWindowVisible())
        Invalidate();
}

void GAXHintCtrl::OnEnable(BOOL)
{
    // The system's static would paint its own look at once, without a WM_PAINT.
}

void GAXHintCtrl::RemoveSunkenEdge()
{
    // ModifyStyle answers nonzero only when it changed something, so the frame is recalculated
    // once and later paints skip it.
    if (ModifyStyle(SS_SUNKEN, 0))
        ModifyStyleEx(WS_EX_STATICEDGE, 0, SWP_FRAMECHANGED);
}

void GAXHintCtrl::OnPaint()
{
    RemoveSunkenEdge();
    CPaintDC dc(this);
    DrawBox(dc);

    CRect rcText = GetClientRect();
    rcText.DeflateRect(kPadding, kPadding);
    const ScopedSelect font(dc, GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));

    const CString strText = GetWindowText();
    const int nBreak = strText.Find(L'\n');
    // Without a line break nBreak is -1, and Mid(0) below draws the whole text as the body. A
    // break at the very start gives no title and is itself skipped.
    if (nBreak > 0)
        rcText.top += DrawTitle(dc, strText.Left(nBreak), rcText) + kTitleGap;
    dc.DrawText(strText.Mid(nBreak + 1), rcText, kTextFormat);
}

void GAXHintCtrl::DrawBox(CDC& dc) const
{
    const CPen border(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    const CBrush fill(m_bOwnColour ? m_crBackground : ::GetSysColor(COLOR_INFOBK));
    const ScopedSelect pen(dc, border);
    const ScopedSelect brush(dc, fill);
    dc.RoundRect(GetClientRect(), kCorner);
}
