/*
 * Shows two editable grids, one of drawing layers and one of papers. OnInitDialog builds the layer
 * grid on a static frame of the template and subclasses the paper list, then fills each. In both,
 * columns are inserted before rows, and the enum values serve as column indexes. An edited layer
 * cell comes back through OnNotify and is named in the news line, while the paper list itself
 * offers the sizes in a popup menu.
 */
#include "CellsIds.h"

#include <scenes/lists/ListsPanel.h>

#include <OrvelFramework/Menu.h>
#include <OrvelUI/lists/grids/GAXContainerList.h>
#include <OrvelUI/lists/grids/GAXEditableListCtrl.h>

namespace Showcase
{
namespace
{
// The values are column indexes, so their order must match the InsertColumn calls in FillLayers.
enum LayerColumn
{
    kName,
    kShown,
    kLocked,
    kWidth,
    kColour
};

enum PaperColumn
{
    kPaper,
    kSize,
    kOrientation,
    kNote
};

/// Papers whose names and notes are typed in place, and whose sizes are chosen from a menu.
class PaperList : public GAXEditableListCtrl
{
public:
    // Offers the sizes in a menu under the button and writes the chosen one on it. Command ids
    // start at 1, because TrackPopupMenu with TPM_RETURNCMD answers 0 when nothing is chosen:
    // Letter, at index 3, gets id 4, and 4 - 1 finds it again.
    void OnButtonClick() override
    {
        const LPCWSTR sizes[] = {L"A3", L"A4", L"A5", L"Letter", L"Legal"};
        CMenu menu;
        menu.CreatePopupMenu();
        for (UINT nSize = 0; nSize < std::size(sizes); ++nSize)
            menu.AppendMenu(MF_STRING, nSize + 1, sizes[nSize]);
        const CRect rc = m_pButton->GetWindowRect();
        const UINT nChosen =
            menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY, rc.left, rc.bottom, this);
        // The menu runs its own message loop, during which the button's window can be destroyed,
        // so the handle is tested afterwards.
        if (nChosen > 0 && m_pButton->m_hWnd)
            m_pButton->SetWindowText(sizes[nChosen - 1]);
    }

    void Fill()
    {
        InsertColumn(kPaper, L"Paper", Edited);
        InsertColumn(kSize, L"Size", Chosen);
        InsertColumn(kOrientation, L"Turned", ReadOnly);
        InsertColumn(kNote, L"Note", Edited);
        const struct
        {
            LPCWSTR pszName;
            LPCWSTR pszSize;
            LPCWSTR pszOrientation;
            LPCWSTR pszNote;
        } papers[] = {
            {L"Cover", L"A4", L"Upright", L"Gloss"},     {L"Pages", L"A4", L"Upright", L"Matt"},
            {L"Poster", L"A3", L"Across", L"Heavy"},     {L"Flyer", L"A5", L"Upright", L"Thin"},
            {L"Letterhead", L"Letter", L"Upright", L""}, {L"Contract", L"Legal", L"Upright", L"Two copies"},
        };
        for (int nRow = 0; nRow < static_cast<int>(std::size(papers)); ++nRow)
        {
            InsertItem(nRow, papers[nRow].pszName);
            SetItemText(nRow, kSize, papers[nRow].pszSize);
            SetItemText(nRow, kOrientation, papers[nRow].pszOrientation);
            SetItemText(nRow, kNote, papers[nRow].pszNote);
        }
        // Room for a vertical scroll bar is kept free, so the columns need no sideways scrolling
        // when it appears.
        const int nWidth = GetClientRect().Width() - ::GetSystemMetrics(SM_CXVSCROLL);
        // The shares add up to 100. A width of 400 gives 120, 80, 88 and 112.
        for (const auto& [nColumn, nShare] : {std::pair{kPaper, 30}, {kSize, 20}, {kOrientation, 22}, {kNote, 28}})
            SetColumnWidth(nColumn, nWidth * nShare / 100);
    }
};

/// The layers of a drawing in a grid: whether each shows and is locked, its stroke width and its colour.
class CellsPanel : public ListsPanel
{
public:
    CellsPanel() : ListsPanel(IDD_CELLS) {}

protected:
    BOOL OnInitDialog() override
    {
        ListsPanel::OnInitDialog();
        m_layers.CreateFromStatic(IDC_CELLS_LAYERS, this);
        FillLayers();
        m_papers.SubclassDlgItem(IDC_CELLS_PAPERS, this);
        m_papers.Fill();
        return TRUE;
    }

