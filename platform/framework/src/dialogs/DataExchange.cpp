#include <OrvelFramework/DataExchange.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Wnd.h>

#include <charconv>

namespace
{
bool HasDialogCode(HWND hControl, LRESULT nCode)
{
    return (::SendMessageW(hControl, WM_GETDLGCODE, 0, 0) & nCode) != 0;
}

bool IsComboBox(HWND hControl)
{
    COMBOBOXINFO info{sizeof info};
    return ::SendMessageW(hControl, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

HWND LastControl(const CDataExchange* pDX)
{
    return pDX->m_idLastControl ? ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, pDX->m_idLastControl) : nullptr;
}

/// Tells the user what is wrong, with the two numbers in the places that the prompt has for them, and gives up.
[[noreturn]] void Refuse(CDataExchange* pDX, UINT nIDPrompt, int nFirst = 0, int nSecond = 0)
{
    CString strPrompt;
    strPrompt.LoadString(nIDPrompt);
    strPrompt.Replace(L"%1", std::to_wstring(nFirst).c_str());
    strPrompt.Replace(L"%2", std::to_wstring(nSecond).c_str());
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

template <class Number>
std::optional<Number> ParseNumber(CString strText)
{
    const CStringA strDigits(strText.Trim());
    std::string_view digits = strDigits.GetString();
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number value{};
    const auto [pEnd, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || pEnd != digits.end() || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

template <class Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, UINT nIDPrompt)
{
    std::array<char, 32> digits{};
    std::to_chars(digits.data(), &digits.back(), value);
    CString strText(digits.data());
    DDX_Text(pDX, nIDC, strText);
    if (!pDX->m_bSaveAndValidate)
        return;

    const std::optional<Number> parsed = ParseNumber<Number>(strText);
    if (!parsed)
        Refuse(pDX, nIDPrompt);
    value = *parsed;
}

/// The radio buttons from the given control up to the start of the next group.
std::vector<HWND> RadioGroup(HWND hFirst)
{
    std::vector<HWND> buttons;
    HWND hControl = hFirst;
    do
    {
        if (HasDialogCode(hControl, DLGC_RADIOBUTTON))
            buttons.push_back(hControl);
        hControl = ::GetWindow(hControl, GW_HWNDNEXT);
    } while (hControl && !(::GetWindowLongW(hControl, GWL_STYLE) & WS_GROUP));
    return buttons;
}
} // namespace

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    const HWND hControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!hControl)
        AfxThrowNotSupportedException();
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return hControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    const HWND hControl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hControl;
}

void CDataExchange::Fail()
{
    if (const HWND hControl = m_bSaveAndValidate ? LastControl(this) : nullptr)
    {
        ::SetFocus(hControl);
        if (m_bEditLastControl)
            ::SendMessageW(hControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control)
{
    if (!control.m_hWnd && !control.SubclassWindow(pDX->PrepareCtrl(nIDC)))
        AfxThrowNotSupportedException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* pControl = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    CString strShown;
    pControl->GetWindowText(strShown);
    if (pDX->m_bSaveAndValidate)
        value = strShown;
    else if (strShown != value) // setting the text also resets the caret and the undo buffer
        pControl->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber(pDX, nIDC, value, AFX_IDP_PARSE_INT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeNumber(pDX, nIDC, value, AFX_IDP_PARSE_UINT);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeNumber(pDX, nIDC, value, AFX_IDP_PARSE_REAL);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    const HWND hButton = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(hButton, BM_GETCHECK, 0, 0));
    else
        ::SendMessageW(hButton, BM_SETCHECK, value == BST_CHECKED || value == BST_INDETERMINATE ? value : 0, 0);
}

void DDX_Check(CDataExchange* pDX, int nIDC, bool& value)
{
    int nState = value ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(pDX, nIDC, nState);
    value = nState != BST_UNCHECKED;
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& nIndex)
{
    const std::vector<HWND> buttons = RadioGroup(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        nIndex = -1;
    for (int i = 0; i < std::ssize(buttons); ++i)
    {
        if (!pDX->m_bSaveAndValidate)
            ::SendMessageW(buttons[i], BM_SETCHECK, i == nIndex, 0);
        else if (::SendMessageW(buttons[i], BM_GETCHECK, 0, 0) != BST_UNCHECKED)
            nIndex = i;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& nIndex)
{
    const HWND hCombo = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        nIndex = static_cast<int>(::SendMessageW(hCombo, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageW(hCombo, CB_SETCURSEL, nIndex, 0);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate)
    {
        if (value.GetLength() > nChars)
            Refuse(pDX, AFX_IDP_PARSE_STRING_SIZE, nChars);
    }
    else if (const HWND hControl = pDX->m_bEditLastControl ? LastControl(pDX) : nullptr)
    {
        ::SendMessageW(hControl, IsComboBox(hControl) ? CB_LIMITTEXT : EM_LIMITTEXT, nChars, 0);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int nMin, int nMax)
{
    if (pDX->m_bSaveAndValidate && (value < nMin || value > nMax))
        Refuse(pDX, AFX_IDP_PARSE_INT_RANGE, nMin, nMax);
}
