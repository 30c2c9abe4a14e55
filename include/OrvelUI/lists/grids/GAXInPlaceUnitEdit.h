#pragma once

#include <OrvelUI/controls/units/GAXUnitEdit.h>

class GAXInPlaceListCtrl;

/// A unit edit over one cell of a GAXInPlaceListCtrl, reading the cell's text in the list's unit type. It takes what
/// is typed as a unit edit does, shows it formatted, and then reports it to the list's parent as the other in-place
/// editors do (GAXInPlaceListEdit.h). A hexadecimal edit reports the number in decimal.
///
///     list.SetOnEditItemFn(2, &GAXInPlaceUnitEdit::OnEditItemFn, false);
class ORVELUI_API GAXInPlaceUnitEdit : public GAXUnitEdit
{
public:
    /// The object is created on the heap and deletes itself when its window goes.
    GAXInPlaceUnitEdit(int nItem, int nSubItem, CString initialText, KTUnit::UnitId unit);
    ~GAXInPlaceUnitEdit() override;

    /// An edit call-back: opens a unit edit with the cell's text, in the list's unit type, over the cell.
    static void OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell);

    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }
    bool IsEscape() const { return m_bEscape; }

    /// An editor that loses the focus while it is being created, as when another that refuses to close takes it
    /// back, closes once its creation is over and reports nothing.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

protected:
    /// Tells the list's parent of the end of the edit.
    void ProcessSelect();

    int OnCreate(CREATESTRUCT* pCreate);
    void OnChar(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);
    LRESULT OnAbandon(WPARAM, LPARAM);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

    KTUnit::UnitId m_unit;
    CString m_initialText;
    bool m_bEscape = false;
    int m_nItem;
    int m_nSubItem;

private:
    bool m_bCreating = false;
    bool m_bAbandoned = false;
};
