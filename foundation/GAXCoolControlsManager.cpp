#include <OrvelUI/foundation/GAXCoolControlsManager.h>

#include "cool/Painters.h"

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/WindowQueries.h>

using Cool::Manager;

namespace
{
constexpr UINT kHoverInterval = 100;
constexpr LPCWSTR kDialogClass = L"#32770";
constexpr LPCSTR kGlobalHookExport = "CCM_CallWndProc";

/// Windows that were subclassed over a painter still call its procedure after the manager's end.
bool s_bDestroyed = false;

DWORD StyleOf(HWND hWnd)
{
    return ::GetWindowLong(hWnd, GWL_STYLE);
}

bool HasAll(DWORD dwStyle, DWORD dwBits)
{
    return (dwStyle & dwBits) == dwBits;
}

CString ClassNameOf(HWND hWnd)
{
    constexpr int kLongestKnownName = 64;
    wchar_t szClass[kLongestKnownName]{};
    ::GetClassName(hWnd, szClass, kLongestKnownName);
    return szClass;
}

bool IsSimpleCombo(DWORD dwStyle)
{
    return (dwStyle & CBS_DROPDOWNLIST) == CBS_SIMPLE;
}

DWORD ThreadFor(DWORD dwThreadID)
{
    return dwThreadID == Manager::kCallingThread ? ::GetCurrentThreadId() : dwThreadID;
}

/// What a control gets: a painter or none, and which of its children are looked at too.
struct Treatment
{
    enum Children
    {
        NoChildren,
        FirstChild,
        AllChildren
    };

    std::shared_ptr<Manager::CCMControl> pPainter;
    Children children = NoChildren;
};

template <class Painter>
Treatment PaintIf(bool bCondition, HWND hWnd, Treatment::Children children = Treatment::NoChildren)
{
    return bCondition ? Treatment{std::make_shared<Painter>(hWnd), children} : Treatment{};
}

template <class Painter>
Treatment Paint(HWND hWnd, Treatment::Children children = Treatment::NoChildren)
{
    return PaintIf<Painter>(true, hWnd, children);
}

Treatment TreatmentOfButton(HWND hWnd, DWORD dwStyle)
{
    if (HasAll(dwStyle, BS_OWNERDRAW) || HasAll(dwStyle, BS_GROUPBOX) || (dwStyle & BS_FLAT))
        return {};
    if (HasAll(dwStyle, BS_CHECKBOX) || HasAll(dwStyle, BS_3STATE))
        return Paint<Manager::CCMCheckBox>(hWnd);
    if (HasAll(dwStyle, BS_AUTORADIOBUTTON) || HasAll(dwStyle, BS_RADIOBUTTON))
        return Paint<Manager::CCMRadioButton>(hWnd);
    return Paint<Manager::CCMPushButton>(hWnd);
}

Treatment TreatmentOf(HWND hWnd, const CString& className)
{
    using enum Treatment::Children;
    const auto is = [&](LPCWSTR pszClass) { return className.CompareNoCase(pszClass) == 0; };
    const DWORD dwStyle = StyleOf(hWnd);
    const bool bEdge = ::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE;
    const HWND hParent = ::GetParent(hWnd);

    if (is(WC_BUTTON))
        return TreatmentOfButton(hWnd, dwStyle);
    if (is(WC_COMBOBOX))
        return IsSimpleCombo(dwStyle) ? Treatment{nullptr, AllChildren} : Paint<Manager::CCMComboBox>(hWnd);
    if (is(WC_EDIT) && HasWindowClass(hParent, WC_COMBOBOX) && IsSimpleCombo(StyleOf(hParent)))
        return Paint<Manager::CCMEditCombo>(hWnd);
    if (is(WC_EDIT))
        return PaintIf<Manager::CCMEdit>(bEdge, hWnd);
    if (is(WC_LISTBOX) || is(WC_TREEVIEW) || is(L"ComboLBox") || is(HOTKEY_CLASS) || is(L"RichEdit") ||
        is(L"RichEdit20W"))
        return PaintIf<Manager::CCMControl>(bEdge, hWnd);
    if (is(WC_LISTVIEW))
        return PaintIf<Manager::CCMControl>(bEdge, hWnd, FirstChild);
    if (is(L"SHELLDLL_DefView") || is(WC_COMBOBOXEX))
        return {nullptr, FirstChild};
    if (is(DATETIMEPICK_CLASS))
        return PaintIf<Manager::CCMDateTime>(bEdge, hWnd, dwStyle & DTS_UPDOWN ? FirstChild : NoChildren);
    if (is(MONTHCAL_CLASS))
        return Paint<Manager::CCMControl>(hWnd);
    if (is(UPDOWN_CLASS))
        return Paint<Manager::CCMUpDown>(hWnd);
    if (is(WC_SCROLLBAR))
        return PaintIf<Manager::CCMScrollBar>(!(dwStyle & (SBS_SIZEBOX | SBS_SIZEGRIP)), hWnd);
    if (is(WC_IPADDRESS))
        return PaintIf<Manager::CCMIPAddress>(bEdge, hWnd);
    if (is(TRACKBAR_CLASS))
        return Paint<Manager::CCMTrackbar>(hWnd);
    if (is(WC_HEADER))
        return PaintIf<Manager::CCMHeaderCtrl>(dwStyle & HDS_BUTTONS, hWnd);
    if (is(TOOLBARCLASSNAME))
        return PaintIf<Manager::CCMToolbar>(!(dwStyle & TBSTYLE_FLAT), hWnd, AllChildren);
    if (is(WC_TABCONTROL))
        return Paint<Manager::CCMTabControl>(hWnd, FirstChild);
    return {};
}

template <class Map>
typename Map::mapped_type Find(const Map& painters, HWND hWnd)
{
    const auto it = painters.find(hWnd);
    return it == painters.end() ? nullptr : it->second;
}

LRESULT Dispatch(std::shared_ptr<Manager::CCMCore> pPainter, WNDPROC pfnProcedure, HWND hWnd, UINT nMessage,
                 WPARAM wParam, LPARAM lParam)
{
    return CatchAtBoundary("cool control", LRESULT{0}, [&] {
        return pPainter ? pPainter->WindowProc(nMessage, wParam, lParam)
                        : Manager::CCMCore::Bypass(hWnd, nMessage, wParam, lParam, pfnProcedure);
    });
}
} // namespace

