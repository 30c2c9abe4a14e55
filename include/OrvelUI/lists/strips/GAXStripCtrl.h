#pragma once

#include <OrvelFramework/ImageListDrag.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <memory>
#include <vector>

class CDC;
class GAXDragWnd;
class GAXToolTip;

// What a GAXStripCtrl tells its parent with WM_NOTIFY, in a GAXStripNotify. Clicks carry client points, the context
// menu and the drag a screen point.
inline constexpr UINT NM_STRIP_SELCHANGE = 1;     ///< The new selection and its group.
inline constexpr UINT NM_STRIP_LBUTTONDOWN = 2;   ///< The item under the point, -1 for none.
inline constexpr UINT NM_STRIP_LBUTTONUP = 3;     ///< The item under the point.
inline constexpr UINT NM_STRIP_LBUTTONDBLCLK = 4; ///< The item under the point.
inline constexpr UINT NM_STRIP_CONTEXTMENU = 8;   ///< The item under the screen point.
inline constexpr UINT NM_STRIP_MOUSEMOVE = 9;     ///< The new hot item, outside a drag.
inline constexpr UINT NM_STRIP_HOVER = 10;        ///< The item where the mouse has rested.
inline constexpr UINT NM_STRIP_ITEMMOVING = 11;   ///< A drop is about to move the item to the index; -1 moves nothing.
inline constexpr UINT NM_STRIP_ITEMMOVED = 12;    ///< A drop has moved the item to the index.
inline constexpr UINT NM_STRIP_DELETEITEM = 13;   ///< The item is being deleted. Answer nonzero to keep the object.
inline constexpr UINT NM_STRIP_SETCURSEL = 14;    ///< The selection is about to change. Answer nonzero to refuse.
inline constexpr UINT NM_STRIP_BEGINDRAG = 15;    ///< A drag of the item is about to start. Answer nonzero to refuse.
inline constexpr UINT NM_STRIP_DRAGGING = 16;     ///< The picture moved, or Ctrl, Shift or Alt changed.
inline constexpr UINT NM_STRIP_DRAGRELEASE = 17;  ///< The button went up during a drag.
inline constexpr UINT NM_STRIP_CANCELDRAG = 18;   ///< The drag has ended, after a drop as well.

/// One item of a GAXStripCtrl, of the host's own kind: it draws itself and says how wide it is.
class ORVELUI_API GAXStripCtrlInfo
{
public:
    /// The states that Draw is given.
    static constexpr UINT kSelected = 0x1;
    static constexpr UINT kHot = 0x2;
    static constexpr UINT kDragImage = 0x4; ///< Drawn as the picture that follows the pointer.

    GAXStripCtrlInfo() = default;
    GAXStripCtrlInfo(const GAXStripCtrlInfo&) = default;
    GAXStripCtrlInfo& operator=(const GAXStripCtrlInfo&) = default;
    /// The strip deletes the items that it holds.
    virtual ~GAXStripCtrlInfo() = default;

    /// Paints the whole rectangle, which is as high as the strip's client area.
    virtual void Draw(CDC* pDC, CRect rect, UINT nState) = 0;
    /// The width for a height; square by default.
    virtual int GetWidth(int nHeight);
    /// A press on an item that is not selectable clears the selection.
    virtual bool IsSelectable() const;

private:
    friend class GAXStripCtrl;

    // The item's sideways offset, in pixels, while a drop gap opens or closes.
    int GetCounter() const { return m_nCounter; }
    /// Both answer whether the counter changed.
    bool IncrementCounter(int nMax);
    bool DecrementCounter(int nMin);
    /// One step towards 0; false when it is there.
    bool IncrementCounterToZero();
    void ResetCounterToZero() { m_nCounter = 0; }

    int m_nCounter = 0;
};

/// What every notification of a GAXStripCtrl carries.
struct GAXStripNotify
{
    NMHDR hdr;
    /// Within the item's group, -1 for none.
    int nIndex;
    bool bBalcony;
    GAXStripCtrlInfo* pItem;
    /// 0 in what the strip sends.
    UINT nFlags;
    POINT pt;
};
#ifndef _WIN64
static_assert(sizeof(GAXStripNotify) == 36, "hosts read the record at fixed offsets");
#endif

/// A horizontal strip of items side by side, with a scroll bar below when they do not fit: thumbnails, pages or
/// swatches. Items live in two groups, an optional leading balcony and the main items, parted by a splitter. The strip
/// keeps one selected and one hot item, shows a text when it is empty, can show tips whose text the parent gives, and
/// lets the user reorder the main items by dragging: a translucent picture follows the pointer and the neighbours of
/// the drop place slide apart.
///
/// The strip owns its items. Indexes count within their group from 0, except those of `DeleteItem`. The selection is an
/// index: adding and deleting items does not move it.
class ORVELUI_API GAXStripCtrl : public CWnd
{
    DECLARE_DYNAMIC(GAXStripCtrl)

public:
    /// Style flags.
    static constexpr UINT kAlwaysShowScrollBar = 0x1; ///< Disabled when not needed.
    static constexpr UINT kNoDrag = 0x2;
    static constexpr UINT kToolTips = 0x4; ///< The parent answers TTN_GETDISPINFOW, its lParam the item.

