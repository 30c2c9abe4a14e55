// The panes that hold a dialog template, whose identifier is the pane's: the shape, its transform and its effects.

#include <scenes/editor/features/docking/EditorPane.h>

#include <OrvelFramework/CommonControls.h>

#include <cmath>

namespace Showcase
{
namespace
{
/// A slider that sets a number of the shape. Its position is that number times the scale.
struct Setting
{
    int nID;
    LPCWSTR pszChange;
    double& (*of)(Shape&);
    double scale;
    int nLowest;
    int nHighest;
    LPCWSTR pszFormat;
    double shownPerStep;
};

constexpr Setting kSettings[] = {
    {IDC_PANE_WIDTH, L"Resize", [](Shape& s) -> double& { return s.size.x; }, 1, 5, 210, L"%.0f mm", 1},
    {IDC_PANE_HEIGHT, L"Resize", [](Shape& s) -> double& { return s.size.y; }, 1, 5, 148, L"%.0f mm", 1},
    {IDC_PANE_ANGLE, L"Rotate", [](Shape& s) -> double& { return s.angle; }, 1, 0, 359, L"%.0f\u00B0", 1},
    {IDC_PANE_OPACITY, L"Opacity", [](Shape& s) -> double& { return s.opacity; }, 100, 0, 100, L"%.0f %%", 1},
    {IDC_PANE_LINE_WIDTH, L"Line Width", [](Shape& s) -> double& { return s.lineWidth; }, 10, 0, 80, L"%.1f mm", 0.1},
};

/// Its buttons have the identifiers of the frame's commands, and its sliders those of the settings.
class Form : public CDialog
{
public:
    explicit Form(EditorFrame& frame) : m_frame(frame) {}

    void Refresh()
    {
        UpdateDialogControls(&m_frame, FALSE);
        MoveTabStopToChosenShape();
        Shape shape = m_frame.GetDocument().GetShape();
        for (const Setting& setting : kSettings)
        {
            auto* pSlider = ControlFromHandle<CSliderCtrl>(::GetDlgItem(m_hWnd, setting.nID));
            if (!pSlider)
                continue;

            const int nPosition = std::lround(setting.of(shape) * setting.scale);
            if (pSlider->GetRangeMax() != setting.nHighest)
                pSlider->SetRange(setting.nLowest, setting.nHighest, TRUE);
            if (pSlider->GetPos() != nPosition)
                pSlider->SetPos(nPosition);
            AfxSetWindowText(::GetDlgItem(m_hWnd, setting.nID + 1),
                             CString::Formatted(setting.pszFormat, nPosition * setting.shownPerStep));
        }
    }

private:
    /// A radio button that gets the focus is chosen, so Tab must arrive at the one that is chosen already.
    void MoveTabStopToChosenShape()
    {
        for (const int nID : {ID_SHAPE_RECTANGLE, ID_SHAPE_ELLIPSE, ID_SHAPE_STAR})
        {
            if (CWnd* pButton = GetDlgItem(nID))
                pButton->ModifyStyle(WS_TABSTOP, IsDlgButtonChecked(nID) ? WS_TABSTOP : 0);
        }
    }

    /// The dialog keys would swallow the editor's shortcuts, which its pane never sees while a control has the focus.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        return m_frame.TranslateShortcut(*pMsg) || CDialog::PreTranslateMessage(pMsg);
    }

    /// Enter and Escape hand the keyboard back to the page.
    void OnOK() override { m_frame.SetFocus(); }
    void OnCancel() override { m_frame.SetFocus(); }

    void OnShapeCommand(UINT nID) { m_frame.SendMessage(WM_COMMAND, nID); }

    void OnHScroll(UINT nCode, UINT, CScrollBar*)
    {
        const auto hSlider = reinterpret_cast<HWND>(GetCurrentMessage()->lParam);
        const auto it = std::ranges::find(kSettings, ::GetDlgCtrlID(hSlider), &Setting::nID);
        if (it == std::end(kSettings))
            return;

        Document& document = m_frame.GetDocument();
        Shape shape = document.GetShape();
        it->of(shape) = ControlFromHandle<CSliderCtrl>(hSlider)->GetPos() / it->scale;
        if (nCode == TB_ENDTRACK || nCode == TB_THUMBPOSITION)
            document.Change(it->pszChange, shape);
        else
            document.Preview(shape);
    }

    EditorFrame& m_frame;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Form, CDialog)
    ON_COMMAND_RANGE(ID_SHAPE_RECTANGLE, ID_SHAPE_VISIBLE, &Form::OnShapeCommand)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

/// Room for the tallest form, and for the headers of the other two.
constexpr int kFormHeight = 225;

template <UINT nID>
class FormPane : public EditorPane
{
public:
    explicit FormPane(EditorFrame& frame) : EditorPane(frame, nID, Home::Accordion, kFormHeight, kFormHeight) {}

    BOOL Create(CWnd& parent) override
    {
        if (!EditorPane::Create(parent) || !m_form.Create(nID, this))
            return FALSE;
        m_form.Refresh();
        return TRUE;
    }

private:
    void OnIdle() override { m_form.Refresh(); }

    /// After a switch from another pane, Tab leads into this one's controls. A pane that cannot be seen yet, as in a
    /// flyout that is about to slide out, leaves the focus, and with it the active window, where they are.
    void ActivatePane(Pane* pPrevious) override
    {
        if (pPrevious && pPrevious != this && IsWindowVisible())
            SetFocus();
    }

    Form m_form{m_frame};
};

const EditorPanes::Entry<FormPane<ID_PANE_SHAPE>> shape(ID_PANE_SHAPE);
const EditorPanes::Entry<FormPane<ID_PANE_TRANSFORM>> transform(ID_PANE_TRANSFORM);
const EditorPanes::Entry<FormPane<ID_PANE_EFFECTS>> effects(ID_PANE_EFFECTS);
} // namespace
} // namespace Showcase
