// The pane model, the parts' layout and the off-screen paint that the other status bars build on.

#include <OrvelUI/bars/status/GAXStatusBar.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/SystemControl.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include <algorithm>
#include <new>
#include <span>
#include <vector>

IMPLEMENT_SERIAL(GAXStatusBar, GAXControlBar, VERSIONABLE_SCHEMA)

BEGIN_MESSAGE_MAP(GAXStatusBar, GAXControlBar)
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGING()
    ON_MESSAGE(WM_SETTEXT, &GAXStatusBar::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &GAXStatusBar::OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, &GAXStatusBar::OnGetTextLength)
    ON_MESSAGE(SB_SETMINHEIGHT, &GAXStatusBar::OnSetMinHeight)
    ON_MESSAGE(WM_PRINTCLIENT, &GAXStatusBar::OnPrintClient)
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kControlStyles = CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
/// The border bits that a bottom bar loses, 3-D border included.
constexpr DWORD kBottomBorders = CBRS_BORDER_ANY | CBRS_BORDER_3D;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
/// The pen of the grip's diagonals, by distance from the corner modulo 4.
enum class GripLine
{
    Highlight,
    Shadow,
    None
};
constexpr int kGripLines = 17;

GripLine GripLineAt(int nDistance)
{
    switch (nDistance % 4)
    {
    case 1:
        return GripLine::Highlight;
    case 2:
        return GripLine::None;
    default:
        return GripLine::Shadow;
    }
}

/// The parts' right edges in a bar whose inside is `cxInside` wide. The stretchy panes share what the others leave,
/// and the last of them takes the remainder of the division.
std::vector<int> PartEdges(std::span<const AFX_STATUSPANE> panes, int cxInside, int nHorizontal, int nBetween)
{
    int nSpare = cxInside + nBetween;
    int nStretchy = 0;
    for (const AFX_STATUSPANE& pane : panes)
    {
        nSpare -= pane.cxText + GAXStatusBar::kPaneMargins + nBetween;
        if (pane.nStyle & SBPS_STRETCH)
            ++nStretchy;
    }

    std::vector<int> edges;
    edges.reserve(panes.size());
    int nRight = nHorizontal;
    for (const AFX_STATUSPANE& pane : panes)
    {
        nRight += pane.cxText + GAXStatusBar::kPaneMargins;
        if ((pane.nStyle & SBPS_STRETCH) && nSpare > 0)
        {
            const int nShare = nSpare / nStretchy;
            nRight += nShare;
            nSpare -= nShare;
            --nStretchy;
        }
        edges.push_back(nRight);
        nRight += nBetween;
    }
    return edges;
}

bool IsMaximised(const CWnd* pWnd)
{
    return pWnd && (pWnd->GetStyle() & WS_MAXIMIZE);
}
} // namespace

GAXStatusBar::GAXStatusBar()
{
    SetBorders(0, 2, 0, 0);
}

GAXStatusBar::~GAXStatusBar()
{
    AllocElements(0, 0);
}

// ---- Creation and layout

BOOL GAXStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL GAXStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | kControlStyles | dwCtrlStyle;
    if (pParentWnd && (pParentWnd->GetStyle() & WS_THICKFRAME))
        dwWindowStyle |= SBARS_SIZEGRIP;

    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    m_nID = nID;
    CWnd::Create(STATUSCLASSNAMEW, nullptr, dwWindowStyle, CRect(), pParentWnd, nID);
    return m_hWnd != nullptr;
}

BOOL GAXStatusBar::PreCreateWindow(CREATESTRUCT& cs)
{
    if ((m_dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) == CBRS_BOTTOM)
        m_dwStyle &= ~kBottomBorders;
    return GAXControlBar::PreCreateWindow(cs);
}

BOOL GAXStatusBar::AllocElements(int nElements, int cbElement)
{
    for (int i = 0; i < m_nCount; ++i)
        std::destroy_at(&Panes()[i].strText);
    m_nCount = 0;
    if (!GAXControlBar::AllocElements(nElements, cbElement))
        return FALSE;
    // The block comes zeroed, which leaves every number 0.
    for (int i = 0; i < m_nCount; ++i)
        std::construct_at(&Panes()[i].strText);
    return TRUE;
}

