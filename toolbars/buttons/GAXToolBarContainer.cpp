// Buttons that host a window of the host's, with the toolbar's customise mode and Alt-drag working over it.

#include <OrvelUI/toolbars/buttons/GAXToolBarContainer.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

/// What the two container kinds share: making the window, taking over its procedure, and the mouse in customise mode.
struct GAXContainerWindow
{
    /// A window object of the class that a map word names, made and created, with its life watched; no object for no
    /// class, one that cannot be made, or no CWnd. A window that cannot be created leaves the object, unless it has
    /// deleted itself.
    template <class Button>
    static void Make(Button& button, UINT_PTR nClassWord, DWORD dwStyle, const CRect& rc, CWnd* pToolBar, UINT nID)
    {
        const auto* pClass = reinterpret_cast<const CRuntimeClass*>(nClassWord);
        CObject* pObject = pClass ? pClass->CreateObject() : nullptr;
        button.m_pWnd = dynamic_cast<CWnd*>(pObject);
        if (!button.m_pWnd)
        {
            delete pObject;
            return;
        }
        button.m_windowObject.emplace(*button.m_pWnd);
        const BOOL bCreated = button.m_pWnd->Create(nullptr, nullptr, dwStyle, rc, pToolBar, nID);
        ForgetIfDeleted(button);
        if (bCreated)
            button.Subclass(button.m_pWnd);
    }

    /// The window object is of the host's class, which may delete it as its window ends.
    template <class Button>
    static void ForgetIfDeleted(Button& button)
    {
        if (button.m_windowObject && !button.m_windowObject->IsAlive())
        {
            button.m_pWnd = nullptr;
            button.m_windowObject.reset();
        }
    }

    template <class Button>
    static void Subclass(Button& button, CWnd* pWnd)
    {
        if (!pWnd || !pWnd->GetSafeHwnd() || button.m_hSubclassed)
            return;
        button.m_hSubclassed = pWnd->m_hWnd;
        button.m_pfnPrevProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(pWnd->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Button::ControlProc)));
        ::SetWindowLongPtrW(pWnd->m_hWnd, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(static_cast<GAXToolBarButton*>(&button)));
    }

    /// By the handle that was taken over: the window object may have another by now, or none.
    template <class Button>
    static void Unsubclass(Button& button)
    {
        const HWND hWnd = std::exchange(button.m_hSubclassed, nullptr);
        if (!hWnd || !::IsWindow(hWnd))
            return;
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        if (button.m_pfnPrevProc)
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(button.m_pfnPrevProc));
    }

    template <class Button>
    static LRESULT CallDefWndProc(Button& button, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (!button.m_hSubclassed || !button.m_pfnPrevProc)
            return 0;
        return ::CallWindowProcW(button.m_pfnPrevProc, button.m_hSubclassed, message, wParam, lParam);
    }

    /// Ends the window and the object, with the window's own procedure back in place.
    template <class Button>
    static void Destroy(Button& button)
    {
        Unsubclass(button);
        ForgetIfDeleted(button);
        CWnd* pWnd = std::exchange(button.m_pWnd, nullptr);
        if (!pWnd)
            return;
        const std::optional<ObjectWatch> object = std::exchange(button.m_windowObject, std::nullopt);
        if (pWnd->GetSafeHwnd())
            pWnd->DestroyWindow();
        if (!object || object->IsAlive())
            delete pWnd;
    }

    static bool InConfigMode(const GAXToolBarButton& button)
    {
        const auto* pBar = dynamic_cast<const GAXToolBar*>(button.GetToolBar());
        return pBar && pBar->IsBarInConfigMode();
    }

    /// In customise mode, or with Alt, the press goes to the toolbar, at the same place: the button is dragged. The
    /// drag may delete the button and its window.
    static bool ForwardPress(const GAXToolBarButton& button, HWND hWnd, UINT nFlags, CPoint pt)
    {
        CWnd* pBar = button.GetToolBar();
        if (!pBar || !pBar->GetSafeHwnd() || (!InConfigMode(button) && ::GetKeyState(VK_MENU) >= 0))
            return true;
        ::MapWindowPoints(hWnd, pBar->m_hWnd, &pt, 1);
        pBar->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(pt.x, pt.y));
        return false;
    }

    static bool SetArrowCursor(const GAXToolBarButton& button)
    {
        if (!InConfigMode(button))
            return true;
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return false;
    }

    template <class Button>
    static LRESULT Procedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* pButton =
            ::IsWindow(hWnd)
                ? dynamic_cast<Button*>(reinterpret_cast<GAXToolBarButton*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA)))
                : nullptr;
        if (!pButton || !pButton->GetContainer() || pButton->GetContainer()->m_hWnd != hWnd)
            return ::DefWindowProcW(hWnd, message, wParam, lParam);
        Button& button = *pButton;
        const auto passOn = [&](bool bPass) {
            if (bPass)
                button.CallDefWndProc(message, wParam, lParam);
            return LRESULT{0};
        };
        switch (message)
        {
        case WM_NCDESTROY:
            button.CallDefWndProc(message, wParam, lParam);
            button.Unsubclass();
            ForgetIfDeleted(button);
            return 0;
        case WM_SETCURSOR:
            return passOn(button.OnSetCursor());
        case WM_MOUSEMOVE:
            return passOn(button.OnMouseMove());
        case WM_LBUTTONDOWN: {
            const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            if (!button.OnLButtonDown(static_cast<UINT>(wParam), pt))
                return 0; // The button may be gone.
            return passOn(true);
        }
        case WM_LBUTTONUP:
            return passOn(button.OnLButtonUp());
        case WM_LBUTTONDBLCLK:
            return passOn(button.OnLButtonDblClk());
        case WM_RBUTTONDOWN:
            return passOn(button.OnRButtonDown());
        case WM_RBUTTONUP:
            return passOn(button.OnRButtonUp());
        case WM_RBUTTONDBLCLK:
            return passOn(button.OnRButtonDblClk());
        default:
            return button.CallDefWndProc(message, wParam, lParam);
        }
    }
};

