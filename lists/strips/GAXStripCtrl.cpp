/*
 * Shows a row of items, balcony items first, then a splitter and the main items, and lets the user
 * select, scroll and drag them. Places are cached without the scroll offset, and drawing, hit
 * tests and repaints read them from there. Events go to the parent as WM_NOTIFY, whose handler may
 * change or destroy the strip, hence the life checks and renewed searches after sending. A press
 * records the item, a longer move opens the drag picture, the release runs Drop, and OnCancelMode
 * clears the drag state. Meanwhile a timer shifts the items beside the drop place apart.
 */
#include <OrvelUI/lists/strips/GAXStripCtrl.h>

#include "GAXDragWnd.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>
#include <OrvelUI/foundation/GAXToolTip.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/foundation/GAXWindowsVersion.h>

#include <algorithm>
#include <unordered_map>

// ---- Items

int GAXStripCtrlInfo::GetWidth(int nHeight)
{
    // Square by default: a client 80 high gives an item 80 wide. Widths therefore change with the
    // height, which is why a scroll bar that appears or goes affects the whole layout.
    return nHeight;
}

bool GAXStripCtrlInfo::IsSelectable() const
{
    return true;
}

// The counter is the sideways shift in pixels at which Draw paints a main item. With nMax 4 it
// climbs from 0 to 4, one step a call, and then answers false, so the caller knows that nothing
// moved.
bool GAXStripCtrlInfo::IncrementCounter(int nMax)
{
    if (m_nCounter + 1 > nMax)
        return false;
    ++m_nCounter;
    return true;
}

// The mirror image for a shift to the left: with nMin -4 it goes down to -4 and then answers
// false.
bool GAXStripCtrlInfo::DecrementCounter(int nMin)
{
    if (m_nCounter - 1 < nMin)
        return false;
    --m_nCounter;
    return true;
}

// Goes one step towards zero from either side. False means that the item is back in its place, and
// AnimationStep then drops it from its list.
bool GAXStripCtrlInfo::IncrementCounterToZero()
{
    if (m_nCounter == 0)
        return false;
    m_nCounter += m_nCounter < 0 ? 1 : -1;
    return true;
}

// ---- The strip

namespace
{
/// The tips' TTS_ style.
constexpr DWORD kToolTipStyle = TTS_NOPREFIX;
/// A squared distance that the pointer must pass, from where the button went down, before a drag starts.
constexpr int kDragThreshold = 6;

bool IsModifierKey(WPARAM nKey)
{
    return nKey == VK_CONTROL || nKey == VK_SHIFT || nKey == VK_MENU;
}

void Widen(CRect& rect, int nBy)
{
    rect.left -= nBy;
    rect.right += nBy;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXStripCtrl, CWnd)

BEGIN_MESSAGE_MAP(GAXStripCtrl, CWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_HSCROLL()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_CANCELMODE()
    ON_WM_CONTEXTMENU()
    ON_WM_TIMER()
    ON_MESSAGE(WM_KEYDOWN, &GAXStripCtrl::OnKey)
    ON_MESSAGE(WM_KEYUP, &GAXStripCtrl::OnKey)
    ON_MESSAGE(WM_SYSKEYDOWN, &GAXStripCtrl::OnKey)
    ON_MESSAGE(WM_SYSKEYUP, &GAXStripCtrl::OnKey)
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_QUERYWHEELHSCROLL, &GAXStripCtrl::OnV2HScroll)
END_MESSAGE_MAP()

GAXStripCtrl::GAXStripCtrl() : m_clrEmptyText(::GetSysColor(COLOR_GRAYTEXT)) {}

GAXStripCtrl::~GAXStripCtrl()
{
    m_pToolTip.reset();
    // The strip owns the items in its two lists. An item that the parent kept at its deletion has
    // left them already and is not touched.
    Clear();
}

int GAXStripCtrl::FastCreate(UINT nID, CWnd* pParent, UINT nStyle, CRect rect)
{
    // Set before Create, because the messages of the creation can reach UpdateScrollbar, which
    // reads the style.
    m_nStyle = nStyle;
    if (!Create(nullptr, L"Strip Control", WS_CHILD | WS_VISIBLE | WS_HSCROLL, rect, pParent, nID))
        return 0;
    if ((m_nStyle & kToolTips) && !m_pToolTip)
        m_pToolTip = std::make_unique<GAXToolTip>(*this, true, kToolTipStyle);
    // Also deletes items that were added before this call, so a strip must be filled after it.
    Clear();
    return 1;
}

// The window still exists here, so the parent can be told that the drag was cancelled.
void GAXStripCtrl::OnDestroy()
{
    // The picture is a window of its own, which would stay on the screen.
    if (m_pDragWnd || m_bDragging)
        OnCancelMode();
    CWnd::OnDestroy();
}

// Puts the strip in the place of a dialog control, under the same id. The control is attached just
// long enough to read its rectangle, which has to happen before it is destroyed. Answers 0 when
// there is no such control.
int GAXStripCtrl::CreateFromStatic(UINT nID, CWnd* pParent, UINT nStyle)
{
    if (!pParent || !SubclassDlgItem(nID, pParent))
        return 0;
    CRect rect = GetWindowRect();
    pParent->ScreenToClient(&rect);
    DestroyWindow();
    return FastCreate(nID, pParent, nStyle, rect);
}

void GAXStripCtrl::SetStyle(UINT nStyle)
{
    // Holds the bits that differ between the two styles, so the scroll bar is worked out anew only
    // when its own bit changed.
    const UINT nChanged = m_nStyle ^ nStyle;
    m_nStyle = nStyle;
    if (nChanged & kAlwaysShowScrollBar)
        UpdateScrollbar();
    if (!(m_nStyle & kToolTips))
        m_pToolTip.reset();
    else if (!m_pToolTip)
        m_pToolTip = std::make_unique<GAXToolTip>(*this, true, kToolTipStyle);
}

void GAXStripCtrl::SetGap(int nGap)
{
    m_nGap = nGap;
    // The gap also limits how far an item moves aside while a drop place is shown.
    m_nDragOverGap = nGap;
    Relayout();
}

void GAXStripCtrl::SetEmptyText(const CString& text)
{
    m_strEmptyText = text;
    if (m_hWnd && m_items.empty() && m_balcony.empty())
        Invalidate(FALSE);
}

// ---- Items

void GAXStripCtrl::Insert(Items& group, GAXStripCtrlInfo* pItem, int nPosition, bool bRedraw)
{
    if (!pItem)
        return;
    const int nCount = static_cast<int>(group.size());
    // Here -1 means the end. A place outside 0 to the count fails the check and becomes the end
    // too; with three items, 3 is still valid.
    if (nPosition != -1 && !KT_VERIFY(nPosition >= 0 && nPosition <= nCount))
        nPosition = -1;
    group.insert(nPosition == -1 ? group.end() : group.begin() + nPosition, pItem);
    Relayout();
    if (bRedraw)
        UpdateWnd();
}

void GAXStripCtrl::AddItem(GAXStripCtrlInfo* pItem, int nPosition, bool bRedraw)
{
    Insert(m_items, pItem, nPosition, bRedraw);
}

void GAXStripCtrl::AddItemToBalcony(GAXStripCtrlInfo* pItem, int nPosition, bool bRedraw)
{
    Insert(m_balcony, pItem, nPosition, bRedraw);
}

// A negative index is ignored quietly, while one past the end fails the check. The item joins the
// end of the other group and stays owned by the strip.
void GAXStripCtrl::MoveBetween(Items& from, Items& to, int nIndex)
{
    if (nIndex < 0 || !KT_VERIFY(nIndex < static_cast<int>(from.size())))
        return;
    to.push_back(from[nIndex]);
    from.erase(from.begin() + nIndex);
    Relayout();
    UpdateWnd();
}

void GAXStripCtrl::MoveToBalcony(int nIndex)
{
    MoveBetween(m_items, m_balcony, nIndex);
}

void GAXStripCtrl::MoveOutOfBalcony(int nIndex)
{
    MoveBetween(m_balcony, m_items, nIndex);
}

// The target is the place the item has afterwards: moving 0 to 2 in A, B, C, D gives B, C, A, D.
void GAXStripCtrl::MoveItem(int nFrom, int nTo)
{
    const int nCount = GetItemCount();
    if (!KT_VERIFY(nFrom >= 0 && nFrom < nCount && nTo >= 0 && nTo < nCount))
        return;
    GAXStripCtrlInfo* pItem = m_items[nFrom];
    m_items.erase(m_items.begin() + nFrom);
    m_items.insert(m_items.begin() + nTo, pItem);
    Relayout();
    // The items between the two places move too, and lie within the union.
    InvalidateItems(nFrom, nTo, false);
}

void GAXStripCtrl::DeleteItem(int nIndex, bool bRedraw)
{
    // The index counts the balcony items first: with two of them, 3 means the second main item. A
    // balcony item itself gives a negative number and is refused.
    const int nMain = nIndex - GetBalconyItemCount();
    if (!KT_VERIFY(nMain >= 0 && nMain < GetItemCount()))
        return;
    GAXStripCtrlInfo* pItem = m_items[nMain];
    const WindowWatch watch(*this);
    // A non-zero answer means that the parent keeps the item; it then leaves the strip without
    // being deleted.
    const bool bKept = SendNotify(NM_STRIP_DELETEITEM, nIndex, false, pItem, CPoint(0, 0)) != 0;
    if (!watch.IsAlive())
        return;
    // Ending a drag of the item tells the parent too.
    Forget(pItem);
    if (!watch.IsAlive())
        return;
    // The receivers may have changed the strip meanwhile.
    const auto place = std::find(m_items.begin(), m_items.end(), pItem);
    if (place == m_items.end())
        return;
    m_items.erase(place);
    Relayout();
    if (!bKept)
        delete pItem;
    if (m_nCurSel >= GetItemCount())
    {
        // The selected index no longer exists, as when the last of three items was selected and
        // one has gone.
        SetCurSel(-1, false, true);
        if (!watch.IsAlive())
            return;
    }
    if (bRedraw)
        UpdateWnd();
}

// Empties the main group; the balcony keeps its items.
void GAXStripCtrl::DeleteAllItems(bool bRedraw)
{
    // Each receiver sees the strip whole, and may change it meanwhile: the items are told where they are then, each
    // once, and go only when all have been told.
    const WindowWatch watch(*this);
    std::unordered_map<const GAXStripCtrlInfo*, bool> told; // whether the receiver keeps it
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex)
    {
        GAXStripCtrlInfo* pItem = m_items[nIndex];
        if (told.contains(pItem))
            continue;
        const int nCount = GetItemCount();
        told[pItem] = SendNotify(NM_STRIP_DELETEITEM, nIndex, false, pItem, CPoint(0, 0)) != 0;
        if (!watch.IsAlive())
            return;
        if (GetItemCount() != nCount || m_items[nIndex] != pItem)
            nIndex = -1; // look again for items not yet told
    }

