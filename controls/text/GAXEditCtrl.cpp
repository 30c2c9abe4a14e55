/*
 * Keeps a whole number in step with the text of an edit box, a spin control next to it and a
 * controller. Return or the loss of focus calls Update(TRUE), which reads the text into m_nValue
 * and writes it back as plain decimal. That rewrite raises EN_CHANGE, whose handler reports the
 * stored number, so storing has to come before showing. A second class shows the value in base 16,
 * and the exchange functions at the end tie either control to a dialog's variable.
 */
#include <OrvelUI/controls/text/GAXEditCtrl.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/controls/values/GAXSpinCtrl.h>

#include <algorithm>
#include <cwchar>

namespace
{
CString DecimalText(int nValue)
{
    return CString::Formatted(L"%d", nValue);
}

// Pads to two digits, so 10 becomes 0A and 300 becomes 12C; -1 shows its two's complement,
// FFFFFFFF.
CString HexadecimalText(int nValue)
{
    return CString::Formatted(L"%02X", nValue);
}

bool IsHexadecimalEditKey(WPARAM nKey)
{
    constexpr WPARAM kEditingKeys[] = {VK_SHIFT, VK_CONTROL, VK_TAB, VK_RETURN, VK_PRIOR, VK_NEXT, VK_END,
                                       VK_HOME,  VK_LEFT,    VK_UP,  VK_RIGHT,  VK_DOWN,  VK_BACK, VK_DELETE};
    const bool bDigit =
        (nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'F') || (nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9);
    return bDigit || std::ranges::count(kEditingKeys, nKey) > 0;
}

void SubclassItem(CDataExchange& exchange, int nIDC, CWnd& control)
{
    const HWND hItem = exchange.PrepareCtrl(nIDC);
    if (!KT_VERIFY(control.SubclassWindow(hItem)))
        AfxThrowNotSupportedException();
    if (::GetParent(hItem) != exchange.m_pDlgWnd->m_hWnd)
        control.AttachControlSite(exchange.m_pDlgWnd);
}

// The first call attaches the control and initialises its model whichever way the exchange runs;
// values move through GetValue and SetValue from the second call on.
template <class Initialiser>
void Exchange(CDataExchange& exchange, int nIDC, CWnd& control, int& nValue, Initialiser initialise)
{
    const bool bFirstCall = !control.m_hWnd;
    if (bFirstCall)
        SubclassItem(exchange, nIDC, control);

    // The model is reached through either concrete class. A control of another class stays
    // subclassed but takes no part in the exchange.
    GAXCtrl* pModel = dynamic_cast<GAXEditCtrl*>(&control);
    if (!pModel)
        pModel = dynamic_cast<GAXSpinCtrl*>(&control);
    if (!pModel)
        return;

    if (bFirstCall)
        initialise(*pModel);
    else if (exchange.m_bSaveAndValidate)
        pModel->GetValue(nValue);
    else
        pModel->SetValue(nValue);
}
} // namespace

IMPLEMENT_DYNAMIC(GAXEditCtrl, CEdit)

BEGIN_MESSAGE_MAP(GAXEditCtrl, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &GAXEditCtrl::OnValueChange)
END_MESSAGE_MAP()

void GAXEditCtrl::Update(BOOL bReadInput)
{
    const int nBefore = m_nValue;
    if (bReadInput)
        ReadText();

    // Rewriting the text tells the group, by way of EN_CHANGE. A number that was typed just as it is shown does not.
    const CString text = DecimalText(m_nValue);
    // With 5 stored, typing 12 leaves the text already equal to the new number, so the report is
    // made by hand; typing 012 differs from 12, and the rewrite makes the report.
    const bool bMustReport = m_nValue != nBefore && text == GetWindowText();

    const WindowWatch watch(*this);
    ShowValueAs(text);
    if (bMustReport && watch.IsAlive())
        ReportToController(RequestValue());
}

