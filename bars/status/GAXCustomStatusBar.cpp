// Panes with extras: windows, progress, buttons and combo boxes, owner drawing and clicks.

#include <OrvelUI/bars/status/GAXCustomStatusBar.h>

#include "PaneMarkup.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/values/GAXProgressCtrl.h>

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(GAXCustomStatusBar, GAXStatusBar, VERSIONABLE_SCHEMA)

BEGIN_MESSAGE_MAP(GAXCustomStatusBar, GAXStatusBar)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETFONT, &GAXCustomStatusBar::OnSetFont)
    ON_MESSAGE(WM_SETTEXT, &GAXCustomStatusBar::OnSetText)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
/// The outline of an owner-drawn pane.
constexpr COLORREF kOwnerDrawnOutline = RGB(225, 222, 233);
// Used by AddButton when the caller gives no size.
constexpr CSize kDefaultButton{20, 20};
// For a drop-down list the height includes the dropped list, not just the closed box.
constexpr CSize kDefaultCombo{70, 200};
// CCS_NORESIZE keeps the toolbar from sizing itself to the width of the bar, so that the pane
// decides its place.
constexpr DWORD kButtonBarStyle = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE;
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DISABLENOSCROLL | CBS_DROPDOWNLIST;
/// Between the progress bar and the right of its pane.
constexpr int kProgressRightGap = 2;

UINT AlignmentFormat(const GAXCustomStatusBar::tagWCPane& extras)
{
    // The stored alignment counts only while its flag is set. Left alignment needs no bit, so it
    // shares 0 with the unset case.
    if (!(extras.nFlags & GAXCustomStatusBar::kMaskAlignment))
        return 0;
    switch (extras.nTextAlign)
    {
    case TA_RIGHT:
        return DT_RIGHT;
    case TA_CENTER:
        return DT_CENTER;
    default:
        return 0;
    }
}

CSize BitmapSize(CBitmap* pBitmap)
{
    // A missing or unreadable bitmap measures 0 by 0, which callers take to mean that there is
    // nothing to draw or fit.
    BITMAP info{};
    if (!pBitmap || !::GetObjectW(pBitmap->m_hObject, sizeof info, &info))
        return {};
    return {info.bmWidth, info.bmHeight};
}

/// The first button of a toolbar, whose command is the pane's.
std::optional<TBBUTTON> FirstButton(const CToolBarCtrl& toolBar)
{
    TBBUTTON button{};
    if (!toolBar.GetButton(0, &button))
        return std::nullopt;
    return button;
}
} // namespace

GAXCustomStatusBar::GAXCustomStatusBar() = default;

// The toolbars go last, and DeleteButtons also takes them out of the registered windows. If
// OnDestroy has run already, its list is empty and nothing is deleted twice.
GAXCustomStatusBar::~GAXCustomStatusBar()
{
    delete std::exchange(m_pProgress, nullptr);
    delete std::exchange(m_pStdProgress, nullptr);
    AllocatePaneInfo(0);
    DeleteButtons();
}

// ---- Panes and their extras

bool GAXCustomStatusBar::AllocatePaneInfo(int nCount)
{
    // The old extras always go, so no values carry over. Pointer and count are cleared before the
    // allocation, and a failure therefore leaves a bar without extras instead of a count with no
    // array behind it. A count of zero or less just frees.
    delete[] std::exchange(m_pPaneInfo, nullptr);
    m_nPaneInfoCount = 0;
    if (nCount <= 0)
        return true;
    m_pPaneInfo = new (std::nothrow) tagWCPane[static_cast<size_t>(nCount)]{};
    if (!m_pPaneInfo)
        return false;
    m_nPaneInfoCount = nCount;
    return true;
}

// Both counts are tested because the base class's pane count and the extras array do not change at
// the same moment. Null means that the pane has no extras, and callers rely on that for bad
// indexes such as -1 too.
GAXCustomStatusBar::tagWCPane* GAXCustomStatusBar::ExtrasAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nPaneInfoCount && nIndex < m_nCount ? &m_pPaneInfo[nIndex] : nullptr;
}

BOOL GAXCustomStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // Extras belong to the old set of panes, so they go before the base class changes the count
    // and are made afresh from the new count afterwards.
    AllocatePaneInfo(0);
    const BOOL bResult = GAXStatusBar::SetIndicators(lpIDArray, nIDCount);
    AllocatePaneInfo(m_nCount);
    for (int i = 0; m_hWnd && i < m_nCount; ++i)
    {
        // The drawing type is the high word of the text length's answer; SB_GETTEXT would want a buffer.
        const UINT nType = HIWORD(DefWindowProc(SB_GETTEXTLENGTH, static_cast<WPARAM>(i), 0));
        // Part index and drawing type share one word. Part 2 with SBT_NOBORDERS, 0x0100, becomes
        // 0x1102 once SBT_OWNERDRAW, 0x1000, is added. Going through DefWindowProc passes by this
        // class's own message handlers.
        DefWindowProc(SB_SETTEXT, nType | static_cast<UINT>(i) | SBT_OWNERDRAW, 0);
    }
    return bResult;
}

