// A sketchbook's tools on tabs of every kind: a panel of tabs along any edge, two multi-row tab controls whose tabs
// the user drags between them, folder tabs, and a sheet-tab strip whose divider is kept for the next start.

#include <app/Scene.h>
#include <app/StatusLine.h>
#include <scenes/tabs/TabsIds.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelUI/bars/core/GAXDockBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/bars/tabs/GAXFolderTabCtrl.h>
#include <OrvelUI/bars/tabs/GAXStudioBar.h>
#include <OrvelUI/bars/tabs/GAXTabBar.h>
#include <OrvelUI/bars/tabs/GAXTabCtrl.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBarMgr.h>
#include <OrvelUI/bars/tabs/GAXTabScrollBar.h>
#include <OrvelUI/foundation/GAXDialog.h>

#include <array>
#include <map>

namespace Showcase
{
namespace
{
/// Where the sheet strip keeps its divider.
constexpr LPCWSTR kSettingsKey = L"Sketchbook";
/// The thumbnails' pictures are this size at 96 DPI, and are stretched for other screens.
constexpr int kThumbnail = 20;

struct Tool
{
    // The key by which ToolOf() finds the tool again, whichever tab control holds the tab.
    long lID;
    LPCWSTR pszTitle;
    // Picture resources for the tab; 0 means that the tab has no picture.
    UINT nUp;
    UINT nFly;
    LPCWSTR pszPage;
};

/// IDs are unique over both tab controls, since tabs move between them.
constexpr Tool kTools[] = {
    {1, L"Pencil", IDB_TABS_PENCIL_UP, IDB_TABS_PENCIL_FLY, L"Hard lead for outlines. Hold Shift to draw straight."},
    {2, L"Brush", IDB_TABS_BRUSH_UP, IDB_TABS_BRUSH_FLY, L"A round brush that tapers with the speed of the stroke."},
    {3, L"Eraser", IDB_TABS_ERASER_UP, IDB_TABS_ERASER_FLY, L"Lifts paint and lead alike; a double press clears."},
    {4, L"Charcoal", 0, 0, L"Soft and smudgy: lay it on its side for broad tone."},
    {5, L"Ink Pen", 0, 0, L"A steel nib whose line swells under pressure."},
    {6, L"Airbrush", 0, 0, L"A fine spray that builds up where it lingers."},
    {7, L"Smudge", 0, 0, L"Pushes wet paint along the stroke."},
    {8, L"Ruler", 0, 0, L"Lines up strokes along an edge that you place."},
    {9, L"Stencils", 0, 0, L"Shapes that mask what is painted over them."},
    {10, L"Layers", 0, 0, L"Stacked sheets of tracing paper, each with its own opacity."},
    {11, L"Paper", 0, 0, L"Grain, color and tooth of the sheet."},
    {12, L"Color Mixer", 0, 0, L"Blend two colors the way paint mixes."},
    {13, L"Swatches", 0, 0, L"Colors kept for this sketchbook."},
    {14, L"Reference", 0, 0, L"A photograph pinned beside the drawing."},
};

// Falls back to the first tool, so the reference is always valid, but an unknown ID reads as
// Pencil. A caller that may hold -1 for "no tab" has to check for it first, as
// CurrentSelectionChanged() does.
const Tool& ToolOf(long lID)
{
    for (const Tool& tool : kTools)
        if (tool.lID == lID)
            return tool;
    return kTools[0];
}

/// The pages of the tool bars. Each has a tab of its own, whose identifier is the page's.
struct ToolPage
{
    // Used both as the dialog's ID in the tab manager and as the ID of its tab, so it must be
    // unique over both tool bars.
    long lID;
    LPCWSTR pszTitle;
    UINT nTemplate;
    /// Which bar it starts on: 0 the brushes at the left, 1 the sheets at the bottom.
    int nBar;
    /// A page that the user may resize while it floats, between these sizes in dialog units.
    bool bResizable;
};

// The order here is the order of the tabs when no layout is kept, and the first page of each bar
// is the selected one: Brush at the left, Layers at the bottom.
constexpr ToolPage kToolPages[] = {
    {101, L"Brush", IDD_TABS_PAGE_BRUSH, 0, false},        {102, L"Color", IDD_TABS_PAGE_COLOUR, 0, false},
    {103, L"Grid", IDD_TABS_PAGE_GRID, 0, false},          {104, L"Symmetry", IDD_TABS_PAGE_SYMMETRY, 0, false},
    {105, L"Pressure", IDD_TABS_PAGE_PRESSURE, 0, false},  {106, L"Layers", IDD_TABS_PAGE_LAYERS, 1, false},
    {107, L"Navigator", IDD_TABS_PAGE_NAVIGATOR, 1, true},
};

/// The page is 160 by 70 dialog units; a resizable one keeps between these.
constexpr CSize kPageSize{160, 70};
constexpr CSize kSmallestPage{120, 50};
constexpr CSize kLargestPage{260, 160};

/// Where the tool bars keep their places.
constexpr LPCWSTR kLayoutGroup = L"Sketchbook";
constexpr LPCWSTR kLayoutName = L"Tool bars";
// ValidState(), LoadState() and SaveState() must all be given the same group, name and version, or
// a saved layout would not be the one that is checked and loaded.
constexpr int kLayoutVersion = 1;

/// A tab control whose page names its tool, and which takes tabs dropped from its neighbour.
class ToolTabs : public GAXTabCtrl
{
public:
    bool Open(CWnd* pParent, UINT nID)
    {
        if (!Create(pParent, CRect(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, nID) ||
            !m_page.Create(L"", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(), this, 1))
            return false;
        m_page.SetFont(KTGuiFont::Instance());
        SetAppearance(Appearance3D);
        return true;
    }

    // lIndex is the place in this control alone, while tool.lID has to be unique over both.
    void Add(const Tool& tool, long lIndex, BOOL bSelect)
    {
        AddTab(tool.lID, lIndex, tool.pszTitle, TRUE, tool.nUp, tool.nFly,
               CSize(Scaled(kThumbnail), Scaled(kThumbnail)), nullptr, bSelect, TRUE);
    }

    /// The tab goes to the tab control under the drop, before the tab there; its page goes with it.
    void DropRequest(long lID) override
    {
        const CPoint ptDrop = GetLastDropPos();
        // FromHandlePermanent() gives null for a window that has no lasting C++ object here, such
        // as one of another program, and the cast gives null for other kinds of window. In both
        // cases the tab stays where it is.
        auto* pTarget = dynamic_cast<ToolTabs*>(CWnd::FromHandlePermanent(::WindowFromPoint(ptDrop)));
        if (!pTarget)
            return;
        CPoint ptClient = ptDrop;
        pTarget->ScreenToClient(&ptClient);
        const tagTab* pUnder = pTarget->TabFromPoint(ptClient);
        if (pTarget == this)
        {
            // A tab dropped on itself or beside the tabs keeps its place, but is selected all the
            // same.
            if (pUnder && pUnder->lID != lID)
                SetPosition(lID, pUnder->lIndex);
            SetCurrentSelection(lID);
            return;
        }
        // With no tab under the drop, the new one goes to the end. Ruler dropped on Swatches, at
        // index 2 in the drawer, takes index 2; dropped beside the drawer's four tabs, it takes
        // index 4.
        const long lIndex = pUnder ? pUnder->lIndex : pTarget->GetTabCount();
        // The tab is removed before it is added, so its ID is never in both controls at once. The
        // new tab is built afresh from kTools, so changes made to the old tab itself would not
        // come along.
        DelTab(lID);
        pTarget->Add(ToolOf(lID), lIndex, TRUE);
        pTarget->SetFocus();
    }

private:
    // lNewID is -1 when no tab is selected, for instance once the last one has been dragged away.
    // The label is then emptied; ToolOf(-1) would give Pencil's text.
    void CurrentSelectionChanged(long, long lNewID) override
    {
        m_page.SetWindowText(lNewID == -1 ? L"" : ToolOf(lNewID).pszPage);
    }

    void ClientAreaChanged(CRect rcPage) override
    {
        rcPage.DeflateRect(Scaled(10), Scaled(10));
        // The label is made only after the control in Open(), so an area reported before that is
        // ignored.
        if (m_page.m_hWnd)
            m_page.MoveWindow(rcPage);
    }

    CStatic m_page;
};

/// A sheet of the sketchbook, named large.
class SheetView : public CWnd
{
public:
    bool Open(CWnd* pParent)
    {
        return Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER, CRect(), pParent,
                      IDC_TABS_SHEET_VIEW) != FALSE;
    }

