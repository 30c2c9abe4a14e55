/*
 * Shows a hue ring around a square of saturation and lightness, and lets the user drag a handle on
 * either. The ring and the square are drawn into a memory bitmap made in Create, and a paint
 * copies that bitmap and puts the two handles on top. Hue is held in degrees, saturation and
 * lightness in percent, and these three members are the source for drawing, hit results and
 * notifications. The drawing methods also store the radii and the square's size, on which hit
 * tests and handle positions depend, so Create draws both before the window is used. A change by
 * mouse updates the members first and then notifies the parent synchronously.
 */
#include <OrvelUI/colour/picker/GAXColourWheelWnd.h>

#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/PickerIds.h>

#include <OrvelKernel/Colour.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kRingWidth = 23;
// The square is the client area less this margin on each side. A client of 200 by 200 has a ring
// from 77 to 100 pixels around the centre and a square of 96, whose corners lie about 68 pixels
// out and so inside the ring.
constexpr int kSquareMargin = 52;
/// The last two columns of the square stay as they were.
constexpr int kSquareColumnsLeft = 2;
constexpr int kHandleSize = 32;
// Half of kHandleSize, taken off a position so that the icon is centred on it.
constexpr int kHandleCentre = 16;
constexpr double kPi = 3.141592654;
constexpr double kRadiansPerDegree = 0.01745329277777778;
constexpr int kDefaultShades = 8;
constexpr int kDefaultHueStep = 60;

/// Degrees, clockwise on the screen from the right, 0 to below 360.
double AngleOf(double dx, double dy)
{
    // Screen y grows downwards, which makes the angle run clockwise. A point straight below the
    // centre gives 90, and one straight above gives -90, returned as 270.
    const double dAngle = std::atan2(dy, dx) * 180 / kPi;
    return dAngle < 0 ? dAngle + 360 : dAngle;
}

float DistanceOf(int dx, int dy)
{
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

BYTE Mixed(BYTE nFirst, BYTE nSecond, float fShareOfFirst)
{
    // The share runs from 0 to 1, and the result is cut to a whole level.
    return static_cast<BYTE>(nFirst * fShareOfFirst + nSecond * (1 - fShareOfFirst));
}

COLORREF Mixed(COLORREF first, COLORREF second, float fShareOfFirst)
{
    return RGB(Mixed(GetRValue(first), GetRValue(second), fShareOfFirst),
               Mixed(GetGValue(first), GetGValue(second), fShareOfFirst),
               Mixed(GetBValue(first), GetBValue(second), fShareOfFirst));
}

/// The packed form of the notification: whole lightness and saturation, and the hue scaled to a byte.
LPARAM PackedHSL(double dHue, double dSaturation, double dLightness)
{
    const auto Byte = [](double dValue) { return static_cast<LPARAM>(static_cast<int>(dValue) & 0xFF); };
    // Hue 180, saturation 50 and lightness 25 give 0x19327F: 25, 50 and 127, the last being 127.5
    // cut down. OnSetColour unpacks the same layout.
    return Byte(dLightness) << 16 | Byte(dSaturation) << 8 | Byte(dHue / 360 * 255);
}
} // namespace

// Writes pixels straight into the bitmap when the target is the wheel's own memory DC, and through
// GDI for another DC or when the bitmap has no pixels. It holds a view of m_bmpBack, so a writer
// is made for one drawing pass and must not outlive a call to Create, which replaces the bitmap.
class GAXColourWheelWnd::PixelWriter
{
public:
    PixelWriter(GAXColourWheelWnd& wheel, CDC* pDC) : m_pDC(pDC)
    {
        if (pDC == &wheel.m_dcMemory)
            m_pixels = wheel.m_bmpBack.Pixels();
    }

