#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/Module.h>
#include <OrvelUI/Export.h>

#include <optional>

/// A static that shows one cell of a bitmap resource that is a grid of equal cells, or a whole PNG over its parent's
/// background. It takes the size of the cell: round its old middle with SS_CENTERIMAGE. With SS_REALSIZEIMAGE it keeps
/// its size instead, and centres the cell.
class ORVELUI_API GAXBitmapCtrl : public CStatic
{
public:
    /// Cells are counted row by row from the top left. A count below 1 stands for 1.
    void SetBitmap(UINT nBitmapID, int nCell = 0, int nColumns = 1, int nRows = 1);

    // These only store their setting, so call them before SetBitmap.
    void SetPng(bool bPng) { m_bPng = bPng; }
    /// Whether a colour table's classic greys become the button colours, and its magenta the window colour, as at
    /// first.
    void SetSysColor(bool bSysColours) { m_bSysColours = bSysColours; }
    /// The module that has the resource; at first the application's.
    void SetInstance(HINSTANCE hInstance) { m_hInstance = hInstance; }

protected:
    /// Works out the cell's size, and fits the window to it. Nothing changes when the resource is missing.
    void OnBitmapChanged();

    int OnCreate(CREATESTRUCT* pCreate);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnEnable(BOOL bEnable);

    /// On a display with a palette, whether a bitmap in its own colours shares the standard one or brings its own.
    bool m_bStandardPalette = true;

    DECLARE_MESSAGE_MAP()

private:
    std::optional<CSize> ReadCellSize() const;
    void FitWindow();

    CRect CellTarget() const;
    CPoint CellSource() const;
    void DrawPng(CDC& dc) const;
    void DrawInSysColours(CDC& dc) const;
    void DrawInOwnColours(CDC& dc) const;

    HINSTANCE m_hInstance = AfxGetResourceHandle();
    UINT m_nBitmapID = 0;
    int m_nCell = 0;
    int m_nColumns = 1;
    int m_nRows = 1;
    CSize m_cellSize;
    bool m_bPng = false;
    bool m_bSysColours = true;
    /// A window that keeps its size has been given the room for its sunken edge.
    bool m_bEdgeAllowed = false;
};

/// Binds a dialog's static to a GAXBitmapCtrl, and sets its bitmap.
ORVELUI_API void DDX_BitmapControl(CDataExchange* pDX, int nIDC, CWnd& control, UINT nBitmapID, int nCell = 0,
                                   int nColumns = 1, int nRows = 1);
/// The same for a bitmap that keeps its own colours.
ORVELUI_API void DDX_BitmapControlHC(CDataExchange* pDX, int nIDC, CWnd& control, UINT nBitmapID, int nCell = 0,
                                     int nColumns = 1, int nRows = 1);
