/*
 * Shows a sheet with a chequered picture whose corners follow a transform frame. The frame, a
 * GAXTransformQuad, holds the corners and the state of a drag; the panel passes it mouse and key
 * input along with ToDevice, the mapping from document to window, which is worked out afresh from
 * the client size at each call. AfterChange then renews cursor, hint and picture. Capture and drag
 * belong together: a drag is given up by releasing the capture, and OnCaptureChanged then cancels
 * it in the frame.
 */
#include <scenes/colour/transform/TransformPanel.h>

#include <app/Scene.h>
#include <scenes/colour/ColourIds.h>

#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>

namespace Showcase
{
namespace
{
// The document, in pixels of a 96 DPI screen.
constexpr CSize kSheet(640, 440);
constexpr int kSheetMargin = 8;
constexpr int kTitleGap = 10;
/// Below the sheet: the gap, and three lines of its title.
constexpr int kTitleRoom = kTitleGap + 48;
// Bottom left, bottom right, top right, top left, as y grows downwards. DrawPicture lists the
// corners of its unit square in the same order.
const Q2DDblQuad kPicture({150, 330}, {470, 330}, {470, 110}, {150, 110});
// Level guides are values of y, upright ones of x.
const GAXTransformQuad::GuideSet kLevelGuides = {70, 390};
const GAXTransformQuad::GuideSet kUprightGuides = {90, 550};
constexpr int kCells = 8;
constexpr double kTolerance = 8;

constexpr COLORREF kDesk = RGB(214, 219, 227);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kGuide = RGB(120, 170, 235);
constexpr COLORREF kGuideOn = RGB(20, 90, 220);
constexpr COLORREF kCellColours[] = {RGB(233, 120, 76), RGB(250, 200, 90)};
constexpr COLORREF kFoldedPicture = RGB(240, 190, 170);

/// Where a point of the unit square lies in the picture.
Q2DDblPoint InPicture(const Q2DMatrix3x3& fromSquare, double dAcross, double dDown)
{
    return fromSquare.Project({dAcross, dDown});
}
} // namespace

BEGIN_MESSAGE_MAP(TransformPanel, CWnd)
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SYSKEYDOWN()
    ON_WM_SYSKEYUP()
    ON_WM_SIZE()
    ON_COMMAND(ID_TRANSFORM_RESET, &TransformPanel::OnReset)
    ON_COMMAND_RANGE(ID_TRANSFORM_SNAP, ID_TRANSFORM_PERSPECTIVE, &TransformPanel::OnToggle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TRANSFORM_SNAP, ID_TRANSFORM_PERSPECTIVE, &TransformPanel::OnUpdateToggle)
END_MESSAGE_MAP()

TransformPanel::TransformPanel(std::function<void(LPCWSTR)> showHint) : m_showHint(std::move(showHint))
{
    // Makes the first frame. From here on m_pFrame is set, and the other methods use it without a
    // test.
    Rebuild(m_bProportional, m_bKeepConvex);
    m_pFrame->SetPoints(kPicture);
}

BOOL TransformPanel::Create(CWnd* pParent, UINT nID)
{
    return CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(), pParent, nID);
}

// At 96 DPI a client area of 800 by 600 has room for full size, so the scale is 1 and the sheet
// starts at (80, 51). One of 500 by 400 leaves 484 by 326 once margins and title are taken off;
// 326 / 440 is the smaller ratio, so the scale is about 0.74.
Q2DLtPlanar TransformPanel::ToDevice() const
{
    // The sheet at the size of the screen, in the middle of the window, with its title below it. A window too small
    // for both shows the sheet smaller.
    double dScale = Scaled(1000) / 1000.0;
    CRect rcClient(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&rcClient);
    const int nTitleRoom = Scaled(kTitleRoom);
    if (!rcClient.IsRectEmpty())
    {
        const double dRoomX = rcClient.Width() - 2.0 * Scaled(kSheetMargin);
        const double dRoomY = rcClient.Height() - 2.0 * Scaled(kSheetMargin) - nTitleRoom;
        // In a tiny window the room can be zero or negative; the lower bound keeps the scale
        // positive, so the sheet neither vanishes nor flips.
        dScale = std::max(0.1, std::min({dScale, dRoomX / kSheet.cx, dRoomY / kSheet.cy}));
    }
    const double dLeft = (rcClient.Width() - kSheet.cx * dScale) / 2;
    const double dTop = (rcClient.Height() - nTitleRoom - kSheet.cy * dScale) / 2;
    // The shift comes after the scaling because dLeft and dTop are already in window pixels.
    return Q2DLtPlanar(Q2DMatrix3x3::Scaling(dScale, dScale) * Q2DMatrix3x3::Translation(dLeft, dTop));
}

