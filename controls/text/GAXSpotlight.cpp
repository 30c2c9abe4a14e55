/*
 * Runs a search box on the system's edit control and tells registered listeners about the search
 * text. The client area is shrunk to one line of text, so the frame, the magnifier or cross and
 * the optional arrow are non-client parts that the box paints and hit-tests itself. A hit test
 * sets the hover flags and names the part under the mouse, and the move and click handlers act on
 * that code. In live mode a text change is announced at once, otherwise only a click on the
 * magnifier announces it.
 */
#include <OrvelUI/controls/text/GAXSpotlight.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/controls/TextIds.h>

#include <algorithm>

// ---- The search text and its listeners

void GAXSpotlight::AddListener(GAXSpotlightListener* pListener)
{
    // A listener is kept once however often it is added, so it is told once per change and one
    // removal is enough.
    if (std::find(m_listeners.begin(), m_listeners.end(), pListener) == m_listeners.end())
        m_listeners.push_back(pListener);
}

void GAXSpotlight::RemoveListener(GAXSpotlightListener* pListener)
{
    std::erase(m_listeners, pListener);
}

void GAXSpotlight::AnnounceListChanged(const CString& text)
{
    // Stored first, so that a listener calling GetWords already gets the new words.
    m_strText = text;
    // A listener may add or remove listeners, one removed before its turn is not told, and one may delete the search.
    const ObjectWatch alive(m_life);
    // The loop runs over a copy, which stays valid while m_listeners changes. A listener added
    // during the round first hears of the next change.
    const std::vector<GAXSpotlightListener*> told = m_listeners;
    for (GAXSpotlightListener* pListener : told)
    {
        if (std::find(m_listeners.begin(), m_listeners.end(), pListener) != m_listeners.end())
            pListener->OnListChanged(this);
        if (!alive.IsAlive())
            return;
    }
}

void GAXSpotlight::GetWords(const wchar_t* pszDelimiters, std::list<CString>& words) const
{
    // Tokenize skips runs of delimiters and answers an empty string at the end, so "red,,car"
    // split at commas gives red and car. Words already in the list stay.
    int nPosition = 0;
    for (CString word = m_strText.Tokenize(pszDelimiters, nPosition); !word.IsEmpty();
         word = m_strText.Tokenize(pszDelimiters, nPosition))
        words.push_back(word);
}

// ---- The box

namespace
{
constexpr int kArrowWidth = 18;
constexpr int kButtonBesideArrow = 16;
constexpr int kButtonAlone = 18;
/// The client area's distance from the left, top and bottom edges, and from the right edge before the strips.
constexpr CRect kTextMargins(4, 1, 20, 1);
constexpr CPoint kCorner(4, 8);
constexpr COLORREF kFrameColour = RGB(192, 192, 192);

CRgn OutlineOf(const CRect& rect)
{
    // GDI leaves the last column and row out of a rounded region, hence the extra pixel at the
    // right and bottom.
    CRgn outline;
    outline.CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, kCorner.x, kCorner.y);
    return outline;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXSpotlightBox, CEdit)
    ON_MESSAGE(WM_PRINT, &GAXSpotlightBox::OnPrint)
    ON_CONTROL_REFLECT(EN_CHANGE, &GAXSpotlightBox::OnTextChanged)
    ON_CONTROL_REFLECT(EN_UPDATE, &GAXSpotlightBox::OnTextWillChange)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    // A quick second click on the magnifier, the cross or the arrow comes as a double click, and counts as one.
    ORVEL_ON_WM(WM_NCLBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnNcLButtonDown, static_cast<UINT>(call.wParam),
                Point(call.lParam))
    ORVEL_ON_WM(WM_NCMOUSELEAVE, Consume<void()>, OnMouseLeave)
    ON_WM_NCMOUSEMOVE()
END_MESSAGE_MAP()

GAXSpotlightBox::GAXSpotlightBox()
    : m_pSearchImage(KTBitmap::FromResource(IDR_GAX_SEARCH)), m_pArrowImage(KTBitmap::FromResource(IDR_GAX_DROP_ARROW)),
      m_pClearImage(KTBitmap::FromResource(IDR_GAX_CLEAR))
{
}

GAXSpotlightBox::~GAXSpotlightBox()
{
    for (Kernel::CPtr<KTBitmap>* pImage : {&m_pSearchImage, &m_pArrowImage, &m_pClearImage})
    {
        Kernel::DeleteIfUnshared(*pImage);
        *pImage = nullptr;
    }
}

