#include "PaneMarkup.h"

namespace
{
constexpr UINT kRunFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
constexpr COLORREF kEmphasis = RGB(80, 80, 80);
constexpr LPCWSTR kHeaderMark = L":: ";
constexpr int kHeaderMarkLength = 3;
constexpr wchar_t kSwitch = L'|';

/// Draws a run from `x` to the right of the rectangle, and answers its full width.
int DrawRun(CDC& dc, const CString& run, const CRect& rect, int x, HFONT hFont, COLORREF colour)
{
    const ScopedSelect font(dc, hFont);
    const COLORREF previous = dc.SetTextColor(colour);
    CRect measured(x, rect.top, x, rect.bottom);
    // An ellipsis would keep the measurement within the empty rectangle.
    dc.DrawText(run, measured, DT_SINGLELINE | DT_CALCRECT);
    CRect place(x, rect.top, rect.right, rect.bottom);
    dc.DrawText(run, place, kRunFormat);
    dc.SetTextColor(previous);
    return measured.Width();
}
} // namespace

void DrawMarkedUpText(CDC& dc, HFONT hFont, const CString& text, const CRect& rect)
{
    LOGFONTW description{};
    if (!hFont)
        hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::GetObjectW(hFont, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    CFont bold;
    bold.CreateFontIndirect(&description);

    const COLORREF normal = dc.GetTextColor();
    int x = rect.left;
    int nStart = 0;
    if (const int nMark = text.Find(kHeaderMark); nMark >= 0)
    {
        x += DrawRun(dc, text.Left(nMark) + L": ", rect, x, bold, normal);
        nStart = nMark + kHeaderMarkLength;
    }

    bool bEmphasised = false;
    while (nStart <= text.GetLength())
    {
        int nEnd = text.Find(kSwitch, nStart);
        if (nEnd < 0)
            nEnd = text.GetLength();
        if (const CString run = text.Mid(nStart, nEnd - nStart); !run.IsEmpty())
            x += DrawRun(dc, run, rect, x, bEmphasised ? static_cast<HFONT>(bold) : hFont,
                         bEmphasised ? kEmphasis : normal);
        bEmphasised = !bEmphasised;
        nStart = nEnd + 1;
    }
}