    Items items;
    // The items leave the strip before Forget runs, since that may notify the parent, which then
    // finds the main group empty and cannot reach items about to be deleted.
    items.swap(m_items);
    Relayout();
    // Forget runs for the whole list before the first delete, because ending a drag resets the
    // counters of other items, which must still exist then.
    for (GAXStripCtrlInfo* pItem : items)
        if (watch.IsAlive())
            Forget(pItem);
    // The list and the answers are local, so the items are deleted even when a receiver has
    // destroyed the strip.
    for (GAXStripCtrlInfo* pItem : items)
        if (!told[pItem])
            delete pItem;
    if (bRedraw && watch.IsAlive())
        UpdateWnd();
}

// Deletes the items of both groups without telling the parent, unlike DeleteAllItems, and drops a
// running drag just as quietly. The pointers to single items are cleared first, so none outlives
// its item.
void GAXStripCtrl::Clear()
{
    if (m_pDragWnd || m_bDragging)
    {
        m_drag.End();
        m_pDragWnd.reset();
        m_bDragging = false;
    }
    m_pDragItem = nullptr;
    m_pPressedItem = nullptr;
    m_pGapLeft = nullptr;
    m_pGapRight = nullptr;
    m_animated.clear();
    for (GAXStripCtrlInfo* pItem : m_balcony)
        delete pItem;
    for (GAXStripCtrlInfo* pItem : m_items)
        delete pItem;
    m_balcony.clear();
    m_items.clear();
    Relayout();
}

// Removes the pointers to an item that the strip holds beside its two lists. It has to run before
// the item is deleted, or the next animation step or the end of a drag would use freed memory.
// Cancelling comes first, as it still needs the dragged item for its notification.
void GAXStripCtrl::Forget(GAXStripCtrlInfo* pItem)
{
    if (pItem == m_pDragItem)
        OnCancelMode();
    if (pItem == m_pPressedItem)
        m_pPressedItem = nullptr;
    if (pItem == m_pGapLeft)
        m_pGapLeft = nullptr;
    if (pItem == m_pGapRight)
        m_pGapRight = nullptr;
    std::erase(m_animated, pItem);
}

GAXStripCtrlInfo* GAXStripCtrl::GetItem(int nIndex, bool bBalcony)
{
    Items& group = Group(bBalcony);
    return nIndex >= 0 && nIndex < static_cast<int>(group.size()) ? group[nIndex] : nullptr;
}

const GAXStripCtrlInfo* GAXStripCtrl::GetItem(int nIndex, bool bBalcony) const
{
    const Items& group = Group(bBalcony);
    return nIndex >= 0 && nIndex < static_cast<int>(group.size()) ? group[nIndex] : nullptr;
}

// ---- Layout

