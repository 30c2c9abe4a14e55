/*
 * Fills a panel with unit combo boxes, a spin edit for copies, a layer list with a filter, a find
 * box with a context menu, and a scrolling column of tools. The first exchange attaches the
 * template's own controls; the SetUp functions then create the others where template frames stood
 * and link them into the tab order. Changes come in by three ways: combos and spin edit through
 * the message map, the two spotlight boxes through OnListChanged, and the tools through the
 * callback of ToolColumn. Nearly all of them end in a line of news on the page.
 */
#include "../buttons/ButtonsPanelIds.h"
#include "FieldsPanelIds.h"

#include <scenes/controls/ControlsPanel.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/buttons/GAXTrnsBtn.h>
#include <OrvelUI/controls/text/GAXPromptTextBox.h>
#include <OrvelUI/controls/text/GAXSpotlight.h>
#include <OrvelUI/controls/units/GAXUnitCombo.h>
#include <OrvelUI/controls/units/GAXUnitExchange.h>
#include <OrvelUI/controls/values/GAXTemplatedCtrl.h>
#include <OrvelUI/controls/values/GAXUpDownWnd.h>
#include <OrvelUI/foundation/GAXImageList.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <array>

namespace Showcase
{
namespace
{
// This makes 12700 internal units to the point, so that the size of 8 points is entered as 101600.
constexpr double kInternalPerPoint = 914400.0 / 72;
constexpr int kFontSizes[] = {8, 9, 10, 11, 12, 14, 18, 24, 36, 48, 72};
constexpr int kLeastFontSize = 1;
constexpr int kMostFontSize = 400;
constexpr int kDroppedHeight = 120;
constexpr int kLeastCopies = 1;
constexpr int kMostCopies = 99;
constexpr CSize kToolSize(16, 16);
constexpr int kToolHeight = 24;
/// An up-down window's arrow is as much taller than its image.
constexpr int kArrowMargin = 8;
constexpr int kTools = 8;
constexpr COLORREF kMaskColour = RGB(255, 0, 255);
// One index serves for the name, the image, the place in the column and the ID counted from
// IDC_FIRST_TOOL, so all of them have to keep this order.
constexpr LPCWSTR kToolNames[kTools] = {L"Open", L"Save", L"Undo", L"Redo", L"Copy", L"Lock", L"Grid", L"Crop"};
/// The lock and the grid are toggles.
constexpr int kFirstToggle = 5;
constexpr int kLastToggle = 6;
constexpr LPCWSTR kLayers[] = {L"Background", L"Sky",  L"Far hills", L"Near hills", L"Trees", L"Lake",
                               L"Boat",       L"Sail", L"Birds",     L"Clouds",     L"Sun",   L"Title"};

KTUnit Points(double dPoints)
{
    return {dPoints, KTUnit::Points};
}

/// A number of copies that the arrows step, which the edit shows.
class CopiesEdit : public GAXTemplatedCtrl::SpinEdit
{
public:
    int GetCopies() const { return m_nCopies; }

    void SetCopies(int nCopies)
    {
        m_nCopies = std::clamp(nCopies, kLeastCopies, kMostCopies);
        SetWindowText(CString::Formatted(L"%d", m_nCopies));
    }

protected:
    // Starts from the text and not from m_nCopies, so that a typed number counts. With "98" in the
    // edit a step of 5 gives 103, which SetCopies holds to 99; text without a number reads as 0,
    // and a step down from it gives 1.
    void OnSpinDelta(int nDelta) override { SetCopies(_wtoi(GetWindowText()) + nDelta); }

    void OnInitSpinCtrl(UDACCEL*& pAccel, int& nAccel) override
    {
        // Steps of 1 at first, of 5 after one second and of 10 after three. The array is static
        // because the caller gets a pointer to it, which has to stay valid after the return.
        static UDACCEL s_steps[] = {{0, 1}, {1, 5}, {3, 10}};
        pAccel = s_steps;
        nAccel = std::size(s_steps);
    }

private:
    int m_nCopies = kLeastCopies;
};

/// A column of flat buttons, taller than its room, that tells the panel of their clicks.
class ToolColumn : public CWnd
{
public:
    // Gets the command ID of the clicked button. It may be left empty; clicks are then swallowed.
    std::function<void(UINT)> onTool;

