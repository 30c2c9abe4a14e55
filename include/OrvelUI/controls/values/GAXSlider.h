#pragma once

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/controls/values/GAXBuddy.h>

/// A slim slider with a triangular thumb, for a range of whole numbers that is at first 0 to 99. Its parent gets
/// WM_HSCROLL, or WM_VSCROLL: SB_THUMBPOSITION as the thumb moves and SB_ENDSCROLL when it is let go.
class ORVELUI_API GAXSlider : public CWnd, public GAXBuddiableControl
{
    DECLARE_DYNAMIC(GAXSlider)

public:
    GAXSlider() = default;
    /// The length is that of the track, in pixels. The window will be 14 longer.
    GAXSlider(UINT nID, BOOL bHorizontal, long nLength);

    /// Creates the window as the constructor described it, with its top left corner at a point.
    BOOL Create(const CWnd* pParent, CPoint pt);
    /// Here the length is that of the window.
    BOOL Create(const CWnd* pParent, CPoint pt, UINT nID, BOOL bHorizontal, long nLength);
    /// The size that `Create` gives the window, as a rectangle at the origin.
    CRect GetCreateDim() const { return m_rcCreate; }

    /// Raises a position that is below the minimum, but leaves one that is above the maximum. It does not repaint.
    void SetRange(long nMin, long nMax);
    void GetRange(long& nMin, long& nMax) const;
    /// A position outside the range is ignored.
    void SetPos(long nPos);
    long GetPos() const { return m_nPos; }

    void PreSubclassWindow() override;

    void UpdateValueFromController(KTUnit value) override;
    bool GetMinValue(KTUnit& minimum) const override;
    bool GetMaxValue(KTUnit& maximum) const override;
    KTUnit RequestValue() const override;

protected:
    /// Between a value and the thumb's place, in pixels from the start of the track. Both round down, so a value may
    /// not survive the round trip.
    long SliderPosFromLogicalPos(long nPos) const;
    long LogicalPosFromSliderPos(long nSliderPos) const;
    /// Whether a client point lies on the thumb.
    BOOL InThumbnail(CPoint pt) const;

    void SendCurrentValue() const;
    void SendEndValue() const;
    void Paint(CDC& target);

    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CRect m_rcClient;
    CRect m_rcCreate;
    UINT m_nID = 0;
    BOOL m_bHorizontal = TRUE;
    long m_nPos = 0;
    /// How many places the thumb can take.
    long m_nTrackLength = 0;
    long m_nMin = 0;
    long m_nMax = 99;
    BOOL m_bHot = FALSE;

private:
    void FitTo(CSize size);
    bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
    void WatchForLeaving(CPoint pt);
    void MoveThumbTo(CPoint pt);
    void SendScroll(UINT nCode) const;

    /// The client point that lies `nAlong` pixels along the track from the thumb's tip, and `nDepth` towards its base.
    CPoint ThumbPoint(int nAlong, int nDepth) const;
    void DrawGroove(CDC& dc) const;
    void DrawThumb(CDC& dc) const;
};
