/*
 * Keeps a list of visible tabs and a list of hidden ones, lays the visible tabs out in rows above
 * a page area, and paints them through an off-screen bitmap. Changes to the visible list are
 * followed by renumbering and a fresh layout, which reports a changed page rectangle through
 * ClientAreaChanged. Selecting a tab turns the list round until that tab's row is the last one,
 * next to the page. The mouse handlers share one capture between hover tracking and a drag, which
 * passes from armed to dragging after a short move. During a drag the control sends WM_TABDROPOVER
 * to the tab control under the cursor, and on release it calls DropRequest. Derived classes act
 * through virtual hooks, some of which may destroy the control, so the mouse handlers check that
 * the window still lives.
 */
#include <OrvelUI/bars/tabs/GAXTabCtrl.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelKernel/SystemParameters.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXSysColourBitmap.h>
#include <OrvelUI/resources/bars/tabs/TabsIds.h>

#include <algorithm>
#include <cmath>

// The runtime class is what IsTabCtrl tests when it decides whether a window under the cursor can
// be a drop target.
IMPLEMENT_DYNAMIC(GAXTabCtrl, CWnd)

CFont GAXTabCtrl::Normal;
// The fonts and the pen are static and so shared by all the tab controls; CreateFonts fills them
// when the first one is built.
CFont GAXTabCtrl::NormalUnderlined;
CFont GAXTabCtrl::Bold;
CFont GAXTabCtrl::BoldUnderlined;
// Draws the outline in the picture of a DragFocusRect drag.
CPen GAXTabCtrl::FocusPen;

namespace
{
/// Beside the text and a thumbnail, inside the tab border.
constexpr int kTabTextMargin = 4;
/// How far the hover underline reaches below a tab when it is repainted.
constexpr int kHotReach = 4;
/// A press starts a drag once the cursor has moved this far.
constexpr double kDragThreshold = 5.0;
constexpr COLORREF kHotText = RGB(255, 0, 0);
constexpr LONG kNormalWeight = 100;
constexpr LONG kBoldWeight = 700;

// The right and bottom edges are left out, as FillRect does, so Fill(R - 1, T, R, B) paints a
// column one pixel wide.
CRect Fill(CDC* pDC, int l, int t, int r, int b, CBrush* pBrush)
{
    const CRect rect(l, t, r, b);
    pDC->FillRect(rect, pBrush);
    return rect;
}

/// The first tab of the list that matches, its place and its index; null, and the index -1, when none does.
template <class Matches>
GAXTabCtrl::tagTab* FindTab(const GAXTabCtrl::TabList& list, Matches matches, POSITION& pos, long& lIndex)
{
    lIndex = 0;
    for (pos = list.GetHeadPosition(); pos; ++lIndex)
    {
        const POSITION at = pos;
        GAXTabCtrl::tagTab* pTab = list.GetNext(pos);
        if (matches(*pTab))
        {
            // GetNext has already moved pos past the match, so the saved position is put back for
            // callers that remove the tab there.
            pos = at;
            return pTab;
        }
    }
    lIndex = -1;
    return nullptr;
}

template <class Matches>
GAXTabCtrl::tagTab* FindTab(const GAXTabCtrl::TabList& list, Matches matches)
{
    POSITION pos;
    long lIndex;
    return FindTab(list, matches, pos, lIndex);
}

// The ID is captured by value, so the returned predicate stays valid after this function ends.
auto HasID(long lID)
{
    return [lID](const GAXTabCtrl::tagTab& tab) { return tab.lID == lID; };
}

// PtInRect counts the left and top edges but not the right and bottom ones, so of two tabs that
// share an edge at x = 40 only the right one covers x = 40.
auto Covers(CPoint point)
{
    return [point](const GAXTabCtrl::tagTab& tab) { return ::PtInRect(&tab.rcTab, point) != FALSE; };
}

/// The tab at the index of the list, or null past its end.
GAXTabCtrl::tagTab* TabAt(const GAXTabCtrl::TabList& list, long lIndex)
{
    // An index outside the list gives no position. IDFromIndex(-1) depends on this when
    // SelectionPasses finds no tab left.
    const POSITION pos = list.FindIndex(lIndex);
    return pos ? list.GetAt(pos) : nullptr;
}

// Looks only among windows that have a lasting C++ object here. TellTarget sends a plain pointer
// in its message, which another process could not read.
bool IsTabCtrl(HWND hWnd)
{
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(GAXTabCtrl));
}
} // namespace

// WM_TABDROPOVER comes from the tab control that is being dragged from, which may be this one. The
// hide command comes from the menu that OnContextMenu opens.
BEGIN_MESSAGE_MAP(GAXTabCtrl, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXTabCtrl::OnPrintClient)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(GAXTabCtrl::kHideTabCommand, &GAXTabCtrl::OnHideTab)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_TABDROPOVER, &GAXTabCtrl::OnDropOverTab)
END_MESSAGE_MAP()

GAXTabCtrl::GAXTabCtrl()
{
    // The layout subtracts these borders from the control's size and adds them to the tabs' sizes,
    // so they may not start out negative.
    KT_VERIFY(m_lClientBorderWidth >= 0 && m_lClientBorderHeight >= 0 && m_lTabBorderWidth >= 0 &&
              m_lTabBorderHeight >= 0);
    CreateFonts();
    // The device context lasts as long as the control, but the bitmap is selected into it only
    // while painting or copying, so that RecreateBackBuffer can delete and replace it at other
    // times.
    m_backBufferDC.CreateCompatibleDC(nullptr);
}

GAXTabCtrl::~GAXTabCtrl()
{
    // The window goes first, so that OnDestroy can end a running drag while the members it uses
    // still exist. Overrides in derived classes are no longer reached from here.
    DestroyWindow();
    // A bitmap cannot be deleted while it is selected into a device context, so the original one
    // is selected back before the delete below.
    if (m_hDragOldBitmap)
        m_dragDC.SelectObject(CGdiObject::FromHandle(m_hDragOldBitmap));
    delete m_pDragBitmap;
    delete m_pDragMask;
    m_dragImageList.DeleteImageList();
    // The lists hold plain pointers, so the tabs are freed one by one before the lists are
    // emptied.
    for (TabList* pList : {&m_visibleTabs, &m_invisibleTabs})
    {
        for (tagTab* pTab : *pList)
            FreeTabStruct(pTab);
        pList->RemoveAll();
    }
}

void GAXTabCtrl::CreateFonts()
{
    // The handle of Normal stands for the whole set: once it exists, later controls return here
    // and use the same fonts and pen.
    if (Normal.m_hObject)
        return;
    const LOGFONTW& menu = Kernel::SPIGetNonClientMetrics().lfMenuFont;
    // The four fonts differ only in weight and underline. Face and size come from the system's
    // menu font.
    const auto make = [&](CFont& font, LONG lWeight, bool bUnderline) {
        LOGFONTW description;
        KTGuiFontMap::MapFont(&description, menu.lfFaceName, menu.lfHeight, menu.lfWidth, lWeight, false, bUnderline);
        font.CreateFontIndirect(&description);
    };
    make(Normal, kNormalWeight, false);
    make(NormalUnderlined, kNormalWeight, true);
    make(Bold, kBoldWeight, false);
    make(BoldUnderlined, kBoldWeight, true);
    FocusPen.CreatePen(PS_DOT, 0, RGB(0, 0, 0));
}

BOOL GAXTabCtrl::Create(CWnd* pParent, CRect rect, int nVisible)
{
    return Create(pParent, rect, WS_CHILD | (nVisible > 0 ? WS_VISIBLE : 0), kControlID);
}

BOOL GAXTabCtrl::Create(CWnd* pParent, CRect rect, DWORD dwStyle, UINT nID)
{
    // One object serves one window at a time; a second call while a window exists is refused and
    // leaves that window as it is.
    if (m_hWnd)
        return FALSE;
    return CWnd::Create(nullptr, L"GAXTabCtrl", dwStyle, rect, pParent, nID);
}

// ---- Finding tabs

GAXTabCtrl::tagTab* GAXTabCtrl::TabFromID(long lID) const
{
    // Searches the visible tabs only. The getters and setters built on it treat a hidden tab as
    // unknown unless they also ask InvisibleTabFromID.
    return FindTab(m_visibleTabs, HasID(lID));
}

GAXTabCtrl::tagTab* GAXTabCtrl::TabFromID(long lID, POSITION& pos, long& lIndex) const
{
    return FindTab(m_visibleTabs, HasID(lID), pos, lIndex);
}

GAXTabCtrl::tagTab* GAXTabCtrl::InvisibleTabFromID(long lID) const
{
    return FindTab(m_invisibleTabs, HasID(lID));
}

GAXTabCtrl::tagTab* GAXTabCtrl::InvisibleTabFromID(long lID, POSITION& pos, long& lIndex) const
{
    return FindTab(m_invisibleTabs, HasID(lID), pos, lIndex);
}

GAXTabCtrl::tagTab* GAXTabCtrl::TabFromIndex(long lIndex) const
{
    return TabAt(m_visibleTabs, lIndex);
}

GAXTabCtrl::tagTab* GAXTabCtrl::InvisibleTabFromIndex(long lIndex) const
{
    return TabAt(m_invisibleTabs, lIndex);
}

// Hidden tabs keep the rectangle of their last layout, so they must stay out of this search or a
// click could hit a tab that is not drawn.
GAXTabCtrl::tagTab* GAXTabCtrl::TabFromPoint(CPoint point) const
{
    return FindTab(m_visibleTabs, Covers(point));
}

