#pragma once

#include <scenes/editor/Document.h>
#include <scenes/editor/PagePainter.h>

#include <OrvelFramework/Wnd.h>

#include <optional>

namespace Showcase
{
/// Something that draws over the page or takes the mouse there. Points are in the view's client coordinates.
class PageTool
{
public:
    virtual void Draw(CDC&) {}

    /// True takes the press, and the view then captures the mouse until OnRelease or OnCancel.
    virtual bool OnPress(CPoint, UINT /*nFlags*/) { return false; }
    virtual void OnDrag(CPoint, UINT /*nFlags*/) {}
    virtual void OnRelease(CPoint, UINT /*nFlags*/) {}
    virtual void OnCancel() {}

    /// Null leaves the cursor to the other tools.
    virtual HCURSOR CursorAt(CPoint) { return nullptr; }

protected:
    ~PageTool() = default;
};

/// The window in the middle of the editor, which shows the page.
class PageView : public CWnd
{
public:
    static constexpr double kSmallestZoom = 0.1;
    static constexpr double kLargestZoom = 8;

    explicit PageView(Document& document);

    /// The tool must live as long as the window. The last one added draws on top and is offered the mouse first.
    void AddTool(PageTool& tool) { m_tools.push_back(&tool); }

    Viewport GetViewport() const;

    /// 1 is the size that the page prints at.
    double GetZoom() const;
    void SetZoom(double zoom);

    /// Makes the zoom follow the window's size, as it does at first.
    void ShowWholePage();
    bool ShowsWholePage() const { return !m_zoom; }

    /// Scrolls a point of the page to the middle of the window.
    void CentreOn(Vector onPage);

    void ShowGrid(bool bShow);
    bool ShowsGrid() const { return m_bGrid; }

    /// Whether a tool has the mouse, between a press that it took and the release.
    bool IsDragging() const { return m_pDraggingTool != nullptr; }

    /// Ends a drag as Escape does: the tool puts back what it previewed and records nothing.
    void CancelDrag();

    /// Where on the page the pointer is, while it is over the window.
    std::optional<Vector> GetPointer() const { return m_pointer; }

    /// Raised when the zoom, the part in view or the grid changes.
    Signal viewChanged;
    Signal pointerMoved;

private:
    CRect ClientRect() const;
    void OnViewChanged();
    void EndDrag();

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    BOOL OnMouseWheel(UINT nFlags, short nDelta, CPoint pt);
    void OnKeyDown(UINT nKey, UINT nRepeats, UINT nFlags);
    void OnCaptureChanged(CWnd* pWnd);

    Document& m_document;
    Connection m_repaint;
    std::vector<PageTool*> m_tools;
    PageTool* m_pDraggingTool = nullptr;
    std::optional<double> m_zoom;
    Vector m_centre = kPageSize * 0.5;
    std::optional<Vector> m_pointer;
    bool m_bGrid = true;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