    void Set(int x, int y, COLORREF colour) const
    {
        // Direct writes are not clipped by GDI, so the bounds are tested here. A pixel outside the
        // bitmap is dropped.
        if (m_pixels.IsEmpty())
            m_pDC->SetPixelV(x, y, colour);
        else if (x >= 0 && y >= 0 && x < m_pixels.GetSize().cx && y < m_pixels.GetSize().cy)
            m_pixels.At(x, y) = GAXPixel::From(colour);
    }

private:
    CDC* m_pDC;
    GAXPixelView m_pixels;
};

BEGIN_MESSAGE_MAP(GAXColourWheelWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CAPTURECHANGED()
    ON_WM_SIZE()
    ON_MESSAGE(WM_COLOURWHEELSETCOLOUR, &GAXColourWheelWnd::OnSetColour)
END_MESSAGE_MAP()

GAXColourWheelWnd::~GAXColourWheelWnd()
{
    // GDI does not delete a bitmap that is still selected, so the old one goes back into the DC
    // before m_bmpBack is destroyed.
    if (m_hOldBitmap)
        m_dcMemory.SelectObject(m_hOldBitmap);
    // The icon was loaded without LR_SHARED and therefore belongs to this window.
    if (m_hHandleIcon)
        ::DestroyIcon(m_hHandleIcon);
}

int GAXColourWheelWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    if (!CWnd::Create(nullptr, L"", dwStyle, rect, pParent, nID))
        return FALSE;

    CRect rcClient;
    GetClientRect(&rcClient);
    // Sets m_rcClient and m_ptCentre, from which the bitmap and both drawings below are sized.
    OnSize(SIZE_RESTORED, rcClient.Width(), rcClient.Height());
    if (!m_hHandleIcon)
    {
        m_hHandleIcon = static_cast<HICON>(::LoadImageW(GAXResourceModule(), MAKEINTRESOURCEW(IDI_GAX_WHEEL_HANDLE),
                                                        IMAGE_ICON, kHandleSize, kHandleSize, 0));
    }

    if (!m_dcMemory.m_hDC)
        m_dcMemory.CreateCompatibleDC(nullptr);
    // On a repeated call the previous bitmap must leave the DC before the assignment below
    // replaces it.
    if (m_hOldBitmap)
        m_dcMemory.SelectObject(m_hOldBitmap);
    m_bmpBack = GAXDibSection(m_rcClient.Size());
    m_hOldBitmap = m_bmpBack.m_hObject ? m_dcMemory.SelectObject(m_bmpBack.m_hObject) : nullptr;
    m_dcMemory.FillSolidRect(&m_rcClient, ::GetSysColor(COLOR_BTNFACE));
    // Draws the ring once for the life of the bitmap, since its colours do not depend on the
    // chosen one. The square has to be drawn again for each new hue.
    DrawHueWheel(&m_dcMemory);
    DrawLuminanceAndSaturation(&m_dcMemory, 0);
    return TRUE;
}

COLORREF GAXColourWheelWnd::GetRGB() const
{
    // The members are percentages, while HSLToRGB takes fractions from 0 to 1.
    return Kernel::HSLToRGB(m_dHue, m_dSaturation / 100, m_dLightness / 100);
}

DWORD GAXColourWheelWnd::GetHSV() const
{
    const auto Byte = [](double dValue) { return static_cast<DWORD>(static_cast<int>(dValue) & 0xFF); };
    // Here saturation and lightness are scaled to bytes as well, unlike in PackedHSL, which keeps
    // them as percentages. A lightness of 50 becomes 127.
    return Byte(m_dLightness * 2.55) << 16 | Byte(m_dSaturation * 2.55) << 8 | Byte(m_dHue / 360 * 255);
}

void GAXColourWheelWnd::GetHSL(double& dHue, double& dSaturation, double& dLightness) const
{
    dHue = m_dHue;
    dSaturation = m_dSaturation;
    dLightness = m_dLightness;
}