GAXTabCtrl::tagTab* GAXTabCtrl::TabFromPoint(CPoint point, POSITION& pos, long& lIndex) const
{
    return FindTab(m_visibleTabs, Covers(point), pos, lIndex);
}

// -1 can stand for no tab because AddTab refuses it as an ID.
long GAXTabCtrl::IDFromIndex(long lIndex) const
{
    const tagTab* pTab = TabFromIndex(lIndex);
    return pTab ? pTab->lID : -1;
}

long GAXTabCtrl::IndexFromID(long lID) const
{
    POSITION pos;
    long lIndex;
    return TabFromID(lID, pos, lIndex) ? lIndex : -1;
}

// An ID is unique across both lists, so a tab can move between them without a clash.
BOOL GAXTabCtrl::ValidTabID(long lID) const
{
    return TabFromID(lID) || InvisibleTabFromID(lID);
}

// The result says whether the ID is known at all, and bVisible says in which list. A hidden tab
// gives TRUE with bVisible 0; an unknown ID gives FALSE with bVisible 0.
BOOL GAXTabCtrl::TabVisible(long lID, int& bVisible) const
{
    bVisible = TabFromID(lID) != nullptr;
    return bVisible || InvisibleTabFromID(lID);
}

CString GAXTabCtrl::GetTabTitle(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    return pTab ? pTab->strTitle : CString();
}

CRect GAXTabCtrl::GetTabAreaFromIndex(long lIndex) const
{
    const tagTab* pTab = TabFromIndex(lIndex);
    return pTab ? CRect(pTab->rcTab) : CRect();
}

CRect GAXTabCtrl::GetTabAreaFromID(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    // For a hidden tab this is the place it had when it was last laid out, not one it holds now.
    if (!pTab)
        pTab = InvisibleTabFromID(lID);
    return pTab ? CRect(pTab->rcTab) : CRect();
}

UINT GAXTabCtrl::GetThumbnailUp(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    return pTab ? pTab->nThumbUpID : 0;
}

UINT GAXTabCtrl::GetThumbnailFly(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    return pTab ? pTab->nThumbFlyID : 0;
}

CSize GAXTabCtrl::GetThumbnailDim(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    return pTab ? CSize(pTab->szThumbnail) : CSize();
}

BOOL GAXTabCtrl::DragEnabled(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    return pTab ? pTab->bDragEnabled : FALSE;
}

// The point is measured from the tab's top left corner as it stood at the press, before the
// selection could move the rows.
CPoint GAXTabCtrl::GetLastNormalisedClick(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    return pTab ? CPoint(pTab->ptLastClick) : CPoint();
}

// ---- Caller data

BOOL GAXTabCtrl::SetBlock(tagTab* pTab, const void* pData)
{
    // On success the tab owns the block and frees it later. When no tab is found the block is not
    // taken, and it remains the caller's.
    if (!KT_VERIFY(pTab))
        return FALSE;
    // Setting the same pointer again must not free it, since the tab would then hold a block that
    // is gone.
    if (pTab->pUserData != pData)
    {
        // Blocks are plain data made with new; the control cannot know their type.
        ::operator delete(pTab->pUserData);
        pTab->pUserData = const_cast<void*>(pData);
    }
    return TRUE;
}

BOOL GAXTabCtrl::SetUserData(long lID, const void* pData)
{
    return SetBlock(TabFromID(lID), pData);
}

BOOL GAXTabCtrl::SetInvisibleUserData(long lID, const void* pData)
{
    return SetBlock(InvisibleTabFromID(lID), pData);
}

void* GAXTabCtrl::GetUserData(long lID) const
{
    const tagTab* pTab = TabFromID(lID);
    return pTab ? pTab->pUserData : nullptr;
}

void* GAXTabCtrl::GetInvisibleUserData(long lID) const
{
    const tagTab* pTab = InvisibleTabFromID(lID);
    return pTab ? pTab->pUserData : nullptr;
}

// Frees the tab with its pictures, masks and user data, but does not touch the lists. The caller
// takes the pointer out of its list, or empties the list straight afterwards.
void GAXTabCtrl::FreeTabStruct(tagTab* pTab)
{
    if (!pTab)
        return;
    delete pTab->pUpBitmap;
    delete pTab->pFlyBitmap;
    delete pTab->pUpMask;
    delete pTab->pFlyMask;
    ::operator delete(pTab->pUserData);
    delete pTab;
}

// ---- Adding, removing, hiding and showing

CSize GAXTabCtrl::GetTextDim(const CString& strText, CFont* pFont)
{
    // A memory device context is enough for measuring, so tabs can be added before the window
    // exists.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const ScopedSelect font(dc, pFont);
    CRect rect;
    // With DT_CALCRECT nothing is drawn; the rectangle is only sized to fit the text.
    dc.DrawText(strText, rect, DT_CALCRECT);
    return rect.Size();
}

BOOL GAXTabCtrl::AddTab(long lID, long lIndex, CString strTitle, int bDragEnabled, UINT nThumbUpID, UINT nThumbFlyID,
                        CSize szThumbnail, void* pUserData, int bSelect, int bVisible)
{
    // The index is checked against the visible tabs even for a hidden one, which is then simply
    // appended to its list. A refused call returns before pUserData is taken over, so the caller
    // still owns it.
    if (lIndex < 0 || lIndex > GetTabCount() || lID == -1 || ValidTabID(lID))
        return FALSE;

    auto* pTab = new tagTab;
    pTab->lID = lID;
    pTab->nThumbUpID = nThumbUpID;
    pTab->nThumbFlyID = nThumbFlyID;
    auto* pUp = new CBitmap;
    auto* pFly = new CBitmap;
    CSize szLoaded;
    // Either both pictures load or the tab gets none and shows its title alone.
    if (LoadThumbNails(pUp, pFly, nThumbUpID, nThumbFlyID, szLoaded))
    {
        pTab->pUpBitmap = pUp;
        pTab->pFlyBitmap = pFly;
        pTab->szLoaded = szLoaded;
        // szLoaded is the size of the picture in the resource and szThumbnail the size it is drawn
        // at; PaintThumbNail stretches one to the other.
        pTab->szThumbnail = szThumbnail;
        pTab->pUpMask = new CBitmap;
        pTab->pFlyMask = new CBitmap;
        // The mask is blitted from the loaded size, so it is made at that size.
        CreateMask(pUp, pTab->pUpMask, szLoaded.cx, szLoaded.cy);
        CreateMask(pFly, pTab->pFlyMask, szLoaded.cx, szLoaded.cy);
    }
    else
    {
        delete pUp;
        delete pFly;
    }

    pTab->bDragEnabled = bDragEnabled;
    pTab->strTitle = strTitle;
    // The width is taken from the bold text, so the tab need not grow, and the rows need not be
    // broken anew, when it is selected.
    pTab->szBoldText = GetTextDim(strTitle, &BoldUnderlined);
    pTab->szNormalText = GetTextDim(strTitle, &Normal);
    const bool bThumbnail = pTab->pUpBitmap != nullptr;
    // With borders of 2, bold text 50 wide and a thumbnail 16 wide, the width is 4 + 50 + 16 + 4 =
    // 74. With text 13 high and a thumbnail 16 high, the height is 4 + 16 = 20.
    pTab->lWidth = 2 * m_lTabBorderWidth + pTab->szBoldText.cx + (bThumbnail ? szThumbnail.cx : 0) + kTabTextMargin;
    pTab->lHeight = 2 * m_lTabBorderHeight + std::max<long>(pTab->szBoldText.cy, bThumbnail ? szThumbnail.cy : 0);

    if (bVisible)
    {
        // Index 0 is tested first, so it also covers the empty list, where there is no tab to
        // insert before.
        if (lIndex == 0)
            m_visibleTabs.AddHead(pTab);
        else if (lIndex == GetTabCount())
            m_visibleTabs.AddTail(pTab);
        else
            m_visibleTabs.InsertBefore(m_visibleTabs.FindIndex(lIndex), pTab);
        // The tab is looked up by its ID here, so it must already be in the list.
        // SetInvisibleUserData below has the same need.
        SetUserData(lID, pUserData);
    }
    else
    {
        m_invisibleTabs.AddTail(pTab);
        SetInvisibleUserData(lID, pUserData);
    }

    UpdateTabsIndexPositions();
    CalcTabPositions(FALSE);
    if (bSelect)
        SetCurrentSelection(lID);
    // The first visible tab takes its row out of a page that filled the whole control, so
    // everything is repainted.
    if (GetTabCount() == 1 && bVisible && m_hWnd)
        Invalidate(FALSE);
    return TRUE;
}

void GAXTabCtrl::SelectionPasses(long lIndex)
{
    // To the tab now at the index, else the last, else none. The old ID stays the selection until then, so that
    // derived classes hear from which tab it passed.
    const long lCount = GetTabCount();
    // If the tab at index 2 of three goes, two remain and min(2, 1) selects the new last one. If
    // the one at index 0 goes, the tab that moved into its place is selected.
    SetCurrentSelection(IDFromIndex(lCount == 0 ? -1 : std::min(lIndex, lCount - 1)));
}

