#pragma once

// The message-map entries for window messages. Each line gives the message, the handler's type and name, and how its
// arguments are unpacked. CWnd has a handler of each name that does the default processing.

#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/MessageMap.h>

#include <shellapi.h>

class CDC;
class CMenu;
class CScrollBar;
class CWnd;

/// The seven WM_CTLCOLOR... messages reach a map as this one, whose lParam points to an AFX_CTLCOLOR.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

struct AFX_CTLCOLOR
{
    HWND hWnd;
    HDC hDC;
    UINT nCtlType; ///< CTLCOLOR_EDIT, CTLCOLOR_STATIC, ...
};

namespace MessageMaps
{
ORVELFRAMEWORK_API CWnd* Window(UINT_PTR handle);
ORVELFRAMEWORK_API CDC* DC(UINT_PTR handle);
ORVELFRAMEWORK_API CMenu* Menu(UINT_PTR handle);

/// Sliders and spin buttons send scroll messages too, so the object may be any CWnd: test it before using it as more.
ORVELFRAMEWORK_API CScrollBar* ScrollBar(UINT_PTR handle);

inline short Low(UINT_PTR packed)
{
    return static_cast<short>(LOWORD(packed));
}

inline short High(UINT_PTR packed)
{
    return static_cast<short>(HIWORD(packed));
}

inline CPoint Point(LPARAM packed)
{
    return CPoint(Low(packed), High(packed));
}

template <class Record>
Record* Pointer(LPARAM lParam)
{
    return reinterpret_cast<Record*>(lParam);
}

inline const AFX_CTLCOLOR& Colour(const HandlerCall& call)
{
    return *Pointer<AFX_CTLCOLOR>(call.lParam);
}

inline CDC* ColourDC(const HandlerCall& call)
{
    return DC(reinterpret_cast<UINT_PTR>(Colour(call).hDC));
}

inline CWnd* ColourWindow(const HandlerCall& call)
{
    return Window(reinterpret_cast<UINT_PTR>(Colour(call).hWnd));
}
} // namespace MessageMaps

// clang-format off

#define ORVEL_ON_WM(message, Caller, name, ...) \
    ORVEL_MAP_ENTRY(message, 0, 0, 0, AfxSig_message, Caller, &ThisClass::name, __VA_ARGS__)

// Life and state
#define ON_WM_CREATE() ORVEL_ON_WM(WM_CREATE, Consume<int(CREATESTRUCT*)>, OnCreate, Pointer<CREATESTRUCT>(call.lParam))
#define ON_WM_NCCREATE() \
    ORVEL_ON_WM(WM_NCCREATE, Consume<BOOL(CREATESTRUCT*)>, OnNcCreate, Pointer<CREATESTRUCT>(call.lParam))
#define ON_WM_CLOSE() ORVEL_ON_WM(WM_CLOSE, Consume<void()>, OnClose)
#define ON_WM_DESTROY() ORVEL_ON_WM(WM_DESTROY, Consume<void()>, OnDestroy)
#define ON_WM_NCDESTROY() ORVEL_ON_WM(WM_NCDESTROY, Consume<void()>, OnNcDestroy)
#define ON_WM_ENABLE() ORVEL_ON_WM(WM_ENABLE, Consume<void(BOOL)>, OnEnable, call.wParam)
#define ON_WM_SHOWWINDOW() ORVEL_ON_WM(WM_SHOWWINDOW, Consume<void(BOOL, UINT)>, OnShowWindow, call.wParam, call.lParam)
#define ON_WM_STYLECHANGED() \
    ORVEL_ON_WM(WM_STYLECHANGED, Consume<void(int, STYLESTRUCT*)>, OnStyleChanged, \
                call.wParam, Pointer<STYLESTRUCT>(call.lParam))
#define ON_WM_PARENTNOTIFY() \
    ORVEL_ON_WM(WM_PARENTNOTIFY, Consume<void(UINT, LPARAM)>, OnParentNotify, call.wParam, call.lParam)
#define ON_WM_TIMER() ORVEL_ON_WM(WM_TIMER, Consume<void(UINT_PTR)>, OnTimer, call.wParam)
#define ON_WM_QUERYENDSESSION() ORVEL_ON_WM(WM_QUERYENDSESSION, Consume<BOOL()>, OnQueryEndSession)
#define ON_WM_ENDSESSION() ORVEL_ON_WM(WM_ENDSESSION, Consume<void(BOOL)>, OnEndSession, call.wParam)

