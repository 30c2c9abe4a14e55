#pragma once

#include <OrvelFramework/ScopedHook.h>
#include <OrvelUI/controls/buttons/GAXButton.h>

#include <memory>
#include <vector>

class GAXFlyout;

/// A bitmap button that is pinned beside another window and follows it about. It can open a flyout, and two that are
/// attached to each other light up together, like the halves of a split button. All must live on one thread.
class ORVELUI_API GAXAttachedButton : public GAXButton
{
    DECLARE_DYNAMIC(GAXAttachedButton)

public:
    /// Where the button lies beside its window, or the flyout beside the button.
    enum GAXAttachedButtonAnchorPoint : int
    {
        AnchorLeft = 0,      ///< Tops aligned.
        AnchorRight = 1,     ///< Tops aligned.
        AnchorBelow = 2,     ///< Left edges aligned.
        AnchorBelowRight = 3 ///< Corner to corner.
    };

    GAXAttachedButton(UINT nUp, UINT nDisabled, UINT nID, BOOL bStretch);
    GAXAttachedButton(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled, UINT nID, BOOL bStretch);
    ~GAXAttachedButton() override;

    /// Both windows must exist. The button takes its place at the window's next move, or at WM_TRACKATTACHMENT.
    /// A button that is attached already stays as it is.
    void AttachWnd(const CWnd* pWnd, GAXAttachedButtonAnchorPoint anchor);
    /// Takes ownership, unless the button has a flyout already. It opens only once `AttachWnd` has been called.
    void AttachFlyout(const GAXFlyout* pFlyout, GAXAttachedButtonAnchorPoint anchor);

protected:
    void StateChanged() override;
    void PreSendMessage() override;

    static LRESULT CALLBACK CallWndRetProc(int nCode, WPARAM wParam, LPARAM lParam);

    void OnDestroy();
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nTimer);
    LRESULT OnTrackAttachment(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    struct tagAttachedInfo
    {
        HWND hButton;
        HWND hAttached;
    };

    GAXAttachedButton* Partner() const;
    bool IsCrossingTo(const GAXAttachedButton& partner, UINT nFlags, CPoint pt) const;
    void OpenFlyout();
    void Unlink();

    static ScopedHook m_hHook;
    static int m_nRefCount;
    static std::vector<tagAttachedInfo> m_AttachedInfo;

    /// A handle, since the object that the host gave may be a temporary one.
    HWND m_hAttachedWnd = nullptr;
    /// False in the partner, which was only linked back.
    bool m_bPrimary = false;
    bool m_bPressClosedFlyout = false;
    std::unique_ptr<GAXFlyout> m_pFlyout;
    GAXAttachedButtonAnchorPoint m_flyoutAnchor = AnchorBelow;
    GAXAttachedButtonAnchorPoint m_windowAnchor = AnchorRight;
};
