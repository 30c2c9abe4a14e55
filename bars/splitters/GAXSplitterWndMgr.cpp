/*
 * Stacks several splitter windows in one area and offers a column of buttons with downward
 * captions to choose which one is in front. Each entry in m_entries ties a splitter window to its
 * button under one ID, and its m_bVisible flag says whether the entry is offered at all, not
 * whether it is in front. A button click arrives through OnCmdMsg and ends in
 * MakeSplitterCtrlTopMost, which also gives the hosting bar the dock sizes kept for that entry.
 * Size changes pass through UpdateSize, which computes the areas, places the windows and buttons,
 * and scrolls the column when it is too short. Create has to come before AddSplitterCtrl, since
 * the added windows become children of this one.
 */
#include <OrvelUI/bars/splitters/GAXSplitterWndMgr.h>

#include "SplitterDrawing.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/splitters/GAXSplitterWnd.h>
#include <OrvelUI/controls/buttons/GAXButton.h>
#include <OrvelUI/resources/bars/splitters/SplittersIds.h>

#include <algorithm>
#include <utility>

IMPLEMENT_SERIAL(GAXSplitterWndMgr, CWnd, 0)

namespace
{
/// Text that runs downwards, in tenths of a degree.
constexpr int kDownwards = 2700;
// A positive lfHeight is matched against the cell height of the font, internal leading included,
// not against the height of the characters alone.
constexpr int kCaptionHeight = 14;
constexpr int kCaptionWeight = 100;
/// Where the etched line lies beside the splitter area, on either side.
constexpr int kLeftEtchOffset = 4;
constexpr int kRightEtchOffset = 2;

// Destroying the window first lets its handlers run while the object still has its full derived
// type. Null is accepted.
void DestroyAndDelete(CWnd* pWnd)
{
    if (!pWnd)
        return;
    pWnd->DestroyWindow();
    delete pWnd;
}
} // namespace

