// Buttons that open a flyout toolbar of sub-buttons and show the one last chosen.

#include <OrvelUI/toolbars/buttons/GAXFlyoutButton.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/toolbars/buttons/GAXTwoPartButton.h>
#include <OrvelUI/toolbars/core/GAXToolBarFlyout.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

namespace
{
// WS_VISIBLE is left out: DoFlyout creates the window hidden and ShowFlyout places and shows it.
constexpr DWORD kFlyoutStyle = WS_CHILD | CBRS_BORDER_ANY | CBRS_FLYBY | CBRS_TOOLTIPS;
} // namespace

// ---- The shared part

GAXFlyoutButtonBase::GAXFlyoutButtonBase() = default;

// The window is destroyed while the flyout is still a whole object; the unique_ptr deletes the
// object afterwards.
GAXFlyoutButtonBase::~GAXFlyoutButtonBase()
{
    if (m_pFlyout && m_pFlyout->GetSafeHwnd())
        m_pFlyout->DestroyWindow();
}

void GAXFlyoutButtonBase::Init(UINT nFlyoutID, int nColumns, CWnd* pParent)
{
    m_nFlyoutID = nFlyoutID;
    m_nColumns = nColumns;
    // Kinds that open something else clear the flag. Their m_pFlyout stays null, which is why the
    // methods below test it.
    if (!m_bUseFlyoutToolBar)
        return;
    m_pFlyout = std::make_unique<GAXToolBarFlyout>(this);
    GAXToolBarManager* pManager = nullptr;
    if (pParent && pParent->IsKindOf(RUNTIME_CLASS(GAXToolBar)))
        pManager = static_cast<GAXToolBar*>(pParent)->GetManager();
    m_pFlyout->SetManager(pManager, false);
    // The sub-buttons' images and kinds come from the manager: a flyout without one stays empty.
    if (pManager)
        m_pFlyout->LoadToolBar(nFlyoutID);
}

// Returns 0 when there is no flyout or the index is out of range, such as index 3 of three
// buttons. Callers take 0 as no choice.
UINT GAXFlyoutButtonBase::ChosenCommand() const
{
    if (!m_pFlyout || m_nCurIndex < 0 || m_nCurIndex >= m_pFlyout->GetButtonCount())
        return 0;
    return m_pFlyout->IndexToCommand(m_nCurIndex);
}

void GAXFlyoutButtonBase::DoFlyout()
{
    if (!KTVerify(!m_bFlyoutOpen, KT_MODULE_NAME, "GAXFlyoutButtonBase", __LINE__))
        return;
    GAXToolBar* pBar = Bar();
    if (!KTVerify(pBar != nullptr, KT_MODULE_NAME, "GAXFlyoutButtonBase", __LINE__) || !m_pFlyout)
        return;
    // The flyout opens at the button's lower left corner. A button at (50, 2) with a height of 22
    // gives (50, 24) on the bar, which is then turned into screen coordinates.
    CPoint pt(m_pt.x, m_pt.y + m_nHeight);
    pBar->ClientToScreen(&pt);
    // The choice is saved because it can change while the flyout is open; BtnPressFlyout puts it
    // back if nothing was chosen.
    m_nSavedCommand = m_nCurCommand;
    m_nSavedIndex = m_nCurIndex;

    CFrameWnd* pFrame = GAXToolBarFlyout::CommandFrameOf(pBar);
    // The sub-buttons are as large as the button that they stand for.
    m_pFlyout->SetDpi(pBar->GetDpi());
    // On failure m_bFlyoutOpen stays 0, so the next press can try again.
    if (!m_pFlyout->Create(L"Flyout", pFrame, pBar->GetButtonMap(), m_nFlyoutID, kFlyoutStyle, m_dwFlyoutBarStyle))
        return;
    m_pFlyout->EnableDocking(0);
    m_pFlyout->ShowFlyout(pBar, m_nFlyoutID, pt.x, pt.y, m_nColumns);
    m_bFlyoutOpen = 1;
}

// Ends what DoFlyout began. With a nonzero bChosen the present choice stands; with 0 the saved one
// returns and the face is repainted.
void GAXFlyoutButtonBase::BtnPressFlyout(int bChosen)
{
    m_bFlyoutOpen = 0;
    if (bChosen)
        return;
    m_nCurIndex = m_nSavedIndex;
    m_nCurCommand = m_nSavedCommand;
    Invalidate(FALSE);
}

// Stores the pair unchecked and without a repaint, unlike SetFlyoutIndex. ChosenCommand checks the
// index when it is read.
void GAXFlyoutButtonBase::SetCurrentChoice(int nIndex, UINT nCommand)
{
    m_nCurIndex = nIndex;
    m_nCurCommand = nCommand;
}

void GAXFlyoutButtonBase::SetFlyoutIndex(int nIndex, int bOnlyWhenClosed)
{
    // With bOnlyWhenClosed set, an open flyout keeps its present choice.
    if (bOnlyWhenClosed && m_bFlyoutOpen)
        return;
    // A bad index is never stored: the face reads the flyout's command at it at every paint.
    if (!m_pFlyout || nIndex < 0 || nIndex >= m_pFlyout->GetButtonCount())
        return;
    if (nIndex != m_nCurIndex)
        Invalidate(FALSE);
    m_nCurIndex = nIndex;
    m_nCurCommand = m_pFlyout->IndexToCommand(nIndex);
}

