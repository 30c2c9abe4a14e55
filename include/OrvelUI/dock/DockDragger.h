#pragma once

#include <OrvelFramework/DragLoop.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/ScreenOutline.h>
#include <OrvelUI/Export.h>

#include <memory>

namespace GAX::Dock
{

/// The translucent bar or frame that shows where a drag would end. The mouse passes through it. Unlike other frames it
/// does not delete itself.
class ORVELUI_API CDragRectWnd : public CFrameWnd
{
public:
    explicit CDragRectWnd(bool bLineDrag) : m_bLineDrag(bLineDrag) {}

    using CFrameWnd::Create;
    /// The window is shown without being activated. Without an owner it belongs to the thread's main window.
    bool Create(CWnd* pOwner);
    /// The rectangle is on the screen.
    void MoveTo(const CRect& rect);

protected:
    void PostNcDestroy() override {}
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    bool m_bLineDrag;
};

/// Draws on the whole screen, and keeps the windows from painting over that while it lives.
class ORVELUI_API CDesktopDC : public CDC
{
public:
    CDesktopDC();
    ~CDesktopDC() override;

private:
    ScreenOutline m_screen; ///< Owns the handle.
};

/// A drag in the dock: it follows the mouse until the user lets go or gives up, and shows where that would end. Nothing
/// changes before OnDrop.
class ORVELUI_API Dragger
{
public:
    /// `tracked` takes the capture, and the frame, which may be null, owns the feedback.
    Dragger(CWnd& tracked, CFrameWnd* pFrame);
    Dragger(const Dragger&) = delete;
    Dragger& operator=(const Dragger&) = delete;
    virtual ~Dragger() = default;

    /// Runs the drag. With `bRelative` the points and rectangles are in the tracked window's client coordinates, and
    /// otherwise on the screen. A drop may have deleted the tracked window by the time this returns.
    DragEnd Track(bool bRelative);

protected:
    /// Is also called, with the same point, when Control goes down or up.
    virtual void OnMove(CPoint) {}
    virtual void OnDrop() {}
    virtual CRect GetDragRect() = 0;
    /// Whether the feedback is a solid bar, and not a frame.
    virtual bool IsLineDrag() { return true; }

    void DrawDragRect(bool bErase);
    int GetDragBorderWidth() const;
    /// A rectangle narrowed to a bar round a position, which is a y for a horizontal bar and an x otherwise.
    CRect BarAt(CRect rect, int nPosition, bool bHorizontal) const;
    /// Where the mouse was last seen, on the screen.
    CPoint GetMousePosition() const { return m_ptMouse; }

    /// Systems before Vista get an inverted pattern on the desktop in place of a translucent window.
    bool m_bNewerWindows;

private:
    void BeginFeedback();
    void FollowMouse(CPoint ptScreen);
    void Invert(const CRect& rect);

    CWnd* m_pTracked;
    CFrameWnd* m_pFrame;
    std::unique_ptr<CDesktopDC> m_pDesktopDC;
    std::unique_ptr<CDragRectWnd> m_pDragWnd;
    CRect m_rectShown; ///< On the screen.
    CPoint m_ptMouse;
    bool m_bRelative = false;
};

} // namespace GAX::Dock
