/*
 * Shows one cell of a bitmap resource laid out as a grid, or a whole PNG, in a static control.
 * SetBitmap and OnCreate both lead to OnBitmapChanged, which measures the cell and fits the window
 * to it. OnPaint fills the background and then picks one of three ways to draw. The image itself
 * is not kept: each paint loads the resource again, using the stored identifier and cell size.
 */
#include <OrvelUI/controls/text/GAXBitmapCtrl.h>

#include "foundation/BitmapResource.h"

#include <OrvelCommon/KTBitmap.h>
#include <OrvelCommon/KTDrawing.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXBitmap.h>
#include <OrvelUI/foundation/GAXSysColourBitmap.h>
#include <OrvelUI/foundation/GAXWindowsVersion.h>

#include <uxtheme.h>

#include <algorithm>
#include <utility>

namespace
{
/// What SS_SUNKEN takes from the width and from the height.
constexpr CSize kSunkenEdge(2, 2);
// DrawInSysColours replaces this colour with the window colour, so those pixels blend into the
// background.
constexpr COLORREF kKeyColour = RGB(255, 0, 255);

// The image may come back empty, which ReadCellSize tests for.
Kernel::CPtr<KTBitmap> LoadPng(HINSTANCE hModule, UINT nID)
{
    Kernel::CPtr<KTBitmap> pImage(new KTBitmap);
    pImage->Create(hModule, static_cast<WORD>(nID), L"PNG");
    return pImage;
}

/// Without a handle for a bitmap that has no colour table.
CPalette PaletteOf(const BitmapResource& bitmap)
{
    constexpr WORD kPaletteVersion = 0x300;
    // Laid out like a LOGPALETTE, which declares just one entry, with room for the largest colour
    // table.
    struct
    {
        WORD nVersion = kPaletteVersion;
        WORD nEntries = 0;
        PALETTEENTRY entries[1 << BitmapResource::kMaxPaletteDepth];
    } table;

    for (const RGBQUAD& colour : bitmap.colours)
    {
        // Colours beyond the table's room are dropped.
        if (table.nEntries < std::size(table.entries))
            table.entries[table.nEntries++] = {colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0};
    }
    CPalette palette;
    if (table.nEntries > 0)
        palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(&table));
    return palette;
}

// The control is attached to its window first, since SetBitmap resizes the window only if there is
// one. The result is null for a control of another class, and the callers then do nothing.
GAXBitmapCtrl* Bind(CDataExchange* pDX, int nIDC, CWnd& control)
{
    DDX_Control(pDX, nIDC, control);
    auto* pControl = dynamic_cast<GAXBitmapCtrl*>(&control);
    KT_VERIFY(pControl);
    return pControl;
}
} // namespace

void DDX_BitmapControl(CDataExchange* pDX, int nIDC, CWnd& control, UINT nBitmapID, int nCell, int nColumns, int nRows)
{
    if (GAXBitmapCtrl* pControl = Bind(pDX, nIDC, control))
        pControl->SetBitmap(nBitmapID, nCell, nColumns, nRows);
}

void DDX_BitmapControlHC(CDataExchange* pDX, int nIDC, CWnd& control, UINT nBitmapID, int nCell, int nColumns,
                         int nRows)
{
    if (GAXBitmapCtrl* pControl = Bind(pDX, nIDC, control))
    {
        pControl->SetSysColor(false);
        pControl->SetBitmap(nBitmapID, nCell, nColumns, nRows);
    }
}

BEGIN_MESSAGE_MAP(GAXBitmapCtrl, CStatic)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

void GAXBitmapCtrl::SetBitmap(UINT nBitmapID, int nCell, int nColumns, int nRows)
{
    m_nBitmapID = nBitmapID;
    m_nCell = nCell;
    // Columns and rows are at least 1 because ReadCellSize and CellSource divide by them.
    m_nColumns = std::max(nColumns, 1);
    m_nRows = std::max(nRows, 1);
    OnBitmapChanged();
}

int GAXBitmapCtrl::OnCreate(CREATESTRUCT* pCreate)
{
    if (CStatic::OnCreate(pCreate) == -1)
        return -1;
    // A bitmap set before the window existed was only measured; this is where the window gets its
    // size.
    OnBitmapChanged();
    return 0;
}

// ---- Sizing

void GAXBitmapCtrl::OnBitmapChanged()
{
    // If the resource cannot be read, the previous cell size and window size stay.
    if (const std::optional<CSize> size = ReadCellSize())
    {
        m_cellSize = *size;
        if (m_hWnd)
            FitWindow();
    }
    Invalidate();
}

std::optional<CSize> GAXBitmapCtrl::ReadCellSize() const
{
    if (m_bPng)
    {
        // A PNG counts as a single cell, whatever the numbers of columns and rows.
        const auto pImage = LoadPng(m_hInstance, m_nBitmapID);
        return pImage->IsEmpty() ? std::nullopt : std::optional(pImage->GetSize());
    }
    const auto bitmap = BitmapResource::Read(m_hInstance, MAKEINTRESOURCE(m_nBitmapID));
    if (!bitmap)
        return std::nullopt;
    // A bitmap of 64 by 32 with 4 columns and 2 rows has cells of 16 by 16.
    return CSize(bitmap->GetSize().cx / m_nColumns, bitmap->GetSize().cy / m_nRows);
}

