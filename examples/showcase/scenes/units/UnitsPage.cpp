/*
 * Builds the page of the `units` scene, which shows sliders, opens four flyouts under their
 * buttons and sets the registered panels side by side on its right. OnInitDialog readies the
 * controls first and adds the panels last; after that, work starts from the message map. Moves of
 * the page's own sliders end in ShowSliderValues, which refreshes two labels, while what the
 * flyouts report ends in Announce, which writes the news line. The panels share that line through
 * UnitsPanel::Announce.
 */
#include "../controls/buttons/ButtonsPanelIds.h"
#include "UnitsIds.h"
#include "UnitsPanel.h"

#include <app/Scene.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/buttons/GAXTextButton.h>
#include <OrvelUI/controls/flyouts/GAXButtonFlyout.h>
#include <OrvelUI/controls/flyouts/GAXListFlyout.h>
#include <OrvelUI/controls/flyouts/GAXSliderFlyout.h>

namespace Showcase
{
// The news line is a control of the page, not of the panel, so this relies on CreateIn having made
// the page the parent.
void UnitsPanel::Announce(const CString& text) const
{
    GetParent()->SetDlgItemText(IDC_UNITS_NEWS, text);
}

namespace
{
constexpr int kAlignments = 3;
constexpr int kGridGap = 3;
constexpr CSize kGridButton(32, 30);
constexpr CRect kUndoSize(0, 0, 160, 128);
constexpr int kSliderLength = 150;

constexpr int kFullOpacity = 100;
constexpr int kStickyPixels = 5;
constexpr int kLeastZoom = 25;
constexpr int kFullZoom = 100;
constexpr int kMostZoom = 400;
constexpr int kMostFeather = 50;

/// Sliders, and a flyout of each kind. What the flyouts report shows in the news line.
class UnitsPage : public CDialog, public GAXCmdTarget
{
protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_LINE_WIDTH, m_lineWidth);
        DDX_Control(pDX, IDC_OPACITY, m_opacity);
    }

    BOOL OnInitDialog() override
    {
        // Runs DoDataExchange, which attaches the two sliders to their windows. SetUpSliders needs
        // them attached, so it has to come later.
        CDialog::OnInitDialog();
        SetUpSliders();
        SetUpFlyouts();
        AddPanels();
        return TRUE;
    }

private:
    /// Side by side, to the right of the page's own controls.
    void AddPanels()
    {
        CSize page = GetWindowRect().Size();
        UnitsPanels::MakeAll(m_panels);
        for (const auto& pPanel : m_panels)
        {
            // A panel that cannot be created takes up no room, and the next one moves into its
            // place.
            if (!pPanel->CreateIn(*this))
                continue;
            pPanel->SetWindowPos(nullptr, page.cx, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
            const CSize panel = pPanel->GetWindowRect().Size();
            // Widths add up and the tallest height wins: a page of 400 x 300 with a panel of 200 x
            // 350 becomes 600 x 350, and the next panel starts at 600.
            page = CSize(page.cx + panel.cx, std::max(page.cy, panel.cy));
        }
        MoveWindow(0, 0, page.cx, page.cy);
    }

    void SetUpSliders()
    {
        // Half points up to 10, and then steps of 5 up to 100.
        m_lineWidth.AddRange(0, 0.5, 20);
        // Starts where the first range ends: 20 steps of 0.5 reach 10, and 18 steps of 5 add 90.
        m_lineWidth.AddRange(10, 5, 18);
        m_lineWidth.SetTrackingTip(L"%g pt");

        m_opacity.SetRange(0, kFullOpacity, TRUE);
        m_opacity.AddStickyPos(kFullOpacity / 2, kStickyPixels);
        m_opacity.SetCanOverrideStickys(true);
        m_opacity.SetTrackingTip(L"%.0f%%");

        m_reset.SetBackgroundColour(::GetSysColor(COLOR_BTNFACE));
        m_reset.CreateFromStatic(this, IDC_RESET_SLIDERS);
        m_reset.MoveAutoFit(WindowRectIn(m_reset.m_hWnd, m_hWnd).TopLeft());
        // The reset values are also the starting values, and this fills the labels for the first
        // time.
        OnReset();
    }

    void SetUpFlyouts()
    {
        for (int n = 0; n < kAlignments; ++n)
        {
            // One n picks the bitmap, the command and the string, so the IDs of all three must be
            // consecutive and in the same order. For n = 2 the command and its string are both
            // 5032, IDC_TEXT_RIGHT.
            m_alignment.InitButton(n, IDB_ALIGN_LEFT + n, IDB_ALIGN_LEFT + n, IDC_TEXT_LEFT + n, FALSE,
                                   GAXButton::StylePush, KTResString(IDC_TEXT_LEFT + n));
        }

        m_undo.Init(IDC_UNDO_LIST, kUndoSize, L"Undo");
        for (const LPCWSTR pszAction : {L"Move", L"Resize", L"Fill color", L"Rotate", L"Duplicate", L"Line width",
                                        L"Typing", L"Insert picture", L"New page"})
            m_undo.AddString(pszAction);

        m_zoom.SetRange(kLeastZoom, kMostZoom);
        m_zoom.GetSlider()->AddStickyPos(kFullZoom, kStickyPixels);
        m_feather.InitSlider(TRUE, kSliderLength, 0, kMostFeather, IDC_FEATHER_SLIDER);

        // The zoom flyout is not in this list, since its slider is heard through OnHScroll.
        for (GAXFlyout* pFlyout : std::initializer_list<GAXFlyout*>{&m_alignment, &m_undo, &m_feather})
        {
            pFlyout->AddObserver(this);
            AddBroadcast(pFlyout);
        }
    }

    void Announce(const CString& text) { SetDlgItemText(IDC_UNITS_NEWS, text); }

    void ShowSliderValues()
    {
        SetDlgItemText(IDC_LINE_WIDTH_TEXT, CString::Formatted(L"%g pt", m_lineWidth.GetValue()));
        SetDlgItemText(IDC_OPACITY_TEXT, CString::Formatted(L"%d%%", m_opacity.GetPos()));
    }

    void OnReset()
    {
        m_lineWidth.SetValue(1);
        m_opacity.SetPos(kFullOpacity);
        ShowSliderValues();
    }

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        if (HandleOf(pScrollBar) == m_zoom.GetSlider()->m_hWnd)
        {
            // Kept so that OnOpenFlyout can hand it back the next time the flyout opens.
            m_nZoom = m_zoom.GetSlider()->GetPos();
            Announce(CString::Formatted(L"Zoom %d%%", m_nZoom));
            return;
        }
        CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
        ShowSliderValues();
    }