// Whether the frame is proportional or stays convex is passed to its constructor, so a change of
// either makes a new frame. The other settings have to be applied to it again.
void TransformPanel::Rebuild(bool bProportional, bool bKeepConvex)
{
    // Assignment carries where the frame is and leaves the new one's settings alone.
    auto pFrame = std::make_unique<GAXTransformQuad>(kTolerance, bProportional, bKeepConvex);
    pFrame->SetPerspective(m_bPerspective);
    pFrame->SetSnapToGuides(m_bSnap);
    pFrame->SetGuides(kLevelGuides, kUprightGuides);
    // There is no earlier frame when the constructor calls this.
    if (m_pFrame)
        *pFrame = *m_pFrame;
    m_pFrame = std::move(pFrame);
    m_bProportional = bProportional;
    m_bKeepConvex = bKeepConvex;
}

void TransformPanel::AfterChange()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    // Commands and keys also lead here while the mouse is over some other window, whose cursor
    // must be left alone unless a drag is on.
    if (m_pFrame->InDrag() || ::WindowFromPoint(pt) == m_hWnd)
        ::SetCursor(m_pFrame->GetCursor());
    ShowHint();
    Invalidate(FALSE);
}

void TransformPanel::ShowHint()
{
    if (m_showHint)
        m_showHint(m_pFrame->GetHintLine());
}

void TransformPanel::OnPaint()
{
    CPaintDC paint(this);
    // The layers are put together off screen, so the window does not flicker as they cover one
    // another.
    GAXMemoryDC dc(&paint, paint.m_ps.rcPaint, true);
    dc.FillSolidRect(&paint.m_ps.rcPaint, kDesk);
    DrawSheet(dc);
    DrawGuides(dc);
    DrawPicture(dc);
    // Comes last, since XOR drawing works on the pixels already there and a later layer would
    // cover it.
    m_pFrame->DrawXor(&dc, ToDevice());
}