// Only the scroll buttons have fixed command IDs. The entries' buttons get theirs at run time and
// are handled in OnCmdMsg.
BEGIN_MESSAGE_MAP(GAXSplitterWndMgr, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
    ON_COMMAND(ID_GAX_SPLITTER_SCROLL_UP, &GAXSplitterWndMgr::OnScrollUp)
    ON_COMMAND(ID_GAX_SPLITTER_SCROLL_DOWN, &GAXSplitterWndMgr::OnScrollDown)
END_MESSAGE_MAP()

GAXSplitterWndMgr::GAXSplitterWndMgr()
    : m_pScrollUp(new GAXButton(IDB_GAX_SPLITTER_SCROLL_UP, IDB_GAX_SPLITTER_SCROLL_UP, ID_GAX_SPLITTER_SCROLL_UP,
                                FALSE, nullptr)),
      m_pScrollDown(new GAXButton(IDB_GAX_SPLITTER_SCROLL_DOWN, IDB_GAX_SPLITTER_SCROLL_DOWN,
                                  ID_GAX_SPLITTER_SCROLL_DOWN, FALSE, nullptr))
{
    // The font has to exist before the first AddSplitterCtrl, because RenderCaption measures with
    // it. The two scroll buttons are only objects so far; UpdateSize creates their windows when
    // the column first overflows.
    CreateVerticalFont();
}

// The splitter windows handed to AddSplitterCtrl are deleted here along with the buttons, so a
// caller must not delete one that was added successfully.
GAXSplitterWndMgr::~GAXSplitterWndMgr()
{
    // Off the list first: destroying a child has the manager repaint, which walks the entries.
    std::list<tagSplitterWnd*> entries;
    entries.swap(m_entries);
    for (tagSplitterWnd* pEntry : entries)
    {
        DestroyAndDelete(pEntry->m_pSplitterWnd);
        DestroyAndDelete(pEntry->m_pButton);
        delete pEntry;
    }
    // The members are null before the windows go, so a repaint in between passes null to
    // VisibleBitSet, which answers FALSE.
    DestroyAndDelete(std::exchange(m_pScrollUp, nullptr));
    DestroyAndDelete(std::exchange(m_pScrollDown, nullptr));
    DestroyWindow();
}

// The side is stored twice: m_panel is the side in use and drops to PanelNone when hiding leaves
// one entry, while m_createdPanel keeps the original for ShowSplitterCtrl to restore. Both are set
// before the window is made, as a size message during creation already lays out by m_panel.
BOOL GAXSplitterWndMgr::Create(CWnd* pParent, CRect rect, ControlPanel panel, UINT nID)
{
    if (!pParent)
        return FALSE;
    m_panel = m_createdPanel = panel;
    return KT_VERIFY(CWnd::Create(nullptr, L"GAXSplitterWndMgr", WS_CHILD | WS_VISIBLE, rect, pParent, nID)) ? TRUE
                                                                                                             : FALSE;
}

// ---- The caption font and bitmaps

void GAXSplitterWndMgr::CreateVerticalFont()
{
    LOGFONTW font{};
    font.lfHeight = kCaptionHeight;
    // Escapement turns the line and orientation turns the characters. GDI's compatible mode
    // expects both to be equal.
    font.lfEscapement = font.lfOrientation = kDownwards;
    font.lfWeight = kCaptionWeight;
    font.lfCharSet = 0;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    ::lstrcpynW(font.lfFaceName, L"Arial", LF_FACESIZE);
    // The old font object must be let go before the member can take a new one.
    m_fontCaption.DeleteObject();
    m_fontCaption.CreateFontIndirect(&font);
}

// Takes over another font's face and size but turns it downwards. A missing or unreadable font
// returns before anything is deleted, so the present caption font stays. Captions already rendered
// are not redrawn here.
void GAXSplitterWndMgr::CreateVerticalFont(CFont* pFont)
{
    LOGFONTW font{};
    if (!pFont || !pFont->m_hObject || !::GetObjectW(pFont->m_hObject, sizeof(font), &font))
        return;
    font.lfEscapement = font.lfOrientation = kDownwards;
    m_fontCaption.DeleteObject();
    m_fontCaption.CreateFontIndirect(&font);
}

void GAXSplitterWndMgr::RenderCaption(tagSplitterWnd& entry)
{
    // The text is measured as if it ran horizontally, then width and height change places: a name
    // 60 wide and 14 high gives a caption 14 wide and 60 high.
    CClientDC screen(nullptr);
    CRect rcText;
    {
        const ScopedSelect font(screen, m_fontCaption);
        screen.DrawText(entry.m_strName, rcText, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    }
    entry.m_rcCaption.SetRect(0, 0, rcText.Height(), rcText.Width());
    // An empty name measures zero wide, and a bitmap needs at least one pixel each way.
    // m_rcCaption keeps the measured size, so the layout is not affected by this minimum.
    const CSize size(std::max(1, rcText.Height()), std::max(1, rcText.Width()));

    CDC dc;
    dc.CreateCompatibleDC(&screen);
    entry.m_bmpCaption.DeleteObject();
    // The bitmap is made to match the screen, not the memory DC: a new memory DC holds a
    // monochrome bitmap, and a match for that would lose the colours.
    entry.m_bmpCaption.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    const ScopedSelect bitmap(dc, entry.m_bmpCaption);
    const ScopedSelect font(dc, m_fontCaption);
    dc.FillSolidRect(0, 0, size.cx, size.cy, ::GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    // Turned a quarter clockwise, the text's top faces right, so it starts at the top-right corner.
    dc.TextOut(size.cx, 0, entry.m_strName);
}

// The system colours are painted into the caption bitmaps, so each one is rendered again and
// handed to its button anew. The bitmap object stays at the same address, since the list holds
// pointers to entries.
void GAXSplitterWndMgr::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    for (tagSplitterWnd* pEntry : m_entries)
    {
        RenderCaption(*pEntry);
        pEntry->m_pButton->ReInit(&pEntry->m_bmpCaption, &pEntry->m_bmpCaption);
    }
}

// ---- Entries

GAXSplitterWndMgr::tagSplitterWnd* GAXSplitterWndMgr::SplitterCtrlFromID(UINT nID) const
{
    // At most one entry can match, because AddSplitterCtrl refuses an ID that is already in use.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](auto* p) { return p->m_nID == nID; });
    return found == m_entries.end() ? nullptr : *found;
}

// The position counts hidden entries too, which is the same numbering that m_nScrollPosition uses.
// An entry that is not in the list gives -1.
int GAXSplitterWndMgr::IndexOf(const tagSplitterWnd* pEntry) const
{
    const auto found = std::find(m_entries.begin(), m_entries.end(), pEntry);
    return found == m_entries.end() ? -1 : static_cast<int>(std::distance(m_entries.begin(), found));
}

// Reads the window's own style bit. IsWindowVisible would also need visible parents, and would
// therefore answer FALSE for all the children while the hosting bar is hidden.
BOOL GAXSplitterWndMgr::VisibleBitSet(const CWnd* pWnd)
{
    return pWnd && ::IsWindow(pWnd->m_hWnd) && (::GetWindowLongW(pWnd->m_hWnd, GWL_STYLE) & WS_VISIBLE) ? TRUE : FALSE;
}

GAXSplitterWndMgr::tagSplitterWnd* GAXSplitterWndMgr::GetCurrentVisibleSplitterCtrl() const
{
    // Both tests matter: the flag says that the entry is offered, the style bit that its window is
    // the one shown in front.
    for (tagSplitterWnd* pEntry : m_entries)
        if (pEntry->m_bVisible && VisibleBitSet(pEntry->m_pSplitterWnd))
            return pEntry;
    return nullptr;
}

long GAXSplitterWndMgr::GetVisibleSplitterCtrlCount() const
{
    return static_cast<long>(std::count_if(m_entries.begin(), m_entries.end(), [](auto* p) { return p->m_bVisible; }));
}

long GAXSplitterWndMgr::GetInvisibleSplitterCtrlCount() const
{
    return static_cast<long>(m_entries.size()) - GetVisibleSplitterCtrlCount();
}

GAXSplitterWndMgr::tagSplitterWnd* GAXSplitterWndMgr::VisibleSplitterCtrlFromIndex(long nIndex) const
{
    // The index drops only for offered entries, as the flag is tested first. With the entries
    // offered, hidden, offered, index 1 drops to 0 at the first, skips the second and returns the
    // third. Past the end the result is null.
    for (tagSplitterWnd* pEntry : m_entries)
        if (pEntry->m_bVisible && nIndex-- == 0)
            return pEntry;
    return nullptr;
}

GAXSplitterWndMgr::tagSplitterWnd* GAXSplitterWndMgr::InvisibleSplitterCtrlFromIndex(long nIndex) const
{
    for (tagSplitterWnd* pEntry : m_entries)
        if (!pEntry->m_bVisible && nIndex-- == 0)
            return pEntry;
    return nullptr;
}

// Keeps the bar's sizes with the entry now in front, so that MakeSplitterCtrlTopMost can give them
// back when that entry is chosen again.
void GAXSplitterWndMgr::UpdateDockHorzVert(CSize szHorz, CSize szVert)
{
    if (tagSplitterWnd* pEntry = GetCurrentVisibleSplitterCtrl())
    {
        pEntry->m_szDockHorz = szHorz;
        pEntry->m_szDockVert = szVert;
    }
}

void GAXSplitterWndMgr::SetInitialDockSize(tagSplitterWnd& entry, long nWidth)
{
    entry.m_szDockVert = CSize(nWidth, -1);
    entry.m_szDockHorz = CSize(0, 0);
}

// On success the manager owns the splitter window, and the entry, its button and its window share
// nID. A null window or an ID already in use is refused before anything is made. The new entry is
// offered a button but is not brought to the front here.
BOOL GAXSplitterWndMgr::AddSplitterCtrl(GAXSplitterWnd* pSplitterWnd, CString strName, UINT nID, long nDockedWidth)
{
    if (!pSplitterWnd || SplitterCtrlFromID(nID))
        return FALSE;
    auto* pEntry = new tagSplitterWnd;
    pEntry->m_pSplitterWnd = pSplitterWnd;
    pEntry->m_strName = strName;
    pEntry->m_nID = nID;
    // The caption comes first, because both the column width and the button are built from it.
    RenderCaption(*pEntry);
    pEntry->m_nOrder = static_cast<int>(m_entries.size());
    SetInitialDockSize(*pEntry, nDockedWidth);
    // The column takes its width from the latest caption: one 14 wide with margins of 3 gives 20.
    // The former width is kept so that a failure below can restore it.
    const auto nColumnWidthWas = std::exchange(m_nColumnWidth, pEntry->m_rcCaption.Width() + 2 * m_nHorzMargin);
    pEntry->m_pButton = new GAXButton(&pEntry->m_bmpCaption, &pEntry->m_bmpCaption, nID, FALSE, nullptr);
    // The entry is listed before its windows exist, which is one reason why walks over the list
    // test for a live window first.
    m_entries.push_back(pEntry);

    // Both windows are children of the manager's, which must exist by now. A failure is reported, and the splitter
    // window stays the caller's.
    if (!pSplitterWnd->Create(this, m_rcSplitterArea, nID, FALSE) ||
        !KT_VERIFY(pEntry->m_pButton->Create(this, CRect())))
    {
        // The entry was added last, so taking off the back removes exactly this one. The splitter
        // window is destroyed if it got that far, but its object is not deleted.
        m_entries.pop_back();
        if (pSplitterWnd->m_hWnd)
            pSplitterWnd->DestroyWindow();
        DestroyAndDelete(pEntry->m_pButton);
        delete pEntry;
        m_nColumnWidth = nColumnWidthWas;
        return FALSE;
    }
    // The button was created with an empty rectangle and gets its place and size only from this
    // layout.
    UpdateSize(m_rcClient.Width(), m_rcClient.Height());
    return TRUE;
}

BOOL GAXSplitterWndMgr::AddPage(UINT nSplitterID, CWnd* pPage, UINT nPageID, int nMinHeight)
{
    const tagSplitterWnd* pEntry = SplitterCtrlFromID(nSplitterID);
    return pEntry ? pEntry->m_pSplitterWnd->AddPage(pPage, nPageID, nMinHeight, 0) : FALSE;
}

BOOL GAXSplitterWndMgr::DelAllPages(UINT nSplitterID, long nStart)
{
    const tagSplitterWnd* pEntry = SplitterCtrlFromID(nSplitterID);
    return pEntry ? pEntry->m_pSplitterWnd->DelAllPages(nStart) : FALSE;
}

BOOL GAXSplitterWndMgr::DelPage(UINT nSplitterID, UINT nPageID)
{
    const tagSplitterWnd* pEntry = SplitterCtrlFromID(nSplitterID);
    return pEntry ? pEntry->m_pSplitterWnd->DelPage(nPageID) : FALSE;
}

// ---- The hosting bar

GAXControlBar* GAXSplitterWndMgr::HostingBar() const
{
    // FromHandlePermanent finds only objects that are really attached to a handle, so the cast
    // sees the true class. Before the window exists the result is null.
    for (HWND hWnd = m_hWnd ? ::GetParent(m_hWnd) : nullptr; hWnd; hWnd = ::GetParent(hWnd))
        if (auto* pBar = dynamic_cast<GAXControlBar*>(CWnd::FromHandlePermanent(hWnd)))
            return pBar;
    return nullptr;
}

CFrameWnd* GAXSplitterWndMgr::HostingFrame() const
{
    const GAXControlBar* pBar = HostingBar();
    CFrameWnd* pFrame = pBar ? pBar->GetParentFrame() : nullptr;
    // A floating bar sits in a mini frame. The frame wanted is the one above it, which lays out
    // the docked bars.
    if (pFrame && dynamic_cast<CMiniFrameWnd*>(pFrame))
        pFrame = pFrame->GetParentFrame();
    return pFrame;
}

// ---- Choosing

int GAXSplitterWndMgr::MakeSplitterCtrlTopMost(UINT nID, int bRecalculate)
{
    // An unknown or hidden entry changes nothing and returns 0.
    tagSplitterWnd* pFront = SplitterCtrlFromID(nID);
    if (!pFront || !pFront->m_bVisible)
        return 0;
    for (tagSplitterWnd* pEntry : m_entries)
    {
        const bool bFront = pEntry == pFront;
        if (::IsWindow(pEntry->m_pSplitterWnd->m_hWnd))
            pEntry->m_pSplitterWnd->ShowWindow(bFront ? SW_SHOW : SW_HIDE);
        // With no column, the front entry's button is left as it is while the others are still
        // unchecked.
        if (!bFront || m_panel != PanelNone)
            pEntry->m_pButton->Check(bFront ? TRUE : FALSE);
    }
    if (GAXControlBar* pBar = HostingBar())
    {
        // The bar has room for one pair of sizes only, so the pair of the chosen entry replaces it
        // before the layout is asked for.
        pBar->m_szHorz = pFront->m_szDockHorz;
        pBar->m_szVert = pFront->m_szDockVert;
        if (bRecalculate)
            if (CFrameWnd* pFrame = pBar->GetParentFrame())
                pFrame->DelayRecalcLayout(TRUE);
    }
    return 1;
}

// TRUE means that the ID is known. For a hidden entry the front stays as it was.
BOOL GAXSplitterWndMgr::SelectControlPanelBtn(UINT nID)
{
    if (!SplitterCtrlFromID(nID))
        return FALSE;
    MakeSplitterCtrlTopMost(nID, TRUE);
    return TRUE;
}

UINT GAXSplitterWndMgr::GetSelectedControlPanelBtn() const
{
    for (const tagSplitterWnd* pEntry : m_entries)
        if (pEntry->m_pButton->IsChecked())
            return pEntry->m_nID;
    return static_cast<UINT>(-1);
}

// Hiding an unknown ID fails, while hiding an entry that is hidden already succeeds without
// effect. With the last offered entry the whole bar goes. Otherwise the nearest offered entry
// after it comes to the front, or failing that the nearest before it.
bool GAXSplitterWndMgr::HideSplitterCtrl(UINT nID)
{
    tagSplitterWnd* pGone = SplitterCtrlFromID(nID);
    if (!pGone)
        return false;
    if (!pGone->m_bVisible)
        return true;
    GAXControlBar* pBar = HostingBar();
    CFrameWnd* pFrame = HostingFrame();
    if (GetVisibleSplitterCtrlCount() == 1)
    {
        if (pBar && pFrame)
            pFrame->ShowControlBar(pBar, FALSE, TRUE);
    }
    else
    {
        const auto after = std::find(m_entries.begin(), m_entries.end(), pGone);
        auto next = std::find_if(std::next(after), m_entries.end(), [](auto* p) { return p->m_bVisible; });
        if (next == m_entries.end())
        {
            // The reverse iterator starts at the entry just before the hidden one. At least two
            // entries are offered on this path and none follows, so the search must find one and
            // the result can be used unchecked.
            const auto before = std::find_if(std::make_reverse_iterator(after), m_entries.rend(),
                                             [](auto* p) { return p->m_bVisible; });
            MakeSplitterCtrlTopMost((*before)->m_nID, TRUE);
        }
        else
            MakeSplitterCtrlTopMost((*next)->m_nID, TRUE);
    }

    // Asked while the entry still counts as offered; once the flag is cleared,
    // GetFirstVisibleButtonIndex would pass over it.
    const bool bWasFirstShown = ScrollButtonsVisible() && IndexOf(pGone) == GetFirstVisibleButtonIndex();
    pGone->m_bVisible = false;
    if (::IsWindow(pGone->m_pSplitterWnd->m_hWnd))
        pGone->m_pSplitterWnd->ShowWindow(SW_HIDE);
    if (::IsWindow(pGone->m_pButton->m_hWnd))
        pGone->m_pButton->ShowWindow(SW_HIDE);
    // A single entry leaves nothing to choose, so the column goes. Its button is hidden here
    // because RepositionButtons does nothing without a column.
    if (GetVisibleSplitterCtrlCount() == 1)
    {
        m_panel = PanelNone;
        CWnd* pLastButton = VisibleSplitterCtrlFromIndex(0)->m_pButton;
        if (::IsWindow(pLastButton->m_hWnd))
            pLastButton->ShowWindow(SW_HIDE);
    }
    if (pBar && pFrame)
        pFrame->RecalcLayout(TRUE);
    // The scroll position pointed at the entry now gone, so it moves on to the next offered one.
    if (bWasFirstShown)
        IncrementScrollPosition();
    RefreshAll();
    return true;
}

bool GAXSplitterWndMgr::ShowSplitterCtrl(UINT nID)
{
    tagSplitterWnd* pEntry = SplitterCtrlFromID(nID);
    if (!pEntry)
        return false;
    if (pEntry->m_bVisible)
        return true;
    // Taken before the flag is set. It tells whether HideSplitterCtrl may have hidden the bar
    // along with the last entry, in which case the bar has to be shown again.
    const bool bNoneOffered = GetVisibleSplitterCtrlCount() == 0;
    pEntry->m_bVisible = true;
    if (GetVisibleSplitterCtrlCount() >= 2)
        m_panel = m_createdPanel;
    // The first offered entry comes to the front, which need not be the one just shown; index 0
    // exists because an entry has just been offered. No delayed layout is asked for, as
    // RecalcLayout follows.
    MakeSplitterCtrlTopMost(VisibleSplitterCtrlFromIndex(0)->m_nID, FALSE);
    GAXControlBar* pBar = HostingBar();
    CFrameWnd* pFrame = HostingFrame();
    if (pBar && pFrame)
    {
        if (bNoneOffered)
            pFrame->ShowControlBar(pBar, TRUE, TRUE);
        pFrame->RecalcLayout(TRUE);
    }
    RefreshAll();
    return true;
}

void GAXSplitterWndMgr::RefreshAll()
{
    if (!m_hWnd)
        return;
    const CRect rcWindow = GetClientRect();
    UpdateSize(rcWindow.Width(), rcWindow.Height());
    Invalidate();
}

// ---- Layout

CRect GAXSplitterWndMgr::ClientFromScreenArea(CRect rc) const
{
    // Takes the column and the gap off the side where the column stands. With a column of 20 and a
    // gap of 6, a client 200 wide leaves 26 to 200 for a left column and 0 to 174 for a right one.
    if (m_panel == PanelLeft)
        rc.left += m_nColumnWidth + kPanelGap;
    else if (m_panel == PanelRight)
        rc.right -= m_nColumnWidth + kPanelGap;
    return rc;
}

CRect GAXSplitterWndMgr::ScreenFromClientArea(CRect rc) const
{
    // The exact inverse of ClientFromScreenArea, so both must change together.
    if (m_panel == PanelLeft)
        rc.left -= m_nColumnWidth + kPanelGap;
    else if (m_panel == PanelRight)
        rc.right += m_nColumnWidth + kPanelGap;
    return rc;
}

void GAXSplitterWndMgr::CalculateAreas(int cx, int cy)
{
    m_rcClient.SetRect(0, 0, cx, cy);
    m_rcSplitterArea = ClientFromScreenArea(m_rcClient);
}

void GAXSplitterWndMgr::RepositionSplitterCtrls()
{
    // Windows behind the front one are moved as well, so bringing one forward later needs no move.
    for (const tagSplitterWnd* pEntry : m_entries)
        if (::IsWindow(pEntry->m_pSplitterWnd->m_hWnd))
            pEntry->m_pSplitterWnd->MoveWindow(m_rcSplitterArea, TRUE);
}

bool GAXSplitterWndMgr::ScrollButtonsVisible() const
{
    // One button answers for both, because UpdateSize shows and hides them together. Before their
    // windows exist the answer is false.
    return VisibleBitSet(m_pScrollDown) != FALSE;
}

int GAXSplitterWndMgr::ColumnX() const
{
    return m_panel == PanelRight ? m_rcClient.Width() - m_nColumnWidth : 0;
}

int GAXSplitterWndMgr::ButtonHeight(const tagSplitterWnd& entry) const
{
    // The caption is turned, so its height is the length of the text.
    return entry.m_rcCaption.Height() + 2 * m_nVertMargin;
}

int GAXSplitterWndMgr::GetScrollButtonHeightTaken() const
{
    // The two scroll buttons are squares as wide as the column, one above the other: a width of 20
    // and a gap of 4 take 44.
    return ScrollButtonsVisible() ? m_nScrollGap + 2 * m_nColumnWidth : 0;
}

int GAXSplitterWndMgr::GetFirstVisibleButtonIndex() const
{
    if (!ScrollButtonsVisible())
        return 0;
    int nIndex = 0;
    for (const tagSplitterWnd* pEntry : m_entries)
    {
        if (nIndex >= m_nScrollPosition && pEntry->m_bVisible)
            return nIndex;
        ++nIndex;
    }
    return m_nScrollPosition;
}

void GAXSplitterWndMgr::RepositionButtons()
{
    // Entries before the scroll position are hidden and the rest are stacked downwards from the
    // top or from below the scroll buttons. Buttons past the bottom are still placed and shown;
    // the window's edge cuts them off.
    if (m_panel == PanelNone)
        return;
    const int x = ColumnX();
    int y = ScrollButtonsVisible() ? 2 * m_nColumnWidth + m_nScrollGap : 0;
    const int nFirst = ScrollButtonsVisible() ? m_nScrollPosition : 0;
    int nIndex = 0;
    for (const tagSplitterWnd* pEntry : m_entries)
    {
        GAXButton& button = *pEntry->m_pButton;
        // Counted before the hidden entries are skipped, so that the number stays comparable with
        // m_nScrollPosition.
        const int nThis = nIndex++;
        if (!pEntry->m_bVisible || !::IsWindow(button.m_hWnd))
            continue;
        if (nThis < nFirst)
        {
            button.ShowWindow(SW_HIDE);
            continue;
        }
        const int nHeight = ButtonHeight(*pEntry);
        button.SetWindowPos(nullptr, x, y, m_nColumnWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        y += nHeight;
    }
}

int GAXSplitterWndMgr::GetButtonHeightNeeded() const
{
    // Sums actual window heights, scrolled-off buttons included. A new button has no height until
    // RepositionButtons has run, so that call must come first.
    int nNeeded = 0;
    for (const tagSplitterWnd* pEntry : m_entries)
        if (pEntry->m_bVisible && ::IsWindow(pEntry->m_pButton->m_hWnd))
            nNeeded += pEntry->m_pButton->GetWindowRect().Height();
    return nNeeded;
}

int GAXSplitterWndMgr::GetButtonHeightAvailable() const
{
    return m_rcClient.Height() - GetScrollButtonHeightTaken();
}

int GAXSplitterWndMgr::GetLastBtnPosition() const
{
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if ((*it)->m_bVisible && VisibleBitSet((*it)->m_pButton))
        {
            CRect rc = (*it)->m_pButton->GetWindowRect();
            ScreenToClient(rc);
            return rc.bottom;
        }
    return 0;
}

int GAXSplitterWndMgr::GetInvisibleButtonCount() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](auto* p) { return p->m_bVisible && !VisibleBitSet(p->m_pButton); }));
}

