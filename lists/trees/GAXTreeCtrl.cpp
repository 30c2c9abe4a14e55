/*
 * Draws a tree control over a tiled bitmap, and shows labels that run past the tree's right edge
 * in a pop-up laid over them. With a picture set, OnPaint has the tree draw into a memory bitmap,
 * masks out the window-coloured pixels and merges the rest with the tiles; without one the control
 * paints itself. The off-screen bitmaps are selected only while a paint runs, so resizing and
 * releasing can delete them. Mouse moves reach the tree first and are relayed to the pop-up, which
 * captures the mouse and turns clicks into tree selections. Per-item text colours sit in a map
 * read during custom draw.
 */
#include <OrvelUI/lists/trees/GAXTreeCtrl.h>

#include <OrvelFramework/Module.h>

#include <commctrl.h>

#include <vector>

namespace
{
// The largest colour table handled. ColourCount returns one more than this to say that the image
// has no table worth reading.
constexpr int kMaxPaletteColours = 256;
constexpr WORD kPaletteVersion = 0x300;
constexpr int kSelectionNameLength = 1024;
constexpr int kRepairTextLength = 255;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

/// The colour step that keeps a selected label apart from the window colour it would otherwise be masked as.
COLORREF SelectedLabelColour(bool bFocused)
{
    if (!bFocused)
        return ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    // One step in the lowest byte, downwards only where there is no room above: 0xFFFFFF gives
    // 0xFFFFFE, 0x000000 gives 0x000001.
    return highlight >= kWhite ? highlight - 1 : highlight + 1;
}

/// 2 to the power of the bits per pixel, kept from overflowing the shift for 32-bit images.
int ColourCount(const DIBSECTION& section)
{
    if (section.dsBmih.biClrUsed)
        return static_cast<int>(section.dsBmih.biClrUsed);
    const int nBits = section.dsBmih.biBitCount;
    // 4 bits give 16 and 8 bits give 256; 24 bits give 257, which sends MakePalette to the
    // halftone palette.
    return nBits > 8 ? kMaxPaletteColours + 1 : 1 << nBits;
}
} // namespace

// ---- The full-label pop-up

IMPLEMENT_DYNAMIC(GAXTreeCtrlToolTip, CWnd)

BEGIN_MESSAGE_MAP(GAXTreeCtrlToolTip, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXTreeCtrlToolTip::OnPrintClient)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ORVEL_ON_WM(WM_RBUTTONDOWN, Consume<void(UINT, CPoint)>, OnLButtonDown, call.wParam, Point(call.lParam))
    ORVEL_ON_WM(WM_MBUTTONDOWN, Consume<void(UINT, CPoint)>, OnLButtonDown, call.wParam, Point(call.lParam))
    ON_WM_LBUTTONDBLCLK()
    ORVEL_ON_WM(WM_RBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnLButtonDblClk, call.wParam, Point(call.lParam))
    ORVEL_ON_WM(WM_MBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnLButtonDblClk, call.wParam, Point(call.lParam))
END_MESSAGE_MAP()

GAXTreeCtrlToolTip::GAXTreeCtrlToolTip(GAXTreeCtrl* pTree) : m_pTree(pTree)
{
    // The tooltip window class has to be registered before CreateEx can use it.
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    // Created hidden and without an owner; RelayMouseMove later gives it a place and shows it.
    CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
             nullptr);
}

// Destroying the window here, before the base destructor runs, lets its last messages still find
// this class's handlers.
GAXTreeCtrlToolTip::~GAXTreeCtrlToolTip()
{
    if (m_hWnd)
        DestroyWindow();
}

