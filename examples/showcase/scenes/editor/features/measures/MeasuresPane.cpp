// A pane that shows the shape's place, size and angle as measurements, and changes them as they are typed, stepped or
// slid.

#include "MeasuresIds.h"

#include <scenes/editor/features/docking/EditorPane.h>

#include <OrvelUI/controls/flyouts/GAXUnitSlidingEdit.h>
#include <OrvelUI/controls/units/GAXUnitExchange.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>

#include <array>

namespace Showcase
{
namespace
{
constexpr int kPaneHeight = 150;
// Least width and height that the edits accept, so a typed or stepped size cannot reach zero; the
// centre's edits start at 0 instead.
constexpr double kSmallestSide = 1;
constexpr double kFullTurn = 360;
constexpr int kRightAngle = 90;
constexpr int kStickyPixels = 4;

KTUnit Millimetres(double d)
{
    return {d, KTUnit::Millimetres};
}

KTUnit Degrees(double d)
{
    return {d, KTUnit::Degrees};
}

/// One number of the shape and the edit that shows it.
struct Field
{
    int nID;
    LPCWSTR pszChange;
    // Returns a reference into the shape it is given, so the same accessor serves to read the
    // number and to write it. It therefore needs a Shape that may be changed.
    double& (*of)(Shape&);
    double dLeast;
    double dMost;
};

// A row's position is also its index in m_edits and m_values, and both arrays take their length
// from this table. The angle has no row, because its control is created and read apart.
constexpr std::array kFields = {
    Field{IDC_MEASURE_X, L"Move", [](Shape& s) -> double& { return s.centre.x; }, 0, kPageSize.x},
    Field{IDC_MEASURE_Y, L"Move", [](Shape& s) -> double& { return s.centre.y; }, 0, kPageSize.y},
    Field{IDC_MEASURE_WIDTH, L"Resize", [](Shape& s) -> double& { return s.size.x; }, kSmallestSide, kPageSize.x},
    Field{IDC_MEASURE_HEIGHT, L"Resize", [](Shape& s) -> double& { return s.size.y; }, kSmallestSide, kPageSize.y},
};

// Carries numbers both ways between the document's shape and the edits. Refresh goes from document
// to edits, Apply from edits to document, and m_shown holds the shape that the edits last stood
// for, so that neither direction sets off the other.
class MeasuresForm : public CDialog
{
public:
    explicit MeasuresForm(EditorFrame& frame) : m_frame(frame) {}

    BOOL Create(CWnd* pParent) { return CDialog::Create(ID_PANE_MEASUREMENTS, pParent); }

    /// Shows the shape, unless it is what the edits show already.
    void Refresh()
    {
        const Shape& shape = m_frame.GetDocument().GetShape();
        // Apply stores its shape in m_shown before it hands it to the document, so a refresh
        // caused by the user's own edit ends here and does not rewrite the text being typed.
        if (!m_hWnd || shape == m_shown)
            return;
        m_shown = shape;
        LoadFrom(shape);
        UpdateData(FALSE);
        if (m_angle.m_hWnd)
            m_angle.GAXUnitCtrl::SetValue(Degrees(shape.angle), false);
    }

protected:
    // Runs for both directions of UpdateData: FALSE shows m_values in the edits, TRUE reads the
    // edits back into m_values.
    void DoDataExchange(CDataExchange* pDX) override
    {
        for (size_t n = 0; n < kFields.size(); ++n)
        {
            const Field& field = kFields[n];
            DDX_Unit_Control(pDX, field.nID, m_edits[n], 1.0, Millimetres(field.dLeast), Millimetres(field.dMost),
                             m_values[n], KTUnit::Millimetres);
        }
    }

    BOOL OnInitDialog() override
    {
        // The base class's OnInitDialog runs the data exchange, so m_values must hold the shape
        // before it is called.
        LoadFrom(m_frame.GetDocument().GetShape());
        CDialog::OnInitDialog();
        // CreateAngle takes its starting angle from m_shown, so this has to come first.
        m_shown = m_frame.GetDocument().GetShape();
        CreateAngle();
        // FALSE keeps Windows from giving the focus to the dialog's first control.
        return FALSE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        switch (pHeader->code)
        {
        case NM_UNITEDIT_SETVALUE:
            Apply(pHeader->hwndFrom, false);
            break;
        case NM_UNITEDIT_STEP:
        case NM_UNITEDIT_ENTER:
        case NM_UNITEDIT_KILLFOCUS:
            Apply(pHeader->hwndFrom, true);
            break;
        }
        return CDialog::OnNotify(wParam, lParam, pResult);
    }

private:
    // Takes a copy because the accessors in kFields want a shape they could change.
    void LoadFrom(Shape shape)
    {
        for (size_t n = 0; n < kFields.size(); ++n)
            m_values[n] = Millimetres(kFields[n].of(shape));
    }