void GAXColourWheelWnd::SetHSLColour(double dHue, double dSaturation, double dLightness, bool bNotify)
{
    m_dHue = dHue;
    m_dSaturation = dSaturation;
    m_dLightness = dLightness;
    // Before Create there is no image, and the values are simply kept.
    if (m_dcMemory.m_hDC)
        DrawLuminanceAndSaturation(&m_dcMemory, m_dHue);
    Repaint();
    if (bNotify && m_hWnd && IsWindowEnabled())
    {
        // The parameters are zero, so a receiver has to ask the wheel for its colour, for instance
        // with GetHSL.
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COLOURWHEELCHANGED, 0, 0);
    }
}

void GAXColourWheelWnd::SetRGBColour(COLORREF colour, bool bNotify)
{
    const Kernel::HSL hsl = Kernel::RGBToHSL(colour);
    // RGBToHSL gives saturation and lightness as fractions, which become percentages here.
    SetHSLColour(hsl.dHue, hsl.dSaturation * 100, hsl.dLightness * 100, bNotify);
}

void GAXColourWheelWnd::AddDefaultColours()
{
    CWnd* pParent = GetParent();
    if (!pParent)
        return;
    // The sends below use the plain handle, not the CWnd pointer, because a handler could destroy
    // the parent, and SendMessage to a handle that no longer exists just fails.
    const HWND hParent = pParent->m_hWnd;
    for (int nHue = 0; nHue < 360; nHue += kDefaultHueStep)
    {
        // Six hues in eight shades make 48 colours. The lightness runs from 1/9 to 8/9, which
        // leaves out black and white; the greys below add those, running from 0/7 to 7/7.
        for (int nShade = 1; nShade <= kDefaultShades; ++nShade)
        {
            const COLORREF colour = Kernel::HSLToRGB(nHue, 1.0, nShade / (kDefaultShades + 1.0));
            ::SendMessageW(hParent, WM_COLOURWHEELADDDEFAULT, colour, 0);
        }
    }
    for (int nGrey = 0; nGrey < kDefaultShades; ++nGrey)
    {
        const COLORREF colour = Kernel::HSLToRGB(0, 0, nGrey / (kDefaultShades - 1.0));
        ::SendMessageW(hParent, WM_COLOURWHEELADDDEFAULT, colour, 0);
    }
}

void GAXColourWheelWnd::SetPixel(int x, int y, COLORREF colour)
{
    // Changes only the image in memory; the screen shows it at the next paint.
    if (m_dcMemory.m_hDC)
        PixelWriter(*this, &m_dcMemory).Set(x, y, colour);
}

LRESULT GAXColourWheelWnd::OnSetColour(WPARAM wParam, LPARAM lParam)
{
    // An lParam of zero marks wParam as a COLORREF, and any other value marks it as packed hue,
    // saturation and lightness.
    const bool bFromRGB = lParam == 0;
    const auto colour = static_cast<COLORREF>(wParam);
    if (bFromRGB)
    {
        const Kernel::HSL hsl = Kernel::RGBToHSL(colour);
        // Notification is off because this method sends its own message below, with the colour in
        // its parameters.
        SetHSLColour(hsl.dHue, hsl.dSaturation * 100, hsl.dLightness * 100, false);
    }
    else
    {
        // The hue byte is spread back over 360 degrees. 0x19327F gives a hue of about 179.3, a
        // saturation of 50 and a lightness of 25, so a hue may come back slightly lower than it
        // was packed.
        SetHSLColour((wParam & 0xFF) / 255.0 * 360, wParam >> 8 & 0xFF, wParam >> 16 & 0xFF, false);
    }

    if (IsWindowEnabled())
    {
        if (CWnd* pParent = GetParent())
        {
            if (bFromRGB)
                pParent->SendMessage(WM_COLOURWHEELCHANGED, colour, PackedHSL(m_dHue, m_dSaturation, m_dLightness));
            else
                pParent->SendMessage(WM_COLOURWHEELCHANGED, GetRGB(), static_cast<LPARAM>(wParam));
        }
    }
    return 0;
}

void GAXColourWheelWnd::NotifyColourChanged()
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COLOURWHEELCHANGED, GetRGB(), PackedHSL(m_dHue, m_dSaturation, m_dLightness));
}