void TransformPanel::DrawSheet(CDC& dc) const
{
    const Q2DLtPlanar toDevice = ToDevice();
    // The mapping only scales and shifts, so two opposite corners are enough for the sheet.
    const CRect rcSheet(CPoint(toDevice.ApplyTo({0, 0})),
                        CPoint(toDevice.ApplyTo({double(kSheet.cx), double(kSheet.cy)})));
    CRect rcShadow = rcSheet;
    rcShadow.OffsetRect(Scaled(3), Scaled(3));
    dc.FillSolidRect(&rcShadow, RGB(170, 176, 186));
    dc.FillSolidRect(&rcSheet, kPaper);

    CString strTitle;
    strTitle.LoadString(IDS_TRANSFORM_TITLE);
    CRect rcText = rcSheet;
    rcText.top = rcSheet.bottom + Scaled(kTitleGap);
    rcText.bottom = rcSheet.bottom + Scaled(kTitleRoom);
    const ScopedSelect font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(60, 64, 72));
    dc.DrawText(strTitle, &rcText, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

void TransformPanel::DrawGuides(CDC& dc) const
{
    const Q2DLtPlanar toDevice = ToDevice();
    // A guide that a handle lies on is drawn stronger.
    const auto IsOccupied = [&](double dValue, bool bLevel) {
        // The count does not say which guide was met, so the frame is asked about a set that holds
        // just this one.
        const GAXTransformQuad::GuideSet one = {dValue};
        // Relies on the handles being numbered without gaps between these two.
        for (int n = GAXTransformQuad::handleTopLeft; n <= GAXTransformQuad::handleBottomRight; ++n)
        {
            const Q2DDblPoint pt = m_pFrame->GetHandlePoint(GAXTransformQuad::Handle(n));
            if (m_pFrame->GetSnappedCount(toDevice, pt, one, bLevel) > 0)
                return true;
        }
        return false;
    };
    const auto Draw = [&](Q2DDblPoint from, Q2DDblPoint to, bool bOccupied) {
        // The width stays at 1 because GDI draws a dashed pen of this kind only at that width.
        CPen pen(bOccupied ? PS_SOLID : PS_DASH, 1, bOccupied ? kGuideOn : kGuide);
        const ScopedSelect select(dc, pen);
        // Lets the paper show through the gaps between the dashes.
        dc.SetBkMode(TRANSPARENT);
        dc.MoveTo(toDevice.ApplyTo(from));
        dc.LineTo(toDevice.ApplyTo(to));
    };
    // A guide is drawn strong only while snapping is on, even if a handle happens to lie on it.
    for (const double dY : kLevelGuides)
        Draw({0, dY}, {double(kSheet.cx), dY}, m_bSnap && IsOccupied(dY, true));
    for (const double dX : kUprightGuides)
        Draw({dX, 0}, {dX, double(kSheet.cy)}, m_bSnap && IsOccupied(dX, false));
}

void TransformPanel::DrawPicture(CDC& dc) const
{
    const Q2DLtPlanar toDevice = ToDevice();
    Q2DDblQuad corners;
    m_pFrame->GetPoints(corners);
    // Corner n of the square goes with corner n of the frame; a different order would turn or
    // mirror the picture.
    const Q2DDblQuad square({0, 1}, {1, 1}, {1, 0}, {0, 0});
    Q2DMatrix3x3 fromSquare;
    // Without an outline the cells meet edge to edge and no grid is drawn over them.
    const ScopedSelect noPen(dc, ::GetStockObject(NULL_PEN));
    // Infer fills fromSquare with the mapping from the unit square to the corners, which the cells
    // below depend on.
    if (!corners.IsConvex() || !fromSquare.Infer(corners, square))
    {
        // A folded frame has no picture that follows it; its outline shows where it is.
        const CBrush brush(kFoldedPicture);
        const ScopedSelect select(dc, brush);
        POINT points[Q2DDblQuad::kCorners];
        for (int n = 0; n < Q2DDblQuad::kCorners; ++n)
            points[n] = CPoint(toDevice.ApplyTo(corners[n]));
        dc.Polygon(points, Q2DDblQuad::kCorners);
        return;
    }

    const CBrush brushes[] = {CBrush(kCellColours[0]), CBrush(kCellColours[1])};
    for (int nRow = 0; nRow < kCells; ++nRow)
    {
        for (int nColumn = 0; nColumn < kCells; ++nColumn)
        {
            // Cells are cut evenly in the unit square and each corner is projected by itself, so
            // they narrow with the perspective. Column 1 runs from 0.125 to 0.25, and its right
            // edge is computed just as column 2's left edge, which leaves no gap.
            const double dLeft = double(nColumn) / kCells, dRight = double(nColumn + 1) / kCells;
            const double dTop = double(nRow) / kCells, dBottom = double(nRow + 1) / kCells;
            const POINT points[] = {
                CPoint(toDevice.ApplyTo(InPicture(fromSquare, dLeft, dTop))),
                CPoint(toDevice.ApplyTo(InPicture(fromSquare, dRight, dTop))),
                CPoint(toDevice.ApplyTo(InPicture(fromSquare, dRight, dBottom))),
                CPoint(toDevice.ApplyTo(InPicture(fromSquare, dLeft, dBottom))),
            };
            // Neighbours differ by one in row or column, so they never share a colour.
            const ScopedSelect select(dc, brushes[(nRow + nColumn) % 2]);
            dc.Polygon(points, 4);
        }
    }
}

BOOL TransformPanel::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage)
{
    if (nHitTest != HTCLIENT)
        return CWnd::OnSetCursor(pWnd, nHitTest, nMessage);
    ::SetCursor(m_pFrame->GetCursor());
    return TRUE;
}

void TransformPanel::OnLButtonDown(UINT nFlags, CPoint pt)
{
    // Without the focus, the keys that change a drag would go elsewhere.
    SetFocus();
    m_pFrame->OnLButtonDown(ToDevice(), pt, nFlags);
    // A press that starts no drag takes no capture, so other windows still get the mouse.
    if (m_pFrame->InDrag())
        SetCapture();
    AfterChange();
}

