#pragma once

#include <OrvelUI/controls/values/GAXPopupAngleCtrl.h>

#include <memory>

class CBitmap;
class GAXStatusTip;

/// A knob with a lamp, inside a scale of eleven ticks that light green and then red as it is turned.
///
/// The dial angle counts clockwise from the start of the scale. It is the base's stored angle, so `GetAngle` and the
/// value that buddies exchange are 360 minus the dial angle.
class ORVELUI_API GAXDialCtrl : public GAXPopupAngleCtrl
{
public:
    /// When a tip by the cursor shows the dial angle.
    enum StatusTipMode : int
    {
        StatusTipNever = 0,
        StatusTipOnHover = 1,
        StatusTipOnDrag = 2
    };

    /// The scale sweeps 270 degrees from the lower left, and the knob stands half way.
    GAXDialCtrl();
    ~GAXDialCtrl() override;

    BOOL Create(UINT nID, const RECT& rc, CWnd* pParent);

    /// Where the scale starts, clockwise from the right, and how far it sweeps. It does not repaint.
    void SetMinMaxAngle(double dStart, double dSweep);
    /// The angle may lie outside the scale.
    void SetDialAngle(double dAngle, bool bRepaint);
    double GetDialAngle() const { return m_dAngle; }

    /// The lamp's distance from the centre. With -1 it follows the size of the dial.
    void SetIndicatorRadius(double dRadius) { m_dIndicatorRadius = dRadius; }
    void SetStatusTipMode(StatusTipMode mode) { m_statusTipMode = mode; }
    /// An image to draw, centred, in place of the ring. It stays the caller's.
    void SetButtonBitmap(CBitmap* pBitmap) { m_pButtonBitmap = pBitmap; }
    /// Shifts all the colours of that very bitmap, so that its top left pixel has this one.
    void SetBackgroundColour(COLORREF colour);

    INT_PTR OnToolHitTest(CPoint pt, TOOLINFO* pTI) const override;

protected:
    virtual void DrawScale(CDC* pDC, const CRect& rc);
    /// Shows the status tip below a client point.
    virtual void MoveStatusTip(CPoint pt);
    /// False takes the tip away.
    virtual bool GetStatusTipText(CString& text) const;
    virtual bool WantStatusTip(const CPoint& pt) const;
    /// A derived dial that wants an ordinary tooltip fills `m_strToolTip` here and answers true.
    virtual bool UpdateToolTipText() { return false; }

    double GetDragChangedAngle(CPoint pt, CPoint ptCentre) override;
    void DrawButton(CDC* pDC, const CRect& rc) override;
    void DrawIndicator(CDC* pDC, bool bErase) override;
    void DragUndraw() override;
    void DragDraw() override;

    /// A dial angle as a percentage of the sweep.
    double AngleToPercent(double dAngle) const;

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nTimer);
    void OnDestroy();
    BOOL GetToolTipDispInfo(UINT nID, NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

    double m_dSweep;
    CString m_strToolTip;
    double m_dIndicatorRadius;
    CBitmap* m_pButtonBitmap = nullptr;
    StatusTipMode m_statusTipMode = StatusTipNever;
    COLORREF m_crBackground = 0;

private:
    static CPoint GetAnglePos(double dDirection, double dRadius, const CRect& rc);
    /// The lamp's centre, and in `pRect`, which may be null, its square.
    CPoint GetIndicatorPos(CRect* pRect) const;
    void DestroyStatusTip();

    /// A timer runs for as long as it exists.
    std::unique_ptr<GAXStatusTip> m_pStatusTip;
};
