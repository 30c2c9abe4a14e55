#pragma once

#include <OrvelUI/foundation/Box.h>

#include <OrvelFramework/Wnd.h>

namespace GAX
{
/// The child window that shows a tree of boxes and routes its input to them. The root fills the client area and must
/// paint all of it. The tree stays the host's; either may be destroyed first.
///
/// The wheel reaches the boxes only through GAXMouseWheel, and keys only through PreTranslateMessage.
class ORVELUI_API BoxWnd : public CWnd
{
public:
    explicit BoxWnd(Box* pRoot);
    ~BoxWnd() override;

    /// Creates a visible child without a size, and becomes the root's window. `dwStyle` holds further styles.
    BOOL Create(CWnd& parent, UINT nID, UINT dwStyle = 0);
    /// Give the new root its window with SetOwnerWnd.
    void SetRootBox(Box* pRoot) { m_pRoot = pRoot; }

    /// The box at a client point, or null.
    Box* HitTest(CPoint pt);
    const Box* HitTest(CPoint pt) const;

    /// Null releases the capture.
    void SetChildCapture(Box* pBox);
    void SetChildFocus(Box* pBox);
    Box* GetChildCapture() const { return m_pCaptured; }
    Box* GetChildFocus() const { return m_pFocus; }
    Box* GetMouseOver() const { return m_pMouseOver; }
    /// Forgets a box. Its destructor calls this.
    void OnBoxDeleted(const Box& box);

    /// Offers a command to the tree, and answers whether a box took it.
    bool OnWMCommand(UINT nID);
    /// Acts as if the mouse had moved to where it is: call it when boxes have moved under it.
    void FakeMouseMove();
    /// Starts the wait for OnMouseHover afresh, at a client point.
    void ResetHover(const CPoint& pt);
    void StopHover();

    /// Shows the cursor and the status hint of the box with the capture, or else of the one under the mouse.
    virtual void UpdateCursorAndHint() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    INT_PTR OnToolHitTest(CPoint pt, TOOLINFO* pTI) const override;

protected:
    /// Draws the tree on a buffer that has the GUI font and a transparent text background.
    virtual void OnDraw(CDC& dc, const CRect& rcUpdate);
    virtual void OnLButtonUp(UINT nFlags, CPoint pt);
    virtual void OnMouseMove(UINT nFlags, CPoint pt);

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnRButtonDown(UINT nFlags, CPoint pt);
    void OnRButtonUp(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint ptScreen);
    void OnCancelMode();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnMouseLeave();
    void OnKillFocus(CWnd* pNewWnd);
    void OnTimer(UINT_PTR nTimer);
    void OnDestroy();
    /// Empty, and outside the message map: system keys keep the window's default handling, and boxes never see them.
    void OnSysKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}
    void OnSysKeyUp(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

    DECLARE_MESSAGE_MAP()

private:
    friend class Box;

    Box* MouseTarget() const { return m_pCaptured ? m_pCaptured : m_pMouseOver; }
    Box* FocusBoxAt(CPoint pt);
    void TrackMouseOver(CPoint pt);
    void LoseCapture();
    bool RouteKey(const MSG& msg);

    Box* m_pRoot;
    Box* m_pCaptured = nullptr;
    Box* m_pFocus = nullptr;
    Box* m_pMouseOver = nullptr;
    CRect m_rcHover; ///< The mouse counts as resting while it stays in here.
    const std::shared_ptr<BoxWnd*> m_pLink = std::make_shared<BoxWnd*>(this); ///< How the boxes find this object.
};
} // namespace GAX