BOOL GAXStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!AllocElements(nIDCount, sizeof(AFX_STATUSPANE)))
        return FALSE;
    if (!lpIDArray)
    {
        UpdateAllPanes(TRUE, TRUE);
        return TRUE;
    }

    BOOL bResult = TRUE;
    {
        CClientDC dc(nullptr);
        const ScopedSelect font(dc, GetPaneFont());
        for (int i = 0; i < nIDCount; ++i)
        {
            AFX_STATUSPANE& pane = Panes()[i];
            pane.nID = lpIDArray[i];
            pane.nFlags |= SBPF_UPDATE;
            if (pane.nID == 0)
            {
                pane.cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
                if (i == 0)
                    pane.nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
                continue;
            }

            CString strText;
            if (!strText.LoadString(pane.nID))
                strText = L"  ";
            pane.cxText = dc.GetTextExtent(strText).cx;
            if (!SetPaneText(i, strText, FALSE))
            {
                bResult = FALSE;
                break;
            }
        }
    }
    UpdateAllPanes(TRUE, TRUE);
    return bResult;
}

CSize GAXStatusBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    if (!bHorz)
        return {0, 0};

    TEXTMETRICW metrics{};
    {
        CClientDC dc(nullptr);
        const ScopedSelect font(dc, GetPaneFont());
        dc.GetTextMetrics(&metrics);
    }
    int nHorizontal = 0, nVertical = 0, nBetween = 0;
    GetControlBorders(nHorizontal, nVertical, nBetween);
    CRect inside;
    CalcInsideRect(inside, TRUE);

    int cy = metrics.tmHeight - metrics.tmInternalLeading - 1 + 2 * nVertical + 2 * ::GetSystemMetrics(SM_CYBORDER);
    cy -= inside.Height();
    return {UNLIMITED_LENGTH, std::max(cy, m_nMinHeight)};
}

void GAXStatusBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    CControlBar::CalcInsideRect(rect, bHorz);
    if (!m_hWnd || !(GetStyle() & SBARS_SIZEGRIP) || IsMaximised(GetParent()))
        return;
    int nHorizontal = 0, nVertical = 0, nBetween = 0;
    GetControlBorders(nHorizontal, nVertical, nBetween);
    rect.right -= nHorizontal + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXBORDER);
}

void GAXStatusBar::UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText)
{
    if (bUpdateRects && m_hWnd)
    {
        CRect rect = GetWindowRect();
        rect.OffsetRect(-rect.TopLeft());
        CalcInsideRect(rect, TRUE);
        int nHorizontal = 0, nVertical = 0, nBetween = 0;
        GetControlBorders(nHorizontal, nVertical, nBetween);

        std::vector<int> edges =
            PartEdges(std::span(Panes(), static_cast<size_t>(m_nCount)), rect.Width(), nHorizontal, nBetween);
        DefWindowProc(SB_SETPARTS, static_cast<WPARAM>(m_nCount), reinterpret_cast<LPARAM>(edges.data()));
    }

    if (bUpdateText)
    {
        for (int i = 0; i < m_nCount; ++i)
        {
            if (Panes()[i].nFlags & SBPF_UPDATE)
                SetPaneText(i, Panes()[i].strText);
        }
    }
}

// ---- Panes

AFX_STATUSPANE* GAXStatusBar::PaneAt(int nIndex)
{
    return nIndex >= 0 && nIndex < m_nCount ? &Panes()[nIndex] : nullptr;
}

const AFX_STATUSPANE* GAXStatusBar::PaneAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount ? &Panes()[nIndex] : nullptr;
}

int GAXStatusBar::CommandToIndex(UINT nID) const
{
    for (int i = 0; i < m_nCount; ++i)
    {
        if (Panes()[i].nID == nID)
            return i;
    }
    return -1;
}

UINT GAXStatusBar::GetItemID(int nIndex) const
{
    const AFX_STATUSPANE* pPane = PaneAt(nIndex);
    return pPane ? pPane->nID : 0;
}

void GAXStatusBar::GetItemRect(int nIndex, RECT* lpRect) const
{
    *lpRect = GetPartRect(nIndex);
}

CString GAXStatusBar::GetPaneText(int nIndex) const
{
    const AFX_STATUSPANE* pPane = PaneAt(nIndex);
    return pPane ? pPane->strText : CString();
}

void GAXStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = GetPaneText(nIndex);
}

BOOL GAXStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    AFX_STATUSPANE* pPane = PaneAt(nIndex);
    if (!pPane)
        return FALSE;
    if (!(pPane->nFlags & SBPF_UPDATE) && pPane->strText == (lpszNewText ? lpszNewText : L""))
        return TRUE;

    try
    {
        // The text may be the pane's own, as when pending texts are handed on.
        pPane->strText = CString(lpszNewText ? lpszNewText : L"");
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }

    if (!bUpdate)
    {
        pPane->nFlags |= SBPF_UPDATE;
        return TRUE;
    }
    HandPaneToControl(nIndex);
    return TRUE;
}

void GAXStatusBar::HandPaneToControl(int nIndex)
{
    AFX_STATUSPANE& pane = Panes()[nIndex];
    // The control repaints inside SB_SETTEXT, and the paint hands on whatever is still pending.
    pane.nFlags &= ~SBPF_UPDATE;
    if (!m_hWnd)
        return;
    const LPCWSTR pszText = pane.nStyle & SBPS_DISABLED ? nullptr : pane.strText.GetString();
    DefWindowProc(SB_SETTEXT, LOWORD(pane.nStyle) | static_cast<UINT>(nIndex), reinterpret_cast<LPARAM>(pszText));
    // An owner-drawn part whose data is the same pointer as before is not repainted by every status control.
    InvalidateRect(GetPartRect(nIndex), FALSE);
}

void GAXStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const AFX_STATUSPANE* pPane = PaneAt(nIndex);
    nID = pPane ? pPane->nID : 0;
    nStyle = pPane ? pPane->nStyle : 0;
    cxWidth = pPane ? pPane->cxText : 0;
}

void GAXStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    AFX_STATUSPANE* pPane = PaneAt(nIndex);
    if (!pPane)
        return;

    pPane->nID = nID;
    bool bRelayout = false;
    if (pPane->nStyle != nStyle)
    {
        if ((pPane->nStyle ^ nStyle) & SBPS_STRETCH)
        {
            pPane->nStyle = nStyle;
            bRelayout = true;
        }
        else
        {
            SetPaneStyle(nIndex, nStyle);
        }
    }
    if (pPane->cxText != cxWidth)
    {
        pPane->cxText = cxWidth;
        bRelayout = true;
    }
    if (bRelayout)
        UpdateAllPanes(TRUE, FALSE);
}

UINT GAXStatusBar::GetPaneStyle(int nIndex) const
{
    const AFX_STATUSPANE* pPane = PaneAt(nIndex);
    return pPane ? pPane->nStyle : 0;
}

void GAXStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    AFX_STATUSPANE* pPane = PaneAt(nIndex);
    if (!pPane || pPane->nStyle == nStyle)
        return;

    if ((pPane->nStyle ^ nStyle) & SBPS_STRETCH)
    {
        pPane->nStyle = nStyle;
        UpdateAllPanes(TRUE, FALSE);
    }
    pPane->nStyle = nStyle;
    pPane->nFlags |= SBPF_UPDATE;
    SetPaneText(nIndex, pPane->strText);
}

BOOL GAXStatusBar::SetPaneWidth(int nIndex, int cxWidth)
{
    AFX_STATUSPANE* pPane = PaneAt(nIndex);
    if (!pPane)
        return FALSE;
    pPane->cxText = cxWidth;
    UpdateAllPanes(TRUE, FALSE);
    return TRUE;
}

CStatusBarCtrl& GAXStatusBar::GetStatusBarCtrl() const
{
    return *ControlFromHandle<CStatusBarCtrl>(m_hWnd);
}

// ---- Helpers

LRESULT GAXStatusBar::AskControl(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Asking changes nothing, though the window procedure takes no const object.
    return m_hWnd ? const_cast<GAXStatusBar*>(this)->DefWindowProc(message, wParam, lParam) : 0;
}

HFONT GAXStatusBar::GetPaneFont() const
{
    return reinterpret_cast<HFONT>(AskControl(WM_GETFONT, 0, 0));
}

