// The dock round the page: its first layout, its menus, and the layout that it keeps between runs.

#include <scenes/editor/features/docking/EditorPane.h>

#include <app/look/DockSkin.h>
#include <app/look/Look.h>

#include <OrvelCommon/KTBinaryMarshall.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelUI/dock/Dock.h>

namespace Showcase
{
namespace
{
using namespace GAX::Dock;

// Runs the dock round the page. Docking makes the panes once and registers them with its
// EditorFarm, which supplies the renderer, the sheds and the tab menu; from then on they are only
// moved about. A pane lies in a shed, and a shed in a field at one edge. SendPanesHome places the
// panes that have no shed, which serves both a reset and a stored layout that lacks some. The
// layout is restored on opening and stored on closing, and a second entry holds the one that the
// user saves.
constexpr FieldEdge kEdges[] = {EdgeLeft, EdgeTop, EdgeRight, EdgeBottom};
/// Includes a gap before the title.
constexpr int kIconWidth = 16;
// Taken once the scaled small width reaches it, as at 150 percent, where 16 becomes 24.
constexpr int kLargeIconWidth = 24;
/// In the order of the edges. A field across the frame has room for the shape's form, the tallest of the panes.
constexpr int kFieldHeights[] = {186, 200, 240, 200};

constexpr LPCWSTR kSection = L"Editor";
// The name of the tree inside the stored data, which has to be the same for writing and reading,
// whichever entry holds it.
constexpr LPCWSTR kTree = L"Panes";
/// The layout that the last run ended with, and the one that the user has saved.
constexpr LPCWSTR kLastLayout = L"Panes";
constexpr LPCWSTR kSavedLayout = L"SavedPanes";

/// A field's strip is also the handle that opens the field again once it is shut, so it is made easier to hit.
class EditorRenderer : public Skin::DockRenderer
{
public:
    using Skin::DockRenderer::DockRenderer;

    int GetFieldSplitterLength() const override { return Scaled(kFieldStrip); }

    CRect GetGripperRect(CRect rcStrip, bool bHorizontalStrip) override
    {
        CRect rc = Skin::DockRenderer::GetGripperRect(rcStrip, bHorizontalStrip);
        // Half of what the grip lacks goes on each end: a grip of 24 with a goal of 64 grows by 20
        // both ways. One that is too long gives a negative number and shrinks.
        const int nMore = (Scaled(kFieldGripperLength) - (bHorizontalStrip ? rc.Width() : rc.Height())) / 2;
        rc.InflateRect(bHorizontalStrip ? nMore : 0, bHorizontalStrip ? 0 : nMore);
        // Keeps the grip inside a strip that is shorter than the goal.
        return rc & rcStrip;
    }

private:
    static constexpr int kFieldStrip = 10;
    static constexpr int kFieldGripperLength = 64;
};

class EditorFarm : public Farm
{
public:
    explicit EditorFarm(CFrameWnd& frame) : Farm(frame, false, false) { m_tabMenu.LoadMenu(IDR_TAB_MENU); }

    using Farm::GetPanes;

    Renderer* FactoryCreateRenderer() override { return new EditorRenderer(this); }

    Shed* FactoryCreateShed() override
    {
        Shed* pShed = Farm::FactoryCreateShed();
        pShed->SetShowHideButton(true);
        return pShed;
    }

    /// A drag or a flyout replaces the accordion with a new one, which is to look the same.
    Shed* FactoryCreateAccordionShed() override
    {
        // With no accordion to copy from, as in the first layout, the new one is stacked.
        const AccordionShed* pOld = FindAccordion();
        return new AccordionShed(pOld ? pOld->GetOrientation() : Accordion::Stacked);
    }

    // Searches by way of the panes, so an accordion without panes is not found. A pane without a
    // shed gives null in the cast and is passed over.
    AccordionShed* FindAccordion() const
    {
        for (const Pane* pPane : GetPanes())
        {
            if (auto* pAccordion = dynamic_cast<AccordionShed*>(pPane->GetShed()))
                return pAccordion;
        }
        return nullptr;
    }

    /// The menu's commands act on the active shed.
    CMenu* GetMenuFor(Shed*) override { return m_tabMenu.GetSubMenu(0); }

private:
    CMenu m_tabMenu;
};

class Docking : public EditorFeature
{
public:
    explicit Docking(EditorFrame& frame);

