/*
 * Shows documents by their stored preview pictures, as cells in a gallery and singly in a preview
 * window laid over a dialog control. A cell reads the picture and the title from the document in
 * LoadPreview, owns the picture, and fits it into its rectangle each time it paints, with the name
 * in a strip below. The gallery is a base grid without gaps or borders that takes only cells whose
 * ValidContents holds. The preview window owns whatever SetPreview gives it and shows a text while
 * it has none.
 */
#include <OrvelUI/colour/swatches/GAXKTFFSwWnd.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/colour/SwatchesIds.h>

#include <OrvelCommon/KTFileName.h>
#include <OrvelCommon/KTGuiFont.h>

#include <memory>

namespace
{
/// At 96 DPI, like the cell's size; both grow with the screen's resolution.
constexpr int kSmallestMargin = 15;
constexpr int kSideMargin = 10;
/// The window class bit that the preview window has always carried.
constexpr DWORD kPreviewClassBit = 0x1000;

// Null for a cell of another class; the comparison operators below rely on that to answer FALSE
// for it.
const GAXKTFFSwCell* AsDocumentCell(const GAXSwatchCell& cell)
{
    return dynamic_cast<const GAXKTFFSwCell*>(&cell);
}
} // namespace

// The cell.

int GAXKTFFSwCell::NameLineHeight()
{
    // Measured once per process: DT_CALCRECT sizes the rectangle and draws nothing, and the static
    // keeps the result for every later cell.
    static const int nHeight = [] {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CRect rc(0, 0, 0, 0);
        ::DrawTextW(dc.m_hDC, L"ABC", -1, &rc, DT_CALCRECT | DT_SINGLELINE);
        return rc.Height();
    }();
    return nHeight;
}

GAXKTFFSwCell::GAXKTFFSwCell()
{
    // Fills the stored height now, so that layout and painting later just read it.
    NameLineHeight();
}

GAXKTFFSwCell::GAXKTFFSwCell(const wchar_t* pszPath)
{
    NameLineHeight();
    LoadPreview(pszPath);
}

GAXKTFFSwCell::~GAXKTFFSwCell()
{
    delete m_pPreview;
}

// Replaces the picture, name and path together, and returns whether the document gave a picture. A
// null path is treated as an empty one, and a summary that cannot be read leaves the name empty.
bool GAXKTFFSwCell::LoadPreview(const wchar_t* pszPath)
{
    // Copied before any member changes, so pszPath may point into this cell's own m_strPath.
    const CString strPath(pszPath ? pszPath : L"");
    {
        const KTFFStorage storage(strPath, 1);
        delete m_pPreview;
        // Cleared before the call, so that if StoragePreview supplies nothing the cell holds null
        // instead of the deleted picture.
        m_pPreview = nullptr;
        storage.StoragePreview(m_pPreview, nullptr, 1);
        const auto pSummary = std::make_unique<KTFFSummaryInfo>();
        if (storage.StorageSummaryInfo(pSummary.get(), nullptr, 1))
            m_strName = pSummary->GetTitle();
        else
            m_strName.Empty();
    }
    m_strPath = strPath;
    m_strFileName = ExtractFileNameFromPath(m_strPath);
    m_strTitle = ExtractTitleFromName(m_strFileName);
    return m_pPreview != nullptr;
}

CString GAXKTFFSwCell::ExtractFileNameFromPath(const CString& strPath)
{
    return KTFileName(strPath).GetTitle();
}

CString GAXKTFFSwCell::ExtractTitleFromName(const CString& strFileName)
{
    return KTFileName(strFileName).GetName();
}

// Shrinks rc in place. The margin above and below is the larger of the name's line height and the
// scaled minimum: at 96 DPI with a 16-pixel line, a 100 by 100 cell leaves 80 by 68 before the fit
// to the picture's proportions. Because the margin is at least one text line, the name strip in
// Paint stays clear of the picture.
void GAXKTFFSwCell::CalculatePreviewPos(CRect& rc)
{
    const int nMargin = std::max(NameLineHeight(), GAXUtil::ScaleToScreen(kSmallestMargin));
    rc.DeflateRect(GAXUtil::ScaleToScreen(kSideMargin), nMargin);
    if (m_pPreview)
        KTFFPreview::CalculateMaximumAspectRect(rc, m_pPreview->GetExtent());
}

