#include <OrvelUI/foundation/GAXDlgUtils.h>

#include <OrvelCommon/KTFileName.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
constexpr int kNoItem = -1;

/// The numbered values of one history.
class HistoryValues
{
public:
    HistoryValues(KTAppRegistry::RegistryType type, const CString& section, const CString& format)
        : m_registry(*KTAppRegistry::Instance()->GetRegistry(type)), m_strSection(section), m_strFormat(format)
    {
    }

    /// The texts from a number on, up to the first that is missing.
    std::vector<CString> ReadFrom(int nFirst) const
    {
        std::vector<CString> texts;
        CString text;
        for (int n = nFirst; IsNumbered(n) && m_registry.Get(m_strSection, NameOf(n), text); ++n)
            texts.push_back(text);
        return texts;
    }

    void Write(const std::vector<CString>& texts)
    {
        int n = 1;
        for (const CString& text : texts)
            m_registry.Set(m_strSection, NameOf(n++), text.GetString());
        for (size_t nStale = ReadFrom(n).size(); nStale > 0; --nStale)
            m_registry.DeleteValue(m_strSection, NameOf(n++));
    }

private:
    CString NameOf(int n) const { return CString::Formatted(m_strFormat, n); }

    /// A format without a placeholder names one value, which must not be found over and over.
    bool IsNumbered(int n) const { return n == 1 || NameOf(n) != NameOf(1); }

    KTRegistry& m_registry;
    CString m_strSection;
    CString m_strFormat;
};

int ColumnCount(const CListCtrl& list)
{
    const CHeaderCtrl* pHeader = list.GetHeaderCtrl();
    return pHeader ? pHeader->GetItemCount() : 0;
}

int FindExactText(const CListCtrl& list, int nColumn, const CString& text)
{
    for (int nItem = 0, nCount = list.GetItemCount(); nItem < nCount; ++nItem)
    {
        if (list.GetItemText(nItem, nColumn) == text)
            return nItem;
    }
    return kNoItem;
}

void MoveSelectedItem(CListCtrl& list, int nStep)
{
    const int nFrom = GAXDlgUtils::GetListCtrlSelectedItem(&list);
    const int nTo = nFrom + nStep;
    if (nFrom == kNoItem || nTo < 0 || nTo >= list.GetItemCount())
        return;
    GAXDlgUtils::SwapListCtrlItems(list, nFrom, nTo);
    GAXDlgUtils::SetListCtrlSelectedItem(&list, nTo);
}

int CALLBACK CompareWithNeighboursExchanged(LPARAM nLeft, LPARAM nRight, LPARAM nUpper)
{
    const auto after = [nUpper](LPARAM n) { return n == nUpper ? n + 1 : n == nUpper + 1 ? nUpper : n; };
    return static_cast<int>(after(nLeft) - after(nRight));
}

void ExchangeWithNext(CListCtrl& list, int nItem)
{
    list.SortItemsEx(CompareWithNeighboursExchanged, nItem);
}

