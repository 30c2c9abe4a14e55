/*
 * Shows four lists, of layers, pages, brushes and patterns, and reports in the news line what the
 * user does with them. OnInitDialog creates the first two in place of template frames and
 * subclasses the other two, which the template already holds as controls. Layer events arrive
 * through OnNotify, a new page order through a callback, and brush and pattern choices through the
 * message map. Each report goes out through Announce.
 */
#include "BoxesIds.h"

#include <scenes/lists/ListsPanel.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/lists/boxes/GAXListBox.h>
#include <OrvelUI/lists/boxes/GAXListCtrl.h>
#include <OrvelUI/lists/boxes/GAXMcListBox.h>

#include <functional>

namespace Showcase
{
namespace
{
constexpr int kLayerHeight = 24;
constexpr int kMargin = 4;
constexpr int kSwatchWidth = 18;

/// A layer of a drawing: a colour and a name, drawn lit while the mouse is on it.
class LayerCell : public GAXListBoxCell
{
public:
    LayerCell(LPCWSTR pszName, COLORREF colour) : m_name(pszName), m_colour(colour) {}

    void Draw(CDC* pDC, CRect rect, bool bSelected) override
    {
        pDC->FillSolidRect(rect, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // A selected row is already filled with the highlight colour, so a frame in that colour
        // would not show.
        if (IsHot() && !bSelected)
        {
            CRect rcHot = rect;
            rcHot.DeflateRect(1, 1);
            pDC->Draw3dRect(rcHot, ::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_HIGHLIGHT));
        }
        // In a row 24 pixels high that starts at 0, the swatch covers 4 to 22 across and 4 to 20
        // down, and the text starts at 30.
        CRect rcSwatch(rect.left + kMargin, rect.top + kMargin, rect.left + kMargin + kSwatchWidth,
                       rect.bottom - kMargin);
        pDC->FillSolidRect(rcSwatch, m_colour);
        pDC->Draw3dRect(rcSwatch, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
        CRect rcText(rcSwatch.right + 2 * kMargin, rect.top, rect.right - kMargin, rect.bottom);
        // The device context belongs to the caller, so its mode and text colour are put back at
        // the end.
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF clrOld = pDC->SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        pDC->DrawText(m_name, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldMode);
    }

    int GetHeight() override { return kLayerHeight; }
    // The cast relies on the list holding nothing but LayerCell items, as FillLayers ensures.
    int Compare(GAXListBoxCell* pOther) override { return m_name.Compare(static_cast<LayerCell*>(pOther)->m_name); }

    const CString& GetName() const { return m_name; }

private:
    CString m_name;
    COLORREF m_colour;
};

/// The pages of a document, which the user reorders.
class PagesList : public GAXListCtrl
{
public:
    // Lets the panel hear of a new order without the list knowing the panel. It may be left empty.
    std::function<void()> onReordered;

    void OnReordered() override
    {
        if (onReordered)
            onReordered();
    }
};

/// Samples of the system's hatch brushes, each with its name.
class BrushSamples : public GAXMcListBox
{
public:
    void Fill()
    {
        // The position of each name is also its hatch style, from HS_HORIZONTAL at 0 to
        // HS_DIAGCROSS at 5, so the order must not change.
        const LPCWSTR names[] = {L"Across", L"Down", L"Falling", L"Rising", L"Cross", L"Diagonal"};
        for (const LPCWSTR pszName : names)
            SetLabel(AddItem(), pszName);
    }

protected:
    void DrawSample(CDC* pDC, const CRect& rect, int nIndex) override
    {
        pDC->FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW));
        // The item's index serves as the hatch style: item 2, Falling, draws HS_FDIAGONAL.
        CBrush brush(nIndex, RGB(30, 60, 130));
        pDC->FillRect(rect, &brush);
    }
};

/// A list box of drawn layers, which follows the mouse and can be made taller by its gripper, and a list of pages
/// whose rows are dragged into a new order.
class BoxesPanel : public ListsPanel
{
public:
    BoxesPanel() : ListsPanel(IDD_BOXES) {}

protected:
    BOOL OnInitDialog() override
    {
        ListsPanel::OnInitDialog();
        // Vacate runs as an argument, so the frame is gone before the control is created with its
        // id. TakePlace must follow before the next Vacate, which overwrites the remembered
        // neighbour.
        m_layers.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, Vacate(IDC_BOXES_LAYERS), this,
                        IDC_BOXES_LAYERS);
        TakePlace(m_layers);
        m_layers.SetFont(GetFont());
        m_layers.ShowGripper(true);
        FillLayers();

        m_pages.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS,
                       Vacate(IDC_BOXES_PAGES), this, IDC_BOXES_PAGES);
        TakePlace(m_pages);
        m_pages.onReordered = [this] { Announce(L"Pages: " + PageOrder()); };
        FillPages();

