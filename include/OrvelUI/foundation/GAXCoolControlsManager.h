#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/ScopedHook.h>

#include <memory>
#include <unordered_map>

/// Gives the system's controls a flat look that lights up under the mouse and with the focus. It paints over their
/// classic frames, and their dialogs need not know:
///
///     GAXCoolControlsManager::Instance().InstallHook();
///
/// Nothing is locked: a control is added, painted and removed on its own thread.
class ORVELUI_API GAXCoolControlsManager
{
public:
    static constexpr DWORD kCallingThread = static_cast<DWORD>(-1);

    static GAXCoolControlsManager& Instance();

    GAXCoolControlsManager(const GAXCoolControlsManager&) = delete;
    GAXCoolControlsManager& operator=(const GAXCoolControlsManager&) = delete;
    virtual ~GAXCoolControlsManager();

    /// While the manager is disabled its hooks add nothing; what it has already keeps its look.
    void Enable(BOOL bEnable = TRUE) { m_bEnabled = bEnable; }
    BOOL IsEnabled() const { return m_bEnabled; }

    /// Takes on a thread's new windows: whole dialogs as they are initialised, or else every control as it is created.
    /// The mode holds for all hooks.
    void InstallHook(DWORD dwThreadID = kCallingThread, BOOL bDialogsOnly = TRUE);
    /// Hooks all threads, for good, with the WH_CALLWNDPROC procedure that a module exports as "CCM_CallWndProc".
    void InstallGlobalHook(HINSTANCE hModule, BOOL bDialogsOnly = TRUE);
    /// The last hook takes the hover timer with it, until another control is added.
    void UninstallHook(DWORD dwThreadID = kCallingThread);

    /// Takes on a dialog's controls, and those that it gets later.
    void Install(HWND hDialog);
    /// Lets go of the dialog's children, but not of the dialog.
    void Uninstall(HWND hDialog);

    /// Whether the control got a painter. A class name has it treated as one of that class.
    BOOL AddControl(HWND hControl, LPCWSTR pszClass = nullptr);
    /// FALSE if the control had no painter. Destroyed controls remove themselves.
    BOOL RemoveControl(HWND hControl);
    /// Watches a window for new children.
    void AddDialog(HWND hDialog);
    void RemoveDialog(HWND hDialog);

    /// Moves the light to the control under the mouse. A timer calls it while there are controls.
    void TimerProc();

    // The painters, which are the library's own business.
    class CCMCore;
    class CCMDialog;
    class CCMControl;
    class CCMEdit;
    class CCMEditCombo;
    class CCMComboBox;
    class CCMDateTime;
    class CCMIPAddress;
    class CCMScrollBar;
    class CCMPushButton;
    class CCMCheckBox;
    class CCMRadioButton;
    class CCMUpDown;
    class CCMTrackbar;
    class CCMHeaderCtrl;
    class CCMToolbar;
    class CCMTabControl;

protected:
    GAXCoolControlsManager();

private:
    /// Shared, because a painter must outlast a message during which its window is destroyed.
    template <class Painter>
    using PainterMap = std::unordered_map<HWND, std::shared_ptr<Painter>>;

    static LRESULT CALLBACK HookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK DialogProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);

    void OnHookedMessage(const CWPSTRUCT& message);
    std::shared_ptr<CCMControl> PainterOf(HWND hControl) const;
    void DimHotControl();
    void StopTimer();

    PainterMap<CCMControl> m_controls;
    PainterMap<CCMDialog> m_dialogs;
    std::unordered_map<DWORD, ScopedHook> m_hooks;
    HHOOK m_hGlobalHook = nullptr;
    UINT_PTR m_nTimer = 0;
    HWND m_hHot = nullptr;
    BOOL m_bEnabled = TRUE;
    bool m_bDialogsOnly = false;
};
