// A frame full of docked panes against a bare frame that moves one plain window for each of them.

#include "Benchmark.h"

#include <OrvelKernel/PropertyNode.h>
#include <OrvelUI/dock/Dock.h>

namespace
{
using namespace GAX::Dock;

constexpr CSize kFrameSize{1200, 760};
// The frame alternates between 1200 by 760 and 1160 by 730.
constexpr CSize kShrinkage{40, 30};
// In the same order as the strips in BareFrame::RecalcLayout, so that pane i and plain child i lie
// on the same side.
constexpr FieldEdge kEdges[] = {EdgeLeft, EdgeTop, EdgeRight, EdgeBottom};
constexpr int kThickness = 160;

/// A frame with a plain view in its middle.
class TimedFrame : public CFrameWnd
{
public:
    ~TimedFrame() override { DestroyWindow(); }

    // Repaints and then empties the queue, so that the messages caused by showing the frame are
    // not left for the timed step.
    void ComeForward()
    {
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        Repaint();
        for (MSG message; ::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
            ::DispatchMessage(&message);
    }

    /// Changes between two sizes.
    void Resize()
    {
        // Switching on each call makes sure that the size really changes; setting the size it
        // already has would lay nothing out.
        m_bShrunk = !m_bShrunk;
        const CSize size = m_bShrunk ? kFrameSize - kShrinkage : kFrameSize;
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        Repaint();
    }

    void Repaint()
    {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::GdiFlush();
    }

protected:
    // While this runs, virtual calls do not yet reach the derived class, so each derived
    // constructor lays the frame out itself at its end. The frame is created hidden and first
    // appears in ComeForward.
    TimedFrame()
    {
        Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(CPoint(20, 20), kFrameSize));
        CreatePlain(m_view, AFX_IDW_PANE_FIRST);
    }

    void CreatePlain(CWnd& wnd, UINT nID)
    {
        const LPCTSTR pszClass =
            AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, ::GetSysColorBrush(COLOR_BTNFACE));
        // The empty rectangle is filled in by the first layout.
        wnd.Create(pszClass, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, nID);
    }

    CWnd m_view;

private:
    // The frames are local variables, so the base class must not delete them.
    void PostNcDestroy() override {}

    bool m_bShrunk = false;
};

class BareFrame : public TimedFrame
{
public:
    explicit BareFrame(int nChildren) : m_children(nChildren)
    {
        for (CWnd& child : m_children)
            CreatePlain(child, 1);
        RecalcLayout();
    }

    // Deals the children out to the four strips in turn and moves them in one batch with the view.
    // There must be at least four children, because nPerStrip is a divisor.
    void RecalcLayout(BOOL = TRUE) override
    {
        const CRect client = GetClientRect();
        CRect middle = client;
        middle.DeflateRect(kThickness, kThickness);
        // Left and right take the full height; top and bottom fit between them.
        const CRect strips[] = {{0, 0, middle.left, client.bottom},
                                {middle.left, 0, middle.right, middle.top},
                                {middle.right, 0, client.right, client.bottom},
                                {middle.left, middle.bottom, middle.right, client.bottom}};

        const int nCount = static_cast<int>(m_children.size());
        const int nPerStrip = nCount / 4;
        HDWP hBatch = Defer(::BeginDeferWindowPos(nCount + 1), m_view, middle);
        for (int i = 0; i < nCount; ++i)
        {
            // Of 12 children, number 9 goes to strip 1, the top one, and moves right by 9 / 4 = 2
            // widths, each a third of the strip. Even numbers land on the left or right strip,
            // which is why they stack downwards.
            CRect rc = strips[i % 4];
            const bool bUpright = i % 2 == 0;
            const CSize size =
                bUpright ? CSize(kThickness, rc.Height() / nPerStrip) : CSize(rc.Width() / nPerStrip, kThickness);
            rc.OffsetRect(bUpright ? CSize(0, i / 4 * size.cy) : CSize(i / 4 * size.cx, 0));
            hBatch = Defer(hBatch, m_children[i], CRect(rc.TopLeft(), size));
        }
        ::EndDeferWindowPos(hBatch);
    }

private:
    // The batch handle may change with each call, so the returned one has to be passed on.
    static HDWP Defer(HDWP hBatch, HWND hWnd, const CRect& rc)
    {
        return ::DeferWindowPos(hBatch, hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
    }

    std::vector<CWnd> m_children;
};

/// Each pane has a shed of its own, so all of them show.
class DockedFrame : public TimedFrame
{
public:
    explicit DockedFrame(int nPanes)
    {
        m_farm.SetIsScaleToScreenDPI(false);
        // As thick as the strips of BareFrame, to keep the two frames alike.
        m_farm.SetFieldHeight(kThickness);
        m_farm.InitFields();
        for (const FieldEdge edge : kEdges)
            m_farm.AddFields(edge);

        for (int i = 0; i < nPanes; ++i)
        {
            Pane& pane = *new Pane(i, 0, {10, 10}, {400, 400}, {400, 400});
            pane.Create(*this);
            m_farm.RegisterPane(pane);
            Shed& shed = *m_farm.FactoryCreateShed();
            m_farm.GetField(kEdges[i % 4])->GetRootPaddock()->AddChild(shed, nullptr, {}, false);
            shed.AddPane(pane, nullptr, false, false);
        }
        LayOut();
        // Saved once the panes are laid out. Restore puts back this same state on every call.
        m_farm.GetProperties(&m_layout);
    }

    void Restore()
    {
        m_farm.SetProperties(&m_layout);
        LayOut();
        Repaint();
    }

    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        m_farm.DoRecalcLayout(m_rectBorder);
        CFrameWnd::RecalcLayout(bNotify);
    }

private:
    void LayOut()
    {
        m_farm.UpdateLayout();
        RecalcLayout();
    }

    Farm m_farm{*this, false, false};
    Kernel::CPropertyNode m_layout;
};

Medians AgainstBareFrame(int nPanes, void (*pfnStep)(DockedFrame&))
{
    DockedFrame docked(nPanes);
    BareFrame bare(nPanes);
    // Both frames are created at the same place, so the other is hidden to keep it from covering
    // the one being timed.
    const auto showOnly = [](TimedFrame& shown, TimedFrame& hidden) {
        hidden.ShowWindow(SW_HIDE);
        shown.ComeForward();
    };
    // The baseline is one resize of the bare frame whatever pfnStep does, so a restore is also
    // measured against a resize.
    return Compare({[&] { showOnly(docked, bare); }, [&] { pfnStep(docked); }},
                   {[&] { showOnly(bare, docked); }, [&] { bare.Resize(); }});
}

void Resize(DockedFrame& frame)
{
    frame.Resize();
}

void Restore(DockedFrame& frame)
{
    frame.Restore();
}

// Both counts divide by four, which gives 3 or 12 panes to an edge.
const Benchmark resize12("dock-resize-12", 2.5, [] { return AgainstBareFrame(12, Resize); });
const Benchmark resize48("dock-resize-48", 2.5, [] { return AgainstBareFrame(48, Resize); });
const Benchmark restore48("dock-restore-48", 5, [] { return AgainstBareFrame(48, Restore); });
} // namespace
