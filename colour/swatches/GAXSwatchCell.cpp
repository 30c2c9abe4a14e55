/*
 * Gives cells their default behaviour and keeps track of who lists and who deletes them. A cell
 * turns the mouse events that its window passes on into WM_COMMAND messages for the window's
 * parent; since a handler may delete the cell, code that goes on afterwards first asks Survived. A
 * shared map records which containers list a cell, and the cell's destructor uses it to reach
 * those containers and then its window. The container-owned flag decides whether the container or
 * the window deletes a cell.
 */
#include <OrvelUI/colour/swatches/GAXSwatchCell.h>

#include <algorithm>
#include <unordered_map>

namespace
{
constexpr COLORREF kBaseCellColour = RGB(255, 0, 0);
const wchar_t kBaseCellText[] = L"R";

/// Which containers list each cell, so that a cell deleted by one owner leaves exactly the lists that name it.
using Listings = std::unordered_multimap<const GAXSwatchCell*, GAXSwatchCellContainer*>;

// One map serves every container in the process and has no lock, so cells and containers have to
// be used from a single thread.
Listings& AllListings()
{
    static Listings listings;
    return listings;
}

void List(const GAXSwatchCell* pCell, GAXSwatchCellContainer* pContainer)
{
    AllListings().emplace(pCell, pContainer);
}

// Removes one entry per call: a cell that the same container lists twice needs two calls.
void Unlist(const GAXSwatchCell* pCell, const GAXSwatchCellContainer* pContainer)
{
    Listings& listings = AllListings();
    const auto [first, last] = listings.equal_range(pCell);
    const auto listing = std::find_if(first, last, [&](const auto& entry) { return entry.second == pContainer; });
    if (listing != last)
        listings.erase(listing);
}

/// The containers that listed the cell; none of them lists it from now on.
std::vector<GAXSwatchCellContainer*> TakeListings(const GAXSwatchCell* pCell)
{
    Listings& listings = AllListings();
    const auto [first, last] = listings.equal_range(pCell);
    std::vector<GAXSwatchCellContainer*> containers;
    for (auto listing = first; listing != last; ++listing)
        containers.push_back(listing->second);
    // Erased before the caller notifies anyone; the containers were copied out first because
    // erasing invalidates the iterators.
    listings.erase(first, last);
    return containers;
}
} // namespace

// A window that deletes a cell itself first sets the cell's parent to null, so ForgetCell runs
// only when somebody else deletes a cell that is still on show.
GAXSwatchCell::~GAXSwatchCell()
{
    for (GAXSwatchCellContainer* pContainer : TakeListings(this))
        pContainer->Forget(this);
    if (m_pParentSwatch)
        m_pParentSwatch->ForgetCell(this);
}

void GAXSwatchCell::Paint(CDC* const pDC, CRect rc, tagPaintInfo)
{
    pDC->FillSolidRect(rc, kBaseCellColour);
}

void GAXSwatchCell::Invalidate()
{
    if (m_pParentSwatch && m_pParentSwatch->m_hWnd)
        m_pParentSwatch->RePaintRequest(this);
}

void GAXSwatchCell::ToolTip(CString& text, int& bShow)
{
    text = kBaseCellText;
    bShow = 1;
}

void GAXSwatchCell::StatusHint(CString& text, int& bShow)
{
    text = kBaseCellText;
    bShow = 1;
}

void GAXSwatchCell::OnContextMenu(CPoint, CPoint)
{
    SendCmd(GAXSwatchWnd::SWN_CELLCONTEXTMENU);
}

// The command goes last because its handler may delete this cell, and nothing after it reads a
// member.
void GAXSwatchCell::OnLButtonDown(UINT)
{
    m_bPressed = TRUE;
    Invalidate();
    SendCmd(GAXSwatchWnd::SWN_LBUTTONDOWN);
}

void GAXSwatchCell::OnMButtonDown(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_MBUTTONDOWN);
}

void GAXSwatchCell::OnRButtonDown(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_RBUTTONDOWN);
}

void GAXSwatchCell::OnLButtonUp(UINT)
{
    // Kept in a local, since m_pParentSwatch cannot be read once the handler has deleted the cell.
    // The cell still counts as pressed while the handler runs.
    const GAXSwatchWnd* pSwatch = m_pParentSwatch;
    SendCmd(GAXSwatchWnd::SWN_LBUTTONUP);
    if (!Survived(pSwatch))
        return;
    m_bPressed = FALSE;
    Invalidate();
}

void GAXSwatchCell::OnMButtonUp(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_MBUTTONUP);
}

void GAXSwatchCell::OnRButtonUp(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_RBUTTONUP);
}

void GAXSwatchCell::OnLButtonDblClk(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_LBUTTONDBLCLK);
}

void GAXSwatchCell::OnMButtonDblClk(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_MBUTTONDBLCLK);
}

void GAXSwatchCell::OnRButtonDblClk(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_RBUTTONDBLCLK);
}