void FocusAndSelectText(HWND hControl)
{
    ::SetFocus(hControl);
    if (HasWindowClass(hControl, WC_COMBOBOX))
        ::SendMessage(hControl, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else if (::SendMessage(hControl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        ::SendMessage(hControl, EM_SETSEL, 0, -1);
}
} // namespace

// ---- Histories

void GAXDlgUtils::FillHistory(CComboBox* pCombo, KTAppRegistry::RegistryType type, const CString& section,
                              const CString& valueFormat, const CString* pCurrent, bool bUNC) const
{
    const auto asShown = [bUNC](const CString& text) { return bUNC ? KTFileName::FromUNC(text) : text; };

    const CString current = pCurrent ? asShown(*pCurrent) : CString();
    if (!current.IsEmpty())
        pCombo->AddString(current);
    for (const CString& stored : HistoryValues(type, section, valueFormat).ReadFrom(1))
    {
        if (const CString text = asShown(stored); text != current)
            pCombo->AddString(text);
    }
}

void GAXDlgUtils::SaveHistory(CComboBox* pCombo, KTAppRegistry::RegistryType type, const CString& section,
                              const CString& valueFormat, const CString* pCurrent, int nMax, bool bUNC) const
{
    const auto asStored = [bUNC](const CString& text) { return bUNC ? KTFileName::ToUNC(text) : text; };

    std::vector<CString> texts;
    const CString current = pCurrent ? asStored(*pCurrent) : CString();
    if (!current.IsEmpty())
        texts.push_back(current);
    for (int nItem = 0; nItem < pCombo->GetCount() && std::ssize(texts) < nMax; ++nItem)
    {
        CString shown;
        pCombo->GetLBText(nItem, shown);
        if (const CString text = asStored(shown); !text.IsEmpty() && text != current)
            texts.push_back(text);
    }
    HistoryValues(type, section, valueFormat).Write(texts);
}

// ---- Combo boxes

void GAXDlgUtils::FillCombo(CComboBox* pCombo, const CString& list, bool bReset, const CString& separators)
{
    if (!pCombo)
        return;
    if (bReset)
        pCombo->ResetContent();
    int nPosition = 0;
    for (CString item; !(item = list.Tokenize(separators, nPosition)).IsEmpty();)
        pCombo->AddString(item);
}

void GAXDlgUtils::FillCombo(CComboBox* pCombo, const wchar_t* const* ppStrings, bool bReset)
{
    if (!pCombo)
        return;
    if (bReset)
        pCombo->ResetContent();
    for (; ppStrings && *ppStrings; ++ppStrings)
        pCombo->AddString(*ppStrings);
}

void GAXDlgUtils::AddComboStringAndSetData(CComboBox& combo, LPCWSTR pszText, DWORD dwData)
{
    // A list takes the index of a failure for all of its items.
    if (const int nItem = combo.AddString(pszText); nItem >= 0)
        combo.SetItemData(nItem, dwData);
}

DWORD GAXDlgUtils::GetComboSelData(CComboBox& combo)
{
    return static_cast<DWORD>(combo.GetItemData(combo.GetCurSel()));
}

void GAXDlgUtils::SetComboSelByData(CComboBox& combo, DWORD dwData)
{
    for (int nItem = 0, nCount = combo.GetCount(); nItem < nCount; ++nItem)
    {
        if (static_cast<DWORD>(combo.GetItemData(nItem)) == dwData)
        {
            combo.SetCurSel(nItem);
            return;
        }
    }
}

// ---- Invalid input

void GAXDlgUtils::InvalidInput(CDialog* pDlg, CString message, CComboBox* pCombo, CEdit* pEdit)
{
    pDlg->MessageBox(message, nullptr, MB_ICONEXCLAMATION);
    if (pCombo)
    {
        pCombo->SetFocus();
        pCombo->SetEditSel(0, -1);
    }
    else if (pEdit)
    {
        pEdit->SetFocus();
        pEdit->SetSel(0, -1);
    }
}

void GAXDlgUtils::HighlightControl(CWnd* pCtrl)
{
    if (!pCtrl)
        return;
    pCtrl->SetFocus();
    if (auto* pCombo = dynamic_cast<CComboBox*>(pCtrl))
        pCombo->SetEditSel(0, -1);
    else if (auto* pEdit = dynamic_cast<CEdit*>(pCtrl))
        pEdit->SetSel(0, -1);
}

// ---- List controls

int GAXDlgUtils::GetListCtrlSelectedItem(CListCtrl* pList)
{
    return pList->GetSelectedCount() == 1 ? pList->GetNextItem(kNoItem, LVNI_SELECTED) : kNoItem;
}

void GAXDlgUtils::SetListCtrlSelectedItem(CListCtrl* pList, int nItem)
{
    for (POSITION position = pList->GetFirstSelectedItemPosition(); position;)
        pList->SetItemState(pList->GetNextSelectedItem(position), 0, LVIS_SELECTED);
    if (nItem >= 0)
        pList->SetItemState(nItem, LVIS_SELECTED, LVIS_SELECTED);
}

void GAXDlgUtils::SwapListCtrlItems(CListCtrl& list, int nFirst, int nSecond)
{
    const auto [nUpper, nLower] = std::minmax(nFirst, nSecond);
    if (nUpper < 0 || nLower >= list.GetItemCount())
        return;
    // Indices may shift while a list is being sorted, which only an exchange of neighbours is sure to survive.
    for (int nItem = nUpper; nItem < nLower; ++nItem)
        ExchangeWithNext(list, nItem);
    for (int nItem = nLower - 2; nItem >= nUpper; --nItem)
        ExchangeWithNext(list, nItem);
}

void GAXDlgUtils::MoveUpListCtrlSelectedItem(CListCtrl* pList)
{
    MoveSelectedItem(*pList, -1);
}

void GAXDlgUtils::MoveDownListCtrlSelectedItem(CListCtrl* pList)
{
    MoveSelectedItem(*pList, 1);
}

void GAXDlgUtils::StoreListCtrlColumnWidths(CListCtrl* pList, UINT* pWidths, int nCount)
{
    for (int nColumn = 0, nEnd = std::min(nCount, ColumnCount(*pList)); nColumn < nEnd; ++nColumn)
        pWidths[nColumn] = pList->GetColumnWidth(nColumn);
}

void GAXDlgUtils::RestoreListCtrlColumnWidths(CListCtrl* pList, const UINT* pWidths, int nCount)
{
    for (int nColumn = 0, nEnd = std::min(nCount, ColumnCount(*pList)); nColumn < nEnd; ++nColumn)
        pList->SetColumnWidth(nColumn, pWidths[nColumn]);
}

// ---- Data exchange

void DDV_Fail(CDataExchange* pDX, LPCWSTR pszMessage, int nIDC)
{
    pDX->m_pDlgWnd->MessageBox(pszMessage, nullptr, MB_ICONEXCLAMATION);
    if (nIDC > 0 && static_cast<UINT>(nIDC) != pDX->m_idLastControl)
    {
        pDX->m_idLastControl = nIDC;
        pDX->m_bEditLastControl = FALSE;
    }
    if (const HWND hControl = pDX->m_idLastControl ? ::GetDlgItem(*pDX->m_pDlgWnd, pDX->m_idLastControl) : nullptr)
        FocusAndSelectText(hControl);
    AfxThrowUserException();
}

void DDX_ListCtrl_StringExact(CDataExchange* pDX, CListCtrl& list, int nColumn, CString& value)
{
    int nItem = pDX->m_bSaveAndValidate ? kNoItem : FindExactText(list, nColumn, value);
    DDX_ListCtrl_Index(pDX, list, nItem);
    if (pDX->m_bSaveAndValidate)
        value = nItem == kNoItem ? CString() : list.GetItemText(nItem, nColumn);
}

void DDX_ListCtrl_Index(CDataExchange* pDX, CListCtrl& list, int& nIndex)
{
    pDX->PrepareCtrl(list.GetDlgCtrlID());
    if (pDX->m_bSaveAndValidate)
        nIndex = GAXDlgUtils::GetListCtrlSelectedItem(&list);
    else
        GAXDlgUtils::SetListCtrlSelectedItem(&list, nIndex);
}