    bool Create(CWnd& parent, int nWidth, CImageList& tools)
    {
        if (!CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, nWidth, kTools * kToolHeight), &parent, 1))
            return false;
        // Each pass also adds a disabled image to the list. The added ones have to land behind the
        // first eight, or n would no longer be the index of a tool's normal image.
        for (int n = 0; n < kTools; ++n)
        {
            GAXTrnsBtn& button = m_buttons[n];
            const CRect rc(0, n * kToolHeight, nWidth, (n + 1) * kToolHeight);
            button.Create(kToolNames[n], rc, this, IDC_FIRST_TOOL + n, true);
            // Without an image of its own for the disabled look, a disabled button shows its normal one.
            button.SetImageInfo(&tools, n, -1, -1, GAXUtil::AddDisabledImage(tools, n));
            if (n >= kFirstToggle && n <= kLastToggle)
                button.SetStyle(GAXTrnsBtn::StyleToggle);
        }
        return true;
    }

    GAXTrnsBtn& Button(int n) { return m_buttons[n]; }

protected:
    // The buttons are children of this window, so their WM_COMMAND arrives here and not at the
    // panel. Those in the tool range are passed to onTool and count as handled; others go to the
    // base.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) < IDC_FIRST_TOOL || LOWORD(wParam) > IDC_LAST_TOOL)
            return CWnd::OnCommand(wParam, lParam);
        if (onTool)
            onTool(LOWORD(wParam));
        return TRUE;
    }

private:
    std::array<GAXTrnsBtn, kTools> m_buttons;
};

/// Unit combo boxes, a templated spin, search and prompt boxes, and an up-down window of flat buttons.
class FieldsPanel : public ControlsPanel, public GAXSpotlightListener
{
public:
    FieldsPanel() : ControlsPanel(IDD_FIELDS) {}
    ~FieldsPanel() override
    {
        // The members are destroyed only after this body, so both boxes still exist here, and
        // neither can call a panel that is already partly gone.
        m_layerSearch.RemoveListener(this);
        m_find.RemoveListener(this);
    }

    void EnableControls(bool bEnable) override
    {
        ControlsPanel::EnableControls(bEnable);
        // The buttons lie deeper, in the column inside the up-down window. Disabling a parent
        // window stops their input but does not set their own state, which their disabled look
        // depends on.
        for (int n = 0; n < kTools; ++n)
            m_tools.Button(n).EnableWindow(bEnable);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The first exchange only subclasses a unit combo; SetUpSizes gives it its range and sizes.
        DDX_Unit_Control(pDX, IDC_FONT_SIZE, m_fontSize, m_nFontSize, KTUnit::Points);
        DDX_Control(pDX, IDC_LAYERS, m_layers);
        DDX_Control(pDX, IDC_LAYER_NAME, m_layerName);
    }

    BOOL OnInitDialog() override
    {
        // Comes first, because its exchange gives windows to m_fontSize, m_layers and m_layerName,
        // which the set-up uses. SetUpSizes has to precede SetUpLayers too, whose search box is
        // placed behind m_copies.
        ControlsPanel::OnInitDialog();
        SetUpSizes();
        SetUpLayers();
        SetUpTools();
        LowerGroupBoxes();
        return TRUE;
    }