CRect GAXStatusBar::GetPartRect(int nIndex) const
{
    CRect rect;
    if (!AskControl(SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&rect)))
        rect.SetRectEmpty();
    return rect;
}

void GAXStatusBar::GetControlBorders(int& nHorizontal, int& nVertical, int& nBetween) const
{
    int borders[3]{};
    AskControl(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    nHorizontal = borders[0];
    nVertical = borders[1];
    nBetween = borders[2];
}

int GAXStatusBar::GetPartEdges(std::array<int, kMostParts>& edges) const
{
    // The answer is the number of parts, which may be more than were asked for.
    const auto nParts = static_cast<int>(AskControl(SB_GETPARTS, kMostParts, reinterpret_cast<LPARAM>(edges.data())));
    return std::clamp(nParts, 0, kMostParts);
}

CRect GAXStatusBar::GetInnerPaneRect(int nIndex) const
{
    std::array<int, kMostParts> edges{};
    if (nIndex < 0 || nIndex >= std::min(m_nCount, GetPartEdges(edges)))
        return {};
    int nHorizontal = 0, nVertical = 0, nBetween = 0;
    GetControlBorders(nHorizontal, nVertical, nBetween);
    const CRect client = GetClientRect();
    const auto i = static_cast<size_t>(nIndex);
    return {nIndex == 0 ? nHorizontal : edges[i - 1] + nBetween, nVertical,
            edges[i] == -1 ? client.right - nHorizontal : edges[i], std::max<LONG>(client.bottom - nVertical + 1, 0)};
}

bool GAXStatusBar::ShowsSizingGripper() const
{
    return (GetStyle() & SBARS_SIZEGRIP) && !IsMaximised(GetParent());
}

// ---- Messages

LRESULT GAXStatusBar::OnNcHitTest(CPoint)
{
    const LRESULT nHit = Default();
    return nHit == HTBOTTOMRIGHT ? HTBOTTOMRIGHT : HTCLIENT;
}

void GAXStatusBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    CRect inside;
    CControlBar::CalcInsideRect(inside, TRUE);
    RECT& rect = pParams->rgrc[0];
    rect.left += inside.left;
    rect.top += inside.top - 2;
    rect.right += inside.right;
    rect.bottom += inside.bottom;
}

void GAXStatusBar::OnNcPaint()
{
    EraseNonClient();
}

BOOL GAXStatusBar::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void GAXStatusBar::OnPaint()
{
    UpdateAllPanes(FALSE, TRUE);
    CPaintDC paint(this);
    PaintPanes(paint, paint.m_ps.rcPaint);
}

LRESULT GAXStatusBar::OnPrintClient(WPARAM wParam, LPARAM)
{
    // Controls in the panes ask for this when they draw the bar behind them.
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        PaintPanes(*pDC, GetClientRect());
    return 0;
}

void GAXStatusBar::PaintPanes(CDC& target, const CRect& rcPaint)
{
    const CRect client = GetClientRect();
    CDC memory;
    CBitmap bitmap;
    if (client.IsRectEmpty() || !memory.CreateCompatibleDC(&target) ||
        !bitmap.CreateCompatibleBitmap(&target, client.Width(), client.Height()))
        return;
    const ScopedSelect selected(memory, bitmap);

    // What the control's own erase leaves stays under the panes. Asking for it here, rather than copying the screen,
    // also serves a window that is hidden or covered.
    if (!DefWindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.m_hDC), 0))
        memory.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < m_nCount; ++i)
        DrawPane(i, &memory);
    if (ShowsSizingGripper())
        DrawSizingGripper(memory);

    target.BitBlt(rcPaint.left, rcPaint.top, rcPaint.Width(), rcPaint.Height(), &memory, rcPaint.left, rcPaint.top,
                  SRCCOPY);
}

void GAXStatusBar::OnSize(UINT, int, int)
{
    Default();
    ClientAreaChanged(GetClientRect());
    UpdateAllPanes(TRUE, FALSE);
}

void GAXStatusBar::OnWindowPosChanging(WINDOWPOS* pPos)
{
    const DWORD dwBorders = m_dwStyle & CBRS_BORDER_ANY;
    m_dwStyle &= ~CBRS_BORDER_ANY;
    GAXControlBar::OnWindowPosChanging(pPos);
    m_dwStyle |= dwBorders;
}

