/*
 * Implements a docked side bar that fills its client area with one child window, and the record
 * that carries its layout to and from the registry. A mode flag picks the child: a single
 * splitter, or a manager that holds several splitters by ID. The flag and the side have to be set
 * before the bar's window exists, because the child is created inside the window's creation
 * handler. To save, GetBarInfo copies live state into a record and SaveState writes it; to
 * restore, LoadState fills a record and SetBarInfo applies it to splitters that were already
 * added.
 */
#include <OrvelUI/bars/splitters/GAXSplitterBar.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/controls/buttons/GAXButton.h>

IMPLEMENT_SERIAL(GAXSplitterBar, GAXControlBar, VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(GAXSplitterBarInfo, GAXControlBarInfo, VERSIONABLE_SCHEMA)

namespace
{
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
// These values go into m_nSide and are cast to the manager's ControlPanel, so they have to match
// that enum. Create translates its nSide argument into them.
constexpr int kSideLeft = 1;
constexpr int kSideRight = 2;

constexpr LPCWSTR kUsingMgr = L"bUsingMgr";
constexpr LPCWSTR kVisibleSplitterID = L"lVisibleSplitterID";
constexpr LPCWSTR kNumSplitterCtrls = L"lNumSplitterCtrls";
constexpr LPCWSTR kPanelInfo = L"PanelInfo";
constexpr LPCWSTR kCtrlID = L" lID";
constexpr LPCWSTR kDockHorzX = L" szDockHorzX";
constexpr LPCWSTR kDockHorzY = L" szDockHorzY";
constexpr LPCWSTR kDockVertX = L" szDockVertX";
constexpr LPCWSTR kDockVertY = L" szDockVertY";
constexpr LPCWSTR kVisible = L" bVisible";

// Index 0 with the ID suffix gives "SplitterCtrl Num 0 lID"; the space comes from the suffix. The
// number is the entry's position in the saved list, not the splitter's ID.
CString CtrlValueName(long nIndex, LPCWSTR pszSuffix)
{
    CString strName;
    strName.Format(L"SplitterCtrl Num %li", nIndex);
    return strName + pszSuffix;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXSplitterBar, GAXControlBar)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

GAXSplitterBar::GAXSplitterBar() = default;

// Both children are destroyed without looking at the mode, because SetBarInfo can change
// m_bUsingMgr after a child was made.
GAXSplitterBar::~GAXSplitterBar()
{
    m_splitterWndMgr.DestroyWindow();
    m_splitterWnd.DestroyWindow();
}

CWnd& GAXSplitterBar::ChildInUse()
{
    return m_bUsingMgr ? static_cast<CWnd&>(m_splitterWndMgr) : static_cast<CWnd&>(m_splitterWnd);
}

// ---- Creation

BOOL GAXSplitterBar::Create(UINT nID, CFrameWnd* pFrame, int nSide, int nWidth, int bUsingMgr, CFont* pVerticalFont)
{
    if (!pFrame)
        return FALSE;
    // Mode and side are stored before the base Create call because that call brings on WM_CREATE,
    // and OnCreate picks and builds the child from them. Setting them later would build the wrong
    // child.
    m_bUsingMgr = bUsingMgr ? 1 : 0;
    m_bIntegralSize = TRUE;
    if (pVerticalFont)
        m_splitterWndMgr.CreateVerticalFont(pVerticalFont);
    const bool bLeft = nSide == SideLeft;
    const DWORD dwAlign = bLeft ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT;
    m_nSide = bLeft ? kSideLeft : kSideRight;

    if (!KT_VERIFY(GAXControlBar::Create(nID, L"GAXSplitterBar", pFrame, CSize(nWidth, nWidth), FALSE, FALSE, FALSE,
                                         kBarStyle)))
        return FALSE;
    // Docking has to be enabled for this side on both the frame and the bar before DockControlBar
    // can place the bar there.
    pFrame->EnableDocking(dwAlign);
    EnableDocking(dwAlign);
    pFrame->DockControlBar(this, bLeft ? AFX_IDW_DOCKBAR_LEFT : AFX_IDW_DOCKBAR_RIGHT);
    EnableFloating(FALSE);
    return TRUE;
}

int GAXSplitterBar::OnCreate(LPCREATESTRUCT pCreate)
{
    const int nResult = GAXControlBar::OnCreate(pCreate);
    const CRect rcClient = GetClientRect();
    if (m_bUsingMgr)
        m_splitterWndMgr.Create(this, rcClient, static_cast<GAXSplitterWndMgr::ControlPanel>(m_nSide), kManagerID);
    else
        m_splitterWnd.Create(this, rcClient, kSplitterID, TRUE);
    return nResult;
}

// ---- Pages and splitter windows

BOOL GAXSplitterBar::AddPage(CWnd* pPage, UINT nPageID, int nMinHeight)
{
    // A page without a splitter ID belongs to single-splitter mode; under the manager the call
    // returns FALSE and leaves pPage with the caller. The trailing 0 asks for no particular
    // height.
    return m_bUsingMgr ? FALSE : m_splitterWnd.AddPage(pPage, nPageID, nMinHeight, 0);
}

BOOL GAXSplitterBar::DelPage(UINT nPageID)
{
    return m_bUsingMgr ? FALSE : m_splitterWnd.DelPage(nPageID);
}

BOOL GAXSplitterBar::AddPage(UINT nSplitterID, CWnd* pPage, UINT nPageID, int nMinHeight)
{
    return m_bUsingMgr ? m_splitterWndMgr.AddPage(nSplitterID, pPage, nPageID, nMinHeight) : FALSE;
}

BOOL GAXSplitterBar::DelPage(UINT nSplitterID, UINT nPageID)
{
    return m_bUsingMgr ? m_splitterWndMgr.DelPage(nSplitterID, nPageID) : FALSE;
}

BOOL GAXSplitterBar::AddSplitterCtrl(GAXSplitterWnd* pSplitterWnd, CString strName, UINT nID, long nDockedWidth)
{
    return m_bUsingMgr ? m_splitterWndMgr.AddSplitterCtrl(pSplitterWnd, strName, nID, nDockedWidth) : FALSE;
}

BOOL GAXSplitterBar::MakeSplitterCtrlTopMost(UINT nID)
{
    return m_bUsingMgr ? m_splitterWndMgr.MakeSplitterCtrlTopMost(nID, TRUE) : FALSE;
}

// ---- Sizes and painting

void GAXSplitterBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    GAXControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
    if (m_bUsingMgr)
        m_splitterWndMgr.OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
    else
        m_splitterWnd.OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
}

void GAXSplitterBar::OnNcCalcSizeDeflateRect(CRect& rect)
{
    if (IsDocked())
        rect.DeflateRect(m_rcInflateNCArea);
}

void GAXSplitterBar::ClientAreaChanged(CRect rcClient)
{
    CWnd& child = ChildInUse();
    // A size message that comes while the child has no window is ignored; OnCreate gives the child
    // its first rectangle.
    if (::IsWindow(child.m_hWnd))
        child.MoveWindow(rcClient, TRUE);
}

void GAXSplitterBar::OnSize(UINT nType, int cx, int cy)
{
    GAXControlBar::OnSize(nType, cx, cy);
    ClientAreaChanged(GetClientRect());
    if (m_bUsingMgr)
        m_splitterWndMgr.UpdateDockHorzVert(m_szHorz, m_szVert);
}

BOOL GAXSplitterBar::OnEraseBkgnd(CDC* pDC)
{
    // The child's area is cut out of the erase, since painting background under a window that
    // paints itself would flicker. GetWindowRect gives screen coordinates and the clip region
    // needs the bar's client coordinates, hence the conversion.
    const CWnd& child = ChildInUse();
    if (::IsWindow(child.m_hWnd))
    {
        CRect rc = child.GetWindowRect();
        ScreenToClient(rc);
        pDC->ExcludeClipRect(rc);
    }
    return GAXControlBar::OnEraseBkgnd(pDC);
}

// ---- Stored layouts

GAXControlBarInfo* GAXSplitterBar::GetControlBarInfoStruct()
{
    // GetBarInfo and SetBarInfo recognise this type through dynamic_cast; with another record type
    // they handle just the base part. The caller receives the new object.
    return new GAXSplitterBarInfo;
}

BOOL GAXSplitterBar::GetBarInfo(GAXControlBarInfo* pInfo)
{
    const BOOL bBase = GAXControlBar::GetBarInfo(pInfo);
    auto* pOwn = dynamic_cast<GAXSplitterBarInfo*>(pInfo);
    if (!pOwn)
        return bBase;
    pOwn->m_bUsingMgr = m_bUsingMgr;
    pOwn->m_lPanelInfo = m_nSide;
    if (!m_bUsingMgr)
        return TRUE;
    // With no splitter in front the record keeps the ID it already had. SetBarInfo reads -1 as
    // "none in front".
    if (const auto* pFront = m_splitterWndMgr.GetCurrentVisibleSplitterCtrl())
        pOwn->m_lVisibleSplitterID = static_cast<int32_t>(pFront->m_nID);
    // Entries are keyed by splitter ID and reused when present, so filling the same record twice
    // overwrites the sizes instead of adding entries.
    const auto store = [&](const GAXSplitterWndMgr::tagSplitterWnd& entry) {
        auto& pStored = pOwn->m_splitterCtrls[entry.m_nID];
        if (!pStored)
            pStored = std::make_unique<GAXSplitterBarInfo::tagSplitterCtrlInfo>();
        pStored->m_nDockVertX = entry.m_szDockVert.cx;
        pStored->m_nDockVertY = entry.m_szDockVert.cy;
        pStored->m_nDockHorzX = entry.m_szDockHorz.cx;
        pStored->m_nDockHorzY = entry.m_szDockHorz.cy;
        pStored->m_bVisible = entry.m_bVisible ? 1 : 0;
    };
    // Shown and hidden splitters are both stored, so a hidden one keeps its dock sizes too. A null
    // entry marks the end of either sequence.
    for (long i = 0; const auto* pEntry = m_splitterWndMgr.VisibleSplitterCtrlFromIndex(i); ++i)
        store(*pEntry);
    for (long i = 0; const auto* pEntry = m_splitterWndMgr.InvisibleSplitterCtrlFromIndex(i); ++i)
        store(*pEntry);
    return TRUE;
}

void GAXSplitterBar::SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame)
{
    auto* pOwn = dynamic_cast<GAXSplitterBarInfo*>(pInfo);
    // A bar made from the record creates its child with its window, so the mode must be known first.
    if (pOwn && !m_hWnd)
        m_bUsingMgr = pOwn->m_bUsingMgr ? 1 : 0;
    GAXControlBar::SetBarInfo(pInfo, pFrame);
    if (!pOwn)
        return;
    m_bUsingMgr = pOwn->m_bUsingMgr ? 1 : 0;
    if (!m_bUsingMgr)
        return;

    // The record is applied to splitters the manager already holds, and an ID without a match is
    // skipped. The splitters therefore have to be added before a layout is restored, or their
    // stored state is passed over.
    for (const auto& [nID, pStored] : pOwn->m_splitterCtrls)
    {
        GAXSplitterWndMgr::tagSplitterWnd* pEntry = m_splitterWndMgr.SplitterCtrlFromID(nID);
        if (!pEntry)
            continue;
        pEntry->m_szDockVert = CSize(pStored->m_nDockVertX, pStored->m_nDockVertY);
        pEntry->m_szDockHorz = CSize(pStored->m_nDockHorzX, pStored->m_nDockHorzY);
        pEntry->m_bVisible = pStored->m_bVisible != 0;
        if (!pEntry->m_bVisible)
        {
            if (::IsWindow(pEntry->m_pSplitterWnd->m_hWnd))
                pEntry->m_pSplitterWnd->ShowWindow(SW_HIDE);
            if (::IsWindow(pEntry->m_pButton->m_hWnd))
                pEntry->m_pButton->ShowWindow(SW_HIDE);
        }
    }
    m_splitterWndMgr.SetControlPanel(static_cast<GAXSplitterWndMgr::ControlPanel>(m_nSide));
    // This follows the loop so that the restored visibility flags are in place when the front
    // splitter is chosen.
    if (pOwn->m_lVisibleSplitterID != -1)
        m_splitterWndMgr.MakeSplitterCtrlTopMost(static_cast<UINT>(pOwn->m_lVisibleSplitterID), FALSE);
}