// Activation and focus
#define ON_WM_ACTIVATE() \
    ORVEL_ON_WM(WM_ACTIVATE, Consume<void(UINT, CWnd*, BOOL)>, OnActivate, \
                LOWORD(call.wParam), Window(call.lParam), HIWORD(call.wParam))
#define ON_WM_ACTIVATEAPP() \
    ORVEL_ON_WM(WM_ACTIVATEAPP, Consume<void(BOOL, DWORD)>, OnActivateApp, call.wParam, call.lParam)
#define ON_WM_NCACTIVATE() ORVEL_ON_WM(WM_NCACTIVATE, Consume<BOOL(BOOL)>, OnNcActivate, call.wParam)
#define ON_WM_MOUSEACTIVATE() \
    ORVEL_ON_WM(WM_MOUSEACTIVATE, Consume<int(CWnd*, UINT, UINT)>, OnMouseActivate, \
                Window(call.wParam), Low(call.lParam), HIWORD(call.lParam))
#define ON_WM_SETFOCUS() ORVEL_ON_WM(WM_SETFOCUS, Consume<void(CWnd*)>, OnSetFocus, Window(call.wParam))
#define ON_WM_KILLFOCUS() ORVEL_ON_WM(WM_KILLFOCUS, Consume<void(CWnd*)>, OnKillFocus, Window(call.wParam))
#define ON_WM_CANCELMODE() ORVEL_ON_WM(WM_CANCELMODE, Consume<void()>, OnCancelMode)
#define ON_WM_CAPTURECHANGED() \
    ORVEL_ON_WM(WM_CAPTURECHANGED, Consume<void(CWnd*)>, OnCaptureChanged, Window(call.lParam))