// Sent by the window after OnLButtonUp, when the button was pressed and released over the same
// cell.
void GAXSwatchCell::OnLButtonClk(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_LBUTTONCLK);
}

void GAXSwatchCell::OnMButtonClk(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_MBUTTONCLK);
}

void GAXSwatchCell::OnRButtonClk(UINT)
{
    SendCmd(GAXSwatchWnd::SWN_RBUTTONCLK);
}

void GAXSwatchCell::OnMouseEntering(UINT, CPoint pt)
{
    m_bMouseOver = TRUE;
    Invalidate();
    if (!m_pToolTip)
        return;
    CString text;
    int bShow = 1;
    ToolTip(text, bShow);
    m_pToolTip->SetText(text);
    m_pToolTip->Show(pt);
}

// Leaving also drops the pressed state, so a press that moves off the cell no longer looks held
// down.
void GAXSwatchCell::OnMouseLeaving(UINT, CPoint)
{
    if (m_pToolTip)
        m_pToolTip->Hide();
    m_bMouseOver = FALSE;
    m_bPressed = FALSE;
    Invalidate();
}

// Under single selection the old selection is cleared first, so a move from cell 3 to cell 5 sends
// SWN_SELECTED twice: once as 3 is deselected and once as 5 is selected. The first handler may
// already delete this cell, hence the check.
void GAXSwatchCell::Selected(BOOL bSelected)
{
    if (m_bSelected == bSelected)
        return;
    if (bSelected && m_pParentSwatch && !m_pParentSwatch->MultipleSelectEnabled() &&
        m_pParentSwatch->SelectionSize() > 0)
    {
        const GAXSwatchWnd* pSwatch = m_pParentSwatch;
        m_pParentSwatch->ClearSelection();
        if (!Survived(pSwatch))
            return;
    }
    // Compares truth, not values: going from 1 to another nonzero value is stored and repainted
    // but sends no command.
    const bool bChanged = (m_bSelected != FALSE) != (bSelected != FALSE);
    m_bSelected = bSelected;
    Invalidate();
    if (bChanged)
        SendCmd(GAXSwatchWnd::SWN_SELECTED);
}

// Called with a window when the cell joins it and with null when it leaves. The tooltip is bound
// to one window, so the old one is dropped each time and a new one is made only for a cell that
// wants it.
void GAXSwatchCell::SetParentSwatch(const GAXSwatchWnd* const pSwatch)
{
    m_pParentSwatch = const_cast<GAXSwatchWnd*>(pSwatch);
    m_pToolTip.reset();
    if (m_bWantsToolTip && m_pParentSwatch)
        m_pToolTip = std::make_unique<GAXToolTip>(*m_pParentSwatch, true, 0);
}

// Base cells are all equal and none is less than another, so Sort leaves a list of them in its
// existing order.
BOOL GAXSwatchCell::operator==(const GAXSwatchCell&) const
{
    return TRUE;
}

BOOL GAXSwatchCell::operator<(const GAXSwatchCell&) const
{
    return FALSE;
}

void GAXSwatchCell::EditDragMask(CDC&, CRect*) {}

// A change either way takes the selection off a selected cell that its window lists. That sends a
// command, after which the cell may be gone.
void GAXSwatchCell::Enable(BOOL bEnable)
{
    if (m_bEnabled == bEnable)
        return;
    m_bEnabled = bEnable;
    if (m_bSelected && m_pParentSwatch && m_pParentSwatch->IndexFromCellPtr(this) >= 0)
    {
        const GAXSwatchWnd* pSwatch = m_pParentSwatch;
        Selected(FALSE);
        if (!Survived(pSwatch))
            return;
    }
    Invalidate();
}

CSize GAXSwatchCell::GetCellDim() const
{
    return m_pParentSwatch ? m_pParentSwatch->GetCellDim() : CSize(0, 0);
}

CSize GAXSwatchCell::GetGapDim() const
{
    return m_pParentSwatch ? m_pParentSwatch->GetGapDim() : CSize(0, 0);
}

// Imitates a control's notification: id in the low word, code in the high word, window handle in
// LPARAM. SendMessage returns after the handler has run, so the cell may no longer exist when this
// method returns.
void GAXSwatchCell::SendCmd(GAXSwatchWnd::SwatchMsgs code)
{
    if (!m_pParentSwatch || !m_pParentSwatch->m_hWnd)
        return;
    const HWND hSwatch = m_pParentSwatch->m_hWnd;
    const HWND hParent = ::GetParent(hSwatch);
    if (!hParent)
        return;
    const UINT nID = static_cast<UINT>(::GetDlgCtrlID(hSwatch));
    ::SendMessageW(hParent, WM_COMMAND, MAKEWPARAM(nID, code), reinterpret_cast<LPARAM>(hSwatch));
}