// Takes a point in the tree's client coordinates and shows the pop-up if that point is on a label
// too long for the tree. All early returns leave the pop-up as it was.
void GAXTreeCtrlToolTip::RelayMouseMove(UINT, CPoint pt)
{
    // The pop-up takes the mouse from no one: a drag that holds it, the tree's own or a derived class's, would never
    // see its button come up.
    if (const HWND hCapture = ::GetCapture(); hCapture && hCapture != m_hWnd)
        return;
    UINT nFlags = 0;
    const HTREEITEM hItem = m_pTree->CTreeCtrl::HitTest(pt, &nFlags);
    if (!hItem || !(nFlags & TVHT_ONITEMLABEL))
        return;
    CRect rcLabel;
    if (!m_pTree->GetItemRect(hItem, rcLabel, TRUE))
        return;
    // Both rectangles must be in the tree's client coordinates before their right edges can be
    // compared. With the tree's edge at 200, a label ending at 199 is left alone and one ending at
    // 200 gets the pop-up.
    CRect rcTree = m_pTree->GetWindowRect();
    m_pTree->ScreenToClient(rcTree);
    if (rcLabel.right < rcTree.right)
        return;

    // Hide does not clear this item, and SelectTreeItem depends on that.
    m_hShownItem = hItem;
    m_text = m_pTree->GetItemText(hItem);
    m_bShowing = TRUE;
    // With the capture held, moves outside the pop-up are still sent to it, which is how
    // OnMouseMove learns that the mouse has left.
    SetCapture();
    // A pop-up window is placed in screen coordinates, so the label rectangle is converted before
    // it is used.
    m_pTree->ClientToScreen(rcLabel);
    SetWindowPos(&wndTop, rcLabel.left, rcLabel.top, rcLabel.Width(), rcLabel.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate(FALSE);
}

void GAXTreeCtrlToolTip::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

// Draws into the caller's device context through the same Paint as WM_PAINT, so both give the same
// picture.
LRESULT GAXTreeCtrlToolTip::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    Paint(*pDC);
    return 0;
}