BOOL GAXSpotlightBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateEx(kLiveSearch, dwStyle, rect, pParent, nID);
}

BOOL GAXSpotlightBox::CreateEx(DWORD dwFrameFlags, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // Set before the window exists, since creation already sends WM_NCCALCSIZE and so lays out the
    // box.
    m_dwFrameFlags = dwFrameFlags;
    if (!CEdit::Create(dwStyle | ES_AUTOHSCROLL, rect, pParent, nID))
        return FALSE;
    // TextRect measures this same font; with another one the client area would not fit the line.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
    return TRUE;
}

// ---- Layout

void GAXSpotlightBox::GetArrowRect(CRect& rect) const
{
    // Narrows the whole box to the strip at its right end: 0 to 200 becomes 182 to 200. Without an
    // arrow the strip is empty, so no point hits it.
    rect.left = HasArrow() ? rect.right - kArrowWidth : rect.right;
}

void GAXSpotlightBox::GetClearRect(CRect& rect) const
{
    // Also starts from the whole box. From 0 to 200, the button lies at 166 to 182 beside an
    // arrow, and at 182 to 200 alone.
    if (HasArrow())
    {
        rect.right -= kArrowWidth;
        rect.left = rect.right - kButtonBesideArrow;
    }
    else
        rect.left = rect.right - kButtonAlone;
}

CRect GAXSpotlightBox::FrameRect() const
{
    return {CPoint(), GetWindowRect().Size()};
}

CRect GAXSpotlightBox::TextRect(CRect rc) const
{
    rc.left += kTextMargins.left;
    rc.top += kTextMargins.top;
    rc.right -= kTextMargins.right + (HasArrow() ? kButtonBesideArrow : 0);
    rc.bottom -= kTextMargins.bottom;
    // The edit draws its line at the top of the client area, so that area itself is centred. A box
    // of 200 by 24 without an arrow and a font height of 13 give 4 to 180 across and 6 to 19 down.
    const int nHeight = KTGuiFont::Instance()->GetFontHeight();
    const int nTop = (rc.top + rc.bottom) / 2 - nHeight / 2;
    return {rc.left, nTop, rc.right, nTop + nHeight};
}

void GAXSpotlightBox::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    // The entry arrives as the window's rectangle and leaves as the client area. Both forms of the
    // message begin with it, so the flag can be ignored.
    pParams->rgrc[0] = TextRect(pParams->rgrc[0]);
}

// ---- Painting

void GAXSpotlightBox::RepaintFrame()
{
    // The 1 stands for the whole frame.
    SendMessage(WM_NCPAINT, 1, 0);
}

void GAXSpotlightBox::OnNcPaint()
{
    CWindowDC dc(this);
    const CRect rect = FrameRect();
    const CRgn outline = OutlineOf(rect);
    const ScopedSaveDC saved(dc);
    // This replaces the clip region, so it must come before the text is cut out. Without the cut,
    // Paint's fill would wipe out the edit's text.
    dc.SelectClipRgn(&outline);
    dc.ExcludeClipRect(TextRect(rect));
    Paint(&dc);
}

