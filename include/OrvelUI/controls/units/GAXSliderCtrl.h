#pragma once

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/CommonControls.h>
#include <OrvelUI/controls/values/GAXBuddy.h>

#include <vector>

class CDataExchange;

/// A trackbar that paints and drives itself. Its positions can stand for values on a scale of several ranges, can be
/// sticky, and run from the bottom up when it is vertical.
///
/// It posts its parent WM_HSCROLL, even when vertical: SB_THUMBTRACK during a drag and SB_THUMBPOSITION after it; for
/// the keys, SB_LINEUP, SB_LINEDOWN or SB_THUMBPOSITION, and SB_ENDSCROLL at their release. A buddy group hears of
/// these when the parent reflects them.
class ORVELUI_API GAXSliderCtrl : public CSliderCtrl, public GAXBuddiableControl
{
public:
    enum SliderStyle : int
    {
        StyleStandard = 0, ///< A drawn pointer below a sunken channel.
        StyleImageThumb = 1
    };

    /// A run of equal steps. Each starts at the position where the one before it ends.
    struct SRange
    {
        int nSteps;
        double dStart;
        double dStep;
    };

    GAXSliderCtrl() = default;
    explicit GAXSliderCtrl(SliderStyle style) { SetSliderStyle(style); }

    /// Does not repaint.
    void SetSliderStyle(SliderStyle style);
    bool IsSliderStyle(SliderStyle style) const { return m_style == style; }
    /// Makes the channel thick, and has the parent paint it: WM_SLIDERPAINTCHANNEL, with the identifier and a CDC*.
    void SetOwnerDrawTrack(bool bOwnerDraw) { m_bOwnerDrawTrack = bOwnerDraw; }
    void SetShowFocus(bool bShow) { m_bShowFocus = bShow; }
    /// Shows the value during a drag, by a printf format for one double, above the slider or to its right. It may be
    /// called before the window exists, and holds for every window that the slider gets.
    void SetTrackingTip(CString strFormat);
    /// Hides the thumb, as for several differing values, until a position or a value is next set.
    void HideThumb();

    void SetPos(int nPos);
    double GetValue() const { return IntToValue(GetPos()); }
    /// Goes to the nearest position. If that is a new one, the buddy group is told the value as it was given.
    void SetValue(double dValue);

    /// Ranges should ascend and join up. Without any, a position is its own value.
    void AddRange(double dStart, double dStep, int nSteps);
    /// Leaves the trackbar's own range as it is.
    void ClearRanges() { m_ranges.clear(); }
    int GetRangesCount() const { return static_cast<int>(m_ranges.size()); }
    int GetRangesMaxPos() const;
    double IntToValue(int nPos) const;
    int ValueToInt(double dValue) const;

    /// The position catches a thumb that is dragged to within so many pixels of it.
    void AddStickyPos(int nPos, int nTolerance) { m_stickies.push_back({nPos, nTolerance}); }
    /// Whether Shift lets the thumb pass the sticky positions.
    void SetCanOverrideStickys(bool bCanOverride) { m_bCanOverrideStickies = bCanOverride; }

    CRect GetThumbRect() const;
    /// What a parent that paints the channel should fill.
    CRect GetTrackRect() const;

    /// Takes over a drag, as if the button had been pressed at a screen point.
    void StartDrag(CPoint ptScreen);
    bool GetThumbDrag() const { return m_bDragging; }

    void UpdateValueFromController(KTUnit value) override;
    bool GetMinValue(KTUnit& minimum) const override;
    bool GetMaxValue(KTUnit& maximum) const override;
    KTUnit RequestValue() const override;

protected:
    virtual void OnPaintChannel(CDC* pDC, const CRect& rect) const;
    virtual bool IsThickChannel() const { return m_bOwnerDrawTrack; }
    /// Whether the channel has a border.
    virtual bool DrawBorder() const { return true; }
    virtual void DrawThumb(CDC* pDC, const CRect& rect) const;
    virtual void DrawBackground(CDC* pDC) const;
    void Paint(CDC& target);

    bool IsVertical() const { return (GetStyle() & TBS_VERT) != 0; }
    /// How the position changes towards the right or the bottom.
    int Sign() const { return IsVertical() ? -1 : 1; }
    /// The trackbar's channel, lying along the slider.
    void GetCorrectChannelRect(CRect* pRect) const;
    /// The answer may lie outside the range.
    int ConvertPointToPos(CPoint pt) const;
    CPoint ConvertPosToPoint(int nPos) const;
    int AdjustForStick(int nPos) const;
    void InformParentOfChange(UINT nCode) const;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void HScroll(UINT nSBCode, UINT nPos);
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnPrintClient(WPARAM hDC, LPARAM);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnCaptureChanged(CWnd* pNewOwner);
    void OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnTimer(UINT_PTR nTimer);

    DECLARE_MESSAGE_MAP()

private:
    struct Sticky
    {
        int nPos;
        int nTolerance;
    };

    double Span() const { return static_cast<double>(GetRangeMax()) - GetRangeMin(); }
    int ChannelLength() const;
    int Clamped(long long nPos) const;
    CRect Channel() const;
    CRect PlaceChannel();
    void DrawPointer(CDC& dc, CRect rect) const;
    void EndDrag();

    void CreateToolTip();
    void CreateToolTipIfWanted();
    TOOLINFO Tool() const;
    void ShowTip(bool bShow);
    void MoveTip(CPoint pt, int nPos);

    SliderStyle m_style = StyleStandard;
    Kernel::CPtr<KTBitmap> m_pThumbImage;
    bool m_bShowFocus = true;
    bool m_bOwnerDrawTrack = false;
    bool m_bThumbHidden = false;
    /// How far the last paint moved the channel down to keep it in the window. The thumb goes with it.
    int m_nChannelOffset = 0;

    std::vector<SRange> m_ranges;
    std::vector<Sticky> m_stickies;
    bool m_bCanOverrideStickies = false;

    bool m_bDragging = false;
    /// From the thumb's centre to where it was gripped.
    CSize m_dragOffset;
    bool m_bTrackingTip = false;
    CWnd m_toolTip;
    CString m_strTipFormat;
};

/// Exchanges the position, not the value that it stands for.
ORVELUI_API void DDX_GAXSliderCtrl(CDataExchange* pDX, int nIDC, int& nPos);