void GAXEditCtrl::ReadText()
{
    // Reading stops at the first character that is no digit: 12ab gives 12, and a text without a
    // number gives 0. A number out of range gives way to the last value, or to 0 if that is out of
    // range too.
    const int nTyped = std::wcstol(GetWindowText(), nullptr, 10);
    if (ValueInRange(nTyped))
        Store(nTyped);
    else
        Store(ValueInRange(m_nLastValue) ? m_nLastValue : 0);
}

void GAXEditCtrl::ShowValueAs(const CString& text)
{
    if (!m_hWnd)
        return;

    const WindowWatch watch(*this);
    AfxSetWindowText(m_hWnd, text);
    if (GAXSpinCtrl* pSpin = watch.IsAlive() ? GetBuddiedSpinCtrl() : nullptr)
        pSpin->SetValue(m_nValue);
}

// The spin is found by place and class, so it has to be the very next window in the Z order.
GAXSpinCtrl* GAXEditCtrl::GetBuddiedSpinCtrl()
{
    return m_hWnd ? dynamic_cast<GAXSpinCtrl*>(GetWindow(GW_HWNDNEXT)) : nullptr;
}

BOOL GAXEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        // The value is settled before the dialog can act on Return. If that destroys the window,
        // the message has lost its target and stops here.
        const WindowWatch watch(*this);
        Update(TRUE);
        if (!watch.IsAlive())
            return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void GAXEditCtrl::UpdateValueFromController(KTUnit value)
{
    SetValue(static_cast<int>(value));
}

KTUnit GAXEditCtrl::RequestValue() const
{
    return KTUnit(m_nValue, KTUnit::Internal);
}

void GAXEditCtrl::OnKeyDown(UINT nKey, UINT nRepeats, UINT nFlags)
{
    // The arrow is kept from the edit, whose caret would otherwise move. One message makes one
    // step, whatever its repeat count.
    if (m_bValueScroll && nKey == VK_UP)
        Increment(1);
    else if (m_bValueScroll && nKey == VK_DOWN)
        Decrement(1);
    else
        CEdit::OnKeyDown(nKey, nRepeats, nFlags);
}

void GAXEditCtrl::OnKillFocus(CWnd* pNewFocus)
{
    const WindowWatch watch(*this);
    Update(TRUE);
    if (watch.IsAlive())
        CEdit::OnKillFocus(pNewFocus);
}

UINT GAXEditCtrl::OnGetDlgCode()
{
    return CEdit::OnGetDlgCode();
}

BOOL GAXEditCtrl::OnValueChange()
{
    ReportToController(KTUnit(m_nValue, KTUnit::Internal));
    return FALSE;
}

IMPLEMENT_DYNAMIC(GAXHexEditCtrl, GAXEditCtrl)

BEGIN_MESSAGE_MAP(GAXHexEditCtrl, GAXEditCtrl)
    ON_MESSAGE(WM_SETTEXT, &GAXHexEditCtrl::OnSetText)
END_MESSAGE_MAP()

void GAXHexEditCtrl::Update(BOOL)
{
    ShowValueAs(HexadecimalText(m_nValue));
}

BOOL GAXHexEditCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~ES_UPPERCASE;
    return GAXEditCtrl::PreCreateWindow(cs);
}

BOOL GAXHexEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && !IsHexadecimalEditKey(pMsg->wParam))
        return TRUE;
    return GAXEditCtrl::PreTranslateMessage(pMsg);
}

LRESULT GAXHexEditCtrl::OnSetText(WPARAM wParam, LPARAM)
{
    // The sender's text is ignored in favour of the stored value, so setting the text of this
    // control can only refresh it.
    const CString text = HexadecimalText(m_nValue);
    return DefWindowProc(WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(text.GetString()));
}

void DDX_GAX_Control(CDataExchange* pDX, int nIDC, CWnd& control, int& nValue)
{
    Exchange(*pDX, nIDC, control, nValue, [&](GAXCtrl& model) { model.Initialise(nValue); });
}

void DDX_GAX_Control(CDataExchange* pDX, int nIDC, CWnd& control, int nMin, int nMax, int& nValue)
{
    Exchange(*pDX, nIDC, control, nValue, [&](GAXCtrl& model) { model.Initialise(nMin, nMax, nValue); });
}
