// The context bar: the settings of the shape, for the kind it has. Choosing another kind fills the bar anew.

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/context/ContextIds.h>
#include <scenes/editor/features/toolbars/ToolImages.h>
#include <scenes/editor/features/toolbars/ToolbarsIds.h>

#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXCmdTarget.h>
#include <OrvelUI/toolbars/context/GAXContextBarItems.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Showcase
{
namespace
{
// Builds a bar of settings for the document's shape and keeps the two in step. Fill makes the
// items for one kind of shape, and runs again when a change in the document brings another kind.
// Values go both ways: the items' handlers read a control and give the document an altered copy of
// the shape, while the update handlers write the shape's values back into the controls. Controls
// are looked up by id at each use and not kept, since Fill replaces them.
constexpr double kSmallestSide = 1;
// Both limits are in millimetres and hold for the width and the height alike.
constexpr double kLargestSide = 200;
// Degrees, in the order of the rows in the list of turns.
constexpr int kTurns[] = {0, 15, 30, 36, 45, 60, 72, 90};
const KTUnit::UnitId kMillimetres(KTUnit::Millimetres, 1.0);

CString PercentText(int nPercent)
{
    return CString::Formatted(L"%d %%", nPercent);
}

LPCWSTR NameOf(Shape::Kind kind)
{
    // Any kind without a case of its own is called a star, so a new kind needs one here.
    switch (kind)
    {
    case Shape::Kind::Rectangle:
        return L"Rectangle";
    case Shape::Kind::Ellipse:
        return L"Ellipse";
    default:
        return L"Star";
    }
}

/// Lays its items out again whenever its size changes, as when it is docked at another edge.
class ShapeContextBar : public GAXContextBar
{
protected:
    void OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/)
    {
        // Passes the message on with its original parameters, so the ones above go unused, before
        // the items are laid out.
        Default();
        UpdateItemLayout();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ShapeContextBar, GAXContextBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class ContextBar : public EditorFeature, public GAXCmdTarget
{
public:
    explicit ContextBar(EditorFrame& frame);
    ~ContextBar() override;

    /// The toolbars' stored layout, restored before this, puts the bar back where the user left it. Without one it is
    /// docked after the toolbars, and so lies under them.
    void OnOpened() override
    {
        if (!m_bar.m_pDockBar)
            m_frame.DockControlBar(&m_bar, AFX_IDW_DOCKBAR_TOP);
    }

private:
    void Fill(Shape::Kind kind);
    void AddSide(LPCWSTR pszLabel, int nID);
    GAXUnitSlidingEdit* EditOf(int nID) const;
    template <class Value>
    void Set(LPCWSTR pszChange, Value Shape::*pProperty, Value value);

    void OnSideEntered(UINT nID, NMHDR* pHeader, LRESULT* pResult);
    void OnVisible();
    void OnEven();
    void OnTurn();
    void OnOpacity(CObject* pSender, UINT nCode, UINT nPos, CScrollBar* pScrollBar);
    void OnUpdateSide(CCmdUI* pCmdUI);
    void OnUpdateVisible(CCmdUI* pCmdUI);
    void OnUpdateOpacity(CCmdUI* pCmdUI);
    /// Beside the slider, which has no value of its own to show.
    void ShowOpacity(int nPercent);
    // Needs no condition, as Fill leaves this button out for a star.
    void OnUpdateItem(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    void OnUpdateTurn(CCmdUI* pCmdUI);
    void OnContextBar();
    void OnUpdateContextBar(CCmdUI* pCmdUI);

    // Declared before m_bar, which is given its address, and so destroyed after it.
    GAXBitmapManager m_images{ToolImageSize(), ToolImageSize()};
    ShapeContextBar m_bar;
    // The kind that the present items were made for; empty until the first Fill.
    std::optional<Shape::Kind> m_kind;
    // Declared after the bar and so destroyed before it, as its handler fills the bar.
    Connection m_changed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ContextBar, EditorFeature)
    ON_NOTIFY_RANGE(NM_UNITEDIT_ENTER, ID_CONTEXT_WIDTH, ID_CONTEXT_HEIGHT, &ContextBar::OnSideEntered)
    ON_NOTIFY_RANGE(NM_UNITEDIT_KILLFOCUS, ID_CONTEXT_WIDTH, ID_CONTEXT_HEIGHT, &ContextBar::OnSideEntered)
    ON_NOTIFY_RANGE(NM_UNITEDIT_STEP, ID_CONTEXT_WIDTH, ID_CONTEXT_HEIGHT, &ContextBar::OnSideEntered)
    ON_BN_CLICKED(ID_CONTEXT_VISIBLE, &ContextBar::OnVisible)
    ON_BN_CLICKED(ID_CONTEXT_EVEN, &ContextBar::OnEven)
    ON_CBN_SELCHANGE(ID_CONTEXT_TURN, &ContextBar::OnTurn)
    ON_GAX_SCROLL(ID_CONTEXT_OPACITY, &ContextBar::OnOpacity)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONTEXT_WIDTH, ID_CONTEXT_HEIGHT, &ContextBar::OnUpdateSide)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_VISIBLE, &ContextBar::OnUpdateVisible)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_OPACITY, &ContextBar::OnUpdateOpacity)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_EVEN, &ContextBar::OnUpdateItem)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_TURN, &ContextBar::OnUpdateTurn)
    ON_COMMAND(ID_CONTEXT_BAR, &ContextBar::OnContextBar)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_BAR, &ContextBar::OnUpdateContextBar)
