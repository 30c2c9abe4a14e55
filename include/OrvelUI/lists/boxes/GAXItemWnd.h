#pragma once

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

class CDC;
class CMenu;

/// The base of windows that show a scrolling grid of items of one size: swatches, characters, thumbnails. It lays the
/// items out row by row (or column by column), keeps a caret item, scrolls by whole rows and columns with the bars,
/// the wheel and the keys, paints off screen, gives each item a tip and a context menu, and tells the parent of caret
/// changes as a list box does (LBN_SELCHANGE). It answers LB_GETCURSEL and LB_SETCURSEL.
///
/// A derived class gives the number of items and their size, and draws each item.
class ORVELUI_API GAXItemWnd : public CWnd
{
public:
    GAXItemWnd();

    /// A window of a class with the arrow cursor; answers nonzero on success.
    int Create(CRect& rect, CWnd* pParent, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
               DWORD dwExStyle = 0);
    using CWnd::Create;

    /// The caret when it names an item, else -1.
    virtual int GetCurSel() const;
    int GetCaretIndex() const { return GetCurSel(); }
    virtual void SetCurSel(int nItem);
    /// Moves the caret without telling the parent; -1 for none.
    void SetCaretIndex(int nItem);
    void MakeItemVisible(int nItem);
    void InvalidateItem(int nItem);

    /// The colour behind the items; set it before the window paints, as it repaints nothing.
    virtual COLORREF GetBackgroundColour() const;
    virtual void SetBackgroundColour(COLORREF colour);

    /// The list box's selection-change code, sent in the high word with WM_COMMAND.
    static constexpr WORD kSelChange = LBN_SELCHANGE;

    // The virtual operations stand in the order of their slots, so the access changes between them.

protected:
    /// `rect` is the item's rectangle and `rcUpdate` the part to paint, both in the coordinates of `pDC`. Draws the
    /// focus rectangle here, on the caret item while the window has the focus.
    virtual void OnDrawItem(CDC* pDC, int nItem, const CRect& rect, const CRect& rcUpdate);
    /// `point` is relative to the item's top-left corner. Moves the caret and tells the parent.
    virtual void OnLButtonDownItem(int nItem, UINT nFlags, CPoint point);
    /// Moves the caret and shows the item's context menu.
    virtual void OnRButtonDownItem(int nItem, UINT nFlags, CPoint point);
    /// Called when the caret has moved.
    virtual void OnSetCaretItem();
    virtual COLORREF GetBgColour() const;
    /// Leaves the text empty: no tip.
    virtual void GetToolTipText(int nItem, CString& text);
    /// Fills the item's context menu; an empty menu is not shown. Its commands come to this window.
    virtual void OnContextMenuItem(CMenu& menu, int nItem);

public:
    /// True lays the items out row by row.
    virtual bool IsRowMajor() const;
    virtual int GetItemCount() const = 0;
    /// In pixels.
    virtual CSize GetItemSize() const = 0;
    /// Items per row in a row-major layout, per column in a column-major one; at least 1.
    virtual int GetMinorCount() const;
    virtual void IndexToPos(int nItem, int& nRow, int& nColumn) const;
    /// A row or column without an item, or a minor coordinate beyond the minor count, gives -1.
    virtual int PosToIndex(int nRow, int nColumn) const;
    virtual int GetRowCount() const;
    virtual int GetColCount() const;
    /// In client coordinates; it may lie outside the client area.
    virtual CRect GetItemRect(int nItem) const;
    /// -1 where there is no item.
    virtual int PointToItem(CPoint point) const;
    /// At least 1. With `bPartial` a row that is only partly in view counts.
    virtual int GetVisibleRowCount(bool bPartial) const;
    virtual int GetVisibleColCount(bool bPartial) const;

protected:
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    void _SetCaretIndex(int nItem, bool bNotify);
    bool IsItemVisible(int nItem, bool bPartial) const;
    /// A negative column or row is left as it is. With `bSingle` the limit leaves one row or column in view, else a
    /// whole page.
    void ScrollTo(int nColumn, int nRow, bool bSingle);
    void UpdateScrollBars();
    CPoint ItemToClient(CPoint point, int nItem) const;

    int GetFirstColumn() const { return m_nFirstColumn; }
    int GetFirstRow() const { return m_nFirstRow; }

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    BOOL OnNeedText(UINT nID, NMHDR* pHeader, LRESULT* pResult);
    LRESULT OnGetCurSel(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCurSelMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    /// The step of a key from the caret, in items.
    int KeyStep(UINT nChar) const;
    /// The new first row or column for a scroll-bar code, or -1 for none.
    int ScrollTarget(UINT nSBCode, UINT nPos, int nFirst, int nVisible, int nLast) const;

    int m_nFirstColumn = 0;
    int m_nFirstRow = 0;
    int m_nCaret = -1;
    COLORREF m_clrBackground = RGB(255, 255, 255);
};
