#include <OrvelUI/lists/combos/GAXFlatUnitCombo.h>

#include <OrvelCommon/KTGuiFont.h>

IMPLEMENT_DYNAMIC(GAXFlatUnitCombo, GAXFlatComboBox)

BEGIN_MESSAGE_MAP(GAXFlatUnitCombo, GAXFlatComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

GAXFlatUnitCombo::GAXFlatUnitCombo() = default;

GAXFlatUnitCombo::~GAXFlatUnitCombo() = default;

int GAXFlatUnitCombo::OnCreate(CREATESTRUCT* pCreate)
{
    if (GAXFlatComboBox::OnCreate(pCreate) == -1)
        return -1;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
    return 0;
}

// ---- The value

void GAXFlatUnitCombo::AddSize(int nSize)
{
    AddString(Format(KTUnit(nSize, KTUnit::Internal)));
}

int GAXFlatUnitCombo::GetSize() const
{
    return WholeInternalUnits();
}

CString GAXFlatUnitCombo::TextOf(int nItem) const
{
    if (!m_hWnd)
        return {};
    if (nItem == -1)
        return GetWindowText();
    CString text;
    GetLBText(nItem, text);
    return text;
}

double GAXFlatUnitCombo::GetItemValue(int nItem) const
{
    KTUnit typed(0, m_outputUnit);
    if (!typed.ParseUnits(TextOf(nItem), m_outputUnit))
        return 0.0;
    typed.Convert(KTUnit::Internal);
    return typed.GetNumber();
}

void GAXFlatUnitCombo::Update(BOOL bFromWindow, bool)
{
    if (bFromWindow)
    {
        TakeText(TextOf(m_hWnd ? GetCurSel() : -1));
    }

    KTUnit shown = m_value;
    shown.Convert(m_outputUnit);
    if (!m_hWnd)
        return;
    const CString text = Format(shown);
    // The item to show is the first that begins with the text, so "1" shows an item "10" where it comes first.
    if (bFromWindow && GetCurSel() == CB_ERR)
        SetWindowText(text);
    else if (SelectString(-1, text) == CB_ERR && !bFromWindow)
        ShowUnlisted(text);
}

void GAXFlatUnitCombo::ShowUnlisted(const CString& text)
{
    // A failed search keeps the old selection, which the next commit would take in place of the value shown.
    SetCurSel(-1);
    SetWindowText(text);
}

// ---- Commits

BOOL GAXFlatUnitCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    GAXFlatComboBox::OnChildNotify(message, wParam, lParam, pResult);
    const UINT nCode = HIWORD(wParam);
    if (message == WM_COMMAND && LOWORD(wParam) == LOWORD(GetDlgCtrlID()) &&
        (nCode == CBN_SELCHANGE || nCode == CBN_KILLFOCUS))
        Update(TRUE, true);
    return FALSE;
}

BOOL GAXFlatUnitCombo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN)
        return CWnd::PreTranslateMessage(pMsg);

    // Enter in the dropped list takes the item that the keys have chosen.
    CommitComboAtEnter(m_hWnd);
    return TRUE;
}