GAXCoolControlsManager& GAXCoolControlsManager::Instance()
{
    static GAXCoolControlsManager s_instance;
    return s_instance;
}

GAXCoolControlsManager::GAXCoolControlsManager() = default;

GAXCoolControlsManager::~GAXCoolControlsManager()
{
    s_bDestroyed = true;
    StopTimer();
    for (const auto& [hWnd, pPainter] : m_controls)
        pPainter->Unsubclass();
    for (const auto& [hWnd, pDialog] : m_dialogs)
        pDialog->Unsubclass();
}

// ---- Hooks

void GAXCoolControlsManager::InstallHook(DWORD dwThreadID, BOOL bDialogsOnly)
{
    m_bDialogsOnly = bDialogsOnly;
    const DWORD dwThread = ThreadFor(dwThreadID);
    if (m_hooks.contains(dwThread))
        return;
    if (ScopedHook hook(::SetWindowsHookEx(WH_CALLWNDPROC, HookProc, nullptr, dwThread)); hook)
        m_hooks.emplace(dwThread, std::move(hook));
}

void GAXCoolControlsManager::InstallGlobalHook(HINSTANCE hModule, BOOL bDialogsOnly)
{
    m_bDialogsOnly = bDialogsOnly;
    if (const auto pHook = reinterpret_cast<void*>(::GetProcAddress(hModule, kGlobalHookExport)))
        m_hGlobalHook = ::SetWindowsHookEx(WH_CALLWNDPROC, reinterpret_cast<HOOKPROC>(pHook), hModule, 0);
}

void GAXCoolControlsManager::UninstallHook(DWORD dwThreadID)
{
    if (m_hooks.erase(ThreadFor(dwThreadID)) && m_hooks.empty())
        StopTimer();
}

LRESULT CALLBACK GAXCoolControlsManager::HookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    GAXCoolControlsManager& manager = Instance();
    if (!manager.m_hooks.contains(::GetCurrentThreadId()))
        return 0;
    if (nCode == HC_ACTION && manager.m_bEnabled)
        CatchAtBoundary("cool controls hook", [&] { manager.OnHookedMessage(*reinterpret_cast<CWPSTRUCT*>(lParam)); });
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void GAXCoolControlsManager::OnHookedMessage(const CWPSTRUCT& message)
{
    if (m_bDialogsOnly)
    {
        if (message.message == WM_INITDIALOG)
            Install(message.hwnd);
    }
    else if (message.message == WM_CREATE && (StyleOf(message.hwnd) & WS_CHILD) &&
             ClassNameOf(message.hwnd) != WC_SCROLLBAR)
    {
        AddControl(message.hwnd);
    }
}