int GAXSplitterWndMgr::GetHeightLastInvisibleButton() const
{
    // With scrolling this is the nearest entry above the first button shown, the same one that
    // DecrementScrollPosition would bring back.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if ((*it)->m_bVisible && !VisibleBitSet((*it)->m_pButton))
            return ButtonHeight(**it);
    return 0;
}

bool GAXSplitterWndMgr::IncrementScrollPosition()
{
    // Moves to the next offered entry, passing over hidden ones: from 0, with entry 1 hidden, it
    // goes to 2. At the end the position stays and the result is false.
    int nIndex = 0;
    for (const tagSplitterWnd* pEntry : m_entries)
    {
        if (nIndex > m_nScrollPosition && pEntry->m_bVisible)
        {
            m_nScrollPosition = nIndex;
            return true;
        }
        ++nIndex;
    }
    return false;
}

bool GAXSplitterWndMgr::DecrementScrollPosition()
{
    int nIndex = static_cast<int>(m_entries.size()) - 1;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it, --nIndex)
        if (nIndex < m_nScrollPosition && (*it)->m_bVisible)
        {
            m_nScrollPosition = nIndex;
            return true;
        }
    return false;
}

void GAXSplitterWndMgr::UpdateSize(int cx, int cy)
{
    CalculateAreas(cx, cy);
    RepositionSplitterCtrls();
    if (m_panel == PanelNone)
    {
        // Without a column there is nothing to scroll.
        for (GAXButton* pScroll : {m_pScrollUp, m_pScrollDown})
            if (VisibleBitSet(pScroll))
                pScroll->ShowWindow(SW_HIDE);
        m_nScrollPosition = 0;
        return;
    }
    RepositionButtons();
    // This return also keeps the code below from using the scroll buttons once the destructor has
    // emptied the list and set them to null.
    if (m_entries.empty())
        return;
    const int nNeeded = GetButtonHeightNeeded();
    if (ScrollButtonsVisible())
    {
        // Compared with the full height, because the scroll buttons give their own space back when
        // they go.
        if (cy >= nNeeded)
        {
            m_pScrollUp->ShowWindow(SW_HIDE);
            m_pScrollDown->ShowWindow(SW_HIDE);
            m_nScrollPosition = 0;
            RepositionButtons();
        }
        else if (m_nScrollPosition >= 1 && cy - GetLastBtnPosition() >= GetHeightLastInvisibleButton())
        {
            // One more button fits under the last. At a height of 300 with the last button ending
            // at 220, a nearest hidden button 70 high fits in the 80 left. One call brings back
            // one button at most.
            DecrementScrollPosition();
            RepositionButtons();
        }
    }
    else if (nNeeded > GetButtonHeightAvailable())
    {
        for (GAXButton* pScroll : {m_pScrollUp, m_pScrollDown})
        {
            if (!::IsWindow(pScroll->m_hWnd))
                pScroll->Create(this, CRect());
            else
                pScroll->ShowWindow(SW_SHOWNA);
        }
        // The column has to move down, now that the scroll buttons take the top.
        RepositionButtons();
    }
    const int x = ColumnX();
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (::IsWindow(m_pScrollUp->m_hWnd))
        m_pScrollUp->SetWindowPos(nullptr, x, 0, m_nColumnWidth, m_nColumnWidth, nFlags);
    if (::IsWindow(m_pScrollDown->m_hWnd))
        m_pScrollDown->SetWindowPos(nullptr, x, m_nColumnWidth, m_nColumnWidth, m_nColumnWidth, nFlags);
}