GAXToolBarButton* GAXFlyoutButtonBase::GetButtonFromCommand(UINT nID) const
{
    return m_pFlyout ? m_pFlyout->GetButton(nID) : nullptr;
}

int GAXFlyoutButtonBase::IndexFromCommand(UINT nID) const
{
    return m_pFlyout ? m_pFlyout->CommandToIndex(nID) : -1;
}

void GAXFlyoutButtonBase::SetIsNotifyNotCommand()
{
    if (m_pFlyout)
        m_pFlyout->SetNotifyMode(TRUE);
}

int GAXFlyoutButtonBase::OnToolHitTest(CPoint /*pt*/, TOOLINFOW* pTI) const
{
    const UINT nChosen = m_pFlyout && IsUsingFlyoutTips() ? ChosenCommand() : 0;
    // The returned ID decides whose tip is shown. With flyout tips on and 1033 chosen, that is
    // 1033; without a choice it is the button's own ID.
    const UINT nHit = nChosen ? nChosen : m_nID;
    if (pTI)
    {
        pTI->uFlags = 0;
        pTI->hwnd = m_pToolBar ? m_pToolBar->GetSafeHwnd() : nullptr;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        pTI->rect = CRect(m_pt.x, m_pt.y, m_pt.x + m_nWidth, m_pt.y + m_nHeight);
        pTI->uId = nHit;
    }
    return static_cast<int>(nHit);
}

std::pair<HBITMAP, CPoint> GAXFlyoutButtonBase::FaceBitmap(UINT nCommand, const char* pszSource) const
{
    const GAXToolBar* pBar = Bar();
    if (!KTVerify(pBar != nullptr, KT_MODULE_NAME, pszSource, __LINE__))
        return {nullptr, CPoint()};
    GAXBitmapManager* pImages = pBar->GetManager() ? pBar->GetManager()->GetBitmapManager() : nullptr;
    if (!pImages || !nCommand)
        return {nullptr, CPoint()};
    // While the bar is being customised, a disabled button still shows its enabled image.
    if ((m_nStyle & (TBBS_DISABLED | TBBS_INDETERMINATE)) && !pBar->IsBarInConfigMode())
        return pImages->GetDisabledBitmap(nCommand);
    return pImages->GetEnabledBitmap(nCommand);
}

std::pair<HBITMAP, CPoint> GAXFlyoutButtonBase::GetBitmap() const
{
    return FaceBitmap(ChosenCommand(), "GAXFlyoutButtonBase");
}

// ---- The plain flyout button

GAXToolBarButtonClass GAXFlyoutButton::classGAXFlyoutButton{&GAXFlyoutButton::CreateButton};

GAXFlyoutButton::GAXFlyoutButton()
{
    // The button carries the type value of GAXTwoPartButton, so code that goes by m_nType treats
    // the two alike.
    m_nType = GAXTwoPartButton::kType;
}

GAXFlyoutButton::~GAXFlyoutButton() = default;

GAXToolBarButton* GAXFlyoutButton::CreateButton()
{
    return new GAXFlyoutButton;
}

GAXToolBarButtonClass* GAXFlyoutButton::GetButtonClass() const
{
    return &classGAXFlyoutButton;
}

int GAXFlyoutButton::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    // If given, pExtra must hold three words: flyout ID, columns and face command. A third word of
    // 0 makes the face follow the choice; 1001 would fix it to the image of command 1001.
    const UINT nFace = pExtra ? static_cast<UINT>(pExtra[2]) : 0;
    m_bDynamicFace = nFace == 0;
    m_nStaticFace = nFace;
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    GAXFlyoutButtonBase::Init(pExtra ? static_cast<UINT>(pExtra[0]) : 0, pExtra ? static_cast<int>(pExtra[1]) : 0,
                              pToolBar);
    // A fixed face does not show the chosen sub-button, so the tip must not name it. The flag is
    // cleared after the base Init, which is handed nStyle.
    if (!m_bDynamicFace)
        m_nStyle &= ~TBBS_FLYOUTTIPS;
    return 1;
}

void GAXFlyoutButton::SetStaticBtnFaceBitmap(UINT nID)
{
    m_bDynamicFace = 0;
    m_nStaticFace = nID;
}

void GAXFlyoutButton::SetDynamicBtnFaceBitmap()
{
    m_bDynamicFace = 1;
    m_nStaticFace = 0;
}

int GAXFlyoutButton::BtnPressDown(CPoint /*pt*/)
{
    if (IsDisabled())
        return 0;
    DoFlyout();
    m_nStyle |= TBBS_PRESSED;
    // Returning 1 takes the press, so the toolbar will call BtnPressUp, which clears the pressed
    // state.
    return 1;
}

UINT GAXFlyoutButton::BtnPressUp(CPoint /*pt*/)
{
    m_nStyle &= ~TBBS_PRESSED;
    return 0;
}

std::pair<HBITMAP, CPoint> GAXFlyoutButton::GetBitmap() const
{
    // In dynamic mode m_nStaticFace is 0, so a button without a flyout gets no image.
    const UINT nCommand = m_pFlyout && m_bDynamicFace ? ChosenCommand() : m_nStaticFace;
    return FaceBitmap(nCommand, "GAXFlyoutButton");
}

void GAXFlyoutButton::DrawButtonFace(CDC* pDC)
{
    GAXToolBarButton::DrawButtonFace(pDC);
    // The arrow is drawn last, or the base face would cover it.
    DrawArrow(pDC, Scaled(m_nArrowRight), Scaled(m_nArrowBottom));
}