void GAXTreeCtrlToolTip::Paint(CDC& dc)
{
    // A selected item keeps the highlight colours, so the pop-up matches the label it covers.
    const bool bSelected = m_hShownItem && m_hShownItem == m_pTree->GetSelectedItem();
    const CRect rc = GetClientRect();
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(rc, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_INFOBK));
    const COLORREF oldColour = dc.SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_INFOTEXT));
    {
        const ScopedSelect font(dc, m_pTree->GetFont());
        CRect rcText = rc;
        dc.DrawText(m_text, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
    dc.SetTextColor(oldColour);
    dc.SetBkMode(nOldMode);
}

void GAXTreeCtrlToolTip::Hide()
{
    m_bShowing = FALSE;
    // The capture is given up only if the pop-up holds it; another window's drag must not be cut
    // short.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void GAXTreeCtrlToolTip::OnMouseMove(UINT, CPoint pt)
{
    Default();
    // Captured moves can carry points outside the window. The right and bottom edges count as
    // outside: a pop-up 80 wide keeps x from 0 to 79 and hides at 80.
    if (!GetClientRect().PtInRect(pt))
        Hide();
}

// The message map sends right and middle presses here too. Nothing may touch the object after
// SelectTreeItem, since the host may have destroyed it by then.
void GAXTreeCtrlToolTip::OnLButtonDown(UINT, CPoint)
{
    Default();
    SelectTreeItem();
}

void GAXTreeCtrlToolTip::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    // The double click is passed on only while the tree is alive, because SendDblClk reads
    // m_pTree.
    if (SelectTreeItem())
        SendDblClk();
}

// Moves the click from the pop-up to the tree: hides, selects the shown item, then focuses the
// tree. Returns false if the tree went away during either step, after which no member of this
// object may be used.
bool GAXTreeCtrlToolTip::SelectTreeItem()
{
    Hide();
    // The host hears of the new selection, and may close the tree, and with it this pop-up.
    const WindowWatch tree(*m_pTree);
    m_pTree->Select(m_hShownItem, TVGN_CARET);
    if (!tree.IsAlive())
        return false;
    // Changing the focus can also run host code, so the local watch is asked once more instead of
    // any member.
    m_pTree->SetFocus();
    return tree.IsAlive();
}

void GAXTreeCtrlToolTip::SendDblClk()
{
    // The click landed on the pop-up, so the tree never saw it. The header carries the tree's
    // handle and ID, and the parent handles it like the tree's own notification.
    NMHDR header{m_pTree->GetSafeHwnd(), static_cast<UINT_PTR>(m_pTree->GetDlgCtrlID()), static_cast<UINT>(NM_DBLCLK)};
    ::SendMessage(::GetParent(m_pTree->GetSafeHwnd()), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// ---- The tree

IMPLEMENT_DYNAMIC(GAXTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(GAXTreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGW, &GAXTreeCtrl::OnItemexpanding)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &GAXTreeCtrl::OnCustomDraw)
END_MESSAGE_MAP()

GAXTreeCtrl::GAXTreeCtrl() = default;

// The pop-up holds a plain pointer to this tree, so it goes first.
GAXTreeCtrl::~GAXTreeCtrl()
{
    m_pToolTip.reset();
    ReleaseBackground();
}

void GAXTreeCtrl::PreSubclassWindow()
{
    CTreeCtrl::PreSubclassWindow();
}

// OnCreate calls this. A control attached to an existing window gets no WM_CREATE through this
// class, so m_pToolTip can be null and the handlers test for it.
void GAXTreeCtrl::InitToolTips()
{
    EnableToolTips(FALSE);
    m_pToolTip = std::make_unique<GAXTreeCtrlToolTip>(this);
}

void GAXTreeCtrl::OnDestroy()
{
    // The pop-up is a window of its own, with no owner to hide it, and it may hold the mouse.
    if (m_pToolTip && m_pToolTip->m_hWnd)
        m_pToolTip->Hide();
    CTreeCtrl::OnDestroy();
}

int GAXTreeCtrl::OnCreate(CREATESTRUCT*)
{
    const int nResult = static_cast<int>(Default());
    // A result of -1 means that creation failed, and then there is no control to set up.
    if (nResult != -1)
    {
        // Asks the control for wide-character notifications; the message map listens for
        // TVN_ITEMEXPANDINGW.
        SendMessage(CCM_SETUNICODEFORMAT, TRUE);
        InitToolTips();
    }
    return nResult;
}

// ---- Background

void GAXTreeCtrl::ReleaseBackground()
{
    // No object may be selected in a device context when it is deleted; OnPaint's scoped
    // selections have ended by the time this runs.
    m_renderBuffer.DeleteObject();
    m_mask.DeleteObject();
    m_compositionBuffer.DeleteObject();
    m_bkImage.DeleteObject();
    m_palette.DeleteObject();
    for (CDC* pDC : {&m_renderDC, &m_maskDC, &m_imageDC, &m_compositionDC})
        if (pDC->GetSafeHdc())
            pDC->DeleteDC();
    // The cleared size and handles make EnsureBuffers build everything anew for the next picture.
    m_bufferSize = CSize();
    m_nImageWidth = m_nImageHeight = 0;
}

BOOL GAXTreeCtrl::SetBkImage(UINT nIDResource)
{
    return SetBkImage(MAKEINTRESOURCE(nIDResource));
}

// The old picture is released before the new one is loaded, so a failed load returns FALSE and
// leaves the tree with no picture.
BOOL GAXTreeCtrl::SetBkImage(LPCTSTR pszResourceName)
{
    ReleaseBackground();
    const HINSTANCE hModule = AfxFindResourceHandle(pszResourceName, RT_BITMAP);
    // A DIB section keeps the image's own bit depth and colour table, which the DIBSECTION query
    // and MakePalette read.
    const auto hBitmap =
        static_cast<HBITMAP>(::LoadImage(hModule, pszResourceName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!hBitmap)
        return FALSE;
    // m_bkImage owns the bitmap from here, and ReleaseBackground deletes it.
    m_bkImage.Attach(hBitmap);
    DIBSECTION section{};
    ::GetObject(hBitmap, sizeof(section), &section);
    m_nImageWidth = section.dsBm.bmWidth;
    m_nImageHeight = section.dsBm.bmHeight;
    MakePalette();
    // Before the window exists there is no client size; the buffers then wait for the first size
    // or paint message.
    if (m_hWnd)
    {
        EnsureBuffers();
        Invalidate(TRUE);
    }
    return TRUE;
}

void GAXTreeCtrl::MakePalette()
{
    DIBSECTION section{};
    ::GetObject(m_bkImage, sizeof(section), &section);
    const int nColours = ColourCount(section);
    // Images without a small colour table get a general halftone palette instead of one copied
    // from the image.
    if (nColours > kMaxPaletteColours)
    {
        CClientDC screen(nullptr);
        m_palette.CreateHalftonePalette(&screen);
        return;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // GetDIBColorTable reads from the bitmap selected in the device context, so the image must be
    // selected first.
    const ScopedSelect image(dc, m_bkImage);
    std::vector<RGBQUAD> table(nColours);
    const int nRead = static_cast<int>(::GetDIBColorTable(dc, 0, nColours, table.data()));
    // LOGPALETTE already contains one entry, so this block is one entry larger than needed, and it
    // stays valid when nothing was read.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * std::max(nRead, 1));
    auto* pPalette = reinterpret_cast<LOGPALETTE*>(block.data());
    pPalette->palVersion = kPaletteVersion;
    pPalette->palNumEntries = static_cast<WORD>(nRead);
    // RGBQUAD stores blue first and PALETTEENTRY red first, so the channels are copied by name,
    // not as a block.
    for (int i = 0; i < nRead; ++i)
        pPalette->palPalEntry[i] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    if (nRead)
        m_palette.CreatePalette(pPalette);
}

// Creates the device contexts once and the bitmaps whenever the client size changes. Returns false
// with no picture, no window or an empty client area, and OnPaint then falls back to the default
// drawing.
bool GAXTreeCtrl::EnsureBuffers()
{
    if (!HasBkImage() || !m_hWnd)
        return false;
    const CSize size = GetClientRect().Size();
    // The four contexts are created and deleted together, so testing one stands for all.
    if (!m_renderDC.GetSafeHdc())
        for (CDC* pDC : {&m_renderDC, &m_maskDC, &m_imageDC, &m_compositionDC})
            pDC->CreateCompatibleDC(nullptr);
    if (!m_renderBuffer.GetSafeHandle() || size != m_bufferSize)
        MakeBuffers(size);
    return m_renderBuffer.GetSafeHandle() != nullptr;
}

void GAXTreeCtrl::MakeBuffers(CSize size)
{
    // The buffers are selected only while a paint runs, so they can go at once.
    m_renderBuffer.DeleteObject();
    m_mask.DeleteObject();
    m_compositionBuffer.DeleteObject();
    m_bufferSize = size;
    if (size.cx <= 0 || size.cy <= 0)
        return;
    // The colour bitmaps are matched to the screen: a new memory context holds a monochrome
    // bitmap, and matching that would lose the colours.
    CClientDC screen(nullptr);
    m_renderBuffer.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    // One bit per pixel, so that a copy from a colour context turns into a mask.
    m_mask.CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    m_compositionBuffer.CreateCompatibleBitmap(&screen, size.cx, size.cy);
}

void GAXTreeCtrl::OnSize(UINT, int, int)
{
    Default();
    if (HasBkImage())
        EnsureBuffers();
    Invalidate(TRUE);
}

BOOL GAXTreeCtrl::OnEraseBkgnd(CDC*)
{
    // Skipping the erase avoids a flash of plain background; OnPaint covers the whole clip area
    // anyway.
    return HasBkImage() ? TRUE : static_cast<BOOL>(Default());
}

void GAXTreeCtrl::OnHScroll(UINT, UINT, CScrollBar*)
{
    // The tiles move with the items, so the whole client area is repainted from the new scroll
    // position, not just the strip uncovered. OnVScroll does the same.
    if (HasBkImage())
        Invalidate(TRUE);
    Default();
}

void GAXTreeCtrl::OnVScroll(UINT, UINT, CScrollBar*)
{
    if (HasBkImage())
        Invalidate(TRUE);
    Default();
}

void GAXTreeCtrl::OnPaint()
{
    if (!HasBkImage() || !EnsureBuffers())
    {
        Default();
        return;
    }
    CPaintDC paint(this);
    const CRect rcClip = paint.m_ps.rcPaint;
    const CRect rcClient = GetClientRect();
    const int cx = rcClient.Width();
    const int cy = rcClient.Height();

    const ScopedSelect render(m_renderDC, m_renderBuffer);
    // CPaintDC has already begun the paint, so the tree is handed the memory context in wParam and
    // draws itself there.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(m_renderDC.GetSafeHdc()), 0);

    const ScopedSelect mask(m_maskDC, m_mask);
    // Copying colour to monochrome gives 1 where a pixel equals the source's background colour and
    // 0 elsewhere. With the window colour set, 1 marks empty tree background and 0 marks text,
    // icons and lines.
    const COLORREF oldRenderBk = m_renderDC.SetBkColor(::GetSysColor(COLOR_WINDOW));
    m_maskDC.BitBlt(0, 0, cx, cy, &m_renderDC, 0, 0, SRCCOPY);

    const ScopedSelect image(m_imageDC, m_bkImage);
    const ScopedSelect composition(m_compositionDC, m_compositionBuffer);

    CPalette* pOldPaintPalette = nullptr;
    CPalette* pOldCompositionPalette = nullptr;
    const bool bPalette = (paint.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && m_palette.GetSafeHandle();
    if (bPalette)
    {
        // The palette must be in place before the tiles are drawn, or their colours would be
        // mapped to the wrong entries.
        pOldPaintPalette = paint.SelectPalette(&m_palette, FALSE);
        paint.RealizePalette();
        pOldCompositionPalette = m_compositionDC.SelectPalette(&m_palette, FALSE);
    }

    TileBackground(m_compositionDC, rcClient);

    // Going from monochrome to colour, 0 takes the text colour and 1 the background colour. ANDing
    // with white keeps what the tree drew, and ANDing with black clears its empty background.
    const COLORREF oldRenderText = m_renderDC.SetTextColor(kWhite);
    m_renderDC.SetBkColor(kBlack);
    m_renderDC.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), &m_maskDC, rcClip.left, rcClip.top,
                      SRCAND);
    // The colours are the other way round here: tiles stay where the tree is empty and are cleared
    // to black where it drew.
    const COLORREF oldCompositionBk = m_compositionDC.SetBkColor(kWhite);
    const COLORREF oldCompositionText = m_compositionDC.SetTextColor(kBlack);
    m_compositionDC.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), &m_maskDC, rcClip.left, rcClip.top,
                           SRCAND);
    // At each pixel one side is now black, so OR joins them. An empty pixel over tile colour C
    // gives 0 | C = C; a drawn pixel of colour T gives T | 0 = T.
    m_compositionDC.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), &m_renderDC, rcClip.left,
                           rcClip.top, SRCPAINT);

    // This must follow the merge, because it writes the label straight onto the finished picture.
    RepairSelectedLabel(m_compositionDC);

    // The screen is touched once, with the finished picture, so no half-drawn stage is seen.
    paint.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), &m_compositionDC, rcClip.left, rcClip.top,
                 SRCCOPY);

    // A palette still selected in the lasting composition context could not be deleted by
    // ReleaseBackground.
    if (bPalette)
    {
        m_compositionDC.SelectPalette(pOldCompositionPalette, FALSE);
        paint.SelectPalette(pOldPaintPalette, FALSE);
    }
    // These contexts live on between paints, so their colours are put back for the next one.
    m_compositionDC.SetTextColor(oldCompositionText);
    m_compositionDC.SetBkColor(oldCompositionBk);
    m_renderDC.SetTextColor(oldRenderText);
    m_renderDC.SetBkColor(oldRenderBk);
}