void GAXBitmapCtrl::FitWindow()
{
    const DWORD dwStyle = GetStyle();
    // Taken in the parent's coordinates, which SetWindowPos expects for a child window.
    const CRect rcOld = WindowRectIn(m_hWnd, ::GetParent(m_hWnd));
    CSize size = dwStyle & SS_REALSIZEIMAGE ? rcOld.Size() : m_cellSize;
    CPoint pt = rcOld.TopLeft();

    if (dwStyle & SS_REALSIZEIMAGE)
    {
        // In this style the window keeps its size apart from one allowance for the sunken edge.
        // The flag makes sure of that; otherwise each new bitmap would make the window 2 pixels
        // larger.
        if ((dwStyle & SS_SUNKEN) && !std::exchange(m_bEdgeAllowed, true))
            size += kSunkenEdge;
    }
    else
    {
        if (dwStyle & SS_SUNKEN)
            size += kSunkenEdge;
        // Keeps the old centre: when a width of 100 shrinks to 40, the window moves 30 to the
        // right.
        if (dwStyle & SS_CENTERIMAGE)
            pt.Offset((rcOld.Width() - size.cx) / 2, (rcOld.Height() - size.cy) / 2);
    }
    SetWindowPos(nullptr, pt.x, pt.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Painting

BOOL GAXBitmapCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the whole client area itself, so erasing beforehand would only add flicker.
    return TRUE;
}

void GAXBitmapCtrl::OnEnable(BOOL)
{
    // The system's static would paint its own look at once, without a WM_PAINT.
}

void GAXBitmapCtrl::OnPaint()
{
    CPaintDC dc(this);
    // A PNG is blended, so the parent's background has to be there first to show through.
    if (m_bPng && GAXIsWindowsXPOrLater())
        ::DrawThemeParentBackground(m_hWnd, dc, GetClientRect());
    else
        ::FillRect(dc, GetClientRect(), ::GetSysColorBrush(COLOR_WINDOW));

    if (m_bPng)
        DrawPng(dc);
    else if (m_bSysColours)
        DrawInSysColours(dc);
    else
        DrawInOwnColours(dc);
}

// With SS_REALSIZEIMAGE the cell is centred: a cell of 32 in a client area of 50 starts at 9. A
// cell larger than the client area gets a negative start and is cut on both sides. In other styles
// it starts at the origin.
CRect GAXBitmapCtrl::CellTarget() const
{
    const CSize spare = GetStyle() & SS_REALSIZEIMAGE ? GetClientRect().Size() - m_cellSize : CSize();
    return {CPoint(spare.cx / 2, spare.cy / 2), m_cellSize};
}

// Cells are numbered from 0, row by row: with 4 columns of 16 by 16, cell 5 is in column 1 of row
// 1 and starts at (16, 16).
CPoint GAXBitmapCtrl::CellSource() const
{
    return {m_nCell % m_nColumns * m_cellSize.cx, m_nCell / m_nColumns * m_cellSize.cy};
}

void GAXBitmapCtrl::DrawPng(CDC& dc) const
{
    // The PNG is drawn at the size of the client area, not at its own.
    const CSize client = GetClientRect().Size();
    LoadPng(m_hInstance, m_nBitmapID)->BlendToDevice(&dc, 0, 0, client.cx, client.cy);
}

void GAXBitmapCtrl::DrawInSysColours(CDC& dc) const
{
    const COLORMAP key[] = {{kKeyColour, ::GetSysColor(COLOR_WINDOW)}};
    CBitmap bitmap;
    // If loading fails, only the background from OnPaint is seen.
    if (GAXLoadSysColourBitmap(bitmap, m_hInstance, MAKEINTRESOURCE(m_nBitmapID), key))
        GAXBitmap(&bitmap).Stretch(dc, CellTarget(), CRect(CellSource(), m_cellSize));
}

void GAXBitmapCtrl::DrawInOwnColours(CDC& dc) const
{
    const LPCWSTR pszName = MAKEINTRESOURCE(m_nBitmapID);
    const auto bitmap = BitmapResource::Read(m_hInstance, pszName);
    // A bitmap that cannot be read is replaced by a grey area with the window's text.
    if (!bitmap)
    {
        dc.FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_BTNSHADOW));
        dc.TextOut(0, 0, GetWindowText());
        return;
    }

    // Declared before the saved DC so that it is destroyed after it: the DC gets its old palette
    // back first, and a palette should not be deleted while still selected.
    const CPalette ownPalette = m_bStandardPalette ? CPalette() : PaletteOf(*bitmap);
    const ScopedSaveDC saved(dc);
    dc.SelectPalette(m_bStandardPalette ? KTStandardObjects::GetStdPalette() : &ownPalette, FALSE);
    dc.RealizePalette();

    // Clipping the whole bitmap to the cell works whichever way up its rows are stored, and however they are packed.
    const CRect rcCell = CellTarget();
    // The whole bitmap is shifted so that the wanted cell falls on the target. For a cell at (16,
    // 16) and a target at (0, 0), it starts at (-16, -16).
    const CRect rc(rcCell.TopLeft() - CSize(CellSource()), bitmap->GetSize());
    const auto* pFormat = reinterpret_cast<const BITMAPINFO*>(ResourceBytes(m_hInstance, pszName, RT_BITMAP).data());
    dc.IntersectClipRect(rcCell);
    ::StretchDIBits(dc, rc.left, rc.top, rc.Width(), rc.Height(), 0, 0, rc.Width(), rc.Height(), bitmap->bits.data(),
                    pFormat, DIB_RGB_COLORS, SRCCOPY);
}
