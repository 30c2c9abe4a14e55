// Toolbar buttons that host a child window of the toolbar: their size and place, customise mode, and notifications.

#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>

#include "HostedMouse.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

namespace
{
constexpr int kTextGap = 8;      ///< Between a button's text and its window.
constexpr int kCheckTextGap = 3; ///< Between a check box and its text.
constexpr int kLabelMargin = 2;  ///< Added to a label's text width.
constexpr int kCheckMargin = 6;  ///< Added to a check box's and its text's width.
constexpr int kFlatComboFieldHeight = 15;
constexpr int kSmallFontHeight = 8; ///< The font of combo boxes and labels.
constexpr UINT kToolbarTreeStyle = TVS_DISABLEDRAGDROP | TVS_FULLROWSELECT;
// With these flags SetWindowPos ignores the size and the window to insert after, so the SetPos
// methods can pass zeros and nullptr for them.
constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;

// The height is positive, which GDI matches against the cell height, and must already be scaled.
// The caller's CFont owns the font and has to outlive its use by the window, since WM_SETFONT
// makes no copy.
void CreateSmallFont(CFont& font, int nHeight)
{
    font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
}

void SetGuiFont(CWnd& wnd)
{
    // The font is shared by the whole interface: the window only borrows it and must not delete
    // it.
    wnd.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
}

int TextWidth(const CString& strText)
{
    return KTGuiFont::Instance()->GetTextSize(strText).cx;
}

UINT CodeOf(WPARAM wParam)
{
    // WM_COMMAND carries the notification code in the high word and the control's ID in the low
    // word.
    return HIWORD(wParam);
}

/// A text without a background of its own shows the toolbar's, painted afresh, so that no old text stays under it.
void DrawBarBehind(const CWnd& wnd, CDC& dc)
{
    // Under a parent that is no GAXControlBar nothing is painted here.
    if (auto* pBar = dynamic_cast<GAXControlBar*>(wnd.GetParent()))
        pBar->DrawControlBackground(&wnd, &dc);
}
} // namespace

// ---- The base

GAXToolBarButtonClass GAXToolBarButtonWnd::classGAXToolBarButtonWnd{&GAXToolBarButtonWnd::CreateButton};

GAXToolBarButton* GAXToolBarButtonWnd::CreateButton()
{
    return new GAXToolBarButtonWnd;
}

GAXToolBarButtonClass* GAXToolBarButtonWnd::GetButtonClass() const
{
    return &classGAXToolBarButtonWnd;
}

GAXToolBarButtonWnd::GAXToolBarButtonWnd()
{
    m_nType = kType;
    // The colours are kept in members, so they go stale when the system's change. The push button
    // and the combo boxes with a WM_SYSCOLORCHANGE handler read them again there.
    ReadSysColours();
}

void GAXToolBarButtonWnd::ReadSysColours()
{
    m_clrBtnHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
    m_clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    m_clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrHighlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_clrWindow = ::GetSysColor(COLOR_WINDOW);
}

// The extra values are the position in 0 and 1, the window's size in 2 and 3, its style in 5 and
// its extended style in 6; 4 is not read here. Without them the button stays without a window. The
// result is TRUE even if no window could be created.
int GAXToolBarButtonWnd::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    // The base goes first: it loads the text that is measured next, and stores the bar that
    // CreateWnd needs for scaling.
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    m_szText = KTGuiFont::Instance()->GetTextSize(m_strText);
    if (!pExtra)
        return TRUE;
    m_pt = CPoint(static_cast<int>(pExtra[0]), static_cast<int>(pExtra[1]));
    m_nWndWidth = static_cast<int>(pExtra[2]);
    m_nWndHeight = static_cast<int>(pExtra[3]);
    // This replaces the plain button's width from the base and must come before CreateWnd. A width
    // of 0 in the extra values asks the label and the check box to measure their text, and they
    // recognise that by the 0 found here.
    m_nWidth = m_nWndWidth;
    CRect rc(0, 0, m_nWndWidth, m_nWndHeight);
    // The window is always a visible child, whatever style was passed. The extended style is added
    // once the window exists, and only if CreateWnd reported success.
    if (CreateWnd(pToolBar, static_cast<DWORD>(pExtra[5]) | WS_CHILD | WS_VISIBLE, rc, static_cast<int>(nID)) &&
        pExtra[6])
        if (CWnd* pWnd = GetWnd(); pWnd && pWnd->GetSafeHwnd())
            pWnd->ModifyStyleEx(0, static_cast<DWORD>(pExtra[6]));
    return TRUE;
}

// The base hosts no window. A derived class creates its own here and returns nonzero, or Init
// leaves out the extended style.
int GAXToolBarButtonWnd::CreateWnd(CWnd* /*pParent*/, DWORD /*dwStyle*/, CRect& /*rect*/, int /*nID*/)
{
    return 0;
}