void GAXTreeCtrl::TileBackground(CDC& dc, const CRect& rcClient)
{
    // A zero size would divide by zero below and keep the loops from moving on.
    if (m_nImageWidth <= 0 || m_nImageHeight <= 0)
        return;
    CRect rcFirst(0, 0, 0, 0);
    if (const HTREEITEM hRoot = GetRootItem(); !hRoot || !GetItemRect(hRoot, rcFirst, FALSE))
        rcFirst.SetRectEmpty();
    // Tiles start at the scrolled origin: a scroll position of 30 puts the first column at x =
    // -30.
    const int nLeft = -GetScrollPos(SB_HORZ);
    // The first root item may lie above the client area; start with the row of tiles that reaches into it.
    int nTop = rcFirst.top;
    // Steps up by whole tiles until the start is at or above zero. With a top of 5 and tiles 64
    // high, (5 + 63) / 64 = 1 tile, so drawing starts at -59.
    if (nTop > 0)
        nTop -= ((nTop + m_nImageHeight - 1) / m_nImageHeight) * m_nImageHeight;
    for (int y = nTop; y < rcClient.bottom; y += m_nImageHeight)
    {
        // Rows wholly above the view are skipped. From a top of -100 with tiles 64 high, the row
        // at -100 ends at -36 and is passed over; the one at -36 ends at 28 and is drawn.
        if (y + m_nImageHeight <= rcClient.top)
            continue;
        for (int x = nLeft; x < rcClient.right; x += m_nImageWidth)
            dc.BitBlt(x, y, m_nImageWidth, m_nImageHeight, &m_imageDC, 0, 0, SRCCOPY);
    }
}

