// The panes that are filled by a list: the layers and the history.

#include <scenes/editor/features/docking/EditorPane.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/ListCtrl.h>
#include <OrvelUI/dock/Dock.h>

namespace Showcase
{
namespace
{
constexpr int kMargin = 4;

// Owns the list control and the traffic in both directions: OnIdle has the derived class bring the
// rows into line with the editor, and OnItemChanged passes on what the user does to a row.
class ListPane : public EditorPane
{
public:
    BOOL Create(CWnd& parent) override
    {
        constexpr DWORD kStyle =
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
        // The pane's window must exist first, as it is the list's parent.
        if (!EditorPane::Create(parent) || !m_list.Create(kStyle, CRect(), this, IDC_PANE_LIST))
            return FALSE;

        m_list.SetFont(KTGuiFont::Instance());
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | m_dwListStyle);
        // A report list shows its rows only if it has a column. OnIdle and OnSize give it its
        // width.
        m_list.InsertColumn(0, L"");
        // Fills the list at once instead of waiting for the first idle call.
        OnIdle();
        return TRUE;
    }

protected:
    ListPane(EditorFrame& frame, UINT nID, Home home, DWORD dwListStyle)
        : EditorPane(frame, nID, home, 90, 200), m_dwListStyle(dwListStyle)
    {
    }

    /// Brings the list up to date.
    virtual void Refresh() = 0;
    /// The user has changed the state of a row.
    virtual void OnRowChanged(int nRow) = 0;

    CListCtrl m_list;

private:
    void OnIdle() override
    {
        // The list sends its notifications while Refresh is still ticking, selecting or deleting
        // rows. The flag keeps OnItemChanged from taking those for the user's doing.
        m_bRefreshing = true;
        Refresh();
        m_bRefreshing = false;
        // The client width shrinks when a vertical scroll bar appears, which brings no resize of
        // the pane, so it is compared here each time.
        if (const int nWidth = m_list.GetClientRect().Width(); nWidth != m_list.GetColumnWidth(0))
            m_list.SetColumnWidth(0, nWidth);
    }

    void OnSize(UINT, int cx, int cy)
    {
        // The pane can get a size while it is being created, before it has a list.
        if (!m_list.m_hWnd)
            return;
        CRect rect(0, 0, cx, cy);
        rect.DeflateRect(Scaled(kMargin), Scaled(kMargin));
        // The column is narrowed before the list moves, with room for a vertical scroll bar, so
        // that no horizontal one appears; OnIdle widens it again. The lower bound matters because
        // a list view reads widths of -1 and -2 as requests to size the column itself.
        m_list.SetColumnWidth(0, std::max(rect.Width() - ::GetSystemMetrics(SM_CXVSCROLL), 0));
        m_list.MoveWindow(rect);
    }

    /// The margin is in the list's colour. A skin puts no frame round it, so in a flyout it would run into the page.
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect rect = GetClientRect();
        // GetShed is asked only for a flyout. Filling everything in the border colour and then a
        // smaller rectangle in the window colour leaves lines of one pixel at the left, right and
        // bottom, but none at the top.
        if (IsFlyout() && GetShed()->GetPaneRect().left == 0)
        {
            dc.FillSolidRect(rect, GetField()->GetFarm()->GetRenderer()->GetBorderColour());
            rect.DeflateRect(1, 0, 1, 1);
        }
        dc.FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW));
    }

    void OnItemChanged(NMHDR* pHeader, LRESULT*)
    {
        if (!m_bRefreshing)
            OnRowChanged(reinterpret_cast<NMLISTVIEW*>(pHeader)->iItem);
    }

    DWORD m_dwListStyle;
    bool m_bRefreshing = false;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListPane, EditorPane)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PANE_LIST, &ListPane::OnItemChanged)
END_MESSAGE_MAP()

/// What lies on the page, each with a box that shows or hides it.
class LayersPane : public ListPane
{
public:
    explicit LayersPane(EditorFrame& frame) : ListPane(frame, ID_PANE_LAYERS, Home::LowerRight, LVS_EX_CHECKBOXES) {}

private:
    // The values are also the row indexes in the list, so Refresh must insert the rows in this
    // order.
    enum Row
    {
        kShape,
        kGrid
    };

    // IsShown is the state of the editor, IsTicked that of the box. Refresh copies the first to
    // the second, and OnRowChanged acts where they differ.
    bool IsShown(int nRow) const { return nRow == kShape ? m_document.GetShape().bVisible : m_view.ShowsGrid(); }
    bool IsTicked(int nRow) const { return m_list.GetCheck(nRow); }

    void Refresh() override
    {
        if (m_list.GetItemCount() == 0)
        {
            m_list.InsertItem(kShape, L"Shape");
            m_list.InsertItem(kGrid, L"Grid");
        }
        for (const int nRow : {kShape, kGrid})
        {
            if (IsTicked(nRow) != IsShown(nRow))
                m_list.SetCheck(nRow, IsShown(nRow));
        }
    }

    void OnRowChanged(int nRow) override
    {
        // Selecting a row or moving the focus also arrives here, but then box and editor agree and
        // no command is sent. A row of -1 stands for all rows.
        if (nRow >= 0 && IsTicked(nRow) != IsShown(nRow))
            m_frame.SendMessage(WM_COMMAND, nRow == kShape ? ID_SHAPE_VISIBLE : ID_VIEW_GRID);
    }
};

/// The changes to the drawing. Choosing one goes back, or forward, to it.
class HistoryPane : public ListPane
{
public:
    explicit HistoryPane(EditorFrame& frame) : ListPane(frame, ID_PANE_HISTORY, Home::LowerLeft, 0) {}

private:
    bool IsSelected(int nRow) const { return m_list.GetItemState(nRow, LVIS_SELECTED) != 0; }

    void Refresh() override
    {
        // The row put in front stands for no changes at all, so a row's index equals the number of
        // changes made at that point: after two changes, row 2 is the current one.
        std::vector<CString> names = m_document.ChangeNames();
        names.insert(names.begin(), L"New Drawing");
        if (names != m_names)
        {
            m_names = names;
            m_list.DeleteAllItems();
            for (const CString& strName : names)
                m_list.InsertItem(m_list.GetItemCount(), strName);
        }

        // Selecting and scrolling happen only when the current row has moved; otherwise each idle
        // call would undo the user's own scrolling.
        if (const int nRow = m_document.CountOfChangesMade(); !IsSelected(nRow))
        {
            m_list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_list.EnsureVisible(nRow, FALSE);
        }
    }

    void OnRowChanged(int nRow) override
    {
        // A click notifies for the row that loses the selection too; only the one that gains it
        // counts.
        if (nRow < 0 || !IsSelected(nRow))
            return;
        // With four changes made, choosing row 1 undoes three and skips the second loop. Choosing
        // row 4 after that redoes three, and an empty redo name ends the loop early if nothing is
        // left to redo.
        while (m_document.CountOfChangesMade() > nRow)
            m_document.Undo();
        while (m_document.CountOfChangesMade() < nRow && !m_document.RedoName().IsEmpty())
            m_document.Redo();
    }

    std::vector<CString> m_names;
};

const EditorPanes::Entry<LayersPane> layers(ID_PANE_LAYERS);
const EditorPanes::Entry<HistoryPane> history(ID_PANE_HISTORY);
} // namespace
} // namespace Showcase
