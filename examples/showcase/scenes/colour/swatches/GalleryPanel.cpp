/*
 * Fills a strip with a gallery of sample files and a preview window beside it. Create makes both
 * children, and AddDocuments then writes the files to disk and offers them to the gallery,
 * counting the ones it turns down. A click comes back through OnCommand as SWN_SELECTED, upon
 * which ShowSelected reads the preview from the selected cell's file. The strip keeps its own
 * height in the frame's layout, while OnSize shares its width between the two children.
 */
#include <scenes/colour/swatches/GalleryPanel.h>

#include <app/SampleDrawings.h>
#include <app/Scene.h>
#include <scenes/colour/swatches/SwatchIds.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>

#include <cmath>
#include <memory>

namespace Showcase
{
namespace
{
constexpr int kMargin = 6;
constexpr int kGalleryColumns = 3;
/// The panel's first width and the least that is left to the preview, at 96 DPI.
constexpr int kWidth = 600;
constexpr int kSmallestPreview = 110;

constexpr SampleDrawing kDocuments[] = {
    {L"Harbour.ovd", L"Harbour at Dusk", CSize(160, 90), RGB(250, 170, 90), RGB(30, 70, 120)},
    {L"Lighthouse.ovd", L"Lighthouse", CSize(60, 120), RGB(150, 200, 240), RGB(90, 90, 80)},
    {L"Meadow.ovd", L"Meadow", CSize(100, 100), RGB(200, 230, 255), RGB(80, 160, 60)},
};
constexpr LPCWSTR kForeign = L"ReadMe.txt";

/// The columns' width; the gallery's cells grow with the screen's resolution.
int GalleryWidth()
{
    return kGalleryColumns * Scaled(GAXKTFFSwWnd::kCellWidth);
}
} // namespace

BEGIN_MESSAGE_MAP(GalleryPanel, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SIZEPARENT, &GalleryPanel::OnSizeParent)
END_MESSAGE_MAP()

BOOL GalleryPanel::Create(CWnd* pParent)
{
    const int nMargin = Scaled(kMargin);
    const int nWidth = Scaled(kWidth);
    // One row of cells, a margin above and below, and room for a horizontal scroll bar, which
    // would otherwise cover part of the cells when the gallery is narrowed.
    const int nHeight = Scaled(GAXKTFFSwWnd::kCellHeight) + 2 * nMargin + ::GetSystemMetrics(SM_CYHSCROLL);
    if (!CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, nWidth, nHeight), pParent,
                      IDC_GALLERY_PANEL))
        return FALSE;
    const CRect rcGallery(nMargin, nMargin, nMargin + GalleryWidth(), nHeight - nMargin);
    if (!m_gallery.Create(this, rcGallery, GAXSwatchWnd::RegularLook, IDC_GALLERY_SWATCHES))
        return FALSE;
    // The preview window takes the place of a plain frame, as it would of a dialog's control.
    CWnd place;
    // Never shown: it only lends its rectangle and its ID to the preview window.
    place.Create(L"STATIC", L"", WS_CHILD,
                 CRect(rcGallery.right + nMargin, nMargin, nWidth - nMargin, nHeight - nMargin), this,
                 IDC_GALLERY_PREVIEW);
    // The local wrapper must let go of the window before it goes out of scope, since CreateOver
    // still has to find it by its ID.
    place.Detach();
    m_preview.CreateOver(this, IDC_GALLERY_PREVIEW);
    AddDocuments();
    return TRUE;
}

void GalleryPanel::AddDocuments()
{
    const CString folder = WriteSampleDrawings(L"OrvelShowcaseGallery", kDocuments, kForeign,
                                               "A text file is no document: the gallery leaves it out.");
    const CString strForeign = folder + kForeign;
    // The foreign file comes third, so that a document still follows a refused one.
    for (const CString& path :
         {folder + kDocuments[0].pszFile, folder + kDocuments[1].pszFile, strForeign, folder + kDocuments[2].pszFile})
    {
        // The cell stays owned here until the gallery accepts it; a refused one is deleted at the
        // end of the turn.
        auto pCell = std::make_unique<GAXKTFFSwCell>(path.GetString());
        if (m_gallery.AddCell(-1, pCell.get()))
            pCell.release();
        else
            ++m_nRefused;
    }
}

void GalleryPanel::ShowSelected()
{
    // The cast gives null both for no selection and for another type of cell; either way the
    // preview is cleared.
    const auto* pCell = dynamic_cast<const GAXKTFFSwCell*>(m_gallery.SelectedCell(0));
    if (!pCell)
    {
        m_preview.SetPreview(nullptr);
        return;
    }
    KTFFPreview* pPreview = nullptr;
    KTFFStorage(pCell->GetKTFFPath(), 1).StoragePreview(pPreview, nullptr, 1);
    m_preview.SetPreview(pPreview);
}

void GalleryPanel::OnPaint()
{
    CPaintDC dc(this);
    dc.FillSolidRect(&dc.m_ps.rcPaint, ::GetSysColor(COLOR_BTNFACE));
}

BOOL GalleryPanel::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GalleryPanel::OnSize(UINT, int cx, int cy)
{
    // The first WM_SIZE arrives from within CWnd::Create, before the children exist.
    if (!m_gallery.m_hWnd || !m_preview.m_hWnd)
        return;
    const int nMargin = Scaled(kMargin);
    // The gallery gives way first. At 96 DPI and 300 wide it ends at 190 at the latest, and the
    // preview gets 196 to 294, the reserve of 110 less two margins.
    const int nGalleryRight = std::min<int>(nMargin + GalleryWidth(), cx - Scaled(kSmallestPreview));
    m_gallery.MoveWindow(CRect(nMargin, nMargin, nGalleryRight, cy - nMargin));
    m_preview.MoveWindow(CRect(nGalleryRight + nMargin, nMargin, cx - nMargin, cy - nMargin));
    // Sets the preview anew at the new size, which reads the selected file again on every resize.
    ShowSelected();
}

LRESULT GalleryPanel::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CRect rc = pLayout->rect;
    CRect rcWindow;
    GetWindowRect(rcWindow);
    // The height set in Create is kept, and the free rectangle ends where the strip begins.
    rc.top = pLayout->rect.bottom -= rcWindow.Height();
    AfxRepositionWindow(pLayout, m_hWnd, &rc);
    return 0;
}

BOOL GalleryPanel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_GALLERY_SWATCHES)
        return CWnd::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == GAXSwatchWnd::SWN_SELECTED)
        ShowSelected();
    // Other notifications from the gallery count as handled and go no further.
    return TRUE;
}
} // namespace Showcase
