// The item kinds of the context bar, and the small controls that some of them are made of.

#include <OrvelUI/toolbars/context/GAXContextBarItems.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Module.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <vsstyle.h>

namespace
{
// At 96 DPI the text starts 5 pixels after the box, 19 - 14, and the fit margin of 20 leaves 1
// pixel behind the text. A change to one of these three calls for a look at the others.
constexpr int kCheckBoxSize = 14;    ///< The box of a check-box item.
constexpr int kCheckTextIndent = 19; ///< From the item's left edge to its text.
constexpr int kCheckFitMargin = 20;  ///< What a fitted check-box item adds to its text.
constexpr int kCheckHeight = 26;
constexpr int kComboButtonRoom = 25; ///< What a list adds to its widest string.
constexpr int kButtonImageX = 4;     ///< Where an image button's image starts.
constexpr int kButtonImageY = 6;
// What an image button adds round what it shows: its text, its image, or both; and below and above the image.
constexpr int kButtonTextRoom = 10;
// The image starts at 4, so 8 leaves 4 on either side of it.
constexpr int kButtonImageRoom = 8;
// The text starts at the image's width plus 8, which leaves 4 of the 12 to its right.
constexpr int kButtonBothRoom = 12;
// With the image starting at 6, 4 are left below it.
constexpr int kButtonHeightRoom = 10;
constexpr int kEditCreateSize = 50;
/// The control identifier of items that have none, as of static texts in dialogs.
constexpr UINT kNoControlID = 0xFFFF;

// The control does not take over the font, which must therefore outlive it. The callers here pass
// the shared interface fonts.
void SetGuiFont(CWnd& wnd, const CFont& font)
{
    wnd.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
}

const KTUnit::UnitId kPlainUnit(KTUnit::Internal, 1.0);

/// Pixels for the resolution of the window's bar, or of the screen when its parent is no context bar.
int ScaledIn(const CWnd& wnd, int nPixels)
{
    // The controls do not know their item's resolution, so they ask the bar that is their parent.
    // Without a parent the cast gives null as well, and the screen's resolution is used.
    const auto* pBar = dynamic_cast<const GAXContextBar*>(wnd.GetParent());
    return pBar ? GAXUtil::ScaleToDpi(nPixels, pBar->GetDpi()) : GAXUtil::ScaleToScreen(nPixels);
}
} // namespace

// ---- Label

GAXContextBarItemText::GAXContextBarItemText(CString strText, int nID, bool bBold)
    : GAXContextBarItem(nID), m_strText(std::move(strText)), m_bBold(bBold)
{
}

// The label is created empty and unseen: GAXContextBar::UpdateItemLayout sizes it and ShowItems
// can show it. The font must be the one that GetSize measures with, or the text would not fit its
// window.
void GAXContextBarItemText::Create(GAXContextBar* pBar)
{
    m_label.Create(m_strText, WS_CHILD, CRect(), pBar, static_cast<UINT>(GetID()));
    if (m_label.GetSafeHwnd())
        SetGuiFont(m_label, m_bBold ? static_cast<const CFont&>(*KTBoldGuiFont::Instance())
                                    : static_cast<const CFont&>(*KTGuiFont::Instance()));
}

// The size follows m_strText, not the text that the window shows at the moment.
CSize GAXContextBarItemText::GetSize()
{
    const KTGuiFontBase& font = m_bBold ? static_cast<const KTGuiFontBase&>(*KTBoldGuiFont::Instance())
                                        : static_cast<const KTGuiFontBase&>(*KTGuiFont::Instance());
    return font.GetTextSize(m_strText);
}

// ---- Text button

GAXContextBarItemTextButton::GAXContextBarItemTextButton(CString strText, int nID, int nWidth)
    : GAXContextBarItem(nID), m_strText(std::move(strText)), m_nWidth(nWidth)
{
}