END_MESSAGE_MAP()

ContextBar::ContextBar(EditorFrame& frame) : EditorFeature(frame)
{
    // Filed under the command ids that the two rotate buttons in Fill carry.
    m_images.AddBitmap(ID_SHAPE_ROTATE_LEFT, ToolImage(IDB_TOOL_ROTATE_LEFT));
    m_images.AddBitmap(ID_SHAPE_ROTATE_RIGHT, ToolImage(IDB_TOOL_ROTATE_RIGHT));
    m_bar.SetBitmapManager(&m_images);
    // Skipped when the frame already has its top dock bar, as docking has then been enabled
    // before.
    if (!m_frame.GetControlBar(AFX_IDW_DOCKBAR_TOP))
        m_frame.EnableDocking(CBRS_ALIGN_ANY);
    m_bar.Create(ID_CONTEXT_BAR, L"Context", &m_frame, CSize(Scaled(720), Scaled(32)), TRUE, FALSE, FALSE,
                 WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS);
    m_bar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    m_bar.AddObserver(this);
    AddBroadcast(&m_bar);

    CString strName;
    strName.LoadString(ID_CONTEXT_BAR);
    // The string holds a prompt, a line break and the name for the menu. Without a line break Find
    // gives -1, and Mid(0) takes the whole string.
    m_frame.Menu(L"&View").AppendMenu(MF_STRING, ID_CONTEXT_BAR, strName.Mid(strName.Find(L'\n') + 1));

    m_changed = m_document.changed.Connect([this] {
        // Other changes must not refill the bar: they may come from one of its own controls, which
        // would be replaced while it is in use.
        if (m_kind != m_document.GetShape().kind)
            Fill(m_document.GetShape().kind);
    });
    Fill(m_document.GetShape().kind);
}

ContextBar::~ContextBar()
{
    // Undoes the two links made in the constructor, while m_bar still exists.
    m_bar.DelObserver(this);
    DelBroadcast(&m_bar);
}

void ContextBar::AddSide(LPCWSTR pszLabel, int nID)
{
    m_bar.AddItem(new GAXContextBarItemText(pszLabel, -1, false), -1);
    m_bar.AddItem(new GAXContextBarItemGap(Scaled(4)), -1);
    auto* pSide = new GAXContextBarItemEdit(nID, Scaled(70), 0, 0, 0, 0, 0);
    m_bar.AddItem(pSide, -1);
    // The item's edit counts plain numbers; these sides are lengths.
    pSide->GetEdit().SetOutputUnitType(kMillimetres, FALSE);
    // Set in the same unit as the output, so a side can be entered from 1 to 200 mm.
    pSide->GetEdit().SetRange(KTUnit(kSmallestSide, kMillimetres), KTUnit(kLargestSide, kMillimetres));
    m_bar.AddItem(new GAXContextBarItemGap(Scaled(8)), -1);
}