void GAXTreeCtrl::RepairSelectedLabel(CDC& dc)
{
    // Only when the two colours match does the mask take the selected label's text for empty
    // background and let the tiles show through it.
    if (::GetSysColor(COLOR_HIGHLIGHTTEXT) != ::GetSysColor(COLOR_WINDOW))
        return;
    const HTREEITEM hSelected = GetSelectedItem();
    if (!hSelected)
        return;
    wchar_t szText[kRepairTextLength] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = hSelected;
    item.pszText = szText;
    item.cchTextMax = kRepairTextLength - 1;
    GetItem(&item);
    CRect rcLabel;
    if (!GetItemRect(hSelected, rcLabel, TRUE))
        return;
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(SelectedLabelColour(::GetFocus() == m_hWnd));
    const ScopedSelect font(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    // The text is read through item.pszText, not szText, because the control may point that member
    // at its own text instead of filling the buffer.
    dc.DrawText(item.pszText, -1, rcLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(nOldMode);
}

// ---- Messages

void GAXTreeCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    // The control handles the move first; the pop-up may then take the capture.
    Default();
    if (m_pToolTip)
        m_pToolTip->RelayMouseMove(nFlags, pt);
}

void GAXTreeCtrl::OnKillFocus(CWnd*)
{
    Default();
    // With a stored parent set, losing the focus moves the tree back to that window and hides it.
    if (m_pStoredParent)
    {
        SetParent(m_pStoredParent);
        ShowWindow(SW_HIDE);
    }
}

void GAXTreeCtrl::OnItemexpanding(NMHDR* pHeader, LRESULT* pResult)
{
    // Expanding shifts the rows below, so the picture is redrawn in full.
    if (HasBkImage())
        Invalidate(TRUE);
    *pResult = 0;
    // A reflected notification handled here does not go on to the parent, so it is passed on by
    // hand. The parent's handler writes to the same pResult, where a nonzero value stops the
    // expansion; 0 is the default set above.
    if (CWnd* pParent = GetParent())
    {
        AFX_NOTIFY notify{pResult, pHeader};
        pParent->OnCmdMsg(GetDlgCtrlID(), MAKELONG(pHeader->code, WM_NOTIFY), &notify, nullptr);
    }
}

void GAXTreeCtrl::OnCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pHeader);
    switch (pDraw->nmcd.dwDrawStage)
    {
    // Item stages are sent only if this first stage asks for them; without this answer the colours
    // below would not be applied.
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT: {
        COLORREF colour = 0;
        if (GetItemColour(reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec), colour))
            pDraw->clrText = colour;
        *pResult = CDRF_DODEFAULT;
        break;
    }
    default:
        break;
    }
}