// nMask names the fields of pInfo that count; the other pane values are read back first and
// written unchanged. Fails without touching anything when pInfo is null or the pane has no extras.
BOOL GAXCustomStatusBar::SetPaneInfoEx(const tagPaneInfoEx* pInfo, BOOL bFit)
{
    tagWCPane* pExtras = pInfo ? ExtrasAt(pInfo->nIndex) : nullptr;
    if (!pExtras)
        return FALSE;

    const int nIndex = pInfo->nIndex;
    UINT nID = 0, nStyle = 0;
    int cxWidth = 0;
    GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    if (pInfo->nMask & kMaskID)
        nID = pInfo->nID;
    if (pInfo->nMask & kMaskStyle)
        nStyle = pInfo->nStyle;

    int nBitmapHeight = 0;
    // A width that is given wins over the bitmap's. In that case nBitmapHeight stays 0 and the
    // bar's height is left alone too, even with bFit.
    if (pInfo->nMask & kMaskWidth)
    {
        cxWidth = pInfo->cxWidth;
    }
    else if (bFit && (pInfo->nMask & kMaskBitmap) && pInfo->pBitmap)
    {
        const CSize size = BitmapSize(pInfo->pBitmap);
        cxWidth = size.cx;
        nBitmapHeight = std::max<int>(size.cy, 0);
    }
    // Owner drawing is always added, since the extras show only through DrawPane.
    SetPaneInfo(nIndex, nID, nStyle | SBPS_OWNERDRAW, cxWidth);

    if (pInfo->nMask & kMaskText)
        SetPaneText(nIndex, pInfo->strText, FALSE);
    if (pInfo->nMask & kMaskAlignment)
        pExtras->nTextAlign = pInfo->nTextAlign;
    if (pInfo->nMask & kMaskTextColour)
        pExtras->clrText = pInfo->clrText;
    if (pInfo->nMask & kMaskBackColour)
        pExtras->clrBack = pInfo->clrBack;
    if (pInfo->nMask & kMaskBitmap)
        pExtras->pBitmap = pInfo->pBitmap;
    if (pInfo->nMask & kMaskCursor)
        pExtras->hCursor = pInfo->hCursor;
    // The bits within kPaneFlags are replaced as a group: one that this call's mask leaves out is
    // switched off, although its value stays stored. Bits outside the group survive.
    pExtras->nFlags = (pExtras->nFlags & ~kPaneFlags) | (pInfo->nMask & kPaneFlags);

    // The control adopts a new minimum height only at its next size message, hence the push to the
    // parent. A bitmap 24 high with vertical borders of 2 asks for 28.
    if (bFit && nBitmapHeight > 0)
    {
        int nHorizontal = 0, nVertical = 0, nBetween = 0;
        GetControlBorders(nHorizontal, nVertical, nBetween);
        SendMessage(SB_SETMINHEIGHT, static_cast<WPARAM>(nBitmapHeight + 2 * nVertical));
        ForceOnSizeParent();
    }

    // Read only now, because the width and layout changes above can move the pane.
    CRect rect;
    GetPaneRect(nIndex, &rect);
    InvalidateRect(rect, TRUE);
    return TRUE;
}

// The caller sets nIndex and gets the other fields filled whatever nMask held. On return nMask is
// the pane's flags, not a list of the fields filled.
BOOL GAXCustomStatusBar::GetPaneInfoEx(tagPaneInfoEx* pInfo) const
{
    const tagWCPane* pExtras = pInfo ? ExtrasAt(pInfo->nIndex) : nullptr;
    if (!pExtras)
        return FALSE;
    GetPaneInfo(pInfo->nIndex, pInfo->nID, pInfo->nStyle, pInfo->cxWidth);
    pInfo->strText = GetPaneText(pInfo->nIndex);
    pInfo->clrText = pExtras->clrText;
    pInfo->clrBack = pExtras->clrBack;
    pInfo->pBitmap = pExtras->pBitmap;
    pInfo->hCursor = pExtras->hCursor;
    pInfo->nTextAlign = pExtras->nTextAlign;
    pInfo->nMask = pExtras->nFlags;
    return TRUE;
}

void GAXCustomStatusBar::GetPaneRect(int nIndex, RECT* lpRect) const
{
    *lpRect = GetInnerPaneRect(nIndex);
}

