#include <OrvelUI/foundation/GAXStatusTip.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Module.h>
#include <OrvelKernel/SystemParameters.h>

namespace
{
constexpr LPCWSTR kClassName = L"Status Tip";
constexpr CSize kBorder(1, 1);
constexpr CSize kPadding(2, 1);
} // namespace

BEGIN_MESSAGE_MAP(GAXStatusTip, CWnd)
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, &GAXStatusTip::OnSetText)
END_MESSAGE_MAP()

BOOL GAXStatusTip::Create(CWnd* pParent)
{
    return CreateEx(0, kClassName, nullptr, WS_POPUP | WS_BORDER, CRect(0, 0, 1, 1), pParent, 0);
}

void GAXStatusTip::Move(CPoint pt)
{
    SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void GAXStatusTip::Show(BOOL bShow)
{
    const UINT nChange = bShow ? SWP_SHOWWINDOW | SWP_NOOWNERZORDER : SWP_HIDEWINDOW;
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | nChange);
}

BOOL GAXStatusTip::PreCreateWindow(CREATESTRUCT& cs)
{
    m_crBackground = ::GetSysColor(COLOR_INFOBK);
    m_crText = ::GetSysColor(COLOR_INFOTEXT);
    if (const NONCLIENTMETRICSW metrics = Kernel::SPIGetNonClientMetrics(); metrics.cbSize != 0)
        m_font.CreateFontIndirect(&metrics.lfStatusFont);

    const WNDCLASS windowClass{.lpfnWndProc = AfxWndProc,
                               .hInstance = AfxGetInstanceHandle(),
                               .hCursor = ::LoadCursor(nullptr, IDC_ARROW),
                               .hbrBackground = ::GetSysColorBrush(COLOR_INFOBK),
                               .lpszClassName = kClassName};
    cs.lpszClass = kClassName;
    return AfxRegisterClass(&windowClass);
}

int GAXStatusTip::OnMouseActivate(CWnd*, UINT, UINT)
{
    Show(FALSE);
    return MA_NOACTIVATE;
}

void GAXStatusTip::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    ::InflateRect(&pParams->rgrc[0], -kBorder.cx, -kBorder.cy);
}

void GAXStatusTip::OnNcPaint()
{
    CWindowDC dc(this);
    const ScopedSelect pen(dc, ::GetStockObject(BLACK_PEN));
    const ScopedSelect brush(dc, ::GetStockObject(NULL_BRUSH));
    dc.Rectangle(CRect(CPoint(), GetWindowRect().Size()));
}

void GAXStatusTip::OnPaint()
{
    CPaintDC dc(this);
    const ScopedSelect font(dc, TextFont());
    dc.SetTextColor(m_crText);
    dc.SetBkColor(m_crBackground);

    CRect rcText = GetClientRect();
    rcText.DeflateRect(kPadding);
    dc.DrawText(GetWindowText(), &rcText, DT_TOP | DT_LEFT);
}

LRESULT GAXStatusTip::OnSetText(WPARAM, LPARAM)
{
    const CString strOld = GetWindowText();
    const LRESULT result = Default();
    if (const CString strNew = GetWindowText(); strNew != strOld)
    {
        SizeToText(strNew);
        Invalidate();
        UpdateWindow();
    }
    return result;
}

HGDIOBJ GAXStatusTip::TextFont() const
{
    return m_font.m_hObject ? m_font.m_hObject : ::GetStockObject(ANSI_VAR_FONT);
}

void GAXStatusTip::SizeToText(const CString& text)
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return;
    const ScopedSelect font(dc, TextFont());
    CRect rect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    dc.DrawText(text, &rect, DT_CALCRECT);

    rect.InflateRect(kPadding + kBorder);
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}
