#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <memory>
#include <vector>

/// The user's custom colours: the buttons "Add Custom" and "Delete Custom" on the left and, to their right, a grid
/// of colour cells, twelve to a row, that scrolls when they do not fit.
///
/// A click on a cell selects it and sends WM_CUSTOMCOLOURSELECTED (wParam the colour) to the parent. Add, or
/// WM_CUSTOMCOLOURADD, asks the parent for the colour with WM_CUSTOMCOLOURGETCURRENT, whose wParam points to a
/// COLORREF to fill (black if the parent leaves it), appends it, selects it and shows the last row. Delete removes
/// the selected cell; the later ones close up.
///
/// The owner may add colours before `Create`, and read them after the window has gone. The grid erases only what
/// it paints and leaves the rest to its parent's background.
class ORVELUI_API GAXCustomColourWnd : public CWnd
{
public:
    GAXCustomColourWnd() = default;
    ~GAXCustomColourWnd() override;

    /// Answers whether the window was made. A window 116 pixels wide or less has no room for cells.
    virtual int Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    /// Answers the new cell's index. It neither repaints nor selects.
    int AddColour(COLORREF colour);
    /// Neither repaints nor tells the parent.
    void SetSel(int nIndex) { m_nSelected = nIndex; }

    /// Walk the colours, front to back; null past the end. The colours stay the grid's, and stay put while it lives.
    unsigned long* GetFirstColour();
    unsigned long* GetNextColour();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    void OnAddColour();
    void OnDeleteColour();
    LRESULT OnAddCustomColour(WPARAM wParam, LPARAM lParam);
    /// Shows the last row when they do not all fit.
    void UpdateScrollbar();
    void DrawItem(CDC* pDC, int nIndex);

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouse(UINT nFlags, CPoint pt);

    DECLARE_MESSAGE_MAP()

    std::vector<std::unique_ptr<unsigned long>> m_colours;
    int m_nColumns = 12;
    CButton m_btnAdd;
    CButton m_btnDelete;
    CRect m_rcClient;
    CRect m_rcGrid;
    CFont m_fontButtons;
    CScrollBar m_scrollBar;
    int m_nScrollOffset = 0;
    int m_nSelected = 0;
    int m_nEnumerated = 0;
    float m_fCellSize = 0;

private:
    bool HasCells() const { return m_fCellSize > 0; }
    /// Where a cell is painted, scrolled.
    CRect CellRect(int nIndex) const;
    /// The cell under a client point, or -1.
    int CellAt(CPoint pt) const;
    void ShowPickCursor(CPoint pt) const;
    void Repaint();
};