        m_brushes.SubclassDlgItem(IDC_BOXES_BRUSHES, this);
        m_brushes.SetIsShowLabels(TRUE);
        m_brushes.Fill();
        m_brushes.SetArraySize(1, 0);
        m_patterns.SubclassDlgItem(IDC_BOXES_PATTERNS, this);
        m_patterns.Init(IDB_BOXES_PATTERNS, 3, 2, 0);
        return TRUE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        // The sender is checked before the cast, because only the layer list's notifications are
        // read as GAXListItemNotify. The base class still gets each message.
        if (pHeader->idFrom == IDC_BOXES_LAYERS)
            AnnounceLayer(*reinterpret_cast<const GAXListItemNotify*>(lParam));
        return ListsPanel::OnNotify(wParam, lParam, pResult);
    }

private:
    void FillLayers()
    {
        const struct
        {
            LPCWSTR pszName;
            COLORREF colour;
        } layers[] = {
            {L"Background", RGB(240, 236, 220)}, {L"Sketch", RGB(150, 150, 150)}, {L"Ink", RGB(20, 20, 30)},
            {L"Color flats", RGB(90, 160, 220)}, {L"Shading", RGB(70, 60, 110)},  {L"Highlights", RGB(255, 240, 160)},
            {L"Lettering", RGB(200, 40, 40)},    {L"Notes", RGB(60, 170, 90)},
        };
        for (const auto& layer : layers)
            m_layers.AddItem(new LayerCell(layer.pszName, layer.colour));
        m_layers.SetCurSel(0);
    }

    void FillPages()
    {
        const CRect rc = m_pages.GetClientRect();
        m_pages.InsertColumn(0, L"Page", LVCFMT_LEFT, rc.Width() * 2 / 3);
        m_pages.InsertColumn(1, L"Size", LVCFMT_LEFT, rc.Width() / 3);
        const LPCWSTR sizes[] = {L"A4", L"A5", L"Letter"};
        for (int nPage = 0; nPage < 24; ++nPage)
        {
            CString name;
            name.Format(L"Page %d", nPage + 1);
            m_pages.InsertItem(nPage, name);
            // The sizes repeat every three rows: pages 1 and 4 are A4, page 2 is A5.
            m_pages.SetItemText(nPage, 1, sizes[nPage % 3]);
        }
        GAXSetColumnWidthsFromContent(&m_pages, 2, true);
    }

    // Lists the first eight rows by number only, since Mid(5) drops the "Page " in front. The 24
    // pages start as "1, 2, 3, 4, 5, 6, 7, 8, ...".
    CString PageOrder() const
    {
        CString order;
        for (int nRow = 0; nRow < std::min(m_pages.GetItemCount(), 8); ++nRow)
            order += (nRow ? L", " : L"") + m_pages.GetItemText(nRow, 0).Mid(5);
        return m_pages.GetItemCount() > 8 ? order + L", ..." : order;
    }

    // Turns a layer event into a line of news. An event without an item is reported as "no layer",
    // and other codes are ignored.
    void AnnounceLayer(const GAXListItemNotify& notify)
    {
        const auto* pCell = static_cast<const LayerCell*>(notify.pItem);
        const CString name = pCell ? pCell->GetName() : CString(L"no layer");
        switch (notify.hdr.code)
        {
        case NM_LISTBOX_SELCHANGE:
            return Announce(L"Layer chosen: " + name);
        case NM_LISTBOX_HOVER:
            return Announce(L"Resting on: " + name);
        case NM_LISTBOX_LBUTTONDBLCLK:
            return Announce(L"Layer opened: " + name);
        case NM_LISTBOX_CONTEXTMENU:
            return Announce(L"Context menu for: " + name);
        default:
            return;
        }
    }

    void OnBrushChanged() { Announce(L"Brush: " + m_brushes.GetLabel(-1)); }

    void OnPatternChanged()
    {
        CString text;
        // Indexes start at 0, so the first pattern is announced as 1.
        text.Format(L"Pattern %d", m_patterns.GetCurSel() + 1);
        Announce(text);
    }

    GAXListBox m_layers;
    PagesList m_pages;
    BrushSamples m_brushes;
    GAXMcBmpListBox m_patterns;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BoxesPanel, ListsPanel)
    ON_LBN_SELCHANGE(IDC_BOXES_BRUSHES, &BoxesPanel::OnBrushChanged)
    ON_LBN_SELCHANGE(IDC_BOXES_PATTERNS, &BoxesPanel::OnPatternChanged)
END_MESSAGE_MAP()

const ListsPanels::Entry<BoxesPanel> entry(4);
} // namespace
} // namespace Showcase
