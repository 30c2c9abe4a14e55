#include <OrvelUI/controls/flyouts/GAXButtonFlyout.h>

#include <OrvelFramework/App.h>

#include <algorithm>
#include <cwchar>

namespace
{
LPCWSTR TipOf(LPCWSTR pszText)
{
    const LPCWSTR pszBreak = pszText ? std::wcschr(pszText, L'\n') : nullptr;
    return pszBreak && pszBreak != pszText ? pszBreak + 1 : pszText;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXButtonFlyout, GAXFlyout)

BEGIN_MESSAGE_MAP(GAXButtonFlyout, GAXFlyout)
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_BUTTONENTER, &GAXButtonFlyout::OnButtonEnter)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &GAXButtonFlyout::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

GAXButtonFlyout::GAXButtonFlyout(long nHorizontalGap, long nVerticalGap, long nColumns, CSize buttonSize, long nButtons,
                                 BOOL bRaisedBorder, BOOL bHideOnRelease)
    : GAXFlyout(bRaisedBorder, bHideOnRelease, FALSE), m_buttonSize(buttonSize), m_gap(nHorizontalGap, nVerticalGap),
      m_nColumns(std::max(nColumns, 1L)), m_buttons(std::max(nButtons, 0L))
{
    const long nRows = (static_cast<long>(m_buttons.size()) + m_nColumns - 1) / m_nColumns;
    const CPoint beyond = CellCorner(m_nColumns, nRows);
    SetCreateDim(CRect(0, 0, beyond.x + BorderWidth(), beyond.y + BorderWidth()));
}

GAXButtonFlyout::~GAXButtonFlyout()
{
    DestroyButtons();
}

CPoint GAXButtonFlyout::CellCorner(long nColumn, long nRow) const
{
    return {BorderWidth() + m_gap.cx + nColumn * (m_gap.cx + m_buttonSize.cx),
            BorderWidth() + m_gap.cy + nRow * (m_gap.cy + m_buttonSize.cy)};
}

void GAXButtonFlyout::InitButton(long nIndex, UINT nUp, UINT nDisabled, UINT nID, BOOL bStretch,
                                 GAXButton::ButtonStyle style, LPCWSTR pszText)
{
    Fill(nIndex, std::make_unique<GAXButton>(nUp, nDisabled, nID, bStretch, TipOf(pszText)), style);
}

void GAXButtonFlyout::InitButton(long nIndex, UINT nUp, UINT nDown, UINT nFly, UINT nDisabled, UINT nID, BOOL bStretch,
                                 GAXButton::ButtonStyle style, LPCWSTR pszText)
{
    Fill(nIndex, std::make_unique<GAXButton>(nUp, nDown, nFly, nDisabled, nID, bStretch, TipOf(pszText)), style);
}

void GAXButtonFlyout::Fill(long nIndex, std::unique_ptr<GAXButton> pButton, GAXButton::ButtonStyle style)
{
    if (nIndex < 0 || nIndex >= std::ssize(m_buttons))
        return;
    if (m_pHoveredButton == m_buttons[nIndex].get())
        m_pHoveredButton = nullptr;
    pButton->SetStyle(style);
    m_buttons[nIndex] = std::move(pButton);
}

GAXButton* GAXButtonFlyout::GetButtonFromID(UINT nID) const
{
    const auto found = std::ranges::find_if(m_buttons, [nID](const auto& p) { return p && p->GetID() == nID; });
    return found == m_buttons.end() ? nullptr : found->get();
}

void GAXButtonFlyout::Flyout(long x, long y, CWnd* pParent)
{
    GAXFlyout::Flyout(x, y, pParent);
    for (long n = 0; m_hWnd && n < std::ssize(m_buttons); ++n)
    {
        if (m_buttons[n] && !m_buttons[n]->m_hWnd)
            m_buttons[n]->Create(this, CRect(CellCorner(n % m_nColumns, n / m_nColumns), m_buttonSize));
    }
}

void GAXButtonFlyout::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (bShow)
    {
        m_bCommandSent = FALSE;
        ShowButtons(SW_SHOW);
    }
    GAXFlyout::OnShowWindow(bShow, nStatus);
    if (!bShow)
        ShowButtons(SW_HIDE);
}

void GAXButtonFlyout::ShowButtons(int nCmdShow)
{
    for (const auto& pButton : m_buttons)
    {
        if (HandleOf(pButton.get()))
            pButton->ShowWindow(nCmdShow);
    }
}

void GAXButtonFlyout::OnDestroy()
{
    GAXFlyout::OnDestroy();
    DestroyButtons();
}

void GAXButtonFlyout::DestroyButtons()
{
    m_pHoveredButton = nullptr;
    for (const auto& pButton : m_buttons)
    {
        if (HandleOf(pButton.get()))
            pButton->DestroyWindow();
    }
    m_buttons.clear();
}

BOOL GAXButtonFlyout::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == CN_COMMAND)
        m_bCommandSent = TRUE;
    return GAXFlyout::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT GAXButtonFlyout::OnButtonEnter(WPARAM nID, LPARAM pButton)
{
    if (!m_pToolPartButton)
        return 0;
    m_pHoveredButton = reinterpret_cast<GAXButton*>(pButton);

    CString strPrompt;
    auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetThread()->m_pMainWnd);
    if (pFrame && strPrompt.LoadString(static_cast<UINT>(nID)) && !strPrompt.IsEmpty())
        pFrame->SetMessageText(strPrompt.Left(std::max(strPrompt.Find(L'\n'), 0)));
    return 0;
}

LRESULT GAXButtonFlyout::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    return 0;
}