void GAXContextBarItemTextButton::Create(GAXContextBar* pBar)
{
    m_button.Create(m_strText, WS_CHILD | WS_TABSTOP, CRect(), pBar, static_cast<UINT>(GetID()));
    if (m_button.GetSafeHwnd())
        SetGuiFont(m_button, *KTGuiFont::Instance());
}

// ---- Check box

BEGIN_MESSAGE_MAP(GAXContextBarCheckBox, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &GAXContextBarCheckBox::OnClicked)
    ON_MESSAGE(BM_GETCHECK, &GAXContextBarCheckBox::OnGetCheck)
    ON_MESSAGE(BM_SETCHECK, &GAXContextBarCheckBox::OnSetCheck)
END_MESSAGE_MAP()

int GAXContextBarCheckBox::Create(const wchar_t* pszText, CWnd* pParent, UINT nID)
{
    // For an owner-drawn button the system neither draws a box nor keeps a check state. That is
    // why this class has DrawItem and m_nCheck and answers BM_GETCHECK and BM_SETCHECK itself.
    return CButton::Create(pszText, WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, CRect(), pParent, nID);
}

void GAXContextBarCheckBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC* pDC = CDC::FromHandle(pItem->hDC);
    const CRect rcItem(pItem->rcItem);
    const bool bChecked = m_nCheck == 1;
    const bool bEnabled = IsWindowEnabled() != FALSE;
    const int nBox = ScaledIn(*this, kCheckBoxSize);
    // The box is centred in the item's height: in a height of 26, a box of 14 runs from 6 to 20.
    const int nTop = (rcItem.Height() - nBox) / 2;
    CRect rcBox(rcItem.left, rcItem.top + nTop, rcItem.left + nBox, rcItem.top + nTop + nBox);

    // There is no theme when visual styles are off; the classic frame control then stands in.
    if (const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(*this, L"BUTTON"))
    {
        int nState = bChecked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
        if (m_bHover)
            nState = bChecked ? CBS_CHECKEDHOT : CBS_UNCHECKEDHOT;
        else if (!bEnabled)
            nState = bChecked ? CBS_CHECKEDDISABLED : CBS_UNCHECKEDDISABLED;
        ::DrawThemeBackground(hTheme, *pDC, BP_CHECKBOX, nState, rcBox, nullptr);
    }
    else
    {
        // The classic look combines flags where the theme has a state for each case, and it has no
        // look for the hovering mouse.
        UINT nState = DFCS_BUTTONCHECK;
        if (bChecked)
            nState |= DFCS_CHECKED;
        if (!bEnabled)
            nState |= DFCS_INACTIVE;
        pDC->DrawFrameControl(rcBox, DFC_BUTTON, nState);
    }

    CRect rcText = rcItem;
    rcText.left += ScaledIn(*this, kCheckTextIndent);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    // WM_GETFONT gives back the font that was set after creation. The scope puts the DC's own font
    // back, as the DC belongs to the sender of the draw request.
    const ScopedSelect font(*pDC, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    pDC->DrawText(GetWindowText(), rcText, DT_VCENTER | DT_SINGLELINE);
}

void GAXContextBarCheckBox::OnMouseMove(UINT /*nFlags*/, CPoint /*pt*/)
{
    // A request to be told of the mouse leaving holds for one leave. It is therefore made anew at
    // each entry, and m_bHover keeps the moves in between from repeating it and repainting.
    if (!m_bHover)
    {
        m_bHover = true;
        Invalidate(FALSE);
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&request);
    }
    Default();
}

void GAXContextBarCheckBox::OnMouseLeave()
{
    // Clearing the flag also lets the next move ask for tracking again.
    m_bHover = false;
    Invalidate(FALSE);
    Default();
}

BOOL GAXContextBarCheckBox::OnClicked()
{
    // The box toggles with each click that the bar is told of, by the mouse released over it or by the space bar,
    // and with nothing else, so that it and the host agree. The bar sees the click after the change.
    SendMessage(BM_SETCHECK, m_nCheck == 1 ? BST_UNCHECKED : BST_CHECKED);
    // FALSE passes the click on to the bar, where the host's handlers can see it; TRUE would end
    // it here.
    return FALSE;
}