void TransformPanel::OnMouseMove(UINT, CPoint pt)
{
    // Moving without a drag changes just the cursor and the hint, so the window is not painted
    // again for it.
    const bool bInDrag = m_pFrame->InDrag();
    m_pFrame->OnMouseMove(ToDevice(), pt);
    ::SetCursor(m_pFrame->GetCursor());
    ShowHint();
    if (bInDrag)
        Invalidate(FALSE);
}

void TransformPanel::OnLButtonUp(UINT, CPoint pt)
{
    // After a cancelled drag the button is still down, and letting it go must do nothing.
    if (!m_pFrame->InDrag())
        return;
    // The frame must finish the drag before the capture goes: ReleaseCapture sends
    // WM_CAPTURECHANGED at once, and OnCaptureChanged would cancel a drag that is still on.
    m_pFrame->OnLButtonUp(ToDevice(), pt);
    ReleaseCapture();
    AfterChange();
}

void TransformPanel::OnCaptureChanged(CWnd*)
{
    // Escape, or another window taking the mouse, puts the frame back.
    if (!m_pFrame->InDrag())
        return;
    m_pFrame->OnDragCancel();
    AfterChange();
}

// Escape in a drag only releases the capture; OnCaptureChanged does the cancelling and the
// refresh. Keys that the frame does not use go on to the default handling.
void TransformPanel::OnKeyDown(UINT nKey, UINT nRepeats, UINT nFlags)
{
    if (nKey == VK_ESCAPE && m_pFrame->InDrag())
        ReleaseCapture();
    else if (m_pFrame->OnKeyChange(ToDevice(), nKey, nRepeats, nFlags))
        AfterChange();
    else
        Default();
}

void TransformPanel::OnKeyUp(UINT nKey, UINT nRepeats, UINT nFlags)
{
    if (m_pFrame->OnKeyChange(ToDevice(), nKey, nRepeats, nFlags))
        AfterChange();
    else
        Default();
}

void TransformPanel::OnSysKeyDown(UINT nKey, UINT nRepeats, UINT nFlags)
{
    if (m_pFrame->OnSysKeyChange(ToDevice(), nKey, nRepeats, nFlags))
        AfterChange();
    else
        Default();
}

void TransformPanel::OnSysKeyUp(UINT nKey, UINT nRepeats, UINT nFlags)
{
    // Alt is a modifier here, so letting it go does not open the menu.
    if (m_pFrame->OnSysKeyChange(ToDevice(), nKey, nRepeats, nFlags))
        AfterChange();
    else
        Default();
}

void TransformPanel::OnSize(UINT, int, int)
{
    // Scale and position both depend on the client size, so the whole picture moves.
    Invalidate(FALSE);
}

void TransformPanel::OnReset()
{
    // Cancels a drag first, through OnCaptureChanged. If it stayed on, cancelling it later would
    // undo the reset.
    if (m_pFrame->InDrag())
        ReleaseCapture();
    m_pFrame->SetPoints(kPicture);
    m_pFrame->ResetCentre();
    AfterChange();
}

// Snapping and perspective can be switched on the frame in place; the other two need a new one
// from Rebuild, which also updates their members.
void TransformPanel::OnToggle(UINT nID)
{
    switch (nID)
    {
    case ID_TRANSFORM_SNAP:
        m_bSnap = !m_bSnap;
        m_pFrame->SetSnapToGuides(m_bSnap);
        break;
    case ID_TRANSFORM_PROPORTIONAL:
        Rebuild(!m_bProportional, m_bKeepConvex);
        break;
    case ID_TRANSFORM_CONVEX:
        Rebuild(m_bProportional, !m_bKeepConvex);
        break;
    case ID_TRANSFORM_PERSPECTIVE:
        m_bPerspective = !m_bPerspective;
        m_pFrame->SetPerspective(m_bPerspective);
        break;
    default:
        break;
    }
    AfterChange();
}

void TransformPanel::OnUpdateToggle(CCmdUI* pCmdUI)
{
    // The order must match that of the command IDs, which run without gaps from snap to
    // perspective: the third ID gives index 2, m_bKeepConvex.
    const bool bChecked[] = {m_bSnap, m_bProportional, m_bKeepConvex, m_bPerspective};
    pCmdUI->SetCheck(bChecked[pCmdUI->m_nID - ID_TRANSFORM_SNAP]);
}
} // namespace Showcase