int GAXToolBarButtonWnd::TextRoom() const
{
    // The room left of the window for the button's text: 40 pixels of text take 48 at 96 DPI.
    // Without TBBS_TEXT the window starts at the button's left edge.
    return IsText() ? m_szText.cx + Scaled(kTextGap) : 0;
}

// A nonzero mode is customise mode. The base runs first and sets a plain button's size, which
// remains if there is no window; otherwise both branches below replace it.
void GAXToolBarButtonWnd::SetMode(int nMode)
{
    GAXToolBarButton::SetMode(nMode);
    CWnd* pWnd = GetWnd();
    if (!pWnd || !pWnd->GetSafeHwnd())
        return;
    if (nMode)
    {
        // The hidden window takes no room. Many derived classes set the height, and some the
        // width, again after this call.
        m_nWidth = 0;
        m_nHeight = 0;
        pWnd->ShowWindow(SW_HIDE);
        return;
    }
    // The size is built from the stored window size, so it returns unharmed after customise mode:
    // a window of 100 with 48 for its text gives 148.
    m_nWidth = m_nWndWidth + TextRoom();
    m_nHeight = m_nWndHeight;
    if (!pWnd->IsWindowVisible())
        pWnd->ShowWindow(SW_SHOW);
}

// Called after the base's SetMode, this gives the button the height of the bar's row instead of
// the window's, and SetPos then centres the window in it.
void GAXToolBarButtonWnd::SetStandardHeight()
{
    const GAXToolBar* pBar = Bar();
    m_nHeight = pBar ? pBar->GetStdBtnHeight() : 0;
}

void GAXToolBarButtonWnd::SetPos(CPoint& pt)
{
    m_pt = pt;
    CWnd* pWnd = GetWnd();
    if (!pWnd || !pWnd->GetSafeHwnd())
        return;
    const CRect rc = pWnd->GetWindowRect();
    // The window goes right of the text and into the middle of the button's height: 21 pixels in a
    // height of 24 start 1 down. The height must be settled before, so SetMode comes ahead of
    // SetPos.
    pWnd->SetWindowPos(nullptr, pt.x + TextRoom(), pt.y + (m_nHeight - rc.Height()) / 2, 0, 0, kMoveOnly);
}

void GAXToolBarButtonWnd::SetStyle(UINT nStyle)
{
    GAXToolBarButton::SetStyle(nStyle);
    CWnd* pWnd = GetWnd();
    // The window follows the stored style and not the argument, because the base ignores the new
    // style for a separator.
    if (pWnd && pWnd->GetSafeHwnd())
        pWnd->EnableWindow(!(m_nStyle & TBBS_DISABLED));
}

// Only the label is drawn here, so without text there is nothing to do. TBBS_TEXTLEFT is set for
// the length of the call and the guard puts the old style back on return.
void GAXToolBarButtonWnd::DrawButton(CDC& dc)
{
    if (!IsText())
        return;
    // The face alone: the window paints itself, and nothing is drawn behind it or its label. The label starts at the
    // text indent, in the room left of the window; centred in the natural width, as a plain button's text is, it would
    // run a few pixels under the window.
    const ScopedRestore textLeft(m_nStyle, m_nStyle | TBBS_TEXTLEFT);
    DrawButtonFace(&dc, m_pt);
}

bool GAXToolBarButtonWnd::IsCustomising() const
{
    const GAXToolBar* pBar = Bar();
    return pBar && pBar->IsBarInConfigMode();
}

bool GAXToolBarButtonWnd::LButtonDown(UINT nFlags, CPoint pt)
{
    // The high bit of the key state, which makes the value negative, says that Alt is down. A
    // press with Alt held goes to the bar even outside customise mode.
    const bool bAlt = ::GetKeyState(VK_MENU) < 0;
    CWnd* pWnd = GetWnd();
    if (!(IsCustomising() || bAlt) || !pWnd || !m_pToolBar)
        return false;
    // The point arrives in the window's coordinates and the bar expects its own, so it is
    // converted by way of the screen. The bar then gets the press as if it had been made on
    // itself, and true tells the caller that it is dealt with.
    pWnd->ClientToScreen(&pt);
    m_pToolBar->ScreenToClient(&pt);
    m_pToolBar->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(pt.x, pt.y));
    return true;
}

// This and the five handlers below only report whether the message is to be kept from the window:
// in customise mode it is, so the hosted control cannot be operated. Nothing is passed to the bar,
// and Alt makes no difference.
bool GAXToolBarButtonWnd::LButtonUp(UINT /*nFlags*/, CPoint /*pt*/)
{
    return IsCustomising();
}

bool GAXToolBarButtonWnd::LButtonDblClk(UINT /*nFlags*/, CPoint /*pt*/)
{
    return IsCustomising();
}

