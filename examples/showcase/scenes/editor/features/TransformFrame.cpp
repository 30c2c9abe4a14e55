// The free-transform frame round the shape. Its handles move, scale, rotate, skew and distort the shape, Shift, Ctrl
// and Alt change what a drag does even in mid-drag, and the frame snaps to the page's guides.

#include <scenes/editor/EditorFrame.h>

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelUI/colour/transform/GAXTransformQuad.h>

namespace Showcase
{
namespace
{
/// How near, in pixels of a 96 DPI screen, a handle or an edge is hit, and how far outside the rotate zone reaches.
constexpr double kTolerance = 6;
constexpr double kRotateReach = 32;
constexpr double kMarginMillimetres = 10;
constexpr COLORREF kGuide = RGB(120, 170, 235);
constexpr COLORREF kGuideOn = RGB(20, 90, 220);

class TransformFrame : public EditorFeature, PageTool
{
public:
    explicit TransformFrame(EditorFrame& frame) : EditorFeature(frame), m_quad(Scaled(kTolerance), false, true)
    {
        m_quad.SetDistanceForRotate(Scaled(kRotateReach));
        m_quad.SetSnapToGuides(true);
        m_quad.SetGuides(m_levelGuides, m_uprightGuides);
        Follow();
        m_view.AddTool(*this);
    }

private:
    /// The page's guides: its margins and its middle lines, in millimetres.
    const GAXTransformQuad::GuideSet m_levelGuides = {kMarginMillimetres, kPageSize.y / 2,
                                                      kPageSize.y - kMarginMillimetres};
    const GAXTransformQuad::GuideSet m_uprightGuides = {kMarginMillimetres, kPageSize.x / 2,
                                                        kPageSize.x - kMarginMillimetres};

    Q2DLtPlanar ToDevice() const
    {
        const Viewport viewport = m_view.GetViewport();
        return Q2DLtPlanar(Q2DMatrix3x3::Scaling(viewport.scale, viewport.scale) *
                           Q2DMatrix3x3::Translation(viewport.origin.x, viewport.origin.y));
    }

    bool IsShown() const { return m_document.GetShape().bVisible && m_quad.IsValid(); }

    /// Lays the frame on the shape's box, whose corners run from the top left and the frame's from the bottom left.
    void Follow()
    {
        const Shape& shape = m_document.GetShape();
        if (!shape.bVisible)
        {
            m_quad.Clear();
            return;
        }
        const Contour box = shape.Box();
        const auto point = [&](int n) { return Q2DDblPoint(box[n].x, box[n].y); };
        m_quad.SetPoints(Q2DDblQuad(point(3), point(2), point(1), point(0)));
        // A fixed point left free where the frame was empty cannot come back by itself.
        if (!m_quad.IsValid())
            m_quad.ResetCentre();
    }

    /// What the drag does now, as Shift, Ctrl and Alt have made it.
    GAXTransformQuad::Transform Operation() const { return GAXTransformQuad::GetOperation(m_quad.GetTransform()); }

    /// The shape that the frame's corners give, or the one at the press when they give none.
    Shape Shaped(GAXTransformQuad::Transform operation) const
    {
        Q2DDblQuad quad;
        m_quad.GetPoints(quad);
        Shape shape = m_start;
        const auto vector = [&](int n) { return Vector{quad[n].x, quad[n].y}; };
        // Only a turn changes the angle: a skew or a distortion keeps it, and goes into the form.
        const bool bTurns = operation == GAXTransformQuad::transformRotate;
        if (!shape.SetBox({vector(3), vector(2), vector(1), vector(0)},
                          bTurns ? std::nullopt : std::optional(m_start.angle)))
            return m_start;
        return shape;
    }

    /// The name under which the change that an operation makes is undone.
    static CString ChangeName(GAXTransformQuad::Transform operation)
    {
        switch (operation)
        {
        case GAXTransformQuad::transformTranslate:
            return L"Move";
        case GAXTransformQuad::transformRotate:
            return L"Rotate";
        case GAXTransformQuad::transformDistortCorner:
            return L"Distort";
        case GAXTransformQuad::transformSkewEdge:
            return L"Skew";
        default:
            return L"Resize";
        }
    }

    void ShowHint(bool bNear)
    {
        const CString strHint = bNear ? m_quad.GetHintLine() : CString();
        const CString strShown = std::exchange(m_strHint, strHint);
        if (strShown == strHint)
            return;
        if (!strHint.IsEmpty())
            m_frame.SetMessageText(strHint);
        // A menu's prompt may have taken the line since, and stays.
        else if (CWnd* pBar = m_frame.GetMessageBar(); pBar && pBar->GetWindowText() == strShown)
            m_frame.SetMessageText(AFX_IDS_IDLEMESSAGE);
    }

    /// After each step: the shape follows the frame, and cursor and hint tell what the drag does now.
    void AfterStep()
    {
        if (m_quad.InDrag())
            m_document.Preview(Shaped(Operation()));
        if (m_quad.InDrag() || m_quad.IsNearQuad())
            ::SetCursor(m_quad.GetCursor());
        ShowHint(m_quad.IsNearQuad());
        m_view.Invalidate(FALSE);
    }