LRESULT GAXStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    const int nIndex = CommandToIndex(0);
    if (nIndex < 0)
        return -1;
    return SetPaneText(nIndex, reinterpret_cast<LPCWSTR>(lParam)) ? 0 : -1;
}

LRESULT GAXStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    const int nCapacity = static_cast<int>(wParam);
    if (nCapacity <= 0 || !lParam)
        return 0;
    const CString strText = GetPaneText(CommandToIndex(0));
    const int nCopied = std::min(strText.GetLength(), nCapacity - 1);
    auto* pBuffer = reinterpret_cast<LPWSTR>(lParam);
    std::copy_n(strText.GetString(), nCopied, pBuffer);
    pBuffer[nCopied] = L'\0';
    // The terminator is counted, as the framework's status bars have always done.
    return nCopied + 1;
}

LRESULT GAXStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    return GetPaneText(CommandToIndex(0)).GetLength();
}

LRESULT GAXStatusBar::OnSetMinHeight(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    m_nMinHeight = static_cast<int>(wParam);
    return result;
}

void GAXStatusBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    if (m_hWnd && ((dwOldStyle ^ dwNewStyle) & CBRS_BORDER_ANY))
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

BOOL GAXStatusBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// ---- Update-UI

void GAXStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    GAXStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_nCount);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = Panes()[state.m_nIndex].nID;
        if (!CCmdTarget::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            state.DoUpdate(pTarget, FALSE);
    }
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void GAXStatusCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    auto* pBar = static_cast<GAXStatusBar*>(m_pOther);
    const int nIndex = static_cast<int>(m_nIndex);
    const UINT nStyle = pBar->GetPaneStyle(nIndex) & ~SBPS_DISABLED;
    pBar->SetPaneStyle(nIndex, bOn ? nStyle : nStyle | SBPS_DISABLED);
}

void GAXStatusCmdUI::SetCheck(int nCheck)
{
    auto* pBar = static_cast<GAXStatusBar*>(m_pOther);
    const int nIndex = static_cast<int>(m_nIndex);
    const UINT nStyle = pBar->GetPaneStyle(nIndex) & ~SBPS_POPOUT;
    pBar->SetPaneStyle(nIndex, nCheck ? nStyle | SBPS_POPOUT : nStyle);
}

void GAXStatusCmdUI::SetText(LPCTSTR lpszText)
{
    static_cast<GAXStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
}

// ---- Drawing

void GAXStatusBar::DrawItem(LPDRAWITEMSTRUCT)
{
    KT_VERIFY(false);
}

void GAXStatusBar::DrawPane(int nIndex, CDC* pDC)
{
    const AFX_STATUSPANE* pPane = PaneAt(nIndex);
    if (!pPane)
        return;

    CRect rect = GetPartRect(nIndex);
    DrawPaneBackground(nIndex, pDC, rect);

    const ScopedSelect font(*pDC, GetPaneFont());
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->SetBkMode(TRANSPARENT);
    if (!(pPane->nStyle & SBPS_NOBORDERS))
    {
        pDC->Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        rect.DeflateRect(2, 2);
    }
    pDC->DrawText(pPane->strText, rect, kTextFormat);
}

void GAXStatusBar::DrawPaneBackground(int /*nIndex*/, CDC* pDC, CRect rect)
{
    if (GAXThemeManager::Instance().IsXPThemed())
    {
        ::DrawThemeParentBackground(m_hWnd, *pDC, rect);
        return;
    }
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    const ScopedSelect brush(*pDC, face);
    const ScopedSelect pen(*pDC, ::GetStockObject(NULL_PEN));
    // A null pen leaves the last row and column out.
    pDC->Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
}

void GAXStatusBar::DrawSizingGripper(CDC& dc)
{
    const CRect window = GetWindowRect();
    const int w = window.Width();
    const int h = window.Height();
    const CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    const CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    const ScopedSelect previous(dc, highlight);
    for (int d = 1; d <= kGripLines; ++d)
    {
        const GripLine line = GripLineAt(d);
        if (line == GripLine::None)
            continue;
        dc.SelectObject(line == GripLine::Highlight ? &highlight : &shadow);
        dc.MoveTo(w - d, h);
        dc.LineTo(w, h - d);
    }
}
