/*
 * Shows five combo boxes and reports in the news line what each is given. OnInitDialog swaps a
 * template frame for each box, then fills four of them once the windows exist. Selection changes
 * come back through the message map, while the preview of a swatch and the folder box's context
 * menu arrive through OnNotify. The message map's handlers read the current value from the control
 * itself, so the panel keeps no copy of it.
 */
#include "CombosIds.h"

#include <scenes/lists/ListsPanel.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/lists/combos/GAXComboBox.h>
#include <OrvelUI/lists/combos/GAXFlatUnitCombo.h>
#include <OrvelUI/lists/combos/GAXFontComboBox.h>
#include <OrvelUI/lists/combos/GAXTreeComboBox.h>

namespace Showcase
{
namespace
{
constexpr int kIconWidth = 16;
// Pixels of this colour become transparent in the image list.
constexpr COLORREF kIconMask = RGB(255, 0, 255);
// These positions must match the order of the images in the bitmap.
constexpr int kClosedFolder = 0;
constexpr int kOpenFolder = 1;
constexpr int kPage = 2;
constexpr int kTreeHeight = 180;
constexpr int kSwatchMargin = 3;
constexpr int kSwatchWidth = 28;

/// A font combo box that keeps the fonts last chosen at its head.
class RecentFontCombo : public GAXFontComboBox
{
public:
    // Set in the constructor, so it holds before the panel creates the control.
    RecentFontCombo() { m_bMRUList = true; }
};

/// A colour with its name.
class SwatchCell : public GAXComboBoxCell
{
public:
    SwatchCell(GAXComboBox* pParent, LPCWSTR pszName, COLORREF colour)
        : GAXComboBoxCell(pParent), m_name(pszName), m_colour(colour)
    {
    }

    CString GetText() override { return m_name; }

