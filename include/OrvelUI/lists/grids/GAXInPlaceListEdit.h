#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

class GAXInPlaceListCtrl;

/// An edit of free text over one cell of a GAXInPlaceListCtrl. Enter, Escape, Tab, a click elsewhere or scrolling
/// take the focus from it; it then tells the list's parent LVN_ENDLABELEDITW, with the text when it changed and none
/// after Escape or when it did not, and deletes itself. Tab and Shift+Tab go on to the next or previous editable cell.
///
///     list.SetOnEditItemFn(0, &GAXInPlaceListEdit::OnEditItemFn, false);
class ORVELUI_API GAXInPlaceListEdit : public CEdit
{
public:
    /// The object is created on the heap and deletes itself when its window goes.
    GAXInPlaceListEdit(int nItem, int nSubItem, const CString& initialText);
    ~GAXInPlaceListEdit() override;

    /// An edit call-back: opens an edit with the cell's text over the cell.
    static void OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell);

    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }
    bool IsEscape() const { return m_bEscape; }

    /// An editor that loses the focus while it is being created, as when another that refuses to close takes it
    /// back, closes once its creation is over and reports nothing.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

protected:
    /// Whether the text may be taken. One that refuses has told the user why; the edit then keeps the focus.
    virtual bool Validate();
    /// Tells the list's parent of the end of the edit.
    void ProcessSelect();

    int OnCreate(CREATESTRUCT* pCreate);
    void OnChar(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);
    LRESULT OnAbandon(WPARAM, LPARAM);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

    CString m_initialText;
    bool m_bEscape = false;
    int m_nItem;
    int m_nSubItem;

private:
    bool m_bCreating = false;
    bool m_bAbandoned = false;
};

/// An edit of a whole number within a range over one cell. It refuses to close on anything else: it says what it
/// takes and keeps the focus. Escape still closes it, reporting no change.
///
/// Its call-back takes the range too, so a host wraps it:
///
///     static void EditCopies(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rc)
///     {
///         GAXInPlaceIntegerEdit::OnEditItemFn(pList, nItem, nSubItem, rc, 1, 99);
///     }
class ORVELUI_API GAXInPlaceIntegerEdit : public GAXInPlaceListEdit
{
public:
    /// The range is inclusive.
    GAXInPlaceIntegerEdit(int nItem, int nSubItem, int nMin, int nMax, const CString& initialText);

    static void OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell, int nMin,
                             int nMax);

    /// The number that was last read.
    int GetValue() const { return m_nValue; }

    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

protected:
    /// The text starts with a number in the range; a message box says the range otherwise.
    bool Validate() override;

    int m_nMin;
    int m_nMax;
    int m_nValue = 0;
};