bool GAXToolBarButtonWnd::RButtonDown(UINT /*nFlags*/, CPoint /*pt*/)
{
    return IsCustomising();
}

bool GAXToolBarButtonWnd::RButtonUp(UINT /*nFlags*/, CPoint /*pt*/)
{
    return IsCustomising();
}

bool GAXToolBarButtonWnd::RButtonDblClk(UINT /*nFlags*/, CPoint /*pt*/)
{
    return IsCustomising();
}

bool GAXToolBarButtonWnd::MouseMove(UINT /*nFlags*/, CPoint /*pt*/)
{
    return IsCustomising();
}

// Customise mode shows the arrow in place of the control's own cursor. On false nothing was set
// and the caller has to do its default handling.
bool GAXToolBarButtonWnd::SetCursor()
{
    if (!IsCustomising())
        return false;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return true;
}

int GAXToolBarButtonWnd::Notify(UINT nCode)
{
    // For callers that need no answer: the handler's result is dropped, and the return value says
    // whether the owner handled the notification.
    LRESULT result = 0;
    return SendNotify(nCode, result);
}

void GAXToolBarButtonWnd::Notify(UINT nCode, LRESULT* pResult)
{
    // For callers that want the handler's result. Without a place to put it, the notification is
    // not sent at all.
    if (pResult)
        SendNotify(nCode, *pResult);
}

BOOL GAXToolBarButtonWnd::SendNotify(UINT nCode, LRESULT& result)
{
    CWnd* pWnd = GetWnd();
    // The target is the bar's owner, not the bar. Without a hosted window, a bar with a window or
    // an owner, the result is FALSE, as for a notification that nobody handled.
    CWnd* pTarget = m_pToolBar && m_pToolBar->GetSafeHwnd() ? m_pToolBar->GetOwner() : nullptr;
    if (!pWnd || !pTarget)
        return FALSE;
    // The owner's ON_NOTIFY entry runs as for a WM_NOTIFY, though none is sent.
    NMTBWND record{};
    record.hdr.hwndFrom = nullptr;
    // The ID is the hosted window's, which is the button ID that Init gave to CreateWnd, so the
    // owner's entry is written for that ID.
    record.hdr.idFrom = static_cast<UINT_PTR>(pWnd->GetDlgCtrlID());
    record.hdr.code = nCode;
    record.pButton = this;
    // Both the record and this structure live on the stack: a handler may use them during the call
    // but must not keep pointers to them. Its result goes straight into the caller's variable.
    AFX_NOTIFY notify{&result, &record.hdr};
    // The code and WM_NOTIFY are packed into one value, the code in the low word, which is how the
    // framework tells a notification from a command.
    return pTarget->OnCmdMsg(static_cast<UINT>(record.hdr.idFrom), static_cast<int>(MAKELONG(nCode, WM_NOTIFY)),
                             &notify, nullptr);
}

// ---- Push button

BEGIN_MESSAGE_MAP(GAXToolBarButtonButton, CButton)
    GAX_MOUSE_BUTTON_ENTRIES()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

GAX_FORWARD_MOUSE_BUTTONS(GAXToolBarButtonButton, CButton)

GAXToolBarButtonClass GAXToolBarButtonButton::classGAXToolBarButtonButton{&GAXToolBarButtonButton::CreateButton};

GAXToolBarButton* GAXToolBarButtonButton::CreateButton()
{
    return new GAXToolBarButtonButton;
}

GAXToolBarButtonButton::GAXToolBarButtonButton()
{
    m_nType = kTypeButton;
}

GAXToolBarButtonClass* GAXToolBarButtonButton::GetButtonClass() const
{
    return &classGAXToolBarButtonButton;
}

GAXToolBarButtonButton::~GAXToolBarButtonButton()
{
    // The window goes while the object is still of this class. Once a base destructor runs, the
    // overrides here no longer take part, so messages sent during the destruction would miss them.
    // The other window buttons do the same.
    DestroyWindow();
}

int GAXToolBarButtonButton::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    // A 0 tells Init that there is no window, so it leaves the extended style alone.
    if (!CButton::Create(L"", dwStyle, rect, pParent, static_cast<UINT>(nID)))
        return 0;
    SetGuiFont(*this);
    return 1;
}

void GAXToolBarButtonButton::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

BOOL GAXToolBarButtonButton::OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bHandled = CButton::OnChildNotify(nMessage, wParam, lParam, pResult);
    // The parent's WM_COMMAND comes back to the control here. A click is turned into the button's
    // own notification, and TRUE keeps the parent from treating it as a command as well.
    if (nMessage == WM_COMMAND && CodeOf(wParam) == BN_CLICKED)
    {
        Notify(NM_TBWND_BUTTONCLICK);
        return TRUE;
    }
    return bHandled;
}