const GAXStripCtrl::Places& GAXStripCtrl::CurrentPlaces() const
{
    // Without a window the height is -1, and then no item gets a place.
    const int nHeight = m_hWnd ? GetClientRect().Height() : -1;
    // The sizes guard against a change that forgot to ask for a new layout.
    if (nHeight == m_places.nHeight && m_places.balcony.size() == m_balcony.size() &&
        m_places.main.size() == m_items.size())
        return m_places;

    Places places;
    places.nHeight = nHeight;
    int x = 0;
    const auto place = [&](const Items& group, bool bBalcony, std::vector<int>& slotOf) {
        // Null items take no slot, so indices and slots can drift apart. This table leads from an
        // index to its slot, with -1 for an item that has none.
        slotOf.assign(group.size(), -1);
        for (int nIndex = 0; nIndex < static_cast<int>(group.size()); ++nIndex)
        {
            GAXStripCtrlInfo* pItem = group[nIndex];
            if (!pItem || nHeight < 0)
                continue;
            const int nWidth = pItem->GetWidth(nHeight);
            slotOf[nIndex] = static_cast<int>(places.slots.size());
            places.slots.push_back({pItem, nIndex, bBalcony, CRect(x, 0, x + nWidth, nHeight)});
            // Each item is followed by a gap: square items in a client 50 high with a gap of 4 lie
            // at 0 to 50 and 54 to 104. Leaving the scroll position out lets scrolling reuse the
            // cached places.
            x += nWidth + m_nGap;
        }
    };
    places.slots.reserve(m_balcony.size() + m_items.size());
    place(m_balcony, true, places.balcony);
    if (!m_balcony.empty() && nHeight >= 0)
    {
        const int nSplitter = GAXUtil::ScaleToScreen(g_gapSplitter);
        places.splitter = CRect(x, 0, x + nSplitter, nHeight);
        x += nSplitter;
    }
    place(m_items, false, places.main);
    m_places = std::move(places);
    return m_places;
}

// Returns a copy in client coordinates, so shifting it by the scroll position leaves the cached
// places alone.
std::vector<GAXStripCtrl::Slot> GAXStripCtrl::Layout(CRect* pSplitter) const
{
    const Places& places = CurrentPlaces();
    const int nScroll = m_hWnd ? GetScrollPos(SB_HORZ) : 0;
    std::vector<Slot> slots = places.slots;
    for (Slot& slot : slots)
        slot.rect.OffsetRect(-nScroll, 0);
    if (pSplitter)
    {
        *pSplitter = places.splitter;
        if (!pSplitter->IsRectEmpty())
            pSplitter->OffsetRect(-nScroll, 0);
    }
    return slots;
}

// Gives the place in client coordinates, or an empty rectangle for an index without one. The
// counter's shift is not included, so callers that repaint during a drag widen the result.
CRect GAXStripCtrl::ItemRect(int nIndex, bool bBalcony) const
{
    const Places& places = CurrentPlaces();
    const std::vector<int>& slotOf = bBalcony ? places.balcony : places.main;
    if (nIndex < 0 || nIndex >= static_cast<int>(slotOf.size()) || slotOf[nIndex] < 0)
        return CRect();
    CRect rect = places.slots[slotOf[nIndex]].rect;
    rect.OffsetRect(-GetScrollPos(SB_HORZ), 0);
    return rect;
}

bool GAXStripCtrl::GetItemRect(int nIndex, RECT* pRect, bool bBalcony) const
{
    if (!GetItem(nIndex, bBalcony) || !pRect)
        return false;
    *pRect = ItemRect(nIndex, bBalcony);
    return true;
}

// Searches by pointer in both groups. False means that the item has no place at present, and the
// rectangle is then left as it was.
bool GAXStripCtrl::GetHitRect(GAXStripCtrlInfo* pItem, RECT* pRect) const
{
    for (const Slot& slot : CurrentPlaces().slots)
        if (slot.pItem == pItem)
        {
            if (pRect)
            {
                CRect rect = slot.rect;
                rect.OffsetRect(-GetScrollPos(SB_HORZ), 0);
                *pRect = rect;
            }
            return true;
        }
    return false;
}

// Measures for a height passed in and not from the cached places, since UpdateScrollbar also asks
// about the height with or without a bar. The last gap counts too: three items 50 wide with a gap
// of 4 make 162.
int GAXStripCtrl::GetFullWidth(int nHeight) const
{
    int nWidth = 0;
    for (const Items* pGroup : {&m_balcony, &m_items})
        for (GAXStripCtrlInfo* pItem : *pGroup)
            if (pItem)
                nWidth += pItem->GetWidth(nHeight) + m_nGap;
    return m_balcony.empty() ? nWidth : nWidth + GAXUtil::ScaleToScreen(g_gapSplitter);
}

// The gap after an item belongs to it: with items at 0 to 50 and 54 to 104, 52 hits the first and
// 54 the second. The index is -1 on the splitter, past the last item, and above or below the
// client. To the left there is no limit, so a point before the first item hits that item.
void GAXStripCtrl::HitTest(const CPoint& point, int& nIndex, bool& bBalcony, bool* pLeftHalf) const
{
    nIndex = -1;
    bBalcony = false;
    const CRect client = GetClientRect();
    if (point.y < client.top || point.y >= client.bottom)
        return;
    const Places& places = CurrentPlaces();
    // The places lie before scrolling.
    const int x = point.x + GetScrollPos(SB_HORZ);
    // The first place, gap included, that ends after the point.
    const auto hit = std::partition_point(places.slots.begin(), places.slots.end(),
                                          [&](const Slot& slot) { return slot.rect.right + m_nGap <= x; });
    if (hit == places.slots.end())
        return;
    // The splitter lies between the last balcony item and the first main one.
    const CRect& splitter = places.splitter;
    if (!hit->bBalcony && !splitter.IsRectEmpty() && x < splitter.right && x >= splitter.left)
        return;
    nIndex = hit->nIndex;
    bBalcony = hit->bBalcony;
    // Written only when an item is hit; otherwise the caller's value stays, so the half found last
    // remains in force.
    if (pLeftHalf)
        *pLeftHalf = x < hit->rect.left + hit->rect.Width() / 2;
}

// ---- Repainting

void GAXStripCtrl::UpdateWnd()
{
    // The cache notices a new height or item count by itself, but not a changed item width, so the
    // layout is asked for explicitly.
    Relayout();
    UpdateScrollbar();
    if (m_hWnd)
        Invalidate();
}

void GAXStripCtrl::InvalidateItem(int nIndex, bool bBalcony)
{
    if (!m_hWnd || !GetItem(nIndex, bBalcony))
        return;
    const CRect rect = ItemRect(nIndex, bBalcony);
    InvalidateRect(rect, TRUE);
}