LRESULT GAXContextBarCheckBox::OnGetCheck(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return m_nCheck;
}

// The value is stored as it comes, and BM_GETCHECK returns the same number, though DrawItem ticks
// the box for 1 alone.
LRESULT GAXContextBarCheckBox::OnSetCheck(WPARAM wParam, LPARAM /*lParam*/)
{
    // Idle updates set the state again and again: only a change repaints.
    if (std::exchange(m_nCheck, static_cast<int>(wParam)) != m_nCheck)
        Invalidate(FALSE);
    return 0;
}

GAXContextBarItemCheckBox::GAXContextBarItemCheckBox(CString strText, int nID, int nWidth)
    : GAXContextBarItem(nID), m_strText(std::move(strText)), m_nWidth(nWidth)
{
}

void GAXContextBarItemCheckBox::Create(GAXContextBar* pBar)
{
    m_check.Create(m_strText, pBar, static_cast<UINT>(GetID()));
    if (m_check.GetSafeHwnd())
        SetGuiFont(m_check, *KTGuiFont::Instance());
}

// At 96 DPI a text 80 wide gives 80 + 20 = 100 by 26. A width other than -1 is taken as it was
// given, without scaling.
CSize GAXContextBarItemCheckBox::GetSize()
{
    // A fitted width is worked out each time, for the resolution may have changed.
    const int nWidth =
        m_nWidth == -1 ? KTGuiFont::Instance()->GetTextSize(m_strText).cx + Scaled(kCheckFitMargin) : m_nWidth;
    return CSize(nWidth, Scaled(kCheckHeight));
}

// ---- Drop-down list

int GAXContextBarItemCombo::GAXContextBarItemComboWnd::AddString(const wchar_t* pszString)
{
    const CString strText(pszString ? pszString : L"");
    // The width can only grow here. At 96 DPI a list 60 wide that gets a string of 70 becomes 70 +
    // 25 = 95, and a shorter string then leaves it at 95. The window itself is not resized, so the
    // bar has to be laid out again after the strings are added.
    m_nWidth = std::max(m_nWidth, static_cast<int>(KTGuiFont::Instance()->GetTextSize(strText).cx) +
                                      ScaledIn(*this, kComboButtonRoom));
    return CComboBox::AddString(strText);
}

GAXContextBarItemCombo::GAXContextBarItemCombo(int nID, int nWidth) : GAXContextBarItem(nID)
{
    // The given width is where AddString starts from, and so the least the list will have.
    m_combo.SetWidth(nWidth);
}

void GAXContextBarItemCombo::Create(GAXContextBar* pBar)
{
    m_combo.Create(WS_CHILD | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(), pBar, static_cast<UINT>(GetID()));
    if (m_combo.GetSafeHwnd())
        SetGuiFont(m_combo, *KTGuiFont::Instance());
}

// ---- Unit edit

GAXContextBarItemEdit::GAXContextBarItemEdit(int nID, int nWidth, int nMin, int nMax, int nFifth, int /*nSixth*/,
                                             int nSeventh)
    : GAXContextBarItem(nID), m_nFifth(nFifth), m_nWidth(nWidth), m_nSeventh(nSeventh), m_nMin(nMin), m_nMax(nMax)
{
}

void GAXContextBarItemEdit::Create(GAXContextBar* pBar)
{
    // The flying slider lies over the edit's right end as a sibling: the edit must not paint over it.
    const DWORD dwStyle = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_CENTER;
    // The size of 50 by 50 is provisional, until the bar lays out its items.
    m_edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", nullptr, dwStyle, CRect(0, 0, kEditCreateSize, kEditCreateSize), pBar,
                    static_cast<UINT>(GetID()));
    // This sets the unit that the edit shows its value in. The limits below are given in the
    // internal unit at a scale of 1.0, whatever is shown.
    m_edit.SetOutputUnitType(KTUnit::UnitId(KTUnit::Percent, 1.0), FALSE);
    if (m_edit.GetSafeHwnd())
        SetGuiFont(m_edit, *KTGuiFont::Instance());
    m_edit.SetRange(KTUnit(m_nMin, kPlainUnit), KTUnit(m_nMax, kPlainUnit));
}