    void OnOpenFlyout(UINT nButtonID)
    {
        // Screen coordinates; each flyout gets the button's bottom left corner as its position. A
        // new opening button needs an ID inside the range of the message map as well as a case
        // here.
        const CRect button = GetDlgItem(nButtonID)->GetWindowRect();
        switch (nButtonID)
        {
        case IDC_OPEN_ALIGNMENT:
            return m_alignment.Flyout(button.left, button.bottom, this);
        case IDC_OPEN_UNDO:
            return m_undo.Flyout(button.left, button.bottom, this);
        case IDC_OPEN_ZOOM:
            return m_zoom.Flyout(button.left, button.bottom, this, m_nZoom);
        case IDC_OPEN_FEATHER:
            return m_feather.Flyout(button.left, button.bottom, this);
        }
    }

    // The string holds two parts divided by a line break, and only the first is shown: "A\nB"
    // gives "A".
    void OnAlign(UINT nID) { Announce(KTResString(nID).SpanExcluding(L"\n")); }
    void OnUndoClosed(CObject*) { Announce(CString::Formatted(L"Actions to undo: %d", m_undo.GetActions())); }
    void OnFeather(CObject*, UINT, UINT, CScrollBar*)
    {
        Announce(CString::Formatted(L"Feather %ld px", m_feather.GetSlider()->GetPos()));
    }

    GAXSliderCtrl m_lineWidth;
    GAXSliderCtrl m_opacity{GAXSliderCtrl::StyleImageThumb};
    GAXTextButton m_reset;

    GAXButtonFlyout m_alignment{kGridGap, kGridGap, kAlignments, kGridButton, kAlignments, FALSE, TRUE};
    GAXListFlyout m_undo{FALSE, TRUE};
    GAXSliderCtrlFlyout m_zoom{TRUE, kSliderLength, IDC_ZOOM_SLIDER, GAXSliderCtrl::StyleImageThumb};
    GAXSliderFlyout m_feather{TRUE, TRUE};
    int m_nZoom = kFullZoom;
    std::vector<std::unique_ptr<UnitsPanel>> m_panels;

    DECLARE_MESSAGE_MAP()
};

// The command ranges run from 5020 to 5023 and from 5030 to 5032, so any command ID placed within
// them reaches the same handler.
BEGIN_MESSAGE_MAP(UnitsPage, CDialog)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_RESET_SLIDERS, &UnitsPage::OnReset)
    ON_COMMAND_RANGE(IDC_OPEN_ALIGNMENT, IDC_OPEN_FEATHER, &UnitsPage::OnOpenFlyout)
    ON_COMMAND_RANGE(IDC_TEXT_LEFT, IDC_TEXT_RIGHT, &UnitsPage::OnAlign)
    ON_GAX_CONTROL(GAXListFlyout::kClosedCode, IDC_UNDO_LIST, &UnitsPage::OnUndoClosed)
    ON_GAX_SCROLL(IDC_FEATHER_SLIDER, &UnitsPage::OnFeather)
END_MESSAGE_MAP()

const Scene scene(L"units", L"Sliders and Fl&youts", [] { return CreatePageFrame<UnitsPage>(IDD_UNITS); });
} // namespace
} // namespace Showcase