void GAXStripCtrl::InvalidateItem(GAXStripCtrlInfo* pItem)
{
    if (!m_hWnd || m_items.empty())
        return;
    CRect rect;
    if (!GetHitRect(pItem, &rect))
        return;
    if (pItem == m_items.back())
        rect.right = GetClientRect().right;
    InvalidateRect(rect, TRUE);
}

// The union of the two places covers what lies between them. Inflating it takes in items painted
// up to m_nDragOverGap beside their places. An index without an item is skipped.
void GAXStripCtrl::InvalidateItems(int nFirst, int nSecond, bool bInflate)
{
    if (!m_hWnd)
        return;
    CRect all;
    for (const int nIndex : {nFirst, nSecond})
    {
        if (!GetItem(nIndex))
            continue;
        CRect rect = ItemRect(nIndex, false);
        if (bInflate)
            Widen(rect, m_nDragOverGap);
        all.UnionRect(all, rect);
    }
    if (!all.IsRectEmpty())
        InvalidateRect(all, TRUE);
}

void GAXStripCtrl::InvalidateFrom(int nIndex)
{
    if (!KT_VERIFY(GetItem(nIndex)) || !m_hWnd)
        return;
    CRect rect = ItemRect(nIndex, false);
    rect.right = GetClientRect().right;
    InvalidateRect(rect, TRUE);
}

// A drop place parts two neighbours, so the items on both sides are repainted along with the one
// named.
void GAXStripCtrl::InvalidateItemsDrag(int nIndex)
{
    if (!m_hWnd)
        return;
    CRect all;
    for (const int nNear : {nIndex - 1, nIndex, nIndex + 1})
    {
        if (!GetItem(nNear))
            continue;
        CRect rect = ItemRect(nNear, false);
        Widen(rect, m_nDragOverGap);
        all.UnionRect(all, rect);
    }
    if (!all.IsRectEmpty())
        InvalidateRect(all, TRUE);
}

// ---- Selection

void GAXStripCtrl::SetCurSel(int nIndex, bool bBalcony, bool bNotify)
{
    const WindowWatch watch(*this);
    // A non-zero answer refuses the change: the old selection stays, and no NM_STRIP_SELCHANGE
    // follows.
    if (bNotify && SendNotify(NM_STRIP_SETCURSEL, nIndex, false, GetItem(nIndex), CPoint(-1, -1)) != 0)
        return;
    if (!watch.IsAlive())
        return;
    // The old item is marked for repainting while its index is still known.
    if (m_nCurSel != -1 && (!m_bCurSelBalcony || !m_balcony.empty()))
        InvalidateItem(m_nCurSel, m_bCurSelBalcony);
    m_nCurSel = nIndex;
    m_bCurSelBalcony = bBalcony;
    if (nIndex != -1)
        InvalidateItem(nIndex, bBalcony);
    // Sent after the members are set, so a handler that asks for the selection gets the new one.
    if (bNotify)
        SendNotify(NM_STRIP_SELCHANGE, nIndex, bBalcony, CPoint(-1, -1));
}

// Called after a press and release without a drag; the caller ignores the answer.
bool GAXStripCtrl::ClickItem(int)
{
    return false;
}

// ---- Notifications

LRESULT GAXStripCtrl::SendNotify(int nCode, int nIndex, bool bBalcony, GAXStripCtrlInfo* pItem, const CPoint& point,
                                 CWnd* pWnd, UINT nFlags)
{
    // Without a window the answer is 0, which callers read as no objection.
    if (!m_hWnd)
        return 0;
    GAXStripNotify notify{};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = static_cast<UINT>(nCode);
    notify.nIndex = nIndex;
    notify.bBalcony = bBalcony;
    notify.pItem = pItem;
    notify.nFlags = nFlags;
    notify.pt = point;
    const HWND hTarget = pWnd ? pWnd->m_hWnd : ::GetParent(m_hWnd);
    if (!hTarget)
        return 0;
    // The call returns after the parent has handled the message, so the structure can live on the
    // stack, and the parent must not keep its address. The handler may have destroyed the strip by
    // then, so callers check before they touch a member.
    return ::SendMessage(hTarget, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

LRESULT GAXStripCtrl::SendNotify(int nCode, int nIndex, bool bBalcony, const CPoint& point, CWnd* pWnd, UINT nFlags)
{
    return SendNotify(nCode, nIndex, bBalcony, GetItem(nIndex, bBalcony), point, pWnd, nFlags);
}

// ---- Scrolling

void GAXStripCtrl::UpdateScrollbar()
{
    // Showing, hiding or resizing the bar changes the client size, which comes back here through
    // OnSize. The flag stops that recursion.
    if (m_bUpdatingScrollbar || !m_hWnd)
        return;
    m_bUpdatingScrollbar = true;
    const CRect client = GetClientRect();
    const int nWidth = client.Width();
    const int nHeight = client.Height();
    const int nBar = ::GetSystemMetrics(SM_CYHSCROLL);
    const bool bHasBar = (::GetWindowLong(m_hWnd, GWL_STYLE) & WS_HSCROLL) != 0;
    int nFull = m_items.empty() ? 0 : GetFullWidth(nHeight);

    // When neither branch below fills in a range, it stays at 0 to 0, and setting that removes the
    // bar.
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    bool bEnable = false;
    if (nFull <= nWidth)
    {
        // Hiding a bar would make the client taller and the items wider; if they would then not fit, the bar stays.
        if (bHasBar && GetFullWidth(nHeight + nBar) > nWidth)
        {
            // For example, three square items without gaps, 90 high above a bar of 17 in a client
            // 300 wide, need 270 and fit. Without the bar they would be 107 high and need 321, so
            // the bar would come and go endlessly; it stays, disabled.
            info.fMask |= SIF_DISABLENOSCROLL;
            info.nMax = nFull;
            info.nPage = static_cast<UINT>(nWidth);
        }
    }
    else
    {
        if (!bHasBar)
        {
            // The opposite case: at 107 high the items need 321 of 300, but a new bar of 17 brings
            // them down to 90 high and 270 wide. They fit then, so the bar is shown disabled.
            nFull = GetFullWidth(nHeight - nBar);
            if (nFull <= nWidth)
                info.fMask |= SIF_DISABLENOSCROLL;
            else
                bEnable = true;
        }
        else
            bEnable = true;
        info.nMax = nFull;
        info.nPage = static_cast<UINT>(nWidth);
    }
    if (m_nStyle & kAlwaysShowScrollBar)
        info.fMask |= SIF_DISABLENOSCROLL;
    // Some systems only disable a bar that is not needed, and leave a hidden one hidden.
    if ((info.fMask & SIF_DISABLENOSCROLL) && !bHasBar)
        ShowScrollBar(SB_HORZ, TRUE);
    SetScrollInfo(SB_HORZ, &info, TRUE);
    // A bar that was disabled while the items fitted does not have to come back to life with the
    // new range, so it is enabled explicitly.
    if (bEnable)
        EnableScrollBar(SB_HORZ, ESB_ENABLE_BOTH);
    m_bUpdatingScrollbar = false;
}

void GAXStripCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A client without area gives no useful measure; the next real size brings the bar up to date.
    if (cx < 1 || cy < 1)
        return;
    UpdateScrollbar();
    // The items are as wide as the client is high, and a new range may move them.
    Invalidate(FALSE);
}

void GAXStripCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(SB_HORZ, &info);
    const int nOld = info.nPos;
    // One less than the last position the bar allows, which is the maximum minus the page plus
    // one: a range to 400 with a page of 300 gives 100 here, and the strip scrolls as far as 101.
    const int nMax = info.nMax - static_cast<int>(info.nPage);
    int nNew = nOld;
    switch (nSBCode)
    {
    case SB_LINELEFT:
        nNew = std::max(nOld - GAXUtil::ScaleToScreen(kLineScroll), 0);
        break;
    case SB_LINERIGHT: {
        // When everything fits, the limit is not positive, so a strip at position 0 does not move.
        const int nLimit = nMax <= 0 ? nMax : nMax + 1;
        if (nOld < nLimit)
            nNew = std::min(nOld + GAXUtil::ScaleToScreen(kLineScroll), nLimit);
        break;
    }
    case SB_PAGELEFT:
        nNew = std::max(nOld - GAXUtil::ScaleToScreen(kPageScroll), 0);
        break;
    case SB_PAGERIGHT:
        if (nOld <= nMax)
            nNew = std::min(nOld + GAXUtil::ScaleToScreen(kPageScroll), nMax + 1);
        break;
    case SB_THUMBTRACK:
        // Taken from the scroll info because the position in the message itself has only 16 bits.
        nNew = info.nTrackPos;
        break;
    default:
        break;
    }
    if (nNew != nOld)
    {
        SetScrollPos(SB_HORZ, nNew, TRUE);
        // The bar may hold the position back.
        nNew = GetScrollPos(SB_HORZ);
        // Moves the picture by the distance really covered: from 40 to 60, the pixels go 20 to the
        // left.
        ScrollWindow(nOld - nNew, 0);
    }
    UpdateWindow();
}

