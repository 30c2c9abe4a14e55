/*
 * Shows a pop-up list box from which one entry is picked, and sends its owner WM_INPLACEEDITEND
 * when it closes, with the entry's text already stored. A mouse release, Return or Escape gives
 * the focus back to the owner, and the loss of focus ends the list through OnKillFocus and End.
 * DestroyInPlace closes it without telling the owner. The object deletes itself, so it must be
 * made with new.
 */
#include <OrvelUI/lists/grids/GAXInPlaceList.h>

#include <OrvelCommon/KTGuiFont.h>

BEGIN_MESSAGE_MAP(GAXInPlaceList, CListBox)
    ON_WM_CREATE()
    ON_WM_LBUTTONUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace
{
/// The room between entries, beyond the height of the text.
constexpr int kEntrySpacing = 3;
} // namespace

GAXInPlaceList::GAXInPlaceList() = default;

GAXInPlaceList::~GAXInPlaceList() = default;

int GAXInPlaceList::EntryHeight()
{
    return KTGuiFont::Instance()->GetTextSize(L"A").cy + kEntrySpacing;
}

int GAXInPlaceList::CalcMaxHeight(int nEntries) const
{
    // Room for one entry more than asked: with text 13 high an entry takes 16, so 5 entries give
    // 96.
    return EntryHeight() * (nEntries + 1);
}

int GAXInPlaceList::FastCreate(CRect rect, DWORD dwStyle, CWnd* pOwner)
{
    if (pOwner)
    {
        pOwner->ClientToScreen(rect);
        m_hOwner = pOwner->m_hWnd;
    }
    return CreateEx(0, L"ListBox", nullptr, dwStyle | kStyle, rect, pOwner, 0);
}

// Takes the focus, which FastCreate does not do itself. Each step can close the list and delete
// the object, hence the repeated checks.
void GAXInPlaceList::ShowInPlace()
{
    if (!m_hWnd)
        return;
    const WindowWatch watch(*this);
    ShowWindow(SW_SHOW);
    if (watch.IsAlive())
        SetFocus();
    if (!watch.IsAlive() || !::IsWindow(m_hOwner))
        return;
    // The caption stays active while the pop-up has the focus.
    if (const HWND hTop = ::GetAncestor(m_hOwner, GA_ROOT))
    {
        ::SendMessage(hTop, WM_NCACTIVATE, TRUE, 0);
        if (watch.IsAlive())
            SendMessage(WM_SETREDRAW, TRUE);
    }
}

void GAXInPlaceList::DestroyInPlace()
{
    // From the owner's WM_INPLACEEDITEND the list is closing already, and goes when the owner has returned.
    if (m_bClosing)
        return;
    m_bClosing = true;
    if (!m_hWnd)
    {
        // Without a window there is no final message to trigger PostNcDestroy, so the object is
        // deleted here.
        delete this;
        return;
    }
    const WindowWatch watch(*this);
    ShowWindow(SW_HIDE);
    if (watch.IsAlive())
        DestroyWindow();
}

BOOL GAXInPlaceList::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
    {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return TRUE;
    }
    return CListBox::PreTranslateMessage(pMsg);
}

int GAXInPlaceList::OnCreate(CREATESTRUCT*)
{
    const int nResult = static_cast<int>(Default());
    if (nResult == -1)
        return nResult;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), FALSE);
    SendMessage(LB_SETITEMHEIGHT, 0, EntryHeight());
    // The class is the system's, so every list box of the process casts the shadow from now on.
    ::SetClassLongW(m_hWnd, GCL_STYLE, ::GetClassLongW(m_hWnd, GCL_STYLE) | CS_DROPSHADOW);
    return nResult;
}

void GAXInPlaceList::OnLButtonUp(UINT, CPoint)
{
    // The list box handles the release first, so that its selection is settled before End reads
    // it.
    const WindowWatch watch(*this);
    Default();
    if (watch.IsAlive())
        Close();
}

void GAXInPlaceList::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar != VK_RETURN && nChar != VK_ESCAPE)
        return (void)Default();
    if (nChar == VK_ESCAPE)
        m_bEscape = true;
    // With the rectangle left set, a cursor that happened to rest inside it would make OnKillFocus
    // keep the list open after a key was meant to close it.
    m_rcExclude.SetRectEmpty();
    Close();
}

void GAXInPlaceList::Close()
{
    if (m_hOwner)
        ::SetFocus(m_hOwner);
    else
        End();
}

void GAXInPlaceList::OnKillFocus(CWnd*)
{
    if (m_bClosing)
        return (void)Default();
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // Focus lost with the cursor inside the excluded rectangle does not close the list; it only
    // sets the flag. An empty rectangle excludes nothing.
    if (!m_rcExclude.IsRectEmpty() && m_rcExclude.PtInRect(ptCursor))
    {
        m_bExcludeRectClicked = true;
        return;
    }
    m_bExcludeRectClicked = false;
    const WindowWatch watch(*this);
    Default();
    if (watch.IsAlive())
        End();
}

void GAXInPlaceList::End()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    const int nSelected = GetCurSel();
    if (nSelected != LB_ERR)
        GetText(nSelected, m_text);
    else
        m_bEscape = true;
    const WindowWatch watch(*this);
    // The owner is told while the window and object still exist. It may destroy the list in reply,
    // so each later step checks again.
    if (m_hOwner)
        ::SendMessage(m_hOwner, WM_INPLACEEDITEND, 0, 0);
    if (watch.IsAlive())
        ShowWindow(SW_HIDE);
    if (watch.IsAlive())
        DestroyWindow();
}

void GAXInPlaceList::PostNcDestroy()
{
    delete this;
}
