// The editor's toolbars: standard, shape and view. The user moves and floats them, and finds them so at the next run.

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/toolbars/ToolImages.h>
#include <scenes/editor/features/toolbars/ToolbarsIds.h>

#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/toolbars/buttons/GAXFlyoutButton.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarUnitButtons.h>
#include <OrvelUI/toolbars/buttons/GAXTwoPartButton.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>
#include <OrvelUI/toolbars/customise/GAXToolBarBarsPage.h>
#include <OrvelUI/toolbars/customise/GAXToolBarCmdPage.h>

#include <iterator>

namespace Showcase
{
namespace
{
constexpr LPCWSTR kGroup = L"Editor";
constexpr LPCWSTR kLayout = L"Toolbars";
/// Raised whenever the toolbars' places can no longer be read the old way.
constexpr int kLayoutVersion = 2;

/// The sizes that each command image is drawn in, smallest first, and how far above its 16-pixel drawing the larger
/// ones are.
constexpr int kToolImageSizes[] = {16, 24, 32};
constexpr UINT kImages24 = IDB_TOOL_NEW_24 - IDB_TOOL_NEW;
constexpr UINT kImages32 = IDB_TOOL_NEW_32 - IDB_TOOL_NEW;

constexpr std::pair<UINT, UINT> kImages[] = {
    {ID_FILE_NEW_DRAWING, IDB_TOOL_NEW},
    {ID_EDIT_UNDO_CHANGE, IDB_TOOL_UNDO},
    {ID_EDIT_REDO_CHANGE, IDB_TOOL_REDO},
    {ID_SHAPE_RECTANGLE, IDB_TOOL_RECTANGLE},
    {ID_SHAPE_ELLIPSE, IDB_TOOL_ELLIPSE},
    {ID_SHAPE_STAR, IDB_TOOL_STAR},
    {ID_SHAPE_ROTATE_LEFT, IDB_TOOL_ROTATE_LEFT},
    {ID_SHAPE_ROTATE_RIGHT, IDB_TOOL_ROTATE_RIGHT},
    {ID_SHAPE_CENTRE, IDB_TOOL_CENTRE},
    {ID_SHAPE_VISIBLE, IDB_TOOL_VISIBLE},
    {ID_VIEW_ZOOM_IN, IDB_TOOL_ZOOM_IN},
    {ID_VIEW_ZOOM_OUT, IDB_TOOL_ZOOM_OUT},
    {ID_VIEW_ACTUAL_SIZE, IDB_TOOL_ACTUAL_SIZE},
    {ID_VIEW_WHOLE_PAGE, IDB_TOOL_WHOLE_PAGE},
    {ID_VIEW_GRID, IDB_TOOL_GRID},
    {ID_SHAPE_FILL_COLOUR, IDB_TOOL_FILL},
};

constexpr UINT kStandardButtons[] = {ID_FILE_NEW_DRAWING, 0, ID_EDIT_UNDO_CHANGE, ID_EDIT_REDO_CHANGE};
constexpr UINT kToolsButtons[] = {ID_SHAPE_KINDS,
                                  ID_SHAPE_RECTANGLE,
                                  ID_SHAPE_ELLIPSE,
                                  ID_SHAPE_STAR,
                                  0,
                                  ID_SHAPE_ROTATE_LEFT,
                                  ID_SHAPE_ROTATE_RIGHT,
                                  ID_SHAPE_CENTRE,
                                  0,
                                  ID_SHAPE_VISIBLE,
                                  0,
                                  ID_SHAPE_FILL_COLOUR,
                                  ID_SHAPE_ANGLE_BOX,
                                  ID_SHAPE_LINE_BOX};

/// The shape kinds also sit in a flyout whose face shows the last kind chosen, and Undo is a split button whose arrow
/// offers the history. The fill colour is a split button too; the zoom, the angle and the line width are typed in. The
/// map is made on first use, when the screen's resolution that the widths follow is known.
const GAXBtnMapEntry* ButtonMap()
{
    static const GAXBtnMapEntry s_map[] = {
        {&GAXFlyoutButton::classGAXFlyoutButton,
         ID_SHAPE_KINDS,
         TBBS_IMAGE | TBBS_FLYOUTTIPS,
         {ToolImage(IDR_SHAPE_KINDS), 3, 0}},
        {&GAXTwoPartButton::classGAXTwoPartButton, ID_EDIT_UNDO_CHANGE, TBBS_IMAGE, {}},
        {&GAXTwoPartColourButton::classGAXTwoPartColourButton, ID_SHAPE_FILL_COLOUR, TBBS_IMAGE, {}},
        {&GAXToolBarComboBox::classGAXToolBarComboBox,
         ID_VIEW_ZOOM_BOX,
         0,
         {0, 0, UINT_PTR(Scaled(70)), UINT_PTR(Scaled(200)), 0,
          CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0}},
        {&GAXToolBarButtonEdit::classGAXToolBarButtonEdit,
         ID_SHAPE_ANGLE_BOX,
         TBBS_TEXT,
         {0, 0, UINT_PTR(Scaled(44)), UINT_PTR(Scaled(20)), 0, ES_AUTOHSCROLL | ES_RIGHT | WS_TABSTOP, 0}},
        {&GAXToolbarButtonSpinEdit::classGAXToolbarButtonSpinEdit,
         ID_SHAPE_LINE_BOX,
         TBBS_TEXT,
         {0, 0, UINT_PTR(Scaled(44)), UINT_PTR(Scaled(20)), 0, 0, 0}},
        {nullptr, 0, 0, {}},
    };
    return s_map;
}

constexpr UINT kViewButtons[] = {
    ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_BOX, 0, ID_VIEW_ACTUAL_SIZE, ID_VIEW_WHOLE_PAGE, 0, ID_VIEW_GRID};
constexpr UINT kToolBarIDs[] = {ID_TOOLBAR_STANDARD, ID_TOOLBAR_TOOLS, ID_TOOLBAR_VIEW};

// The categories of the customise dialog.
constexpr UINT kFileCategory[] = {ID_FILE_NEW_DRAWING};
constexpr UINT kEditCategory[] = {ID_EDIT_UNDO_CHANGE, ID_EDIT_REDO_CHANGE};
constexpr UINT kShapeCategory[] = {ID_SHAPE_KINDS,       ID_SHAPE_RECTANGLE,    ID_SHAPE_ELLIPSE, ID_SHAPE_STAR,
                                   ID_SHAPE_ROTATE_LEFT, ID_SHAPE_ROTATE_RIGHT, ID_SHAPE_CENTRE,  ID_SHAPE_VISIBLE};
constexpr UINT kViewCategory[] = {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ACTUAL_SIZE, ID_VIEW_WHOLE_PAGE,
                                  ID_VIEW_GRID};

class Toolbars : public EditorFeature
{
public:
    explicit Toolbars(EditorFrame& frame);
    ~Toolbars() override;