    /// The width of the splitter between the balcony and the main items at 96 DPI; it grows with the screen's
    /// resolution.
    static constexpr int g_gapSplitter = 20;
    /// How far a scroll arrow and a page scroll at 96 DPI; the steps grow with the screen's resolution.
    static constexpr int kLineScroll = 20;
    static constexpr int kPageScroll = 100;
    static constexpr UINT_PTR kAnimateTimer = 5;
    static constexpr UINT kAnimatePeriod = 10;

    GAXStripCtrl();
    ~GAXStripCtrl() override;

    /// A visible child at the rectangle, in the parent's client coordinates. Answers 0 on failure, else 1.
    int FastCreate(UINT nID, CWnd* pParent, UINT nStyle, CRect rect);
    /// Takes the place of the parent's static with that identifier. Answers 0 when there is none.
    int CreateFromStatic(UINT nID, CWnd* pParent, UINT nStyle);

    void SetStyle(UINT nStyle);
    UINT GetStyle() const { return m_nStyle; }
    /// Pixels after every item; also the distance that neighbours part during a drag.
    void SetGap(int nGap);
    void SetDragOverGap(int nGap) { m_nDragOverGap = nGap; }
    int GetGap() const { return m_nGap; }
    void SetEmptyText(const CString& text);
    void SetEmptyTextColour(COLORREF colour) { m_clrEmptyText = colour; }
    /// In milliseconds, for NM_STRIP_HOVER and the tips; HOVER_DEFAULT for the system's time.
    void SetHoverTime(DWORD dwTime) { m_dwHoverTime = dwTime; }

    /// The strip takes the item; null adds nothing. -1 appends, another position inserts before that index; one past
    /// the count is a contract fault and appends.
    void AddItem(GAXStripCtrlInfo* pItem, int nPosition = -1, bool bRedraw = true);
    void AddItemToBalcony(GAXStripCtrlInfo* pItem, int nPosition = -1, bool bRedraw = true);
    /// Moves the item to the end of the other group.
    void MoveToBalcony(int nIndex);
    void MoveOutOfBalcony(int nIndex);
    /// Takes a main item out and inserts it before `nTo`.
    void MoveItem(int nFrom, int nTo);
    /// `nIndex` counts the balcony first, and must name a main item: balcony count plus main index. The parent may keep
    /// the object (NM_STRIP_DELETEITEM).
    void DeleteItem(int nIndex, bool bRedraw = true);
    /// The main items; the balcony stays.
    void DeleteAllItems(bool bRedraw = true);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int GetBalconyItemCount() const { return static_cast<int>(m_balcony.size()); }
    /// Null outside the group.
    GAXStripCtrlInfo* GetItem(int nIndex, bool bBalcony = false);
    const GAXStripCtrlInfo* GetItem(int nIndex, bool bBalcony = false) const;
    /// In client coordinates; false outside the group.
    bool GetItemRect(int nIndex, RECT* pRect, bool bBalcony = false) const;

    /// Lays the items out again, works out the scroll bar and repaints: after an item's width has changed.
    void UpdateWnd();
    void InvalidateItem(int nIndex, bool bBalcony = false);
    void InvalidateItem(GAXStripCtrlInfo* pItem);
    /// Both main items, widened by the drag-over gap when asked.
    void InvalidateItems(int nFirst, int nSecond, bool bInflate);
    /// From the main item to the right edge.
    void InvalidateFrom(int nIndex);
    /// The main item and its neighbours, widened by the drag-over gap.
    void InvalidateItemsDrag(int nIndex);

    /// With `bNotify` the parent may refuse (NM_STRIP_SETCURSEL) and hears of the change (NM_STRIP_SELCHANGE).
    void SetCurSel(int nIndex, bool bBalcony = false, bool bNotify = false);
    int GetCurSel() const { return m_nCurSel; }

    /// For a host that runs a drag of its own over the strip, such as OLE's: opens the gap at the point, in client
    /// coordinates. The host moves the items itself.
    void AnimateDropPosition(POINT point);
    void StopAnimateDropPosition();

protected:
    bool IsCurSelBalcony() const { return m_bCurSelBalcony; }
    int GetHoverIndex() const { return m_nHoverIndex; }
    bool IsHoverBalcony() const { return m_bHoverBalcony; }

    /// Called with the selection when the left button goes up without a drag. Does nothing here.
    virtual bool ClickItem(int nIndex);
    /// Deletes every item of both groups, telling nobody.
    virtual void Clear();
    /// The rectangle of the picture that follows the pointer; unchanged outside the main items.
    virtual void GetCaptureRect(int nIndex, CRect& rect);