// ---- The record

BOOL GAXSplitterBarInfo::SaveState(LPCWSTR lpszProfileName, int nIndex)
{
    if (!GAXControlBarInfo::SaveState(lpszProfileName, nIndex))
        return FALSE;
    KTRegistry& registry = *KTAppRegistry::GetAppUser();
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    registry.Set(strSection, kUsingMgr, m_bUsingMgr);
    registry.Set(strSection, kVisibleSplitterID, m_lVisibleSplitterID);
    // The count bounds what LoadState reads, so higher-numbered entries left over from a longer
    // earlier save are ignored.
    registry.Set(strSection, kNumSplitterCtrls, static_cast<int32_t>(m_splitterCtrls.size()));
    // Positions run without gaps because LoadState stops at the first missing ID. Splitters 105
    // and 230 are stored under numbers 0 and 1.
    long i = 0;
    for (const auto& [nID, pStored] : m_splitterCtrls)
    {
        registry.Set(strSection, CtrlValueName(i, kCtrlID), static_cast<int32_t>(nID));
        registry.Set(strSection, CtrlValueName(i, kDockHorzX), pStored->m_nDockHorzX);
        registry.Set(strSection, CtrlValueName(i, kDockHorzY), pStored->m_nDockHorzY);
        registry.Set(strSection, CtrlValueName(i, kDockVertX), pStored->m_nDockVertX);
        registry.Set(strSection, CtrlValueName(i, kDockVertY), pStored->m_nDockVertY);
        registry.Set(strSection, CtrlValueName(i, kVisible), static_cast<int32_t>(pStored->m_bVisible ? 1 : 0));
        ++i;
    }
    registry.Set(strSection, kPanelInfo, m_lPanelInfo);
    return TRUE;
}

