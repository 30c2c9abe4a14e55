#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ListCtrl.h>
#include <OrvelUI/Export.h>

#include <memory>

/// What the cell edit and the cell button of an editable list send the list for each key that goes down in them:
/// wParam the virtual key, lParam 0. The list answers 1 when it has used the key, 0 when the control is to have it.
ORVELUI_API extern const UINT WM_GAX_EDITKEYDOWN;
ORVELUI_API extern const UINT WM_GAX_BUTTONKEYDOWN;

/// The edit that an editable list lays over a cell of an edited column. It claims Tab and the arrows.
class ORVELUI_API GAXEditableListCtrlEdit : public CEdit
{
protected:
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepeats, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};

/// The push button that an editable list lays over a cell of a chosen column. Its caption is the cell's text. It draws
/// itself, so that the caption shows whole in a cell's height.
class ORVELUI_API GAXEditableListCtrlButton : public CButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;

protected:
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnBnClicked();

    DECLARE_MESSAGE_MAP()
};

/// The header of an editable list, which writes the active cell back before a click on it does anything else.
class ORVELUI_API GAXEditableListCtrlHeader : public CHeaderCtrl
{
protected:
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

/// A report list whose cells are edited where they are, one at a time, and walked through with the keys of a
/// spreadsheet: Tab and Shift+Tab along the row, Up and Down, Home and End, and with Ctrl to the ends. Each column is
/// read-only, edited in a text box, or given a push button for values that a deriving list lets the user choose in a
/// window of its own (`OnButtonClick`). Leaving a cell writes the control's text into it, if `OnTidyEditControl` or
/// `OnTidyButtonControl` agree.
///
/// It works on a dialog item that the host subclasses; a list made with `Create` edits nothing. The parent hears
/// nothing of the editing.
class ORVELUI_API GAXEditableListCtrl : public CListCtrl
{
public:
    /// How a column's cells are edited.
    enum Kind : int
    {
        ReadOnly = 0,
        Edited = 1,
        Chosen = 2
    };

    GAXEditableListCtrl();
    ~GAXEditableListCtrl() override;

    /// A left-aligned column of a kind; any other number makes a read-only one. Answers the column's index, or -1.
    virtual int InsertColumn(int nPosition, const wchar_t* pszHeading, int nKind);

    /// Writes the active cell back and hides its control. No cell is active afterwards.
    void TidyControls();

    /// The cell button was clicked. A deriving list lets the user choose here and sets the button's caption, which
    /// becomes the cell's text when the cell is left.
    virtual void OnButtonClick() {}

    using CListCtrl::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU hMenuOrID, LPVOID pParam) override;

protected:
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    /// Makes the cell active and shows its column's control over it.
    void TriggerControl(int nItem, int nSubItem);
    /// Moves the active cell by a key; answers 1 when it used the key.
    LRESULT OnKeyDownMsg(WPARAM nKey, LPARAM);

    /// Given the text of the control when its cell is left; true writes it, perhaps changed, into the cell.
    virtual bool OnTidyEditControl(CString& text);
    virtual bool OnTidyButtonControl(CString& text);

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepeats, UINT nFlags);
    /// Scrolling and resizing leave the active cell, since its control would no longer lie over it.
    LRESULT OnMoveCells(WPARAM, LPARAM);

    CArray<int, int> m_kinds;
    GAXEditableListCtrlHeader m_header;
    std::unique_ptr<GAXEditableListCtrlEdit> m_pEdit;
    std::unique_ptr<GAXEditableListCtrlButton> m_pButton;
    int m_nActiveItem = -1;
    int m_nActiveSubItem = -1;

    DECLARE_MESSAGE_MAP()

private:
    /// Has the dialog move the focus on from the list, since the cell's control keeps Tab from it.
    void LeaveRow(bool bBackwards);

    /// Set while `Create` makes the window, when there is nothing yet to set up.
    bool m_bCreating = false;
};
