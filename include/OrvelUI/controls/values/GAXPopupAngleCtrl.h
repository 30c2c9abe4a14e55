#pragma once

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/controls/values/GAXBuddy.h>

class CBrush;
class CPen;
class Q2DArrayPoint;

/// A ring with a pointer that the user drags round to pick an angle. It paints no background of its own. The parent
/// gets WM_ANGLEDRAGCHANGE at each move and WM_ANGLEDRAGEND at the release, with the control's identifier in wParam.
///
/// The angle and the offset count anticlockwise, in degrees. Inside they are stored as 360 minus that, which is to say
/// clockwise, as directions on the screen are.
class ORVELUI_API GAXPopupAngleCtrl : public CWnd, public GAXBuddiableControl
{
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nID);

    void SetAngle(double dAngle);
    double GetAngle() const;
    /// Where the angle 0 lies, from the direction to the right.
    void SetOffset(double dOffset);
    /// Limits dragging to an arc of stored angles, which runs through 0 when the minimum is the greater. Equal values
    /// lift the limit.
    void SetMinMax(double dMin, double dMax);

    void UpdateValueFromController(KTUnit value) override;
    KTUnit RequestValue() const override;

protected:
    /// The stored angle for a place of the mouse.
    virtual double GetDragChangedAngle(CPoint pt, CPoint ptCentre);
    /// Draws the face, and notes its rectangle in `m_rcButton`.
    virtual void DrawButton(CDC* pDC, const CRect& rc);
    /// Draws or erases the pointer; on the window itself when `pDC` is null.
    virtual void DrawIndicator(CDC* pDC, bool bErase);
    virtual void DrawIndicatorPolygon(CDC* pDC, CPen* pPen, CBrush* pBrush);
    virtual void GetIndicatorPolygon(Q2DArrayPoint& polygon);
    virtual void GetIndicatorRect(CRect& rc);
    /// These come before and after each change of a drag.
    virtual void DragUndraw();
    virtual void DragDraw();
    /// Runs after each step of a drag, when the parent and the buddies have been told.
    virtual void ValueChanged() {}

    /// The direction of a point from the centre, less the stored offset, from 0 to 360.
    double GetAngleOfPoint(CPoint pt, CPoint ptCentre) const;
    /// Moves a stored angle to the arc of `SetMinMax`.
    double Constrain(double dAngle) const;
    /// False until the first painting, before which there is no pointer either.
    bool HasFace() const { return m_hWnd && !m_rcButton.IsRectEmpty(); }

    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);

    DECLARE_MESSAGE_MAP()

    double m_dAngle = 0.0;
    double m_dOffset = 0.0;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    bool m_bDragging = false;
    CRect m_rcButton;

private:
    void Paint(CDC& dc);
    void DragTo(CPoint pt);
    /// Answers whether the control has survived the telling.
    bool ReportDrag(UINT nMessage);
};