BOOL GAXTabCtrl::DelTab(long lID)
{
    POSITION pos;
    long lIndex;
    tagTab* pTab = TabFromID(lID, pos, lIndex);
    if (!pTab)
        return FALSE;
    // Only the ID is dropped here. If the mouse is still captured for hovering, RefreshHover below
    // either marks the tab now under the pointer or lets the mouse go.
    if (m_lHotTabID == lID)
        m_lHotTabID = -1;
    const bool bSelected = m_lCurrentSelection == lID;
    m_visibleTabs.RemoveAt(pos);
    FreeTabStruct(pTab);
    // The tab is already freed when the selection passes on. CurrentSelectionChanged still gets
    // its ID as the old one, but a lookup of that ID finds nothing.
    UpdateTabsIndexPositions();
    if (bSelected)
        SelectionPasses(lIndex);
    CalcTabPositions(TRUE);
    RefreshHover();
    return TRUE;
}

BOOL GAXTabCtrl::DelInvisibleTab(long lID)
{
    POSITION pos;
    long lIndex;
    tagTab* pTab = InvisibleTabFromID(lID, pos, lIndex);
    if (!pTab)
        return FALSE;
    // Hidden tabs take no room in the rows, so neither numbering nor layout has to follow.
    m_invisibleTabs.RemoveAt(pos);
    FreeTabStruct(pTab);
    return TRUE;
}

BOOL GAXTabCtrl::HideTab(long lID)
{
    POSITION pos;
    long lIndex;
    tagTab* pTab = TabFromID(lID, pos, lIndex);
    if (!pTab)
        return FALSE;
    // Clears the selected and hot bits, so the tab looks plain when it is shown again.
    pTab->dwState = kStateNormal;
    // ForgetHover finds the hot tab among the visible ones in order to repaint it, so it must run
    // before the tab leaves that list.
    if (m_lHotTabID == lID)
        ForgetHover();
    m_visibleTabs.RemoveAt(pos);
    m_invisibleTabs.AddTail(pTab);
    // Only visible tabs are renumbered, so the hidden one keeps its old lIndex. ShowTab uses that
    // to put it back where it was.
    UpdateTabsIndexPositions();
    if (m_lCurrentSelection == lID)
        SelectionPasses(lIndex);
    CalcTabPositions(TRUE);
    RefreshHover();
    return TRUE;
}

BOOL GAXTabCtrl::ShowTab(long lID, long lIndex)
{
    POSITION pos;
    long lHiddenIndex;
    tagTab* pTab = InvisibleTabFromID(lID, pos, lHiddenIndex);
    if (!pTab)
        return FALSE;
    m_invisibleTabs.RemoveAt(pos);
    const long lCount = GetTabCount();
    // An index out of range, such as -1, asks for the remembered place. A tab hidden at index 3
    // goes to the end if only two tabs are visible now.
    if (lIndex < 0 || lIndex > lCount)
        lIndex = pTab->lIndex < lCount ? pTab->lIndex : lCount;
    if (lIndex == lCount)
        m_visibleTabs.AddTail(pTab);
    else
        m_visibleTabs.InsertBefore(m_visibleTabs.FindIndex(lIndex), pTab);
    UpdateTabsIndexPositions();
    CalcTabPositions(TRUE);
    RefreshHover();
    // A tab that is alone has no other to take the selection, so it becomes the current one.
    if (GetTabCount() == 1)
        SetCurrentSelection(lID);
    return TRUE;
}

BOOL GAXTabCtrl::SetPosition(long lID, long lIndex)
{
    POSITION pos;
    long lOld;
    tagTab* pTab = TabFromID(lID, pos, lOld);
    if (!KT_VERIFY(pTab && lIndex >= 0 && lIndex < GetTabCount()))
        return FALSE;
    if (lIndex == lOld)
        return TRUE;
    m_visibleTabs.RemoveAt(pos);
    // The tab is already out, so the count is one lower and the index refers to the remaining
    // tabs. Moving A to 3 in A B C D appends it after B C D; moving it to 1 inserts it before C
    // and gives B A C D.
    if (lIndex == GetTabCount())
        m_visibleTabs.AddTail(pTab);
    else
        m_visibleTabs.InsertBefore(m_visibleTabs.FindIndex(lIndex), pTab);
    UpdateTabsIndexPositions();
    CalcTabPositions(TRUE);
    // Moving any tab can lift the selected one off the page; its row comes back down as a click would bring it.
    if (tagTab* pSelected = TabFromID(m_lCurrentSelection); pSelected && !IsInLastRow(pSelected))
        BringRowDown(pSelected);
    return TRUE;
}

BOOL GAXTabCtrl::GetPosition(long lID, long& lIndex) const
{
    // When the ID is not among the visible tabs, lIndex is left as the caller had it.
    const long lFound = IndexFromID(lID);
    if (!KT_VERIFY(lFound != -1))
        return FALSE;
    lIndex = lFound;
    return TRUE;
}

// lIndex must match the place in the visible list, because BringRowDown and ShowTab rely on it.
// Code that changes the order calls this afterwards.
void GAXTabCtrl::UpdateTabsIndexPositions()
{
    long lIndex = 0;
    for (tagTab* pTab : m_visibleTabs)
        pTab->lIndex = lIndex++;
}

// ---- Rows

void GAXTabCtrl::CalcTabPositions(BOOL bInvalidate)
{
    CalcTabPositionsEx(bInvalidate);
}

void GAXTabCtrl::CalcTabPositionsEx(BOOL bInvalidate)
{
    // Works in passes that build on each other: left and right edges break the list into rows,
    // then top and bottom edges stack them, then padding widens the tabs. From the first pass on,
    // a left edge of 0 marks the first tab of a row, and the other layout methods find the rows by
    // it.
    const CRect rcOldPage = m_rcPage;
    const long lCount = GetTabCount();
    if (lCount == 0)
    {
        // Without tabs the page takes the whole control, with no room kept for a border.
        m_rcPage = m_rcControl;
    }
    else
    {
        for (long lStart = 0; lStart < lCount;)
        {
            long lInRow = 0;
            CalcTabLeftRightPosition(lStart, lInRow, m_rcControl);
            // Steps at least one tab on, so the loop ends even if a row reports no tabs.
            lStart += std::max<long>(lInRow, 1);
        }
        long lTop = 0;
        for (long lStart = 0; lStart < lCount;)
        {
            long lInRow = 0, lRowHeight = 0;
            CalcTabTopBottomPosition(lStart, lTop, lInRow, lRowHeight, m_rcControl);
            lTop += lRowHeight;
            lStart += std::max<long>(lInRow, 1);
        }
        if (m_bPadTabs)
            PadRow(0, TRUE);
        // The page begins where the last row ends; it is inset by the client border on the other
        // three sides.
        m_rcPage = CRect(m_rcControl.left + m_lClientBorderWidth, m_visibleTabs.GetTail()->rcTab.bottom,
                         m_rcControl.right - m_lClientBorderWidth, m_rcControl.bottom - m_lClientBorderHeight);
    }

    if (bInvalidate && m_hWnd)
        Invalidate(FALSE);
    // The hook is called only when the page rectangle differs. It can run before a window exists,
    // since AddTab lays out without one.
    if (m_rcPage != rcOldPage)
        ClientAreaChanged(m_rcPage);
}

void GAXTabCtrl::CalcTabLeftRightPosition(long lStart, long& lCount, const CRect& rcControl)
{
    lCount = 0;
    long x = 0;
    const long lWidth = rcControl.Width();
    for (POSITION pos = m_visibleTabs.FindIndex(lStart); pos;)
    {
        tagTab* pTab = m_visibleTabs.GetNext(pos);
        // In a control 100 wide, tabs of 40, 40 and 40 give a row of two, because 80 + 40 exceeds
        // 100; the third starts the next row at 0. A row that fills the width exactly still fits.
        if (x + pTab->lWidth > lWidth)
        {
            if (lCount > 0)
                return;
            // Too wide for the control on its own: it fills a row alone.
            pTab->rcTab.left = 0;
            pTab->rcTab.right = lWidth;
            lCount = 1;
            return;
        }
        pTab->rcTab.left = x;
        pTab->rcTab.right = x + pTab->lWidth;
        x += pTab->lWidth;
        ++lCount;
    }
}

void GAXTabCtrl::CalcTabTopBottomPosition(long lStart, long lTop, long& lCount, long& lRowHeight, const CRect&)
{
    lCount = 0;
    lRowHeight = 0;
    POSITION pos = m_visibleTabs.FindIndex(lStart);
    for (POSITION scan = pos; scan;)
    {
        const tagTab* pTab = m_visibleTabs.GetNext(scan);
        // The first tab of the row has a left edge of 0 itself, so the test for the next row
        // starts with the second.
        if (lCount > 0 && pTab->rcTab.left == 0)
            break;
        lRowHeight = std::max(lRowHeight, pTab->lHeight);
        ++lCount;
    }
    // The scan ran on a copy, so pos is still at the row's first tab. All tabs of a row get the
    // height of the tallest.
    for (long n = 0; n < lCount; ++n)
    {
        tagTab* pTab = m_visibleTabs.GetNext(pos);
        pTab->rcTab.top = lTop;
        pTab->rcTab.bottom = lTop + lRowHeight;
    }
}

void GAXTabCtrl::PadRow(long lStart, BOOL bRecursive)
{
    // Ends the recursion when lStart lies past the last tab, and refuses an index that does not
    // begin a row.
    const tagTab* pFirst = TabFromIndex(lStart);
    if (!pFirst || pFirst->rcTab.left != 0)
        return;
    long lCount = 0, lSum = 0;
    for (POSITION pos = m_visibleTabs.FindIndex(lStart); pos;)
    {
        const tagTab* pTab = m_visibleTabs.GetNext(pos);
        if (lCount > 0 && pTab->rcTab.left == 0)
            break;
        // Adds up the natural widths, not the current rectangles, so padding an already padded row
        // does not widen it further. The sum can exceed the control for a tab that fills a row
        // alone; the spare space is then negative.
        lSum += pTab->lWidth;
        ++lCount;
    }
    if (bRecursive)
        PadRow(lStart + lCount, TRUE);
    AllocateSpareSpaceInRow(lStart, m_rcControl.Width() - lSum, lCount);
}