// ---- Slider

BEGIN_MESSAGE_MAP(GAXControlBarSlider, CSliderCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &GAXControlBarSlider::OnCustomDraw)
END_MESSAGE_MAP()

void GAXControlBarSlider::OnCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    // Drawing takes two rounds. The answer to the first, for the whole control, asks for a
    // notification for each part. The second then comes for the channel, where the bar's
    // background is laid down. The result stays at the default there, so the slider draws its
    // channel on top.
    auto* pDraw = reinterpret_cast<NMCUSTOMDRAW*>(pHeader);
    *pResult = CDRF_DODEFAULT;
    if (pDraw->dwDrawStage == CDDS_PREPAINT)
        *pResult = CDRF_NOTIFYITEMDRAW;
    else if (pDraw->dwDrawStage == CDDS_ITEMPREPAINT && pDraw->dwItemSpec == TBCD_CHANNEL)
        if (auto* pBar = dynamic_cast<GAXControlBar*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
            pBar->DrawControlBackground(this, CDC::FromHandle(pDraw->hdc));
}

GAXContextBarItemSlider::GAXContextBarItemSlider(int nID, int nWidth) : GAXContextBarItem(nID), m_nWidth(nWidth) {}

void GAXContextBarItemSlider::Create(GAXContextBar* pBar)
{
    if (m_slider.Create(WS_CHILD | WS_TABSTOP | TBS_TOP | TBS_NOTICKS, CRect(), pBar, static_cast<UINT>(GetID())))
        m_slider.ModifyStyleEx(0, WS_EX_TRANSPARENT);
}

// ---- Image button

GAXContextBarButton::GAXContextBarButton(int nCommandID) : GAXHotButton(StyleRaised), m_nCommandID(nCommandID) {}

// The text is set only once there is a window, while the display mode is kept even if the creation
// failed.
int GAXContextBarButton::Create(UINT nMode, const wchar_t* pszText, UINT /*nUnused*/, bool /*bUnused*/,
                                const CRect& rect, CWnd* pParent, UINT nID)
{
    const BOOL bCreated = GAXHotButtonBase::Create(true, rect, pParent, nID);
    m_nDisplayMode = static_cast<int>(nMode);
    if (bCreated)
        SetText(pszText ? pszText : L"");
    return bCreated;
}

// A negative width or height from the manager counts as zero, so the sums in GetButtonSize cannot
// shrink below their margins.
CSize GAXContextBarButton::ImageSize() const
{
    // Without a bitmap manager, as before the host sets one, the button has no image.
    if (!m_pBitmapManager)
        return CSize(0, 0);
    const CSize size = m_pBitmapManager->GetBitmapSize();
    return CSize(std::max(0L, size.cx), std::max(0L, size.cy));
}

// At 96 DPI, with an image of 16 by 16 and a text 40 wide, text alone gives 50, both give 68 and
// the image alone 24. The height is 26 in all three, since it comes from the image even where none
// is shown; this keeps buttons of different modes level. An unknown mode is sized as image alone.
CSize GAXContextBarButton::GetButtonSize() const
{
    const CSize image = ImageSize();
    CString strText;
    GetText(strText);
    const int nText = KTGuiFont::Instance()->GetTextSize(strText).cx;
    const int nHeight = image.cy + ScaledIn(*this, kButtonHeightRoom);
    switch (m_nDisplayMode)
    {
    case DisplayText:
        return CSize(nText + ScaledIn(*this, kButtonTextRoom), nHeight);
    case DisplayImageAndText:
        return CSize(nText + image.cx + ScaledIn(*this, kButtonBothRoom), nHeight);
    default:
        return CSize(image.cx + ScaledIn(*this, kButtonImageRoom), nHeight);
    }
}