    void OnListChanged(GAXSpotlight* pSource) override
    {
        // Both spotlight boxes report here and are told apart by address: the layer search filters
        // the list, the find box only makes news.
        if (pSource == &m_layerSearch)
            return FilterLayers();
        Announce(L"Find \"" + pSource->GetText() + L"\"");
    }

private:
    void SetUpSizes()
    {
        m_fontSize.Initialise(1.0, Points(kLeastFontSize), Points(kMostFontSize), Points(12), KTUnit::Points);
        for (const int nSize : kFontSizes)
            m_fontSize.AddSize(static_cast<int>(nSize * kInternalPerPoint));
        m_fontSize.Update(FALSE, false);

        // A combo's rectangle includes its dropped list.
        CRect rcSpacing = Vacate(IDC_SPACING);
        rcSpacing.bottom += kDroppedHeight;
        m_spacing.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, rcSpacing, this, IDC_SPACING);
        // Being put right behind another window in the z-order makes this the next stop for Tab.
        // The copies follow the spacing and the layer search the copies in the same way.
        m_spacing.SetWindowPos(GetDlgItem(IDC_FONT_SIZE), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        m_spacing.Initialise(0.5, KTUnit(0, KTUnit::Millimetres), KTUnit(50, KTUnit::Millimetres),
                             KTUnit(2, KTUnit::Millimetres), KTUnit::Millimetres);
        // The list is kept in internal units, of which there are about 36000 to the millimetre.
        for (const int nMillimetres : {0, 1, 2, 5, 10})
            m_spacing.AddSize(static_cast<int>(KTUnit(nMillimetres, KTUnit::Millimetres).GetValue(KTUnit::Internal)));
        m_spacing.Update(FALSE, false);

        const CRect rcCopies = Vacate(IDC_COPIES);
        m_copies.Create(IDC_COPIES, *this, *GetFont(), false);
        // Create was given no rectangle, so this call, with no flags to hold anything back, sets
        // position, size and tab order together.
        m_copies.SetWindowPos(&m_spacing, rcCopies.left, rcCopies.top, rcCopies.Width(), rcCopies.Height(), 0);
        m_copies.SetCopies(1);
    }