void GAXTabCtrl::AllocateSpareSpaceInRow(long lStart, long lSpare, long lCount)
{
    if (lCount <= 0)
        return;
    const long lShare = lSpare / lCount;
    long x = 0;
    POSITION pos = m_visibleTabs.FindIndex(lStart);
    for (long n = 0; n < lCount && pos; ++n)
    {
        tagTab* pTab = m_visibleTabs.GetNext(pos);
        pTab->rcTab.left = x;
        // The last tab runs to the control's edge and takes up what the division left over. Three
        // tabs of 30 in a control 100 wide have 10 to spare and a share of 3, giving 0 to 33, 33
        // to 66 and 66 to 100.
        pTab->rcTab.right = n == lCount - 1 ? m_rcControl.right : x + pTab->lWidth + lShare;
        x = pTab->rcTab.right;
    }
}

// Moves the last tab to the front, so every other tab goes up by one index. The rectangles are out
// of date until the caller runs the layout again.
void GAXTabCtrl::RotateTabsForward()
{
    if (GetTabCount() < 2)
        return;
    m_visibleTabs.AddHead(m_visibleTabs.RemoveTail());
    UpdateTabsIndexPositions();
}

void GAXTabCtrl::RotateTabsBackward()
{
    if (GetTabCount() < 2)
        return;
    m_visibleTabs.AddTail(m_visibleTabs.RemoveHead());
    UpdateTabsIndexPositions();
}

long GAXTabCtrl::IndexIntoRow(long lIndex) const
{
    long lInRow = 0;
    // Walks back to the tab with a left edge of 0. With rows of three, index 4 passes one tab
    // before reaching the row's start at index 3, so the result is 1.
    for (long n = lIndex; n > 0; --n, ++lInRow)
    {
        const tagTab* pTab = TabFromIndex(n);
        if (!pTab || pTab->rcTab.left == 0)
            break;
    }
    return lInRow;
}

// ---- Selection

BOOL GAXTabCtrl::GetCurrentSelection(long& lID) const
{
    // Gives -1 when nothing is selected; the result is TRUE in both cases.
    lID = m_lCurrentSelection;
    return TRUE;
}

void GAXTabCtrl::MarkNotSelected(long lID)
{
    // The old tab may already be deleted or hidden, in which case there is nothing to unmark. The
    // hot bit is left alone.
    if (tagTab* pOld = TabFromID(lID))
        pOld->dwState = (pOld->dwState & ~kStateSelected) | kStateNormal;
}

void GAXTabCtrl::BringRowDown(tagTab* pTab)
{
    // The place in the row must be read before the first turn changes it.
    const long lOldInRow = IndexIntoRow(pTab->lIndex);
    // The last tab of the list always lies in the last row, so this ends within one turn.
    for (long n = GetTabCount(); n > 0 && !IsInLastRow(pTab); --n)
    {
        RotateTabsForward();
        CalcTabPositions(FALSE);
    }
    // Keep the tab's place in its row, as far as the row allows.
    long d = lOldInRow - IndexIntoRow(pTab->lIndex);
    // d is how many places the tab still has to move right, or left if negative. If it stood at
    // place 2 and now stands at 0, d is 2 and two forward turns push it there.
    for (long n = GetTabCount(); d != 0 && n > 0; --n)
    {
        d > 0 ? RotateTabsForward() : RotateTabsBackward();
        CalcTabPositions(FALSE);
        // This turn pushed the tab out of the last row, so it is taken back and the tab stays at
        // the nearest place it can have.
        if (!IsInLastRow(pTab))
        {
            d > 0 ? RotateTabsBackward() : RotateTabsForward();
            CalcTabPositions(FALSE);
            break;
        }
        d += d > 0 ? -1 : 1;
    }
    UpdateTabsIndexPositions();
}

BOOL GAXTabCtrl::SetCurrentSelection(long lID)
{
    // Taken before the rows can move, so that both the old and the new extent of the tabs are
    // repainted.
    const CRect rcOldBand = TabsBand();
    const long lOld = m_lCurrentSelection;
    tagTab* pTab = TabFromID(lID);
    // -1 or an ID that is not visible clears the selection. Clearing it twice tells nobody.
    if (!pTab)
    {
        if (lOld == -1)
            return TRUE;
        MarkNotSelected(lOld);
        m_lCurrentSelection = -1;
        if (m_hWnd)
            InvalidateRect(rcOldBand, FALSE);
        CurrentSelectionChanged(lOld, -1);
        return TRUE;
    }

    const bool bInLastRow = IsInLastRow(pTab);
    // The selected tab can lie outside the last row, for example after the rows were broken anew.
    // Choosing it then goes on, and the hook gets the same ID as old and new.
    if (bInLastRow && lID == lOld)
        return TRUE;
    MarkNotSelected(lOld);
    if (!bInLastRow)
    {
        if (m_hWnd)
            InvalidateRect(rcOldBand, FALSE);
        BringRowDown(pTab);
    }
    m_lCurrentSelection = lID;
    pTab->dwState = (pTab->dwState & ~kStateNormal) | kStateSelected;
    if (m_hWnd)
    {
        CRect rcBoth;
        rcBoth.UnionRect(rcOldBand, TabsBand());
        InvalidateRect(rcBoth, FALSE);
    }
    // Called last, when the state and the rows are settled. An override may change the tabs or
    // destroy the control, so nothing here uses members or pTab after it.
    CurrentSelectionChanged(lOld, lID);
    return TRUE;
}

// ---- Look and geometry

void GAXTabCtrl::SetAppearance(Appearance appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    // An unknown value is stored but leaves the borders as they are, and DrawTab draws nothing for
    // it.
    if (!KT_VERIFY(appearance == AppearanceFlat || appearance == Appearance3D))
    {
        CalcTabPositions(TRUE);
        return;
    }
    m_lClientBorderWidth = m_lClientBorderHeight = appearance == Appearance3D ? 2 : 0;
    m_lTabBorderWidth = m_lTabBorderHeight = 2;
    CalcTabPositions(TRUE);
}

void GAXTabCtrl::SetClientBorderWidthHeight(long lWidth, long lHeight)
{
    // Has no effect on the page rectangle until the next layout.
    m_lClientBorderWidth = lWidth;
    m_lClientBorderHeight = lHeight;
}

void GAXTabCtrl::GetClientBorderWidthHeight(long& lWidth, long& lHeight) const
{
    lWidth = m_lClientBorderWidth;
    lHeight = m_lClientBorderHeight;
}

void GAXTabCtrl::SetTabBorderWidthHeight(long lWidth, long lHeight)
{
    // AddTab works the border into each tab's width and height, so this sizes only the tabs added
    // afterwards.
    m_lTabBorderWidth = lWidth;
    m_lTabBorderHeight = lHeight;
}

void GAXTabCtrl::GetTabBorderWidthHeight(long& lWidth, long& lHeight) const
{
    lWidth = m_lTabBorderWidth;
    lHeight = m_lTabBorderHeight;
}

void GAXTabCtrl::SetTabPad(int bPad)
{
    if (bPad == m_bPadTabs)
        return;
    m_bPadTabs = bPad;
    CalcTabPositions(TRUE);
}

CRect GAXTabCtrl::SetWndDimFromClientDim(CRect rcPage)
{
    if (!m_hWnd)
        return m_rcControl;
    // A child window is moved in its parent's coordinates, while GetWindowRect gives screen ones.
    CRect rcWindow = GetWindowRect();
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rcWindow);
    const int nWidth = rcPage.Width() + 2 * m_lClientBorderWidth;
    if (GetTabCount() > 0)
    {
        // The rows depend on the width, so the height outside the page is known only after the first move.
        MoveWindow(rcWindow.left, rcWindow.top, nWidth, rcWindow.Height(), TRUE);
        // The move sends WM_SIZE before it returns, so OnSize has already laid out the rows for
        // the new width. With a control 300 high and a page of 270, 30 lie outside, and a wanted
        // page of 200 needs a window 230 high.
        const int nOutside = m_rcControl.Height() - m_rcPage.Height();
        MoveWindow(rcWindow.left, rcWindow.top, nWidth, nOutside + rcPage.Height(), TRUE);
    }
    else
    {
        MoveWindow(rcWindow.left, rcWindow.top, nWidth, m_lClientBorderHeight + rcPage.Height(), TRUE);
    }
    return m_rcControl;
}

long GAXTabCtrl::DlgUnitsToPixels(long lValue, int bVertical) const
{
    // The base units hold the width in the low word and the height in the high word. A dialog unit
    // is a quarter of the width and an eighth of the height, so 10 units at a base width of 8 give
    // 10 * 8 / 4 = 20 pixels.
    const LONG lUnits = ::GetDialogBaseUnits();
    return bVertical ? lValue * HIWORD(lUnits) / 8 : lValue * LOWORD(lUnits) / 4;
}

CSize GAXTabCtrl::DlgUnitsToPixels(CSize size) const
{
    return CSize(DlgUnitsToPixels(size.cx, FALSE), DlgUnitsToPixels(size.cy, TRUE));
}