// ---- Dialogs

void GAXCoolControlsManager::Install(HWND hDialog)
{
    if (!::IsWindow(hDialog) || m_dialogs.contains(hDialog))
        return;

    const std::vector<HWND> children = ChildrenOf(hDialog);
    for (const HWND hChild : children)
    {
        if ((StyleOf(hChild) & WS_CHILD) && !HasWindowClass(hChild, kDialogClass))
            AddControl(hChild);
    }
    AddDialog(hDialog);
    for (const HWND hChild : children)
    {
        if (const auto pPainter = PainterOf(hChild))
            pPainter->Redraw();
    }
}

void GAXCoolControlsManager::Uninstall(HWND hDialog)
{
    for (const HWND hChild : ChildrenOf(hDialog))
    {
        if (StyleOf(hChild) & WS_CHILD)
            RemoveControl(hChild);
    }
}

void GAXCoolControlsManager::AddDialog(HWND hDialog)
{
    if (::IsWindow(hDialog) && !m_dialogs.contains(hDialog))
        m_dialogs.emplace(hDialog, std::make_shared<CCMDialog>(hDialog)).first->second->Subclass(DialogProc);
}

void GAXCoolControlsManager::RemoveDialog(HWND hDialog)
{
    if (const auto node = m_dialogs.extract(hDialog))
        node.mapped()->Unsubclass();
}

LRESULT CALLBACK GAXCoolControlsManager::DialogProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(s_bDestroyed ? nullptr : Find(Instance().m_dialogs, hWnd), DialogProc, hWnd, nMessage, wParam,
                    lParam);
}

// ---- Controls

BOOL GAXCoolControlsManager::AddControl(HWND hControl, LPCWSTR pszClass)
{
    if (!::IsWindow(hControl) || m_controls.contains(hControl))
        return FALSE;

    const Treatment treatment = TreatmentOf(hControl, pszClass ? CString(pszClass) : ClassNameOf(hControl));
    if (treatment.children == Treatment::FirstChild)
    {
        AddControl(::GetWindow(hControl, GW_CHILD));
    }
    else if (treatment.children == Treatment::AllChildren)
    {
        for (const HWND hChild : ChildrenOf(hControl))
            AddControl(hChild);
    }
    if (!treatment.pPainter)
        return FALSE;

    m_controls.emplace(hControl, treatment.pPainter);
    treatment.pPainter->Subclass(ControlProc);
    if (!m_nTimer)
        m_nTimer = ::SetTimer(nullptr, 0, kHoverInterval, OnTimer);
    return TRUE;
}

BOOL GAXCoolControlsManager::RemoveControl(HWND hControl)
{
    const auto node = m_controls.extract(hControl);
    if (!node)
        return FALSE;
    node.mapped()->Unsubclass();
    if (m_hHot == hControl)
        m_hHot = nullptr;
    if (m_controls.empty())
        StopTimer();
    return TRUE;
}

std::shared_ptr<GAXCoolControlsManager::CCMControl> GAXCoolControlsManager::PainterOf(HWND hControl) const
{
    return Find(m_controls, hControl);
}

LRESULT CALLBACK GAXCoolControlsManager::ControlProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(s_bDestroyed ? nullptr : Instance().PainterOf(hWnd), ControlProc, hWnd, nMessage, wParam, lParam);
}

// ---- Following the mouse

void CALLBACK GAXCoolControlsManager::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    CatchAtBoundary("cool controls timer", [] { Instance().TimerProc(); });
}

void GAXCoolControlsManager::TimerProc()
{
    CPoint pt;
    if (m_controls.empty() || ::GetCapture() || !::GetCursorPos(&pt))
        return;

    HWND hUnder = ::WindowFromPoint(pt);
    if (!m_controls.contains(hUnder))
        hUnder = ::GetParent(hUnder);

    const auto pPainter = PainterOf(hUnder);
    if (pPainter && !pPainter->NeedsHotChange(pt))
        return;
    DimHotControl();
    if (pPainter)
    {
        pPainter->SetHot(true);
        m_hHot = hUnder;
    }
}

void GAXCoolControlsManager::DimHotControl()
{
    if (const auto pPainter = PainterOf(std::exchange(m_hHot, nullptr)))
        pPainter->SetHot(false);
}

void GAXCoolControlsManager::StopTimer()
{
    if (m_nTimer)
        ::KillTimer(nullptr, std::exchange(m_nTimer, 0));
}
