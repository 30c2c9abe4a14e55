#pragma once

#include <OrvelFramework/Geometry.h>
#include <OrvelUI/Export.h>

class CDC;

/// Gives a pop-up menu window of the thread a flat border in place of the system's raised one, one pixel higher than
/// the system would place it. A pop-up that drops down from the selected menu-bar item joins it: the top border under
/// the item is painted over. The menu manager's hook makes one for each pop-up window; it deletes itself when the
/// window is hidden or destroyed.
class ORVELUI_API GAXSubclassedMenu
{
public:
    /// Subclasses a pop-up menu window, unless it is subclassed already or has no window procedure.
    static void SubclassWindow(HWND hWnd);

    /// A copy shares the window, but is not linked to it.
    GAXSubclassedMenu(const GAXSubclassedMenu&) = default;
    GAXSubclassedMenu& operator=(const GAXSubclassedMenu&) = default;
    /// Puts the window's own procedure back, when this is the object linked to the window.
    virtual ~GAXSubclassedMenu();

    void OnWindowPosChanging(WINDOWPOS* pPos);
    void OnNcPaint();
    /// Paints the border into a printed picture of the window, every time.
    void OnPrint(CDC* pDC);
    /// Deletes the object when the window is hidden.
    void OnShowWindow(bool bShown);
    void OnNcDestroy();

    /// The right edge of the widest menu-bar item drawn so far; the other edges are 0.
    static CRect GetLastMenuBarRect() { return ms_rcMaxMenuBarItem; }

    /// The last selected menu-bar item in screen coordinates, 4 pixels short at the right; empty when unknown.
    static CRect ms_rcMRUMenuBarItem;
    static CRect ms_rcMaxMenuBarItem;

    /// The window properties that link a window to its object and its own procedure.
    static constexpr LPCWSTR kOldProcProperty = L"XPWndProp_OldProc";
    static constexpr LPCWSTR kObjectProperty = L"XPWndProp_ClassPtr";

private:
    /// Links itself to the window and replaces its procedure; when that fails, the window is left as it was, and
    /// SubclassWindow deletes the object.
    GAXSubclassedMenu(HWND hWnd, WNDPROC pfnOldProc);

    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    /// The three lines of the border, and the joint with the menu-bar item.
    void PaintBorder(HDC hDC, const CRect& rc) const;
    /// Whether the window lacks a non-client area, so that the system paints its border in the client area.
    bool HasNoFrame() const;
    /// Paints the border again after the system has painted over it.
    void RepaintBorder();

    HWND m_hWnd = nullptr;
    CRect m_rcLastBorder;
    int m_nLeft = 0;
    int m_nTop = 0;
};
