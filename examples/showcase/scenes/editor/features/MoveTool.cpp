// Dragging the shape about the page.

#include <scenes/editor/EditorFrame.h>

namespace Showcase
{
namespace
{
// Drags the shape with the mouse: a press on it keeps the shape and the page point gripped, each
// step previews the shape moved by the distance from that point, and the release makes the same
// move a single change.
class MoveTool : public EditorFeature, PageTool
{
public:
    explicit MoveTool(EditorFrame& frame) : EditorFeature(frame) { m_view.AddTool(*this); }

private:
    Vector OnPage(CPoint pt) const { return m_view.GetViewport().ToPage(pt); }
    bool IsOnShape(CPoint pt) const { return m_document.GetShape().Contains(OnPage(pt)); }

    Shape MovedTo(CPoint pt) const
    {
        Shape shape = m_start;
        // Counted from the press, not from the last step, so that steps do not add up: gripped at
        // (50, 50) and now at (60, 45), a centre of (100, 100) becomes (110, 95).
        shape.centre = m_start.centre + (OnPage(pt) - m_grip);
        return shape;
    }

    bool OnPress(CPoint pt, UINT) override
    {
        m_start = m_document.GetShape();
        m_grip = OnPage(pt);
        return IsOnShape(pt);
    }

    void OnDrag(CPoint pt, UINT) override { m_document.Preview(MovedTo(pt)); }
    void OnRelease(CPoint pt, UINT) override { m_document.Change(L"Move", MovedTo(pt)); }
    void OnCancel() override { m_document.CancelPreview(); }
    HCURSOR CursorAt(CPoint pt) override { return IsOnShape(pt) ? ::LoadCursorW(nullptr, IDC_SIZEALL) : nullptr; }

    Shape m_start;
    Vector m_grip;
};

const EditorFeatures::Entry<MoveTool> entry(EditorFeature::kTools);
} // namespace
} // namespace Showcase