LRESULT GAXStripCtrl::OnV2HScroll(WPARAM, LPARAM)
{
    return 1;
}

BOOL GAXStripCtrl::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // A wheel that no frame routes would otherwise go to the parent and move nothing.
    GAXMouseWheel::DoVScroll(*this, zDelta);
    return TRUE;
}

// ---- The frame

void GAXStripCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    // The system works out the client area first, scroll bar included; taking a pixel off each
    // side then leaves the ring that OnNcPaint fills.
    Default();
    // Without valid rectangles lParam is a single RECT, at the place of the first.
    ::InflateRect(&pParams->rgrc[0], -1, -1);
}

void GAXStripCtrl::OnNcPaint()
{
    Default();
    CWindowDC dc(this);
    CRect client = GetClientRect();
    ClientToScreen(&client);
    // The window's device context starts at the window's corner, so the client rectangle goes from
    // screen to window coordinates.
    client.OffsetRect(-GetWindowRect().TopLeft());
    CRect ring = client;
    ring.InflateRect(1, 1);
    // With the client cut out, the fill below colours just the ring and does not flicker over the
    // items.
    dc.ExcludeClipRect(client);
    dc.FillSolidRect(ring, GAXUtil::GetColourBlend(::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_HIGHLIGHT), 0.5));
}

// ---- Painting

void GAXStripCtrl::OnPaint()
{
    CPaintDC paint(this);
    Draw(paint);
}

void GAXStripCtrl::Draw(CDC& dc)
{
    CRect clip;
    dc.GetClipBox(clip);
    if (clip.IsRectEmpty())
        return;
    GAXMemoryDC buffer(&dc, clip, true);
    buffer.FillSolidRect(clip, ::GetSysColor(COLOR_WINDOW));
    if (!IsWindowVisible())
        return;
    const CRect client = GetClientRect();

    if (m_items.empty() && m_balcony.empty())
    {
        const ScopedSelect font(buffer, KTGuiFont::Instance());
        buffer.SetBkMode(TRANSPARENT);
        buffer.SetTextColor(m_clrEmptyText);
        CRect measured = client;
        buffer.DrawText(m_strEmptyText, measured, DT_CALCRECT | DT_CENTER);
        CRect text = client;
        // DT_CENTER centres sideways only, so the height is measured first: text 16 high in a
        // client of 100 runs from 42 to 58.
        text.top = (client.top + client.bottom) / 2 - measured.Height() / 2;
        text.bottom = text.top + measured.Height();
        buffer.DrawText(m_strEmptyText, text, DT_CENTER);
        return;
    }

    // The host may have changed a width without telling.
    Relayout();
    CRect splitter;
    const std::vector<Slot> slots = Layout(&splitter);
    if (!splitter.IsRectEmpty())
        DrawSplitter(buffer, splitter);
    for (const Slot& slot : slots)
    {
        CRect rect = slot.rect;
        UINT nState = 0;
        // The counter moves a main item aside to open the gap at the drop place. The cached place
        // stays unchanged, so hit tests do not waver while the items slide.
        if (!slot.bBalcony)
            rect.OffsetRect(slot.pItem->GetCounter(), 0);
        // During a drag no item is painted as selected or hot.
        if (!m_bDragging)
        {
            if (slot.nIndex == m_nCurSel && slot.bBalcony == m_bCurSelBalcony)
                nState |= GAXStripCtrlInfo::kSelected;
            if (slot.nIndex == m_nHoverIndex && slot.bBalcony == m_bHoverBalcony)
                nState |= GAXStripCtrlInfo::kHot;
        }
        // Tested with the shifted rectangle, since an item can slide into the area being painted.
        if (rect.right > clip.left && rect.left < clip.right)
            slot.pItem->Draw(&buffer, rect, nState);
    }
}

void GAXStripCtrl::DrawSplitter(CDC& dc, CRect rect) const
{
    // The line takes two thirds of the height: in a strip 90 high it is 60 long and starts at 15.
    const int nLength = rect.Height() / 3 * 2;
    const int nTop = rect.top + (rect.Height() - nLength) / 2;
    const int x = rect.left + rect.Width() / 2;
    dc.FillSolidRect(x, nTop, 1, nLength, ::GetSysColor(COLOR_3DLIGHT));
    dc.FillSolidRect(x + 1, nTop, 1, nLength, ::GetSysColor(COLOR_BTNSHADOW));
}

// ---- The mouse