    // Keeps its own copies of the names and only marks the window for repainting; OnPaint() draws
    // them later.
    void Show(const CString& strSheet, const CString& strFolder)
    {
        m_strSheet = strSheet;
        m_strFolder = strFolder;
        Invalidate();
    }

private:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect rect = GetClientRect();
        dc.FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW));
        // Declared after dc and so destroyed before it, which lets the selection end while the
        // device context is still there.
        const ScopedSelect font(dc, KTGuiFont::Instance());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        // The sheet strip is a child of this view. The text is centred in what lies above a strip
        // at the bottom.
        rect.bottom -= ::GetSystemMetrics(SM_CYVSCROLL);
        dc.DrawText(m_strFolder + L": " + m_strSheet, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    CString m_strSheet;
    CString m_strFolder;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SheetView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

/// The sheet strip tells the frame of a new selection.
class SheetStrip : public GAXTabScrollBar
{
public:
    // May be empty: SketchbookView::Open() sets it only after the sheets have been added and the
    // first one selected.
    std::function<void()> changed;

private:
    void OnSelectionChange() override
    {
        if (changed)
            changed();
    }
};

class SketchbookView : public CWnd
{
public:
    // Builds the parts from the outside in, each parent before its children, and stops at the
    // first that can't be made. The contents are shown once at the end, when every control that
    // ShowSheet() reads exists.
    bool Open(CWnd* pFrame)
    {
        if (!Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), pFrame, AFX_IDW_PANE_FIRST))
            return false;
        // The bitmap holds pictures 16 pixels wide, and magenta marks their transparent parts.
        m_images.Create(IDB_TABS_IMAGES, 16, 0, RGB(255, 0, 255));
        if (!m_panel.Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_TABS_BAR, KTGuiFont::Instance(),
                            GAXTabBar::PosLeft) ||
            !m_panelPage.Create(L"", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(), &m_panel, 1))
            return false;
        m_panel.SetImageList(&m_images);
        m_panelPage.SetFont(KTGuiFont::Instance());
        // The order has to match the texts in ShowPanelPage(), which are picked by the index of
        // the selected tab. Naming std::pair in the first entry settles the type for the braces
        // after it.
        for (const auto& [pszName, nImage] : {std::pair(L"Layers", 0), {L"Swatches", 1}, {L"History", 2}})
            m_panel.InsertItem(pszName, nImage, nImage, false);
        m_panel.SetCurSel(0);

