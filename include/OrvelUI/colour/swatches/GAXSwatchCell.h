#pragma once

#include <OrvelFramework/DC.h>
#include <OrvelFramework/String.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/colour/swatches/GAXSwatchWnd.h>
#include <OrvelUI/foundation/GAXToolTip.h>

#include <memory>
#include <unordered_set>
#include <vector>

/// One cell of a swatch window: not a window, but a light object that paints itself into the rectangle the window
/// gives it, answers its tooltip and status texts, and turns the window's mouse calls into WM_COMMAND notifications
/// to the window's parent. Derive from it for cells of your own; the base paints a red patch with the text "R".
///
/// A cell has one owner: a container when it is marked container-owned, else the window that holds it.
class ORVELUI_API GAXSwatchCell
{
public:
    /// What Paint is for. `lPurpose` has bit 1 for painting into the window and bit 2 for the drag image;
    /// `lButtons` bit 1 for the left button, 2 the middle, 4 the right.
    struct tagPaintInfo
    {
        long lHot;
        long lButtons;
        long lPurpose;
    };
    static constexpr long kPaintWindow = 1;
    static constexpr long kPaintDragImage = 2;

    GAXSwatchCell() = default;
    GAXSwatchCell(const GAXSwatchCell&) = delete;
    GAXSwatchCell& operator=(const GAXSwatchCell&) = delete;
    virtual ~GAXSwatchCell();

    virtual void Paint(CDC* const pDC, CRect rc, tagPaintInfo info);
    /// Repaints the cell in its window at once; nothing without a window.
    virtual void Invalidate();
    /// `bShow` set to 0 asks for none.
    virtual void ToolTip(CString& text, int& bShow);
    virtual void StatusHint(CString& text, int& bShow);
    virtual void OnContextMenu(CPoint ptClient, CPoint ptScreen);
    virtual void OnLButtonDown(UINT nFlags);
    virtual void OnMButtonDown(UINT nFlags);
    virtual void OnRButtonDown(UINT nFlags);
    virtual void OnLButtonUp(UINT nFlags);
    virtual void OnMButtonUp(UINT nFlags);
    virtual void OnRButtonUp(UINT nFlags);
    virtual void OnLButtonDblClk(UINT nFlags);
    virtual void OnMButtonDblClk(UINT nFlags);
    virtual void OnRButtonDblClk(UINT nFlags);
    virtual void OnLButtonClk(UINT nFlags);
    virtual void OnMButtonClk(UINT nFlags);
    virtual void OnRButtonClk(UINT nFlags);
    /// The point is in the window's client coordinates. Entering shows the tooltip there.
    virtual void OnMouseEntering(UINT nFlags, CPoint pt);
    virtual void OnMouseLeaving(UINT nFlags, CPoint pt);
    /// Sends SWN_SELECTED when the state changes; selecting in a single-selection window deselects the others first.
    virtual void Selected(BOOL bSelected);
    /// Null takes the cell out of its window, and leaves it without a tooltip.
    virtual void SetParentSwatch(const GAXSwatchWnd* const pSwatch);
    /// Whether the cell has anything to show.
    virtual BOOL ValidContents() { return TRUE; }
    virtual BOOL operator==(const GAXSwatchCell& other) const;
    virtual BOOL operator<(const GAXSwatchCell& other) const;
    /// The mask is black (opaque) or white as the window prepared it; a cell may paint parts of it white.
    virtual void EditDragMask(CDC& dcMask, CRect* pRect);

    BOOL IsSelected() const { return m_bSelected; }
    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL ContainerOwned() const { return m_bContainerOwned; }
    void SetContainerOwned(BOOL bOwned) { m_bContainerOwned = bOwned; }
    bool IsXPMode() { return m_bXPMode; }
    void SetXPMode(bool bXPMode) { m_bXPMode = bXPMode; }
    /// Disabling a selected cell of a window deselects it.
    void Enable(BOOL bEnable);
    /// The window's; (0, 0) without one.
    CSize GetCellDim() const;
    CSize GetGapDim() const;
    GAXSwatchWnd* GetParentSwatch() const { return m_pParentSwatch; }

protected:
    /// Sends nothing without a window.
    virtual void SendCmd(GAXSwatchWnd::SwatchMsgs code);

    BOOL m_bContainerOwned = FALSE;
    GAXSwatchWnd* m_pParentSwatch = nullptr;
    BOOL m_bSelected = FALSE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bMouseOver = FALSE;
    BOOL m_bPressed = FALSE;
    bool m_bXPMode = false;
    bool m_bWantsToolTip = true;
    std::unique_ptr<GAXToolTip> m_pToolTip;

private:
    /// Whether a notification just sent has left the cell alive in its window.
    bool Survived(const GAXSwatchWnd* pSwatch) const;
};

/// A list of cells that a caller fills and hands to a window in one go (GAXSwatchWnd::AddCells). It deletes the
/// cells that it added, when they leave it or it goes.
///
/// A copy names the same cells but owns none of them: the original stays their owner.
class ORVELUI_API GAXSwatchCellContainer
{
public:
    GAXSwatchCellContainer() = default;
    GAXSwatchCellContainer(const GAXSwatchCellContainer& other);
    GAXSwatchCellContainer& operator=(const GAXSwatchCellContainer& other);
    virtual ~GAXSwatchCellContainer();

    /// Takes ownership of the cell. Answers 0.
    int AddCell(GAXSwatchCell* pCell);
    /// Answers 0 for an index outside 0 .. count - 1.
    int DelCell(long lIndex);
    long GetNumCells() const;
    GAXSwatchCell* CellFromIndex(long lIndex) const;

private:
    friend class GAXSwatchWnd;
    friend class GAXSwatchCell;
    /// Takes a cell that was deleted elsewhere out of the list, so that the container never reads it again. Only the
    /// containers that list the cell hear of it.
    void Forget(const GAXSwatchCell* pCell);
    void Compact();
    std::vector<GAXSwatchCell*> LiveCells() const;
    void DeleteOwned();

    std::vector<GAXSwatchCell*> m_cells;
    std::vector<bool> m_owns;                        ///< Per cell: whether this container deletes it.
    std::unordered_set<const GAXSwatchCell*> m_gone; ///< Deleted elsewhere, still to leave m_cells.
    bool m_bHoles = false;
};