void GAXToolBarButtonButton::OnSysColorChange()
{
    // The control gets the message first, then the copies of the colours are refreshed.
    Default();
    ReadSysColours();
}

// ---- Combo box

BEGIN_MESSAGE_MAP(GAXToolBarButtonCombo, CComboBox)
    GAX_MOUSE_BUTTON_ENTRIES()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

GAX_FORWARD_MOUSE_BUTTONS(GAXToolBarButtonCombo, CComboBox)

GAXToolBarButtonClass GAXToolBarButtonCombo::classGAXToolBarButtonCombo{&GAXToolBarButtonCombo::CreateButton};

GAXToolBarButton* GAXToolBarButtonCombo::CreateButton()
{
    return new GAXToolBarButtonCombo;
}

GAXToolBarButtonClass* GAXToolBarButtonCombo::GetButtonClass() const
{
    return &classGAXToolBarButtonCombo;
}

GAXToolBarButtonCombo::GAXToolBarButtonCombo()
{
    m_nType = kTypeComboBox;
}

GAXToolBarButtonCombo::~GAXToolBarButtonCombo()
{
    DestroyWindow();
}

int GAXToolBarButtonCombo::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParent, static_cast<UINT>(nID)))
        return 0;
    // The font is made once and kept in the button, so creating the window again uses it again.
    if (!m_font.GetSafeHandle())
        CreateSmallFont(m_font, Scaled(kSmallFontHeight));
    SetFont(&m_font);
    return 1;
}

void GAXToolBarButtonCombo::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

BOOL GAXToolBarButtonCombo::OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bHandled = CComboBox::OnChildNotify(nMessage, wParam, lParam, pResult);
    if (nMessage != WM_COMMAND)
        return bHandled;
    switch (CodeOf(wParam))
    {
    // The focus changes are only noted; the control's own answer is returned, so they travel on as
    // before. The codes below that become notifications end here with TRUE.
    case CBN_SETFOCUS:
        m_bHasFocus = true;
        return bHandled;
    case CBN_KILLFOCUS:
        m_bHasFocus = false;
        return bHandled;
    case CBN_CLOSEUP:
        Notify(NM_TBWND_COMBOCLOSEUP);
        return TRUE;
    case CBN_SELCHANGE:
        Notify(NM_TBWND_COMBOSELCHANGE);
        return TRUE;
    default:
        return bHandled;
    }
}

BOOL GAXToolBarButtonCombo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        // Enter picks the list entry that equals the typed text before the owner is told, so a
        // handler that reads the selection finds it. Text without an equal entry stays as typed.
        // The key goes no further.
        const int nFound = FindStringExact(-1, GetWindowText());
        if (nFound != CB_ERR)
            SetCurSel(nFound);
        Notify(NM_TBWND_COMBOENTER);
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void GAXToolBarButtonCombo::EditOutput(bool bEditOutput)
{
    if (m_bEditOutput == bEditOutput)
        return;
    m_bEditOutput = bEditOutput;
    // The qualifier matters: the button base has an Invalidate too, which repaints the button's
    // rectangle on the bar and not the window.
    if (GetSafeHwnd())
        CComboBox::Invalidate(TRUE);
}

void GAXToolBarButtonCombo::SetTheText(const wchar_t* pszText, int bExact)
{
    // Update handlers set the same text again and again: only a change reaches the control, which repaints.
    const CString strText(pszText ? pszText : L"");
    // With the list "Arial", "Courier", the text "Ari" selects "Arial" when a beginning is enough.
    // With an exact match asked for, nothing is found and "Ari" goes into the edit field.
    const int nFound = bExact ? FindStringExact(-1, strText) : FindString(-1, strText);
    // Not found and not selected are both CB_ERR, so an entry missing from the list clears an
    // existing selection and otherwise changes nothing.
    if (nFound != GetCurSel())
        SetCurSel(nFound);
    // This comes after the selection, because clearing the selection also empties the edit field
    // and would wipe the text.
    if (nFound == CB_ERR && GetWindowText() != strText)
        SetWindowText(strText);
}

void GAXToolBarButtonCombo::GetTheText(CString& strText) const
{
    // A selected entry is read from the list; only without a selection does the typed text count.
    const int nSelected = GetCurSel();
    if (nSelected != CB_ERR)
        GetLBText(nSelected, strText);
    else
        strText = GetWindowText();
}

void GAXToolBarButtonCombo::OnSysColorChange()
{
    Default();
    ReadSysColours();
}

// ---- Edit

BEGIN_MESSAGE_MAP(GAXToolBarButtonEdit, CEdit)
    GAX_MOUSE_BUTTON_ENTRIES()
    ON_CONTROL_REFLECT_EX(EN_SETFOCUS, &GAXToolBarButtonEdit::OnSetFocusReflect)
    ON_CONTROL_REFLECT_EX(EN_KILLFOCUS, &GAXToolBarButtonEdit::OnKillFocusReflect)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &GAXToolBarButtonEdit::OnChangeReflect)
