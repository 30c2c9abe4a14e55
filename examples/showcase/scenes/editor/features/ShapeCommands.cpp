// The Shape menu.

#include <scenes/editor/EditorFrame.h>

#include <cmath>

namespace Showcase
{
namespace
{
// Turns the Shape menu's commands into changes of the document's shape. Each handler works out one
// new value, and Set puts it into a copy of the shape and hands that to the document under the
// name of the change. The update handlers read the same shape to check, mark or disable the items.
constexpr double kDegreesPerStep = 15;

Shape::Kind KindOf(UINT nID)
{
    // The command ids must run in the order of Shape::Kind, whose first kind is 0; OnKind and the
    // radio marks both rest on this.
    return static_cast<Shape::Kind>(nID - ID_SHAPE_RECTANGLE);
}

class ShapeCommands : public EditorFeature
{
public:
    using EditorFeature::EditorFeature;

private:
    const Shape& Current() const { return m_document.GetShape(); }

    template <class Value>
    void Set(LPCWSTR pszChange, Value Shape::*pProperty, Value value)
    {
        Shape shape = Current();
        shape.*pProperty = value;
        m_document.Change(pszChange, shape);
    }

    // fmod keeps the sign of its dividend, so 360 is added first: a turn of -15 from 0 gives 345
    // and not -15, and a turn of 15 from 350 gives 5.
    void Rotate(double degrees) { Set(L"Rotate", &Shape::angle, std::fmod(Current().angle + degrees + 360, 360)); }

    void OnKind(UINT nID) { Set(L"Change Shape", &Shape::kind, KindOf(nID)); }
    void OnRotateLeft() { Rotate(kDegreesPerStep); }
    void OnRotateRight() { Rotate(-kDegreesPerStep); }
    void OnCentre() { Set(L"Centre", &Shape::centre, kPageSize * 0.5); }
    void OnVisible() { Set(Current().bVisible ? L"Hide" : L"Show", &Shape::bVisible, !Current().bVisible); }

    void OnUpdateKind(CCmdUI* pCmdUI) { pCmdUI->SetRadio(Current().kind == KindOf(pCmdUI->m_nID)); }
    void OnUpdateCentre(CCmdUI* pCmdUI) { pCmdUI->Enable(Current().centre != kPageSize * 0.5); }
    void OnUpdateVisible(CCmdUI* pCmdUI) { pCmdUI->SetCheck(Current().bVisible); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ShapeCommands, EditorFeature)
    ON_COMMAND_RANGE(ID_SHAPE_RECTANGLE, ID_SHAPE_STAR, &ShapeCommands::OnKind)
    ON_COMMAND(ID_SHAPE_ROTATE_LEFT, &ShapeCommands::OnRotateLeft)
    ON_COMMAND(ID_SHAPE_ROTATE_RIGHT, &ShapeCommands::OnRotateRight)
    ON_COMMAND(ID_SHAPE_CENTRE, &ShapeCommands::OnCentre)
    ON_COMMAND(ID_SHAPE_VISIBLE, &ShapeCommands::OnVisible)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SHAPE_RECTANGLE, ID_SHAPE_STAR, &ShapeCommands::OnUpdateKind)
    ON_UPDATE_COMMAND_UI(ID_SHAPE_CENTRE, &ShapeCommands::OnUpdateCentre)
    ON_UPDATE_COMMAND_UI(ID_SHAPE_VISIBLE, &ShapeCommands::OnUpdateVisible)
END_MESSAGE_MAP()

const EditorFeatures::Entry<ShapeCommands> entry;
} // namespace
} // namespace Showcase