// ---- Operations

void GAXTreeCtrl::ClearDropHighlight()
{
    if (const HTREEITEM hLit = GetDropHilightItem())
        SetItemState(hLit, 0, TVIS_DROPHILITED);
    SelectDropTarget(nullptr);
}

// Visits the branches of all root items in order and stops at the first callback that returns
// false, returning false itself. An empty tree gives true.
bool GAXTreeCtrl::ForEachItem(ItemCallback pfnCallback)
{
    for (HTREEITEM hRoot = GetRootItem(); hRoot; hRoot = GetNextSiblingItem(hRoot))
        if (!ForEachItem(hRoot, pfnCallback))
            return false;
    return true;
}

bool GAXTreeCtrl::ForEachItem(HTREEITEM hItem, ItemCallback pfnCallback)
{
    // Only items without children reach the callback: for A with children B and C it gets B and C,
    // not A. The callback must not delete its item, since the next sibling is read from it
    // afterwards.
    if (!ItemHasChildren(hItem))
        return pfnCallback(this, hItem);
    for (HTREEITEM hChild = GetChildItem(hItem); hChild; hChild = GetNextSiblingItem(hChild))
        if (!ForEachItem(hChild, pfnCallback))
            return false;
    return true;
}

// Leaves name unchanged when nothing is selected. The buffer holds up to 1023 characters and the
// terminator.
void GAXTreeCtrl::GetCurrentSelectionName(CString& name)
{
    const HTREEITEM hSelected = GetSelectedItem();
    if (!hSelected)
        return;
    wchar_t szText[kSelectionNameLength] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = hSelected;
    item.pszText = szText;
    item.cchTextMax = kSelectionNameLength;
    GetItem(&item);
    name = item.pszText;
}

