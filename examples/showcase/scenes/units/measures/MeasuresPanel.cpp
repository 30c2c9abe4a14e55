/*
 * Adds a column to the `units` scene with edits for a gap, an opacity, an indent and an angle, and
 * a button that opens a dialog for the page size. DoDataExchange attaches the controls that the
 * template holds, and OnInitDialog then creates the sliding edits and links the angle's three
 * controls. Later changes come back as notifications, as the message of the angle link or from the
 * modal dialog, and each path ends in Announce. Lengths and angles travel as KTUnit, the page size
 * as whole internal units.
 */
#include "MeasuresIds.h"

#include <scenes/units/UnitsPanel.h>

#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/flyouts/GAXUnitSliderSpin.h>
#include <OrvelUI/controls/flyouts/GAXUnitSlidingEdit.h>
#include <OrvelUI/controls/units/GAXUnitExchange.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>

namespace Showcase
{
namespace
{
KTUnit Millimetres(double d)
{
    return {d, KTUnit::Millimetres};
}

KTUnit Degrees(double d)
{
    return {d, KTUnit::Degrees};
}

KTUnit Percent(double d)
{
    return {d, KTUnit::Percent};
}

/// Whole millimetres of a number of internal units, for the news line.
CString AsMillimetres(int nInternal)
{
    CString text;
    KTUnit(nInternal, KTUnit::Internal).Format(text, KTUnit::Millimetres);
    return text;
}

constexpr int kFewestMillimetres = 10;
constexpr int kMostMillimetres = 1000;
constexpr int kOpacitySticky = 50;
constexpr int kIndentSticky = 10;
constexpr int kMostIndent = 50;
constexpr int kMostGap = 20;
constexpr int kFullCircle = 360;
constexpr int kStickyPixels = 6;
/// As in the template, in dialog units.
constexpr CRect kGapSpinRect(110, 75, 128, 88);

/// Asks for the page's width and height. The host's members are whole internal units.
class PageSizeDialog : public CDialog
{
public:
    PageSizeDialog(CWnd* pParent, int nWidth, int nHeight)
        : CDialog(IDD_PAGE_SIZE, pParent), m_nWidth(nWidth), m_nHeight(nHeight)
    {
    }

    // The caller reads these back after DoModal, and should use them only when it returned IDOK.
    int m_nWidth;
    int m_nHeight;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        const KTUnit least = Millimetres(kFewestMillimetres);
        const KTUnit most = Millimetres(kMostMillimetres);
        DDX_Unit_Control(pDX, IDC_PAGE_WIDTH, m_width, 1.0, least, most, m_nWidth, KTUnit::Millimetres);
        DDX_Unit_Control(pDX, IDC_PAGE_HEIGHT, m_height, 1.0, least, most, m_nHeight, KTUnit::Millimetres);
    }

private:
    GAXUnitEditSpin m_width;
    GAXUnitEditSpin m_height;
};

/// The unit edits with their spins and sliders. Each tells what it does in the page's news line.
class MeasuresPanel : public UnitsPanel
{
public:
    MeasuresPanel() : UnitsPanel(IDD_MEASURES) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The edit and its spin exchange the same member with the same limits, 0 to 20 mm, so a
        // change to one call belongs in the other too. The angle's edit and spin are paired in the
        // same way.
        DDX_Unit_Control(pDX, IDC_GAP_EDIT, m_gap, 0.5, Millimetres(0), Millimetres(kMostGap), m_gapValue,
                         KTUnit::Millimetres);
        DDX_Unit_Control(pDX, IDC_GAP_SPIN, m_gapSpin, 0.5, Millimetres(0), Millimetres(kMostGap), m_gapValue,
                         KTUnit::Millimetres);
        DDX_Control(pDX, IDC_ANGLE_SLIDER, m_angleSlider);
        DDX_Unit_Control(pDX, IDC_ANGLE_EDIT, m_angleEdit, 1.0, Degrees(0), Degrees(kFullCircle), m_angle,
                         KTUnit::Degrees);
        DDX_Unit_Control(pDX, IDC_ANGLE_SPIN, m_angleSpin, 1.0, Degrees(0), Degrees(kFullCircle), m_angle,
                         KTUnit::Degrees);
    }