END_MESSAGE_MAP()

GAX_FORWARD_MOUSE_BUTTONS(GAXToolBarButtonEdit, CEdit)

GAXToolBarButtonClass GAXToolBarButtonEdit::classGAXToolBarButtonEdit{&GAXToolBarButtonEdit::CreateButton};

GAXToolBarButton* GAXToolBarButtonEdit::CreateButton()
{
    return new GAXToolBarButtonEdit;
}

GAXToolBarButtonClass* GAXToolBarButtonEdit::GetButtonClass() const
{
    return &classGAXToolBarButtonEdit;
}

GAXToolBarButtonEdit::GAXToolBarButtonEdit()
{
    m_nType = kTypeTextBox;
}

GAXToolBarButtonEdit::~GAXToolBarButtonEdit()
{
    DestroyWindow();
}

int GAXToolBarButtonEdit::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    // Created through CreateEx because the thin sunken edge is an extended style and has to be
    // passed at creation.
    if (!CWnd::CreateEx(WS_EX_STATICEDGE, L"EDIT", L"", dwStyle, rect, pParent, static_cast<UINT>(nID)))
        return 0;
    SetGuiFont(*this);
    return 1;
}

void GAXToolBarButtonEdit::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

void GAXToolBarButtonEdit::SetEditText(CString& strText)
{
    // Setting a text makes the control send EN_CHANGE, which OnChangeReflect reports to the owner.
    // Skipping an equal text spares the owner that report and leaves the caret where the user put
    // it.
    if (GetSafeHwnd() && GetWindowText() != strText)
        SetWindowText(strText);
}

BOOL GAXToolBarButtonEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        // Enter is reported and swallowed, so it does not reach the edit control or the code that
        // would handle it afterwards.
        Notify(NM_TBWND_EDITENTER);
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL GAXToolBarButtonEdit::OnSetFocusReflect()
{
    m_bHasFocus = true;
    // FALSE from a reflected handler lets the parent see the notification too. The other two
    // handlers do the same, so an EN_CHANGE goes out both as the button's notification and in its
    // usual form.
    return FALSE;
}

BOOL GAXToolBarButtonEdit::OnKillFocusReflect()
{
    m_bHasFocus = false;
    return FALSE;
}

BOOL GAXToolBarButtonEdit::OnChangeReflect()
{
    Notify(NM_TBWND_EDITCHANGE);
    return FALSE;
}

// ---- Gap

GAXToolBarButtonClass GAXToolbarButtonGap::classGAXToolbarButtonGap{&GAXToolbarButtonGap::CreateButton};

GAXToolBarButton* GAXToolbarButtonGap::CreateButton()
{
    return new GAXToolbarButtonGap;
}

GAXToolBarButtonClass* GAXToolbarButtonGap::GetButtonClass() const
{
    return &classGAXToolbarButtonGap;
}

GAXToolbarButtonGap::GAXToolbarButtonGap()
{
    m_nType = kTypeLabel;
}

GAXToolbarButtonGap::~GAXToolbarButtonGap()
{
    DestroyWindow();
}

int GAXToolbarButtonGap::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    // An empty static window: it shows no text and just takes up the size from the extra values.
    return CStatic::Create(L"", dwStyle, rect, pParent, static_cast<UINT>(nID)) ? 1 : 0;
}

// ---- Label

BEGIN_MESSAGE_MAP(GAXToolBarButtonLabel, CStatic)
    ON_WM_SETCURSOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

GAXToolBarButtonClass GAXToolBarButtonLabel::classGAXToolBarButtonLabel{&GAXToolBarButtonLabel::CreateButton};

GAXToolBarButton* GAXToolBarButtonLabel::CreateButton()
{
    return new GAXToolBarButtonLabel;
}

GAXToolBarButtonClass* GAXToolBarButtonLabel::GetButtonClass() const
{
    return &classGAXToolBarButtonLabel;
}

GAXToolBarButtonLabel::GAXToolBarButtonLabel()
{
    m_nType = kTypeLabel;
}

GAXToolBarButtonLabel::~GAXToolBarButtonLabel()
{
    DestroyWindow();
}

int GAXToolBarButtonLabel::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    if (!CStatic::Create(L"", dwStyle, rect, pParent, static_cast<UINT>(nID)))
        return 0;
    LoadTextFromID();
    // This rectangle is in the bar's coordinates, as the window's position is. OnPaint moves it to
    // the origin before drawing.
    m_rcText = rect;
    if (!m_font.GetSafeHandle())
        CreateSmallFont(m_font, Scaled(kSmallFontHeight));
    SetFont(&m_font);
    // A width of 0 asks for the text's width. At 96 DPI a text of 50 pixels at left 10 gives a
    // width of 52 and a right edge of 62, and the window, created empty, is stretched to that.
    if (rect.Width() == 0)
    {
        AdjustSize();
        MoveWindow(m_rcText, TRUE);
    }
    return 1;
}

