#pragma once

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// Eight arrows round a centre, of which the user picks one. Directions count clockwise, from 0 for up to 7 for up and
/// left. The parent gets a WM_COMMAND when the mouse button is released.
class ORVELUI_API GAXDirectionCtrl : public CWnd
{
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nID);

    /// Two bitmap resources, each of eight images 16 pixels wide on magenta, in the order of the directions.
    void SetArrowsBitmap(UINT nArrowsID, UINT nSelectedArrowsID);

    void SetDirection(int nDirection);
    int GetDirection() const { return m_nDirection; }

protected:
    /// In degrees, anticlockwise from straight down.
    double GetAngleOfPoint(CPoint pt, CPoint ptCentre) const;
    /// The direction in which a client point lies.
    int HitTest(CPoint pt) const;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

    BOOL m_bTracking = FALSE;
    int m_nDirection = 0;
    CImageList m_arrows;
    CImageList m_selectedArrows;

private:
    HBRUSH AskForBackground(CDC& dc) const;
};