// IsLive compares the pointer with a list and does not follow it, so it has to come before
// StillHolds. A null window counts as not survived.
bool GAXSwatchCell::Survived(const GAXSwatchWnd* pSwatch) const
{
    // A deleted cell leaves its window's list, so a window that no longer holds `this` has deleted it; reading a
    // member is not safe then, only the window is.
    return pSwatch && GAXSwatchWnd::IsLive(pSwatch) && pSwatch->StillHolds(this);
}

// The container.

GAXSwatchCellContainer::GAXSwatchCellContainer(const GAXSwatchCellContainer& other)
    : m_cells(other.LiveCells()), m_owns(m_cells.size(), false)
{
    // The copy names the same cells but owns none. Each is listed all the same, so that a cell's
    // deletion reaches the copy too.
    for (const GAXSwatchCell* pCell : m_cells)
        List(pCell, this);
}

GAXSwatchCellContainer& GAXSwatchCellContainer::operator=(const GAXSwatchCellContainer& other)
{
    if (this == &other)
        return *this;
    // First: the other may name cells that this one deletes, and then it names them no more.
    DeleteOwned();
    m_cells = other.LiveCells();
    m_owns.assign(m_cells.size(), false);
    for (const GAXSwatchCell* pCell : m_cells)
        List(pCell, this);
    return *this;
}

GAXSwatchCellContainer::~GAXSwatchCellContainer()
{
    DeleteOwned();
}

// Takes ownership of pCell, which must not be null, and marks it so that a window showing it
// leaves the deletion to this container.
int GAXSwatchCellContainer::AddCell(GAXSwatchCell* pCell)
{
    // Has to come before the new cell is added: memory of a deleted cell may be reused, and a new
    // cell at an address still in m_gone would be dropped as gone.
    Compact();
    m_cells.push_back(pCell);
    m_owns.push_back(true);
    List(pCell, this);
    pCell->SetContainerOwned(TRUE);
    return 0;
}

int GAXSwatchCellContainer::DelCell(long lIndex)
{
    Compact();
    if (lIndex < 0 || lIndex >= GetNumCells())
        return 0;
    GAXSwatchCell* pCell = m_cells[lIndex];
    // Both marks are needed: m_owns is false in a copied container, and AddCells of a window can
    // clear the cell's own flag to take the cell over.
    const bool bOwns = m_owns[lIndex] && pCell->ContainerOwned();
    // Taken off the map and the lists before the delete, so the cell's destructor does not call
    // back into this container.
    Unlist(pCell, this);
    m_cells.erase(m_cells.begin() + lIndex);
    m_owns.erase(m_owns.begin() + lIndex);
    if (bOwns)
        delete pCell;
    return 1;
}

// Copies the whole list in order to count it, so a loop does better to keep the result than to ask
// on each step.
long GAXSwatchCellContainer::GetNumCells() const
{
    return static_cast<long>(LiveCells().size());
}

GAXSwatchCell* GAXSwatchCellContainer::CellFromIndex(long lIndex) const
{
    const_cast<GAXSwatchCellContainer*>(this)->Compact();
    return lIndex >= 0 && lIndex < static_cast<long>(m_cells.size()) ? m_cells[lIndex] : nullptr;
}

// Runs inside the cell's destructor, so the pointer is a key to look up and must not be followed.
void GAXSwatchCellContainer::Forget(const GAXSwatchCell* pCell)
{
    // Many cells leave at once when a window that took them over is emptied, so the list closes up later, once.
    if (m_gone.empty())
        m_gone.reserve(m_cells.size());
    m_gone.insert(pCell);
    m_bHoles = true;
}

// Closes the holes in one pass and keeps the order: of A, B, C, D with B gone, C moves to slot 1
// and D to slot 2. m_owns moves in step, since both lists share their indexes.
void GAXSwatchCellContainer::Compact()
{
    if (!m_bHoles)
        return;
    size_t nKept = 0;
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (!m_gone.contains(m_cells[i]))
        {
            m_cells[nKept] = m_cells[i];
            m_owns[nKept] = m_owns[i];
            ++nKept;
        }
    m_cells.resize(nKept);
    m_owns.resize(nKept);
    m_gone.clear();
    m_bHoles = false;
}

std::vector<GAXSwatchCell*> GAXSwatchCellContainer::LiveCells() const
{
    const_cast<GAXSwatchCellContainer*>(this)->Compact();
    return m_cells;
}

// Every cell is unlisted and both lists are emptied before the first delete, so the destructors
// find no entry that leads back here. The ownership flags are read in the same pass, while all the
// cells still exist.
void GAXSwatchCellContainer::DeleteOwned()
{
    Compact();
    std::vector<GAXSwatchCell*> owned;
    for (size_t i = 0; i < m_cells.size(); ++i)
    {
        Unlist(m_cells[i], this);
        if (m_owns[i] && m_cells[i]->ContainerOwned())
            owned.push_back(m_cells[i]);
    }
    m_cells.clear();
    m_owns.clear();
    for (GAXSwatchCell* pCell : owned)
        delete pCell;
}