    void CreateAngle()
    {
        // In quiet mode the edit takes an Enter when the slider closes, which settles the change.
        m_angle.CreateFromStatic(this, IDC_MEASURE_ANGLE);
        m_angle.SetFont(GetFont());
        m_angle.SetModulo(true, false);
        m_angle.Initialise(1.0, Degrees(0), Degrees(kFullTurn), Degrees(m_shown.angle), KTUnit::Degrees);
        m_angle.SetRange(Degrees(0), Degrees(kFullTurn));
        m_angle.SetOutputUnitType(KTUnit::Degrees, TRUE);
        // The slider catches at 0, 90, 180, 270 and 360 degrees.
        for (int nDegrees = 0; nDegrees <= kFullTurn; nDegrees += kRightAngle)
            m_angle.GetSlider().AddStickyValue(nDegrees, kStickyPixels);
    }

    /// Settled changes can be undone; those made while sliding only show.
    void Apply(HWND hEdit, bool bSettle)
    {
        if (!m_hWnd)
            return;
        // While the user slides, the edit also hears of each step.
        if (hEdit == m_angle.m_hWnd && m_angle.GetSlider().IsSliding())
            bSettle = false;
        // Starting from the document's shape keeps what this form has no edit for, such as the
        // fill.
        Shape shape = m_frame.GetDocument().GetShape();
        LPCWSTR pszChange = L"Rotate";
        if (hEdit == m_angle.m_hWnd)
        {
            KTUnit angle;
            m_angle.GetValue(angle);
            shape.angle = angle.GetNumber();
        }
        else
        {
            // All four edits are read, whichever one sent the notification; the sender only picks
            // the name of the change. A new width, for example, matches the third row and is named
            // "Resize", while the centre and height are written back from their own edits.
            UpdateData(TRUE);
            for (size_t n = 0; n < kFields.size(); ++n)
            {
                kFields[n].of(shape) = m_values[n].GetValue(KTUnit::Millimetres);
                if (m_edits[n].m_hWnd == hEdit)
                    pszChange = kFields[n].pszChange;
            }
        }

        m_shown = shape;
        Document& document = m_frame.GetDocument();
        if (bSettle)
            document.Change(pszChange, shape);
        else
            document.Preview(shape);
    }

    /// Enter and Escape hand the keyboard back to the page.
    void OnOK() override { m_frame.SetFocus(); }
    void OnCancel() override { m_frame.SetFocus(); }

    EditorFrame& m_frame;
    std::array<GAXUnitEditSpin, kFields.size()> m_edits;
    std::array<KTUnit, kFields.size()> m_values;
    GAXUnitSlidingShadeEdit m_angle;
    Shape m_shown;
};

class MeasuresPane : public EditorPane
{
public:
    explicit MeasuresPane(EditorFrame& frame)
        : EditorPane(frame, ID_PANE_MEASUREMENTS, Home::UpperRight, kPaneHeight, kPaneHeight)
    {
    }

    // The form is a child of the pane's window, so it is created second, and not at all if the
    // pane fails.
    BOOL Create(CWnd& parent) override { return EditorPane::Create(parent) && m_form.Create(this); }

private:
    /// After a switch from another pane, Tab leads into this one's controls.
    void ActivatePane(Pane* pPrevious) override
    {
        if (pPrevious && pPrevious != this)
            SetFocus();
    }

    MeasuresForm m_form{m_frame};
    // Declared after m_form, so it is destroyed before the form that its callback uses. A change
    // that comes before the form has a window is ignored by Refresh.
    Connection m_shapeChanged = m_document.changed.Connect([this] { m_form.Refresh(); });
};

const EditorPanes::Entry<MeasuresPane> entry(ID_PANE_MEASUREMENTS);
} // namespace
} // namespace Showcase
