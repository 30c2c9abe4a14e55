#include <OrvelUI/bars/frames/GAXTitleWnd.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
/// In pixels on a screen of 96 dots to the inch, and more on a finer one: as a point size it would be far too small to
/// read. The text's inset grows with it.
constexpr int kFontHeight = 12;
constexpr int kTextInset = 5;
} // namespace

BEGIN_MESSAGE_MAP(GAXTitleWnd, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXTitleWnd::OnPrintClient)
END_MESSAGE_MAP()

GAXTitleWnd::GAXTitleWnd()
{
    LOGFONTW font;
    KTGuiFontMap::MapFont(&font, KTGuiFontMap::kDialogFace, GAXUtil::ScaleToScreen(kFontHeight), 0, FW_NORMAL, false,
                          false, 0);
    m_font.CreateFontIndirect(&font);
}

GAXTitleWnd::~GAXTitleWnd()
{
    DestroyWindow();
}

int GAXTitleWnd::Create(LPCWSTR pszTitle, CWnd* pParent, CRect rect)
{
    return CreateEx(WS_EX_STATICEDGE, nullptr, pszTitle, WS_CHILD | WS_VISIBLE, rect, pParent, 0);
}

void GAXTitleWnd::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXTitleWnd::OnPrintClient(WPARAM wParam, LPARAM)
{
    Paint(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void GAXTitleWnd::Paint(CDC& dc)
{
    const CString text = GetWindowText();
    const ScopedSelect font(dc, m_font);
    CRect rc = GetClientRect();
    // The fill leaves its colour as the background of the text.
    dc.FillSolidRect(rc, ::GetSysColor(COLOR_ACTIVECAPTION));
    const COLORREF oldColour = dc.SetTextColor(::GetSysColor(COLOR_WINDOW));
    rc.left += GAXUtil::ScaleToScreen(kTextInset);
    dc.DrawText(text, rc, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    dc.SetTextColor(oldColour);
}