namespace
{
/// Whatever style the map words give, the hosted window is a shown child of the toolbar.
constexpr DWORD kHostedStyle = WS_CHILD | WS_VISIBLE;
/// The notification code of the command that a press on the drop-down part sends, as split buttons send it.
constexpr WORD kDropDownCode = 1;

CPoint PointOfWords(UINT_PTR x, UINT_PTR y)
{
    return CPoint(static_cast<int>(x), static_cast<int>(y));
}
} // namespace

// ---- The container

GAXToolBarButtonClass GAXToolBarContainer::classGAXToolBarContainer{&GAXToolBarContainer::CreateButton};

GAXToolBarButton* GAXToolBarContainer::CreateButton()
{
    return new GAXToolBarContainer;
}

GAXToolBarButtonClass* GAXToolBarContainer::GetButtonClass() const
{
    return &classGAXToolBarContainer;
}

GAXToolBarContainer::GAXToolBarContainer()
{
    m_nType = kType;
}

GAXToolBarContainer::~GAXToolBarContainer()
{
    GAXContainerWindow::Destroy(*this);
}

int GAXToolBarContainer::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    if (!pExtra)
        return TRUE;
    m_pt = PointOfWords(pExtra[0], pExtra[1]);
    m_nContainerWidth = static_cast<int>(pExtra[2]);
    m_nContainerHeight = static_cast<int>(pExtra[3]);
    m_nWidth = m_nContainerWidth;
    GAXContainerWindow::Make(*this, pExtra[4], static_cast<DWORD>(pExtra[5]) | kHostedStyle,
                             CRect(0, 0, m_nContainerWidth, m_nContainerHeight), pToolBar, nID);
    if (!m_pWnd || !m_pWnd->GetSafeHwnd())
        return TRUE;
    if (pExtra[6])
        m_pWnd->ModifyStyleEx(0, static_cast<DWORD>(pExtra[6]));
    return TRUE;
}

void GAXToolBarContainer::SetMode(int nMode)
{
    GAXToolBarButton::SetMode(nMode);
    if (!m_pWnd || !m_pWnd->GetSafeHwnd())
        return;
    if (nMode)
    {
        m_nWidth = m_nHeight = 0;
        m_pWnd->ShowWindow(SW_HIDE);
        return;
    }
    m_nWidth = m_nContainerWidth;
    m_nHeight = m_nContainerHeight;
    if (!m_pWnd->IsWindowVisible())
        m_pWnd->ShowWindow(SW_SHOW);
}