void GAXStripCtrl::OnLButtonDown(UINT, CPoint point)
{
    Default();
    SetFocus();
    int nIndex = -1;
    bool bBalcony = false;
    HitTest(point, nIndex, bBalcony, nullptr);
    m_ptPress = point;
    m_nPressedIndex = nIndex;
    // A press on the balcony records no item, and without one Drop moves nothing.
    m_pPressedItem = bBalcony ? nullptr : GetItem(nIndex);
    // Makes the next mouse move count as reaching a new item, so hover tracking is requested
    // again.
    m_nHoverIndex = -1;
    const WindowWatch watch(*this);
    SendNotify(NM_STRIP_LBUTTONDOWN, nIndex, bBalcony, point);
    if (!watch.IsAlive())
        return;
    // Looked up again after the notification, as the parent may have changed the items. Pressing
    // an item that cannot be selected asks for an empty selection.
    if (const GAXStripCtrlInfo* pItem = GetItem(nIndex, bBalcony); pItem && !pItem->IsSelectable())
        nIndex = -1;
    SetCurSel(nIndex, bBalcony, true);
}

void GAXStripCtrl::OnLButtonUp(UINT, CPoint point)
{
    Default();
    int nIndex = -1;
    bool bBalcony = false;
    HitTest(point, nIndex, bBalcony, nullptr);
    m_nPressedIndex = -1;
    const WindowWatch watch(*this);
    SendNotify(NM_STRIP_LBUTTONUP, nIndex, bBalcony, point);
    if (!watch.IsAlive())
        return;
    // Remembered before OnCancelMode clears the flag, because the end of a drag must not count as
    // a click too.
    const bool bDragged = m_bDragging;
    if (bDragged)
    {
        // Has to come before OnCancelMode, which resets the hover index, the half and the pressed
        // item that Drop needs.
        Drop(point);
        if (!watch.IsAlive())
            return;
    }
    OnCancelMode();
    if (!bDragged && watch.IsAlive())
        ClickItem(m_nCurSel);
}

void GAXStripCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    Default();
    int nIndex = -1;
    bool bBalcony = false;
    HitTest(point, nIndex, bBalcony, nullptr);
    // The release between the two clicks has set m_nPressedIndex to -1, so moving after a double
    // click starts no drag.
    m_ptPress = point;
    m_nHoverIndex = -1;
    SendNotify(NM_STRIP_LBUTTONDBLCLK, nIndex, bBalcony, point);
}

void GAXStripCtrl::OnMouseMove(UINT, CPoint point)
{
    Default();
    int nIndex = -1;
    bool bBalcony = false;
    HitTest(point, nIndex, bBalcony, &m_bLeftHalf);
    const WindowWatch watch(*this);
    // A drag needs a press on an item that has not been released, a main item under the pointer
    // and a selection outside the balcony.
    if (!m_bCurSelBalcony && m_ptPress != CPoint(-1, -1) && !m_bDragging && nIndex != -1 && !bBalcony &&
        m_nPressedIndex != -1)
    {
        const CSize moved = point - m_ptPress;
        // The distance stays squared to avoid a root: a move by 2 and 1 gives 5 and starts
        // nothing, by 2 and 2 gives 8 and starts the drag.
        if (moved.cx * moved.cx + moved.cy * moved.cy > kDragThreshold)
        {
            StartDrag(point, nIndex);
            if (!watch.IsAlive())
                return;
        }
    }
    // Also true for a drag begun just above, so the new picture gets its size and place with the
    // same move.
    if (m_pDragWnd)
    {
        Drag(point);
        if (!watch.IsAlive())
            return;
    }
    TrackHot(point, nIndex, bBalcony);
    // Follows TrackHot, because the choice of the gap reads the hover index stored there.
    if (m_pDragWnd && watch.IsAlive())
        InitAnimateInfos();
}

void GAXStripCtrl::TrackHot(CPoint point, int nIndex, bool bBalcony)
{
    if (nIndex != m_nHoverIndex || bBalcony != m_bHoverBalcony)
    {
        HideToolTip();
        if (nIndex != -1)
        {
            // A tracking request is used up once it fires, so a new one is made for each item the
            // pointer reaches.
            TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, m_hWnd, m_dwHoverTime};
            ::_TrackMouseEvent(&track);
        }
        // A drag shows no hot item, so nothing is repainted for it, and the parent hears
        // NM_STRIP_DRAGGING instead.
        if (!m_bDragging)
        {
            InvalidateItem(nIndex, bBalcony);
            InvalidateItem(m_nHoverIndex, m_bHoverBalcony);
            const WindowWatch watch(*this);
            SendNotify(NM_STRIP_MOUSEMOVE, nIndex, bBalcony, point);
            if (!watch.IsAlive())
                return;
        }
    }
    m_nHoverIndex = nIndex;
    m_bHoverBalcony = bBalcony;
}