    void OnOpened() override { RestoreLayout(kLastLayout); }
    void OnClosing() override { SaveLayout(kLastLayout); }
    void OnLayout(CRect& margins) override { m_farm.DoRecalcLayout(margins); }
    void OnIdle() override { m_farm.OnIdle(); }

private:
    void CreatePanes();
    void SendPanesHome();
    void SaveLayout(LPCWSTR pszEntry) const;
    bool LoadLayout(LPCWSTR pszEntry);
    void RestoreLayout(LPCWSTR pszEntry);
    void LayOut();
    void OnLookChanged();

    // Null when no shed is active.
    Pane* ActivePane() const { return m_farm.GetActiveShed() ? m_farm.GetActiveShed()->GetFrontPane() : nullptr; }
    // One edge answers for all, as SetLocked sets the four alike.
    bool IsLocked() const { return m_farm.GetField(EdgeLeft)->IsLocked(); }
    void SetLocked(bool bLocked);

    void OnPane(UINT nID);
    void OnLock() { SetLocked(!IsLocked()); }
    void OnReset();
    void OnSave() { SaveLayout(kSavedLayout); }
    void OnRestore() { RestoreLayout(kSavedLayout); }
    void OnSideBySide();
    void OnTabCommand(UINT nID);
    void OnUpdatePane(CCmdUI* pCmdUI);
    void OnUpdateLock(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsLocked()); }
    void OnUpdateRestore(CCmdUI* pCmdUI);
    void OnUpdateSideBySide(CCmdUI* pCmdUI);
    void OnUpdateTabCommand(CCmdUI* pCmdUI);

    // Declared before m_farm, which is given this list, and so destroyed after it.
    CImageList m_icons;
    EditorFarm m_farm{m_frame};
    Connection m_lookChanged = LookChanged().Connect([this] { OnLookChanged(); });

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Docking, EditorFeature)
    ON_COMMAND_RANGE(ID_PANE_FIRST, ID_PANE_LAST, &Docking::OnPane)
    ON_COMMAND(ID_PANES_LOCK, &Docking::OnLock)
    ON_COMMAND(ID_PANES_RESET, &Docking::OnReset)
    ON_COMMAND(ID_PANES_SAVE, &Docking::OnSave)
    ON_COMMAND(ID_PANES_RESTORE, &Docking::OnRestore)
    ON_COMMAND(ID_PANES_SIDE_BY_SIDE, &Docking::OnSideBySide)
    ON_COMMAND_RANGE(ID_TAB_FLOAT, ID_TAB_HIDE_GROUP, &Docking::OnTabCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PANE_FIRST, ID_PANE_LAST, &Docking::OnUpdatePane)
    ON_UPDATE_COMMAND_UI(ID_PANES_LOCK, &Docking::OnUpdateLock)
    ON_UPDATE_COMMAND_UI(ID_PANES_RESTORE, &Docking::OnUpdateRestore)
    ON_UPDATE_COMMAND_UI(ID_PANES_SIDE_BY_SIDE, &Docking::OnUpdateSideBySide)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TAB_FLOAT, ID_TAB_HIDE_GROUP, &Docking::OnUpdateTabCommand)
END_MESSAGE_MAP()

Docking::Docking(EditorFrame& frame) : EditorFeature(frame)
{
    const bool bLarge = Scaled(kIconWidth) >= kLargeIconWidth;
    m_icons.Attach(
        ImageList_LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(bLarge ? IDB_PANE_ICONS_LARGE : IDB_PANE_ICONS),
                            bLarge ? kLargeIconWidth : kIconWidth, 0, CLR_NONE, IMAGE_BITMAP, LR_CREATEDIBSECTION));
    // The sizes given to the farm have been through Scaled already, and scaling them again would
    // count the DPI twice.
    m_farm.SetIsScaleToScreenDPI(false);
    m_farm.InitFields();
    m_farm.SetImageList(m_icons);
    for (const FieldEdge edge : kEdges)
        m_farm.AddFields(edge);
    CreatePanes();
}

void Docking::CreatePanes()
{
    std::vector<std::unique_ptr<EditorPane>> panes;
    EditorPanes::MakeAll(panes, m_frame);

    CMenu& menu = m_frame.Menu(L"&Panes");
    for (auto& pPane : panes)
    {
        pPane->Create(m_frame);
        menu.AppendMenu(MF_STRING, pPane->GetId(), pPane->GetTitle());
        // Release gives the pane up to the farm and leaves pPane null, so the menu entry, which
        // reads the pane, has to come first.
        m_farm.RegisterPane(*pPane.release());
    }
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_PANES_SIDE_BY_SIDE, L"&Accordion Side by Side");
    menu.AppendMenu(MF_STRING, ID_PANES_LOCK, L"&Lock Panes");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_PANES_SAVE, L"Sa&ve Arrangement");
    menu.AppendMenu(MF_STRING, ID_PANES_RESTORE, L"Rest&ore Arrangement");
    menu.AppendMenu(MF_STRING, ID_PANES_RESET, L"&Reset Panes");
}