void GAXSplitterWndMgr::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    UpdateSize(cx, cy);
}

// ---- Scrolling

void GAXSplitterWndMgr::OnScrollUp()
{
    // Unchecked at once, so that the button does not stay down like that of a chosen entry.
    m_pScrollUp->Check(FALSE);
    if (DecrementScrollPosition())
        RepositionButtons();
}

void GAXSplitterWndMgr::OnScrollDown()
{
    m_pScrollDown->Check(FALSE);
    if (IncrementScrollPosition())
        RepositionButtons();
}

// ---- Painting

void GAXSplitterWndMgr::ExcludeChildren(CDC& dc) const
{
    // Create does not ask for WS_CLIPCHILDREN, so the areas of the children are cut out by hand to
    // keep the background from being painted over them.
    dc.ExcludeClipRect(m_rcSplitterArea);
    const auto exclude = [&](const CWnd* pWnd) {
        if (!VisibleBitSet(pWnd))
            return;
        CRect rc = pWnd->GetWindowRect();
        ScreenToClient(rc);
        dc.ExcludeClipRect(rc);
    };
    for (const tagSplitterWnd* pEntry : m_entries)
        exclude(pEntry->m_pButton);
    exclude(m_pScrollUp);
    exclude(m_pScrollDown);
}

BOOL GAXSplitterWndMgr::OnEraseBkgnd(CDC* pDC)
{
    // The DC belongs to the caller, so the cut-out areas must not outlast this call.
    const int nSaved = pDC->SaveDC();
    ExcludeChildren(*pDC);
    const BOOL bErased = CWnd::OnEraseBkgnd(pDC);
    pDC->RestoreDC(nSaved);
    return bErased;
}