        if (!m_tools.Open(this, IDC_TABS_TOOLS) || !m_drawer.Open(this, IDC_TABS_DRAWER))
            return false;
        // The first ten tools go to m_tools and the rest to m_drawer, where the index starts again
        // at 0: Swatches, at n = 12, becomes tab 2 of the drawer. The tools at 0 and 10 are the
        // first of their controls and are selected.
        for (size_t n = 0; n < std::size(kTools); ++n)
            (n < 10 ? m_tools : m_drawer).Add(kTools[n], n < 10 ? long(n) : long(n - 10), n == 0 || n == 10);

        if (!m_folders.Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_TABS_FOLDERS) ||
            !m_folders.Load(IDS_TABS_FOLDERS) || !m_sheetView.Open(this))
            return false;
        m_sheets.LoadConfiguration(kSettingsKey);
        if (!m_sheets.Create(&m_sheetView, IDC_TABS_SHEETS))
            return false;
        for (int n = 1; n <= 8; ++n)
        {
            CString strName;
            strName.Format(L"Sheet %d", n);
            m_sheets.AddTab(strName);
        }
        m_sheets.SetCurSel(0);
        // Set only now, so that filling the strip does not refresh the sheet view for each change.
        // The first display is therefore made by hand below.
        m_sheets.changed = [this] { ShowSheet(); };
        ShowPanelPage();
        ShowSheet();
        return true;
    }

    void SaveSettings() const { m_sheets.SaveConfiguration(kSettingsKey); }

    GAXTabBar& Panel() { return m_panel; }
    std::array<ToolTabs*, 2> ToolControls() { return {&m_tools, &m_drawer}; }