int GAXCustomStatusBar::PaneIndexFromPoint(const CPoint& pt) const
{
    // PtInRect leaves out the right and bottom edges, so a point between two panes belongs to
    // neither and gives -1.
    for (int i = 0; i < m_nCount; ++i)
    {
        CRect rect;
        GetPaneRect(i, &rect);
        if (rect.PtInRect(pt))
            return i;
    }
    return -1;
}

GAXCustomStatusBar::tagWCPane* GAXCustomStatusBar::PaneFromPoint(const CPoint& pt) const
{
    return ExtrasAt(PaneIndexFromPoint(pt));
}

CSize GAXCustomStatusBar::GetPaneTextExtent(int /*nIndex*/, const CString& str)
{
    CClientDC dc(this);
    // A new DC starts with the system font, so without the pane font the measured widths would not
    // match the drawn text.
    const ScopedSelect font(dc, GetPaneFont());
    return dc.GetTextExtent(str);
}

// Gives each pane the width of its bitmap or text, then gives the registered windows the height of
// the tallest content. Stretching panes and panes with a window keep their width, but their text
// still counts towards the height.
void GAXCustomStatusBar::FitPanesToContent()
{
    int nTallest = 0;
    for (int i = 0; i < m_nCount; ++i)
    {
        const CSize text = GetPaneTextExtent(i, GetPaneText(i));
        if ((GetPaneStyle(i) & SBPS_STRETCH) || GetRegisteredWnd(i))
        {
            nTallest = std::max<int>(nTallest, text.cy);
            continue;
        }
        const tagWCPane* pExtras = ExtrasAt(i);
        const CSize content =
            pExtras && (pExtras->nFlags & kMaskBitmap) && pExtras->pBitmap ? BitmapSize(pExtras->pBitmap) : text;
        UINT nID = 0, nStyle = 0;
        int cxWidth = 0;
        GetPaneInfo(i, nID, nStyle, cxWidth);
        // Panes that have the right width already are not set again.
        if (cxWidth != content.cx)
            SetPaneInfo(i, nID, nStyle, content.cx);
        nTallest = std::max<int>(nTallest, content.cy);
    }

    bool bAnyWindow = false;
    for (int i = 0; i < m_arrRegWnd.GetSize(); ++i)
    {
        auto* pWnd = static_cast<CWnd*>(m_arrRegWnd[i]);
        if (!pWnd || !::IsWindow(pWnd->m_hWnd))
            continue;
        bAnyWindow = true;
        const CSize own = pWnd->GetWindowRect().Size();
        // With contents 13 and 16 high, a window becomes 16 high unless kKeepHeight is set. The
        // width stays, and moving is left to the layout that ForceOnSizeParent starts.
        const int cy = GetRegisteredWndSizeFlags(i) & kKeepHeight ? own.cy : nTallest;
        pWnd->SetWindowPos(nullptr, 0, 0, own.cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (bAnyWindow)
        ForceOnSizeParent();
}

// Zero for both sizes copies the bitmap as it is. Zero for one keeps the natural size that way
// only: a 16 by 16 bitmap with cx 32 and cy 0 is drawn 32 by 16.
BOOL GAXCustomStatusBar::DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y, int cx, int cy, DWORD dwRop)
{
    const CSize size = BitmapSize(pBitmap);
    CDC memory;
    // The width test also catches a null bitmap, which the selection below would dereference.
    if (size.cx <= 0 || !memory.CreateCompatibleDC(pDC))
        return FALSE;
    const ScopedSelect selected(memory, *pBitmap);
    if (cx == 0 && cy == 0)
        return pDC->BitBlt(x, y, size.cx, size.cy, &memory, 0, 0, dwRop);
    return pDC->StretchBlt(x, y, cx ? cx : size.cx, cy ? cy : size.cy, &memory, 0, 0, size.cx, size.cy, dwRop);
}

// An opaque text output without text fills the rectangle in the background colour and needs no
// brush. The DC keeps that background colour afterwards.
void GAXCustomStatusBar::SimpleRect(CDC* pDC, RECT* lpRect, DWORD clr)
{
    pDC->SetBkColor(clr);
    pDC->ExtTextOut(0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

// ---- Windows in panes

void GAXCustomStatusBar::RegisterWndToPane(int nPane, CWnd* pWnd, FitType fit, UINT nSizeFlags)
{
    // The bar keeps only the pointer here, and a null window clears the pane's entry.
    // FitWindowToPane sizes the window to the pane; otherwise the pane takes the window's width.
    m_arrRegWnd.SetAtGrow(nPane, pWnd);
    // The flags array is grown along with the window array, so that the two can be read by the
    // same index.
    if (m_arrRegWndFlags.GetSize() <= nPane)
        m_arrRegWndFlags.SetSize(nPane + 1);
    if (!pWnd)
    {
        m_arrRegWndFlags[nPane] = 0;
        return;
    }

    m_arrRegWndFlags[nPane] = nSizeFlags;
    if (fit == FitWindowToPane)
    {
        const CRect rect = GetPartRect(nPane);
        pWnd->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    else
    {
        SetPaneWidth(nPane, pWnd->GetWindowRect().Width());
    }
}

CWnd* GAXCustomStatusBar::GetRegisteredWnd(int nPane) const
{
    // The array reaches only as far as the highest pane registered, so later panes answer null.
    return nPane >= 0 && nPane < m_arrRegWnd.GetSize() ? static_cast<CWnd*>(m_arrRegWnd[nPane]) : nullptr;
}

UINT GAXCustomStatusBar::GetRegisteredWndSizeFlags(int nPane) const
{
    return nPane >= 0 && nPane < m_arrRegWndFlags.GetSize() ? m_arrRegWndFlags[nPane] : 0;
}

// Puts the registered windows back over their panes after a change of layout. Left and right come
// from the inner pane rectangle, top and bottom from the part.
void GAXCustomStatusBar::ResizeAllRegWnd()
{
    for (int i = 0; i < m_arrRegWnd.GetSize(); ++i)
    {
        auto* pWnd = static_cast<CWnd*>(m_arrRegWnd[i]);
        // A window may have been destroyed while still registered, so the handle is tested before
        // use.
        if (!pWnd || !::IsWindow(pWnd->m_hWnd))
            continue;

        CRect rect;
        GetPaneRect(i, &rect);
        const CRect part = GetPartRect(i);
        rect.top = part.top;
        rect.bottom = part.bottom;
        const UINT nFlags = GetRegisteredWndSizeFlags(i);
        const CSize own = pWnd->GetWindowRect().Size();
        // Keeping a size beats the inset, and each direction is decided separately. With kInset
        // alone, a pane from 100 to 180 gives a window from 101 to 179.
        if (nFlags & kKeepWidth)
            rect.right = rect.left + own.cx;
        else if (nFlags & kInset)
            rect.DeflateRect(1, 0);
        if (nFlags & kKeepHeight)
            rect.bottom = rect.top + own.cy;
        else if (nFlags & kInset)
            rect.DeflateRect(0, 1);
        pWnd->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void GAXCustomStatusBar::SetVisibleAllRegWnd(BOOL bShow)
{
    for (void* pEntry : m_arrRegWnd)
    {
        if (auto* pWnd = static_cast<CWnd*>(pEntry); pWnd && ::IsWindow(pWnd->m_hWnd))
            pWnd->ShowWindow(bShow ? SW_SHOWNORMAL : SW_HIDE);
    }
}

// ---- The progress bar

CWnd* GAXCustomStatusBar::ProgressWindow() const
{
    // A bar counts only once it has a window. If both kinds exist, this one is preferred.
    if (m_pProgress && m_pProgress->m_hWnd)
        return m_pProgress;
    if (m_pStdProgress && m_pStdProgress->m_hWnd)
        return m_pStdProgress;
    return nullptr;
}

BOOL GAXCustomStatusBar::InitializeProgressControl(LPCTSTR pszText, int nLower, int nUpper, int nPos, int /*nUnused*/,
                                                   DWORD dwStyle, DWORD clrText, DWORD clrStart, DWORD clrEnd,
                                                   bool bStandard)
{
    // Without a pane for it no bar is made, and the result only tells whether one exists already.
    const int nPane = ProgressPane();
    if (nPane < 0)
        return m_pProgress || m_pStdProgress;

    CRect rect;
    GetPaneRect(nPane, &rect);
    rect.DeflateRect(2, 2);
    // The top ends up 4 below the pane's and the bottom 2 above: a pane from 2 to 20 leaves 6 to
    // 18 for the bar.
    rect.top += 2;

    // The pane's own text is kept once, from before any progress bar, so that it comes back afterwards.
    if (!m_pProgress && !m_pStdProgress)
        m_strSavedText = GetPaneText(nPane);
    if (pszText)
    {
        // The trailing space is measured with the text and so keeps the bar a little away from it.
        const CString strShown = CString(pszText) + L" ";
        SetPaneText(nPane, strShown);
        rect.left += GetPaneTextExtent(nPane, strShown).cx + 1;
    }

    CWnd* pBar = nullptr;
    if (bStandard)
    {
        if (!m_pStdProgress)
        {
            // The member is set only after the window was created. If that fails, the new object
            // is freed here and the member stays null.
            auto pNew = std::make_unique<CProgressCtrl>();
            if (pNew->Create(dwStyle, rect, this, kStandardProgressID))
                m_pStdProgress = pNew.release();
        }
        if (m_pStdProgress)
        {
            m_pStdProgress->SetRange32(nLower, nUpper);
            m_pStdProgress->SetPos(nPos);
            pBar = m_pStdProgress;
        }
    }
    else
    {
        if (!m_pProgress)
        {
            auto pNew = std::make_unique<GAXProgressCtrl>();
            if (pNew->Create(this, dwStyle, rect))
                m_pProgress = pNew.release();
        }
        if (m_pProgress)
        {
            m_pProgress->SetRangePos(nLower, nUpper, nPos);
            m_pProgress->SetTextColour(clrText);
            m_pProgress->SetProgressColour(clrStart, clrEnd);
            pBar = m_pProgress;
        }
    }
    // A bar that was there already is placed again too, because a new text moves its left edge.
    if (pBar)
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return m_pProgress || m_pStdProgress;
}

void GAXCustomStatusBar::ChangeProgressRange(int nLower, int nUpper, int nPos)
{
    if (m_pProgress)
        m_pProgress->SetRangePos(nLower, nUpper, nPos);
    if (m_pStdProgress)
    {
        // The range goes first, since the control limits a position to the range in force at that
        // moment.
        m_pStdProgress->SetRange32(nLower, nUpper);
        m_pStdProgress->SetPos(nPos);
    }
}

void GAXCustomStatusBar::StepProgress()
{
    if (m_pProgress)
        m_pProgress->StepIt();
    if (m_pStdProgress)
        m_pStdProgress->StepIt();
}

void GAXCustomStatusBar::SetProgress(int nPos)
{
    if (m_pProgress)
        m_pProgress->SetPos(nPos);
    if (m_pStdProgress)
        m_pStdProgress->SetPos(nPos);
}

void GAXCustomStatusBar::UninitializeProgressControl()
{
    // The member is already null when this runs, so painting, sizing and text messages during the
    // destruction find no bar, and the saved text goes back into a pane that counts as free.
    const auto remove = [this](CWnd* pBar) {
        pBar->DestroyWindow();
        delete pBar;
        if (const int nPane = ProgressPane(); nPane >= 0)
            SetPaneText(nPane, m_strSavedText);
    };
    if (GAXProgressCtrl* pBar = std::exchange(m_pProgress, nullptr))
        remove(pBar);
    if (CProgressCtrl* pBar = std::exchange(m_pStdProgress, nullptr))
        remove(pBar);
}

// ---- Buttons and combo boxes

bool GAXCustomStatusBar::AddButton(UINT nID, UINT nBitmapID, HINSTANCE hInst, bool bSeparator, CSize* pButtonSize,
                                   CSize* pBitmapSize)
{
    // nID serves three times: as the toolbar's control ID, as its button's command and as the ID
    // of the pane that it goes into. GetButton searches by the first and RemoveButton by the
    // second.
    auto pToolBar = std::make_unique<CToolBarCtrl>();
    const CSize size = pButtonSize ? *pButtonSize : kDefaultButton;
    if (!pToolBar->Create(kButtonBarStyle, CRect(CPoint(), size), this, nID))
        return false;

    // Toolbars want their sizes set before the first bitmap is added.
    if (pButtonSize)
        pToolBar->SetButtonSize(*pButtonSize);
    if (pBitmapSize)
        pToolBar->SetBitmapSize(*pBitmapSize);
    pToolBar->AddBitmap(1, nBitmapID, hInst);
    const TBBUTTON button{0, static_cast<int>(nID), TBSTATE_ENABLED, TBSTYLE_BUTTON};
    pToolBar->AddButtons(1, &button);
    if (bSeparator)
    {
        const TBBUTTON separator{0, 0, TBSTATE_ENABLED, TBSTYLE_SEP};
        pToolBar->AddButtons(1, &separator);
    }
    pToolBar->SetRows(bSeparator ? 2 : 1, bSeparator, nullptr);

    // An identifier that no pane has throws here, and the toolbar goes with the pointer.
    const int nPane = CommandToIndex(nID);
    // Measured before registering, which squeezes the window to the pane's present width.
    const int cx = pToolBar->GetWindowRect().Width();
    RegisterWndToPane(nPane, pToolBar.get(), FitWindowToPane, 0);
    TakeWidthOfWindow(nPane, cx);
    // From here the list owns the toolbar; m_arrRegWnd merely refers to it.
    m_arrButtons.Add(pToolBar.release());
    return true;
}

CToolBarCtrl* GAXCustomStatusBar::GetButton(UINT nID) const
{
    for (CToolBarCtrl* pButton : m_arrButtons)
    {
        if (pButton && static_cast<UINT>(pButton->GetDlgCtrlID()) == nID)
            return pButton;
    }
    return nullptr;
}

void GAXCustomStatusBar::RemoveButton(UINT nID)
{
    // The pane lets go of the window first, so that no later resize reaches a deleted object.
    RegisterWndToPane(CommandToIndex(nID), nullptr, FitWindowToPane, 0);
    for (int i = 0; i < m_arrButtons.GetSize(); ++i)
    {
        const std::optional<TBBUTTON> button = FirstButton(*m_arrButtons[i]);
        if (!button || static_cast<UINT>(button->idCommand) != nID)
            continue;
        // Taken off the list before it is destroyed, so that messages sent meanwhile do not find
        // it there.
        CToolBarCtrl* pButton = m_arrButtons[i];
        m_arrButtons.RemoveAt(i);
        pButton->DestroyWindow();
        delete pButton;
        return;
    }
}

// The combo box stays the caller's: DeleteButtons frees only toolbars. Null is returned for a null
// pointer or when the window cannot be created.
CComboBoxEx* GAXCustomStatusBar::AddCombo(CComboBoxEx* pCombo, UINT nID, CSize* pSize)
{
    const CSize size = pSize ? *pSize : kDefaultCombo;
    if (!pCombo || !pCombo->Create(kComboStyle, CRect(CPoint(), size), this, nID))
        return nullptr;
    pCombo->SetFont(KTGuiFont::Instance());
    const int nPane = CommandToIndex(nID);
    // The width is read before registering, for the same reason as in AddButton.
    const int cx = pCombo->GetWindowRect().Width();
    RegisterWndToPane(nPane, pCombo, FitWindowToPane, 0);
    TakeWidthOfWindow(nPane, cx);
    return pCombo;
}

void GAXCustomStatusBar::TakeWidthOfWindow(int nPane, int cxWindow)
{
    // Registering has fitted the window to the pane as it was; the width that it was made with is the one to keep.
    SetPaneWidth(nPane, cxWindow);
    // A new width for one pane shifts its neighbours, so all the registered windows are placed
    // again, not just this one.
    ResizeAllRegWnd();
}

void GAXCustomStatusBar::DeleteButtons()
{
    for (CToolBarCtrl* pButton : m_arrButtons)
    {
        // The registered windows must not keep what is deleted here.
        for (void*& pEntry : m_arrRegWnd)
        {
            if (pEntry == pButton)
                pEntry = nullptr;
        }
        delete pButton;
    }
    // The emptied list makes a second call harmless; both OnDestroy and the destructor call this.
    m_arrButtons.RemoveAll();
}

// ---- Messages

void GAXCustomStatusBar::ForceOnSizeParent()
{
    // A size message makes the parent lay out its bars again although its own size has not
    // changed. Without a parent nothing happens.
    if (CWnd* pParent = GetParent())
    {
        const CRect window = pParent->GetWindowRect();
        pParent->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(window.Width(), window.Height()));
    }
}

LRESULT GAXCustomStatusBar::OnSetText(WPARAM wParam, LPARAM lParam)
{
    // While a progress bar exists, new window text is dropped and not kept for later, so it cannot
    // replace the text beside the bar.
    if (m_pProgress || m_pStdProgress)
        return 0;
    return GAXStatusBar::OnSetText(wParam, lParam);
}

LRESULT GAXCustomStatusBar::OnSetFont(WPARAM, LPARAM)
{
    // The control takes the font first; the parent's layout then works with the height that the
    // new font needs.
    const LRESULT result = Default();
    ForceOnSizeParent();
    return result;
}

void GAXCustomStatusBar::OnSize(UINT nType, int cx, int cy)
{
    // The base class goes first, because the pane rectangles used below follow from its layout.
    GAXStatusBar::OnSize(nType, cx, cy);
    ResizeAllRegWnd();
    if (CWnd* pBar = ProgressWindow(); pBar && ProgressPane() >= 0)
    {
        CRect pane;
        GetPaneRect(ProgressPane(), &pane);
        const CRect place = WindowRectIn(*pBar, *this);
        // The bar keeps its left edge, which may stand after a text, and only its width follows
        // the pane. With the pane's right at 300 and the bar's left at 120 the width is 178; it
        // never falls below 0.
        pBar->SetWindowPos(nullptr, 0, 0, std::max<int>(pane.right - kProgressRightGap - place.left, 0), place.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// WM_DESTROY reaches this window before its children, so the toolbars are deleted while their own
// windows still exist.
void GAXCustomStatusBar::OnDestroy()
{
    CControlBar::OnDestroy();
    DeleteButtons();
}

// A pane's cursor needs both the flag and a handle; otherwise the default handling chooses.
// Returning TRUE stops any further choice.
BOOL GAXCustomStatusBar::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (nHitTest == HTCLIENT)
    {
        // The position of the message that brought this about may be that of the move before.
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (const tagWCPane* pExtras = PaneFromPoint(pt);
            pExtras && (pExtras->nFlags & kMaskCursor) && pExtras->hCursor)
        {
            ::SetCursor(pExtras->hCursor);
            return TRUE;
        }
    }
    return static_cast<BOOL>(Default());
}

void GAXCustomStatusBar::OnLButtonDown(UINT, CPoint point)
{
    const tagWCPane* pExtras = PaneFromPoint(point);
    if (!pExtras || !(pExtras->nFlags & kMaskClickable))
        return;
    // With the capture, a release outside the bar still arrives here and ends the press.
    SetCapture();
    m_bClickPressed = true;
}

// A double click comes as down, up, double click, up. The first release waits and gives way to the
// double click, and the second finds no press pending, so the parent hears of it only once, from
// OnLButtonDblClk.
void GAXCustomStatusBar::OnLButtonUp(UINT, CPoint point)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // Only a release that ends a press on a clickable pane is a click: that which ends a double click is not.
    if (!std::exchange(m_bClickPressed, false))
        return;
    // The pane under the release is the one reported. A release outside the clickable panes sends
    // nothing.
    const int nPane = PaneIndexFromPoint(point);
    const tagWCPane* pExtras = ExtrasAt(nPane);
    if (!pExtras || !(pExtras->nFlags & kMaskClickable))
        return;

    // Looking for messages also delivers those sent from other threads, and one of them may
    // destroy this bar during the wait. Members must not be touched before the watch has been
    // asked.
    const WindowWatch watch(*this);
    if (WaitForDblClk() || !watch.IsAlive())
        return;
    // The high word tells the parent what happened: 0 for a single click, 1 for a double click.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetItemID(nPane), 0), reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXCustomStatusBar::OnLButtonDblClk(UINT, CPoint point)
{
    const int nPane = PaneIndexFromPoint(point);
    const tagWCPane* pExtras = ExtrasAt(nPane);
    if (!pExtras || !(pExtras->nFlags & kMaskClickable))
        return;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetItemID(nPane), 1), reinterpret_cast<LPARAM>(m_hWnd));
}

bool GAXCustomStatusBar::WaitForDblClk()
{
    // The zero ends the list for WaitForMsgs.
    const UINT messages[] = {WM_LBUTTONDBLCLK, 0};
    return WaitForMsgs(messages, ::GetDoubleClickTime() + 1) != 0;
}

// Returns the first listed message found waiting for this window, or 0 once the time is up. The
// list must end in 0.
UINT GAXCustomStatusBar::WaitForMsgs(const UINT* pMsgs, UINT nTimeout)
{
    // Elapsed time, unsigned, which stays right when the tick count wraps.
    const DWORD dwStart = ::GetTickCount();
    // The queue is looked at once even with a timeout of 0. For the wrap, a start of 0xFFFFFFF0
    // and a present count of 0x10 give 0x20, that is 32 milliseconds.
    do
    {
        for (const UINT* pMsg = pMsgs; *pMsg; ++pMsg)
        {
            MSG msg;
            // The message stays in the queue, so its own handler still gets it after the wait.
            if (::PeekMessageW(&msg, m_hWnd, *pMsg, *pMsg, PM_NOREMOVE | PM_NOYIELD))
                return *pMsg;
        }
    } while (::GetTickCount() - dwStart < nTimeout);
    return 0;
}

// ---- Update-UI

void GAXCustomStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // One state object is used for all the panes, with its index and ID set anew for each.
    GAXCustomStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_nCount);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        const int nIndex = static_cast<int>(state.m_nIndex);
        state.m_nID = GetItemID(nIndex);
        // The bar's own handlers are asked first, and the target only when none of them takes the
        // command.
        if (CCmdTarget::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // Toolbar buttons whose command nobody carries out are disabled; other panes never are.
        const BOOL bDisable = dynamic_cast<CToolBarCtrl*>(GetRegisteredWnd(nIndex)) != nullptr;
        state.DoUpdate(pTarget, bDisable);
    }
    // Controls within the bar are not panes, so they get an update of their own.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// Sets the pane's style as well as its toolbar button, if it has one. DrawPane leaves out the text
// of a disabled pane.
void GAXCustomStatusCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    auto* pBar = static_cast<GAXCustomStatusBar*>(m_pOther);
    const int nIndex = static_cast<int>(m_nIndex);
    if (auto* pToolBar = dynamic_cast<CToolBarCtrl*>(pBar->GetRegisteredWnd(nIndex)))
    {
        if (const std::optional<TBBUTTON> button = FirstButton(*pToolBar))
        {
            // Released first, so that a button disabled while it is held down does not go on
            // looking pressed.
            if (!bOn)
                pToolBar->PressButton(button->idCommand, FALSE);
            pToolBar->EnableButton(button->idCommand, bOn);
        }
    }
    const UINT nStyle = pBar->GetPaneStyle(nIndex) & ~SBPS_DISABLED;
    pBar->SetPaneStyle(nIndex, bOn ? nStyle : nStyle | SBPS_DISABLED);
}

void GAXCustomStatusCmdUI::SetCheck(int nCheck)
{
    auto* pBar = static_cast<GAXCustomStatusBar*>(m_pOther);
    const int nIndex = static_cast<int>(m_nIndex);
    if (auto* pToolBar = dynamic_cast<CToolBarCtrl*>(pBar->GetRegisteredWnd(nIndex)))
    {
        if (const std::optional<TBBUTTON> button = FirstButton(*pToolBar))
        {
            // Both states are written each time, so that going from 2 to 1 clears the
            // indeterminate look and sets the check. 0 clears both.
            pToolBar->CheckButton(button->idCommand, nCheck == 1);
            pToolBar->Indeterminate(button->idCommand, nCheck == 2);
        }
    }
    const UINT nStyle = pBar->GetPaneStyle(nIndex) & ~SBPS_POPOUT;
    // The pane itself knows only two looks, so 1 and 2 both make it stand out.
    pBar->SetPaneStyle(nIndex, nCheck ? nStyle | SBPS_POPOUT : nStyle);
}

void GAXCustomStatusCmdUI::SetText(LPCTSTR lpszText)
{
    static_cast<GAXCustomStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
}

// ---- Drawing

void GAXCustomStatusBar::DrawPane(int nIndex, CDC* pDC)
{
    // A pane with a registered window is covered by it and needs no drawing.
    const tagWCPane* pExtras = ExtrasAt(nIndex);
    if (!pExtras || GetRegisteredWnd(nIndex))
        return;

    // Puts back the clipping, colours and modes on each of the returns below.
    const ScopedSaveDC saved(*pDC);
    // The progress bar's area is cut out, so that redrawing the text beside it does not paint over
    // the bar.
    if (const CWnd* pBar = ProgressWindow(); pBar && nIndex == ProgressPane())
        pDC->ExcludeClipRect(WindowRectIn(*pBar, *this));

    CRect rect = GetPartRect(nIndex);
    // A bitmap stands alone: background, border and text are skipped.
    if ((pExtras->nFlags & kMaskBitmap) && pExtras->pBitmap)
    {
        DrawBitmap(pDC, pExtras->pBitmap, rect.left, rect.top, 0, 0, SRCCOPY);
        return;
    }

    const COLORREF background = pExtras->nFlags & kMaskBackColour ? pExtras->clrBack : ::GetSysColor(COLOR_BTNFACE);
    pDC->SetTextColor(pExtras->nFlags & kMaskTextColour ? pExtras->clrText : ::GetSysColor(COLOR_BTNTEXT));
    if (pExtras->nFlags & kMaskBackColour)
        pDC->SetBkColor(pExtras->clrBack);
    pDC->SetBkMode(TRANSPARENT);
    {
        // Declared before the selection, so the brush is out of the DC again by the time it is
        // deleted.
        CBrush brush(background);
        const ScopedSelect selectedBrush(*pDC, brush);
        const ScopedSelect pen(*pDC, ::GetStockObject(NULL_PEN));
        // Without a pen, Rectangle stops one pixel short at the right and bottom, so 1 is added:
        // for a right edge of 50 it is given 51 and fills columns up to 49.
        pDC->Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    }

    const UINT nStyle = GetPaneStyle(nIndex);
    if (!(nStyle & SBPS_NOBORDERS))
    {
        // Panes set through SetPaneInfoEx carry this style and get the flat outline; others get
        // the sunken edge.
        if (nStyle & SBPS_OWNERDRAW)
        {
            const CBrush outline(kOwnerDrawnOutline);
            pDC->FrameRect(rect, &outline);
        }
        else
        {
            pDC->Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        }
        // Keeps the text off the border. Without borders the text may use the whole part.
        rect.DeflateRect(2, 2);
    }

    // A disabled pane keeps its background and border but shows no text.
    if (nStyle & SBPS_DISABLED)
        return;
    if (pExtras->nFlags & kMaskFormatted)
        DrawPaneTextWithFormatting(pDC, GetPaneText(nIndex), rect);
    else
        DrawPaneTextWithAlignment(pDC, GetPaneText(nIndex), rect, nIndex);
}

void GAXCustomStatusBar::DrawPaneTextWithFormatting(CDC* pDC, const CString& text, const CRect& rect)
{
    DrawMarkedUpText(*pDC, GetPaneFont(), text, rect);
}

void GAXCustomStatusBar::DrawPaneTextWithAlignment(CDC* pDC, const CString& text, const CRect& rect, int nIndex)
{
    const tagWCPane* pExtras = ExtrasAt(nIndex);
    const ScopedSelect font(*pDC, GetPaneFont());
    CRect place = rect;
    // A pane without extras gets plain left-aligned text. Text too long for the pane ends in an
    // ellipsis.
    pDC->DrawText(text, place, kTextFormat | (pExtras ? AlignmentFormat(*pExtras) : 0));
}