void Docking::RestoreLayout(LPCWSTR pszEntry)
{
    // A flyout shows a pane of the layout that is about to be replaced.
    m_farm.HideFlyout();
    // A layout that is missing, unreadable or refused by the farm leads to the reset layout, so a
    // first run starts with that.
    if (!LoadLayout(pszEntry))
    {
        OnReset();
        return;
    }
    // The stored layout may be older than some of the panes.
    SendPanesHome();
    LayOut();

    // The last floating frame has taken the keyboard.
    if (m_frame.IsWindowVisible())
        m_frame.SetActiveWindow();
}

/// Finds a place for each pane that has none.
void Docking::SendPanesHome()
{
    // One new shed for each home, made when the first pane needs it and shared by the others of
    // that home. The map lasts for this call only, so panes added to a stored layout get a shed of
    // their own rather than join one already there.
    std::map<EditorPane::Home, Shed*> sheds;
    for (Pane* pPane : m_farm.GetPanes())
    {
        if (pPane->GetShed())
            continue;

        // Holds because CreatePanes registers nothing but EditorPanes.
        const EditorPane::Home home = static_cast<EditorPane*>(pPane)->GetHome();
        // A reference into the map: a home not met before starts as null, and the shed assigned
        // below is kept for the next pane.
        Shed*& pShed = sheds[home];
        if (!pShed)
        {
            // Relies on the order of Home: those before UpperRight belong to the left, the rest to
            // the right.
            const FieldEdge edge = home < EditorPane::Home::UpperRight ? EdgeLeft : EdgeRight;
            pShed =
                home == EditorPane::Home::Accordion ? m_farm.FactoryCreateAccordionShed() : m_farm.FactoryCreateShed();
            m_farm.GetField(edge)->GetRootPaddock()->AddChild(*pShed, nullptr, {}, false);
        }
        pPane->SetVisible(true, false);
        pShed->AddPane(*pPane, nullptr, false, false);
        // Keeps the first pane of the shed in front, however many are added after it.
        pShed->SetFrontPane(*pShed->GetPanes().front(), false);
    }
}

void Docking::SaveLayout(LPCWSTR pszEntry) const
{
    Kernel::CPropertyNode layout;
    CMemFile file;
    KTCompressionArchive archive;
    // Each step runs only if the one before succeeded, and the archive is closed before the file's
    // bytes are taken, so that they are complete. After a failure nothing is written, and the
    // earlier entry stays.
    if (m_farm.GetProperties(&layout) && archive.NewArchive(&file) &&
        KTBinaryMarshall(archive).WriteTree(kTree, layout) && archive.CloseArchive())
        AfxGetApp()->GetProfileStore().WriteBinary(kSection, pszEntry, file.GetBytes());
}

// Gives false when there is no entry, when its data cannot be read as a tree, or when the farm
// does not accept it; RestoreLayout then resets.
bool Docking::LoadLayout(LPCWSTR pszEntry)
{
    const auto bytes = AfxGetApp()->GetProfileStore().ReadBinary(kSection, pszEntry);
    if (!bytes)
        return false;

    CMemFile file(*bytes);
    KTCompressionArchive archive;
    const auto pLayout = archive.OpenArchive(&file) ? KTBinaryMarshall(archive).ReadTree(kTree) : nullptr;
    if (!pLayout)
        return false;

    pLayout->SetResetsMissingValues(true);
    return m_farm.SetProperties(pLayout.get());
}

// Goes further than the farm's UpdateLayout alone: the frame is laid out last, as the fields round
// the page may have changed size.
void Docking::LayOut()
{
    m_farm.CleanUp();
    m_farm.UpdateLayout();
    m_frame.RecalcLayout();
}

void Docking::OnLookChanged()
{
    // The renderer goes first, as the panes and the layout after it draw and measure by the new
    // look.
    m_farm.GetRenderer()->OnThemeChanged();
    for (Pane* pPane : m_farm.GetPanes())
        pPane->DoThemeChanged();
    m_farm.UpdateLayout();
}

void Docking::SetLocked(bool bLocked)
{
    // All edges change together, which IsLocked depends on.
    for (const FieldEdge edge : kEdges)
        m_farm.GetField(edge)->SetLocked(bLocked);
    m_farm.UpdateLayout();
}