    void SetUpLayers()
    {
        const CRect rcSearch = Vacate(IDC_LAYER_SEARCH);
        m_layerSearch.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rcSearch, this, IDC_LAYER_SEARCH);
        m_layerSearch.SetWindowPos(&m_copies, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        m_layerSearch.AddListener(this);
        // Nothing is typed yet, so this first call fills the list with every layer.
        FilterLayers();

        m_layerName.SetPromptText(KTResString(IDC_LAYER_NAME));

        const CRect rcFind = Vacate(IDC_FIND);
        m_find.CreateEx(GAXSpotlightBox::kDropArrow, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rcFind, this, IDC_FIND);
        m_find.SetWindowPos(&m_layerName, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        m_find.AddListener(this);
    }

    void SetUpTools()
    {
        m_toolImages.Create(IDB_TOOL_IMAGES, kToolSize.cx, 1, kMaskColour);
        CRect rcStrip = Vacate(IDC_TOOL_STRIP);
        // At rest only the bottom arrow shows: whole tools above it, none cut in half.
        const int nArrowHeight = GAXUpDownWnd::s_bmpSize.cy + kArrowMargin;
        // The division rounds down to whole tools. If the arrow took 16 of a strip 100 high, (100
        // - 16) / 24 would give 3 tools, and the strip would shrink to 16 + 72 = 88.
        rcStrip.bottom = rcStrip.top + nArrowHeight + (rcStrip.Height() - nArrowHeight) / kToolHeight * kToolHeight;
        m_upDown.Create(*this, false);
        m_upDown.MoveWindow(rcStrip);
        // The column lives in the up-down window's container, which therefore has to be created
        // before it.
        m_tools.Create(m_upDown.GetContainerWnd(), rcStrip.Width(), m_toolImages);
        m_tools.onTool = [this](UINT nID) { OnTool(nID); };
        m_upDown.SetChildWindow(&m_tools);
    }

    /// The spin edit clips its siblings, and so would vanish under a group box that lay above it.
    void LowerGroupBoxes()
    {
        for (const HWND hChild : ChildrenOf(m_hWnd))
        {
            // Room for "Button", its terminator and one character more. A longer class name is cut
            // to seven characters, so "ButtonEx" becomes "ButtonE" and does not pass for a match.
            wchar_t szClass[8]{};
            ::GetClassNameW(hChild, szClass, std::size(szClass));
            // The button types are numbers in the low bits and not separate flags, so they are
            // masked out and compared whole.
            if (_wcsicmp(szClass, L"Button") == 0 &&
                (::GetWindowLongPtr(hChild, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
                ::SetWindowPos(hChild, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }

    // Lists the layers whose names contain every word typed, in any order and any case: "hills"
    // leaves two of them, "hi near" only "Near hills". Without words each layer matches, and no
    // news is made, so that the call during set-up stays silent.
    void FilterLayers()
    {
        std::list<CString> words;
        m_layerSearch.GetWords(L" ,", words);
        m_layers.ResetContent();
        for (const LPCWSTR pszLayer : kLayers)
        {
            CString name(pszLayer);
            name.MakeLower();
            // The lambda takes each word by value, as it lowers the case of its copy.
            const bool bMatches = std::all_of(words.begin(), words.end(), [&](CString word) {
                word.MakeLower();
                return name.Find(word) >= 0;
            });
            if (bMatches)
                m_layers.AddString(pszLayer);
        }
        if (!words.empty())
            Announce(CString::Formatted(L"%d layers match", m_layers.GetCount()));
    }

    void OnTool(UINT nID)
    {
        // ToolColumn lets only IDs from IDC_FIRST_TOOL to IDC_LAST_TOOL through, so n is a valid
        // index as long as that range holds no more than the eight tools.
        const int n = nID - IDC_FIRST_TOOL;
        GAXTrnsBtn& button = m_tools.Button(n);
        if (button.GetStyle() == GAXTrnsBtn::StyleToggle)
            Announce(CString::Formatted(L"%s %s", kToolNames[n], button.IsChecked() ? L"on" : L"off"));
        else
            Announce(kToolNames[n]);
    }

    void OnSizeChosen()
    {
        // Brings only the font size up to date in its member. The spacing has no part in the
        // exchange and is asked directly.
        UpdateData(TRUE);
        Announce(CString::Formatted(L"Font size %d units, spacing %d units", m_nFontSize, m_spacing.GetSize()));
    }

    void OnCopiesChanged()
    {
        // Read from the text, because m_nCopies does not follow typing. An edit without digits
        // gives 0 and is announced as "0 copies".
        const int nCopies = _wtoi(m_copies.GetWindowText());
        Announce(CString::Formatted(nCopies == 1 ? L"%d copy" : L"%d copies", nCopies));
    }

    void OnContextMenu(CWnd* pWnd, CPoint ptScreen)
    {
        // Only the find box has this menu; a right click elsewhere gets the default handling.
        if (HandleOf(pWnd) != m_find.m_hWnd)
            return (void)Default();
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING | (m_bMatchCase ? MF_CHECKED : 0), ID_MATCH_CASE, L"Match &case");
        menu.AppendMenu(MF_STRING | (m_bWholeWords ? MF_CHECKED : 0), ID_WHOLE_WORDS, L"&Whole words");
        // TPM_RETURNCMD makes the call answer with the chosen ID instead of sending a command. It
        // is 0 when the menu is dismissed, and then both settings stay as they are.
        const UINT nChosen =
            menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, ptScreen.x, ptScreen.y, this);
        if (nChosen == ID_MATCH_CASE)
            m_bMatchCase = !m_bMatchCase;
        else if (nChosen == ID_WHOLE_WORDS)
            m_bWholeWords = !m_bWholeWords;
    }

    GAXUnitCombo m_fontSize;
    /// In internal units.
    int m_nFontSize = 0;
    GAXUnitCombo m_spacing{true};
    CopiesEdit m_copies;
    GAXSpotlightBox m_layerSearch;
    CListBox m_layers;
    GAXPromptTextBox m_layerName;
    GAXSpotlightBox m_find;
    bool m_bMatchCase = false;
    bool m_bWholeWords = false;

    // The tool buttons hold the address of this list, so it is declared before m_tools and
    // destroyed after it.
    GAXImageList m_toolImages;
    GAXUpDownWnd m_upDown;
    ToolColumn m_tools;

    DECLARE_MESSAGE_MAP()
};

// Both combos share a handler, since its news gives both sizes.
BEGIN_MESSAGE_MAP(FieldsPanel, ControlsPanel)
    ON_CBN_SELCHANGE(IDC_FONT_SIZE, &FieldsPanel::OnSizeChosen)
    ON_CBN_SELCHANGE(IDC_SPACING, &FieldsPanel::OnSizeChosen)
    ON_EN_CHANGE(IDC_COPIES, &FieldsPanel::OnCopiesChanged)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

const ControlsPanels::Entry<FieldsPanel> entry(2);
} // namespace
} // namespace Showcase