CRect GAXTabCtrl::DlgUnitsToPixels(CRect rect) const
{
    // Only the size is converted; the result starts at 0, 0 wherever the rectangle lay.
    return CRect(0, 0, DlgUnitsToPixels(rect.Width(), FALSE), DlgUnitsToPixels(rect.Height(), TRUE));
}

void GAXTabCtrl::InvalidateArea(const RECT* pRect, int bErase)
{
    // Null stands for the whole control. A given rectangle is grown by the tab border first.
    if (!pRect)
    {
        Invalidate(bErase);
        return;
    }
    CRect rect(*pRect);
    rect.InflateRect(m_lTabBorderWidth, m_lTabBorderHeight);
    InvalidateRect(rect, bErase);
}

CString GAXTabCtrl::ExtractRight(const wchar_t* pszText)
{
    // Returns what follows the first line break, so "Hint\nHide" gives "Hide". Text without a
    // break, or null, gives an empty string.
    const wchar_t* pszBreak = pszText ? wcschr(pszText, L'\n') : nullptr;
    return pszBreak ? CString(pszBreak + 1) : CString();
}

BOOL GAXTabCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Looks for a handler in this object's own message map, which is where the hide command is
    // handled.
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- The empty virtuals

BOOL GAXTabCtrl::ValidateResizeWidth(long&, int)
{
    return 0;
}

BOOL GAXTabCtrl::ValidateResizeHeight(long&, int)
{
    return 0;
}

long GAXTabCtrl::ValidateHeight()
{
    return 0;
}

// Derived classes override these; the control itself works with them doing nothing. DropRequest
// and CurrentSelectionChanged may even destroy the control, since OnLButtonUp and OnLButtonDown
// check for that after the call.
void GAXTabCtrl::CurrentSelectionChanged(long, long) {}
void GAXTabCtrl::ClientAreaChanged(CRect) {}
// Called before the drag picture is made, so an override can change its area and size.
void GAXTabCtrl::ModifyDragRect(CRect&) {}
void GAXTabCtrl::ModifyFullWindowDragImage(const tagTab*, CDC*, CRect) {}
void GAXTabCtrl::DropRequest(long) {}
void GAXTabCtrl::AppendInContextMenu(CMenu&) const {}

// ---- Thumbnails

BOOL GAXTabCtrl::LoadThumbNails(CBitmap* pUp, CBitmap* pFly, UINT nUpID, UINT nFlyID, CSize& szLoaded)
{
    // On failure the bitmaps may be partly loaded; the caller owns them and deletes both.
    if (nUpID == 0 || nFlyID == 0 || !ThumbNailLoader(nUpID, pUp) || !ThumbNailLoader(nFlyID, pFly))
        return FALSE;
    BITMAP info{};
    // The size is read from the fly picture and used for both, so the two pictures of a tab need
    // the same size.
    pFly->GetBitmap(&info);
    szLoaded = CSize(info.bmWidth, info.bmHeight);
    return TRUE;
}

BOOL GAXTabCtrl::ThumbNailLoader(UINT nID, CBitmap* pBitmap)
{
    // The loader reads only the colour entries that the resource holds, and maps the classic greys.
    return pBitmap && GAXLoadSysColourBitmap(*pBitmap, MAKEINTRESOURCE(nID));
}

BOOL GAXTabCtrl::CreateMask(CBitmap* pBitmap, CBitmap* pMask, long cx, long cy)
{
    if (!pBitmap || !pBitmap->m_hObject || !pMask)
        return FALSE;
    pMask->DeleteObject();
    if (!pMask->CreateBitmap(cx, cy, 1, 1, nullptr))
        return FALSE;
    CDC source, mask;
    source.CreateCompatibleDC(nullptr);
    mask.CreateCompatibleDC(nullptr);
    const ScopedSelect selectSource(source, *pBitmap);
    const ScopedSelect selectMask(mask, *pMask);
    // When colour is copied to monochrome, pixels equal to the background colour become 1 and the
    // others 0. So pixels in the button face colour turn white in the mask, which makes them
    // transparent, and the picture itself turns black.
    source.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    return mask.BitBlt(0, 0, cx, cy, &source, 0, 0, SRCCOPY);
}

void GAXTabCtrl::PaintThumbNail(CDC* pDC, int bUp, const tagTab* pTab, CPoint point)
{
    CBitmap* pImage = bUp ? pTab->pUpBitmap : pTab->pFlyBitmap;
    CBitmap* pMask = bUp ? pTab->pUpMask : pTab->pFlyMask;
    if (!pImage || !pMask)
        return;
    // Shared by all the controls. The bitmaps are selected only for the length of this call, so
    // none is left held by these contexts.
    static CDC imageDC, maskDC;
    if (!imageDC.m_hDC)
    {
        imageDC.CreateCompatibleDC(nullptr);
        maskDC.CreateCompatibleDC(nullptr);
    }
    const ScopedSelect image(imageDC, *pImage);
    const ScopedSelect mask(maskDC, *pMask);
    // A monochrome mask takes the target's text colour for its 0 bits and the background colour
    // for its 1 bits. Black and white are needed for the AND below to clear or keep whole pixels.
    const COLORREF crText = pDC->SetTextColor(RGB(0, 0, 0));
    const COLORREF crBack = pDC->SetBkColor(RGB(255, 255, 255));
    // Drops pixels when shrinking instead of merging them, so picture and mask stay aligned.
    const int nMode = pDC->SetStretchBltMode(COLORONCOLOR);
    const CSize from = pTab->szLoaded, to = pTab->szThumbnail;
    // Three steps draw the picture through its mask. For a target of 0x0F and a picture of 0x33
    // the first XOR gives 0x3C. Where the mask is white the last XOR restores 0x0F; where it is
    // black the AND gives 0 and the last XOR leaves 0x33.
    pDC->StretchBlt(point.x, point.y, to.cx, to.cy, &imageDC, 0, 0, from.cx, from.cy, SRCINVERT);
    pDC->StretchBlt(point.x, point.y, to.cx, to.cy, &maskDC, 0, 0, from.cx, from.cy, SRCAND);
    pDC->StretchBlt(point.x, point.y, to.cx, to.cy, &imageDC, 0, 0, from.cx, from.cy, SRCINVERT);
    pDC->SetStretchBltMode(nMode);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
}

// ---- Painting

void GAXTabCtrl::RecreateBackBuffer()
{
    m_backBuffer.DeleteObject();
    // A screen context is used because a bitmap made compatible with a fresh memory context would
    // be monochrome.
    CClientDC screen(nullptr);
    // At least one pixel each way, so a control without width or height still has a bitmap that
    // Paint can select.
    m_backBuffer.CreateCompatibleBitmap(&screen, std::max(1, m_rcControl.Width()), std::max(1, m_rcControl.Height()));
}

void GAXTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT GAXTabCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(pDC);
    return 0;
}

void GAXTabCtrl::Paint(CDC* pDC)
{
    // The bitmap is made by the first sizing; before that there is nothing to paint on.
    if (!m_backBuffer.m_hObject)
        return;
    CDC& dc = m_backBufferDC;
    // The finished picture stays in the bitmap afterwards, and InitImageListDrag copies the
    // dragged tab from there.
    const ScopedSelect buffer(dc, m_backBuffer);
    CBrush face(::GetSysColor(COLOR_BTNFACE)), light(::GetSysColor(COLOR_BTNHIGHLIGHT)),
        shadow(::GetSysColor(COLOR_BTNSHADOW));
    DrawBackground(&dc, m_rcControl, &face);
    const CRect rcBorder(m_rcPage.left - m_lClientBorderWidth, m_rcPage.top, m_rcPage.right + m_lClientBorderWidth,
                         m_rcPage.bottom + m_lClientBorderHeight);
    DrawBorder(&dc, rcBorder, &face, &light, &shadow);
    // The tabs come after the border, and the line below them after the tabs, because it covers
    // their lowest pixel row.
    for (const tagTab* pTab : m_visibleTabs)
        DrawTab(&dc, pTab, &face, &light, &shadow);
    DrawFocusUnderline(&dc, &face, &light, &shadow);
    pDC->BitBlt(0, 0, m_rcControl.Width(), m_rcControl.Height(), &dc, 0, 0, SRCCOPY);
}

void GAXTabCtrl::DrawBackground(CDC* pDC, CRect rect, CBrush* pFace)
{
    pDC->FillRect(rect, pFace);
}

void GAXTabCtrl::DrawBorder(CDC* pDC, CRect rcBorder, CBrush* pFace, CBrush* pLight, CBrush* pShadow)
{
    DrawClientBorder(pDC, rcBorder, pFace, pLight, pShadow);
}

void GAXTabCtrl::DrawClientBorder(CDC* pDC, CRect rcBorder, CBrush*, CBrush* pLight, CBrush* pShadow)
{
    if (m_appearance != Appearance3D)
        return;
    const auto [L, T, R, B] = static_cast<RECT>(rcBorder);
    CBrush* pBlack = CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    // Black forms the outer right and bottom edges, the shadow lies just inside them, and light
    // runs down the left. The top has no edge here; DrawFocusUnderline draws that line.
    Fill(pDC, R - 1, T, R, B, pBlack);
    Fill(pDC, L, B - 1, R, B, pBlack);
    Fill(pDC, R - 2, T, R - 1, B - 1, pShadow);
    Fill(pDC, L, B - 2, R - 1, B - 1, pShadow);
    Fill(pDC, L, T, L + 1, B - 2, pLight);
}