    void OnOpened() override;
    void OnClosing() override;

private:
    CString NameOf(UINT nID) const;
    void AddMenuItems();

    void OnToolBar(UINT nID);
    void OnCustomise();
    void OnUndoDropDown();
    void OnUpdateShapeKinds(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    void OnUpdateToolBar(CCmdUI* pCmdUI);

    GAXBitmapManager m_images{ToolImageSize(), ToolImageSize()};
    GAXToolBarManager m_toolbars{&m_frame, ButtonMap()};
    GAXControlBarMgrList m_managers;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Toolbars, EditorFeature)
    ON_COMMAND_RANGE(ID_TOOLBAR_STANDARD, ID_TOOLBAR_VIEW, &Toolbars::OnToolBar)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOLBAR_STANDARD, ID_TOOLBAR_VIEW, &Toolbars::OnUpdateToolBar)
    ON_UPDATE_COMMAND_UI(ID_SHAPE_KINDS, &Toolbars::OnUpdateShapeKinds)
    ON_COMMAND(ID_VIEW_CUSTOMISE, &Toolbars::OnCustomise)
    ON_CONTROL(1, ID_EDIT_UNDO_CHANGE, &Toolbars::OnUndoDropDown)
END_MESSAGE_MAP()

Toolbars::Toolbars(EditorFrame& frame) : EditorFeature(frame)
{
    // The frame may have its dock bars from another feature already.
    if (!m_frame.GetControlBar(AFX_IDW_DOCKBAR_TOP))
        m_frame.EnableDocking(CBRS_ALIGN_ANY);
    for (const auto& [nCommand, nImage] : kImages)
        m_images.AddBitmap(nCommand, ToolImage(nImage));
    m_toolbars.SetBitmapManager(&m_images);
    // The menus show the same images beside the same commands.
    GAXMenuMgr::Instance()->SetBitmapManager(&m_images);
    // With Alt held a button can be dragged outside the customise dialog too.
    m_toolbars.Create(&m_frame, ButtonMap(), TRUE, FALSE);
    m_toolbars.SetName(kLayout);
    m_managers.AddMgr(&m_toolbars);

    const auto define = [&](UINT nID, const UINT* pButtons, UINT nCount, UINT nBeside) {
        m_toolbars.DefineDefaultToolBar(nID, NameOf(nID), nCount, pButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP,
                                        nBeside, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, CString());
    };
    define(ID_TOOLBAR_STANDARD, kStandardButtons, UINT(std::size(kStandardButtons)), 0);
    define(ID_TOOLBAR_TOOLS, kToolsButtons, UINT(std::size(kToolsButtons)), ID_TOOLBAR_STANDARD);
    define(ID_TOOLBAR_VIEW, kViewButtons, UINT(std::size(kViewButtons)), ID_TOOLBAR_TOOLS);
    AddMenuItems();
}

Toolbars::~Toolbars()
{
    if (GAXMenuMgr::Instance()->GetBitmapManager() == &m_images)
        GAXMenuMgr::Instance()->SetBitmapManager(nullptr);
}

/// The text after the "\n" of the toolbar's string, without "Toolbar".
CString Toolbars::NameOf(UINT nID) const
{
    CString strText;
    strText.LoadString(nID);
    CString strName = strText.Mid(strText.Find(L'\n') + 1);
    strName.Replace(L" Toolbar", L"");
    return strName;
}

void Toolbars::AddMenuItems()
{
    CMenu& view = m_frame.Menu(L"&View");
    view.AppendMenu(MF_SEPARATOR);
    for (const UINT nID : kToolBarIDs)
    {
        CString strText;
        strText.LoadString(nID);
        view.AppendMenu(MF_STRING, nID, strText.Mid(strText.Find(L'\n') + 1));
    }
    view.AppendMenu(MF_STRING, ID_VIEW_CUSTOMISE, L"&Customize...");
}

void Toolbars::OnOpened()
{
    if (!GAXControlBarMgr::LoadState(kGroup, kLayout, &m_frame, &m_managers, kLayoutVersion))
        m_toolbars.SetDefaultDockState();
    // Toolbars made again from a stored layout keep only whether they save their buttons, so Alt-drag is given back.
    for (GAXToolBar* pBar : m_toolbars.GroupToolBars())
        pBar->SetToolBarStyle(pBar->GetToolBarStyle() | CBRS_EX_FLYBYCUSTOM);
}

void Toolbars::OnClosing()
{
    GAXControlBarMgr::SaveState(kGroup, kLayout, &m_frame, &m_managers, kLayoutVersion, false);
}

void Toolbars::OnToolBar(UINT nID)
{
    if (CControlBar* pBar = m_frame.GetControlBar(nID))
        m_frame.ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
}

void Toolbars::OnUpdateToolBar(CCmdUI* pCmdUI)
{
    const CControlBar* pBar = m_frame.GetControlBar(pCmdUI->m_nID);
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar && pBar->IsVisible());
}

void Toolbars::OnCustomise()
{
    GAXToolBarCmdPage commands(nullptr, nullptr);
    commands.SetManager(&m_toolbars);
    commands.DefineBtnGroup(L"&File", int(std::size(kFileCategory)), kFileCategory);
    commands.DefineBtnGroup(L"&Edit", int(std::size(kEditCategory)), kEditCategory);
    commands.DefineBtnGroup(L"&Shape", int(std::size(kShapeCategory)), kShapeCategory);
    commands.DefineBtnGroup(L"&View", int(std::size(kViewCategory)), kViewCategory);
    GAXToolBarBarsPage bars(nullptr, nullptr);
    bars.SetManager(&m_toolbars);
    GAXToolBarCustomiseDlg dialog(&m_frame);
    dialog.AddPage(&commands);
    dialog.AddPage(&bars);
    dialog.DoModal();
}

/// The arrow of the Undo button: the history commands, under the button, on whichever toolbar the user put it.
void Toolbars::OnUndoDropDown()
{
    const HWND hSender = reinterpret_cast<HWND>(CWnd::GetCurrentMessage()->lParam);
    auto* pToolBar = dynamic_cast<GAXToolBar*>(CWnd::FromHandlePermanent(hSender));
    const int nIndex = pToolBar ? pToolBar->CommandToIndex(ID_EDIT_UNDO_CHANGE) : -1;
    if (nIndex < 0)
        return;
    CRect rc;
    pToolBar->GetItemRect(nIndex, rc);
    pToolBar->ClientToScreen(rc);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_EDIT_UNDO_CHANGE, L"&Undo");
    menu.AppendMenu(MF_STRING, ID_EDIT_REDO_CHANGE, L"&Redo");
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN, rc.left, rc.bottom, &m_frame);
}

const EditorFeatures::Entry<Toolbars> entry(EditorFeature::kToolbars);
} // namespace

int ToolImageSize()
{
    static const int s_nSize = [] {
        int nSize = kToolImageSizes[0];
        for (const int nDrawn : kToolImageSizes)
            if (nDrawn <= Scaled(kToolImageSizes[0]))
                nSize = nDrawn;
        return nSize;
    }();
    return s_nSize;
}

UINT ToolImage(UINT nImage16)
{
    switch (ToolImageSize())
    {
    case 24:
        return nImage16 + kImages24;
    case 32:
        return nImage16 + kImages32;
    default:
        return nImage16;
    }
}
} // namespace Showcase
