#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTCallback.h>
#include <OrvelFramework/ScopedHook.h>
#include <OrvelFramework/Wnd.h>

#include <memory>

/// Scrolling with the middle button. A click leaves a round marker, and the window scrolls towards the mouse, the
/// faster the farther that is from the marker, until the next click or key. Dragging scrolls until the release.
class ORVELUI_API GAXMouseWheelScroller : public CWnd
{
public:
    /// The cursors, which the host's resources supply. The last three are also drawn in the marker.
    enum Cursor : UINT
    {
        CursorUpLeft = 30998,
        CursorUp = 30999,
        CursorUpRight = 31000,
        CursorLeft = 31001,
        CursorRight = 31003,
        CursorDownLeft = 31004,
        CursorDown = 31005,
        CursorDownRight = 31006,
        CursorHorizontal = 31009,
        CursorVertical = 31010,
        CursorBoth = 31011,
    };

    /// Takes ownership of the call-back, which is to scroll the window by the step that it is given.
    explicit GAXMouseWheelScroller(KTCallback1<CSize>* pCallback);
    ~GAXMouseWheelScroller() override;

    /// For the scrolled window's handler of the same name. Answers whether it started or ended the scrolling; it does
    /// not start with Shift or Ctrl held, without a wheel mouse, or in a window that has no scroll bar.
    bool OnMButtonDown(CWnd* pWnd, UINT nFlags, CPoint pt);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nTimer);
    void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()

private:
    static LRESULT CALLBACK WatchInput(int nCode, WPARAM wParam, LPARAM lParam);

    bool StartTracking(CWnd& wnd, CPoint pt);
    void EndTracking();
    bool InDragRect(CPoint ptScreen) const;
    CSize PullOf(CPoint ptScreen) const;
    void Scroll(CWnd& wnd, CSize step);

    std::unique_ptr<KTCallback1<CSize>> m_pCallback;
    ScopedHook m_inputHook;
    CPoint m_ptOrigin; ///< Of the click, on the screen.
    bool m_bEndRequested = false;
    UINT m_nBaseCursor = CursorVertical;
};
