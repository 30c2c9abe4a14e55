#include <OrvelUI/bars/frames/GAXTitleBar.h>

namespace
{
/// The rounding of the top corners.
constexpr int kCornerEllipse = 15;
} // namespace

BEGIN_MESSAGE_MAP(GAXTitleBar, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXTitleBar::OnPrintClient)
END_MESSAGE_MAP()

GAXTitleBar::GAXTitleBar(DWORD colour) : m_colour(colour), m_pen(PS_SOLID, 1, colour), m_brush(colour)
{
    m_memoryDC.CreateCompatibleDC(nullptr);
}

GAXTitleBar::~GAXTitleBar()
{
    DestroyWindow();
}

int GAXTitleBar::Create(CWnd* pParent, CRect rect, DWORD dwStyle)
{
    return CWnd::Create(nullptr, L"TITLE", dwStyle, rect, pParent, 0);
}

void GAXTitleBar::SetTitle(tagTextLine* pLine, DWORD /*nCount*/)
{
    Empty();
    if (pLine)
        m_lines.emplace_back(pLine);
    if (m_hWnd)
        Invalidate();
}

void GAXTitleBar::Empty()
{
    m_lines.clear();
}

void GAXTitleBar::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXTitleBar::OnPrintClient(WPARAM wParam, LPARAM)
{
    Paint(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void GAXTitleBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_rcBar.SetRect(0, 0, cx, cy);
    m_buffer.DeleteObject();
    CClientDC screen(nullptr);
    m_buffer.CreateCompatibleBitmap(&screen, cx, cy);
}

void GAXTitleBar::Paint(CDC& dc)
{
    const ScopedSelect buffer(m_memoryDC, m_buffer);
    DrawBar();
    for (const std::unique_ptr<tagTextLine>& pLine : m_lines)
        DrawLine(*pLine);
    dc.BitBlt(0, 0, m_rcBar.Width(), m_rcBar.Height(), &m_memoryDC, 0, 0, SRCCOPY);
}

void GAXTitleBar::DrawBar()
{
    m_memoryDC.FillSolidRect(m_rcBar, ::GetSysColor(COLOR_BTNFACE));
    const ScopedSelect pen(m_memoryDC, m_pen);
    const ScopedSelect brush(m_memoryDC, m_brush);
    m_memoryDC.RoundRect(m_rcBar, CPoint(kCornerEllipse, kCornerEllipse));
    // Only the top corners stay round.
    m_memoryDC.FloodFill(0, m_rcBar.bottom - 1, m_colour);
    m_memoryDC.FloodFill(m_rcBar.right - 1, m_rcBar.bottom - 1, m_colour);
}

void GAXTitleBar::DrawLine(const tagTextLine& line)
{
    const ScopedSelect font(m_memoryDC, line.hFont);
    const int nOldMode = m_memoryDC.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = m_memoryDC.SetTextColor(line.colour);
    CRect rc(line.x, line.y, m_rcBar.Width(), m_rcBar.Height());
    m_memoryDC.DrawText(line.text, rc, DT_SINGLELINE | DT_EXPANDTABS);
    m_memoryDC.SetTextColor(oldColour);
    m_memoryDC.SetBkMode(nOldMode);
}