void GAXSplitterWndMgr::OnPaint()
{
    CPaintDC paint(this);
    ExcludeChildren(paint);
    CRect rcFill;
    rcFill.IntersectRect(m_rcClient, &paint.m_ps.rcPaint);
    paint.FillSolidRect(rcFill, ::GetSysColor(COLOR_BTNFACE));
    // The line lies in the gap between column and splitter area. The area itself is cut out of the
    // DC, so a line drawn inside it would not show.
    if (m_panel == PanelLeft)
        SplitterDrawing::DrawEtchedLine(paint, m_rcClient, m_rcSplitterArea.left - kLeftEtchOffset, true);
    else if (m_panel == PanelRight)
        SplitterDrawing::DrawEtchedLine(paint, m_rcClient, m_rcSplitterArea.right + kRightEtchOffset, true);
}

// ---- Commands

void GAXSplitterWndMgr::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    // Only the splitter window in front is updated.
    if (const tagSplitterWnd* pEntry = GetCurrentVisibleSplitterCtrl())
        pEntry->m_pSplitterWnd->OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
}

BOOL GAXSplitterWndMgr::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const BOOL bRouted = CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // A non-null pHandlerInfo only asks who would handle the command, so nothing may change then.
    // The result stays that of the base class even when an entry was brought to the front.
    if (nCode == CN_COMMAND && !pHandlerInfo && SplitterCtrlFromID(nID))
        MakeSplitterCtrlTopMost(nID, TRUE);
    return bRouted;
}