/// The items for one kind of shape: its name, its sides, a setting of its own, its look and the turns.
void ContextBar::Fill(Shape::Kind kind)
{
    m_kind = kind;
    m_bar.HideItems();
    m_bar.RemoveAllItems(false);
    m_bar.AddItem(new GAXContextBarItemGap(Scaled(6)), -1);
    m_bar.AddItem(new GAXContextBarItemText(NameOf(kind), -1, true), -1);
    m_bar.AddItem(new GAXContextBarItemGap(Scaled(12)), -1);
    AddSide(L"Width:", ID_CONTEXT_WIDTH);
    AddSide(L"Height:", ID_CONTEXT_HEIGHT);
    m_bar.AddItem(new GAXContextBarSeparator(Scaled(4)), -1);
    // A star gets the list of turns, the other kinds a button that evens the sides. So either
    // control may be missing, and the code that looks up the list has to allow for that.
    if (kind == Shape::Kind::Star)
    {
        m_bar.AddItem(new GAXContextBarItemText(L"Turn:", -1, false), -1);
        m_bar.AddItem(new GAXContextBarItemGap(Scaled(4)), -1);
        auto* pTurn = new GAXContextBarItemCombo(ID_CONTEXT_TURN, 0);
        m_bar.AddItem(pTurn, -1);
        // Row n has to stay kTurns[n], since OnTurn and OnUpdateTurn convert between the two by
        // index alone.
        for (const int nTurn : kTurns)
        {
            CString strTurn;
            strTurn.Format(L"%d°", nTurn);
            pTurn->GetCombo().AddString(strTurn);
        }
    }
    else
        m_bar.AddItem(new GAXContextBarItemTextButton(kind == Shape::Kind::Ellipse ? L"Circle" : L"Square",
                                                      ID_CONTEXT_EVEN, Scaled(64)),
                      -1);
    m_bar.AddItem(new GAXContextBarSeparator(Scaled(4)), -1);
    m_bar.AddItem(new GAXContextBarItemCheckBox(L"Visible", ID_CONTEXT_VISIBLE, -1), -1);
    m_bar.AddItem(new GAXContextBarItemGap(Scaled(8)), -1);
    m_bar.AddItem(new GAXContextBarItemText(L"Opacity:", -1, false), -1);
    m_bar.AddItem(new GAXContextBarItemSlider(ID_CONTEXT_OPACITY, Scaled(100)), -1);
    // The label is as wide as its first text, the widest.
    m_bar.AddItem(new GAXContextBarItemGap(Scaled(4)), -1);
    m_bar.AddItem(new GAXContextBarItemText(PercentText(100), ID_CONTEXT_OPACITY_VALUE, false), -1);
    m_bar.AddItem(new GAXContextBarSeparator(Scaled(4)), -1);
    m_bar.AddItem(new GAXContextBarToolBarButton(ID_SHAPE_ROTATE_LEFT, nullptr, GAXContextBarButton::DisplayImage), -1);
    m_bar.AddItem(new GAXContextBarToolBarButton(ID_SHAPE_ROTATE_RIGHT, nullptr, GAXContextBarButton::DisplayImage),
                  -1);
    // With this range the slider's position is the opacity in percent.
    if (auto* pSlider = dynamic_cast<CSliderCtrl*>(m_bar.GetItemWindow(ID_CONTEXT_OPACITY)))
        pSlider->SetRange(0, 100);
    // Laid out while still hidden, so that the items appear in their final places.
    m_bar.UpdateItemLayout();
    m_bar.ShowItems();
}

GAXUnitSlidingEdit* ContextBar::EditOf(int nID) const
{
    // Gives null when the item's window is missing or of another type, which callers check.
    return dynamic_cast<GAXUnitSlidingEdit*>(m_bar.GetItemWindow(nID));
}

// Alters one property of a copy, so the rest of the shape goes back to the document as it was.
// Value is deduced from both the member and the value, so their types must match exactly.
template <class Value>
void ContextBar::Set(LPCWSTR pszChange, Value Shape::*pProperty, Value value)
{
    Shape shape = m_document.GetShape();
    shape.*pProperty = value;
    m_document.Change(pszChange, shape);
}

// Serves Enter, the loss of focus and the steps of both side fields; the id tells which side to
// set. The value is read in millimetres, the unit in which the update handler shows the size.
void ContextBar::OnSideEntered(UINT nID, NMHDR* /*pHeader*/, LRESULT* /*pResult*/)
{
    GAXUnitSlidingEdit* pEdit = EditOf(static_cast<int>(nID));
    if (!pEdit)
        return;
    KTUnit value;
    pEdit->GetValue(value);
    Shape shape = m_document.GetShape();
    (nID == ID_CONTEXT_WIDTH ? shape.size.x : shape.size.y) = value.GetValue(kMillimetres);
    m_document.Change(L"Resize", shape);
}

void ContextBar::OnVisible()
{
    const CWnd* pCheck = m_bar.GetItemWindow(ID_CONTEXT_VISIBLE);
    // The new state is taken from the box itself rather than by reversing the shape's.
    const bool bVisible = pCheck && pCheck->SendMessage(BM_GETCHECK) == BST_CHECKED;
    Set(bVisible ? L"Show" : L"Hide", &Shape::bVisible, bVisible);
}

void ContextBar::OnEven()
{
    Shape shape = m_document.GetShape();
    // The width decides: 80 by 50 becomes 80 by 80.
    shape.size.y = shape.size.x;
    m_document.Change(L"Even Sides", shape);
}