void GAXToolBarButtonLabel::AdjustSize()
{
    SetStandardHeight();
    // Only a width of 0 is filled in, so a width from the extra values stands however long the
    // text is. An empty text leaves the 0.
    if (m_nWidth == 0 && !m_strText.IsEmpty())
    {
        m_nWidth = TextWidth(m_strText) + Scaled(kLabelMargin);
        m_rcText.right = m_rcText.left + m_nWidth;
    }
}

void GAXToolBarButtonLabel::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    // A measured label keeps a window width of 0, so the base sets its width back to the room for
    // button text, which is 0 without TBBS_TEXT. AdjustSize then measures it again.
    AdjustSize();
}

void GAXToolBarButtonLabel::SetStaticText(CString& strText)
{
    // An unchanged text causes no repaint, which matters when it is set over and over. The width
    // is not changed for the new text.
    if (strText == m_strStatic)
        return;
    m_strStatic = strText;
    if (GetSafeHwnd())
        CStatic::Invalidate(TRUE);
}

BOOL GAXToolBarButtonLabel::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    // Outside customise mode the message gets its default handling, so the usual cursor appears.
    return SetCursor() ? TRUE : static_cast<BOOL>(Default());
}

void GAXToolBarButtonLabel::OnPaint()
{
    CPaintDC dc(this);
    // An update handler's text replaces the command's.
    CString strText = m_strStatic.IsEmpty() ? m_strText : m_strStatic;
    CRect rc = m_rcText;
    rc.OffsetRect(-rc.TopLeft());
    // The background has to come before the text, which is drawn transparently and would otherwise
    // lie over the old one.
    DrawBarBehind(*this, dc);
    dc.SetBkMode(TRANSPARENT);
    const ScopedSelect font(dc, static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    dc.DrawText(strText, rc, DT_NOCLIP);
}

// ---- Static text

BEGIN_MESSAGE_MAP(GAXToolBarButtonStatic, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

GAXToolBarButtonClass GAXToolBarButtonStatic::classGAXToolBarButtonStatic{&GAXToolBarButtonStatic::CreateButton};

GAXToolBarButton* GAXToolBarButtonStatic::CreateButton()
{
    return new GAXToolBarButtonStatic;
}

GAXToolBarButtonClass* GAXToolBarButtonStatic::GetButtonClass() const
{
    return &classGAXToolBarButtonStatic;
}

GAXToolBarButtonStatic::GAXToolBarButtonStatic()
{
    m_nType = kTypeLabel;
}

GAXToolBarButtonStatic::~GAXToolBarButtonStatic()
{
    DestroyWindow();
}

int GAXToolBarButtonStatic::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    if (!CStatic::Create(L"", dwStyle, rect, pParent, static_cast<UINT>(nID)))
        return 0;
    SetGuiFont(*this);
    return 1;
}

void GAXToolBarButtonStatic::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

void GAXToolBarButtonStatic::SetStaticText(CString& strText)
{
    if (strText == m_strStatic)
        return;
    m_strStatic = strText;
    if (GetSafeHwnd())
        CStatic::Invalidate(TRUE);
}

BOOL GAXToolBarButtonStatic::OnEraseBkgnd(CDC* /*pDC*/)
{
    // Claims that the background is erased although nothing is done: OnPaint draws the bar's
    // background itself, and erasing first would only flicker.
    return TRUE;
}

BOOL GAXToolBarButtonStatic::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    return SetCursor() ? TRUE : static_cast<BOOL>(Default());
}

