#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/lists/GAXListItemNotify.h>

#include <memory>
#include <vector>

class GAXComboBox;

/// The notification that the item under the mouse in the dropped list has changed and the mouse rests there. Its
/// GAXListItemNotify holds the index, or -1 when the mouse has left the items, and the GAXComboBoxCell.
inline constexpr UINT NM_COMBO_HOTITEM = 0;

/// One item of a GAXComboBox, which draws itself. A host derives its own kinds.
class ORVELUI_API GAXComboBoxCell
{
public:
    explicit GAXComboBoxCell(GAXComboBox* pParent) : m_pParent(pParent) {}
    GAXComboBoxCell(const GAXComboBoxCell&) = default;
    GAXComboBoxCell& operator=(const GAXComboBoxCell&) = default;
    virtual ~GAXComboBoxCell() = default;

    /// What the combo box's list holds for the item, and what its field shows.
    virtual CString GetText() = 0;
    /// Draws the item in the rectangle. Draws nothing unless overridden.
    virtual void OnDraw(CDC* pDC, CRect rc, bool bSelected);
    /// In pixels; taken by a combo box of variable height.
    virtual int GetHeight() { return kDefaultHeight; }
    /// Below 0, 0 or above as this item sorts before, with or after the other. 0 unless overridden.
    virtual int Compare(GAXComboBoxCell* pOther);

    /// Whether the mouse rests on the item in the dropped list.
    void SetHot(bool bHot) { m_bHot = bHot; }
    bool IsHot() const { return m_bHot; }

    GAXComboBox* GetParent() { return m_pParent; }
    const GAXComboBox* GetParent() const { return m_pParent; }

    static constexpr int kDefaultHeight = 20;

private:
    bool m_bHot = false;
    GAXComboBox* m_pParent;
};

/// The dropped list of a GAXComboBox: follows the mouse, and scrolls a page for each turn of the wheel.
class ORVELUI_API GAXComboBoxListBox : public CListBox
{
public:
    explicit GAXComboBoxListBox(GAXComboBox* pOwner) : m_pOwner(pOwner) {}

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;

protected:
    void OnMouseMove(UINT nFlags, CPoint pt);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    GAXComboBox* m_pOwner;
};

/// An owner-drawn combo box whose items are cells of the host's own kinds. Made with its own `Create`, it follows the
/// mouse in its dropped list: the item under the pointer is drawn hot and, once the pointer has rested there for the
/// hot delay, told to the owner as NM_COMBO_HOTITEM, so that the host can preview it.
///
/// Create it owner-drawn with strings, fixed or variable: CBS_OWNERDRAWFIXED | CBS_HASSTRINGS.
class ORVELUI_API GAXComboBox : public CComboBox
{
public:
    GAXComboBox();
    ~GAXComboBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;

    /// Takes ownership of the cell, which goes where the list puts its text. Answers its index, or CB_ERR or
    /// CB_ERRSPACE, when the cell is deleted at once.
    int AddItem(GAXComboBoxCell* pCell);
    /// Null outside the cells.
    GAXComboBoxCell* GetItem(int nIndex) const;
    int GetItemCount() const { return static_cast<int>(m_cells.size()); }
    /// Deletes every cell and empties the list.
    void ResetContent();

    /// -1 for none. An item that stays hot for the delay is told to the owner; -1 is told at once.
    void SetHotItem(int nIndex);
    int GetHotItem() const { return m_nHotItem; }
    /// In milliseconds; 0 or less tells each hot item at once.
    void SetHotItemDelay(int nDelay) { m_nHotDelay = nDelay; }
    /// Repaints the item in the dropped list.
    void InvalidateItem(int nIndex);

    /// For cell kinds that draw the field's content themselves. A change repaints the whole control.
    void EditOutput(bool bEditOutput);
    bool GetEditOutput() const { return m_bEditOutput; }
    bool HasFocus() const { return m_bHasFocus; }
    /// Whether a cell is drawing in the field or the list of the combo box itself.
    bool IsDrawingCombo() const { return m_bDrawing; }

    /// The selected item's text, or else the window text.
    void GetTheText(CString& text) const;
    /// Selects the first item with the text (with `bExact`) or one that begins with it, in any case; when none does,
    /// clears the selection and shows the text.
    void SetTheText(LPCTSTR pszText, int bExact);

    /// Sends a GAXListItemNotify to the window, else to the owner. Nothing, and 0, while the list is empty.
    virtual LRESULT SendNotify(int nCode, int nIndex, const CPoint& pt, CWnd* pTarget, UINT nFlags);

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;
    int CompareItem(LPCOMPAREITEMSTRUCT pItems) override;
    void DeleteItem(LPDELETEITEMSTRUCT pItem) override;

protected:
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    void OnComboSetFocus();
    void OnComboKillFocus();
    LRESULT OnDeleteString(WPARAM wParam, LPARAM lParam);
    LRESULT OnResetContent(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    /// The cell of an item, or the one being added, which the list measures and sorts before it has an index.
    GAXComboBoxCell* CellFor(UINT nItemID) const;
    void NotifyHotItem();

    std::vector<std::unique_ptr<GAXComboBoxCell>> m_cells;
    std::unique_ptr<GAXComboBoxListBox> m_pDropList;
    GAXComboBoxCell* m_pAdding = nullptr;
    int m_nHotItem = -1;
    bool m_bEditOutput = false;
    bool m_bHasFocus = false;
    int m_nHotDelay = 200;
    bool m_bDrawing = false;
};