private:
    void OnSize(UINT nType, int cx, int cy)
    {
        CWnd::OnSize(nType, cx, cy);
        const int m = Scaled(8);
        const int nPanel = Scaled(230);
        // The panel takes the full height at the left, and everything else shares the width beside
        // it. Unscaled, a width of 1000 gives x = 246 and nWidth = 746.
        m_panel.MoveWindow(m, m, nPanel, cy - 2 * m);
        PlacePanelPage();

        // The two tab controls side by side, narrow enough for rows.
        const int x = nPanel + 2 * m, nWidth = cx - x - m;
        const int nTools = Scaled(300), nHalf = (nWidth - m) / 2;
        m_tools.MoveWindow(x, m, nHalf, nTools);
        // The drawer takes what is left rather than nHalf again, so an odd pixel leaves no hole:
        // for a width of 747 with a gap of 8, the tools get 369 and the drawer 370.
        m_drawer.MoveWindow(x + nHalf + m, m, nWidth - nHalf - m, nTools);
        const int yFolders = 2 * m + nTools;
        m_folders.MoveWindow(x, yFolders, nWidth, m_folders.GetDesiredHeight());
        const int ySheets = yFolders + m_folders.GetDesiredHeight() + m;
        m_sheetView.MoveWindow(x, ySheets, nWidth, cy - ySheets - m);
        // The strip lives inside the sheet view, so it is placed only after the view has its new
        // size.
        m_sheets.UpdateWindowPosition();
        // The frame's first sizes are not yet its own.
        if (!m_bDividerPlaced && nWidth >= Scaled(400))
        {
            // Without a kept place, all tabs show at first.
            m_bDividerPlaced = true;
            // -1 is the answer when no place is stored. The divider then goes to two thirds of the
            // view, to 400 in a view 600 wide. A stored place is left as LoadConfiguration() read
            // it.
            if (KTAppRegistry::GetAppUser()->GetInt(kSettingsKey, GAXTabScrollBar::kSliderValue, -1) < 0)
                m_sheets.SetSliderPos(m_sheetView.GetClientRect().Width() * 2 / 3);
        }
    }

    BOOL OnEraseBkgnd(CDC* pDC)
    {
        pDC->FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_BTNFACE));
        return TRUE;
    }

    // Puts the label into the part of the panel that the tabs leave free. It has to run after each
    // change of the panel's size or of the edge that holds the tabs.
    void PlacePanelPage()
    {
        CRect rect = m_panel.GetClientRect();
        // The band's depth is taken from the first tab, so the panel needs at least one.
        const int nBand = m_panel.GetItemSize(0).cy + Scaled(8);
        switch (m_panel.GetPos())
        {
        case GAXTabBar::PosLeft:
            rect.left += nBand;
            break;
        case GAXTabBar::PosTop:
            rect.top += nBand;
            break;
        case GAXTabBar::PosRight:
            rect.right -= nBand;
            break;
        default:
            rect.bottom -= nBand;
        }
        rect.DeflateRect(Scaled(8), Scaled(40));
        m_panelPage.MoveWindow(rect);
    }

    void ShowPanelPage()
    {
        static constexpr LPCWSTR kPages[] = {L"Layers\n\nInk\nWash\nPencil sketch\nPaper",
                                             L"Swatches\n\nSepia\nUltramarine\nBurnt sienna\nPayne's grey",
                                             L"History\n\nBrush stroke\nErase\nBrush stroke\nNew layer"};
        const int nSel = m_panel.GetCurSel();
        // With no tab selected, or an index beyond the three texts, the label is emptied.
        m_panelPage.SetWindowText(nSel >= 0 && nSel < 3 ? kPages[nSel] : L"");
    }

    // Reads both the sheet and the folder afresh, so a change of either can call it without saying
    // what changed. A missing selection gives an empty name.
    void ShowSheet()
    {
        const int nSheet = m_sheets.GetCurSel();
        const GAXFolderTab* pFolder = m_folders.GetItem(m_folders.GetSelectedItem());
        m_sheetView.Show(nSheet >= 0 ? CString(m_sheets.GetName(nSheet)) : CString(),
                         pFolder ? pFolder->GetText() : CString());
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The tab bar reports through WM_COMMAND, with its ID in the low word and the event in the
        // high word. Other commands go on to the base class.
        if (LOWORD(wParam) == IDC_TABS_BAR && HIWORD(wParam) == GAXTabBar::kSelChanged)
        {
            ShowPanelPage();
            return TRUE;
        }
        return CWnd::OnCommand(wParam, lParam);
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        // Control IDs and notification codes are checked together, since other children of this
        // view may send notifications too.
        if (pHeader->idFrom == IDC_TABS_FOLDERS && pHeader->code == NM_FOLDERTAB_SELCHANGE)
        {
            ShowSheet();
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }

    // Lets OnSize() set the divider once only. Later sizes would otherwise undo what the user has
    // dragged.
    bool m_bDividerPlaced = false;
    // Declared before m_panel, which is given its address: members are destroyed in reverse order,
    // so the images outlast the panel.
    CImageList m_images;
    GAXTabBar m_panel;
    CStatic m_panelPage;
    ToolTabs m_tools;
    ToolTabs m_drawer;
    GAXFolderTabCtrl m_folders;
    SheetView m_sheetView;
    SheetStrip m_sheets;

    DECLARE_MESSAGE_MAP()

public:
    // The panel keeps its rectangle, and only the edge with the tabs changes. The label must be
    // placed again because the band is now taken off another side.
    void MovePanelTabs(int nPosition)
    {
        m_panel.SetPos(nPosition);
        m_panel.MoveWindow(m_panel.GetWindowRect().Width() > 0 ? WindowRectInParent(m_panel) : CRect());
        PlacePanelPage();
    }

private:
    // GetWindowRect() gives screen coordinates, while MoveWindow() expects a child's place in its
    // parent's client area.
    static CRect WindowRectInParent(const CWnd& wnd)
    {
        CRect rect = wnd.GetWindowRect();
        wnd.GetParent()->ScreenToClient(&rect);
        return rect;
    }
};