void GAXColourWheelWnd::DrawHueWheel(CDC* pDC)
{
    const int nWidth = m_rcClient.Width(), nHeight = m_rcClient.Height();
    m_nOuterRadius = std::min(nWidth, nHeight) / 2;
    m_nInnerRadius = m_nOuterRadius - kRingWidth;
    const COLORREF background = ::GetSysColor(COLOR_BTNFACE);
    const PixelWriter writer(*this, pDC);

    // Only the rows and columns that the outer circle reaches can hold a pixel of the ring.
    const int xCentre = nWidth / 2, yCentre = nHeight / 2;
    const int yFirst = std::max(0, yCentre - m_nOuterRadius), yLast = std::min(nHeight, yCentre + m_nOuterRadius + 1);
    const int xFirst = std::max(0, xCentre - m_nOuterRadius), xLast = std::min(nWidth, xCentre + m_nOuterRadius + 1);
    for (int y = yFirst; y < yLast; ++y)
    {
        for (int x = xFirst; x < xLast; ++x)
        {
            const int dx = x - xCentre, dy = y - yCentre;
            const float fDistance = DistanceOf(dx, dy);
            // The same strict limits as in HitTestWheel, so the pixels drawn are the ones that can
            // be clicked.
            if (!(m_nInnerRadius < fDistance && fDistance < m_nOuterRadius))
                continue;

            COLORREF colour = Kernel::HSLToRGB(AngleOf(dx, dy), 1.0, 0.5);
            // The edges are blended into the background by how far the pixel lies past the whole distance.
            const float fPast = fDistance - std::trunc(fDistance);
            // With an outer radius of 100, a pixel at 99.25 takes a quarter of the background.
            // With an inner radius of 77, one at 77.25 keeps only a quarter of its own colour.
            if (fDistance > m_nOuterRadius - 1)
                colour = Mixed(background, colour, fPast);
            if (fDistance < m_nInnerRadius + 1)
                colour = Mixed(colour, background, fPast);
            writer.Set(x, y, colour);
        }
    }
}

void GAXColourWheelWnd::DrawLuminanceAndSaturation(CDC* pDC, double dHue)
{
    CRect rcSquare = m_rcClient;
    rcSquare.DeflateRect(kSquareMargin, kSquareMargin);
    // Stored for the hit tests, the handle and the conversion of points. In a client no larger
    // than twice the margin the size is zero or less, the loops do not run and nothing is divided
    // by it.
    m_nSquareWidth = rcSquare.Width();
    m_nSquareHeight = rcSquare.Height();
    const PixelWriter writer(*this, pDC);
    for (int y = rcSquare.top; y < rcSquare.bottom; ++y)
    {
        // Black is at the top and white at the bottom, while saturation grows from left to right.
        // In a square of 96, column 48 has a saturation of 0.5.
        const float fLightness = static_cast<float>(y - rcSquare.top) / static_cast<float>(m_nSquareHeight);
        for (int x = rcSquare.left; x < rcSquare.right - kSquareColumnsLeft; ++x)
        {
            const float fSaturation = static_cast<float>(x - rcSquare.left) / static_cast<float>(m_nSquareWidth);
            writer.Set(x, y, Kernel::HSLToRGB(dHue, fSaturation, fLightness));
        }
    }
}

void GAXColourWheelWnd::DrawWheelHandle(CDC* pDC, double dHue)
{
    if (!m_hHandleIcon)
        return;
    // The handle runs along the middle of the ring, 88.5 pixels out for radii of 77 and 100.
    // Cosine and sine with y downwards match AngleOf, so the handle lies under the point that was
    // picked.
    const double dMiddle = (m_nInnerRadius + m_nOuterRadius) * 0.5;
    const double dAngle = dHue * kRadiansPerDegree;
    // Worked in single precision, as the handle has always been placed.
    const float fx = static_cast<float>(std::cos(dAngle) * dMiddle) + static_cast<float>(m_ptCentre.x);
    const float fy = static_cast<float>(std::sin(dAngle) * dMiddle) + static_cast<float>(m_ptCentre.y);
    ::DrawIconEx(pDC->m_hDC, static_cast<int>(fx - kHandleCentre), static_cast<int>(fy - kHandleCentre), m_hHandleIcon,
                 kHandleSize, kHandleSize, 0, nullptr, DI_NORMAL);
}

