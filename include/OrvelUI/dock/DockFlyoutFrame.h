#pragma once

#include <OrvelUI/dock/DockFrame.h>

namespace GAX::Dock
{

/// The pop-up that shows the content of a minimised field while the mouse is over it. The farm makes it, fills it and
/// empties it again. Its field has the edge opposite to the one that the content came from.
class ORVELUI_API FlyoutFrame : public FieldFrame
{
public:
    static constexpr DWORD FRAME_STYLE = WS_POPUP | WS_CLIPCHILDREN | MFS_BLOCKSYSMENU;

    explicit FlyoutFrame(Farm& farm);
    ~FlyoutFrame() override;

    using FieldFrame::Create;
    /// Makes the window, hidden, for a client rectangle on the screen. After FALSE the object is gone.
    BOOL Create(const CRect& rect);
    /// Turns a client rectangle into a window rectangle.
    static void AdjustWindowRect(CRect& rect);

    /// The style is the farm's flyout style. An animated flyout is visible only once the animation is over.
    void Show(bool bImmediate, DWORD dwStyle);
    /// The flyout destroys itself after the animation.
    void Hide(DWORD dwStyle);
    /// Whether to look every second if the mouse has left, and have the farm hide the flyout then.
    void EnableAutoHide(bool bEnable);

protected:
    enum Timer : UINT_PTR
    {
        TimerAutoHide = 0,
        TimerRedraw = 1, ///< Only for a host to start.
        TimerDestroy = 2
    };

    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nTimer);
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnMouseMove(UINT, CPoint) {}
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    friend class Farm;

    /// Looks where the mouse is without the usual delay.
    void AutoHideAtOnce();
    bool IsAbandoned() const;
};

} // namespace GAX::Dock
