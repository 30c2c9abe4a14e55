#pragma once

#include <OrvelUI/controls/buttons/GAXImageButton.h>
#include <OrvelUI/foundation/GAXImageList.h>

/// An arrow of the up-down window. While it is held it sends its parent WM_VSCROLL every 50 ms, with code 0 and, as
/// the position, how long it has been held in milliseconds: negative for the up arrow. It sends nothing while the
/// cursor is off it, nothing after 32.767 seconds that it would not send then, and nothing once it has lost the mouse
/// capture.
class ORVELUI_API GAXUpDownButton : public GAXImageButton
{
public:
    explicit GAXUpDownButton(bool bUp) : m_bUp(bUp) {}

protected:
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nIDEvent);
    void OnCaptureChanged(CWnd* pNewOwner);

    UINT_PTR m_nTimer = 0;
    /// The tick count 50 ms before the press, so that the first scroll is a step.
    DWORD m_dwStartTick = 0;
    bool m_bUp;

    DECLARE_MESSAGE_MAP()

private:
    void Tick();
    void StopScrolling();
};

/// Shows a child window that is taller than the room it has. The child lies in a clipping container, and arrows appear
/// at the top and the bottom only while there is more to see that way. Holding one scrolls, ever faster.
///
///     m_upDown.Create(*this, false);
///     m_list.Create(..., &m_upDown.GetContainerWnd(), ...);
///     m_upDown.SetChildWindow(&m_list);
class ORVELUI_API GAXUpDownWnd : public CWnd
{
public:
    /// The arrows' images: 13 by 8 pixels.
    static const CSize s_bmpSize;

    /// The speed is in pixels a second for each second that an arrow is held.
    explicit GAXUpDownWnd(int nScrollSpeed = kDefaultScrollSpeed);

    /// A transparent window draws no background of its own, and repaints through its first opaque ancestor. FALSE when
    /// one of its windows cannot be made.
    int Create(CWnd& parent, bool bTransparent);

    /// The parent for the child window.
    CWnd& GetContainerWnd() { return m_wndContainer; }
    /// The child stays the caller's. Lays out.
    void SetChildWindow(CWnd* pChild);
    /// Scrolls back to the top.
    void Reset();
    /// Places the child and the arrows for the scroll position, which it keeps within the child's height.
    void Update();

    static constexpr int kDefaultScrollSpeed = 50;
    static constexpr UINT kUpID = 101;
    static constexpr UINT kDownID = 102;

protected:
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    /// Repaints the container's place in the first ancestor that draws its own background.
    void InvalidateParent();

    int m_nScrollPos = 0;
    bool m_bShowUp = false;
    bool m_bShowDown = false;
    CWnd* m_pChild = nullptr;
    int m_nScrollSpeed;
    CWnd m_wndContainer;
    GAXUpDownButton m_btnUp{true};
    GAXUpDownButton m_btnDown{false};

    /// Both arrows, made by the first up-down window.
    static GAXImageList s_imageList;

    DECLARE_MESSAGE_MAP()

private:
    bool IsTransparent() const;
};
