#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Wnd.h>
#include <OrvelKernel/BaseBitmap.h>

class CDC;

/// What a host implements to decide on each step of a splitter's drag in feedback mode.
class ORVELUI_API GAXAutoSplitterFeedback
{
public:
    GAXAutoSplitterFeedback() = default;
    GAXAutoSplitterFeedback(const GAXAutoSplitterFeedback&) = default;
    GAXAutoSplitterFeedback& operator=(const GAXAutoSplitterFeedback&) = default;

    /// The step is the splitter's GetDiff(), in pixels from the last accepted place. TRUE takes it, so that the next
    /// step is measured from here; FALSE lets the next step be measured from the same place again.
    virtual BOOL AcceptDiff() = 0;

protected:
    ~GAXAutoSplitterFeedback() = default;
};

/// A thin bar between two sibling windows that the user drags to share their room. It either moves the boundary
/// itself, each window keeping at least 16 pixels, or, in feedback mode, only reports each step to the host.
///
/// Its orientation follows its shape: wider than high, it lies between an upper and a lower window and moves up and
/// down; otherwise it moves left and right. It looks like a separator line, a bitmap or a small gradient grip.
///
///     m_splitter.Create(nullptr, L"", WS_CHILD, CRect(), this, IDC_SPLITTER);
///     m_splitter.SetSplitterTargets(&m_upper, &m_lower, 0);   // puts itself between them
class ORVELUI_API GAXAutoSplitter : public CWnd
{
public:
    /// The look of the splitter.
    enum GripType : int
    {
        GripSeparator = 0, ///< A separator line, themed with visual styles.
        GripBitmap = 1,    ///< The bitmap of SetGripImage, centred.
        GripGradient = 2,  ///< A short shaded grip with dots.
    };

    /// The room that SetSplitterTargets leaves between the windows, and the splitter's thickness there.
    static constexpr int kGap = 6;
    /// A window is never made smaller than this along the drag axis.
    static constexpr int kMinPane = 16;

    GAXAutoSplitter() = default;
    ~GAXAutoSplitter() override;

    /// Puts the second window 6 pixels below the first, keeping its own height and sides, and the splitter in the gap,
    /// as wide as the second. The splitter shows only while both windows have WS_VISIBLE, even in a hidden parent. Does
    /// nothing unless both windows exist. The windows belong to the host and must outlive the splitter's use of them.
    /// `nParam` is kept for the host.
    void SetSplitterTargets(CWnd* pFirst, CWnd* pSecond, int nParam);

    /// One of GripType.
    void SetGripType(int nGripType);
    /// Also chooses the bitmap look.
    void SetGripImage(Kernel::CPtr<Kernel::CBaseBitmap> pImage);

    /// Feedback mode: each step of a drag is sent to the parent as a WM_COMMAND with this identifier, and taken.
    void SetFeedBackOnly(UINT nID);
    /// Feedback mode: each step of a drag is offered to the object, which the host keeps alive. Null goes back to
    /// sending commands.
    void SetFeedBackOnlyPtr(GAXAutoSplitterFeedback* pFeedback);

    /// The distance of the drag step being offered, or -1 just after one was taken.
    int GetDiff() const { return m_nDiff; }
    void SetDiff(int nDiff) { m_nDiff = nDiff; }

    /// Wider than high: lies between an upper and a lower window.
    bool IsHorizontal() const { return m_rcClient.Width() > m_rcClient.Height(); }
    /// Higher than wide. A square splitter is neither, and moves left and right.
    bool IsVertical() const { return m_rcClient.Height() > m_rcClient.Width(); }

protected:
    /// A shaded band across the middle of `rc` with dots over it, along x when `bHorz`.
    static void DrawPaddockSplitter(CDC& dc, const CRect& rc, bool bHorz);
    /// A row of raised dots along `rc`, along x when `bHorz`.
    static void DrawGripper(CDC& dc, const CRect& rc, bool bHorz);

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);

    BOOL m_bFeedBackOnly = FALSE;
    UINT m_nFeedBackID = 0;
    CWnd* m_pFirst = nullptr;
    CWnd* m_pSecond = nullptr;
    int m_nTargetParam = 0;
    BOOL m_bTracking = FALSE;
    /// The screen coordinate along the drag axis that steps are measured from.
    int m_nStartPos = 0;
    /// The splitter's window rectangle at the press, on the screen.
    CRect m_rcStart;
    int m_nDiff = -1;
    CRect m_rcClient;
    Kernel::CPtr<Kernel::CBaseBitmap> m_pGripImage;
    int m_nGripType = GripSeparator;
    GAXAutoSplitterFeedback* m_pFeedback = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    bool DragsAlongY() const { return IsHorizontal(); }
    int AxisOf(CPoint ptScreen) const { return DragsAlongY() ? ptScreen.y : ptScreen.x; }
    void SetDragCursor() const;

    void DrawBackground(CDC& dc) const;
    void DrawSeparator(CDC& dc) const;
    void DrawGripImage(CDC& dc) const;

    void OfferStep(int nDistance);
    void MoveBoundary(int nDistance);
};