    void OnDraw(CDC* pDC, CRect rc, bool bSelected) override
    {
        // The cell under the mouse looks the same as a selected one. The background and the text
        // colour both follow this flag, so that the text stays readable.
        const bool bLit = bSelected || IsHot();
        pDC->FillSolidRect(rc, ::GetSysColor(bLit ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // From a left edge of 0 the swatch covers 3 to 31, and the text starts at 37, twice the
        // margin further on.
        CRect rcSwatch(rc.left + kSwatchMargin, rc.top + kSwatchMargin, rc.left + kSwatchMargin + kSwatchWidth,
                       rc.bottom - kSwatchMargin);
        pDC->FillSolidRect(rcSwatch, m_colour);
        pDC->Draw3dRect(rcSwatch, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));

        CRect rcText(rcSwatch.right + 2 * kSwatchMargin, rc.top, rc.right, rc.bottom);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF clrOld = pDC->SetTextColor(::GetSysColor(bLit ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        pDC->DrawText(m_name, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldMode);
    }

private:
    CString m_name;
    COLORREF m_colour;
};

/// The combo boxes: flat, of measurements, of fonts, of drawn cells and of a tree. Each says in the news line what it
/// has been given.
class CombosPanel : public ListsPanel
{
public:
    CombosPanel() : ListsPanel(IDD_COMBOS) {}

protected:
    BOOL OnInitDialog() override
    {
        ListsPanel::OnInitDialog();
        constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL;
        // Each frame is destroyed before the box that reuses its id is created, because Vacate is
        // evaluated as an argument. TakePlace has to come before the next Vacate, which replaces
        // the remembered neighbour.
        m_folder.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                        Vacate(IDC_COMBO_FOLDER), this, IDC_COMBO_FOLDER);
        TakePlace(m_folder);
        m_swatch.Create(kChild | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, Vacate(IDC_COMBO_SWATCH), this,
                        IDC_COMBO_SWATCH);
        TakePlace(m_swatch);
        m_font.Create(kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                      Vacate(IDC_COMBO_FONT), this, IDC_COMBO_FONT);
        TakePlace(m_font);
        m_size.Create(kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL, Vacate(IDC_COMBO_SIZE), this, IDC_COMBO_SIZE);
        TakePlace(m_size);
        m_fruit.Create(kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL, Vacate(IDC_COMBO_FRUIT), this, IDC_COMBO_FRUIT);
        TakePlace(m_fruit);
        m_swatch.SetFont(GetFont());
        m_fruit.SetFont(GetFont());
        // Filling sends messages to the controls, so it waits until their windows exist.
        FillFruit();
        FillSizes();
        FillSwatches();
        FillFolders();
        return TRUE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        // Both the id and the code are tested before the cast, since the larger structure is read
        // only for this notification.
        if (pHeader->idFrom == IDC_COMBO_SWATCH && pHeader->code == NM_COMBO_HOTITEM)
            AnnounceHotSwatch(*reinterpret_cast<const GAXListItemNotify*>(lParam));
        else if (pHeader->idFrom == IDC_COMBO_FOLDER && pHeader->code == NM_TREECOMBO_CONTEXTMENU)
            Announce(L"The folder combo box was asked for its context menu");
        return ListsPanel::OnNotify(wParam, lParam, pResult);
    }

private:
    void FillFruit()
    {
        for (const LPCWSTR pszFruit : {L"Apple", L"Apricot", L"Banana", L"Cherry", L"Damson", L"Elderberry"})
            m_fruit.AddString(pszFruit);
        m_fruit.SetTheText(L"Banana", TRUE);
    }

    void FillSizes()
    {
        const KTUnit least(1, KTUnit::Points);
        const KTUnit most(400, KTUnit::Points);
        m_size.Initialise(1.0, least, most, KTUnit(12, KTUnit::Points), KTUnit::Points);
        // Each size is converted from points to internal units, and the cast drops any fraction.
        for (const int nPoints : {8, 9, 10, 11, 12, 14, 18, 24, 36, 48, 72})
            m_size.AddSize(static_cast<int>(KTUnit(nPoints, KTUnit::Points).GetValue(KTUnit::Internal)));
        m_size.Update(FALSE, false);
    }

    void FillSwatches()
    {
        const struct
        {
            LPCWSTR pszName;
            COLORREF colour;
        } swatches[] = {{L"Brick", RGB(178, 60, 40)},   {L"Saffron", RGB(240, 180, 40)}, {L"Moss", RGB(90, 130, 60)},
                        {L"Lagoon", RGB(40, 140, 160)}, {L"Indigo", RGB(60, 60, 150)},   {L"Plum", RGB(130, 60, 120)},
                        {L"Slate", RGB(100, 110, 120)}, {L"Chalk", RGB(240, 240, 232)}};
        for (const auto& swatch : swatches)
            m_swatch.AddItem(new SwatchCell(&m_swatch, swatch.pszName, swatch.colour));
        m_swatch.SetCurSel(0);
    }

    void FillFolders()
    {
        // The tree control refers to the image list without owning it, so the list is a member and
        // not a local.
        m_icons.Create(IDB_COMBO_FOLDER_ICONS, kIconWidth, 1, kIconMask);
        CTreeCtrl& tree = m_folder.GetTreeCtrl();
        tree.SetImageList(&m_icons, TVSIL_NORMAL);
        // A folder shows the open image while selected and the closed one otherwise. The returned
        // handle is the parent for the entries below it, so a folder has to be inserted before its
        // contents.
        const auto folder = [&](LPCWSTR pszName, HTREEITEM hParent) {
            return tree.InsertItem(pszName, kClosedFolder, kOpenFolder, hParent);
        };
        // A page uses the same image in both states, so selecting it changes no icon.
        const auto page = [&](LPCWSTR pszName, HTREEITEM hParent) {
            return tree.InsertItem(pszName, kPage, kPage, hParent);
        };

        const HTREEITEM hDocuments = folder(L"Documents", TVI_ROOT);
        const HTREEITEM hLetters = folder(L"Letters", hDocuments);
        page(L"To the council.txt", hLetters);
        page(L"Thank you.txt", hLetters);
        const HTREEITEM hReports = folder(L"Reports", hDocuments);
        page(L"Spring.txt", hReports);
        page(L"Autumn.txt", hReports);
        const HTREEITEM hPictures = folder(L"Pictures", TVI_ROOT);
        page(L"Harbour.png", hPictures);
        page(L"Lighthouse.png", hPictures);
        page(L"Notes.txt", TVI_ROOT);

        m_folder.SetDroppedWidth(m_folder.GetWindowRect().Width());
        m_folder.SetDroppedHeight(kTreeHeight);
        m_folder.SelectItem(hDocuments);
    }

    void AnnounceHotSwatch(const GAXListItemNotify& notify)
    {
        const auto* pCell = static_cast<GAXComboBoxCell*>(notify.pItem);
        // No item means that no swatch is hot any more, so the news line says that the preview is
        // over.
        if (!pCell)
            return Announce(L"Preview ended");
        // GetText is not const, so the const of pCell has to be cast away to call it.
        Announce(L"Previewing " + const_cast<GAXComboBoxCell*>(pCell)->GetText());
    }

    void OnFruitChanged()
    {
        CString text;
        m_fruit.GetTheText(text);
        Announce(L"Fruit: " + text);
    }

    // Runs both when a size is picked and when the box loses the focus, so a typed size is
    // reported too. The text is in points whatever unit the value holds.
    void OnSizeChanged()
    {
        KTUnit value;
        m_size.GetValue(value);
        CString text;
        value.Format(text, KTUnit::Points);
        Announce(L"Size: " + text);
    }

    // Bound to the change of selection, not to the loss of focus.
    void OnFontLeft() { Announce(L"Font: " + m_font.GetSelFont().GetFaceName()); }

    void OnSwatchChanged()
    {
        // Without a cell at the current position, nothing is announced.
        if (GAXComboBoxCell* pCell = m_swatch.GetItem(m_swatch.GetCurSel()))
            Announce(L"Swatch: " + pCell->GetText());
    }

    void OnFolderChanged()
    {
        if (const HTREEITEM hItem = m_folder.GetSelectedItem())
            Announce(L"Folder: " + m_folder.GetTreeCtrl().GetItemText(hItem));
    }

    GAXFlatComboBox m_fruit;
    GAXFlatUnitCombo m_size;
    RecentFontCombo m_font;
    GAXComboBox m_swatch;
    GAXTreeComboBox m_folder;
    CImageList m_icons;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CombosPanel, ListsPanel)
    ON_CBN_SELCHANGE(IDC_COMBO_FRUIT, &CombosPanel::OnFruitChanged)
    ON_CBN_SELCHANGE(IDC_COMBO_SIZE, &CombosPanel::OnSizeChanged)
    ON_CBN_KILLFOCUS(IDC_COMBO_SIZE, &CombosPanel::OnSizeChanged)
    ON_CBN_SELCHANGE(IDC_COMBO_FONT, &CombosPanel::OnFontLeft)
    ON_CBN_SELCHANGE(IDC_COMBO_SWATCH, &CombosPanel::OnSwatchChanged)
    ON_CBN_SELCHANGE(IDC_COMBO_FOLDER, &CombosPanel::OnFolderChanged)
END_MESSAGE_MAP()

const ListsPanels::Entry<CombosPanel> entry(1);
} // namespace
} // namespace Showcase