BEGIN_MESSAGE_MAP(SketchbookView, CWnd)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class SketchbookFrame : public CFrameWnd
{
public:
    SketchbookFrame() { m_pFloatingFrameClass = RUNTIME_CLASS(GAXMiniDockFrameWnd); }

private:
    /// Asks for the stored places of the tool bars once the frame has its size.
    static constexpr UINT kLoadLayout = WM_APP + 1;

    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        // The status bar and the view are made before docking is enabled, and the tool bars come
        // last, since they are docked into the frame.
        if (!m_status.Create(STATUSCLASSNAMEW, L"", WS_VISIBLE, CRect(), this, AFX_IDW_STATUS_BAR) ||
            !m_view.Open(this))
            return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!CreateToolBars())
            return FALSE;
        // Posted rather than sent, so that it is handled only after the frame's creation has
        // returned to the message loop.
        PostMessage(kLoadLayout);
        return TRUE;
    }

    /// Pages on tabs that the user drags between the bars, onto the desktop and into the studio at the right.
    bool CreateToolBars()
    {
        // Every dialog is registered, whether or not a layout is kept, because a restored tab also
        // needs its dialog to be known to the manager.
        for (const ToolPage& page : kToolPages)
            m_tabManager.RegisterDialog(page.lID, new GAXDialog(page.nTemplate));

        // The bars belong to the manager, which deletes them.
        auto* pStudio = new GAXStudioBar;
        pStudio->SetManager(&m_tabManager);
        if (!pStudio->Create(ID_TABS_BAR_STUDIO, this, GAXStudioBar::Right, Scaled(250)))
            return false;
        pStudio->SetTitle(L"Studio");
        constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | CBRS_TOP | CBRS_SIZE_DYNAMIC;
        // Each bar's ID with the side of the frame where it docks at first. ToolPage::nBar is an
        // index into this order.
        const std::pair<UINT, UINT> kBars[] = {{ID_TABS_BAR_BRUSHES, AFX_IDW_DOCKBAR_LEFT},
                                               {ID_TABS_BAR_SHEETS, AFX_IDW_DOCKBAR_BOTTOM}};
        std::array<GAXTabDlgControlBar*, 2> bars{};
        for (int n = 0; n < 2; ++n)
        {
            auto* pBar = bars[n] = new GAXTabDlgControlBar;
            pBar->SetManager(&m_tabManager);
            if (!pBar->Create(kBars[n].first, n == 0 ? L"Brushes" : L"Sheets", this, CSize(Scaled(250), Scaled(190)),
                              TRUE, TRUE, TRUE, kStyle) ||
                !pBar->CreateTabDlgCtrl())
                return false;
            pBar->EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(pBar, kBars[n].second);
            pBar->GetTabDlgCtrl()->SetAppearance(GAXTabCtrl::Appearance3D);
        }
        // A kept layout puts the tabs back where the user left them, on these bars or on others.
        m_bLayoutKept = GAXControlBarMgr::ValidState(kLayoutGroup, kLayoutName, kLayoutVersion) != FALSE;
        for (const ToolPage& page : kToolPages)
        {
            // The tabs are not added here when a layout is kept; OnLoadLayout() brings them back
            // instead.
            if (m_bLayoutKept)
                break;
            GAXTabDlgCtrl* pTabs = bars[page.nBar]->GetTabDlgCtrl();
            // The page's size, then its largest and smallest width and height. Navigator gets 260
            // by 160 and 120 by 50; the pages of fixed size get -1 for all four limits.
            const GAXTabDlgCtrl::tagResizeDim dim{
                CRect(CPoint(), kPageSize),
                page.bResizable ? kLargestPage.cx : -1,
                page.bResizable ? kLargestPage.cy : -1,
                page.bResizable ? kSmallestPage.cx : -1,
                page.bResizable ? kSmallestPage.cy : -1,
                TRUE,
            };
            // The tab count is read before the tab is added. The first page of a bar therefore
            // gets index 0 and is selected, and each later one goes to the end.
            pTabs->AddTab(page.lID, pTabs->GetTabCount(), page.pszTitle, TRUE, 0, 0, CSize(), dim, page.bResizable,
                          pTabs->GetTabCount() == 0, TRUE);
            // Follows AddTab(), as the tab must exist before a dialog can be attached to it.
            m_tabManager.AttachDialogToTab(page.lID, page.lID);
        }
        // The studio shows once it has a tab.
        ShowControlBar(pStudio, FALSE, FALSE);
        return true;
    }

    LRESULT OnLoadLayout(WPARAM, LPARAM)
    {
        GAXControlBarMgrList managers;
        managers.AddMgr(&m_tabManager);
        if (!m_bLayoutKept)
            return 0;
        // The list must name the same tab manager as in DestroyWindow(), where the layout is
        // saved.
        GAXControlBarMgr::LoadState(kLayoutGroup, kLayoutName, this, &managers, kLayoutVersion);
        // A bar that the user emptied before the layout was kept has no tabs to get back.
        for (const UINT nID : {ID_TABS_BAR_BRUSHES, ID_TABS_BAR_SHEETS})
        {
            auto* pBar = dynamic_cast<GAXTabDlgControlBar*>(GetControlBar(nID));
            const GAXTabDlgCtrl* pTabs = pBar ? pBar->GetTabDlgCtrl() : nullptr;
            // Hidden tabs count as well, so a bar whose pages are merely hidden is kept.
            if (pTabs && pTabs->GetTabCount() + pTabs->GetInvisibleTabCount() == 0)
            {
                // The manager lets go of the bar first, since it would otherwise be left with a
                // pointer to a deleted object.
                m_tabManager.DetachBar(pBar);
                pBar->DestroyWindow();
                delete pBar;
            }
        }
        RecalcLayout();
        return 0;
    }

    void OnShowAllPages()
    {
        for (const ToolPage& page : kToolPages)
        {
            int bVisible = TRUE;
            // TabVisible() returns whether it could answer, and gives the state itself through
            // bVisible. Only a tab that is known and hidden is shown, so visible tabs are not
            // disturbed.
            if (m_tabManager.TabVisible(page.lID, bVisible) && !bVisible)
                m_tabManager.ShowTab(page.lID, -1);
        }
    }

    CDockBar* NewDockBar() const override { return new GAXDockBar; }

    // Everything is saved before the base class takes the window down, while the sheet strip and
    // the bars still exist.
    BOOL DestroyWindow() override
    {
        m_view.SaveSettings();
        GAXControlBarMgrList managers;
        managers.AddMgr(&m_tabManager);
        GAXControlBarMgr::SaveState(kLayoutGroup, kLayoutName, this, &managers, kLayoutVersion, true);
        return CFrameWnd::DestroyWindow();
    }

    // Subtracting the first ID turns the command into a GAXTabBar position. This works only while
    // the commands run in the same order as the positions, starting with the one for 0.
    void OnPanelAlong(UINT nID) { m_view.MovePanelTabs(nID - ID_TABS_BAR_LEFT); }
    void OnUpdatePanelAlong(CCmdUI* pCmdUI)
    {
        pCmdUI->SetRadio(static_cast<int>(pCmdUI->m_nID - ID_TABS_BAR_LEFT) == m_view.Panel().GetPos());
    }

    // Each control is switched from its own state. Both start raised in ToolTabs::Open() and are
    // changed together, so the menu check can be read from the first alone.
    void OnRaised()
    {
        for (ToolTabs* pTabs : m_view.ToolControls())
            pTabs->SetAppearance(pTabs->GetAppearance() == GAXTabCtrl::Appearance3D ? GAXTabCtrl::AppearanceFlat
                                                                                    : GAXTabCtrl::Appearance3D);
    }
    void OnUpdateRaised(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck(m_view.ToolControls()[0]->GetAppearance() == GAXTabCtrl::Appearance3D);
    }

    void OnPad()
    {
        for (ToolTabs* pTabs : m_view.ToolControls())
            pTabs->SetTabPad(!pTabs->GetTabPad());
    }
    void OnUpdatePad(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_view.ToolControls()[0]->GetTabPad()); }

    void OnDragStyle(UINT nID)
    {
        for (ToolTabs* pTabs : m_view.ToolControls())
            pTabs->SetDragStyle(static_cast<GAXTabCtrl::DragStyle>(DragStyleOf(nID)));
    }
    void OnUpdateDragStyle(CCmdUI* pCmdUI)
    {
        pCmdUI->SetRadio(DragStyleOf(pCmdUI->m_nID) == m_view.ToolControls()[0]->GetDragStyle());
    }
    // Shared by the command and its menu update, so that the marked item always matches the style
    // that it sets. An ID other than the two named here means the focus rectangle.
    static int DragStyleOf(UINT nID)
    {
        return nID == ID_TABS_DRAG_WINDOW ? GAXTabCtrl::DragFullWindow
               : nID == ID_TABS_DRAG_TAB  ? GAXTabCtrl::DragFullTab
                                          : GAXTabCtrl::DragFocusRect;
    }

    StatusLine m_status;
    SketchbookView m_view;
    GAXTabDlgControlBarMgr m_tabManager;
    // Set while the bars are created and read again in OnLoadLayout(), so both agree on whether
    // the default tabs were added or a layout has to be loaded.
    bool m_bLayoutKept = false;

    DECLARE_MESSAGE_MAP()
};

