/*
 * Fills a dialog panel with number edits, sliders, dials and pickers, some attached to dialog
 * items in the data exchange and others created in rectangles looked up by control id. Rotation
 * passes through one buddy controller, which keeps edit, slider and angle display in step, and
 * OnRotationChanged then turns the slant to match. The level slider drives both progress bars
 * through ShowLevel. The order of set-up matters, because the bars read the slider and the first
 * rotation update needs controls that already exist.
 */
#include "ValuesPanelIds.h"

#include <scenes/controls/ControlsPanel.h>

#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/text/GAXEditCtrl.h>
#include <OrvelUI/controls/text/GAXNumEdit.h>
#include <OrvelUI/controls/values/GAXAngleDisplay.h>
#include <OrvelUI/controls/values/GAXCirclePosCtrl.h>
#include <OrvelUI/controls/values/GAXDialCtrl.h>
#include <OrvelUI/controls/values/GAXDirectionCtrl.h>
#include <OrvelUI/controls/values/GAXMarkerCtrl.h>
#include <OrvelUI/controls/values/GAXProgressCtrl.h>
#include <OrvelUI/controls/values/GAXSlider.h>
#include <OrvelUI/controls/values/GAXSpinCtrl.h>

#include <cmath>
#include <numbers>

namespace Showcase
{
namespace
{
// Stops at 359 because 360 would name the same direction as 0.
constexpr int kLastDegree = 359;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

/// The edits, sliders, dials and pickers. Each tells what it does in the page's news line.
class ValuesPanel : public ControlsPanel
{
public:
    ValuesPanel() : ControlsPanel(IDD_VALUES) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_GAX_Control(pDX, IDC_ROTATION_SPIN, m_rotationSpin, 0, kLastDegree, m_nRotation);
        DDX_GAX_Control(pDX, IDC_ROTATION_EDIT, m_rotationEdit, 0, kLastDegree, m_nRotation);
        DDX_GAX_Control(pDX, IDC_CODE_EDIT, m_codeEdit, 0, 0xFF, m_nCode);
        DDX_Control(pDX, IDC_SCALE_EDIT, m_scaleEdit);
        DDX_Control(pDX, IDC_SCALE_SPIN, m_scaleSpin);
        DDX_Control(pDX, IDC_NOTES_SPIN, m_notesSpin);
    }

    BOOL OnInitDialog() override
    {
        // The base call comes first, since the data exchange it sets off attaches the edits and
        // spins that SetUpNumbers uses. CreatePickers must precede CreateProgressBars, which reads
        // m_level.
        ControlsPanel::OnInitDialog();
        SetUpNumbers();
        CreateDials();
        CreatePickers();
        CreateProgressBars();
        CreateLinkedControls();
        return FALSE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Marker messages are told by their number range and a zero lParam; the rest go on to the
        // base class and so to the message map.
        const bool bFromMarkers =
            message >= GAXMarkerCtrl::MarkerAdded && message <= GAXMarkerCtrl::MarkerReleased && lParam == 0;
        if (!bFromMarkers)
            return ControlsPanel::WindowProc(message, wParam, lParam);

        // The names must stay in the order of the message numbers, as the offset from MarkerAdded
        // is the index.
        constexpr LPCWSTR kEvents[] = {L"added", L"removed", L"selected", L"dragged", L"released"};
        Announce(CString::Formatted(L"Stop %s at %d%%", kEvents[message - GAXMarkerCtrl::MarkerAdded], int(wParam)));
        return 0;
    }

private:
    /// The side is even, since a ring is smooth only when its radius is whole.
    CRect VacateSquare(UINT nID)
    {
        const CRect rc = Vacate(nID);
        // A 61 by 45 rectangle gives 45 / 2 = 22, so the square is 44 on a side, around the same
        // centre.
        const int nHalf = std::min(rc.Width(), rc.Height()) / 2;
        return CRect(rc.CenterPoint() - CSize(nHalf, nHalf), CSize(2 * nHalf, 2 * nHalf));
    }

