#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

/// A list of choices that drops down over a cell of a GAXInPlaceListCtrl. A host derives from it, fills it in
/// `Populate`, and writes the edit call-back that creates it over the cell as a child of the list; it then floats as
/// a pop-up. A click, Enter or Tab takes the highlighted choice and reports it to the list, which stores it; Escape
/// reports nothing. The list's parent is not told. Tab past the last editable cell then moves the focus on in the
/// list's dialog, as it does from an edit. An open box closes, reporting nothing, when its list is destroyed.
///
///     static void EditPaper(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell)
///     {
///         auto* pBox = new PaperList(nItem, nSubItem);
///         pBox->Create(WS_CHILD | WS_BORDER | WS_VSCROLL | WS_VISIBLE | LBS_NOTIFY,
///                      CRect(rcCell.left, rcCell.bottom, rcCell.right, rcCell.bottom + 80), pList, 0);
///     }
class ORVELUI_API GAXInPlaceEditListBox : public CListBox
{
public:
    /// The object is created on the heap and deletes itself when its window goes.
    GAXInPlaceEditListBox(int nItem, int nSubItem);
    ~GAXInPlaceEditListBox() override;

    using CListBox::Create;
    /// A child style becomes a pop-up over the same place of the screen, owned by the parent; the identifier is not
    /// used.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;

    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }
    bool IsEscape() const { return m_bEscape; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// Adds the choices and selects the current one. Does nothing here.
    virtual void Populate();
    /// Reports the selected choice to the list, if there is one.
    virtual void ProcessSelect();

    /// The list that the box works for.
    CWnd* GetRealParent() const;

    int OnCreate(CREATESTRUCT* pCreate);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnChar(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);
    void OnSelChange(NMHDR* pHeader, LRESULT* pResult);
    LRESULT OnAbandon(WPARAM, LPARAM);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

    bool m_bEscape = false;
    /// Set once the box starts to close.
    bool m_bClosing = false;
    int m_nItem;
    int m_nSubItem;
    HWND m_hRealParent = nullptr;

private:
    /// Gives the focus back to the list, which closes the box.
    void ReturnFocus();

    bool m_bCreating = false;
};