BOOL GAXSplitterBarInfo::LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState)
{
    if (!GAXControlBarInfo::LoadState(lpszProfileName, nIndex, pDockState))
        return FALSE;
    const KTRegistry& registry = *KTAppRegistry::GetAppUser();
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    m_bUsingMgr = registry.GetInt(strSection, kUsingMgr, 0);
    m_lVisibleSplitterID = registry.GetInt(strSection, kVisibleSplitterID, 0);
    const long nCount = registry.GetInt(strSection, kNumSplitterCtrls, 0);
    m_splitterCtrls.clear();
    for (long i = 0; i < nCount; ++i)
    {
        // Stored entries have no gaps, so a count beyond them ends at the first that is absent.
        DWORD dwID = 0;
        if (!registry.Get(strSection, CtrlValueName(i, kCtrlID), dwID))
            break;
        auto pStored = std::make_unique<tagSplitterCtrlInfo>();
        // A missing size loads as 0, but a missing visible flag loads as 1, so such a splitter
        // comes back shown.
        pStored->m_nDockHorzX = registry.GetInt(strSection, CtrlValueName(i, kDockHorzX), 0);
        pStored->m_nDockHorzY = registry.GetInt(strSection, CtrlValueName(i, kDockHorzY), 0);
        pStored->m_nDockVertX = registry.GetInt(strSection, CtrlValueName(i, kDockVertX), 0);
        pStored->m_nDockVertY = registry.GetInt(strSection, CtrlValueName(i, kDockVertY), 0);
        pStored->m_bVisible = registry.GetInt(strSection, CtrlValueName(i, kVisible), 1) != 0 ? 1 : 0;
        m_splitterCtrls[dwID] = std::move(pStored);
    }
    m_lPanelInfo = registry.GetInt(strSection, kPanelInfo, 0);
    return TRUE;
}

long GAXSplitterBarInfo::GetNumVisibleSplitterCtrls() const
{
    long nVisible = 0;
    for (const auto& entry : m_splitterCtrls)
        nVisible += entry.second->m_bVisible ? 1 : 0;
    return nVisible;
}
