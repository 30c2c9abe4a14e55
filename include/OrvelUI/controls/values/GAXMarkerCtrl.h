#pragma once

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <memory>
#include <optional>
#include <vector>

/// A track with a fixed marker at either end, such as the stops of a gradient need. A double click adds a marker,
/// dragging moves the current one, and the right button or the Delete key removes one. A control that is no wider than
/// it is high runs downwards.
class ORVELUI_API GAXMarkerCtrl : public CWnd
{
    DECLARE_DYNCREATE(GAXMarkerCtrl)

public:
    /// What the parent is sent, with a marker's rounded percentage in wParam. The numbers are also those of WM_KEYDOWN
    /// and the messages after it: a parent tells them apart by their lParam, which is 0.
    enum Message : UINT
    {
        MarkerAdded = 0x0100,
        /// The marker is still there.
        MarkerRemoving = 0x0101,
        MarkerSelected = 0x0102,
        MarkerDragged = 0x0103,
        /// The left button was released, after a drag or not.
        MarkerReleased = 0x0104
    };

    struct ORVELUI_API GAXMarker
    {
        enum State : int
        {
            Normal = 0,
            Current = 1
        };

        virtual ~GAXMarker() = default;

        GAXMarkerCtrl* m_pOwner = nullptr;
        /// A movable marker is a triangle, and can be removed too. A fixed one is a box.
        bool m_bMovable = false;
        /// In pixels, from the start of the track to the marker's leading edge.
        int m_nPos = 0;
        /// How many markers there were when this one was added. After a removal, two may have the same.
        int m_nIndex = 0;
        /// Along the track, and across it.
        CSize m_size;
        State m_state = Normal;
    };

    GAXMarkerCtrl() = default;

    /// The length of the track, which is 100 percent, is settled here for good.
    BOOL Create(DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nID);

    /// Adds a marker without telling the parent. The first argument is not used.
    void Add(int nUnused, double dPercent, GAXMarker::State state, bool bMovable);
    /// Deletes a movable marker of this control, and tells the parent. Any other is left alone.
    void Remove(GAXMarker* pMarker);

    virtual bool IsHorizontal() const { return m_bHorizontal; }
    /// The selected marker, or null.
    virtual GAXMarker* GetCurrentMarker() const { return m_pCurrent; }

    /// The current marker's place in pixels, or -1 without one. Setting it does not repaint.
    int GetPos() const { return m_pCurrent ? m_pCurrent->m_nPos : -1; }
    void SetPos(int nPos);
    /// The same as a percentage, rounded down. Only a movable marker can be set, and it goes one pixel further, so
    /// that the percentage reads back as it was given.
    int GetPercent() const;
    void SetPercent(int nPercent);

    /// The size of the movable markers that are added from now on.
    CSize GetMarkerSize() const { return m_movableSize; }
    void SetMarkerSize(CSize size) { m_movableSize = size; }
    /// The length of the window.
    int GetSliderLength() const { return Along(m_rcExtent.BottomRight()); }

protected:
    using Markers = std::vector<std::unique_ptr<GAXMarker>>;

    /// As `Add`, at a place in pixels.
    void AddMarker(int nUnused, int nPos, GAXMarker::State state, bool bMovable);
    /// Neither repaints nor tells the parent.
    void SetCurMarker(GAXMarker* pMarker);
    /// The oldest marker under a client point, or null.
    GAXMarker* HitTest(CPoint pt) const;
    /// The marker itself, else the first with its index, else the end.
    Markers::iterator Find(const GAXMarker& marker);
    /// Replaces the buffer with one of the size of `m_rcExtent`.
    void CreateBackBuffer();
    /// Sends the parent a message about a marker, if there is one. Answers whether the control has survived it.
    bool SendCmd(GAXMarker* pMarker, UINT nMessage);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnRButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnKeyDown(UINT nKey, UINT nRepeats, UINT nFlags);
    void OnSetFocus(CWnd* pOldFocus);
    void OnKillFocus(CWnd* pNewFocus);

    DECLARE_MESSAGE_MAP()

    /// In the order in which they were added.
    Markers m_markers;
    GAXMarker* m_pCurrent = nullptr;
    CRect m_rcExtent;
    /// Where the control is painted before it is shown.
    std::optional<GAXMemoryDC> m_buffer;
    bool m_bFocused = false;
    bool m_bHorizontal = true;
    int m_nTrackLength = 0;
    CSize m_movableSize{16, 8};
    CSize m_fixedSize{8, 8};

private:
    Markers::iterator FindByAddress(const GAXMarker* pMarker);
    bool RemoveAndSurvive(GAXMarker* pMarker);

    int Along(CPoint pt) const { return IsHorizontal() ? pt.x : pt.y; }
    CPoint PointAt(int nAlong, int nAcross) const;
    /// Where a movable marker lies when its middle is under a point.
    int PosUnder(CPoint pt, int nFurthest) const;
    double PercentOf(const GAXMarker& marker) const;
    CRect BoxOf(const GAXMarker& marker) const;
    void DrawMarker(CDC& dc, const GAXMarker& marker) const;
};