    void Draw(CDC& dc) override
    {
        if (!IsShown())
            return;
        DrawGuides(dc);
        m_quad.DrawXor(&dc, ToDevice());
    }

    /// Dashed across the page; solid where a handle of the frame lies on one.
    void DrawGuides(CDC& dc) const
    {
        const Q2DLtPlanar toDevice = ToDevice();
        const auto occupied = [&](double value, bool bLevel) {
            const GAXTransformQuad::GuideSet one = {value};
            for (int n = GAXTransformQuad::handleCentre; n <= GAXTransformQuad::handleBottomRight; ++n)
            {
                const Q2DDblPoint pt = m_quad.GetHandlePoint(GAXTransformQuad::Handle(n));
                if (m_quad.GetSnappedCount(toDevice, pt, one, bLevel) > 0)
                    return true;
            }
            return false;
        };
        const auto draw = [&](Vector from, Vector to, bool bOccupied) {
            CPen pen(bOccupied ? PS_SOLID : PS_DOT, 1, bOccupied ? kGuideOn : kGuide);
            const ScopedSelect select(dc, pen);
            dc.SetBkMode(TRANSPARENT);
            dc.MoveTo(m_view.GetViewport().ToPoint(from));
            dc.LineTo(m_view.GetViewport().ToPoint(to));
        };
        for (const double y : m_levelGuides)
            draw({0, y}, {kPageSize.x, y}, occupied(y, true));
        for (const double x : m_uprightGuides)
            draw({x, 0}, {x, kPageSize.y}, occupied(x, false));
    }

    bool OnPress(CPoint pt, UINT nFlags) override
    {
        if (!IsShown())
            return false;
        m_start = m_document.GetShape();
        m_quad.OnLButtonDown(ToDevice(), pt, nFlags);
        if (!m_quad.InDrag())
            return false;
        AfterStep();
        return true;
    }

    void OnDrag(CPoint pt, UINT) override
    {
        m_quad.OnMouseMove(ToDevice(), pt);
        AfterStep();
    }

    void OnRelease(CPoint pt, UINT) override
    {
        // Asked before the release ends the drag, after which the frame tells what a hover would do.
        const GAXTransformQuad::Transform operation = Operation();
        m_quad.OnLButtonUp(ToDevice(), pt);
        // Moving the fixed point alone changes no shape, and so records nothing.
        if (m_quad.IsDragAltered())
            m_document.Change(ChangeName(operation), Shaped(operation));
        else
            m_document.CancelPreview();
        Follow();
        AfterStep();
    }

    void OnCancel() override
    {
        m_quad.OnDragCancel();
        m_document.CancelPreview();
        Follow();
        AfterStep();
    }

    HCURSOR CursorAt(CPoint pt) override
    {
        if (!IsShown())
            return nullptr;
        if (!m_quad.InDrag())
            m_quad.UpdateStateForMouseOver(ToDevice(), pt);
        return m_quad.IsNearQuad() ? m_quad.GetCursor() : nullptr;
    }

    /// Hovering: the hint says what a press would do.
    void OnPointerMoved()
    {
        if (m_quad.InDrag())
            return;
        CPoint pt;
        ::GetCursorPos(&pt);
        m_view.ScreenToClient(&pt);
        if (IsShown() && m_view.GetPointer())
            m_quad.UpdateStateForMouseOver(ToDevice(), pt);
        else
            m_quad.SetState(GAXTransformQuad::stateNone);
        ShowHint(m_quad.IsNearQuad());
    }

    /// Shift, Ctrl and Alt change the drag on the spot, and the cursor of the hover. In a drag the view does not see
    /// them, so that Alt does not open the menu.
    bool PreTranslateMessage(MSG& msg) override
    {
        if (msg.hwnd != m_view.m_hWnd || !IsShown() || !(m_quad.InDrag() || m_quad.IsNearQuad()))
            return false;
        const UINT nKey = static_cast<UINT>(msg.wParam);
        const UINT nRepeat = LOWORD(msg.lParam);
        const UINT nFlags = HIWORD(msg.lParam);
        int nTaken = 0;
        switch (msg.message)
        {
        case WM_KEYDOWN:
        case WM_KEYUP:
            nTaken = m_quad.OnKeyChange(ToDevice(), nKey, nRepeat, nFlags);
            break;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            nTaken = m_quad.OnSysKeyChange(ToDevice(), nKey, nRepeat, nFlags);
            break;
        default:
            return false;
        }
        if (!nTaken)
            return false;
        AfterStep();
        return m_quad.InDrag();
    }

    GAXTransformQuad m_quad;
    Shape m_start;
    CString m_strHint;
    Connection m_shapeChanged = m_document.changed.Connect([this] {
        if (!m_quad.InDrag())
            Follow();
    });
    Connection m_pointerMoved = m_view.pointerMoved.Connect([this] { OnPointerMoved(); });
    // A new drawing turns about its centre again.
    Connection m_restarted = m_document.restarted.Connect([this] {
        m_quad.ResetCentre();
        m_view.Invalidate(FALSE);
    });
};

// After the move tool, so that the frame is offered the mouse first.
const EditorFeatures::Entry<TransformFrame> entry(EditorFeature::kTools + 10);
} // namespace
} // namespace Showcase