    void CreateLinkedControls()
    {
        const CRect rcSlider = Vacate(IDC_ROTATION_SLIDER);
        m_rotationSlider.Create(this, rcSlider.TopLeft(), IDC_ROTATION_SLIDER, TRUE, rcSlider.Width());
        m_rotationSlider.SetRange(0, kLastDegree);
        m_rotationAngle.Create(kShown, VacateSquare(IDC_ROTATION_ANGLE), this, IDC_ROTATION_ANGLE);
        m_slant.Create(this, VacateSquare(IDC_ROTATION_SLANT), IDC_ROTATION_SLANT, true);

        m_rotation.AddControl(&m_rotationEdit);
        m_rotation.AddControl(&m_rotationSlider);
        m_rotation.AddControl(&m_rotationAngle);
        // The slant is not joined to the controller; OnRotationChanged turns it, so it must exist
        // before this first update.
        m_rotation.ValueChanged(m_rotationEdit.RequestValue(), nullptr);
    }

    void SetUpNumbers()
    {
        m_scaleSpin.SetRange(0, 100);
        m_scaleSpin.SetPos(1.5);

        SetDlgItemText(IDC_NOTES,
                       L"The arrows beside this text scroll it, a line at a time. They hold no value of their "
                       L"own, and work with any window that has something to scroll.");
        // The range runs backwards, which on a Windows up-down control makes the up arrow lower
        // the position.
        m_notesSpin.SetRange(100, 0);
        m_notesSpin.SetBuddy(GetDlgItem(IDC_NOTES));
    }

    void CreateDials()
    {
        m_plainDial.Create(IDC_PLAIN_DIAL, VacateSquare(IDC_PLAIN_DIAL), this);
        m_plainDial.SetStatusTipMode(GAXDialCtrl::StatusTipOnDrag);

        m_knobDial.Create(IDC_KNOB_DIAL, VacateSquare(IDC_KNOB_DIAL), this);
        m_knobDial.SetStatusTipMode(GAXDialCtrl::StatusTipOnHover);
        m_knobDial.SetIndicatorRadius(17);
        m_knobDial.SetDialAngle(200, true);
        LoadKnob();
    }

    /// Recolouring changes the bitmap for good, so each look starts from a fresh one.
    void LoadKnob()
    {
        // The old bitmap must go first, since a CBitmap can hold only one handle at a time; on the
        // first call there is nothing to delete and this does nothing.
        m_knob.DeleteObject();
        m_knob.LoadBitmap(IDB_KNOB);
        m_knobDial.SetButtonBitmap(&m_knob);
        m_knobDial.SetBackgroundColour(::GetSysColor(COLOR_BTNFACE));
    }

    void OnSysColorChange()
    {
        ControlsPanel::OnSysColorChange();
        LoadKnob();
    }

    void CreatePickers()
    {
        m_direction.SetArrowsBitmap(IDB_ARROWS, IDB_CHOSEN_ARROWS);
        m_direction.Create(kShown, VacateSquare(IDC_DIRECTION), this, IDC_DIRECTION);
        // Directions count clockwise from north at 0, so 3 is south-east, as in kNames.
        m_direction.SetDirection(3);

        // The circle needs a middle pixel, or it loses its right and bottom edges.
        CRect rcLight = VacateSquare(IDC_LIGHT);
        // An even side of 44 becomes 45, which leaves 22 pixels on each side of the middle one.
        rcLight.InflateRect(0, 0, 1, 1);
        m_light.Create(nullptr, L"", kShown, rcLight, this, IDC_LIGHT);
        // The control works in radians: 135 degrees is about 2.356 and 40 degrees about 0.698.
        m_light.SetAngles(135 / kDegreesPerRadian, 40 / kDegreesPerRadian);

        const CRect rcLevel = Vacate(IDC_LEVEL);
        m_level.Create(this, rcLevel.TopLeft(), IDC_LEVEL, FALSE, rcLevel.Height());
        m_level.SetRange(0, 100);
        m_level.SetPos(60);

        m_stops.Create(kShown, Vacate(IDC_STOPS), this, IDC_STOPS);
        m_stops.Add(0, 30, GAXMarkerCtrl::GAXMarker::Normal, true);
    }

    void CreateProgressBars()
    {
        m_plainProgress.Create(this, kShown, Vacate(IDC_PLAIN_PROGRESS));
        m_plainProgress.SetProgressColour(RGB(46, 117, 204));
        m_gradientProgress.Create(this, kShown, Vacate(IDC_GRADIENT_PROGRESS));
        m_gradientProgress.SetProgressColour(RGB(150, 220, 150), RGB(255, 170, 90));
        m_gradientProgress.SetTextColour(RGB(0, 0, 0));
        m_gradientProgress.SetTextFont(GetFont());
        ShowLevel();
    }

