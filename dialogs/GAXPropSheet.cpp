/*
 * Extends a property sheet with hidden or renamed buttons, a free strip for extra controls,
 * resizing and a memory for the last page and window position. The setters only store wishes, so
 * they must be called before DoModal or Create; those two and OnInitDialog carry them out. Once
 * MakeResizeable has registered the controls, size changes and page switches run the layout again.
 * OnDestroy writes the page and position back into the caller's memory, where the next sheet finds
 * them.
 */
#include <OrvelUI/dialogs/GAXPropSheet.h>

#include <OrvelUI/foundation/GAXPageDlg.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/WindowQueries.h>

IMPLEMENT_DYNAMIC(GAXPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(GAXPropSheet, KTBasePropertySheet)
    ON_COMMAND_EX(ID_HELP, &GAXPropSheet::OnHelp)
    ON_WM_HELPINFO()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_COMMAND(IDCANCEL, &GAXPropSheet::OnCancel)
    ON_MESSAGE(PSM_SETCURSEL, &GAXPropSheet::OnSetCurSel)
END_MESSAGE_MAP()

namespace
{
/// Identifiers of the values that ActivePageMemory holds from 100 on; below are page indexes.
constexpr uint32_t kFirstPageId = 100;

constexpr UINT kStandardButtons[] = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
constexpr UINT kMovingControls[] = {ID_APPLY_NOW, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, IDHELP, IDCANCEL};

// Shifts a window by an offset within its parent; Place below sets an absolute rectangle in the
// same kind of coordinates.
void Move(HWND hWnd, int dx, int dy)
{
    if (!hWnd)
        return;
    const CRect rc = WindowRectIn(hWnd, ::GetParent(hWnd));
    ::SetWindowPos(hWnd, nullptr, rc.left + dx, rc.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Place(HWND hWnd, const CRect& rc)
{
    ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

GAXPropSheet::GAXPropSheet(UINT nIDCaption, CWnd* pParent, UINT iSelectPage)
    : KTBasePropertySheet(nIDCaption, pParent, iSelectPage)
{
}

GAXPropSheet::GAXPropSheet(LPCWSTR pszCaption, CWnd* pParent, UINT iSelectPage)
    : KTBasePropertySheet(pszCaption, pParent, iSelectPage)
{
}

void GAXPropSheet::HideButtons(bool bHideCancel, bool bHideApply, bool bHideHelp)
{
    // DoModal turns the Apply and Help wishes into sheet flags, and OnInitDialog hides Cancel.
    m_bHideCancel = bHideCancel;
    m_bHideApply = bHideApply;
    m_bHideHelp = bHideHelp;
}

void GAXPropSheet::SetGap(int nHeight, CSize margin, bool bInsideTab)
{
    m_nGap = nHeight;
    m_gapMargin = margin;
    m_bGapInsideTab = bInsideTab;
}

void GAXPropSheet::ChangeButtonText(UINT nID, UINT nIDText)
{
    CString text;
    text.LoadString(nIDText);
    ChangeButtonText(nID, text);
}

void GAXPropSheet::ChangeButtonText(UINT nID, const CString& text)
{
    // Only queued, because the buttons do not exist yet. OnInitDialog applies the texts in this
    // order, so of two for the same button the later one wins.
    m_buttonTexts.emplace_back(nID, text);
}

void GAXPropSheet::SetResizeable(bool bResizeable, bool bMaximizeBox)
{
    m_bResizeable = bResizeable;
    m_bMaximizeBox = bMaximizeBox;
}

void GAXPropSheet::RememberActivePage(ActivePageMemory* pMemory)
{
    // The sheet keeps the pointer and OnDestroy writes through it, so the memory must outlive the
    // window. m_pRemembered points into the same object, and null switches both off.
    m_pMemory = pMemory;
    m_pRemembered = pMemory ? &pMemory->rcWindow : nullptr;
}

void GAXPropSheet::OpenOnRememberedPage()
{
    // Zero stands for nothing remembered as well as for the first page; in both cases the start
    // page is left alone.
    if (!m_pMemory || m_pMemory->nPage == 0)
        return;
    // Only a page that is there counts; otherwise the sheet opens on its own start page.
    const int nPage =
        m_pMemory->nPage < kFirstPageId ? static_cast<int>(m_pMemory->nPage) : PageIdToIndex(m_pMemory->nPage);
    if (nPage >= 0 && nPage < GetPageCount())
        SetActivePage(nPage);
}

int GAXPropSheet::GetFinalActiveIndex()
{
    // While the window lives it is asked directly. Afterwards the answer comes from what OnDestroy
    // stored, so without a memory the last page is unknown and -1 is returned.
    if (m_hWnd)
        return GetActiveIndex();
    if (!m_pMemory)
        return -1;
    return m_pMemory->nPage < kFirstPageId ? static_cast<int>(m_pMemory->nPage) : PageIdToIndex(m_pMemory->nPage);
}

UINT GAXPropSheet::IndexToPageId(int nPage)
{
    // A page that is also a GAXPageDlg has two dialog bases; only a cross-cast finds the other.
    auto* pPage = dynamic_cast<GAXPageDlg*>(GetPage(nPage));
    return pPage ? pPage->GetID() : UINT(-1);
}

int GAXPropSheet::PageIdToIndex(UINT nID)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        if (IndexToPageId(i) == nID)
            return i;
    }
    return -1;
}

bool GAXPropSheet::IsModified() const
{
    // The system's sheet may keep a hidden Apply button for PSH_NOAPPLYNOW; to the user there is none.
    const HWND hApply = m_hWnd ? ::GetDlgItem(m_hWnd, ID_APPLY_NOW) : nullptr;
    // Only a visible but disabled Apply button means unmodified. Without a window or a visible
    // button nothing tells the state, so the sheet counts as modified.
    return !hApply || !(::GetWindowLongW(hApply, GWL_STYLE) & WS_VISIBLE) || ::IsWindowEnabled(hApply);
}

void GAXPropSheet::AddPage(CPropertyPage* pPage)
{
    KTBasePropertySheet::AddPage(pPage);
    // Anchored only where there is a layout to join, and a page to take the size from.
    const CPropertyPage* pActive = m_hWnd && m_bAnchored ? GetActivePage() : nullptr;
    if (pActive && pActive->m_hWnd && pActive != pPage)
        RzAddControl(pPage, pActive->GetWindowRect(), RZ_SIZE);
}

void GAXPropSheet::RemovePage(CPropertyPage* pPage)
{
    // Taken out of the layout first, while the sheet still holds the page.
    if (m_hWnd)
        RzRemoveControl(pPage);
    KTBasePropertySheet::RemovePage(pPage);
}

void GAXPropSheet::RemovePage(int nPage)
{
    // Fetched before the removal, since afterwards the index belongs to another page or to none.
    CPropertyPage* pPage = GetPage(nPage);
    if (m_hWnd)
        RzRemoveControl(pPage);
    KTBasePropertySheet::RemovePage(nPage);
}

INT_PTR GAXPropSheet::DoModal()
{
    if (m_bHideHelp)
    {
        // The help flag sits in each page as well as in the sheet, and all of them have to be
        // cleared before the sheet is created.
        for (int i = 0; i < GetPageCount(); ++i)
            GetPage(i)->m_psp.dwFlags &= ~PSP_HASHELP;
        m_psh.dwFlags &= ~PSH_HASHELP;
    }
    if (m_bHideApply)
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    OpenOnRememberedPage();
    return KTBasePropertySheet::DoModal();
}

BOOL GAXPropSheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    OpenOnRememberedPage();
    if (!KTBasePropertySheet::Create(pParentWnd, dwStyle, dwExStyle))
        return FALSE;
    // OnInitDialog has already run inside the base call and placed Cancel; here it is made visible
    // and usable, and Help too unless it is to be hidden.
    if (m_bModeless)
    {
        if (const HWND hCancel = ::GetDlgItem(m_hWnd, IDCANCEL))
        {
            ::ShowWindow(hCancel, SW_SHOW);
            ::EnableWindow(hCancel, TRUE);
        }
        if (const HWND hHelp = ::GetDlgItem(m_hWnd, IDHELP); hHelp && !m_bHideHelp)
            ::ShowWindow(hHelp, SW_SHOW);
    }
    return TRUE;
}

BOOL GAXPropSheet::OnInitDialog()
{
    const BOOL bResult = KTBasePropertySheet::OnInitDialog();
    ModifyStyle(0, WS_CLIPCHILDREN);
    // The order of the steps counts. The gap moves the buttons, then OK takes the place of a
    // hidden Cancel, and only then does MakeResizeable register the controls at their final
    // positions.
    if (m_nGap > 0)
        MakeGap();

    if (m_bHideCancel)
    {
        const HWND hCancel = ::GetDlgItem(m_hWnd, IDCANCEL), hOK = ::GetDlgItem(m_hWnd, IDOK);
        if (hCancel && hOK)
            Place(hOK, WindowRectIn(hCancel, m_hWnd));
        ::ShowWindow(hCancel, SW_HIDE);
    }

    for (const auto& [nID, text] : m_buttonTexts)
    {
        if (const HWND hButton = ::GetDlgItem(m_hWnd, static_cast<int>(nID)))
            ::SetWindowTextW(hButton, text);
    }

    if (m_bModeless)
        DoButtonPosChanges();
    if (m_bResizeable)
        MakeResizeable();
    // Comes last so that the remembered size also goes through the resize layout. A rectangle of
    // zero width means that nothing has been stored yet.
    if (m_pRemembered && m_pRemembered->right != m_pRemembered->left)
    {
        const CRect rc(*m_pRemembered);
        SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return bResult;
}

void GAXPropSheet::MakeGap()
{
    const HWND hTab = ::GetDlgItem(m_hWnd, kTabID), hOK = ::GetDlgItem(m_hWnd, IDOK);
    if (!hTab || !hOK)
        return;
    const CRect rcTab = WindowRectIn(hTab, m_hWnd), rcOK = WindowRectIn(hOK, m_hWnd);
    const int nSpacing = m_gapMargin.cy;
    // With a tab from (6, 7) to (306, 207), a margin of (5, 4) and a gap of 30, the strip runs
    // from (11, 211) to (301, 241).
    m_rcGap = CRect(rcTab.left + m_gapMargin.cx, rcTab.bottom + nSpacing, rcTab.right - m_gapMargin.cx,
                    rcTab.bottom + nSpacing + m_nGap);

    int nShift;
    if (m_bGapInsideTab)
    {
        // The tab grows over the strip and one spacing on either side, in the example by 30 + 2 *
        // 4 = 38. The strip is then converted to the tab's coordinates, because it now lies inside
        // that control.
        nShift = m_nGap + 2 * nSpacing;
        ::SetWindowPos(hTab, nullptr, 0, 0, rcTab.Width(), rcTab.Height() + nShift,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::MapWindowPoints(m_hWnd, hTab, reinterpret_cast<POINT*>(&m_rcGap), 2);
    }
    else
    {
        // The space already between tab and buttons is counted in. With OK at 214 the shift is 207
        // + 30 + 8 - 214 = 31, which puts OK at 245, one spacing below the strip.
        nShift = rcTab.bottom + m_nGap + 2 * nSpacing - rcOK.top;
    }

    for (const UINT nID : kStandardButtons)
        Move(::GetDlgItem(m_hWnd, static_cast<int>(nID)), 0, nShift);
    // The window grows by the same amount as the buttons move, so the margin below them stays.
    const CRect rcWindow = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, rcWindow.Width(), rcWindow.Height() + nShift,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GAXPropSheet::DoButtonPosChanges()
{
    const HWND hCancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (!hCancel)
        return;
    // How far Cancel reaches below the client area: a bottom edge at 330 in a client area 300 high
    // makes the window 30 higher.
    const int nOverlap = WindowRectIn(hCancel, m_hWnd).bottom - GetClientRect().bottom;
    if (nOverlap > 0)
    {
        const CRect rcWindow = GetWindowRect();
        SetWindowPos(nullptr, 0, 0, rcWindow.Width(), rcWindow.Height() + nOverlap,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Cancel takes the place at the right end of the row, of Help or else of Apply, when that button is there.
    if (const HWND hPlace = ::GetDlgItem(m_hWnd, m_bHideHelp ? IDHELP : ID_APPLY_NOW))
        Place(hCancel, WindowRectIn(hPlace, m_hWnd));
}

void GAXPropSheet::MakeResizeable()
{
    // Room for the size grip.
    const CRect rcWindow = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, rcWindow.Width() + ::GetSystemMetrics(SM_CXVSCROLL),
                 rcWindow.Height() + ::GetSystemMetrics(SM_CYHSCROLL), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Must follow the enlargement above and precede every RzAddControl, so that the layout starts
    // from the enlarged window.
    RzInit(this, true);

    const CPropertyPage* pActive = GetActivePage();
    // Pages that have not been shown yet have no window to measure, so all of them are registered
    // with the rectangle of the active one.
    const CRect rcPage = pActive && pActive->m_hWnd ? pActive->GetWindowRect() : CRect();
    for (int i = 0; i < GetPageCount(); ++i)
        RzAddControl(GetPage(i), rcPage, RZ_SIZE);
    for (const UINT nID : kMovingControls)
        RzAddControl(nID, RZ_MOVE);
    RzAddControl(kTabID, RZ_SIZE);
    RzAddControl(kLowerDivider, RZ_SIZE_X | RZ_MOVE_Y);
    RzAddControl(kUpperDivider, RZ_SIZE_X | RZ_MOVE_Y);
    ModifyStyle(0, WS_THICKFRAME | (m_bMaximizeBox ? WS_MAXIMIZEBOX : 0));
    // From here on AddPage, OnSetCurSel and OnNotify take part in the layout.
    m_bAnchored = true;
    FollowSize();
}

void GAXPropSheet::FollowSize()
{
    const CRect rcClient = GetClientRect();
    RzManageCtrl(rcClient.Width(), rcClient.Height());
}

HWND GAXPropSheet::CreateButton(LPCWSTR pszText, UINT nID, DWORD dwStyle)
{
    // The new button gets the size and row of OK and is aligned with the left edge of the tab.
    // After MakeGap or a hidden Cancel it therefore follows OK's new position. The result is null
    // if the creation fails.
    const HWND hOK = ::GetDlgItem(m_hWnd, IDOK), hTab = ::GetDlgItem(m_hWnd, kTabID);
    const CRect rcOK = hOK ? WindowRectIn(hOK, m_hWnd) : CRect();
    const int nLeft = hTab ? WindowRectIn(hTab, m_hWnd).left : rcOK.left;
    const HWND hButton = ::CreateWindowExW(
        0, WC_BUTTONW, pszText, dwStyle | WS_CHILD | WS_VISIBLE, nLeft, rcOK.top, rcOK.Width(), rcOK.Height(), m_hWnd,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(), nullptr);
    if (hButton)
        ::SendMessageW(hButton, WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
    return hButton;
}

BOOL GAXPropSheet::OnHelp(UINT)
{
    // FALSE tells MFC that the command was not handled here, so it goes on to other handlers.
    if (!m_nHelpID)
        return FALSE;
    AfxGetApp()->WinHelp(m_nHelpID, HELP_CONTEXT);
    return TRUE;
}

BOOL GAXPropSheet::OnHelpInfo(HELPINFO*)
{
    return OnHelp(ID_HELP);
}

void GAXPropSheet::OnDestroy()
{
    // The position and the active page are read before Default, while the window still has both.
    if (m_pMemory)
    {
        *m_pRemembered = GetWindowRect();
        const int nPage = GetActiveIndex();
        const UINT nID = nPage >= 0 && nPage < GetPageCount() ? IndexToPageId(nPage) : UINT(-1);
        // A page with an ID is stored by it and is found again even if the page order changes: ID
        // 130 stays 130. A page without one is stored by index, and -1 for no active page becomes
        // 0.
        m_pMemory->nPage = nID != UINT(-1) ? nID : static_cast<uint32_t>(std::max(nPage, 0));
    }
    Default();
}

void GAXPropSheet::OnSize(UINT, int cx, int cy)
{
    if (!m_bResizeable)
    {
        Default();
        return;
    }
    ModifyStyle(0, WS_THICKFRAME | (m_bMaximizeBox ? WS_MAXIMIZEBOX : 0));
    // The sheet's own handling comes first, and the layout then has the last word on the
    // positions.
    Default();
    RzManageCtrl(cx, cy);
}

void GAXPropSheet::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    if (m_bResizeable)
        RzMinMaxInfo(pInfo);
    Default();
}

void GAXPropSheet::OnCancel()
{
    // EndDialog only ends a modal loop, so a modeless sheet is asked to close by message instead.
    if (m_bModeless)
        PostMessage(WM_CLOSE);
    else
        EndDialog(IDCANCEL);
}

LRESULT GAXPropSheet::OnSetCurSel(WPARAM, LPARAM)
{
    // A page shown for the first time after a resize was not there for the layout.
    const LRESULT result = Default();
    if (m_bAnchored)
        FollowSize();
    return result;
}

BOOL GAXPropSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // A click on a tab arrives here and not as PSM_SETCURSEL. Default switches the page first, so
    // that the layout can fit the new one. TRUE marks the message as handled, which keeps the base
    // class from processing the switch a second time.
    if (m_bAnchored && pHeader->code == TCN_SELCHANGE && pHeader->idFrom == kTabID)
    {
        *pResult = Default();
        FollowSize();
        return TRUE;
    }
    return KTBasePropertySheet::OnNotify(wParam, lParam, pResult);
}
