#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/ListCtrl.h>

/// Small services for dialogs. Mix it in, or call the static ones directly.
class ORVELUI_API GAXDlgUtils
{
public:
    virtual ~GAXDlgUtils() = default;

    // ---- Histories
    //
    // A history is a run of texts in a section of the application's registry, the most recent first. Their names come
    // from a format such as "Path%d", counting from 1. With `bUNC` the texts are paths, which are stored in UNC form
    // and shown with drive letters. `pCurrent` may be null.

    /// Adds the current text, and then the stored ones that differ from it.
    void FillHistory(CComboBox* pCombo, KTAppRegistry::RegistryType type, const CString& section,
                     const CString& valueFormat, const CString* pCurrent, bool bUNC) const;
    /// Replaces the history with the current text and then the other items, `nMax` texts in all.
    void SaveHistory(CComboBox* pCombo, KTAppRegistry::RegistryType type, const CString& section,
                     const CString& valueFormat, const CString* pCurrent, int nMax, bool bUNC) const;

    // ---- Combo boxes

    /// Adds the parts of a list that lie between any of the separators, except empty ones.
    static void FillCombo(CComboBox* pCombo, const CString& list, bool bReset, const CString& separators);
    /// Adds the strings of an array that ends with a null.
    static void FillCombo(CComboBox* pCombo, const wchar_t* const* ppStrings, bool bReset);
    static void AddComboStringAndSetData(CComboBox& combo, LPCWSTR pszText, DWORD dwData);
    /// CB_ERR without a selection.
    static DWORD GetComboSelData(CComboBox& combo);
    /// Selects the first item with this data, if there is one.
    static void SetComboSelByData(CComboBox& combo, DWORD dwData);

    // ---- Invalid input

    /// Shows the message, then focuses the combo box or else the edit, with its text selected. Both may be null.
    void InvalidInput(CDialog* pDlg, CString message, CComboBox* pCombo, CEdit* pEdit);
    /// Focuses a control, and selects the text of a CComboBox or a CEdit.
    static void HighlightControl(CWnd* pCtrl);

    // ---- List controls

    /// -1 unless exactly one item is selected.
    static int GetListCtrlSelectedItem(CListCtrl* pList);
    /// Selects this item alone, or none for a negative index.
    static void SetListCtrlSelectedItem(CListCtrl* pList, int nItem);
    /// The items take their texts, data and states with them.
    static void SwapListCtrlItems(CListCtrl& list, int nFirst, int nSecond);
    static void MoveUpListCtrlSelectedItem(CListCtrl* pList);
    static void MoveDownListCtrlSelectedItem(CListCtrl* pList);
    /// These take as many columns as both the list and the array have.
    static void StoreListCtrlColumnWidths(CListCtrl* pList, UINT* pWidths, int nCount);
    static void RestoreListCtrlColumnWidths(CListCtrl* pList, const UINT* pWidths, int nCount);
};

/// Ends an exchange with a message, and leaves the focus in control `nIDC` with its text selected. Without an
/// identifier it is the control exchanged last.
[[noreturn]] ORVELUI_API void DDV_Fail(CDataExchange* pDX, LPCWSTR pszMessage, int nIDC = 0);

/// A column's text of the one selected item, or an empty text. Case matters.
ORVELUI_API void DDX_ListCtrl_StringExact(CDataExchange* pDX, CListCtrl& list, int nColumn, CString& value);
/// The index of the one selected item, or -1.
ORVELUI_API void DDX_ListCtrl_Index(CDataExchange* pDX, CListCtrl& list, int& nIndex);
