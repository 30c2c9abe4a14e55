/*
 * Edits one cell of an in-place list as a value with a unit, on top of GAXUnitEdit. OnCreate
 * parses the cell's text into the value, and the loss of the focus lets the base class finish
 * before ProcessSelect reports the text and the window closes. Key handling and the report itself
 * come from InPlaceEditing. The object deletes itself with its window.
 */
#include <OrvelUI/lists/grids/GAXInPlaceUnitEdit.h>

#include "InPlaceEditing.h"

#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>

#include <cwchar>

namespace
{
const UINT s_nAbandon = InPlaceEditing::AbandonMessage();

/// The raw text of the window, which for the hexadecimal representation is in base 16.
CString RawText(HWND hWnd)
{
    CString text;
    // The length leaves out the terminating null, so the copy below asks for one character more.
    const int nLength = ::GetWindowTextLengthW(hWnd);
    ::GetWindowTextW(hWnd, text.GetBufferSetLength(nLength), nLength + 1);
    text.ReleaseBuffer();
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXInPlaceUnitEdit, GAXUnitEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_REGISTERED_MESSAGE(s_nAbandon, &GAXInPlaceUnitEdit::OnAbandon)
END_MESSAGE_MAP()

GAXInPlaceUnitEdit::GAXInPlaceUnitEdit(int nItem, int nSubItem, CString initialText, KTUnit::UnitId unit)
    : m_unit(unit), m_initialText(std::move(initialText)), m_nItem(nItem), m_nSubItem(nSubItem)
{
}

GAXInPlaceUnitEdit::~GAXInPlaceUnitEdit() = default;

void GAXInPlaceUnitEdit::OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell)
{
    if (!pList)
        return;
    auto* pEdit = new GAXInPlaceUnitEdit(nItem, nSubItem, pList->GetItemText(nItem, nSubItem), pList->GetUnitId());
    pEdit->Create(kStyle, rcCell, pList, 0);
}

BOOL GAXInPlaceUnitEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return InPlaceEditing::PreTranslateKey(pMsg, HandleOf(GetOwner()), m_nItem, m_nSubItem);
    return GAXUnitEdit::PreTranslateMessage(pMsg);
}

BOOL GAXInPlaceUnitEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // Marks a focus loss that happens inside Create, which OnKillFocus must answer by abandoning
    // the editor instead of reporting a value.
    m_bCreating = true;
    // A failed creation has deleted the object.
    const BOOL bCreated = GAXUnitEdit::Create(dwStyle, rect, pParent, nID);
    if (bCreated)
        m_bCreating = false;
    return bCreated;
}

int GAXInPlaceUnitEdit::OnCreate(CREATESTRUCT* pCreate)
{
    if (GAXUnitEdit::OnCreate(pCreate) == -1)
        return -1;
    // Both the focus change and Initialise can run other code, so each is followed by a check that
    // the object still exists.
    const WindowWatch watch(*this);
    if (CWnd* pParent = GetParent())
        SendMessage(WM_SETFONT, pParent->SendMessage(WM_GETFONT), TRUE);
    SetFocus();
    if (!watch.IsAlive())
        return -1;
    KTUnit value(0.0, m_unit);
    value.ParseUnits(m_initialText, m_unit);
    Initialise(value, m_unit);
    if (!watch.IsAlive())
        return -1;
    SetSel(0, -1);
    EmptyUndoBuffer();
    return 0;
}

void GAXInPlaceUnitEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (!InPlaceEditing::EndAtKey(m_hWnd, nChar, m_bEscape))
        Default();
}

void GAXInPlaceUnitEdit::OnKillFocus(CWnd* pNewFocus)
{
    if (m_bAbandoned)
        return (void)Default();
    if (m_bCreating)
    {
        // Another editor that refuses to close has taken the focus back while this one was being made.
        m_bAbandoned = true;
        Default();
        PostMessage(s_nAbandon);
        return;
    }
    const WindowWatch watch(*this);
    // The base class handles the loss first, so ProcessSelect reads the text as that handling left
    // it.
    GAXUnitEdit::OnKillFocus(pNewFocus);
    if (watch.IsAlive())
        ProcessSelect();
    if (watch.IsAlive())
        DestroyWindow();
}

LRESULT GAXInPlaceUnitEdit::OnAbandon(WPARAM, LPARAM)
{
    DestroyWindow();
    return 0;
}

// The report is in decimal even when the window shows base 16: ff becomes 255, and ffffffff
// becomes -1 through the cast to int. Text that cannot be read as a number is reported as it
// stands.
void GAXInPlaceUnitEdit::ProcessSelect()
{
    CString text = RawText(m_hWnd);
    if (m_eRepresentation == Hexadecimal)
    {
        unsigned int nNumber = 0;
        if (std::swscanf(text, L"%x", &nNumber) == 1)
            text.Format(L"%d", static_cast<int>(nNumber));
    }
    const HWND hList = ::GetParent(m_hWnd);
    // Compared after the conversion, so a cell holding 255 that is shown as ff counts as
    // unchanged.
    const bool bChanged = !m_bEscape && text != m_initialText;
    InPlaceEditing::ReportEnd(hList, ::GetParent(hList), m_nItem, m_nSubItem, text, bChanged);
}

void GAXInPlaceUnitEdit::PostNcDestroy()
{
    delete this;
}