// The range entries cover each ID between their two ends, so the IDs of a group must lie together
// with no other command among them.
BEGIN_MESSAGE_MAP(SketchbookFrame, CFrameWnd)
    ON_COMMAND_RANGE(ID_TABS_BAR_LEFT, ID_TABS_BAR_BOTTOM, &SketchbookFrame::OnPanelAlong)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TABS_BAR_LEFT, ID_TABS_BAR_BOTTOM, &SketchbookFrame::OnUpdatePanelAlong)
    ON_COMMAND(ID_TABS_RAISED, &SketchbookFrame::OnRaised)
    ON_UPDATE_COMMAND_UI(ID_TABS_RAISED, &SketchbookFrame::OnUpdateRaised)
    ON_COMMAND(ID_TABS_PAD, &SketchbookFrame::OnPad)
    ON_UPDATE_COMMAND_UI(ID_TABS_PAD, &SketchbookFrame::OnUpdatePad)
    ON_COMMAND_RANGE(ID_TABS_DRAG_OUTLINE, ID_TABS_DRAG_TAB, &SketchbookFrame::OnDragStyle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TABS_DRAG_OUTLINE, ID_TABS_DRAG_TAB, &SketchbookFrame::OnUpdateDragStyle)
    ON_COMMAND(ID_TABS_SHOW_ALL_PAGES, &SketchbookFrame::OnShowAllPages)
    ON_MESSAGE(SketchbookFrame::kLoadLayout, &SketchbookFrame::OnLoadLayout)
END_MESSAGE_MAP()

const Scene scene(L"tabs", L"&Tabs", [] { return CreateSceneFrame<SketchbookFrame>(IDR_TABS, CSize(1200, 820)); });
} // namespace
} // namespace Showcase
