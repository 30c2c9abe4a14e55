#pragma once

// What the sources that deal with dock bars share.

#include <OrvelFramework/DockBar.h>

/// Lets the geometry of rows be written once: x runs along a row and y across it, also where the rows are columns.
/// Turning twice gives the original.
struct RowAxes
{
    bool bHorz;

    CSize Turn(CSize size) const { return bHorz ? size : CSize(size.cy, size.cx); }
    CRect Turn(const CRect& rect) const { return bHorz ? rect : CRect(rect.top, rect.left, rect.bottom, rect.right); }
};

/// The index of the row end at or after an index.
inline int RowEndFrom(const CArray<DockEntry>& entries, int nIndex)
{
    while (nIndex < entries.GetSize() && !entries[nIndex].IsRowEnd())
        ++nIndex;
    return nIndex;
}

/// A docked bar's window in the client area of its dock bar.
inline CRect RectInDockBar(const CControlBar& bar)
{
    CRect rect = bar.GetWindowRect();
    bar.m_pDockBar->ScreenToClient(&rect);
    return rect;
}

/// The dock bars of a frame, which may be null, with the floating ones.
inline std::vector<CDockBar*> DockBarsOf(const CFrameWnd* pFrame)
{
    std::vector<CDockBar*> dockBars;
    if (!pFrame)
        return dockBars;
    for (CControlBar* pBar : pFrame->m_listControlBars)
    {
        if (pBar->IsDockBar())
            dockBars.push_back(static_cast<CDockBar*>(pBar));
    }
    return dockBars;
}
