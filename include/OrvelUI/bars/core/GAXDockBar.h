#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/DockBar.h>

/// The dock bar of the library's frames, at a side or floating. Rows never wrap, whereas columns do. Toolbars wrap to
/// its length, and are widened to their column. It is skinned by the styles "toolbar"/"right" and "toolbar"/"outer".
class ORVELUI_API GAXDockBar : public CDockBar
{
    DECLARE_DYNCREATE(GAXDockBar)

public:
    explicit GAXDockBar(BOOL bFloating = FALSE) : CDockBar(bFloating) {}

    /// Also asks the frame for another layout when a bar that is no GAXControlBar has changed its size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    /// The first visible bar after an index of m_arrBars, or null at the end of that row.
    virtual CControlBar* NextVisibleBarThisRow(int nIndex);
    /// Only toolbars are told to commit.
    CSize CalcBarSize(CControlBar* pBar, CSize sizeAvailable, BOOL bCommit) override;
    /// The width of the widest visible vertical bar from an index to the end of its row, or 0.
    int WidestBarThisRow(int nFirst, CSize sizeAvailable);

protected:
    bool WrapsRows(bool bHorz) const override { return !bHorz; }
    void BeginRow(int nFirst, CSize sizeAvailable) override;
    CSize FitBarToRow(CControlBar* pBar, CSize size, CSize sizeAvailable) override;

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnNcPaint();
    /// For a derived class to enter in its map under WM_SIZEPARENT. Unlike the usual handler, it does not repaint a
    /// dock bar that only changes its thickness.
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int m_nRowWidth = 0;
};

/// The dock bar in the floating frame of a studio barlet. Layouts leave it out.
class ORVELUI_API BarletDockBar : public GAXDockBar
{
    DECLARE_DYNAMIC(BarletDockBar)

public:
    using GAXDockBar::GAXDockBar;
};
