#pragma once

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXDibSection.h>

/// Picks a colour by hue, saturation and lightness: a hue ring round a square whose saturation grows to the right and
/// whose lightness grows downwards, black at the top, white at the bottom. A handle on each follows the mouse.
///
/// Hue is in degrees, 0 at the right and growing clockwise; saturation and lightness run from 0 to 100. Every change
/// by the mouse sends WM_COLOURWHEELCHANGED to the parent, even while the wheel is disabled:
///
///     wParam  the colour as RGB
///     lParam  lightness << 16 | saturation << 8 | hue * 255 / 360, each truncated to a byte
///
/// The parent may send WM_COLOURWHEELSETCOLOUR: wParam a colour, which is RGB with lParam 0 and packed as above with
/// any other lParam. The wheel then answers with WM_COLOURWHEELCHANGED, unless it is disabled.
///
/// The ring and the square are drawn once into an image of the size at `Create`, which a later size change does not
/// remake: a window that grows shows the button face beyond it. The handles are drawn on each paint.
class ORVELUI_API GAXColourWheelWnd : public CWnd
{
public:
    GAXColourWheelWnd() = default;
    ~GAXColourWheelWnd() override;

    /// Answers whether the window was made.
    virtual int Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    COLORREF GetRGB() const;
    /// Lightness << 16 | saturation << 8 | hue, each scaled to 0-255, unlike the notification.
    DWORD GetHSV() const;
    void GetHSL(double& dHue, double& dSaturation, double& dLightness) const;

    /// Saturation and lightness 0-100. The notification, when asked for and the wheel is enabled, carries 0 and 0.
    void SetHSLColour(double dHue, double dSaturation, double dLightness, bool bNotify);
    void SetRGBColour(COLORREF colour, bool bNotify);

    /// Sends the parent 56 colours with WM_COLOURWHEELADDDEFAULT, one at a time: eight shades of each of six hues
    /// from red on, darkest first, then eight greys from black to white.
    void AddDefaultColours();

    /// Sets one pixel of the image of ring and square; the next paint shows it.
    void SetPixel(int x, int y, COLORREF colour);

protected:
    LRESULT OnSetColour(WPARAM wParam, LPARAM lParam);
    void NotifyColourChanged();

    /// Draw into the image that `pDC` holds, of the client's size.
    void DrawHueWheel(CDC* pDC);
    void DrawLuminanceAndSaturation(CDC* pDC, double dHue);
    void DrawWheelHandle(CDC* pDC, double dHue);
    void DrawSquareHandle(CDC* pDC);

    /// Strictly between the radii.
    bool HitTestWheel(CPoint pt) const;
    /// Strictly inside the square.
    bool HitTestSquare(CPoint pt) const;
    /// Degrees, clockwise from the right.
    static double GetAngleOfPoint(CPoint pt, CPoint ptCentre);
    /// 0-100, clamped to the square; 0 while the square is empty.
    double GetSaturation(CPoint pt) const;
    double GetLightness(CPoint pt) const;

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnCaptureChanged(CWnd* pWnd);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

    CDC m_dcMemory;
    GAXDibSection m_bmpBack;
    HGDIOBJ m_hOldBitmap = nullptr;
    HICON m_hHandleIcon = nullptr;
    CPoint m_ptCentre;
    CRect m_rcClient;
    int m_nOuterRadius = 0;
    int m_nInnerRadius = 0;
    int m_nSquareWidth = 0;
    int m_nSquareHeight = 0;
    bool m_bRingDrag = false;
    bool m_bSquareDrag = false;
    double m_dHue = 0;
    double m_dSaturation = 0;
    double m_dLightness = 0;

private:
    /// Over the ring or the square, the colour-picking cursor.
    void ShowPickCursor(CPoint pt) const;
    void Repaint();
    /// Writes a pixel of the image that a device context holds: straight into the wheel's own image, else with GDI.
    class PixelWriter;
};
