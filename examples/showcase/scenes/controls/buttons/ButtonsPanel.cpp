/*
 * Fills a panel with buttons and text controls and reports their use on the page's news line. The
 * first data exchange attaches the controls that the template supplies; the Create functions then
 * make the others where template frames stood, drawing their pictures from one shared image list.
 * Clicks within the command range end in OnAnyClick, which reads the announcement from the string
 * resource with the button's ID and then does what little the button has to do. The search box
 * instead starts and stops a timer that moves the progress bar. The panel enters itself in the
 * registry that the page is built from.
 */
#include "../ControlsPanel.h"
#include "ButtonsPanelIds.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTText.h>
#include <OrvelUI/controls/buttons/GAXAttachedButton.h>
#include <OrvelUI/controls/buttons/GAXBitmapRadio.h>
#include <OrvelUI/controls/buttons/GAXButton.h>
#include <OrvelUI/controls/buttons/GAXExpandoButton.h>
#include <OrvelUI/controls/buttons/GAXFlatButton.h>
#include <OrvelUI/controls/buttons/GAXGifBitmapButton.h>
#include <OrvelUI/controls/buttons/GAXHotButton.h>
#include <OrvelUI/controls/buttons/GAXHotButtonBar.h>
#include <OrvelUI/controls/buttons/GAXImageButton.h>
#include <OrvelUI/controls/buttons/GAXOwnerDrawButton.h>
#include <OrvelUI/controls/flyouts/GAXFlyout.h>
#include <OrvelUI/controls/text/GAXBitmapCtrl.h>
#include <OrvelUI/controls/text/GAXEdit.h>
#include <OrvelUI/controls/text/GAXHintCtrl.h>
#include <OrvelUI/controls/text/GAXHyperlinkCtrl.h>
#include <OrvelUI/controls/values/GAXProgressCtrl.h>

#include <array>

namespace Showcase
{
namespace
{
/// The images of IDB_TOOL_IMAGES.
enum Tool
{
    // The values are passed on as image indexes, so they have to keep the order of the pictures in
    // the list.
    ToolOpen,
    ToolSave,
    ToolUndo,
    ToolRedo,
    ToolCopy,
    ToolLock,
    ToolGrid,
    ToolCrop
};

constexpr CSize kToolSize(16, 16);
/// The images have alpha, but disabled buttons take their outlines from the mask that naming a colour gives the list.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);
// Both the number of columns in the page picture and the number of values that m_nPage runs
// through.
constexpr int kPageKinds = 2;
constexpr int kBarGap = 2;
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTabbed = kShown | WS_TABSTOP;

constexpr COLORREF kFills[] = {RGB(47, 116, 192), RGB(229, 72, 77), RGB(242, 193, 78), RGB(59, 154, 87)};

constexpr UINT_PTR kSearchTimer = 1;
constexpr UINT kSearchStepMilliseconds = 30;
// At 30 milliseconds a step, 40 steps make a search of about 1.2 seconds.
constexpr long kSearchSteps = 40;

/// A column of magnifications to choose from.
class ZoomFlyout : public GAXFlyout
{
public:
    ZoomFlyout() : GAXFlyout(FALSE, TRUE, FALSE)
    {
        // Three choices of 60 by 24 with a margin of 4 all round make a flyout of 68 by 80.
        SetCreateDim(CRect(0, 0, kChoice.cx + 2 * kMargin, kChoices * kChoice.cy + 2 * kMargin));
    }

    void Flyout(long x, long y, CWnd* pParent) override
    {
        GAXFlyout::Flyout(x, y, pParent);
        // The base call makes the window, so the buttons can only be created after it. On a later
        // showing the first button already has its window, which ends the loop at once.
        for (int n = 0; n < kChoices && m_hWnd && !m_choices[n].m_hWnd; ++n)
        {
            // The string holds a prompt, a line break and a short name; the button is labelled
            // with what follows the break. The strings and the IDs of the choices have to be
            // consecutive from IDC_ZOOM_HALF.
            const CString strPrompt = KTResString(IDC_ZOOM_HALF + n);
            const CRect rc(CPoint(kMargin, kMargin + n * kChoice.cy), kChoice);
            m_choices[n].Create(strPrompt.Mid(strPrompt.Find(L'\n') + 1), kShown, rc, this, IDC_ZOOM_HALF + n);
            m_choices[n].SetFont(KTGuiFont::Instance());
        }
    }

private:
    static constexpr int kChoices = 3;
    static constexpr int kMargin = 4;
    static constexpr CSize kChoice{60, 24};