void Docking::OnReset()
{
    m_farm.HideFlyout();
    // Has to come before SendPanesHome, which passes over any pane that still has a shed.
    m_farm.DestroyAll();
    // The index works because the edges are numbered in the order of kFieldHeights: EdgeTop is one
    // past EdgeLeft and gets 200.
    for (const FieldEdge edge : kEdges)
        m_farm.GetField(edge)->SetHeight(Scaled(kFieldHeights[edge - EdgeLeft]), false);
    SendPanesHome();
    // A reset also unlocks the panes.
    SetLocked(false);
    LayOut();
}

void Docking::OnUpdateRestore(CCmdUI* pCmdUI)
{
    // Tells only whether something has been saved, not whether it can be read.
    pCmdUI->Enable(AfxGetApp()->GetProfileStore().ReadBinary(kSection, kSavedLayout).has_value());
}

void Docking::OnSideBySide()
{
    m_farm.HideFlyout();
    // Needs an accordion to exist; the update handler disables the command when there is none.
    AccordionShed& accordion = *m_farm.FindAccordion();
    // Measured before the turn, since the growth below is the difference between the two widths.
    const int nOldWidth = accordion.GetPaneRect().Width();
    accordion.SetOrientation(accordion.GetOrientation() == Accordion::Stacked ? Accordion::SideBySide
                                                                              : Accordion::Stacked);

    // The pane keeps its width: the field makes room for upright headers, or gives that back.
    const int nGrowth = nOldWidth - accordion.GetPaneRect().Width();
    Field& field = *accordion.GetField();
    if (field.IsFloating())
    {
        CRect rect = field.GetParentFrame()->GetWindowRect();
        rect.right += nGrowth;
        field.GetParentFrame()->MoveWindow(rect);
    }
    else if (!field.IsHorz())
    {
        // For a field at the left or right edge the height is its extent across the screen. A
        // docked field at the top or bottom keeps its size.
        field.SetHeight(field.GetHeight() + nGrowth, false);
    }
    LayOut();
}

void Docking::OnUpdateSideBySide(CCmdUI* pCmdUI)
{
    const AccordionShed* pAccordion = m_farm.FindAccordion();
    pCmdUI->Enable(pAccordion != nullptr);
    pCmdUI->SetCheck(pAccordion && pAccordion->GetOrientation() == Accordion::SideBySide);
}

void Docking::OnPane(UINT nID)
{
    Pane& pane = *m_farm.PaneFromId(static_cast<int>(nID));
    pane.ToggleVisible();
    m_farm.UpdateLayout();
    // A pane that is shown in a minimized field would stay out of sight, so the field is opened as
    // well.
    if (pane.IsVisible())
        m_farm.Minimize(pane.GetField(), false);
}

void Docking::OnUpdatePane(CCmdUI* pCmdUI)
{
    const Pane* pPane = m_farm.PaneFromId(static_cast<int>(pCmdUI->m_nID));
    // The range may hold ids that have no pane; disabling those keeps OnPane to panes that exist.
    pCmdUI->Enable(pPane != nullptr);
    pCmdUI->SetCheck(pPane && pPane->IsVisible());
}

void Docking::OnTabCommand(UINT nID)
{
    // Needs an active pane, without which the update handler disables these commands.
    Pane& pane = *ActivePane();
    Shed& shed = *pane.GetShed();
    if (nID == ID_TAB_FLOAT)
        pane.Float(!pane.IsFloating());
    else if (nID == ID_TAB_HIDE)
        pane.SetVisible(false, true);
    else if (nID == ID_TAB_HIDE_GROUP)
        shed.CloseAllTabs();
    else if (shed.IsExpanded())
        shed.Collapse();
    else
        shed.Expand();
    m_farm.UpdateLayout();
}

void Docking::OnUpdateTabCommand(CCmdUI* pCmdUI)
{
    const Pane* pPane = ActivePane();
    const bool bFloat = pCmdUI->m_nID == ID_TAB_FLOAT;
    // All the commands need an active pane; floating also needs a dock shed and unlocked fields.
    pCmdUI->Enable(pPane && (!bFloat || (pPane->GetDockShed() && !IsLocked())));
    if (pPane && bFloat)
        pCmdUI->SetCheck(pPane->IsFloating());
    else if (pPane && pCmdUI->m_nID == ID_TAB_COLLAPSE)
        pCmdUI->SetCheck(!pPane->GetShed()->IsExpanded());
}

const EditorFeatures::Entry<Docking> entry(EditorFeature::kDocking);
} // namespace
} // namespace Showcase
