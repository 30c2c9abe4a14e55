/*
 * Shows an edit control over one cell of an in-place list and reports the new text when the edit
 * ends. OnEditItemFn creates the window, and OnCreate fills it and takes the focus. Enter and
 * Escape hand the focus back to the list, so OnKillFocus is where an edit is validated, reported
 * to the list's parent and closed. Destroying the window deletes the object. The whole-number
 * variant differs in its Validate, which checks a range.
 */
#include <OrvelUI/lists/grids/GAXInPlaceListEdit.h>

#include "InPlaceEditing.h"

#include <OrvelFramework/App.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>
#include <OrvelUI/resources/lists/InPlaceIds.h>

#include <cwchar>

namespace
{
const UINT s_nAbandon = InPlaceEditing::AbandonMessage();
} // namespace

BEGIN_MESSAGE_MAP(GAXInPlaceListEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_REGISTERED_MESSAGE(s_nAbandon, &GAXInPlaceListEdit::OnAbandon)
END_MESSAGE_MAP()

GAXInPlaceListEdit::GAXInPlaceListEdit(int nItem, int nSubItem, const CString& initialText)
    : m_initialText(initialText), m_nItem(nItem), m_nSubItem(nSubItem)
{
}

GAXInPlaceListEdit::~GAXInPlaceListEdit() = default;

void GAXInPlaceListEdit::OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell)
{
    if (!pList)
        return;
    auto* pEdit = new GAXInPlaceListEdit(nItem, nSubItem, pList->GetItemText(nItem, nSubItem));
    // A failed creation has deleted the edit already.
    pEdit->Create(kStyle, rcCell, pList, 0);
}

bool GAXInPlaceListEdit::Validate()
{
    return true;
}

BOOL GAXInPlaceListEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return InPlaceEditing::PreTranslateKey(pMsg, HandleOf(GetOwner()), m_nItem, m_nSubItem);
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL GAXInPlaceListEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // OnCreate takes the focus while CEdit::Create is still running, so a loss of focus can arrive
    // before this returns. The flag lets OnKillFocus tell that from the end of an edit.
    m_bCreating = true;
    // A failed creation has deleted the object.
    const BOOL bCreated = CEdit::Create(dwStyle, rect, pParent, nID);
    if (bCreated)
        m_bCreating = false;
    return bCreated;
}

int GAXInPlaceListEdit::OnCreate(CREATESTRUCT*)
{
    if (Default() == -1)
        return -1;
    // Taking the focus makes its former holder handle the loss, which may run code that destroys
    // this window.
    const WindowWatch watch(*this);
    if (CWnd* pParent = GetParent())
        SendMessage(WM_SETFONT, pParent->SendMessage(WM_GETFONT), TRUE);
    SetWindowText(m_initialText);
    SetFocus();
    if (!watch.IsAlive())
        return -1;
    SetSel(0, -1);
    EmptyUndoBuffer();
    return 0;
}

void GAXInPlaceListEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (!InPlaceEditing::EndAtKey(m_hWnd, nChar, m_bEscape))
        Default();
}

void GAXInPlaceListEdit::OnKillFocus(CWnd*)
{
    // The abandon message is already on its way and will close the window, so a further loss needs
    // no report.
    if (m_bAbandoned)
        return (void)Default();
    if (m_bCreating)
    {
        // Another editor that refuses to close has taken the focus back while this one was being made.
        m_bAbandoned = true;
        Default();
        // Posted, because destroying the window here would delete the object under the running
        // Create.
        PostMessage(s_nAbandon);
        return;
    }
    // Escape skips the check, so a cell with an invalid entry can still be left.
    if (!m_bEscape && !Validate())
    {
        SetFocus();
        return;
    }
    // The receiver of the report may destroy the window, and the object with it, so life is
    // checked before each further step.
    const WindowWatch watch(*this);
    Default();
    if (watch.IsAlive())
        ProcessSelect();
    if (watch.IsAlive())
        DestroyWindow();
}

LRESULT GAXInPlaceListEdit::OnAbandon(WPARAM, LPARAM)
{
    DestroyWindow();
    return 0;
}

void GAXInPlaceListEdit::ProcessSelect()
{
    const CString text = GetWindowText();
    const HWND hList = ::GetParent(m_hWnd);
    const bool bChanged = !m_bEscape && text != m_initialText;
    InPlaceEditing::ReportEnd(hList, ::GetParent(hList), m_nItem, m_nSubItem, text, bChanged);
}

void GAXInPlaceListEdit::PostNcDestroy()
{
    // This requires the object to come from new, as in OnEditItemFn.
    delete this;
}

// ---- Whole numbers

GAXInPlaceIntegerEdit::GAXInPlaceIntegerEdit(int nItem, int nSubItem, int nMin, int nMax, const CString& initialText)
    : GAXInPlaceListEdit(nItem, nSubItem, initialText), m_nMin(nMin), m_nMax(nMax)
{
}

void GAXInPlaceIntegerEdit::OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell,
                                         int nMin, int nMax)
{
    if (!pList)
        return;
    auto* pEdit = new GAXInPlaceIntegerEdit(nItem, nSubItem, nMin, nMax, pList->GetItemText(nItem, nSubItem));
    pEdit->Create(kStyle, rcCell, pList, 0);
}

// With a range of 1 to 10, 7 passes, while 12 or text without a leading number brings up the
// message and keeps the editor open.
bool GAXInPlaceIntegerEdit::Validate()
{
    // Like the system's own reading of a number, this takes "5x" as 5.
    if (std::swscanf(GetWindowText(), L"%d", &m_nValue) == 1 && m_nValue >= m_nMin && m_nValue <= m_nMax)
        return true;
    CString message;
    message.Format(GAXLoadString(IDS_GAX_INPLACE_RANGE), m_nMin, m_nMax);
    AfxMessageBox(message, MB_ICONERROR);
    return false;
}
