#include "GAXContainerEdit.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/lists/grids/GAXContainerList.h>

#include <cwchar>

BEGIN_MESSAGE_MAP(GAXContainerEdit, GAXUnitEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL GAXContainerEdit::PreTranslateMessage(MSG* pMsg)
{
    // Dispatched here, so that no dialog turns them into its default or cancel button.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
    {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return TRUE;
    }
    return GAXUnitEdit::PreTranslateMessage(pMsg);
}

int GAXContainerEdit::OnCreate(CREATESTRUCT* pCreate)
{
    if (GAXUnitEdit::OnCreate(pCreate) == -1)
        return -1;
    SetFont(KTGuiFont::Instance());
    SetFocus();
    KTUnit value(0.0, m_pCell->m_unit);
    value.ParseUnits(m_pCell->m_text, m_pCell->m_unit);
    Initialise(m_pCell->m_min, m_pCell->m_max, value, m_pCell->m_unit);
    SetSel(0, -1);
    EmptyUndoBuffer();
    return 0;
}

void GAXContainerEdit::OnChar(UINT nChar, UINT nRepeats, UINT nFlags)
{
    // Handing the focus back ends the edit, and the object with it.
    if (nChar == VK_ESCAPE)
        m_bEscape = true;
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
        GetParent()->SetFocus();
    else
        GAXUnitEdit::OnChar(nChar, nRepeats, nFlags);
}

void GAXContainerEdit::OnKillFocus(CWnd* pNewFocus)
{
    if (m_bClosing)
    {
        CEdit::OnKillFocus(pNewFocus);
        return;
    }
    m_bClosing = true;
    const WindowWatch watch(*this);
    GAXUnitEdit::OnKillFocus(pNewFocus);
    if (watch.IsAlive() && !m_bEscape && m_pCell)
        Commit();
    if (watch.IsAlive())
        DestroyWindow();
}

void GAXContainerEdit::Abandon()
{
    m_pCell = nullptr;
    if (!m_bClosing)
    {
        m_bClosing = true;
        DestroyWindow();
    }
}

void GAXContainerEdit::Commit()
{
    // The raw text, since the hexadecimal form is read here rather than by the unit edit.
    CString text = CEdit::GetWindowText();
    if (m_eRepresentation == Hexadecimal)
        text.Format(L"%d", static_cast<int>(std::wcstoul(text, nullptr, 16)));
    if (text == m_pCell->m_text)
        return;
    m_pCell->m_text = text;
    if (auto* pGrid = dynamic_cast<GAXContainerList*>(GetParent()))
        pGrid->SendNotify(NM_CONTAINER_CELLEDITED, m_pCell);
}