    std::array<CButton, kChoices> m_choices;
};

/// Every kind of button, and the text controls. Each tells what it does in the page's news line.
class ButtonsPanel : public ControlsPanel, public GAXCmdTarget
{
public:
    ButtonsPanel() : ControlsPanel(IDD_BUTTONS) {}

    void EnableControls(bool bEnable) override
    {
        ControlsPanel::EnableControls(bEnable);
        // The base has enabled or disabled the window; this button is also told through its own
        // Enable and then repainted to show it.
        m_play.Enable(bEnable);
        m_play.Invalidate();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // This runs at the start and again whenever OnAnyClick turns the page. DDX_Control
        // attaches a control only the first time, so the later runs serve to hand m_nPage to the
        // page picture.
        DDX_Control(pDX, IDC_PRESETS, m_presets);
        DDX_Control(pDX, IDC_FILL_COLOUR, m_fill);
        DDX_Control(pDX, IDC_LINE_COLOUR, m_line);
        DDX_Control(pDX, IDC_MIXED_COLOUR, m_mixed);
        DDX_Control(pDX, IDC_BULLET, m_bullet);
        DDX_Control(pDX, IDC_EXPORT, m_export);
        DDX_Control(pDX, IDC_DETAILS, m_details);
        DDX_Control(pDX, IDC_SEARCH_HINT, m_hint);
        DDX_BitmapControl(pDX, IDC_PAGE_PICTURE, m_page, IDB_PAGES, m_nPage, kPageKinds, 1);
        DDX_BitmapControl(pDX, IDC_PALETTE_PICTURE, m_palette, IDR_PALETTE);
    }