void GAXTabCtrl::DrawTab(CDC* pDC, const tagTab* pTab, CBrush*, CBrush* pLight, CBrush* pShadow)
{
    if (m_appearance != AppearanceFlat && m_appearance != Appearance3D)
        return;
    const auto [L, T, R, B] = pTab->rcTab;
    CBrush* pBlack = CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    // The upper corners are cut. For a tab from 0, 0 with a right edge of 50, the left side starts
    // at y = 2, one pixel sits at 1, 1, the top runs from x = 2 to 47, one pixel sits at 48, 1 and
    // the right side is x = 49. The bottom stays open towards the page.
    Fill(pDC, L, T + 2, L + 1, B, pLight);
    Fill(pDC, L + 1, T + 1, L + 2, T + 2, pLight);
    Fill(pDC, L + 2, T, R - 2, T + 1, pLight);
    Fill(pDC, R - 2, T + 1, R - 1, T + 2, pBlack);
    Fill(pDC, R - 1, T + 2, R, B, pBlack);
    if (m_appearance == Appearance3D)
        Fill(pDC, R - 2, T + 2, R - 1, B, pShadow);
    // The drop highlight is filled over the edges but before the picture and text, which must stay
    // on top of it.
    if (pTab->lID == m_lDropHighlightID)
        pDC->FillSolidRect(&pTab->rcTab, ::GetSysColor(COLOR_BTNSHADOW));

    const bool bSelected = (pTab->dwState & kStateSelected) != 0;
    const bool bHot = (pTab->dwState & kStateHot) != 0;
    CFont* pFont = bSelected ? (bHot ? &BoldUnderlined : &Bold) : (bHot ? &NormalUnderlined : &Normal);
    const CSize text = bSelected ? pTab->szBoldText : pTab->szNormalText;
    const ScopedSelect font(*pDC, pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(bHot ? kHotText : ::GetSysColor(COLOR_BTNTEXT));

    CRect rcContent(L + m_lTabBorderWidth, T + m_lTabBorderHeight, R - m_lTabBorderWidth, B);
    CBitmap* pThumb = bHot ? pTab->pFlyBitmap : pTab->pUpBitmap;
    if (pThumb)
    {
        // Centred in the full height: a thumbnail 16 high in a tab 20 high starts 2 pixels down.
        // The up picture is used unless the tab is hot.
        PaintThumbNail(pDC, !bHot, pTab, CPoint(rcContent.left, (B - T - pTab->szThumbnail.cy) / 2 + T));
        rcContent.left += pTab->szThumbnail.cx;
    }
    // The text is centred in what the thumbnail leaves. In a tab 74 wide with borders of 2 and a
    // thumbnail of 16, the space runs from 18 to 72, and bold text 50 wide starts at 20.
    CRect rcText(
        CPoint(rcContent.left + (rcContent.Width() - text.cx) / 2, rcContent.top + (rcContent.Height() - text.cy) / 2),
        text);
    // No flags are passed, so an ampersand is treated as a prefix here just as in GetTextDim, and
    // the measured size fits.
    pDC->DrawText(pTab->strTitle, rcText, 0);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

// Draws the top line of the page on both sides of the selected tab and leaves a gap below it, so
// that tab and page look joined. It depends on the selection, not on the keyboard focus.
void GAXTabCtrl::DrawFocusUnderline(CDC* pDC, CBrush*, CBrush* pLight, CBrush*)
{
    const tagTab* pTab = TabFromID(m_lCurrentSelection);
    if (!pTab || !IsInLastRow(pTab))
        return;
    const int y = m_rcPage.top - 1;
    Fill(pDC, 0, y, pTab->rcTab.left, y + 1, pLight);
    Fill(pDC, pTab->rcTab.right, y, m_rcControl.right, y + 1, pLight);
}

// ---- Size, focus and keys

void GAXTabCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    PositionTabs();
}

void GAXTabCtrl::PositionTabs()
{
    const CRect rcClient = GetClientRect();
    // Only the size follows the window; the left and top of the control area are kept.
    m_rcControl.right = m_rcControl.left + rcClient.Width();
    m_rcControl.bottom = m_rcControl.top + rcClient.Height();
    CalcTabPositions(FALSE);
    // Needs the new control size set above. The old picture is lost, and the next Paint draws a
    // full one.
    RecreateBackBuffer();
    tagTab* pTab = TabFromID(m_lCurrentSelection);
    // A new width breaks the rows differently, which can leave the selected tab above the last
    // row.
    if (pTab && !IsInLastRow(pTab))
    {
        const CRect rcBefore = TabsBand();
        BringRowDown(pTab);
        CRect rcBoth;
        rcBoth.UnionRect(rcBefore, TabsBand());
        InvalidateRect(rcBoth, FALSE);
    }
}

void GAXTabCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    Invalidate(TRUE);
}

void GAXTabCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Invalidate(TRUE);
}

void GAXTabCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    const long lLast = GetTabCount() - 1;
    const long lIndex = IndexFromID(m_lCurrentSelection);
    long lTarget;
    switch (nChar)
    {
    case VK_HOME:
        lTarget = 0;
        break;
    case VK_END:
        lTarget = lLast;
        break;
    case VK_LEFT:
        // The arrows stop at the ends and do not wrap. With nothing selected, either arrow takes
        // the first tab.
        lTarget = lIndex == -1 ? 0 : std::max(lIndex - 1, 0L);
        break;
    case VK_RIGHT:
        lTarget = lIndex == -1 ? 0 : std::min(lIndex + 1, lLast);
        break;
    default:
        return;
    }
    // With no tabs lLast is -1, so every target fails this test.
    if (lTarget >= 0 && lTarget <= lLast)
        SetCurrentSelection(IDFromIndex(lTarget));
}

// ---- Hover

void GAXTabCtrl::InvalidateHot(const tagTab* pTab)
{
    CRect rect(pTab->rcTab);
    rect.bottom += kHotReach;
    InvalidateRect(rect, FALSE);
}

void GAXTabCtrl::ForgetHover()
{
    if (m_bHoverCapture)
    {
        // Cleared before the release, because ReleaseCapture calls OnCaptureChanged at once. The
        // mouse is not released during a press or drag, since that handler would end it.
        m_bHoverCapture = FALSE;
        if (::GetCapture() == m_hWnd && m_nDragState == 0)
            ::ReleaseCapture();
    }
    if (tagTab* pHot = TabFromID(m_lHotTabID))
    {
        pHot->dwState &= ~kStateHot;
        InvalidateHot(pHot);
    }
    m_lHotTabID = -1;
    // Paints at once instead of waiting for the queue to run empty, so the underline follows the
    // pointer closely.
    UpdateWindow();
}

void GAXTabCtrl::RefreshHover()
{
    if (!m_hWnd)
        return;
    // The tabs have moved under a mouse that may be at rest, so the position is asked for rather
    // than awaited from a mouse message.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    SetUnderlineAndBold(point);
}

void GAXTabCtrl::SetUnderlineAndBold(CPoint point)
{
    if (!m_hWnd)
        return;
    // The hot tab may have been deleted or hidden since the last move.
    if (!TabFromID(m_lHotTabID))
        m_lHotTabID = -1;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // Hover tracking keeps the mouse until it leaves the tab; a control hidden meanwhile, or with its bar, has no tab
    // under the pointer and lets go.
    const bool bUnderPointer = ::WindowFromPoint(ptScreen) == m_hWnd || (::GetCapture() == m_hWnd && IsWindowVisible());
    tagTab* pTab = bUnderPointer ? TabFromPoint(point) : nullptr;
    if (!pTab)
    {
        if (m_bHoverCapture || m_lHotTabID != -1)
            ForgetHover();
        return;
    }
    if (!m_bHoverCapture)
    {
        // Without the capture no move would arrive once the pointer leaves the window, and the tab
        // would stay underlined.
        SetCapture();
        m_bHoverCapture = TRUE;
    }
    // Moves within the same tab end here and cause no repainting.
    if (pTab->lID == m_lHotTabID)
        return;
    if (tagTab* pOld = TabFromID(m_lHotTabID))
    {
        pOld->dwState &= ~kStateHot;
        InvalidateHot(pOld);
    }
    pTab->dwState |= kStateHot;
    m_lHotTabID = pTab->lID;
    InvalidateHot(pTab);
    UpdateWindow();
}