// Without a preview nothing at all is drawn, neither name nor selection edge. For a drag picture
// only the preview is drawn, again without name and edge.
void GAXKTFFSwCell::Paint(CDC* const pDC, CRect rc, tagPaintInfo info)
{
    if (!m_pPreview)
        return;
    CRect rcPreview = rc;
    CalculatePreviewPos(rcPreview);
    if (info.lPurpose & kPaintDragImage)
    {
        m_pPreview->DrawInto(pDC, rcPreview, 1);
        return;
    }
    if (m_pPreview->GetKind() == KTFFPreview::KeepsPlacedRect)
    {
        // This kind draws at the rectangle it has stored, so the rectangle is updated first, and
        // only when scrolling or resizing has moved it.
        if (m_pPreview->GetPlacedRect() != rcPreview)
            m_pPreview->SetPlacedRect(rcPreview);
        m_pPreview->Draw(pDC);
    }
    else
        m_pPreview->DrawInto(pDC, rcPreview, 1);

    CRect rcName(rc.left, rc.bottom - NameLineHeight(), rc.right, rc.bottom);
    {
        const ScopedSelect font(pDC->m_hDC, KTGuiFont::Instance());
        // Transparent text keeps the cell's background behind the letters; the old mode is put
        // back because the DC is shared with the cells painted after this one.
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        DrawCellName(pDC, m_strName, rcName);
        pDC->SetBkMode(nOldMode);
    }
    PaintBorder(pDC, &rc);
}