void GAXStripCtrl::OnMouseHover(UINT, CPoint point)
{
    int nIndex = -1;
    bool bBalcony = false;
    HitTest(point, nIndex, bBalcony, nullptr);
    const WindowWatch watch(*this);
    SendNotify(NM_STRIP_HOVER, nIndex, bBalcony, point);
    if (!watch.IsAlive() || !(m_nStyle & kToolTips) || !m_pToolTip)
        return;

    // The strip asks its parent for the text just as a tooltip control does, with the item in
    // lParam.
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    info.hdr.code = TTN_GETDISPINFOW;
    info.lParam = reinterpret_cast<LPARAM>(GetItem(nIndex, bBalcony));
    const HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return;
    ::SendMessage(hParent, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    // The parent may have switched the tips off through SetStyle while answering.
    if (!watch.IsAlive() || !m_pToolTip)
        return;
    CString text;
    // The answer can come in three forms: a string resource when a module is given, a pointer to
    // text, or the text in the structure's own buffer.
    if (info.lpszText && info.hinst)
        text = GAXLoadStringFrom(LOWORD(reinterpret_cast<UINT_PTR>(info.lpszText)), info.hinst);
    else if (info.lpszText)
        text = info.lpszText;
    else
        text = info.szText;
    m_pToolTip->SetText(text);
    m_pToolTip->Show(point);
}

void GAXStripCtrl::OnMouseLeave()
{
    // Some systems report a leave while the drag holds the capture; the drag goes on.
    if (m_bDragging)
        return;
    OnCancelMode();
}

void GAXStripCtrl::OnContextMenu(CWnd*, CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    int nIndex = -1;
    bool bBalcony = false;
    HitTest(client, nIndex, bBalcony, nullptr);
    // The hit test needs client coordinates, but the parent receives the screen point, unlike in
    // the button notifications.
    SendNotify(NM_STRIP_CONTEXTMENU, nIndex, bBalcony, point);
}

void GAXStripCtrl::HideToolTip()
{
    if (m_pToolTip)
        m_pToolTip->Hide();
}

// ---- Dragging

void GAXStripCtrl::StartDrag(CPoint point, int nIndex)
{
    GAXStripCtrlInfo* pItem = GetItem(nIndex);
    if (!pItem || (m_nStyle & kNoDrag))
        return;
    CPoint screen = point;
    ClientToScreen(&screen);
    const WindowWatch watch(*this);
    // A non-zero answer forbids the drag.
    if (SendNotify(NM_STRIP_BEGINDRAG, -1, false, pItem, screen) != 0 || !watch.IsAlive())
        return;
    // The parent may have taken the item away.
    if (std::find(m_items.begin(), m_items.end(), pItem) == m_items.end())
        return;
    m_drag.Start(*this);
    m_drag.CaptureMouse();
    m_bDragging = true;
    m_pDragItem = pItem;
    CRect rect;
    // The index is looked up again, since the parent may have moved the item while handling the
    // notification.
    GetCaptureRect(static_cast<int>(std::find(m_items.begin(), m_items.end(), pItem) - m_items.begin()), rect);
    // Comes last: the existence of this window is what OnMouseMove and OnKey take as a drag in
    // progress.
    m_pDragWnd = std::make_unique<GAXDragWnd>(rect, pItem, this);
}

void GAXStripCtrl::GetCaptureRect(int nIndex, CRect& rect)
{
    if (GetItem(nIndex))
        rect = ItemRect(nIndex, false);
}

void GAXStripCtrl::Drag(CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    m_pDragWnd->CentreOn(screen);
    const WindowWatch watch(*this);
    SendNotify(NM_STRIP_DRAGGING, -1, false, m_pDragItem, screen);
    if (!watch.IsAlive())
        return;
    const CRect client = GetClientRect();
    // Beyond either edge, each mouse move scrolls by one line through OnHScroll; a pointer held
    // still there scrolls nothing.
    if (point.x < 0)
        SendMessage(WM_HSCROLL, SB_LINELEFT);
    else if (point.x > client.right)
        SendMessage(WM_HSCROLL, SB_LINERIGHT);
    if (watch.IsAlive())
        HideToolTip();
}

// Pressing or releasing Ctrl, Shift or Alt during a drag repeats NM_STRIP_DRAGGING for the current
// pointer position, so the parent can react without a mouse move. The key messages may come from
// the drag picture, which passes them on.
LRESULT GAXStripCtrl::OnKey(WPARAM wParam, LPARAM)
{
    if (m_pDragWnd && IsModifierKey(wParam))
    {
        CPoint screen;
        ::GetCursorPos(&screen);
        m_pDragWnd->CentreOn(screen);
        const WindowWatch watch(*this);
        SendNotify(NM_STRIP_DRAGGING, -1, false, m_pDragItem, screen);
        if (!watch.IsAlive())
            return 0;
    }
    return Default();
}

void GAXStripCtrl::Drop(CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    const WindowWatch watch(*this);
    SendNotify(NM_STRIP_DRAGRELEASE, -1, false, m_pDragItem, screen);
    if (!watch.IsAlive())
        return;

    int nTarget = m_nHoverIndex;
    bool bTargetBalcony = m_bHoverBalcony;
    // Empty space inside the strip counts as the last main item.
    if (nTarget == -1 && GetClientRect().PtInRect(point) && !m_items.empty())
    {
        nTarget = GetItemCount() - 1;
        bTargetBalcony = false;
    }
    // Only the item that was pressed may move: a refused selection change leaves another one selected.
    const int nSel = m_nCurSel;
    const bool bPressedIsSelected = !m_bCurSelBalcony && m_pPressedItem && GetItem(nSel) == m_pPressedItem;
    // Dropping the item on itself or on the right half of its left neighbour would leave the order
    // as it is.
    if (!bPressedIsSelected || nTarget == nSel || (nTarget + 1 == nSel && !m_bLeftHalf))
        return;
    GAXStripCtrlInfo* pItem = m_items[nSel];
    // Released outside the strip: the parent gets -1 as the place, and the strip changes nothing
    // itself.
    if (nTarget == -1)
    {
        SendNotify(NM_STRIP_ITEMMOVING, -1, bTargetBalcony, pItem, point);
        return;
    }

    // Counted with the item still in the list. In A, B, C, D, dropping A on the right half of C
    // gives 3; once A is out, that becomes 2, and the result is B, C, A, D.
    int nPlace = m_bLeftHalf ? nTarget : nTarget + 1;
    SendNotify(NM_STRIP_ITEMMOVING, nPlace, bTargetBalcony, pItem, point);
    if (!watch.IsAlive())
        return;
    // The parent may have changed the items during NM_STRIP_ITEMMOVING, so the position is
    // searched for anew, and a removed item ends the drop.
    const auto from = std::find(m_items.begin(), m_items.end(), pItem);
    if (from == m_items.end())
        return;
    const int nFrom = static_cast<int>(from - m_items.begin());
    // A balcony index may lie past the main items.
    nPlace = std::min(nPlace, GetItemCount());
    m_items.erase(from);
    // Taking out an item in front of the place moves that place one to the left.
    if (nFrom < nPlace)
        --nPlace;
    m_items.insert(m_items.begin() + nPlace, pItem);
    Relayout();
    SendNotify(NM_STRIP_ITEMMOVED, nPlace, bTargetBalcony, pItem, point);
    if (!watch.IsAlive())
        return;
    // The selection follows the moved item. It is set directly, so the parent is not asked for
    // consent as it would be through SetCurSel.
    m_nCurSel = nPlace;
    m_bCurSelBalcony = false;
    SendNotify(NM_STRIP_SELCHANGE, nPlace, bTargetBalcony, pItem, CPoint(-1, -1));
}

// The common end of a press, a hover and a drag, which puts the strip back to rest. It also runs
// when there was no drag, and the parent then gets no NM_STRIP_CANCELDRAG.
void GAXStripCtrl::OnCancelMode()
{
    m_drag.End();
    if (m_pDragWnd)
    {
        m_pDragWnd.reset();
        GAXStripCtrlInfo* pItem = m_pDragItem;
        // The picture and the item are let go before the parent is told, so a handler that leads
        // back here sends no second notification.
        m_pDragItem = nullptr;
        const WindowWatch watch(*this);
        SendNotify(NM_STRIP_CANCELDRAG, -1, false, pItem, CPoint(-1, -1));
        if (!watch.IsAlive())
            return;
    }
    m_pDragItem = nullptr;
    for (GAXStripCtrlInfo* pItem : {m_pGapLeft, m_pGapRight})
        if (pItem)
            pItem->ResetCounterToZero();
    m_pGapLeft = nullptr;
    m_pGapRight = nullptr;
    // The counters jump to zero instead of sliding back, as the whole strip is repainted below.
    for (GAXStripCtrlInfo* pItem : m_animated)
        pItem->ResetCounterToZero();
    // The timer may still run; its next step finds nothing to move and stops it.
    m_animated.clear();
    m_bDragging = false;
    m_bLeftHalf = false;
    m_ptPress = CPoint(-1, -1);
    m_pPressedItem = nullptr;
    m_nHoverIndex = -1;
    if (m_hWnd)
    {
        TRACKMOUSEEVENT track{sizeof(track), TME_CANCEL | TME_HOVER, m_hWnd, 0};
        ::_TrackMouseEvent(&track);
    }
    HideToolTip();
    if (m_hWnd)
        Invalidate(FALSE);
}

// ---- The gap

bool GAXStripCtrl::IsAnimated(const GAXStripCtrlInfo* pItem) const
{
    return std::find(m_animated.begin(), m_animated.end(), pItem) != m_animated.end();
}

void GAXStripCtrl::ChooseGap()
{
    // The former pair slides back to its place through this list. An item already in it is not
    // added again, or it would move two pixels a step.
    for (GAXStripCtrlInfo* pItem : {m_pGapLeft, m_pGapRight})
        if (pItem && !IsAnimated(pItem))
            m_animated.push_back(pItem);
    m_pGapLeft = nullptr;
    m_pGapRight = nullptr;
    const int nTarget = m_nHoverIndex;
    if (nTarget == -1 || m_bHoverBalcony)
        return;
    // The left half of item 2 parts items 1 and 2, the right half parts 2 and 3. At either end of
    // the strip one of the two is null.
    if (m_bLeftHalf)
    {
        m_pGapLeft = GetItem(nTarget - 1);
        m_pGapRight = GetItem(nTarget);
    }
    else
    {
        m_pGapLeft = GetItem(nTarget);
        m_pGapRight = GetItem(nTarget + 1);
    }
    // An item that opens the gap must leave the list of those going back, or the two movements
    // would cancel each other out.
    std::erase(m_animated, m_pGapLeft);
    std::erase(m_animated, m_pGapRight);
    std::erase(m_animated, nullptr);
}

void GAXStripCtrl::InitAnimateInfos()
{
    bool bStarted = false;
    if (!m_nAnimateTimer)
    {
        if (!SetTimer(kAnimateTimer, kAnimatePeriod))
            return;
        m_nAnimateTimer = kAnimateTimer;
        bStarted = true;
    }
    ChooseGap();
    // Only the call that starts the timer takes a step itself; otherwise fast mouse moves would
    // speed up the animation.
    if (bStarted)
        AnimationStep();
}

// Shows the gap for a point in client coordinates without a drag of the strip's own being needed.
// A point outside the client ends the display by way of OnCancelMode.
void GAXStripCtrl::AnimateDropPosition(POINT point)
{
    if (!m_hWnd)
        return;
    if (!GetClientRect().PtInRect(point))
    {
        OnCancelMode();
        return;
    }
    // Setting the timer again restarts its period, so frequent calls could hold its ticks back;
    // the step at the end keeps the gap opening meanwhile.
    if (SetTimer(kAnimateTimer, kAnimatePeriod))
        m_nAnimateTimer = kAnimateTimer;
    int nIndex = -1;
    bool bBalcony = false;
    HitTest(point, nIndex, bBalcony, &m_bLeftHalf);
    m_nHoverIndex = nIndex;
    m_bHoverBalcony = bBalcony;
    ChooseGap();
    AnimationStep();
}

void GAXStripCtrl::StopAnimateDropPosition()
{
    OnCancelMode();
}

void GAXStripCtrl::OnTimer(UINT_PTR)
{
    AnimationStep();
    Default();
}

// Moves each item concerned by one pixel and repaints what moved in one go. With a limit of 4, the
// left item reaches -4 and the right one 4 after four steps, so the space between them grows by 8.
void GAXStripCtrl::AnimationStep()
{
    CRect dirty;
    const auto touch = [&](GAXStripCtrlInfo* pItem) {
        CRect rect;
        if (!GetHitRect(pItem, &rect))
            return;
        // The place found is the one without the shift, so it is widened to cover the item's old
        // and new positions.
        Widen(rect, m_nDragOverGap);
        dirty.UnionRect(dirty, rect);
    };
    for (auto place = m_animated.begin(); place != m_animated.end();)
    {
        // False means that the item had already arrived at zero, so it leaves the list.
        if ((*place)->IncrementCounterToZero())
            touch(*place++);
        else
            place = m_animated.erase(place);
    }
    if (m_pGapLeft && m_pGapLeft->DecrementCounter(-m_nDragOverGap))
        touch(m_pGapLeft);
    if (m_pGapRight && m_pGapRight->IncrementCounter(m_nDragOverGap))
        touch(m_pGapRight);
    if (!dirty.IsRectEmpty())
        InvalidateRect(dirty, TRUE);
    // An open gap keeps the timer running although its items stand still; it stops when there is
    // neither a gap nor an item on its way back.
    if (!m_pGapLeft && !m_pGapRight && m_animated.empty() && m_nAnimateTimer)
    {
        KillTimer(kAnimateTimer);
        m_nAnimateTimer = 0;
    }
}

// ---- The picture that follows the pointer

BEGIN_MESSAGE_MAP(GAXDragWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

GAXDragWnd::GAXDragWnd(const CRect& rect, GAXStripCtrlInfo* pItem, GAXStripCtrl* pStrip)
    : m_pItem(pItem), m_rect(rect), m_pStrip(pStrip)
{
    const bool bBlend = GAXIsWindows2000OrLater();
    // The main window becomes the owner, which keeps the picture above it; without one the picture
    // has no owner.
    const CWnd* pMain = AfxGetThread() ? AfxGetThread()->GetMainWnd() : nullptr;
    if (!CreateEx(bBlend ? WS_EX_LAYERED : 0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(),
                  const_cast<CWnd*>(pMain), 0))
        return;
    if (bBlend)
        ::SetLayeredWindowAttributes(m_hWnd, 0, kAlpha, LWA_ALPHA);
    // The window still has no size, so nothing shows until CentreOn gives it the item's.
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOOWNERZORDER);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

GAXDragWnd::~GAXDragWnd()
{
    // The window goes before the members do, because painting it still uses the item.
    DestroyWindow();
}

void GAXDragWnd::CentreOn(CPoint screen)
{
    if (!m_hWnd)
        return;
    const int nWidth = m_rect.Width();
    const int nHeight = m_rect.Height();
    // A picture 80 by 60 centred on 500, 300 starts at 460, 270.
    MoveWindow(screen.x - nWidth / 2, screen.y - nHeight / 2, nWidth, nHeight, TRUE);
    UpdateWindow();
}

BOOL GAXDragWnd::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        // Sent directly to the strip, where OnKey handles it. Any other key is passed on as well,
        // and none goes further from here.
        if (m_pStrip->m_hWnd)
            m_pStrip->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        return CWnd::PreTranslateMessage(pMsg);
    }
}

void GAXDragWnd::OnPaint()
{
    // Made even when there is no item, since it is what marks the window as painted; otherwise
    // WM_PAINT would keep coming.
    CPaintDC paint(this);
    // The window has the item's size, so the item is drawn from the corner, with a state that
    // tells it that it is the drag image.
    if (m_pItem)
        m_pItem->Draw(&paint, CRect(0, 0, m_rect.Width(), m_rect.Height()), GAXStripCtrlInfo::kDragImage);
}