BOOL GAXTabCtrl::LeftButtonDown() const
{
    return (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// ---- Mouse

void GAXTabCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    // SetFocus and the selection hook run code that may destroy this control; no member may be
    // touched after that.
    const WindowWatch watch(*this);
    SetFocus();
    if (!watch.IsAlive())
        return;
    if (tagTab* pTab = TabFromPoint(point))
    {
        const long lID = pTab->lID;
        // Remembered so that the code below can tell whether selecting the tab moved it away from
        // under the pointer.
        const CPoint ptCorner(pTab->rcTab.left, pTab->rcTab.top);
        pTab->ptLastClick = CPoint(point.x - pTab->rcTab.left, point.y - pTab->rcTab.top);
        if (lID != m_lCurrentSelection)
        {
            SetCurrentSelection(lID);
        }
        else if (!IsInLastRow(pTab))
        {
            // Clears the selection first, so derived classes hear of two changes instead of one
            // from the tab to itself.
            SetCurrentSelection(-1);
            SetCurrentSelection(lID);
        }
        if (!watch.IsAlive())
            return;
        // Looked up again, because the hook may have deleted or hidden the tab and the old pointer
        // would dangle.
        pTab = TabFromID(lID);
        // If the tab moved, the press no longer lies on it, so no drag is armed and only the hover
        // is brought up to date.
        if (pTab && CPoint(pTab->rcTab.left, pTab->rcTab.top) != ptCorner)
        {
            RefreshHover();
        }
        else if (pTab && pTab->bDragEnabled)
        {
            m_ptPress = point;
            m_nDragState = kStateArmed;
            m_lDraggedID = lID;
            // Leads from the press to the tab's corner, so it is zero or negative: a press at x =
            // 55 on a tab that starts at 40 gives -15.
            m_ptDragOffset = CPoint(pTab->rcTab.left - point.x, pTab->rcTab.top - point.y);
            // A press that came with no hover first still needs the mouse until it is released.
            if (::GetCapture() != m_hWnd)
            {
                SetCapture();
                m_bHoverCapture = TRUE;
            }
        }
    }
    UpdateWindow();
}

void GAXTabCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (m_nDragState == kStateArmed)
    {
        const int dx2 = (point.x - m_ptPress.x) * (point.x - m_ptPress.x);
        const int dy2 = (point.y - m_ptPress.y) * (point.y - m_ptPress.y);
        // A move of 3 across and 4 down is exactly 5 and starts the drag.
        if (std::sqrt(static_cast<double>(dx2 + dy2)) < kDragThreshold)
            return;
        m_nDragState = kStateDragging;
        // The style is fixed for this drag. EndDrag must undo what was started here, even if
        // m_dragStyle is changed meanwhile.
        m_runningDragStyle = m_dragStyle;
        switch (m_runningDragStyle)
        {
        case DragFullWindow:
            InitFullWindowDragImage(point);
            break;
        case DragFullTab:
            InitFullTabDragImage(point);
            break;
        case DragFocusRect:
            InitFocusDragImage(point);
            break;
        default:
            KT_VERIFY(false);
        }
        // The move that starts the drag only shows the picture; drop targets are looked for from
        // the next move on.
        return;
    }
    if (m_nDragState == kStateDragging)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // Shifted by the tab's left edge just as when the picture was first shown, or it would
        // jump sideways.
        const CPoint at(ptScreen.x - m_lTabLeft, ptScreen.y);
        if (m_runningDragStyle == DragFocusRect)
            DragMove(at);
        else if (m_runningDragStyle == DragFullWindow || m_runningDragStyle == DragFullTab)
            CImageList::DragMove(at);
        UpdateDstDragTab(ptScreen);
        return;
    }
    SetUnderlineAndBold(point);
}

void GAXTabCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    if (m_nDragState == kStateDragging)
    {
        // Removes the picture and the target's highlight before DropRequest, so an override can
        // open windows or move tabs on an unlocked desktop.
        StopDragging();
        ::GetCursorPos(&m_ptLastDropPos);
        const WindowWatch watch(*this);
        DropRequest(m_lDraggedID);
        if (!watch.IsAlive())
            return;
    }
    else if (m_nDragState == kStateArmed)
    {
        m_nDragState = 0;
    }
    if (m_bHoverCapture)
    {
        m_bHoverCapture = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    // The button is up, so hovering starts afresh at this point and may take the mouse again.
    SetUnderlineAndBold(point);
}

void GAXTabCtrl::OnCaptureChanged(CWnd* pWnd)
{
    CWnd::OnCaptureChanged(pWnd);
    // The control took the mouse while it already had it, so nothing has changed hands.
    if (HandleOf(pWnd) == m_hWnd)
        return;
    m_bHoverCapture = FALSE;
    // Another window took the mouse: the drag ends where it is, and nothing is dropped.
    if (m_nDragState == kStateDragging)
        StopDragging();
    m_nDragState = 0;
}

void GAXTabCtrl::OnDestroy()
{
    // A drag cut short by the window's end drops nothing, but unlocks the desktop and clears the target's highlight.
    if (m_nDragState == kStateDragging)
        StopDragging();
    // The destructor's DestroyWindow passes through here too.
    m_nDragState = 0;
    m_bHoverCapture = FALSE;
    CWnd::OnDestroy();
}

// ---- The drag's picture

void GAXTabCtrl::InitImageListDrag(CPoint point, CRect rect, bool bContent)
{
    // Builds the picture of the tab and its page from the painted control, with a mask that cuts
    // out its shape, and starts an image list drag with it. The rectangle is in client
    // coordinates, and bContent says whether the inside of the page is shown.
    const tagTab* pTab = TabFromID(m_lDraggedID);
    if (!pTab)
        return;
    const CRect rcTab(pTab->rcTab);
    ModifyDragRect(rect);
    m_rcDrag = rect;
    const int W = std::max(1, rect.Width()), H = std::max(1, rect.Height());

    // The bitmaps of the last drag are kept until the next one starts or the control goes.
    delete m_pDragBitmap;
    delete m_pDragMask;
    m_pDragBitmap = new CBitmap;
    m_pDragMask = new CBitmap;
    {
        CClientDC screen(nullptr);
        m_pDragBitmap->CreateCompatibleBitmap(&screen, W, H);
    }
    m_pDragMask->CreateBitmap(W, H, 1, 1, nullptr);
    CDC picture, mask;
    picture.CreateCompatibleDC(nullptr);
    mask.CreateCompatibleDC(nullptr);
    {
        const ScopedSelect selectPicture(picture, *m_pDragBitmap);
        const ScopedSelect buffer(m_backBufferDC, m_backBuffer);
        picture.BitBlt(0, 0, W, H, &m_backBufferDC, rect.left, rcTab.top, SRCCOPY);
        // The page rectangle is given relative to the picture, whose origin is the left of the
        // drag area and the top of the tab.
        if (bContent)
            ModifyFullWindowDragImage(pTab, &picture,
                                      CRect(m_rcPage.left - rect.left, m_rcPage.top - rcTab.top,
                                            m_rcPage.right - rect.left, m_rcPage.bottom - rcTab.top));
    }
    {
        const ScopedSelect selectMask(mask, *m_pDragMask);
        const int nTabHeight = rcTab.Height();
        // Black parts of the mask are shown and white ones are transparent. For a picture 200 wide
        // and a tab from 40 to 90, 20 high, the top 20 rows turn white from 0 to 40 and from 90 to
        // 200.
        mask.PatBlt(0, 0, W, H, BLACKNESS);
        mask.PatBlt(0, 0, rcTab.left - rect.left, nTabHeight, WHITENESS);
        mask.PatBlt(rcTab.right - rect.left, 0, W - (rcTab.right - rect.left), nTabHeight, WHITENESS);
        // Without content only the frame of the page stays. With a height of 150 and a border of 2
        // the white area starts at 2, 21 and is 196 by 127, ending at y = 148.
        if (!bContent)
            mask.PatBlt(m_lClientBorderWidth, nTabHeight + 1, W - 2 * m_lClientBorderWidth,
                        H - m_lClientBorderHeight - nTabHeight - 1, WHITENESS);
    }

    m_dragImageList.DeleteImageList();
    m_dragImageList.Create(W, H, ILC_COLOR32 | ILC_MASK, 0, 0);
    m_dragImageList.Add(m_pDragBitmap, m_pDragMask);
    m_imageDrag.Start(*this);
    // The hot spot is the press measured within the tab. The rest of the way to the picture's left
    // edge is m_lTabLeft, taken off the cursor position here and in OnMouseMove.
    m_imageDrag.BeginImage(m_dragImageList, 0, CPoint(m_ptPress.x - rcTab.left, m_ptPress.y - rcTab.top));
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    m_lTabLeft = rcTab.left;
    m_imageDrag.Enter(nullptr, CPoint(ptScreen.x - rcTab.left, ptScreen.y));
}

void GAXTabCtrl::InitFullWindowDragImage(CPoint point)
{
    const tagTab* pTab = TabFromID(m_lDraggedID);
    // Covers the full width of the control, from the dragged tab's top to the bottom, with the
    // page content.
    if (pTab)
        InitImageListDrag(point, CRect(m_rcControl.left, pTab->rcTab.top, m_rcControl.right, m_rcControl.bottom), true);
}

void GAXTabCtrl::InitFullTabDragImage(CPoint point)
{
    const tagTab* pTab = TabFromID(m_lDraggedID);
    // Covers only the width of the page and leaves its inside transparent.
    if (pTab)
        InitImageListDrag(point, CRect(m_rcPage.left, pTab->rcTab.top, m_rcPage.right, m_rcPage.bottom), false);
}

