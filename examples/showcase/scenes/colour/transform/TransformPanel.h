#pragma once

#include <OrvelUI/colour/transform/GAXTransformQuad.h>

#include <OrvelFramework/Wnd.h>

#include <functional>
#include <memory>

namespace Showcase
{
/// A sheet with a picture under a transform frame, which the user drags with the mouse and the modifier keys. The
/// picture follows the frame, perspective included; the frame snaps to the guides while snapping is on.
class TransformPanel : public CWnd
{
public:
    /// `showHint` puts a line into the status bar.
    explicit TransformPanel(std::function<void(LPCWSTR)> showHint);

    BOOL Create(CWnd* pParent, UINT nID);

    const GAXTransformQuad& GetFrame() const { return *m_pFrame; }
    /// Where document points appear in the window.
    Q2DLtPlanar ToDevice() const;

private:
    /// Makes the frame anew with other settings, keeping where it is.
    void Rebuild(bool bProportional, bool bKeepConvex);
    void AfterChange();
    void ShowHint();

    void DrawSheet(CDC& dc) const;
    void DrawGuides(CDC& dc) const;
    void DrawPicture(CDC& dc) const;

    void OnPaint();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnCaptureChanged(CWnd* pWnd);
    void OnKeyDown(UINT nKey, UINT nRepeats, UINT nFlags);
    void OnKeyUp(UINT nKey, UINT nRepeats, UINT nFlags);
    void OnSysKeyDown(UINT nKey, UINT nRepeats, UINT nFlags);
    void OnSysKeyUp(UINT nKey, UINT nRepeats, UINT nFlags);
    void OnSize(UINT nType, int cx, int cy);

    void OnReset();
    void OnToggle(UINT nID);
    void OnUpdateToggle(CCmdUI* pCmdUI);

    std::function<void(LPCWSTR)> m_showHint;
    std::unique_ptr<GAXTransformQuad> m_pFrame;
    bool m_bProportional = false;
    bool m_bKeepConvex = true;
    bool m_bPerspective = true;
    bool m_bSnap = true;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
