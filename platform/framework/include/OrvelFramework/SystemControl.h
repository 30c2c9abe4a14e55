#pragma once

#include <OrvelFramework/HandleMap.h>
#include <OrvelFramework/Wnd.h>

#include <type_traits>

/// The base of the wrappers of the system's controls. Most of their operations send the control one message and answer
/// what it answers; without a window they do nothing and answer 0.
class ORVELFRAMEWORK_API CSystemControl : public CWnd
{
protected:
    /// Creates the control as a child window, registering the common control classes first.
    BOOL CreateControl(LPCWSTR pszClass, LPCWSTR pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    static void RegisterCommonControls();

    /// Sends the control a message whose parameters and result are numbers or pointers of any type.
    template <class Result = void, class First = WPARAM, class Second = LPARAM>
    Result SendToControl(UINT nMessage, First first = 0, Second second = 0) const
    {
        const LRESULT result = ::SendMessage(m_hWnd, nMessage, AsParameter(first), AsParameter(second));
        if constexpr (std::is_pointer_v<Result>)
            return reinterpret_cast<Result>(result);
        else
            return static_cast<Result>(result);
    }

private:
    template <class Value>
    static LPARAM AsParameter(Value value)
    {
        if constexpr (std::is_pointer_v<Value>)
            return reinterpret_cast<LPARAM>(value);
        else
            return static_cast<LPARAM>(value);
    }
};

/// Where `ControlFromHandle` keeps its temporaries.
ORVELFRAMEWORK_API HandleMap<HWND, CWnd>& TemporaryControls();

/// A window as one of the framework's wrappers, without a cast: its own object if that is a `Control`, else a temporary
/// one that lives until idle. Null for a null handle.
///
///     ControlFromHandle<CButton>(::GetDlgItem(m_hWnd, IDC_BOLD))->SetCheck(BST_CHECKED);
template <class Control>
Control* ControlFromHandle(HWND hWnd)
{
    if (auto* pControl = dynamic_cast<Control*>(CWnd::FromHandlePermanent(hWnd)))
        return pControl;
    return TemporaryControls().FromHandle<Control>(hWnd);
}

/// A control that can leave its drawing to its owner. The parent hands the request back to the control, where a
/// reflected message-map entry or else `DrawItem` answers it.
class ORVELFRAMEWORK_API COwnerDrawControl : public CSystemControl
{
public:
    /// Draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT pItem);

    BOOL OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

/// A list box or a combo box, whose owner may also size, sort and release the items.
class ORVELFRAMEWORK_API COwnerDrawList : public COwnerDrawControl
{
public:
    /// Leaves the height that the system proposes.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT pItem);

    /// -1, 0 or 1 as the first item sorts before, with or after the second. Answers 0.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT pItems);

    /// An item is going. Does nothing. A class that overrides it destroys the window in its own destructor, while the
    /// override can still be reached.
    virtual void DeleteItem(LPDELETEITEMSTRUCT pItem);

    BOOL OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    /// An item's text through the control's pair of messages; empty for a bad index.
    CString ReadItemText(UINT nLengthMessage, UINT nTextMessage, int nIndex) const;
};