    // The base class goes first, and an edit is announced only if it left the message unhandled.
    // The cast needs the id and the code checked first.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const BOOL bHandled = ListsPanel::OnNotify(wParam, lParam, pResult);
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (!bHandled && pHeader->idFrom == IDC_CELLS_LAYERS && pHeader->code == NM_CONTAINER_CELLEDITED)
        {
            const auto& notify = *reinterpret_cast<const GAXContainerListNotify*>(lParam);
            Announce(L"Stroke of " + m_layers.GetItemText(notify.nRow, kName) + L": " +
                     m_layers.GetItemText(notify.nRow, notify.nColumn));
        }
        return bHandled;
    }

private:
    void FillLayers()
    {
        // The columns share the width that the vertical scroll bar leaves.
        const int nWidth = m_layers.GetClientRect().Width() - ::GetSystemMetrics(SM_CXVSCROLL);
        m_layers.InsertColumn(kName, L"Layer", nWidth * 26 / 100, GAXCONTAINER_TEXT);
        m_layers.InsertColumn(kShown, L"Show", nWidth * 19 / 100, GAXCONTAINER_CHECK);
        m_layers.InsertColumn(kLocked, L"Lock", nWidth * 16 / 100, GAXCONTAINER_CHECK);
        m_layers.InsertColumn(kWidth, L"Stroke", nWidth * 19 / 100, GAXCONTAINER_UNIT);
        // Takes what the other four shares, 80 in all, leave over. Of 333 pixels the columns get
        // 86, 63, 53, 63 and 67: rounding down can lose a few pixels but does not overshoot the
        // width.
        m_layers.InsertColumn(kColour, L"Color", nWidth - nWidth * 80 / 100, GAXCONTAINER_COLOUR);
        const struct
        {
            LPCWSTR pszName;
            LPCWSTR pszStroke;
            COLORREF colour;
        } layers[] = {
            {L"Background", L"0", RGB(240, 236, 220)}, {L"Sketch", L"0.35", RGB(150, 150, 150)},
            {L"Ink", L"0.5", RGB(20, 20, 30)},         {L"Color flats", L"0", RGB(90, 160, 220)},
            {L"Shading", L"1.2", RGB(70, 60, 110)},    {L"Highlights", L"0.8", RGB(255, 240, 160)},
            {L"Lettering", L"0.25", RGB(200, 40, 40)}, {L"Balloons", L"0.7", RGB(255, 255, 255)},
            {L"Panel borders", L"1.5", RGB(0, 0, 0)},  {L"Notes", L"0.3", RGB(60, 170, 90)},
            {L"Guides", L"0.1", RGB(0, 200, 255)},     {L"Print marks", L"0.2", RGB(230, 0, 140)},
        };
        // Strokes are limited to 0 to 10 millimetres; the sample values run from 0 to 1.5.
        KTUnit thinnest(0, KTUnit::Millimetres);
        KTUnit thickest(10, KTUnit::Millimetres);
        for (int nRow = 0; nRow < static_cast<int>(std::size(layers)); ++nRow)
        {
            m_layers.InsertItem(nRow);
            m_layers.SetItemText(nRow, kName, layers[nRow].pszName);
            m_layers.SetItemUnitId(nRow, kWidth, KTUnit::Millimetres, thinnest, thickest);
            m_layers.SetItemText(nRow, kWidth, layers[nRow].pszStroke);
            m_layers.SetItemColour(nRow, kColour, layers[nRow].colour);
            // Only the background starts out locked.
            m_layers.SetItemCheck(nRow, kLocked, nRow == 0);
        }
        // The background is there to stay.
        m_layers.SetItemEnabled(0, kLocked, false);
        m_layers.SetItemEnabled(0, kWidth, false);
    }

    GAXContainerList m_layers;
    PaperList m_papers;
};

const ListsPanels::Entry<CellsPanel> entry(5);
} // namespace
} // namespace Showcase