LRESULT GAXSpotlightBox::OnPrint(WPARAM wParam, LPARAM)
{
    Paint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void GAXSpotlightBox::Paint(CDC* pDC)
{
    const CRect rect = FrameRect();
    // A region and not RoundRect, which Wine can draw without the top and bottom rows of this shape.
    const CRgn outline = OutlineOf(rect);
    ::FillRgn(*pDC, outline, ::GetSysColorBrush(COLOR_WINDOW));

    if (HasArrow())
    {
        CRect rcArrow = rect;
        GetArrowRect(rcArrow);
        DrawArrow(pDC, rcArrow, m_bArrowHot);
    }
    CRect rcButton = rect;
    GetClearRect(rcButton);
    // A live box shows the cross once there is text to clear. A box that is not live keeps the
    // magnifier and lights it only over text, as OnNcHitTest answers for the button only then.
    const bool bHasText = GetWindowTextLength() > 0;
    if (IsLive() && bHasText)
        DrawClear(pDC, rcButton, m_bButtonHot);
    else if (IsLive())
        DrawImage(pDC, *m_pSearchImage, rcButton, false);
    else
        DrawSearch(pDC, rcButton, m_bButtonHot && bHasText);

    // The outline lies over the images.
    CBrush frame;
    frame.CreateSolidBrush(kFrameColour);
    ::FrameRgn(*pDC, outline, frame, 1, 1);
}

void GAXSpotlightBox::DrawImage(CDC* pDC, const KTBitmap& image, const CRect& rect, bool bHot)
{
    if (bHot)
        GAXUtil::DrawSystemGlass(*pDC, rect, true);
    // The hover glow is already drawn, so it shows even without an image.
    if (image.IsEmpty())
        return;
    const int x = (rect.left + rect.right) / 2 - ImageWidth() / 2;
    const int y = (rect.top + rect.bottom) / 2 - ImageHeight() / 2;
    image.BlendToDevice(pDC, x, y, ImageWidth(), ImageHeight(), 0, 0, Kernel::CBaseBitmap::kOpaque, false);
}

void GAXSpotlightBox::DrawSearch(CDC* pDC, const CRect& rect, bool bHot)
{
    DrawImage(pDC, *m_pSearchImage, rect, bHot);
}

void GAXSpotlightBox::DrawClear(CDC* pDC, const CRect& rect, bool bHot)
{
    DrawImage(pDC, *m_pClearImage, rect, bHot);
}

void GAXSpotlightBox::DrawArrow(CDC* pDC, const CRect& rect, bool bHot)
{
    DrawImage(pDC, *m_pArrowImage, rect, bHot);
}

// ---- The mouse

LRESULT GAXSpotlightBox::OnNcHitTest(CPoint ptScreen)
{
    // Windows hit-tests before it sends the move, so the flags are current when OnNcMouseMove
    // repaints.
    m_bButtonHot = m_bArrowHot = false;
    const CRect rcWindow = GetWindowRect();
    CRect rcArrow = rcWindow;
    GetArrowRect(rcArrow);
    if (rcArrow.PtInRect(ptScreen))
    {
        m_bArrowHot = true;
        return HTMENU;
    }
    CRect rcButton = rcWindow;
    GetClearRect(rcButton);
    if (GetWindowTextLength() > 0 && rcButton.PtInRect(ptScreen))
    {
        m_bButtonHot = true;
        return HTSYSMENU;
    }
    // The margins count as client too, so a click there still reaches the edit.
    return HTCLIENT;
}

void GAXSpotlightBox::OnNcMouseMove(UINT nHitTest, CPoint ptScreen)
{
    CEdit::OnNcMouseMove(nHitTest, ptScreen);
    if (static_cast<int>(nHitTest) != m_nLastHitCode)
    {
        m_nLastHitCode = static_cast<int>(nHitTest);
        RepaintFrame();
    }
    // A request ends with the leave it reports, so each move renews it.
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE | TME_NONCLIENT, m_hWnd, 0};
    ::TrackMouseEvent(&request);
}

void GAXSpotlightBox::OnMouseLeave()
{
    m_bButtonHot = m_bArrowHot = false;
    RepaintFrame();
    // No part has this code, so coming back to the same button repaints it.
    m_nLastHitCode = 0;
}

void GAXSpotlightBox::OnNcLButtonDown(UINT nHitTest, CPoint)
{
    // Either button tells the listeners, one of which may close the box.
    const WindowWatch watch(*this);
    if (nHitTest == HTSYSMENU && IsLive())
    {
        // The edit answers with EN_CHANGE, and OnTextChanged tells the listeners from there.
        SetWindowText(L"");
        if (!watch.IsAlive())
            return;
        Invalidate(TRUE);
        RepaintFrame();
    }
    else if (nHitTest == HTSYSMENU)
    {
        // Afterwards the text is selected, so that typing replaces it.
        AnnounceListChanged(GetWindowText());
        if (watch.IsAlive())
            SetSel(0, -1);
    }
    else if (nHitTest == HTMENU)
    {
        // The parent is asked for a menu at the box's bottom left corner, in screen coordinates.
        const CRect rcWindow = GetWindowRect();
        if (const HWND hParent = ::GetParent(m_hWnd))
            ::SendMessage(hParent, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd),
                          MAKELPARAM(rcWindow.left, rcWindow.bottom));
    }
}

// ---- The text

void GAXSpotlightBox::OnTextChanged()
{
    if (IsLive())
        AnnounceListChanged(GetWindowText());
}

void GAXSpotlightBox::OnTextWillChange()
{
    // The text has changed but is not drawn yet. In a live box its first character must turn the
    // magnifier into the cross.
    RepaintFrame();
}