void GAXToolBarButtonStatic::OnPaint()
{
    CPaintDC dc(this);
    // The qualifier asks for the window's style; the button's GetStyle returns the TBBS bits.
    const DWORD dwStyle = CStatic::GetStyle();
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    // The static types are numbers and not single bits, so the type is masked out and compared
    // whole. Any type other than centred and right is drawn from the left.
    if ((dwStyle & SS_TYPEMASK) == SS_CENTER)
        nFormat |= DT_CENTER;
    else if ((dwStyle & SS_TYPEMASK) == SS_RIGHT)
        nFormat |= DT_RIGHT;
    DrawBarBehind(*this, dc);
    dc.SetTextColor(::GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    dc.SetBkMode(TRANSPARENT);
    // The font is the one that CreateWnd gave to the window, asked for again because the control's
    // own painting, which would select it, is replaced.
    const ScopedSelect font(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    CRect rc = GetClientRect();
    dc.DrawText(m_strStatic, rc, nFormat);
}

// ---- Check box

BEGIN_MESSAGE_MAP(GAXToolBarButtonCheck, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

GAXToolBarButtonClass GAXToolBarButtonCheck::classGAXToolBarButtonCheck{&GAXToolBarButtonCheck::CreateButton};

GAXToolBarButton* GAXToolBarButtonCheck::CreateButton()
{
    return new GAXToolBarButtonCheck;
}

GAXToolBarButtonClass* GAXToolBarButtonCheck::GetButtonClass() const
{
    return &classGAXToolBarButtonCheck;
}

GAXToolBarButtonCheck::GAXToolBarButtonCheck()
{
    m_nType = kType;
}

GAXToolBarButtonCheck::~GAXToolBarButtonCheck()
{
    DestroyWindow();
}

int GAXToolBarButtonCheck::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    // An owner-drawn button keeps no check state of its own, so this member is the state that
    // OnLButtonDown flips and DrawItem shows.
    m_bChecked = false;
    if (!CWnd::CreateEx(WS_EX_TRANSPARENT, L"BUTTON", L"", dwStyle | BS_OWNERDRAW, rect, pParent,
                        static_cast<UINT>(nID)))
        return TRUE;
    SetGuiFont(*this);
    if (rect.Width() == 0)
    {
        // A width of 0 asks for the natural size. AdjustSize works it out, and the window, created
        // empty, is then given that size at its old corner.
        AdjustSize();
        MoveWindow(CRect(rect.left, rect.top, rect.left + m_nWidth, rect.top + m_nHeight), TRUE);
    }
    return TRUE;
}

void GAXToolBarButtonCheck::AdjustSize()
{
    // The window holds both the box and the text, so its width covers both: a box of 15, a text of
    // 40 and a margin of 6 make 61. It is stored as the window's width, so later calls find it
    // without measuring.
    if (m_nWidth == 0 && !m_strText.IsEmpty())
        m_nWndWidth = ::GetSystemMetrics(SM_CXMENUCHECK) + TextWidth(m_strText) + Scaled(kCheckMargin);
    m_nWidth = m_nWndWidth;
    SetStandardHeight();
}

void GAXToolBarButtonCheck::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    // The base adds room for a text beside the window. Here the text is inside it, so AdjustSize
    // sets the width back to the window's alone.
    AdjustSize();
}

void GAXToolBarButtonCheck::SetPos(CPoint& pt)
{
    m_pt = pt;
    if (!GetSafeHwnd())
        return;
    const CRect rc = GetWindowRect();
    // No text room is added to the x, unlike in the base, because the window draws its own text.
    SetWindowPos(nullptr, pt.x, pt.y + (m_nHeight - rc.Height()) / 2, 0, 0, kMoveOnly);
}

BOOL GAXToolBarButtonCheck::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void GAXToolBarButtonCheck::OnLButtonDown(UINT /*nFlags*/, CPoint /*pt*/)
{
    // The box toggles on the press, not on the release, and the base handler is not called. The
    // state changes before the notification, so the owner already reads the new one.
    m_bChecked = !m_bChecked;
    CButton::Invalidate(TRUE);
    Notify(NM_TBWND_CHECKTOGGLE);
}

void GAXToolBarButtonCheck::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC* pDC = CDC::FromHandle(pItem->hDC);
    UINT nState = m_bChecked ? DFCS_CHECKED : 0;
    if (IsDisabled())
        nState |= DFCS_INACTIVE;
    const CRect rcClient = GetClientRect();
    const int cxCheck = ::GetSystemMetrics(SM_CXMENUCHECK);
    const int cyCheck = ::GetSystemMetrics(SM_CYMENUCHECK);
    // The box is centred in the window: a mark of 15 in a height of 21 starts at 3. The text takes
    // the same top and bottom and starts a small gap right of the box.
    const int nTop = (rcClient.bottom - cyCheck) / 2;
    CRect rcBox(0, nTop, cxCheck, nTop + cyCheck);
    pDC->DrawFrameControl(rcBox, DFC_BUTTON, DFCS_BUTTONCHECK | nState);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(IsDisabled() ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    const ScopedSelect font(*pDC, KTGuiFont::Instance()->GetSafeHandle());
    CRect rcText(rcBox.right + Scaled(kCheckTextGap), rcBox.top, rcClient.right, rcBox.bottom);
    pDC->DrawText(m_strText, rcText, DT_VCENTER | DT_NOCLIP);
}

// ---- Flat combo box

BEGIN_MESSAGE_MAP(GAXToolBarComboBox, GAXFlatComboBox)
    GAX_MOUSE_BUTTON_ENTRIES()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

GAX_FORWARD_MOUSE_BUTTONS(GAXToolBarComboBox, GAXFlatComboBox)

GAXToolBarButtonClass GAXToolBarComboBox::classGAXToolBarComboBox{&GAXToolBarComboBox::CreateButton};

GAXToolBarButton* GAXToolBarComboBox::CreateButton()
{
    return new GAXToolBarComboBox;
}

GAXToolBarButtonClass* GAXToolBarComboBox::GetButtonClass() const
{
    return &classGAXToolBarComboBox;
}

GAXToolBarComboBox::GAXToolBarComboBox()
{
    m_nType = kTypeComboBox;
}

GAXToolBarComboBox::~GAXToolBarComboBox()
{
    DestroyWindow();
}

int GAXToolBarComboBox::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParent, static_cast<UINT>(nID)))
        return 0;
    // The toolbar raises and presses its buttons itself: the combo box is drawn flat, and sunk only with the focus,
    // following no mouse of its own.
    m_bTrackHover = false;
    SetGuiFont(*this);
    // The index -1 addresses the closed combo box's field and not the entries of its list, whose
    // height stays as it is.
    SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Scaled(kFlatComboFieldHeight));
    return 1;
}