void GAXTreeCtrl::ExpandCurrentSelection()
{
    if (const HTREEITEM hSelected = GetSelectedItem())
        Expand(hSelected, TVE_EXPAND);
}

void GAXTreeCtrl::CollapseCurrentSelection()
{
    if (const HTREEITEM hSelected = GetSelectedItem())
        Expand(hSelected, TVE_COLLAPSE);
}

void GAXTreeCtrl::ToggleCurrentSelection()
{
    if (const HTREEITEM hSelected = GetSelectedItem())
        Expand(hSelected, TVE_TOGGLE);
}

// Returns the first item whose text matches exactly, case included, or null. A null hStart begins
// at the first root. If A has child A1 and next sibling B has child B1, the order from A is A, B,
// B1, A1.
HTREEITEM GAXTreeCtrl::FindItem(const CString& text, HTREEITEM hStart)
{
    // The search order is: the item, its later siblings with their branches, then its own children. An explicit
    // stack keeps deep or wide trees from deep recursion; each entry is an item still to be searched in that order.
    std::vector<HTREEITEM> pending;
    if (const HTREEITEM hFirst = hStart ? hStart : GetRootItem())
        pending.push_back(hFirst);
    while (!pending.empty())
    {
        const HTREEITEM hItem = pending.back();
        pending.pop_back();
        if (GetItemText(hItem) == text)
            return hItem;
        // Children come after the siblings: push them first so that they are taken later.
        if (const HTREEITEM hChild = GetChildItem(hItem))
            pending.push_back(hChild);
        if (const HTREEITEM hNext = GetNextSiblingItem(hItem))
            pending.push_back(hNext);
    }
    return nullptr;
}

// Looks at direct children only, unlike FindItem, which also goes down the branches.
HTREEITEM GAXTreeCtrl::FindChildItem(const CString& text, HTREEITEM hParent)
{
    for (HTREEITEM hChild = GetChildItem(hParent); hChild; hChild = GetNextSiblingItem(hChild))
        if (GetItemText(hChild) == text)
            return hChild;
    return nullptr;
}

void GAXTreeCtrl::DeleteChildren(HTREEITEM hItem)
{
    for (HTREEITEM hChild = GetChildItem(hItem); hChild;)
    {
        // The next sibling is fetched first, because a deleted item can no longer be asked for it.
        const HTREEITEM hNext = GetNextSiblingItem(hChild);
        DeleteItem(hChild);
        hChild = hNext;
    }
}

void GAXTreeCtrl::SetItemColour(HTREEITEM hItem, COLORREF colour)
{
    // Replaces any earlier colour for the item. Nothing is redrawn here; OnCustomDraw uses the
    // colour the next time the item is drawn.
    m_itemColours[hItem] = colour;
}

// Returns false and leaves colour untouched for an item without an entry, so OnCustomDraw keeps
// the control's own text colour.
bool GAXTreeCtrl::GetItemColour(HTREEITEM hItem, COLORREF& colour) const
{
    const auto found = m_itemColours.find(hItem);
    if (found == m_itemColours.end())
        return false;
    colour = found->second;
    return true;
}

void GAXTreeCtrl::RemoveItemColour(HTREEITEM hItem)
{
    // Erasing an item that has no entry does nothing.
    m_itemColours.erase(hItem);
}