void GAXContextBarButton::UpdateButton()
{
    CWinThread* pThread = AfxGetThread();
    CWnd* pMain = pThread ? pThread->GetMainWnd() : nullptr;
    // With no window to ask, the button keeps its state.
    if (!pMain)
        return;
    // The main window's handlers are asked, and their answers change this button through m_pOther.
    // With TRUE, a command that has no handler there disables it.
    GAXContextBarCmdUI state;
    state.m_nID = static_cast<UINT>(m_nCommandID);
    state.m_pOther = this;
    state.DoUpdate(pMain, TRUE);
}

// Inside a control bar, the bar paints the part that lies under the button, so its background runs
// on without a seam.
void GAXContextBarButton::DrawBackground(CDC* pDC) const
{
    if (auto* pBar = dynamic_cast<GAXControlBar*>(GetParent()))
        pBar->DrawControlBackground(this, pDC);
    else
        GAXHotButton::DrawBackground(pDC);
}

// Draws the image and the text as well, since DrawTextW does nothing. The offset is ignored, so
// the contents stay put when the base class asks for a shift.
void GAXContextBarButton::DrawImage(CDC* pDC, CPoint /*offset*/) const
{
    const bool bEnabled = IsEnabled();
    const CSize image = ImageSize();
    const CPoint ptImage(ScaledIn(*this, kButtonImageX), ScaledIn(*this, kButtonImageY));
    int x = ptImage.x;
    if (m_nDisplayMode != DisplayText)
    {
        if (m_pBitmapManager && image.cx > 0)
        {
            const UINT nID = static_cast<UINT>(m_nCommandID);
            const GAXBitmapManager::ImagePair pair =
                bEnabled ? m_pBitmapManager->GetEnabledBitmap(nID) : m_pBitmapManager->GetDisabledBitmap(nID);
            if (pair.first)
                GAXBitmapManager::DrawImage(*pDC, ptImage, pair, image);
        }
        // The image's room is kept even if this command has no picture, so the text stays in line:
        // an image 16 wide puts it at 24 at 96 DPI. With text alone it starts at 4.
        x = image.cx + ScaledIn(*this, kButtonImageRoom);
    }
    if (m_nDisplayMode == DisplayImage)
        return;
    CString strText;
    GetText(strText);
    CRect rc = GetClientRect();
    rc.left = x;
    pDC->SetBkMode(TRANSPARENT);
    // The hot button sets its text colour only where it draws the text, which this kind leaves out.
    pDC->SetTextColor(GetTextColour(bEnabled));
    const ScopedSelect font(*pDC, KTGuiFont::Instance()->GetSafeHandle());
    pDC->DrawText(strText, rc, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
}

// DrawImage has already drawn the text; a body here would draw it a second time. The W is in the
// name because the Windows headers define DrawText as a macro for DrawTextW.
void GAXContextBarButton::DrawTextW(CDC* /*pDC*/, CRect /*rect*/, CString& /*strText*/) const {}

GAXContextBarToolBarButton::GAXContextBarToolBarButton(int nID, const wchar_t* pszText, int nMode)
    : GAXContextBarItem(nID), m_button(nID), m_strText(pszText ? pszText : L""), m_nMode(nMode)
{
}

// The base class's Create is called by name, as the button's own takes other arguments. The bitmap
// manager is fetched from the bar at this moment, so the host has to set it there before it adds
// the button.
void GAXContextBarToolBarButton::Create(GAXContextBar* pBar)
{
    m_button.GAXHotButtonBase::Create(true, CRect(), pBar, static_cast<UINT>(GetID()));
    m_button.SetDisplayMode(m_nMode);
    if (m_button.GetSafeHwnd())
        m_button.SetText(m_strText);
    m_button.SetBitmapManager(pBar->GetBitmapManager());
}

// ---- Separator

BEGIN_MESSAGE_MAP(GAXContextBarSeparator, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

GAXContextBarSeparator::~GAXContextBarSeparator()
{
    // The window goes while this object is still whole, so messages sent during its destruction
    // still reach this class's handlers.
    DestroyWindow();
}

void GAXContextBarSeparator::Create(GAXContextBar* pBar)
{
    const CSize size = GetSize();
    CWnd::Create(nullptr, L"", WS_CHILD, CRect(CPoint(0, 0), size), pBar, kNoControlID);
}

BOOL GAXContextBarSeparator::OnEraseBkgnd(CDC* /*pDC*/)
{
    // TRUE says that the erasing is done, so the system fills nothing behind the lines.
    return TRUE;
}

void GAXContextBarSeparator::OnPaint()
{
    CPaintDC dc(this);
    const CRect rc = GetClientRect();
    const int x = rc.left + m_nHalfWidth;
    // Both pens are declared before the scopes that select them and so are deleted after being
    // deselected. The inner block puts the first pen back before the second is selected.
    CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    {
        const ScopedSelect pen(dc, shadow);
        dc.MoveTo(x, rc.top);
        // LineTo leaves out its end point, and rc.bottom lies just below the client area, so the
        // line covers the full height. With a half width of 3, the dark line is in column 3 and
        // the light one in column 4.
        dc.LineTo(x, rc.bottom);
    }
    const ScopedSelect pen(dc, highlight);
    dc.MoveTo(x + 1, rc.top);
    dc.LineTo(x + 1, rc.bottom);
}

// ---- Picture

BEGIN_MESSAGE_MAP(GAXContextBarImage, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

GAXContextBarImage::GAXContextBarImage(UINT nBitmapID, COLORREF clrMask)
    : GAXContextBarItem(static_cast<int>(nBitmapID)), m_clrMask(clrMask)
{
    // The bitmap's resource number doubles as the item's identifier. If no module has the
    // resource, the bitmap stays empty.
    if (const HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCE(nBitmapID), RT_BITMAP))
        m_bitmap.Attach(::LoadImage(hModule, MAKEINTRESOURCE(nBitmapID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

GAXContextBarImage::~GAXContextBarImage()
{
    DestroyWindow();
}

// Without a bitmap the size is zero: the item takes no room in the bar, and Create makes no image
// list.
CSize GAXContextBarImage::GetSize()
{
    BITMAP info{};
    if (!m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&info))
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

void GAXContextBarImage::Create(GAXContextBar* pBar)
{
    CWnd::Create(nullptr, L"", WS_CHILD, CRect(), pBar, static_cast<UINT>(GetID()));
    const CSize size = GetSize();
    // The list's mask is made from m_clrMask: pixels of that colour are left out when OnPaint
    // draws the picture.
    if (size.cx > 0 && m_images.Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 1, 0))
        m_images.Add(&m_bitmap, m_clrMask);
}

BOOL GAXContextBarImage::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void GAXContextBarImage::OnPaint()
{
    // The paint DC is needed even when there is no picture, for it marks the area as painted;
    // otherwise the system would go on sending WM_PAINT.
    CPaintDC dc(this);
    if (m_images.GetSafeHandle())
        m_images.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
}

// ---- The host's unit edit

GAXContextBarUnitEdit::~GAXContextBarUnitEdit()
{
    DestroyWindow();
}

BOOL GAXContextBarUnitEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        // The typed text is taken over first, so that the parent reads the new value when it is
        // told of the Enter key. The header can live on the stack because SendMessage returns only
        // after the parent has handled it. The key then goes on to the base class.
        Update(TRUE, true);
        NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), NM_UNITEDIT_ENTER};
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    return CWnd::PreTranslateMessage(pMsg);
}