void GAXColourWheelWnd::DrawSquareHandle(CDC* pDC)
{
    if (!m_hHandleIcon)
        return;
    // The reverse of GetSaturation and GetLightness. With the centre at 100, a width of 96 and a
    // saturation of 25, x is 100 - 48 + 24 = 76.
    const int x = m_ptCentre.x - m_nSquareWidth / 2 + static_cast<int>(m_nSquareWidth * m_dSaturation / 100);
    const int y = m_ptCentre.y - m_nSquareHeight / 2 + static_cast<int>(m_nSquareHeight * m_dLightness / 100);
    ::DrawIconEx(pDC->m_hDC, x - kHandleCentre, y - kHandleCentre, m_hHandleIcon, kHandleSize, kHandleSize, 0, nullptr,
                 DI_NORMAL);
}

bool GAXColourWheelWnd::HitTestWheel(CPoint pt) const
{
    const float fDistance = DistanceOf(pt.x - m_ptCentre.x, pt.y - m_ptCentre.y);
    return m_nInnerRadius < fDistance && fDistance < m_nOuterRadius;
}

bool GAXColourWheelWnd::HitTestSquare(CPoint pt) const
{
    return m_ptCentre.x - m_nSquareWidth / 2 < pt.x && pt.x < m_ptCentre.x + m_nSquareWidth / 2 &&
           m_ptCentre.y - m_nSquareHeight / 2 < pt.y && pt.y < m_ptCentre.y + m_nSquareHeight / 2;
}

double GAXColourWheelWnd::GetAngleOfPoint(CPoint pt, CPoint ptCentre)
{
    return AngleOf(pt.x - ptCentre.x, pt.y - ptCentre.y);
}

double GAXColourWheelWnd::GetSaturation(CPoint pt) const
{
    if (m_nSquareWidth <= 0)
        return 0;
    // Limited to the square because a drag may go on beyond its edges, where the value stays at 0
    // or 100. With the centre at 100 and a width of 96, x = 76 lies 24 pixels in, which is 25
    // percent.
    return 100.0 / m_nSquareWidth * std::clamp<int>(pt.x - (m_ptCentre.x - m_nSquareWidth / 2), 0, m_nSquareWidth);
}

double GAXColourWheelWnd::GetLightness(CPoint pt) const
{
    if (m_nSquareHeight <= 0)
        return 0;
    return 100.0 / m_nSquareHeight * std::clamp<int>(pt.y - (m_ptCentre.y - m_nSquareHeight / 2), 0, m_nSquareHeight);
}

BOOL GAXColourWheelWnd::OnEraseBkgnd(CDC*)
{
    // Nothing is erased, since OnPaint fills the whole painted area itself; erasing first would
    // make a drag flicker.
    return TRUE;
}

void GAXColourWheelWnd::OnPaint()
{
    CPaintDC paint(this);
    const CRect rcPaint = paint.m_ps.rcPaint;
    GAXMemoryDC dc(&paint, rcPaint, true);
    // A window that has grown since `Create` shows the background beyond the image.
    dc.FillSolidRect(&rcPaint, ::GetSysColor(COLOR_BTNFACE));
    if (m_dcMemory.m_hDC)
    {
        CRect rcImage;
        // Copies only the part of the bitmap that the paint needs. The bitmap keeps its size from
        // Create, even if the window has changed since.
        if (rcImage.IntersectRect(&rcPaint, CRect(CPoint(), m_bmpBack.Pixels().GetSize())))
            dc.BitBlt(rcImage.left, rcImage.top, rcImage.Width(), rcImage.Height(), &m_dcMemory, rcImage.left,
                      rcImage.top, SRCCOPY);
    }
    // The handles are drawn over the copy and never into the bitmap, so moving one leaves no trace
    // to restore.
    DrawWheelHandle(&dc, m_dHue);
    DrawSquareHandle(&dc);
}