void ContextBar::OnTurn()
{
    auto* pTurn = dynamic_cast<CComboBox*>(m_bar.GetItemWindow(ID_CONTEXT_TURN));
    // A missing list and a list without a choice both give CB_ERR, which is negative and fails the
    // test below.
    const int nChoice = pTurn ? pTurn->GetCurSel() : CB_ERR;
    // The cast is needed, as angle is a double and an int would leave Value with two meanings.
    if (nChoice >= 0 && nChoice < static_cast<int>(std::size(kTurns)))
        Set(L"Rotate", &Shape::angle, static_cast<double>(kTurns[nChoice]));
}

void ContextBar::OnOpacity(CObject* /*pSender*/, UINT nCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    auto* pSlider = dynamic_cast<CSliderCtrl*>(m_bar.GetItemWindow(ID_CONTEXT_OPACITY));
    if (!pSlider)
        return;
    Shape shape = m_document.GetShape();
    // Position 45 becomes an opacity of 0.45.
    shape.opacity = pSlider->GetPos() / 100.0;
    ShowOpacity(pSlider->GetPos());
    // Each step shows at once; the change is made when the drag or the key ends.
    if (nCode == TB_ENDTRACK)
        m_document.Change(L"Opacity", shape);
    else
        m_document.Preview(shape);
}

void ContextBar::OnUpdateSide(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    GAXUnitSlidingEdit* pEdit = EditOf(static_cast<int>(pCmdUI->m_nID));
    // The field with the keyboard is left alone, or an update would overwrite what is being typed.
    if (!pEdit || ::GetFocus() == pEdit->m_hWnd)
        return;
    const Vector size = m_document.GetShape().size;
    pEdit->SetValue(KTUnit(pCmdUI->m_nID == ID_CONTEXT_WIDTH ? size.x : size.y, kMillimetres), false);
}

void ContextBar::OnUpdateVisible(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    if (CWnd* pCheck = m_bar.GetItemWindow(ID_CONTEXT_VISIBLE))
        pCheck->SendMessage(BM_SETCHECK, m_document.GetShape().bVisible ? BST_CHECKED : BST_UNCHECKED);
}

void ContextBar::OnUpdateOpacity(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    auto* pSlider = dynamic_cast<CSliderCtrl*>(m_bar.GetItemWindow(ID_CONTEXT_OPACITY));
    // Rounded and not cut off, since 0.29 * 100 comes out just below 29 and would move the slider
    // to 28.
    const int nPos = static_cast<int>(std::lround(m_document.GetShape().opacity * 100));
    // A slider being dragged holds the mouse capture and must not be moved under the pointer.
    if (pSlider && ::GetCapture() != pSlider->m_hWnd && pSlider->GetPos() != nPos)
        pSlider->SetPos(nPos);
    // Read from the slider and not from the shape, so that label and slider agree during a drag
    // too.
    if (pSlider)
        ShowOpacity(pSlider->GetPos());
}

void ContextBar::ShowOpacity(int nPercent)
{
    CWnd* pValue = m_bar.GetItemWindow(ID_CONTEXT_OPACITY_VALUE);
    // Updates come often, so the text is set only when it differs, which spares needless
    // redrawing.
    if (const CString text = PercentText(nPercent); pValue && pValue->GetWindowText() != text)
        pValue->SetWindowText(text);
}

void ContextBar::OnUpdateTurn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    auto* pTurn = dynamic_cast<CComboBox*>(m_bar.GetItemWindow(ID_CONTEXT_TURN));
    // An open list is left alone, so that the row being picked does not jump.
    if (!pTurn || pTurn->GetDroppedState())
        return;
    // Compared in whole degrees: 36.2 finds 36 and selects row 3, while 50 is not in the list and
    // clears the choice.
    const auto* pFound = std::find(std::begin(kTurns), std::end(kTurns), std::lround(m_document.GetShape().angle));
    const int nChoice = pFound == std::end(kTurns) ? CB_ERR : static_cast<int>(pFound - std::begin(kTurns));
    if (pTurn->GetCurSel() != nChoice)
        pTurn->SetCurSel(nChoice);
}

void ContextBar::OnContextBar()
{
    m_frame.ShowControlBar(&m_bar, !m_bar.IsVisible(), FALSE);
}

void ContextBar::OnUpdateContextBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bar.IsVisible());
}

// Ordered just after the toolbars, whose stored layout has to be restored before OnOpened checks
// whether the bar is docked.
const EditorFeatures::Entry<ContextBar> entry(EditorFeature::kToolbars + 1);
} // namespace
} // namespace Showcase
