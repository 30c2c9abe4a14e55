#pragma once

#include <OrvelFramework/ControlBar.h>
#include <OrvelFramework/DragLoop.h>
#include <OrvelFramework/ScreenOutline.h>

#include <memory>

/// Lets the user move one bar between the sides of its frame and a floating frame, and resize it while it floats. It
/// remembers where the bar last was in either state.
///
/// A drag shows an outline, and changes the bar's place only when the button is released. Ctrl keeps the bar floating,
/// Shift turns it, and Escape or the right button cancels. Each step is virtual, for bars that behave otherwise. All
/// points and rectangles are on the screen unless they say otherwise.
class ORVELFRAMEWORK_API CDockContext
{
public:
    explicit CDockContext(CControlBar* pBar) : m_pBar(pBar) {}
    /// Takes the bar out of its dock bar.
    virtual ~CDockContext();
    CDockContext(const CDockContext&) = delete;
    CDockContext& operator=(const CDockContext&) = delete;

    /// These return when the drag is over. The floating frame, and even the bar, may be gone by then.
    virtual void StartDrag(CPoint pt);
    virtual void StartResize(int nHitTest, CPoint pt);
    /// Floats a docked bar, or docks a floating one that may dock, where it last was.
    virtual void ToggleDocking();

    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos; ///< In the client area of that dock bar.
    DWORD m_dwMRUFloatStyle = CBRS_ALIGN_TOP;
    CPoint m_ptMRUFloatPos{-1, -1}; ///< The frame's corner. With a negative coordinate the bar floats where it is.

protected:
    CFrameWnd* GetDockSite() const { return m_pBar->m_pDockSite; }

    // ---- The loop

    /// Finishes waiting paints, takes the bar's styles, and opens m_pOutline.
    void InitLoop();
    /// Follows the mouse with Move or Stretch, as m_bDragging says, and answers whether the button was released. It
    /// ends with CancelLoop, followed by EndDrag, EndResize or OnCancelled. The object may be gone afterwards.
    BOOL Track();
    /// Removes the outline and puts the idle status text back. Does nothing outside a loop.
    void CancelLoop();
    /// May change which keys and buttons Track heeds.
    virtual void AdjustLoop(DragHandlers&) {}
    /// The drag has ended without a drop, or could not start. The base puts back the size that a resize has tried out.
    virtual void OnCancelled();
    /// Shows the outline that GetOutline describes.
    void DrawFocusRect() { m_pOutline->Show(GetOutline()); }
    virtual ScreenOutline::Shape GetOutline() const;
    /// The thin outline of a place to dock, and the thick one of a floating frame.
    static ScreenOutline::Shape DockingOutline(CRect rect);
    static ScreenOutline::Shape FloatingOutline(const CRect& rect);

    // ---- Dragging

    /// Sets the four rectangles from the bar's window. The frame rectangles get their borders afterwards.
    virtual void MeasureDragRects(const CRect& rcBar, CPoint pt);
    virtual void Move(CPoint pt);
    /// Ctrl forces a frame and Shift turns the bar, through UpdateState.
    virtual void OnKey(UINT nKey, BOOL bDown);
    /// Sets m_bForceFrame or m_bFlip, and on a change shows the dock target anew. The flip holds only for a bar that
    /// docks both ways.
    void UpdateState(bool* pFlag, bool bNew);
    /// The alignment that the bar would dock with, or 0.
    virtual DWORD CanDock();
    /// Whether a dock bar that the vertical rectangle touches counts without the horizontal one touching it too.
    virtual bool AcceptsColumn(const CDockBar&) const { return true; }
    /// The dock bar that an answer of CanDock stands for, or null.
    CDockBar* GetDockBar(DWORD dwOverDockStyle) const;
    /// Whether the bar would lie horizontally, with Shift taken into account.
    bool IsHorizontal() const { return ((m_dwStyle & CBRS_ORIENT_HORZ) != 0) != m_bFlip; }

    /// Docks the bar with DockAt if ShouldDock, or else floats it with FloatAt.
    virtual void EndDrag();
    /// The base keeps a floating bar afloat unless the mouse has really moved.
    virtual bool ShouldDock() const;
    virtual void DockAt(CDockBar& dockBar, const CRect& rect);
    /// The alignment that a dropped bar floats with.
    virtual DWORD GetFloatAlignment() const;
    /// Every floating by this context goes through here.
    virtual void FloatAt(CPoint ptFrame, DWORD dwStyle);
    /// Where ToggleDocking docks the bar, in the client area of its dock bar.
    virtual CRect GetReturnRect() const { return m_rectMRUDockPos; }

    // ---- Resizing

    virtual void Stretch(CPoint pt);
    /// The size that the bar would take at a length, or nothing to leave the outline as it is.
    virtual std::optional<CSize> TrySize(int nLength, DWORD dwMode);
    /// The frame's outline for a size of the bar, given the edge that is being dragged.
    CRect FrameRectFor(CSize size) const;
    virtual void EndResize();

    CControlBar* const m_pBar;
    std::shared_ptr<ScreenOutline> m_pOutline; ///< Null outside a loop.
    bool m_bDragging = false;                  ///< As against resizing.
    CPoint m_ptStart;
    CPoint m_ptLast;
    DWORD m_dwDockStyle = 0;     ///< Where the bar may dock.
    DWORD m_dwStyle = 0;         ///< Its alignment at the start.
    DWORD m_dwOverDockStyle = 0; ///< The last answer of CanDock; 0 while a frame is forced.
    bool m_bFlip = false;
    bool m_bForceFrame = false;

    /// The bar as it would dock, and its frame as it would float, in either orientation.
    CRect m_rectDragHorz;
    CRect m_rectDragVert;
    CRect m_rectFrameDragHorz;
    CRect m_rectFrameDragVert;

    int m_nHitTest = HTNOWHERE; ///< The edge that is being dragged.
    CRect m_rectRequestedSize;  ///< The bar as the mouse asks for it.
    CSize m_sizeStart;
    CSize m_sizeActual; ///< The bar as it would be.
    CRect m_rectActualFrameSize;

private:
    CRect FrameRound(CRect rcBar) const;
    DWORD CanDockBothWays(DWORD dwOrientation) const;
    void UpdateDockTarget();
    void ReturnToDock();
    void ReturnToFloat();
};