    /// The item whose place, gap included, holds the point; -1 on the splitter, after the last item, above or below.
    void HitTest(const CPoint& point, int& nIndex, bool& bBalcony, bool* pLeftHalf) const;
    bool GetHitRect(GAXStripCtrlInfo* pItem, RECT* pRect) const;
    /// Of every item, gap and the splitter, for a client height.
    int GetFullWidth(int nHeight) const;
    void Draw(CDC& dc);
    void DrawSplitter(CDC& dc, CRect rect) const;
    void UpdateScrollbar();
    void InitAnimateInfos();

    /// Sends a GAXStripNotify to the window, else to the parent, and answers the reply.
    virtual LRESULT SendNotify(int nCode, int nIndex, bool bBalcony, GAXStripCtrlInfo* pItem, const CPoint& point,
                               CWnd* pWnd = nullptr, UINT nFlags = 0);
    /// Finds the item by index and group; null outside it.
    virtual LRESULT SendNotify(int nCode, int nIndex, bool bBalcony, const CPoint& point, CWnd* pWnd = nullptr,
                               UINT nFlags = 0);

    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnCancelMode();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnKey(WPARAM wParam, LPARAM lParam);
    LRESULT OnV2HScroll(WPARAM wParam, LPARAM lParam);
    /// Scrolls along the strip, as a frame that routes the wheel does.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    friend class GAXDragWnd;

    using Items = std::vector<GAXStripCtrlInfo*>;

    /// An item's place, and the group and index that it has there.
    struct Slot
    {
        GAXStripCtrlInfo* pItem;
        int nIndex;
        bool bBalcony;
        CRect rect;
    };
    /// Where the items lie before scrolling. They are worked out once for a client height and kept until the items,
    /// the gap or the height change, or the strip paints, so that asking for every item's rectangle costs each item
    /// one question about its width.
    struct Places
    {
        int nHeight = -1; ///< The client height that they were worked out for; -1 for none.
        std::vector<Slot> slots;
        CRect splitter;
        /// The slot of each item of a group, by its index there.
        std::vector<int> balcony;
        std::vector<int> main;
    };
    const Places& CurrentPlaces() const;
    /// The items, the gap or their widths have changed.
    void Relayout() { m_places.nHeight = -1; }
    /// Every item's place in client coordinates, balcony first, with the splitter's band.
    std::vector<Slot> Layout(CRect* pSplitter = nullptr) const;
    CRect ItemRect(int nIndex, bool bBalcony) const;
    Items& Group(bool bBalcony) { return bBalcony ? m_balcony : m_items; }
    const Items& Group(bool bBalcony) const { return bBalcony ? m_balcony : m_items; }
    void Insert(Items& group, GAXStripCtrlInfo* pItem, int nPosition, bool bRedraw);
    void MoveBetween(Items& from, Items& to, int nIndex);
    /// The strip no longer knows the item, which is going away: no drag, gap or animation keeps it.
    void Forget(GAXStripCtrlInfo* pItem);
    /// The main item at the index starts to follow the pointer, unless the parent refuses.
    void StartDrag(CPoint point, int nIndex);
    void Drag(CPoint point);
    void Drop(CPoint point);
    void TrackHot(CPoint point, int nIndex, bool bBalcony);
    /// Opens the gap next to the drop target, and lets the former gap close.
    void ChooseGap();
    void AnimationStep();
    bool IsAnimated(const GAXStripCtrlInfo* pItem) const;
    void HideToolTip();

    Items m_items;
    Items m_balcony;
    int m_nGap = 0;
    int m_nDragOverGap = 0;
    int m_nCurSel = -1;
    int m_nHoverIndex = -1;
    int m_nPressedIndex = -1;
    bool m_bCurSelBalcony = false;
    bool m_bHoverBalcony = false;
    bool m_bDragging = false;
    bool m_bLeftHalf = false;
    bool m_bUpdatingScrollbar = false;
    UINT m_nStyle = 0;
    DWORD m_dwHoverTime = HOVER_DEFAULT;
    CPoint m_ptPress{-1, -1};
    /// The main item that the left button went down on; only it may be dropped.
    GAXStripCtrlInfo* m_pPressedItem = nullptr;
    std::unique_ptr<GAXDragWnd> m_pDragWnd;
    /// Holds only the capture: the picture is a window of its own.
    ImageListDrag m_drag;
    GAXStripCtrlInfo* m_pDragItem = nullptr;
    UINT_PTR m_nAnimateTimer = 0;
    GAXStripCtrlInfo* m_pGapLeft = nullptr;
    GAXStripCtrlInfo* m_pGapRight = nullptr;
    /// Those whose counters are going back to 0.
    Items m_animated;
    CString m_strEmptyText;
    COLORREF m_clrEmptyText;
    std::unique_ptr<GAXToolTip> m_pToolTip;
    mutable Places m_places;
};