void GAXToolBarContainer::SetPos(CPoint& pt)
{
    m_pt = pt;
    if (m_pWnd && m_pWnd->GetSafeHwnd())
        m_pWnd->SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void GAXToolBarContainer::SetStyle(UINT nStyle)
{
    GAXToolBarButton::SetStyle(nStyle);
    if (m_pWnd && m_pWnd->GetSafeHwnd())
        m_pWnd->EnableWindow(!(m_nStyle & TBBS_DISABLED));
}

void GAXToolBarContainer::DrawButton(CDC& dc)
{
    const int nWindowHeight = m_pWnd && m_pWnd->GetSafeHwnd() ? m_pWnd->GetClientRect().Height() : 0;
    dc.FillSolidRect(CRect(m_pt.x, m_pt.y + nWindowHeight, m_pt.x + m_nWidth, m_pt.y + m_nHeight),
                     ::GetSysColor(COLOR_BTNFACE));
}

void GAXToolBarContainer::Subclass(CWnd* pWnd)
{
    GAXContainerWindow::Subclass(*this, pWnd);
}

void GAXToolBarContainer::Unsubclass()
{
    GAXContainerWindow::Unsubclass(*this);
}

LRESULT GAXToolBarContainer::CallDefWndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GAXContainerWindow::CallDefWndProc(*this, message, wParam, lParam);
}

bool GAXToolBarContainer::OnLButtonDown(UINT nFlags, CPoint pt)
{
    return GAXContainerWindow::ForwardPress(*this, m_hSubclassed, nFlags, pt);
}

bool GAXToolBarContainer::OnLButtonUp()
{
    return !GAXContainerWindow::InConfigMode(*this);
}

bool GAXToolBarContainer::OnLButtonDblClk()
{
    return OnLButtonUp();
}

bool GAXToolBarContainer::OnRButtonDown()
{
    return OnLButtonUp();
}

bool GAXToolBarContainer::OnRButtonUp()
{
    return OnLButtonUp();
}

bool GAXToolBarContainer::OnRButtonDblClk()
{
    return OnLButtonUp();
}

bool GAXToolBarContainer::OnMouseMove()
{
    return OnLButtonUp();
}

bool GAXToolBarContainer::OnSetCursor()
{
    return GAXContainerWindow::SetArrowCursor(*this);
}

LRESULT CALLBACK GAXToolBarContainer::ControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CatchAtBoundary("toolbar container", LRESULT{0}, [&] {
        return GAXContainerWindow::Procedure<GAXToolBarContainer>(hWnd, message, wParam, lParam);
    });
}

// ---- The two-part container

GAXToolBarButtonClass GAXTwoPartContainer::classGAXTwoPartContainer{&GAXTwoPartContainer::CreateButton};

GAXToolBarButton* GAXTwoPartContainer::CreateButton()
{
    return new GAXTwoPartContainer;
}

GAXToolBarButtonClass* GAXTwoPartContainer::GetButtonClass() const
{
    return &classGAXTwoPartContainer;
}

GAXTwoPartContainer::GAXTwoPartContainer()
{
    m_nType = kType;
}

GAXTwoPartContainer::~GAXTwoPartContainer()
{
    GAXContainerWindow::Destroy(*this);
}

int GAXTwoPartContainer::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    if (!pExtra)
        return TRUE;
    m_nDropCommand = static_cast<UINT>(pExtra[0]);
    m_nUnused = static_cast<UINT>(pExtra[1]);
    m_pt = PointOfWords(pExtra[2], pExtra[3]);
    m_nContainerWidth = static_cast<int>(pExtra[4]);
    m_nContainerHeight = static_cast<int>(pExtra[5]);
    m_nWidth = m_nContainerWidth;
    GAXContainerWindow::Make(*this, pExtra[6], static_cast<DWORD>(pExtra[7]) | kHostedStyle, CRect(), pToolBar, nID);
    if (!m_pWnd || !m_pWnd->GetSafeHwnd())
        return TRUE;
    if (pExtra[8])
        m_pWnd->ModifyStyleEx(0, static_cast<DWORD>(pExtra[8]));
    m_pWnd->ShowWindow(SW_SHOW);
    return TRUE;
}