    BOOL OnInitDialog() override
    {
        // Has to come before the base's OnInitDialog, which runs the first exchange and with it
        // gives the palette its resource.
        m_palette.SetPng(true);
        ControlsPanel::OnInitDialog();
        // The buttons made below are given this list, so it has to be filled first.
        m_tools.Create(IDB_TOOL_IMAGES, kToolSize.cx, 1, kMaskColour);

        // The order of these calls is the tab order: each one adds its windows at the end, or
        // moves template controls there with TabNext.
        CreatePictureButtons();
        CreateAttachedButton();
        CreateFlatButtons();
        CreateHotButtons();
        SetUpOwnerDrawnButtons();
        CreateRadiosAndLink();
        CreateSearch();
        return FALSE;
    }

private:
    /// New windows come last in the tab order, so the template's own are put among them in turn.
    static void TabNext(CWnd& control) { control.SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

    void CreatePictureButtons()
    {
        m_zoom.SetStyle(GAXButton::StylePush);
        // Vacate is an argument and so runs before Create does: the template's frame is gone by
        // the time the button takes over its place and ID.
        m_zoom.Create(this, Vacate(IDC_ZOOM));
        m_favourite.Create(this, Vacate(IDC_FAVOURITE));
        m_play.LoadImages(IDR_PLAY_STRIP, L"PNG");
        m_play.Create(kShown, Vacate(IDC_PLAY), this, IDC_PLAY);

        CreateImageButton(m_crop, IDC_CROP, ToolCrop);
        CreateImageButton(m_duplicate, IDC_DUPLICATE, ToolCopy);
        CreateImageButton(m_gridToggle, IDC_GRID_TOGGLE, ToolGrid);
        m_duplicate.SetButtonStyle(true);
        m_gridToggle.SetPressed(true);
    }

    void CreateImageButton(GAXImageButton& button, UINT nID, Tool tool)
    {
        button.SetImage(&m_tools, tool);
        button.Create(L"", kShown | BS_OWNERDRAW, Vacate(nID), this, nID);
    }

    void CreateAttachedButton()
    {
        CWnd* pField = GetDlgItem(IDC_MAGNIFICATION);
        // The button is a square as high as the field. Its rectangle starts at the origin because
        // its place comes from being attached to the field.
        const int nSide = pField->GetWindowRect().Height();
        pField->SetWindowText(L"100%");
        m_magnify.SetStyle(GAXButton::StylePush);
        m_magnify.Create(this, CRect(0, 0, nSide, nSide));
        m_magnify.AttachWnd(pField, GAXAttachedButton::AnchorRight);
        m_magnify.SendMessage(WM_TRACKATTACHMENT);

        // The choices are children of the flyout and not of the panel, so the two are linked for
        // their commands to reach OnAnyClick. This is done before release(), after which pFlyout
        // is null and the flyout belongs to the button.
        auto pFlyout = std::make_unique<ZoomFlyout>();
        pFlyout->AddObserver(this);
        AddBroadcast(pFlyout.get());
        m_magnify.AttachFlyout(pFlyout.release(), GAXAttachedButton::AnchorBelow);
    }

    void CreateFlatButtons()
    {
        CreateFlatButton(m_open, IDC_FLAT_OPEN, ToolOpen, 0);
        CreateFlatButton(m_save, IDC_FLAT_SAVE, ToolSave, 0);
        CreateFlatButton(m_grid, IDC_FLAT_GRID, ToolGrid, GAXFlatButton::StyleChecked);
        CreateFlatButton(m_lock, IDC_FLAT_LOCK, ToolLock, GAXFlatButton::StyleIndeterminate);
        m_save.SetXPMode(true);
        m_apply.CreateFromStatic(IDC_FLAT_APPLY, this, kCaptioned | GAXFlatButton::Style3D, kTabbed);
    }

    void CreateFlatButton(GAXFlatButton& button, UINT nID, Tool tool, UINT nStyle)
    {
        button.SetImageInfo(&m_tools, tool, kToolSize);
        button.CreateFromStatic(nID, this, kCaptioned | GAXFlatButton::StyleImage | nStyle, kTabbed);
    }

    void CreateHotButtons()
    {
        // These buttons get an empty rectangle and a bar that has no window yet; the bar lays them
        // out in ResizeToContent.
        AddToBar(m_undo, IDC_HOT_UNDO, ToolUndo);
        AddToBar(m_redo, IDC_HOT_REDO, ToolRedo);
        m_bar.AddSeperator();
        AddToBar(m_copy, IDC_HOT_COPY, ToolCopy);
        AddToBar(m_hotLock, IDC_HOT_LOCK, ToolLock);
        // Caption and check are set before the bar is measured, since a caption makes its button
        // wider.
        m_copy.SetText(L"Copy");
        m_hotLock.SetCheck(true);

        // Only the top left corner comes from the template; the size is that of the buttons with
        // their gaps. The frame is destroyed here, before the bar is created under the same ID.
        const CRect rcBar(Vacate(IDC_HOT_BAR).TopLeft(), m_bar.ResizeToContent(kBarGap));
        m_bar.Create(*this, IDC_HOT_BAR);
        m_bar.MoveWindow(rcBar);

        CreateHotButton(m_hotCrop, IDC_HOT_CROP, ToolCrop, L"Crop");
        CreateHotButton(m_hotSave, IDC_HOT_SAVE, ToolSave, L"Save");
    }

    void AddToBar(GAXFakeHotButton& button, UINT nID, Tool tool)
    {
        button.Create(KTResString(nID), true, CRect(), &m_bar, nID);
        button.SetImages(m_tools, tool);
        m_bar.AddButton(button);
    }

    void CreateHotButton(GAXHotButton& button, UINT nID, Tool tool, LPCWSTR pszCaption)
    {
        button.CreateFromDlgCtrl(nID, this);
        button.SetTooltips(KTResString(nID));
        button.SetImages(m_tools, tool);
        button.SetText(pszCaption);
    }

    void SetUpOwnerDrawnButtons()
    {
        m_presets.SetType(GAXOwnerDrawButton::TypeDropDown);
        m_fill.SetType(GAXOwnerDrawButton::TypeDropDown);
        m_fill.SetColour(kFills[m_nFill]);
        m_line.SetColourNone();
        m_bullet.SetCharacter(L'\u00A7');
        m_export.SetImageInfo(&m_tools, ToolSave);
        m_export.SetFlat(true);

        // The order in this array is the order in which Tab visits the buttons.
        const std::array<GAXOwnerDrawButton*, 6> buttons{&m_presets, &m_fill, &m_line, &m_mixed, &m_bullet, &m_export};
        for (GAXOwnerDrawButton* pButton : buttons)
        {
            pButton->SetToolTips(true);
            TabNext(*pButton);
        }
    }

    void CreateRadiosAndLink()
    {
        // One n picks the frame, the button's ID and its bitmap, so the three IDC_ALIGN and the
        // three IDB_ALIGN values have to be consecutive and in the same order.
        for (const UINT n : {0, 1, 2})
        {
            CRect rc = Vacate(IDC_ALIGN_LEFT + n);
            m_alignment.AddButton(kTabbed, rc, this, IDC_ALIGN_LEFT + n, IDB_ALIGN_LEFT + n, nullptr);
        }
        m_alignment.SetCurrentIndex(0);
        m_link.SubclassDlgItem(IDC_TURN_PAGE, this, L"Switch between portrait and landscape");
        TabNext(m_link);
    }

    void CreateSearch()
    {
        m_search.Create(kTabbed, Vacate(IDC_SEARCH), this, IDC_SEARCH);
        m_progress.Create(this, kShown, Vacate(IDC_SEARCH_PROGRESS));
        m_progress.SetRange(0, kSearchSteps);
        m_progress.SetProgressColour(kFills[0]);
        m_details.SetExpanded(true);
        TabNext(m_details);
    }

    void OnAnyClick(UINT nID)
    {
        // The resource string is a prompt, a line break and a name, and the news puts the name
        // first: "Opens a file\nOpen" is announced as "Open: Opens a file". A button with nothing
        // more to do than this needs no case below.
        const CString strPrompt = KTResString(nID);
        const int nBreak = strPrompt.Find(L'\n');
        Announce(strPrompt.Mid(nBreak + 1).Trim() + L": " + strPrompt.Left(nBreak));

        switch (nID)
        {
        case IDC_ZOOM_HALF:
        case IDC_ZOOM_FULL:
        case IDC_ZOOM_DOUBLE:
            SetDlgItemText(IDC_MAGNIFICATION, strPrompt.Mid(nBreak + 1));
            break;
        case IDC_FLAT_GRID:
            // The panel flips the check itself, by sending the opposite of the present state.
            m_grid.SendMessage(BM_SETCHECK, !m_grid.IsChecked());
            break;
        case IDC_FLAT_LOCK:
            m_lock.SendMessage(BM_SETCHECK, !m_lock.IsChecked());
            break;
        case IDC_FILL_COLOUR:
            // The counter goes on growing and only the index wraps. The first click takes fill 1,
            // the third fill 3, and the fourth 4 % 4 = 0, the colour shown at the start.
            m_fill.SetColour(kFills[++m_nFill % std::size(kFills)]);
            break;
        case IDC_TURN_PAGE:
            // Goes 0, 1, 0 and so on. The picture changes only when UpdateData passes the new
            // number through DoDataExchange.
            m_nPage = (m_nPage + 1) % kPageKinds;
            UpdateData(FALSE);
            break;
        case IDC_DETAILS:
            ToggleHint();
            break;
        }
    }

    void ToggleHint()
    {
        // The state is read from the window and not kept in a flag, so the two cannot disagree.
        const bool bShow = !m_hint.IsWindowVisible();
        m_hint.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        // The space bar clicks the button too, but only the mouse turns its arrow.
        m_details.SetExpanded(bShow);
        m_details.Invalidate();
    }

    void OnSearchStarted(NMHDR*, LRESULT*)
    {
        Announce(L"Searching for \"" + m_search.GetWindowText() + L"\"");
        m_progress.SetPos(0);
        // Enter during a search starts it over: the bar is back at 0, and SetTimer with the same
        // ID replaces the running timer instead of adding a second.
        SetTimer(kSearchTimer, kSearchStepMilliseconds);
    }

    void OnSearchCleared(NMHDR*, LRESULT*)
    {
        // The timer goes first, so that no later tick moves the bar from 0 or announces an end.
        // Without a running search KillTimer merely fails.
        KillTimer(kSearchTimer);
        m_progress.SetPos(0);
        m_search.SetWindowText(L"");
    }

    void OnTimer(UINT_PTR)
    {
        // The search ends when SetPos answers false; until then each tick is one step. The timer's
        // ID is not looked at, since this class sets only one.
        if (!m_progress.SetPos(m_progress.GetPos() + 1))
        {
            KillTimer(kSearchTimer);
            Announce(L"The search is over");
        }
    }

    static constexpr UINT kCaptioned = GAXFlatButton::StyleText | GAXFlatButton::StyleToolTip;

    // Buttons hold the address of this list, so it is declared before them and destroyed after
    // them.
    CImageList m_tools;

    GAXButton m_zoom{IDB_ZOOM, IDB_ZOOM_DISABLED, IDC_ZOOM, FALSE, L"Zoom In"};
    GAXButton m_favourite{IDB_STAR_UP,   IDB_STAR_DOWN, IDB_STAR_FLY, IDB_STAR_DISABLED,
                          IDC_FAVOURITE, FALSE,         L"Favourite"};
    GAXGifBitmapButton m_play;
    GAXImageButton m_crop;
    GAXImageButton m_duplicate;
    GAXImageButton m_gridToggle{true};
    GAXAttachedButton m_magnify{IDB_ZOOM, IDB_ZOOM_DISABLED, IDC_MAGNIFY, FALSE};

    GAXFlatButton m_open;
    GAXFlatButton m_save;
    GAXFlatButton m_grid;
    GAXFlatButton m_lock;
    GAXFlatButton m_apply;

    GAXFakeHotButton m_undo;
    GAXFakeHotButton m_redo;
    GAXFakeHotButton m_copy;
    GAXFakeHotButton m_hotLock{GAXHotButtonBase::StyleCheck};
    // Declared after the four buttons it was given by reference, so that they outlive it.
    GAXHotButtonBar m_bar;
    GAXHotButton m_hotCrop{GAXHotButtonBase::StyleImageRight | GAXHotButtonBase::StyleBold};
    GAXHotButton m_hotSave{GAXHotButtonBase::StyleTextBelow | GAXHotButtonBase::StyleRaised};

    GAXOwnerDrawButton m_presets;
    GAXColourButton m_fill;
    GAXColourButton m_line;
    GAXColourButton m_mixed;
    GAXCharacterButton m_bullet;
    GAXBitmapButton m_export;
    size_t m_nFill = 0;

    GAXBitmapRadioManager m_alignment;
    GAXHyperlinkCtrl m_link;
    GAXBitmapCtrl m_page;
    GAXBitmapCtrl m_palette;
    int m_nPage = 0;

    GAXEdit m_search;
    GAXProgressCtrl m_progress;
    GAXExpandoButton m_details;
    GAXHintCtrl m_hint;

    DECLARE_MESSAGE_MAP()
};

// The range covers the buttons with one entry, so a new one needs only an ID inside it and a
// string with that ID.
BEGIN_MESSAGE_MAP(ButtonsPanel, ControlsPanel)
    ON_COMMAND_RANGE(IDC_FIRST_BUTTON, IDC_LAST_BUTTON, &ButtonsPanel::OnAnyClick)
    ON_NOTIFY(GAXEdit::NM_EDIT_RETURN, IDC_SEARCH, &ButtonsPanel::OnSearchStarted)
    ON_NOTIFY(GAXEdit::NM_EDIT_ESCAPE, IDC_SEARCH, &ButtonsPanel::OnSearchCleared)
    ON_WM_TIMER()
END_MESSAGE_MAP()

const ControlsPanels::Entry<ButtonsPanel> entry(0);
} // namespace
} // namespace Showcase
