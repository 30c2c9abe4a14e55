/*
 * Lets the user change the look of the running program. The feature applies the stored look when
 * it is made, before a frame exists. A later choice is stored and applied to the shared styles and
 * the process first, then announced through LookChanged, and only then are the existing windows
 * given their theme and repainted, so they draw with the new styles.
 */
#include <app/look/Look.h>

#include <app/ShowcaseApp.h>
#include <app/look/LookIds.h>
#include <app/look/Skin.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/ScopedHook.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace Showcase
{
namespace
{
constexpr LPCWSTR kSection = L"Showcase";
constexpr LPCWSTR kEntry = L"Look";

// Serves both enumerations in WindowsOfThisThread; TRUE keeps the enumeration going.
BOOL CALLBACK Collect(HWND hWnd, LPARAM lWindows)
{
    reinterpret_cast<std::vector<HWND>*>(lWindows)->push_back(hWnd);
    return TRUE;
}

std::vector<HWND> WindowsOfThisThread()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    // The loop runs over a copy, because Collect appends to the vector and could move its
    // elements. EnumChildWindows also reaches grandchildren, so starting from the top-level
    // windows is enough.
    for (const HWND hTopLevel : std::vector(windows))
        ::EnumChildWindows(hTopLevel, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

/// Wine's controls ignore the process's setting, so each window is also given a theme that does not exist. The window
/// gets WM_THEMECHANGED either way.
void AllowVisualStyles(HWND hWnd, bool bAllow)
{
    // Null gives the window its normal theme back.
    const LPCWSTR pszName = bAllow ? nullptr : L" ";
    ::SetWindowTheme(hWnd, pszName, pszName);
}

// This kind of hook runs after the window procedure has handled the message, so a control has
// finished its own WM_CREATE before its theme is taken away.
LRESULT CALLBACK MakeNewWindowsClassic(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pHandled = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pHandled->message == WM_CREATE)
        AllowVisualStyles(pHandled->hwnd, false);
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

/// Switches between the skin, visual styles and the classic look, and remembers the choice.
class LookMenu : public AppFeature
{
public:
    LookMenu()
    {
        // The member initialiser has already read the stored value. The range test relies on the
        // look commands being numbered in a row, with the skin first and the classic look last.
        if (m_nLook < ID_LOOK_SKIN || m_nLook > ID_LOOK_CLASSIC)
            m_nLook = ID_LOOK_SKIN;
        Apply(m_nLook);
    }

    // This look needs neither skin styles nor the hook, so both are gone before the feature is.
    ~LookMenu() override { Apply(ID_LOOK_VISUAL_STYLES); }

    void OnSceneOpened(CFrameWnd& frame) override
    {
        CMenu holder;
        holder.LoadMenu(IDR_LOOK_MENU);
        const HMENU hPopup = ::GetSubMenu(holder, 0);
        // RemoveMenu takes the popup out without destroying it, so it outlives the holder and can
        // pass to the menu bar.
        holder.RemoveMenu(0, MF_BYPOSITION);
        AddToMenuBar(frame, L"Loo&k", hPopup);
    }

private:
    void Apply(UINT nLook)
    {
        // Styles are cleared first, or those of the skin would remain under the other two looks.
        KTStyleClass::GetInstance().Reset();
        if (nLook == ID_LOOK_SKIN)
            Skin::Apply();

        // Visual styles go off for this process only: the user's desktop is left alone.
        constexpr DWORD kAllStyles = STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS | STAP_ALLOW_WEBCONTENT;
        const bool bClassic = nLook == ID_LOOK_CLASSIC;
        ::SetThemeAppProperties(bClassic ? 0 : kAllStyles);
        m_newWindows = bClassic ? ScopedHook(WH_CALLWNDPROCRET, MakeNewWindowsClassic) : ScopedHook();
        GAXThemeManager::Instance().DeleteCache();
    }

    void OnLook(UINT nID)
    {
        m_nLook = nID;
        AfxGetApp()->WriteProfileInt(kSection, kEntry, static_cast<int>(m_nLook));
        Apply(m_nLook);
        LookChanged().Raise();
        for (const HWND hWnd : WindowsOfThisThread())
        {
            AllowVisualStyles(hWnd, m_nLook != ID_LOOK_CLASSIC);
            ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        }
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
            pFrame->RecalcLayout();
    }

    void OnUpdateLook(CCmdUI* pCmdUI) { pCmdUI->SetRadio(pCmdUI->m_nID == m_nLook); }

    /// The command of the look in force.
    UINT m_nLook = AfxGetApp()->GetProfileInt(kSection, kEntry, ID_LOOK_SKIN);
    // Set only in the classic look. OnLook reaches the windows that exist at that moment, and the
    // hook treats those created later.
    ScopedHook m_newWindows;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LookMenu, AppFeature)
    ON_COMMAND_RANGE(ID_LOOK_SKIN, ID_LOOK_CLASSIC, &LookMenu::OnLook)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LOOK_SKIN, ID_LOOK_CLASSIC, &LookMenu::OnUpdateLook)
END_MESSAGE_MAP()

const AppFeatures::Entry<LookMenu> entry;
} // namespace

Signal& LookChanged()
{
    static Signal s_signal;
    return s_signal;
}
} // namespace Showcase