    void ShowLevel()
    {
        m_gradientProgress.SetWindowText(CString::Formatted(L"Level %ld%%", m_level.GetPos()));
        m_gradientProgress.SetRangePos(0, 100, m_level.GetPos());
        m_plainProgress.SetRangePos(0, 100, m_level.GetPos());
    }

    LRESULT OnRotationChanged(WPARAM, LPARAM)
    {
        // The edit is read whichever control was moved, because the controller keeps them in step.
        m_rotationEdit.GetValue(m_nRotation);
        // The sign is turned: a rotation of 30 is passed as -30 degrees.
        m_slant.SetAngle(KTAngle(-m_nRotation * KTAngle::kDegree));
        Announce(CString::Formatted(L"Rotation %d°", m_nRotation));
        return 0;
    }

    LRESULT OnAngleDragged(WPARAM nID, LPARAM)
    {
        // The cast gives null for a sender that is not a dial, or an id with no window, and then
        // nothing is announced.
        if (const auto* pDial = dynamic_cast<GAXDialCtrl*>(GetDlgItem(nID)))
            Announce(CString::Formatted(L"Dial turned to %.0f°", pDial->GetDialAngle()));
        return 0;
    }

    void OnDirectionChosen()
    {
        constexpr LPCWSTR kNames[] = {L"north", L"north-east", L"east", L"south-east",
                                      L"south", L"south-west", L"west", L"north-west"};
        Announce(CString::Formatted(L"The shadow falls to the %s", kNames[m_direction.GetDirection()]));
    }

    void OnLightMoved(NMHDR*, LRESULT*)
    {
        // A negative elevation is shown as 0; without the limit, -0.005 radians would print as -0.
        Announce(CString::Formatted(L"Light at azimuth %.0f°, elevation %.0f°",
                                    m_light.GetAzimuth() * kDegreesPerRadian,
                                    std::max(m_light.GetElevation(), 0.0) * kDegreesPerRadian));
    }

    void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar)
    {
        // The handler does not ask which control scrolled: it reads m_level again, so a scroll
        // from elsewhere shows the same level once more.
        ControlsPanel::OnVScroll(nCode, nPos, pBar);
        ShowLevel();
    }

    int m_nRotation = 30;
    int m_nCode = 0xC8;

    GAXBuddyController m_rotation{this};
    GAXEditCtrl m_rotationEdit;
    GAXSpinCtrl m_rotationSpin;
    GAXSlider m_rotationSlider;
    GAXPopupAngleCtrl m_rotationAngle;
    GAXAngleDisplay m_slant;

    GAXNumEdit m_scaleEdit;
    GAXNumSpin m_scaleSpin;
    GAXHexEditCtrl m_codeEdit;
    GAXSpinButtonBuddy m_notesSpin;

    // Declared before the dials and so destroyed after them, as m_knobDial is given its address.
    CBitmap m_knob;
    GAXDialCtrl m_plainDial;
    GAXDialCtrl m_knobDial;
    GAXDirectionCtrl m_direction;
    GAXCirclePosCtrl m_light;
    GAXSlider m_level;
    GAXMarkerCtrl m_stops;
    GAXProgressCtrl m_plainProgress;
    GAXProgressCtrl m_gradientProgress;

    DECLARE_MESSAGE_MAP()
};

// Both dragging and letting go reach OnAngleDragged, so the last angle is announced too. Marker
// messages have no entry, since WindowProc takes them first.
BEGIN_MESSAGE_MAP(ValuesPanel, ControlsPanel)
    ON_MESSAGE(WM_BUDDYVALUECHANGED, &ValuesPanel::OnRotationChanged)
    ON_MESSAGE(WM_ANGLEDRAGCHANGE, &ValuesPanel::OnAngleDragged)
    ON_MESSAGE(WM_ANGLEDRAGEND, &ValuesPanel::OnAngleDragged)
    ON_BN_CLICKED(IDC_DIRECTION, &ValuesPanel::OnDirectionChosen)
    ON_NOTIFY(GAXCirclePosCtrl::PointTracking, IDC_LIGHT, &ValuesPanel::OnLightMoved)
    ON_WM_VSCROLL()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

const ControlsPanels::Entry<ValuesPanel> entry(1);
} // namespace
} // namespace Showcase