    BOOL OnInitDialog() override
    {
        // Goes first because it runs DoDataExchange; LinkAngle and SetBuddy work on the controls
        // attached there.
        UnitsPanel::OnInitDialog();
        ShowPageSize();
        CreateSlidingEdits();
        LinkAngle();
        m_gapSpin.SetBuddy(&m_gap);
        // Some systems make every up-down control as narrow as a scroll bar.
        CRect rcGapSpin = kGapSpinRect;
        // Dialog units depend on the dialog's font, so the size in pixels is known only at run
        // time.
        MapDialogRect(&rcGapSpin);
        m_gapSpin.MoveWindow(rcGapSpin);
        // FALSE tells the system not to set the focus itself, so creating the panel does not draw
        // it away from the page.
        return FALSE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (pHeader->code == NM_UNITEDIT_SETVALUE || pHeader->code == NM_UNITEDIT_STEP ||
            pHeader->code == NM_UNITEDIT_ENTER)
            AnnounceValueOf(pHeader->hwndFrom);
        // Announcing only listens in: the notification still goes to the base class, whatever its
        // code.
        return UnitsPanel::OnNotify(wParam, lParam, pResult);
    }

private:
    void CreateSlidingEdits()
    {
        m_opacity.CreateFromStatic(this, IDC_OPACITY_EDIT);
        m_opacity.SetFont(GetFont());
        m_opacity.Initialise(1.0, Percent(0), Percent(100), Percent(100), KTUnit::Percent);
        m_opacity.SetRange(Percent(0), Percent(100));
        m_opacity.GetSlider().AddStickyValue(kOpacitySticky, kStickyPixels);

        // The template's control only marks the place. Its rectangle has to be read before it is
        // destroyed, and the new edit takes over its ID, by which AnnounceValueOf later knows it.
        const CRect rc = WindowRectIn(::GetDlgItem(m_hWnd, IDC_INDENT_EDIT), m_hWnd);
        GetDlgItem(IDC_INDENT_EDIT)->DestroyWindow();
        m_indent.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rc, this,
                          IDC_INDENT_EDIT);
        // A window made by CreateEx does not get the dialog's font by itself, as the template's
        // controls do.
        m_indent.SetFont(GetFont());
        m_indent.Initialise(1.0, Millimetres(0), Millimetres(kMostIndent), Millimetres(5), KTUnit::Millimetres);
        m_indent.SetRange(Millimetres(0), Millimetres(kMostIndent));
        m_indent.SetOutputUnitType(KTUnit::Millimetres, TRUE);
        m_indent.GetSlider().AddStickyValue(kIndentSticky, kStickyPixels);
    }

    void LinkAngle()
    {
        m_angleSlider.SetRange(0, kFullCircle, TRUE);
        m_angleSlider.SetTrackingTip(L"%g\u00B0");
        m_angleLink.AddControl(&m_angleEdit);
        m_angleLink.AddControl(&m_angleSpin);
        m_angleLink.AddControl(&m_angleSlider);
        // DoDataExchange gave the slider no value, unlike the edit and the spin. This call, made
        // once all three are in the link, hands the starting 30 degrees to the whole group.
        m_angleLink.ValueChanged(m_angle, nullptr);
    }

    void ShowPageSize()
    {
        SetDlgItemText(IDC_PAGE_SIZE_TEXT, AsMillimetres(m_nPageWidth) + L" x " + AsMillimetres(m_nPageHeight));
    }

    void OnOpenPageSize()
    {
        // The dialog works on its own copies, so leaving it by any way but OK keeps the panel's
        // size as it was.
        PageSizeDialog dialog(this, m_nPageWidth, m_nPageHeight);
        if (dialog.DoModal() != IDOK)
            return Announce(L"The page keeps its size");

        m_nPageWidth = dialog.m_nWidth;
        m_nPageHeight = dialog.m_nHeight;
        ShowPageSize();
        Announce(CString::Formatted(L"Page size handed over: %d x %d internal units", m_nPageWidth, m_nPageHeight));
    }

    void AnnounceValueOf(HWND hEdit)
    {
        // Gives null for a window without a lasting C++ object and for one of another class, and
        // such a sender is passed over in silence.
        auto* pEdit = dynamic_cast<GAXUnitEdit*>(CWnd::FromHandlePermanent(hEdit));
        if (!pEdit)
            return;
        const CString name = ::GetDlgCtrlID(hEdit) == IDC_OPACITY_EDIT  ? L"Opacity"
                             : ::GetDlgCtrlID(hEdit) == IDC_INDENT_EDIT ? L"Indent"
                                                                        : L"Gap";
        CString text;
        pEdit->GetWindowTextW(text);
        Announce(name + L" " + text);
    }

    LRESULT OnAngleChanged(WPARAM, LPARAM)
    {
        // The edit is asked whichever of the linked controls was moved.
        const KTUnit angle = m_angleEdit.RequestValue();
        CString text;
        angle.Format(text, KTUnit::Degrees);
        Announce(L"Angle " + text);
        return 0;
    }

    // The sizes start at 7,560,000 and 10,692,000, well within an int.
    int m_nPageWidth = 210 * 36000;
    int m_nPageHeight = 297 * 36000;
    KTUnit m_gapValue = Millimetres(2);
    KTUnit m_angle = Degrees(30);

    GAXUnitSlidingShadeEdit m_opacity;
    GAXUnitSlidingSpinningEdit m_indent;
    GAXUnitEdit m_gap;
    GAXUnitSliderSpin m_gapSpin;
    GAXSliderCtrl m_angleSlider;
    GAXUnitEdit m_angleEdit;
    GAXUnitSpin m_angleSpin;
    // Declared after the controls it links, so it is destroyed before them.
    GAXBuddyController m_angleLink{this};

    DECLARE_MESSAGE_MAP()
};

// OnAngleChanged ignores its parameters and takes each WM_BUDDYVALUECHANGED for a change of angle.
// A second link reporting to this panel would have to be told apart there.
BEGIN_MESSAGE_MAP(MeasuresPanel, UnitsPanel)
    ON_BN_CLICKED(IDC_OPEN_PAGE_SIZE, &MeasuresPanel::OnOpenPageSize)
    ON_MESSAGE(WM_BUDDYVALUECHANGED, &MeasuresPanel::OnAngleChanged)
END_MESSAGE_MAP()

const UnitsPanels::Entry<MeasuresPanel> entry(1);
} // namespace
} // namespace Showcase