void GAXTwoPartContainer::SetMode(int nMode)
{
    GAXToolBarButton::SetMode(nMode);
    if (m_pWnd && m_pWnd->GetSafeHwnd())
    {
        m_nWidth = m_nContainerWidth;
        m_nHeight = m_nContainerHeight;
        m_pWnd->SetWindowPos(nullptr, m_pt.x, m_pt.y, m_nContainerWidth, m_nContainerHeight,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    if (nMode)
        m_nHeight += Scaled(kDropPartSize);
    else
        m_nWidth += Scaled(kDropPartSize);
}

void GAXTwoPartContainer::SetPos(CPoint& pt)
{
    m_pt = pt;
    if (m_pWnd && m_pWnd->GetSafeHwnd())
        m_pWnd->SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GAXTwoPartContainer::SetStyle(UINT nStyle)
{
    GAXToolBarButton::SetStyle(nStyle);
    if (m_pWnd && m_pWnd->GetSafeHwnd())
        m_pWnd->EnableWindow(!(m_nStyle & TBBS_DISABLED));
}

CRect GAXTwoPartContainer::MainPart() const
{
    return CRect(m_pt.x, m_pt.y, m_pt.x + m_nContainerWidth, m_pt.y + m_nContainerHeight);
}

CRect GAXTwoPartContainer::DropPart() const
{
    if (IsBarHorizontal())
        return CRect(m_pt.x + m_nContainerWidth, m_pt.y, m_pt.x + m_nContainerWidth + Scaled(kDropPartSize),
                     m_pt.y + m_nHeight);
    return CRect(m_pt.x, m_pt.y + m_nContainerHeight, m_pt.x + m_nWidth,
                 m_pt.y + m_nContainerHeight + Scaled(kDropPartSize));
}

namespace
{
/// Edges included, as the press protocol measures.
bool Holds(const CRect& rc, CPoint pt)
{
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}
} // namespace

int GAXTwoPartContainer::BtnPressDown(CPoint pt)
{
    if (IsDisabled())
        return 0;
    const bool bMain = IsBarHorizontal() ? pt.x < m_pt.x + m_nContainerWidth : pt.y < m_pt.y + m_nContainerHeight;
    if (bMain)
    {
        m_nStyle |= TBBS_PRESSED;
        m_bDropLook = m_bDropPressed = 0;
        return 1;
    }
    m_bDropLook = m_bDropPressed = 1;
    Invalidate(TRUE);
    if (CWnd* pBar = m_pToolBar && m_pToolBar->GetSafeHwnd() ? m_pToolBar : nullptr)
    {
        CWnd* pOwner = pBar->GetOwner();
        if (!pOwner)
            pOwner = pBar->GetParent();
        if (pOwner)
            pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, kDropDownCode), reinterpret_cast<LPARAM>(pBar->m_hWnd));
    }
    return 1;
}

void GAXTwoPartContainer::BtnPressMouseMove(CPoint pt)
{
    if (m_bDropPressed)
    {
        m_bDropLook = Holds(DropPart(), pt) ? 1 : 0;
        return;
    }
    if (Holds(MainPart(), pt))
        m_nStyle |= TBBS_PRESSED;
    else
        m_nStyle &= ~TBBS_PRESSED;
}

UINT GAXTwoPartContainer::BtnPressUp(CPoint pt)
{
    m_nStyle &= ~TBBS_PRESSED;
    m_bDropLook = 0;
    if (m_bDropPressed)
    {
        m_bDropPressed = 0;
        return Holds(DropPart(), pt) ? m_nDropCommand : 0;
    }
    if (!Holds(MainPart(), pt))
        return 0;
    if (!IsDisabled() && (m_nStyle & TBBS_CHECKBOX))
    {
        m_nStyle ^= TBBS_CHECKED;
        m_nStyle &= ~TBBS_INDETERMINATE;
    }
    return m_nID;
}

void GAXTwoPartContainer::Subclass(CWnd* pWnd)
{
    GAXContainerWindow::Subclass(*this, pWnd);
}

void GAXTwoPartContainer::Unsubclass()
{
    GAXContainerWindow::Unsubclass(*this);
}

LRESULT GAXTwoPartContainer::CallDefWndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return GAXContainerWindow::CallDefWndProc(*this, message, wParam, lParam);
}

bool GAXTwoPartContainer::OnLButtonDown(UINT nFlags, CPoint pt)
{
    return GAXContainerWindow::ForwardPress(*this, m_hSubclassed, nFlags, pt);
}

bool GAXTwoPartContainer::OnLButtonUp()
{
    return !GAXContainerWindow::InConfigMode(*this);
}

bool GAXTwoPartContainer::OnLButtonDblClk()
{
    return OnLButtonUp();
}

bool GAXTwoPartContainer::OnRButtonDown()
{
    return OnLButtonUp();
}

bool GAXTwoPartContainer::OnRButtonUp()
{
    return OnLButtonUp();
}

bool GAXTwoPartContainer::OnRButtonDblClk()
{
    return OnLButtonUp();
}

bool GAXTwoPartContainer::OnMouseMove()
{
    return OnLButtonUp();
}

bool GAXTwoPartContainer::OnSetCursor()
{
    return GAXContainerWindow::SetArrowCursor(*this);
}

LRESULT CALLBACK GAXTwoPartContainer::ControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CatchAtBoundary("toolbar container", LRESULT{0}, [&] {
        return GAXContainerWindow::Procedure<GAXTwoPartContainer>(hWnd, message, wParam, lParam);
    });
}