// Size and position
#define ON_WM_SIZE() \
    ORVEL_ON_WM(WM_SIZE, Consume<void(UINT, int, int)>, OnSize, call.wParam, LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_MOVE() ORVEL_ON_WM(WM_MOVE, Consume<void(int, int)>, OnMove, Low(call.lParam), High(call.lParam))
#define ON_WM_SIZING() \
    ORVEL_ON_WM(WM_SIZING, Consume<void(UINT, RECT*)>, OnSizing, call.wParam, Pointer<RECT>(call.lParam))
#define ON_WM_MOVING() \
    ORVEL_ON_WM(WM_MOVING, Consume<void(UINT, RECT*)>, OnMoving, call.wParam, Pointer<RECT>(call.lParam))
#define ON_WM_ENTERSIZEMOVE() ORVEL_ON_WM(WM_ENTERSIZEMOVE, Consume<void()>, OnEnterSizeMove)
#define ON_WM_EXITSIZEMOVE() ORVEL_ON_WM(WM_EXITSIZEMOVE, Consume<void()>, OnExitSizeMove)
#define ON_WM_GETMINMAXINFO() \
    ORVEL_ON_WM(WM_GETMINMAXINFO, Consume<void(MINMAXINFO*)>, OnGetMinMaxInfo, Pointer<MINMAXINFO>(call.lParam))
#define ON_WM_WINDOWPOSCHANGING() \
    ORVEL_ON_WM(WM_WINDOWPOSCHANGING, Consume<void(WINDOWPOS*)>, OnWindowPosChanging, Pointer<WINDOWPOS>(call.lParam))
#define ON_WM_WINDOWPOSCHANGED() \
    ORVEL_ON_WM(WM_WINDOWPOSCHANGED, Consume<void(WINDOWPOS*)>, OnWindowPosChanged, Pointer<WINDOWPOS>(call.lParam))
#define ON_WM_NCCALCSIZE() \
    ORVEL_ON_WM(WM_NCCALCSIZE, Consume<void(BOOL, NCCALCSIZE_PARAMS*)>, OnNcCalcSize, \
                call.wParam, Pointer<NCCALCSIZE_PARAMS>(call.lParam))

// Painting
#define ON_WM_PAINT() ORVEL_ON_WM(WM_PAINT, Consume<void()>, OnPaint)
#define ON_WM_NCPAINT() ORVEL_ON_WM(WM_NCPAINT, Consume<void()>, OnNcPaint)
#define ON_WM_ERASEBKGND() ORVEL_ON_WM(WM_ERASEBKGND, Consume<BOOL(CDC*)>, OnEraseBkgnd, DC(call.wParam))
#define ON_WM_QUERYNEWPALETTE() ORVEL_ON_WM(WM_QUERYNEWPALETTE, Consume<BOOL()>, OnQueryNewPalette)
#define ON_WM_PALETTECHANGED() \
    ORVEL_ON_WM(WM_PALETTECHANGED, Consume<void(CWnd*)>, OnPaletteChanged, Window(call.wParam))

// The mouse
#define ON_WM_MOUSEMOVE() \
    ORVEL_ON_WM(WM_MOUSEMOVE, Consume<void(UINT, CPoint)>, OnMouseMove, call.wParam, Point(call.lParam))
#define ON_WM_MOUSEHOVER() \
    ORVEL_ON_WM(WM_MOUSEHOVER, Consume<void(UINT, CPoint)>, OnMouseHover, call.wParam, Point(call.lParam))
#define ON_WM_MOUSELEAVE() ORVEL_ON_WM(WM_MOUSELEAVE, Consume<void()>, OnMouseLeave)
#define ON_WM_LBUTTONDOWN() \
    ORVEL_ON_WM(WM_LBUTTONDOWN, Consume<void(UINT, CPoint)>, OnLButtonDown, call.wParam, Point(call.lParam))
#define ON_WM_LBUTTONUP() \
    ORVEL_ON_WM(WM_LBUTTONUP, Consume<void(UINT, CPoint)>, OnLButtonUp, call.wParam, Point(call.lParam))
#define ON_WM_LBUTTONDBLCLK() \
    ORVEL_ON_WM(WM_LBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnLButtonDblClk, call.wParam, Point(call.lParam))
#define ON_WM_RBUTTONDOWN() \
    ORVEL_ON_WM(WM_RBUTTONDOWN, Consume<void(UINT, CPoint)>, OnRButtonDown, call.wParam, Point(call.lParam))
#define ON_WM_RBUTTONUP() \
    ORVEL_ON_WM(WM_RBUTTONUP, Consume<void(UINT, CPoint)>, OnRButtonUp, call.wParam, Point(call.lParam))
#define ON_WM_RBUTTONDBLCLK() \
    ORVEL_ON_WM(WM_RBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnRButtonDblClk, call.wParam, Point(call.lParam))
#define ON_WM_MBUTTONDOWN() \
    ORVEL_ON_WM(WM_MBUTTONDOWN, Consume<void(UINT, CPoint)>, OnMButtonDown, call.wParam, Point(call.lParam))
#define ON_WM_MBUTTONUP() \
    ORVEL_ON_WM(WM_MBUTTONUP, Consume<void(UINT, CPoint)>, OnMButtonUp, call.wParam, Point(call.lParam))
#define ON_WM_MBUTTONDBLCLK() \
    ORVEL_ON_WM(WM_MBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnMButtonDblClk, call.wParam, Point(call.lParam))
#define ON_WM_MOUSEWHEEL() \
    ORVEL_ON_WM(WM_MOUSEWHEEL, Offer<BOOL(UINT, short, CPoint)>, OnMouseWheel, \
                LOWORD(call.wParam), High(call.wParam), Point(call.lParam))
#define ON_WM_SETCURSOR() \
    ORVEL_ON_WM(WM_SETCURSOR, Consume<BOOL(CWnd*, UINT, UINT)>, OnSetCursor, \
                Window(call.wParam), Low(call.lParam), HIWORD(call.lParam))
#define ON_WM_CONTEXTMENU() \
    ORVEL_ON_WM(WM_CONTEXTMENU, Consume<void(CWnd*, CPoint)>, OnContextMenu, Window(call.wParam), Point(call.lParam))
#define ON_WM_NCHITTEST() ORVEL_ON_WM(WM_NCHITTEST, Consume<LRESULT(CPoint)>, OnNcHitTest, Point(call.lParam))
#define ON_WM_NCMOUSEMOVE() \
    ORVEL_ON_WM(WM_NCMOUSEMOVE, Consume<void(UINT, CPoint)>, OnNcMouseMove, call.wParam, Point(call.lParam))
#define ON_WM_NCMOUSELEAVE() ORVEL_ON_WM(WM_NCMOUSELEAVE, Consume<void()>, OnNcMouseLeave)
#define ON_WM_NCLBUTTONDOWN() \
    ORVEL_ON_WM(WM_NCLBUTTONDOWN, Consume<void(UINT, CPoint)>, OnNcLButtonDown, call.wParam, Point(call.lParam))
#define ON_WM_NCLBUTTONUP() \
    ORVEL_ON_WM(WM_NCLBUTTONUP, Consume<void(UINT, CPoint)>, OnNcLButtonUp, call.wParam, Point(call.lParam))
#define ON_WM_NCLBUTTONDBLCLK() \
    ORVEL_ON_WM(WM_NCLBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnNcLButtonDblClk, call.wParam, Point(call.lParam))
#define ON_WM_NCRBUTTONDOWN() \
    ORVEL_ON_WM(WM_NCRBUTTONDOWN, Consume<void(UINT, CPoint)>, OnNcRButtonDown, call.wParam, Point(call.lParam))
#define ON_WM_NCRBUTTONUP() \
    ORVEL_ON_WM(WM_NCRBUTTONUP, Consume<void(UINT, CPoint)>, OnNcRButtonUp, call.wParam, Point(call.lParam))

// The keyboard
#define ON_WM_KEYDOWN() \
    ORVEL_ON_WM(WM_KEYDOWN, Consume<void(UINT, UINT, UINT)>, OnKeyDown, \
                call.wParam, LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_KEYUP() \
    ORVEL_ON_WM(WM_KEYUP, Consume<void(UINT, UINT, UINT)>, OnKeyUp, \
                call.wParam, LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_CHAR() \
    ORVEL_ON_WM(WM_CHAR, Consume<void(UINT, UINT, UINT)>, OnChar, call.wParam, LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_SYSKEYDOWN() \
    ORVEL_ON_WM(WM_SYSKEYDOWN, Consume<void(UINT, UINT, UINT)>, OnSysKeyDown, \
                call.wParam, LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_SYSKEYUP() \
    ORVEL_ON_WM(WM_SYSKEYUP, Consume<void(UINT, UINT, UINT)>, OnSysKeyUp, \
                call.wParam, LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_SYSCHAR() \
    ORVEL_ON_WM(WM_SYSCHAR, Consume<void(UINT, UINT, UINT)>, OnSysChar, \
                call.wParam, LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_GETDLGCODE() ORVEL_ON_WM(WM_GETDLGCODE, Consume<UINT()>, OnGetDlgCode)
#define ON_WM_HELPINFO() ORVEL_ON_WM(WM_HELP, Consume<BOOL(HELPINFO*)>, OnHelpInfo, Pointer<HELPINFO>(call.lParam))

// Menus
#define ON_WM_SYSCOMMAND() \
    ORVEL_ON_WM(WM_SYSCOMMAND, Consume<void(UINT, LPARAM)>, OnSysCommand, call.wParam, call.lParam)
#define ON_WM_INITMENU() ORVEL_ON_WM(WM_INITMENU, Consume<void(CMenu*)>, OnInitMenu, Menu(call.wParam))
#define ON_WM_INITMENUPOPUP() \
    ORVEL_ON_WM(WM_INITMENUPOPUP, Consume<void(CMenu*, UINT, BOOL)>, OnInitMenuPopup, \
                Menu(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam))
#define ON_WM_MENUSELECT() \
    ORVEL_ON_WM(WM_MENUSELECT, Consume<void(UINT, UINT, HMENU)>, OnMenuSelect, \
                LOWORD(call.wParam), HIWORD(call.wParam), reinterpret_cast<HMENU>(call.lParam))
#define ON_WM_MENUCHAR() \
    ORVEL_ON_WM(WM_MENUCHAR, Consume<LRESULT(UINT, UINT, CMenu*)>, OnMenuChar, \
                LOWORD(call.wParam), HIWORD(call.wParam), Menu(call.lParam))
#define ON_WM_ENTERMENULOOP() ORVEL_ON_WM(WM_ENTERMENULOOP, Consume<void(BOOL)>, OnEnterMenuLoop, call.wParam)
#define ON_WM_EXITMENULOOP() ORVEL_ON_WM(WM_EXITMENULOOP, Consume<void(BOOL)>, OnExitMenuLoop, call.wParam)
#define ON_WM_ENTERIDLE() \
    ORVEL_ON_WM(WM_ENTERIDLE, Consume<void(UINT, CWnd*)>, OnEnterIdle, call.wParam, Window(call.lParam))

// The system
#define ON_WM_SYSCOLORCHANGE() ORVEL_ON_WM(WM_SYSCOLORCHANGE, Consume<void()>, OnSysColorChange)
#define ON_WM_SETTINGCHANGE() \
    ORVEL_ON_WM(WM_SETTINGCHANGE, Consume<void(UINT, LPCTSTR)>, OnSettingChange, \
                call.wParam, Pointer<const TCHAR>(call.lParam))
#define ON_WM_THEMECHANGED() ORVEL_ON_WM(WM_THEMECHANGED, Consume<LRESULT()>, OnThemeChanged)
#define ON_WM_DEVICECHANGE() \
    ORVEL_ON_WM(WM_DEVICECHANGE, Consume<BOOL(UINT, DWORD_PTR)>, OnDeviceChange, call.wParam, call.lParam)
#define ON_WM_DROPFILES() \
    ORVEL_ON_WM(WM_DROPFILES, Consume<void(HDROP)>, OnDropFiles, reinterpret_cast<HDROP>(call.wParam))

// From controls
#define ON_WM_HSCROLL() \
    ORVEL_ON_WM(WM_HSCROLL, Consume<void(UINT, UINT, CScrollBar*)>, OnHScroll, \
                Low(call.wParam), High(call.wParam), ScrollBar(call.lParam))
#define ON_WM_VSCROLL() \
    ORVEL_ON_WM(WM_VSCROLL, Consume<void(UINT, UINT, CScrollBar*)>, OnVScroll, \
                Low(call.wParam), High(call.wParam), ScrollBar(call.lParam))
#define ON_WM_CTLCOLOR() \
    ORVEL_ON_WM(WM_CTLCOLOR, Consume<HBRUSH(CDC*, CWnd*, UINT)>, OnCtlColor, \
                ColourDC(call), ColourWindow(call), Colour(call).nCtlType)
#define ON_WM_DRAWITEM() \
    ORVEL_ON_WM(WM_DRAWITEM, Consume<void(int, DRAWITEMSTRUCT*)>, OnDrawItem, \
                call.wParam, Pointer<DRAWITEMSTRUCT>(call.lParam))
#define ON_WM_MEASUREITEM() \
    ORVEL_ON_WM(WM_MEASUREITEM, Consume<void(int, MEASUREITEMSTRUCT*)>, OnMeasureItem, \
                call.wParam, Pointer<MEASUREITEMSTRUCT>(call.lParam))
#define ON_WM_COMPAREITEM() \
    ORVEL_ON_WM(WM_COMPAREITEM, Consume<int(int, COMPAREITEMSTRUCT*)>, OnCompareItem, \
                call.wParam, Pointer<COMPAREITEMSTRUCT>(call.lParam))
#define ON_WM_DELETEITEM() \
    ORVEL_ON_WM(WM_DELETEITEM, Consume<void(int, DELETEITEMSTRUCT*)>, OnDeleteItem, \
                call.wParam, Pointer<DELETEITEMSTRUCT>(call.lParam))

// What a control tells its parent, in the control's own map. These hide the message from the parent's default
// handling; CtlColor does so only if it answers a brush.
#define ON_WM_HSCROLL_REFLECT() \
    ORVEL_ON_WM(WM_REFLECT_BASE + WM_HSCROLL, Consume<void(UINT, UINT)>, HScroll, Low(call.wParam), High(call.wParam))
#define ON_WM_VSCROLL_REFLECT() \
    ORVEL_ON_WM(WM_REFLECT_BASE + WM_VSCROLL, Consume<void(UINT, UINT)>, VScroll, Low(call.wParam), High(call.wParam))
#define ON_WM_CTLCOLOR_REFLECT() \
    ORVEL_ON_WM(WM_REFLECT_BASE + WM_CTLCOLOR, Offer<HBRUSH(CDC*, UINT)>, CtlColor, \
                ColourDC(call), Colour(call).nCtlType)
#define ON_WM_DRAWITEM_REFLECT() \
    ORVEL_ON_WM(WM_REFLECT_BASE + WM_DRAWITEM, Consume<void(DRAWITEMSTRUCT*)>, DrawItem, \
                Pointer<DRAWITEMSTRUCT>(call.lParam))
#define ON_WM_MEASUREITEM_REFLECT() \
    ORVEL_ON_WM(WM_REFLECT_BASE + WM_MEASUREITEM, Consume<void(MEASUREITEMSTRUCT*)>, MeasureItem, \
                Pointer<MEASUREITEMSTRUCT>(call.lParam))

// clang-format on
