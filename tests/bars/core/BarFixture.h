/*
 * Gives the bar tests a frame with dock bars, bars that show their protected state, and helpers
 * that place them. BarTest opens the frame before a derived fixture builds its members, NewBar
 * creates bars in that frame, and DockRow puts them side by side. BarTest owns the bar objects,
 * while a frame deletes itself once its window is destroyed, so CloseFrame takes down the window
 * first and the objects after it.
 */
#pragma once

#include <support/Support.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>

/// A bar that shows a test what a derived one sees.
class OpenBar : public GAXControlBar
{
public:
    using GAXControlBar::GetEdgeHTCode;
    using GAXControlBar::GetEdgeRect;
    using GAXControlBar::m_arrBars;
    using GAXControlBar::m_bDragShowContent;
    using GAXControlBar::m_biHide;
    using GAXControlBar::m_bIntegralSize;
    using GAXControlBar::m_dwSCBStyle;
    using GAXControlBar::m_szMin;

    // In screen coordinates. The gripper is taken to run down the left side of a bar docked at the
    // top or bottom, and along the top of any other.
    POINT Gripper() const { return IsHorzDocked() ? OnWindow(7, 30) : OnWindow(30, 7); }
    POINT CloseButton() const { return m_biHide.GetRect().CenterPoint() + GetWindowRect().TopLeft(); }
    CPoint Edge(UINT nHitTest) const
    {
        CRect rect;
        EXPECT_TRUE(GetEdgeRect(GetWindowRect(), nHitTest, rect));
        return rect.CenterPoint();
    }
    CSize Size() const { return GetWindowRect().Size(); }
    CRect Place() const { return WindowRectIn(m_hWnd, ::GetParent(m_hWnd)); }

private:
    CPoint OnWindow(int x, int y) const { return GetWindowRect().TopLeft() + CSize(x, y); }
};

/// A frame with the library's dock bars round a plain pane.
class DockingFrame : public CFrameWnd
{
public:
    static constexpr CSize kClient{600, 500};

    static DockingFrame* Open()
    {
        auto* pFrame = new DockingFrame;
        pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(GAXMiniDockFrameWnd);
        pFrame->Create(nullptr, L"Bars", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
        pFrame->pane.Create(L"STATIC", L"", WS_VISIBLE | SS_NOTIFY, CRect(), pFrame, AFX_IDW_PANE_FIRST);
        pFrame->EnableDocking(CBRS_ALIGN_ANY);
        pFrame->SetClientSize(kClient);
        pFrame->ActivateFrame();
        return pFrame;
    }

    void SetClientSize(CSize size)
    {
        CRect rect(CPoint(150, 150), size);
        // Grows the client rectangle by the frame's borders, so the client area, not the window,
        // starts at (150, 150).
        CalcWindowRect(&rect);
        MoveWindow(rect);
    }

    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        ++nLayouts;
        CFrameWnd::RecalcLayout(bNotify);
    }

    CWnd pane;
    int nLayouts = 0;

private:
    CDockBar* NewDockBar() const override { return new GAXDockBar; }
};

class BarTest : public UiTest
{
protected:
    static constexpr UINT kFirstID = 100;
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC;

    ~BarTest() override
    {
        CloseFrame();
        KTStyleClass::GetInstance().Reset();
    }

    /// A bar with gripper and close button, which is not docked yet.
    template <class Bar = OpenBar>
    Bar& NewBar(CSize size, LPCWSTR pszTitle = L"Bar")
    {
        // The bar lives on the heap, so the reference stays valid while the vector grows, until
        // CloseFrame clears it.
        auto& bar = static_cast<Bar&>(*bars.emplace_back(std::make_unique<Bar>()));
        EXPECT_TRUE(bar.Create(GAXControlBar::GetUniqueBarID(pFrame, kFirstID), pszTitle, pFrame, size, TRUE, TRUE,
                               TRUE, kStyle));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        return bar;
    }

    /// Docks bars in a new row, which is laid out only when they are all there.
    void DockRow(UINT nDockBarID, std::initializer_list<CControlBar*> row)
    {
        auto& dockBar = static_cast<CDockBar&>(*pFrame->GetControlBar(nDockBarID));
        for (CControlBar* pBar : row)
        {
            dockBar.DockControlBar(pBar);
            // A null entry in m_arrBars ends a row, and DockControlBar gives each bar a row of its
            // own. Docking A and B in an empty dock bar gives null, A, null, B, null; B is at 3,
            // and removing entry 2 joins the rows.
            if (pBar != *row.begin())
                dockBar.m_arrBars.RemoveAt(dockBar.FindBar(pBar) - 1);
        }
        user.Settle();
    }

    void CloseFrame()
    {
        // The member is null before the window goes, so the destructor may call this again after a
        // test has.
        if (pFrame)
            std::exchange(pFrame, nullptr)->DestroyWindow();
        bars.clear();
    }

    DockingFrame* pFrame = DockingFrame::Open();
    std::vector<std::unique_ptr<GAXControlBar>> bars;
};