void GAXKTFFSwCell::DrawCellName(CDC* pDC, CString& strName, CRect& rc)
{
    // DT_NOPREFIX prints an ampersand in a document's name as it is instead of underlining the
    // next letter.
    pDC->DrawText(strName, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Draws a sunken edge two pixels wide around a selected cell. Fills of different colours do not
// overlap: the dark top and left lines stop where the light right and bottom lines begin.
void GAXKTFFSwCell::PaintBorder(CDC* pDC, CRect* pRect)
{
    if (!m_bSelected)
        return;
    const long L = pRect->left, T = pRect->top, R = pRect->right, B = pRect->bottom;
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF darkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF light = ::GetSysColor(COLOR_3DLIGHT);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    pDC->FillSolidRect(CRect(L, T, R - 1, T + 1), shadow);
    pDC->FillSolidRect(CRect(L, T, L + 1, B - 1), shadow);
    pDC->FillSolidRect(CRect(L + 1, T + 1, R - 2, T + 2), darkShadow);
    pDC->FillSolidRect(CRect(L + 1, T + 1, L + 2, B - 2), darkShadow);
    pDC->FillSolidRect(CRect(R - 1, T, R, B), light);
    pDC->FillSolidRect(CRect(L, B - 1, R, B), light);
    pDC->FillSolidRect(CRect(R - 2, T + 1, R - 1, B - 1), highlight);
    pDC->FillSolidRect(CRect(L + 1, B - 2, R - 1, B - 1), highlight);
}

void GAXKTFFSwCell::ToolTip(CString&, int& bShow)
{
    bShow = 0;
}

void GAXKTFFSwCell::StatusHint(CString&, int& bShow)
{
    bShow = 0;
}

// The preview held at this moment learns the window handle, so a cell should have its preview
// loaded, and the swatch its window, before the two are joined. A null swatch takes the handle
// away again.
void GAXKTFFSwCell::SetParentSwatch(const GAXSwatchWnd* const pSwatch)
{
    GAXSwatchCell::SetParentSwatch(pSwatch);
    if (m_pPreview)
        m_pPreview->SetOwnerWindow(pSwatch ? pSwatch->m_hWnd : nullptr);
}

// Compare is case-sensitive, so names that differ only in case are different documents here and
// sort apart.
BOOL GAXKTFFSwCell::operator==(const GAXSwatchCell& other) const
{
    const GAXKTFFSwCell* pOther = AsDocumentCell(other);
    return pOther && GetKTFFName().Compare(pOther->GetKTFFName()) == 0;
}

BOOL GAXKTFFSwCell::operator<(const GAXSwatchCell& other) const
{
    const GAXKTFFSwCell* pOther = AsDocumentCell(other);
    return pOther && GetKTFFName().Compare(pOther->GetKTFFName()) < 0;
}

// In an image-list mask white is transparent and black is opaque, so only the picture's rectangle
// is carried along in a drag. InitDragImage paints the cell into the drag bitmap first, and the
// placed rectangle is read after that.
void GAXKTFFSwCell::EditDragMask(CDC& dcMask, CRect* pRect)
{
    if (!m_pPreview || !pRect)
        return;
    dcMask.FillSolidRect(pRect, RGB(255, 255, 255));
    dcMask.FillSolidRect(&m_pPreview->GetPlacedRect(), RGB(0, 0, 0));
}

// The gallery.

IMPLEMENT_DYNAMIC(GAXKTFFSwWnd, GAXSwatchWnd)

BEGIN_MESSAGE_MAP(GAXKTFFSwWnd, GAXSwatchWnd)
END_MESSAGE_MAP()

GAXSwatchWnd::tagCreateAppearance GAXKTFFSwWnd::Appearance(GAXSwatchWnd::ScrollBarLook look)
{
    GAXSwatchWnd::tagCreateAppearance appearance;
    appearance.lGapX = 0;
    appearance.lGapY = 0;
    appearance.lCellWidth = GAXUtil::ScaleToScreen(kCellWidth);
    appearance.lCellHeight = GAXUtil::ScaleToScreen(kCellHeight);
    // With a count of 0 the base's point form works out no rows and a height of 0, so a gallery
    // created that way has to be sized afterwards.
    appearance.lCellCount = 0;
    appearance.lBorderMode = 0;
    appearance.lScrollBarLook = look;
    appearance.lVertPolicy = ShowWhenNeeded;
    appearance.lHorzPolicy = ShowWhenNeeded;
    appearance.lFixedColumn = 0;
    return appearance;
}

BOOL GAXKTFFSwWnd::Create(const CWnd* const pParent, CRect rc, GAXSwatchWnd::ScrollBarLook look, UINT nID)
{
    return GAXSwatchWnd::Create(pParent, rc, Appearance(look), nID);
}

BOOL GAXKTFFSwWnd::Create(const CWnd* const pParent, CPoint pt, GAXSwatchWnd::ScrollBarLook look, long lColumns,
                          UINT nID)
{
    // Unqualified, so that a host's override of the long point form is the one that runs.
    return Create(pParent, pt, lColumns, Appearance(look), nID, WS_CHILD | WS_VISIBLE, 0);
}

// A refused cell is not stored, so it stays with the caller; an accepted one is deleted by the
// window unless it is marked as container-owned.
BOOL GAXKTFFSwWnd::AddCell(long lIndex, GAXSwatchCell* const pCell)
{
    if (!pCell || !pCell->ValidContents())
        return FALSE;
    return GAXSwatchWnd::AddCell(lIndex, pCell);
}

// The preview window.

BEGIN_MESSAGE_MAP(GAXKTFFPreviewWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

GAXKTFFPreviewWnd::GAXKTFFPreviewWnd() : m_strNoPreview(GAXLoadString(IDS_GAX_NO_PREVIEW)) {}

// The window goes before the picture, since its paint and erase handlers read m_pPreview.
GAXKTFFPreviewWnd::~GAXKTFFPreviewWnd()
{
    if (m_hWnd)
        DestroyWindow();
    delete m_pPreview;
}

// Puts this window in the place of the control nID, which is hidden, and takes over its id. The
// control may sit in a nested child window, so the new window is made a child of the control's
// direct parent, and the rectangle is converted to that parent's client coordinates.
BOOL GAXKTFFPreviewWnd::CreateOver(CWnd* pParent, UINT nID)
{
    CWnd* pControl = pParent ? pParent->GetDescendantWindow(static_cast<int>(nID)) : nullptr;
    if (!pControl)
        return FALSE;
    CWnd* pControlParent = pControl->GetParent();
    CRect rc;
    pControl->GetWindowRect(rc);
    pControlParent->ScreenToClient(rc);
    pControl->ShowWindow(SW_HIDE);
    const LPCWSTR pszClass = AfxRegisterWndClass(0, nullptr, nullptr, nullptr);
    if (!CreateEx(WS_EX_CLIENTEDGE, pszClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kPreviewClassBit, rc,
                  pControlParent, nID))
        return FALSE;
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

// Takes ownership of pPreview and deletes the one before. Passing the current pointer again
// deletes nothing and only refits and redraws it; without a window the preview is stored and
// nothing is drawn.
void GAXKTFFPreviewWnd::SetPreview(KTFFPreview* pPreview)
{
    if (pPreview != m_pPreview)
    {
        delete m_pPreview;
        m_pPreview = pPreview;
    }
    if (!m_hWnd)
        return;
    if (m_pPreview)
    {
        CRect rc;
        GetClientRect(rc);
        KTFFPreview::CalculateMaximumAspectRect(rc, m_pPreview->GetExtent());
        m_pPreview->SetOwnerWindow(m_hWnd);
        CClientDC dc(this);
        // OnPaint hands Draw no rectangle; the one fitted to the client area is passed here.
        m_pPreview->DrawInto(&dc, rc, 0);
    }
    Invalidate(TRUE);
    UpdateWindow();
}

void GAXKTFFPreviewWnd::SetNoPreview(const CString& text)
{
    // The text has to be stored first, because SetPreview repaints at once through UpdateWindow.
    m_strNoPreview = text;
    SetPreview(nullptr);
}

void GAXKTFFPreviewWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_pPreview)
    {
        // BeginPaint runs OnEraseBkgnd on this same DC, and that may have cut the picture's
        // rectangle out of the clip region. Dropping the region here lets the picture be drawn
        // there.
        dc.SelectClipRgn(nullptr);
        m_pPreview->Draw(&dc);
        return;
    }
    CRect rc;
    GetClientRect(rc);
    const ScopedSelect font(dc.m_hDC, KTGuiFont::Instance());
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(m_strNoPreview, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetBkMode(nOldMode);
}

// For an image-list preview the picture's own area is left out of the white fill, so it does not
// flash white before each redraw. TRUE tells Windows that the background is done.
BOOL GAXKTFFPreviewWnd::OnEraseBkgnd(CDC* pDC)
{
    if (m_pPreview && m_pPreview->IsKindOf(RUNTIME_CLASS(KTFFLTImageListPreview)))
    {
        const CRect& rc = m_pPreview->GetPlacedRect();
        pDC->ExcludeClipRect(&rc);
    }
    CRect rc;
    GetClientRect(rc);
    pDC->PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), WHITENESS);
    return TRUE;
}
