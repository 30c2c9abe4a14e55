/*
 * Runs a pop-up edit box over a cell and sends its owner WM_INPLACEEDITEND when editing ends,
 * while the object still exists and holds the final text. Return and Escape only give the focus
 * back to the owner; losing the focus then leads through OnKillFocus to End, which notifies and
 * destroys. The object deletes itself with its window, so it must be made with new.
 */
#include <OrvelUI/lists/grids/GAXInPlaceEdit.h>

#include <OrvelCommon/KTGuiFont.h>

BEGIN_MESSAGE_MAP(GAXInPlaceEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace
{
/// What a code may hold: letters, digits and the full stop, with Backspace to take them back.
bool IsCodeCharacter(UINT nChar)
{
    return (nChar >= L'A' && nChar <= L'Z') || (nChar >= L'a' && nChar <= L'z') || (nChar >= L'0' && nChar <= L'9') ||
           nChar == VK_BACK || nChar == L'.';
}
} // namespace

GAXInPlaceEdit::GAXInPlaceEdit(CString initialText) : m_text(std::move(initialText)) {}

GAXInPlaceEdit::~GAXInPlaceEdit() = default;

int GAXInPlaceEdit::FastCreate(CRect rect, DWORD dwStyle, CWnd* pOwner)
{
    if (pOwner)
    {
        pOwner->ClientToScreen(rect);
        m_hOwner = pOwner->m_hWnd;
    }
    // Copied because taking the focus can already close the edit and delete this object, after
    // which no member may be read.
    const HWND hOwner = m_hOwner;
    const BOOL bCreated = CreateEx(0, L"Edit", nullptr, dwStyle | kStyle, rect, pOwner, 0);
    if (!bCreated)
        return bCreated;
    // Showing a pop-up need not activate it, so it is given the focus.
    const WindowWatch watch(*this);
    SetFocus();
    if (!watch.IsAlive() || !::IsWindow(hOwner))
        return bCreated;
    // The caption stays active while the pop-up has the focus.
    if (const HWND hTop = ::GetAncestor(hOwner, GA_ROOT))
    {
        ::SendMessage(hTop, WM_NCACTIVATE, TRUE, 0);
        if (watch.IsAlive())
            SendMessage(WM_SETREDRAW, TRUE);
    }
    return bCreated;
}

BOOL GAXInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Dispatched here so that a dialog does not take the keys as OK or Cancel. TranslateMessage
    // produces the WM_CHAR that OnChar waits for.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
    {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

int GAXInPlaceEdit::OnCreate(CREATESTRUCT*)
{
    const int nResult = static_cast<int>(Default());
    if (nResult == -1)
        return nResult;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
    SetWindowText(m_text);
    SetSel(0, -1);
    EmptyUndoBuffer();
    return nResult;
}

void GAXInPlaceEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == VK_ESCAPE)
        m_bEscape = true;
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
        return Close();
    // Control characters are dropped as well, so Ctrl+V does not paste into a code.
    if (m_bCodeOnly && !IsCodeCharacter(nChar))
        return;
    Default();
}

void GAXInPlaceEdit::Close()
{
    if (m_hOwner)
        ::SetFocus(m_hOwner);
    else
        End();
}

void GAXInPlaceEdit::OnKillFocus(CWnd*)
{
    // Destroying the window takes its focus away too; by then End has run and must not start
    // again.
    if (m_bClosing)
        return (void)Default();
    const WindowWatch watch(*this);
    m_text = GetWindowText();
    Default();
    if (watch.IsAlive())
        End();
}

void GAXInPlaceEdit::End()
{
    if (m_bClosing)
        return;
    // Set before the owner is told, since its handler may move the focus or destroy this window.
    m_bClosing = true;
    m_text = GetWindowText();
    const WindowWatch watch(*this);
    if (m_hOwner)
        ::SendMessage(m_hOwner, WM_INPLACEEDITEND, 0, 0);
    if (watch.IsAlive())
        DestroyWindow();
}

void GAXInPlaceEdit::PostNcDestroy()
{
    delete this;
}