void GAXToolBarComboBox::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

void GAXToolBarComboBox::ShowStatic()
{
    // Shows and, in RemoveStatic, hides the combo box itself; the button's size is not touched.
    if (GetSafeHwnd())
        ShowWindow(SW_SHOW);
}

void GAXToolBarComboBox::RemoveStatic()
{
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
}

BOOL GAXToolBarComboBox::OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The flat combo box sees each message first, so its own drawing and focus state are up to
    // date before the owner hears of a change.
    const BOOL bHandled = GAXFlatComboBox::OnChildNotify(nMessage, wParam, lParam, pResult);
    if (nMessage != WM_COMMAND)
        return bHandled;
    switch (CodeOf(wParam))
    {
    case CBN_SELCHANGE:
        Notify(NM_TBWND_COMBOSELCHANGE);
        return TRUE;
    case CBN_DROPDOWN:
        Notify(NM_TBWND_COMBODROPDOWN);
        return TRUE;
    case CBN_CLOSEUP:
        Notify(NM_TBWND_COMBOCLOSEUP);
        return TRUE;
    default:
        return bHandled;
    }
}

BOOL GAXToolBarComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        // As in GAXToolBarButtonCombo, an entry equal to the typed text is selected before the
        // owner is told.
        const int nFound = FindStringExact(-1, GetWindowText());
        if (nFound != CB_ERR)
            SetCurSel(nFound);
        Notify(NM_TBWND_COMBOENTER);
        return TRUE;
    }
    return GAXFlatComboBox::PreTranslateMessage(pMsg);
}

void GAXToolBarComboBox::OnSysColorChange()
{
    // The base class has a handler of its own for this message, so it is called in place of
    // Default.
    GAXFlatComboBox::OnSysColorChange();
    ReadSysColours();
}

// ---- Tree combo box

GAXToolBarButtonClass GAXToolbarTreeComboBox::classGAXToolbarTreeComboBox{&GAXToolbarTreeComboBox::CreateButton};

GAXToolBarButton* GAXToolbarTreeComboBox::CreateButton()
{
    return new GAXToolbarTreeComboBox;
}

GAXToolBarButtonClass* GAXToolbarTreeComboBox::GetButtonClass() const
{
    return &classGAXToolbarTreeComboBox;
}

GAXToolbarTreeComboBox::GAXToolbarTreeComboBox()
{
    m_nType = kTypeComboBox;
    // The flags are for the creation of the tree, so they are set here, before CreateWnd can run.
    SetTreeCreateFlags(kToolbarTreeStyle);
}

GAXToolbarTreeComboBox::~GAXToolbarTreeComboBox()
{
    DestroyWindow();
}

int GAXToolbarTreeComboBox::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    return GAXTreeComboBox::Create(dwStyle, rect, pParent, static_cast<UINT>(nID)) ? 1 : 0;
}

void GAXToolbarTreeComboBox::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    // The width is the window's alone, in either mode: the base's room for text is dropped, and so
    // is its 0 for customise mode.
    m_nWidth = m_nWndWidth;
    SetStandardHeight();
}

BOOL GAXToolbarTreeComboBox::OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    GAXTreeComboBox::OnChildNotify(nMessage, wParam, lParam, pResult);
    if (nMessage == WM_COMMAND)
    {
        switch (CodeOf(wParam))
        {
        case CBN_SELCHANGE:
            Notify(NM_TBWND_TREECOMBOSELCHANGE);
            break;
        case CBN_DROPDOWN:
            Notify(NM_TBWND_TREECOMBODROPDOWN);
            break;
        case CBN_CLOSEUP:
            Notify(NM_TBWND_TREECOMBOCLOSEUP);
            break;
        default:
            break;
        }
    }
    // Every reflected message counts as handled, whatever the base class answered, so none goes on
    // to the parent's own handling. The two other combo boxes return the base's answer for codes
    // they do not report.
    return TRUE;
}