void GAXTabCtrl::InitFocusDragImage(CPoint point)
{
    const tagTab* pTab = TabFromID(m_lDraggedID);
    if (!pTab)
        return;
    CRect rect(m_rcPage.left - m_lClientBorderWidth, pTab->rcTab.top, m_rcPage.right + m_lClientBorderWidth,
               m_rcPage.bottom + m_lClientBorderHeight);
    ModifyDragRect(rect);
    m_rcDrag = rect;
    const int W = std::max(1, rect.Width()), H = std::max(1, rect.Height());

    // The previous bitmap must be out of the context before both are deleted.
    if (m_hDragOldBitmap)
        m_dragDC.SelectObject(CGdiObject::FromHandle(m_hDragOldBitmap));
    m_hDragOldBitmap = nullptr;
    m_dragDC.DeleteDC();
    delete m_pDragBitmap;
    m_pDragBitmap = new CBitmap;
    {
        CClientDC screen(nullptr);
        m_pDragBitmap->CreateCompatibleBitmap(&screen, W, H);
    }
    m_dragDC.CreateCompatibleDC(nullptr);
    m_hDragOldBitmap = ::SelectObject(m_dragDC, *m_pDragBitmap);
    m_dragDC.SelectObject(&FocusPen);
    // Black leaves the screen unchanged when XORed. The outline shows through the gaps of the
    // dotted pen, which a new device context fills with its default opaque white.
    m_dragDC.PatBlt(0, 0, W, H, BLACKNESS);

    const int tl = pTab->rcTab.left - rect.left, tr = pTab->rcTab.right - rect.left;
    const int th = pTab->rcTab.bottom - pTab->rcTab.top;
    // Where the tab reaches an end of the picture its side and the page's side are one line, so
    // that corner step is left out. A tab from 40 to 90 in a picture 200 wide needs the full shape
    // of nine points.
    const bool bLeft = tl <= 0, bRight = tr >= W;
    if (bLeft && bRight)
    {
        const POINT points[] = {{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}};
        m_dragDC.Polyline(points, 5);
    }
    else if (bRight)
    {
        const POINT points[] = {{tl, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, th - 1}, {tl, th - 1}, {tl, 0}};
        m_dragDC.Polyline(points, 7);
    }
    else if (bLeft)
    {
        const POINT points[] = {{0, 0},     {tr - 1, 0}, {tr - 1, th - 1}, {W - 1, th - 1}, {W - 1, H - 1},
                                {0, H - 1}, {0, 0}};
        m_dragDC.Polyline(points, 7);
    }
    else
    {
        const POINT points[] = {{tl, 0},    {tr - 1, 0}, {tr - 1, th - 1}, {W - 1, th - 1}, {W - 1, H - 1},
                                {0, H - 1}, {0, th - 1}, {tl, th - 1},     {tl, 0}};
        m_dragDC.Polyline(points, 9);
    }

    ::LockWindowUpdate(::GetDesktopWindow());
    m_lTabLeft = pTab->rcTab.left;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // The desktop is locked against updates by now, so other windows cannot paint over the outline
    // and spoil its removal by a second XOR.
    DragEnter(CPoint(ptScreen.x - m_lTabLeft, ptScreen.y));
}

// XORs the outline onto the screen, so a second call at the same point removes it. With the window
// at screen x = 0, a tab at 40 and a press at 55, the caller passes 55 - 40 = 15, and the offset
// of -15 puts the left edge at 0.
void GAXTabCtrl::BltDragImage(CPoint point)
{
    const HWND hDesktop = ::GetDesktopWindow();
    // The lock flag lets this context draw although the desktop is locked.
    const HDC hDC = ::GetDCEx(hDesktop, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (!hDC)
        return;
    ::BitBlt(hDC, point.x + m_ptDragOffset.x, point.y + m_ptDragOffset.y, m_rcDrag.Width(), m_rcDrag.Height(), m_dragDC,
             0, 0, SRCINVERT);
    ::ReleaseDC(hDesktop, hDC);
}

void GAXTabCtrl::DragEnter(CPoint point)
{
    BltDragImage(point);
    m_ptLastDrag = point;
}

void GAXTabCtrl::DragMove(CPoint point)
{
    // Erases at the old point before drawing at the new one. m_ptLastDrag must stay the point
    // where the outline is on the screen, or the next XOR leaves a trace.
    BltDragImage(m_ptLastDrag);
    BltDragImage(point);
    m_ptLastDrag = point;
}

void GAXTabCtrl::EndDrag()
{
    switch (m_runningDragStyle)
    {
    case DragFullWindow:
    case DragFullTab:
        m_imageDrag.End();
        break;
    case DragFocusRect:
        // The outline is erased while the lock still holds, before any window can repaint beneath
        // it.
        BltDragImage(m_ptLastDrag);
        if (m_hDragOldBitmap)
            ::SelectObject(m_dragDC, m_hDragOldBitmap);
        m_hDragOldBitmap = nullptr;
        ::LockWindowUpdate(nullptr);
        break;
    default:
        KT_VERIFY(false);
    }
}

void GAXTabCtrl::StopDragging()
{
    EndDrag();
    // Set before the target is told. TellTarget would otherwise call UpdateDesktop, which puts the
    // picture back on the screen.
    m_nDragState = 0;
    if (m_hWndDropTarget)
    {
        // Forgotten before the message goes out, so code that runs during the send finds no target
        // to tell again.
        const HWND hTarget = std::exchange(m_hWndDropTarget, nullptr);
        TellTarget(hTarget, nullptr);
    }
}

// ---- Drop targets

void GAXTabCtrl::TellTarget(HWND hWnd, const POINT* pPoint)
{
    // The target may have been destroyed since the last move. It answers nonzero when its
    // highlight changed, and only then is the picture lifted for a repaint. The pointer needs to
    // live only for the send, which waits for the answer.
    if (::IsWindow(hWnd))
        if (::SendMessage(hWnd, WM_TABDROPOVER, 0, reinterpret_cast<LPARAM>(pPoint)) && m_nDragState == kStateDragging)
            UpdateDesktop(CPoint());
}

void GAXTabCtrl::UpdateDstDragTab(CPoint ptScreen)
{
    const HWND hUnder = ::WindowFromPoint(ptScreen);
    if (IsTabCtrl(hUnder))
    {
        // The old target is told while m_hWndDropTarget still names it, because UpdateDesktop
        // repaints the window named there. For the same reason the new one is stored before it is
        // told.
        if (m_hWndDropTarget && m_hWndDropTarget != hUnder)
            TellTarget(m_hWndDropTarget, nullptr);
        CPoint ptClient = ptScreen;
        ::ScreenToClient(hUnder, &ptClient);
        m_hWndDropTarget = hUnder;
        TellTarget(hUnder, &ptClient);
    }
    else if (m_hWndDropTarget)
    {
        // Forgotten only after it has been told, so that it repaints under the picture.
        TellTarget(m_hWndDropTarget, nullptr);
        m_hWndDropTarget = nullptr;
    }
}

void GAXTabCtrl::UpdateDesktop(CPoint)
{
    // Lifts the picture, lets the target paint its changed highlight, and puts the picture back.
    // Painting under it would leave the saved or XORed pixels out of step with the screen.
    const HWND hTarget = m_hWndDropTarget;
    switch (m_runningDragStyle)
    {
    case DragFullWindow:
    case DragFullTab:
        CImageList::DragShowNolock(FALSE);
        if (::IsWindow(hTarget))
            ::UpdateWindow(hTarget);
        CImageList::DragShowNolock(TRUE);
        break;
    case DragFocusRect:
        // Erase, unlock, paint, lock and draw again: the outline may be on the screen only while
        // the desktop is locked.
        BltDragImage(m_ptLastDrag);
        ::LockWindowUpdate(nullptr);
        if (::IsWindow(hTarget))
            ::UpdateWindow(hTarget);
        ::UpdateWindow(::GetDesktopWindow());
        ::LockWindowUpdate(::GetDesktopWindow());
        BltDragImage(m_ptLastDrag);
        break;
    default:
        KT_VERIFY(false);
    }
}

LRESULT GAXTabCtrl::OnDropOverTab(WPARAM, LPARAM lParam)
{
    // Receives the cursor in this control's client coordinates, or null when the drag leaves or
    // ends. Returns 1 when the highlight changed: going from one tab to the next gives 1, and
    // further moves within that tab give 0.
    const tagTab* pHighlighted = TabFromID(m_lDropHighlightID);
    if (!pHighlighted)
        m_lDropHighlightID = -1;
    const auto clear = [&] {
        if (pHighlighted)
            InvalidateArea(&pHighlighted->rcTab, FALSE);
        m_lDropHighlightID = -1;
    };

    if (!lParam)
    {
        if (m_lDropHighlightID == -1)
            return 0;
        clear();
        return 1;
    }

    const tagTab* pTab = TabFromPoint(*reinterpret_cast<const POINT*>(lParam));
    if (!pTab)
    {
        if (m_lDropHighlightID == -1)
            return 0;
        clear();
        return 1;
    }
    if (pTab->lID == m_lDropHighlightID)
        return 0;
    // Noted before clear() resets the ID, so that moving onto the dragged tab itself still reports
    // the old highlight's removal.
    const bool bCleared = m_lDropHighlightID != -1;
    clear();
    // A control never offers the dragged tab as its own target.
    if (m_nDragState == kStateDragging && pTab->lID == m_lDraggedID)
        return bCleared ? 1 : 0;
    m_lDropHighlightID = pTab->lID;
    InvalidateArea(&pTab->rcTab, FALSE);
    return 1;
}

// ---- Context menu

void GAXTabCtrl::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    const tagTab* pTab = TabFromPoint(ptClient);
    if (!pTab)
        return;
    // The command may arrive only after the menu has closed, so the tab is remembered by its ID.
    m_lContextTabID = pTab->lID;
    // Lets go of the mouse, which the menu needs for itself.
    if (m_lHotTabID != -1)
        ForgetHover();

    CMenu menu;
    menu.CreatePopupMenu();
    // The text of the item is the part of the resource string after the line break.
    menu.AppendMenu(MF_STRING, kHideTabCommand, ExtractRight(GAXLoadString(IDS_GAX_HIDE_TAB)));
    AppendInContextMenu(menu);
    // Nothing after the menu touches the control, which may have gone while the menu was open.
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, pWnd ? pWnd : this);
    // Puts the idle text back in the status line, which may still show the help of a menu item.
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    menu.DestroyMenu();
}

void GAXTabCtrl::OnHideTab()
{
    // Hiding goes by ID, so if the tab was removed while the menu was open, HideTab finds nothing
    // and returns FALSE.
    HideTab(m_lContextTabID);
}
