#pragma once

#include <OrvelFramework/FrameWnd.h>

// The window styles of a mini frame. All but the two that add a sizing border may be changed at any time.

/// The frame and its owner look active together, whichever of them is.
constexpr DWORD MFS_SYNCACTIVE = 0x0100;
/// A sizing border that works at the four edges, but not diagonally at the corners.
constexpr DWORD MFS_4THICKFRAME = 0x0200;
/// A sizing border.
constexpr DWORD MFS_THICKFRAME = 0x0400;
/// The border moves the frame and does not size it.
constexpr DWORD MFS_MOVEFRAME = 0x0800;
/// The system menu never opens.
constexpr DWORD MFS_BLOCKSYSMENU = 0x1000;

/// A light frame for palettes and pop-ups: a tool window with just the caption and border that its style asks for.
/// Menu keys pressed in it reach the menu of its owner.
class ORVELFRAMEWORK_API CMiniFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMiniFrameWnd)

public:
    /// Twice the width of a thin border.
    static constexpr int DOUBLE_BORDER = 2;

    /// The parent becomes the owner. nID is the identifier of a frame that is a child.
    virtual BOOL Create(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd = nullptr, UINT nID = 0);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd = nullptr, UINT nID = 0);

    /// Grows a client rectangle to the window rectangle of a mini frame with these styles.
    static void CalcBorders(LPRECT pClientRect, DWORD dwStyle = WS_THICKFRAME | WS_CAPTION, DWORD dwExStyle = 0);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    bool SharesActivation() const override;

    LRESULT OnNcHitTest(CPoint point);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()
};