void GAXColourWheelWnd::ShowPickCursor(CPoint pt) const
{
    if (HitTestWheel(pt) || HitTestSquare(pt))
    {
        // Elsewhere the cursor is left as it is.
        if (const HCURSOR hCursor = GAXLoadCursor(IDC_GAX_PICK_COLOUR))
            ::SetCursor(hCursor);
    }
}

void GAXColourWheelWnd::Repaint()
{
    // Painted at once, not when the queue is empty, so that the handle keeps pace with the mouse.
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void GAXColourWheelWnd::OnLButtonDown(UINT, CPoint pt)
{
    // The parent's handler runs inside NotifyColourChanged and may destroy this window. The watch
    // is asked after each notification, before a member is touched again.
    const WindowWatch watch(*this);
    if (HitTestWheel(pt))
    {
        m_bRingDrag = true;
        ShowPickCursor(pt);
        // With the capture, moves outside the window still arrive and the drag goes on there.
        SetCapture();
        // Set before the notification, which packs the members and whose receiver may read them
        // back through GetHSL.
        m_dHue = GetAngleOfPoint(pt, m_ptCentre);
        NotifyColourChanged();
        if (!watch.IsAlive())
            return;
        // A new hue recolours the square. A change within the square only moves its handle, so the
        // other branch draws nothing into the bitmap.
        DrawLuminanceAndSaturation(&m_dcMemory, m_dHue);
    }
    else if (HitTestSquare(pt))
    {
        m_bSquareDrag = true;
        ShowPickCursor(pt);
        SetCapture();
        m_dSaturation = GetSaturation(pt);
        m_dLightness = GetLightness(pt);
        NotifyColourChanged();
        if (!watch.IsAlive())
            return;
    }
    else
    {
        Default();
        return;
    }
    Repaint();
}

void GAXColourWheelWnd::OnMouseMove(UINT, CPoint pt)
{
    const WindowWatch watch(*this);
    // During a drag the hit tests are not repeated. On the ring only the direction from the centre
    // counts, however far out the mouse is.
    if (m_bRingDrag)
    {
        // The hue follows the mouse in single precision.
        m_dHue = static_cast<float>(GetAngleOfPoint(pt, m_ptCentre));
        NotifyColourChanged();
        if (!watch.IsAlive())
            return;
        DrawLuminanceAndSaturation(&m_dcMemory, m_dHue);
        Repaint();
    }
    else if (m_bSquareDrag)
    {
        m_dSaturation = GetSaturation(pt);
        m_dLightness = GetLightness(pt);
        NotifyColourChanged();
        if (!watch.IsAlive())
            return;
        Repaint();
    }
    else
    {
        ShowPickCursor(pt);
    }
}

void GAXColourWheelWnd::OnLButtonUp(UINT, CPoint pt)
{
    ShowPickCursor(pt);
    if (m_bRingDrag || m_bSquareDrag)
    {
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED and so runs
        // OnCaptureChanged before it returns.
        m_bRingDrag = m_bSquareDrag = false;
        ReleaseCapture();
    }
}

void GAXColourWheelWnd::OnLButtonDblClk(UINT, CPoint pt)
{
    ShowPickCursor(pt);
}

void GAXColourWheelWnd::OnCaptureChanged(CWnd*)
{
    // A drag whose capture is taken away ends, so that a move without the button changes nothing.
    m_bRingDrag = m_bSquareDrag = false;
}

void GAXColourWheelWnd::OnSize(UINT, int cx, int cy)
{
    m_rcClient.SetRect(0, 0, cx, cy);
    // The same whole-number halves as in DrawHueWheel, so that hits and handles share the centre
    // of the drawn ring.
    m_ptCentre.SetPoint(cx / 2, cy / 2);
}
