#pragma once

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/ImageListDrag.h>
#include <OrvelFramework/ListCtrl.h>
#include <OrvelUI/Export.h>

#include <vector>

/// A report list with full-row selection and hot tracking, whose rows the user reorders by dragging: the selected
/// rows follow the pointer as a picture, the row under it is marked as the drop target, the list scrolls by itself
/// near its top and bottom, and the rows land in their order with their texts, images, states and data. Delete
/// removes the selected rows.
class ORVELUI_API GAXListCtrl : public CListCtrl
{
public:
    GAXListCtrl();
    ~GAXListCtrl() override;

    using CListCtrl::Create;

    /// Brings the row at the larger index to the smaller one; neighbours exchange places. Nothing for an index
    /// outside the rows.
    void MoveItem(int nIndex1, int nIndex2);

    /// The row under the point, the row count just below the last row, else -1.
    virtual int DragHitTest(CPoint point);
    /// Called after rows have been dropped or moved.
    virtual void OnReordered();
    /// Takes the drop mark from the old row and gives it to the new one; -1 and rows past the end are skipped.
    virtual void RedrawDropTarget(int nOld, int nNew);

    int GetMouseDownItem() const { return m_nMouseDownItem; }
    void SetMouseDownItem(int nItem) { m_nMouseDownItem = nItem; }
    CImageList* GetDragImage() const { return m_pDragImage; }
    /// The list deletes the picture.
    void SetDragImage(CImageList* pImage);
    bool GetDragging() const { return m_bDragging; }
    void SetDragging(bool bDragging) { m_bDragging = bDragging; }
    int GetDropTarget() const { return m_nDropTarget; }

    /// While the pointer is within this many pixels of the top (below the header) or the bottom.
    static constexpr int kScrollMargin = 10;
    static constexpr UINT_PTR kScrollTimer = 213;
    static constexpr UINT kScrollPeriod = 32;

protected:
    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnBeginDrag(NMHDR* pHeader, LRESULT* pResult);
    BOOL OnPassedOn(NMHDR* pHeader, LRESULT* pResult);
    BOOL OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    /// -1 to scroll up, 1 down, 0 not at all.
    int ScrollCode() const;
    /// Moves the picture to the client point and marks the row under it as the drop target.
    void DragOver(CPoint point);
    void EndDrag();
    /// Inserts a copy of the row at the place, with its texts, images, selected and focused state and data, and
    /// answers its index or -1.
    int CopyRow(int nFrom, int nTo);
    std::vector<int> SelectedRows() const;

    int m_nMouseDownItem = -1;
    CImageList* m_pDragImage = nullptr;
    int m_nDropTarget = -1;
    bool m_bDragging = false;
    UINT_PTR m_nScrollTimer = 0;
    ImageListDrag m_drag;
};

/// Sizes the columns in the mask (bit 0 for column 0) to their contents and, with the header shown, to their headings;
/// with `bFillRemaining`, the other columns share the rest of the client width in proportion to their widths.
ORVELUI_API void GAXSetColumnWidthsFromContent(CListCtrl* pList, DWORD dwColumnMask, bool bFillRemaining);
