#pragma once

#include <OrvelCommon/KTWndT.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/ScopedHook.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXBroadcast.h>
#include <OrvelUI/foundation/GAXMessages.h>

#include <array>

/// A pop-up that opens beside a control and hides itself at a press outside it, at Escape, or when another application
/// takes over. Its observers hear the commands and scroll messages of its children. The object outlives its window.
///
/// Flyouts can open flyouts, up to eight deep and all on one thread. The innermost is the one that watches the input.
class ORVELUI_API GAXFlyout : public KTWndT<CMiniFrameWnd>, public GAXBroadcast
{
    DECLARE_DYNAMIC(GAXFlyout)

public:
    /// With `bHideOnRelease`, a release of the left button inside sends the flyout WM_QUERYFLYOUTHIDE, whose lParam
    /// points to the screen point, and any answer but 0 closes it. With `bSendEnter`, Enter sends it WM_BUTTONENTER.
    GAXFlyout(BOOL bRaisedBorder, BOOL bHideOnRelease, BOOL bSendEnter);
    ~GAXFlyout() override;

    /// Shows the flyout at a screen point and returns at once. The parent, which may be null, owns a new window.
    /// A flyout that is showing stays where it is, and a close that is on its way is called off.
    virtual void Flyout(long x, long y, CWnd* pParent);
    /// The same, but returns when the flyout has closed. It destroys the window of the flyout that was last shown at
    /// the same depth.
    virtual void TrackFlyout(long x, long y, CWnd* pParent);
    /// Where the flyout opens for a point: there, or as near as the work area allows.
    virtual void CalculateFlyoutPosition(long x, long y, CRect& rect);
    void DoHideFlyout();

    /// Whether a left press outside closed the flyout that was last shown at the present depth.
    BOOL GetLBPressed() const { return m_hHookInfo[m_nHookCount].bLeftPressed; }
    /// For a window's WM_LBUTTONDOWN: whether that very press has just closed this flyout. It answers true only once.
    bool TakeClosingPress(const CWnd& pressed);

    /// Only the size counts.
    CRect GetCreateDim() const { return m_rcCreateDim; }
    void SetCreateDim(CRect rect) { m_rcCreateDim = rect; }
    /// The parent given to the last `Flyout`.
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    /// A mark for owners; the flyout does not read it.
    void SetIsDestroying(bool bDestroying) { m_bDestroying = bDestroying; }
    bool IsDestroying() const { return m_bDestroying; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    virtual void ModalLoop();
    virtual HHOOK CreateHook() const;
    /// Takes this flyout's entry off the stack, wherever it lies.
    void DestroyCurrentHook();
    static LRESULT CALLBACK GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam);

    /// An answer to WM_CTLCOLOR that has a control write straight on to a colour.
    HBRUSH BackgroundBrush(CDC& dc, COLORREF colour);

    void PostNcDestroy() override {}

    int OnCreate(CREATESTRUCT* pCreate);
    void OnDestroy();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnWindowPosChanging(WINDOWPOS* pPos);
    void OnActivateApp(BOOL bActive, DWORD dwThread);
    BOOL OnEraseBkgnd(CDC* pDC);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL GetToolTipDispInfo(UINT nID, NMHDR* pHeader, LRESULT* pResult);
    LRESULT OnFlyoutShow(WPARAM nCmdShow, LPARAM);
    LRESULT OnQueryFlyoutHide(WPARAM, LPARAM);
    LRESULT OnButtonEnter(WPARAM, LPARAM);

    CRect m_rcCreateDim{0, 0, 300, 100};
    BOOL m_bRaisedBorder;
    BOOL m_bHideOnRelease;
    BOOL m_bSendEnter;

    DECLARE_MESSAGE_MAP()

private:
    /// One depth of nesting. Without a hook it is free, but still names the flyout that was last shown there.
    struct _GAXFlyoutInfo
    {
        ScopedHook hook;
        HWND hWnd = nullptr;
        BOOL bHideOnRelease = FALSE;
        BOOL bLeftPressed = FALSE;
        BOOL bSendEnter = FALSE;
    };

    static constexpr int kMaxDepth = 8;

    static int ShownCount();
    static void Watch(const MSG& message);
    static void CloseAtPress(_GAXFlyoutInfo& entry, const MSG& press);
    void PushHook();
    void ForgetWindow() const;

    static std::array<_GAXFlyoutInfo, kMaxDepth> m_hHookInfo;
    /// The index of the innermost flyout's entry, and 0 when none is shown.
    static int m_nHookCount;

    CWnd* m_pParentWnd = nullptr;
    HWND m_hClosingPressTarget = nullptr;
    CString m_strToolTip;
    CBrush m_brush;
    bool m_bDestroying = false;
    bool m_bTracking = false;
    bool m_bOwnHook = false;
    /// The object, which outlives its window, may be deleted by an observer while it is tracked.
    ObjectLife m_life;
};
