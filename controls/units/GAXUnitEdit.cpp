/*
 * Lets a unit value be typed, scrolled or stepped in an edit box and keeps the controls around it
 * in step. Typing changes the text until a commit, by Enter, the wheel or the loss of focus, sends
 * it through Update and GetWindowValue and back out through Format and ShowText. A change of text
 * raises EN_CHANGE, where OnValueChange tells the controller. The windows over the two ends are
 * siblings of the edit, so it has to move, show and enable them itself. Notifications can destroy
 * the edit, hence the WindowWatch checks.
 */
#include <OrvelUI/controls/units/GAXUnitEdit.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include <cwctype>

namespace
{
constexpr UINT kTextLimit = 128;
constexpr int kWheelNotch = WHEEL_DELTA;
/// How far a window laid over an end reaches into the edit's frame.
constexpr int kThemedOverlap = 3;
constexpr int kClassicOverlap = 4;
/// Eight hexadecimal digits make 32 bits.
constexpr int kMostHexDigits = 8;

bool IsThemed()
{
    return GAXThemeManager::Instance().IsXPThemed();
}

/// The decimal form of a whole number, and only that: "255", "-1", but not "+5", "007" or "12.5".
bool IsDecimalInteger(const CString& text)
{
    // Writing the number back rejects any other spelling, and also a number too large for an int,
    // which does not survive the round trip.
    return !text.IsEmpty() && CString::Formatted(L"%d", _wtoi(text)) == text;
}

/// One to eight hexadecimal digits and nothing else.
bool IsHexadecimalNumber(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > kMostHexDigits)
        return false;
    for (int n = 0; n < text.GetLength(); ++n)
    {
        if (!std::iswxdigit(text[n]))
            return false;
    }
    return true;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXUnitEdit, CEdit)

BEGIN_MESSAGE_MAP(GAXUnitEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSEWHEEL()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &GAXUnitEdit::OnValueChange)
    ON_WM_ENABLE()
    ON_WM_NCCALCSIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCPAINT()
    ON_WM_SHOWWINDOW()
    ON_WM_CREATE()
    ON_MESSAGE(WM_PRINT, &GAXUnitEdit::OnPrint)
    ON_WM_SIZE()
END_MESSAGE_MAP()

GAXUnitEdit::~GAXUnitEdit()
{
    LeaveController();
}

// ---- The text

void GAXUnitEdit::SetWindowTextW(const wchar_t* pszText)
{
    const CString text(pszText ? pszText : L"");
    if (m_eRepresentation == Hexadecimal && IsDecimalInteger(text))
    {
        // 255 becomes FF, 5 becomes 05 and -1 becomes FFFFFFFF; GetWindowTextW turns them back
        // into decimal.
        CString hex = CString::Formatted(L"%.2x", _wtoi(text));
        hex.MakeUpper();
        ShowText(hex);
    }
    else
    {
        ShowText(text);
    }
}

void GAXUnitEdit::ShowText(const CString& text)
{
    if (!m_hWnd)
        return;
    // EN_CHANGE arrives while the text is being set, and this flag tells OnValueChange that it was
    // not the user's doing.
    m_bWriting = true;
    AfxSetWindowText(m_hWnd, text);
    m_bWriting = false;
}

void GAXUnitEdit::GetWindowTextW(CString& text) const
{
    text = m_hWnd ? CEdit::GetWindowText() : CString();
    // Read as 32 bits without a sign, so that FFFFFFFF comes back as the -1 that it was made from.
    if (m_eRepresentation == Hexadecimal && IsHexadecimalNumber(text))
        text.Format(L"%d", static_cast<int>(std::wcstoul(text, nullptr, 16)));
}

bool GAXUnitEdit::Parse(const CString& text, KTUnit& value) const
{
    value = KTUnit(0, m_outputUnit);
    return value.ParseUnits(text, m_outputUnit);
}

// Returns false when the edit is indeterminate and empty, with no value to commit. Text that
// cannot be read gives the last value, and a number outside the range gives the limit it has
// passed: for 0 to 100, 150 becomes 100 and -5 becomes 0. With modulo on, the number is wrapped
// before the limits are checked.
bool GAXUnitEdit::GetWindowValue(KTUnit& value) const
{
    CString text;
    GetWindowTextW(text);
    if (m_bIndeterminate && text.IsEmpty())
    {
        value = m_lastValue;
        return false;
    }

    KTUnit typed;
    if (!Parse(text, typed))
    {
        value = m_lastValue;
        return true;
    }
    typed.Convert(KTUnit::Internal);
    if (m_bModulo)
        typed = Modulo(typed);

    if (ValueInRange(typed))
        value = typed;
    else
        value = m_min.GetNumber() > typed.GetNumber() ? m_min : m_max;
    return true;
}

bool GAXUnitEdit::IsValidString() const
{
    if (!m_hWnd)
        return false;
    CString text;
    GetWindowTextW(text);
    KTUnit typed;
    return Parse(text, typed) && ValueInRange(typed);
}

bool GAXUnitEdit::IsCommited() const
{
    if (!m_hWnd)
        return false;
    CString text;
    GetWindowTextW(text);
    return text == Format(m_value);
}

// ---- The value

void GAXUnitEdit::SetNoValue()
{
    // The flag goes first, since it is what makes an empty text count as no value.
    SetIndeterminate(true);
    SetWindowTextW(L"");
}

void GAXUnitEdit::SetValue(KTUnit value, bool bNotify)
{
    if (value == m_value)
        return;

    m_bModified = TRUE;
    const WindowWatch watch(*this);
    GAXUnitCtrl::SetValue(value, bNotify);
    if (bNotify && watch.IsAlive())
        NotifyParent(NM_UNITEDIT_STEP);
}

void GAXUnitEdit::Update(BOOL bFromWindow, bool bNotify)
{
    const WindowWatch watch(*this);
    if (!bFromWindow)
    {
        // OnValueChange runs inside the write and reads this flag to decide whether the parent
        // hears of it, so it is set just for that moment.
        m_bNotifyChange = bNotify;
        SetWindowTextW(Format(m_value));
        m_bNotifyChange = true;
        if (watch.IsAlive())
            BringSpinsIntoStep();
        return;
    }

    m_bModified = TRUE;
    KTUnit typed;
    if (!GetWindowValue(typed))
        return;

    const KTUnit previous = m_value;
    m_value = m_lastValue = typed;
    // The new value must be in place by now: leaving the indeterminate state makes
    // SetIndeterminate rewrite the text from m_value.
    SetIndeterminate(false);

    m_bToldGroup = false;
    if (m_hWnd && m_bWindowUpdateOnSave)
    {
        CString text;
        GetWindowTextW(text);
        const CString shown = Format(m_value);
        if (Format(previous) != text || shown != text)
            SetWindowTextW(shown);
    }
    if (!watch.IsAlive())
        return;
    // A rewritten text tells the group by way of EN_CHANGE; but a text that is shown already is not written again,
    // and one that stays as it was typed is not written at all.
    if (!m_bToldGroup && !(previous == m_value))
        ReportToController(m_value);
    if (watch.IsAlive())
        BringSpinsIntoStep();
}

void GAXUnitEdit::BringSpinsIntoStep()
{
    if (!m_hWnd)
        return;
    // The base form is called by name, which bypasses any override in the spin. It returns early
    // when the spin already has the value.
    if (GAXUnitSpin* pSpin = GetBuddiedSpinCtrl())
        pSpin->GAXUnitCtrl::SetValue(m_value, true);
    for (CWnd* pInner : {m_pLeftBuddy, m_pRightBuddy})
    {
        if (auto* pSpin = dynamic_cast<GAXUnitSpin*>(pInner))
            pSpin->GAXUnitCtrl::SetValue(m_value, true);
    }
}

// Finds the spin if it is the next sibling in the Z order; with another window between them the
// result is null.
GAXUnitSpin* GAXUnitEdit::GetBuddiedSpinCtrl() const
{
    return m_hWnd ? dynamic_cast<GAXUnitSpin*>(GetWindow(GW_HWNDNEXT)) : nullptr;
}

void GAXUnitEdit::Initialise(KTUnit::UnitId outputUnit)
{
    GAXUnitCtrl::Initialise(outputUnit);
    CopyIntoInner();
}

void GAXUnitEdit::Initialise(KTUnit value, KTUnit::UnitId outputUnit)
{
    GAXUnitCtrl::Initialise(value, outputUnit);
    CopyIntoInner();
}

void GAXUnitEdit::Initialise(KTUnit minimum, KTUnit maximum, KTUnit value, KTUnit::UnitId outputUnit)
{
    GAXUnitCtrl::Initialise(minimum, maximum, value, outputUnit);
    CopyIntoInner();
}

void GAXUnitEdit::CopyIntoInner()
{
    // The whole state is copied, so each inner control starts with the same value, range, step and
    // units.
    for (GAXUnitCtrl* pInner : m_inner)
        pInner->Copy(this);
}

void GAXUnitEdit::SetRange(const KTUnit& minimum, const KTUnit& maximum)
{
    GAXUnitCtrl::SetRange(minimum, maximum);
    if (GAXUnitSpin* pSpin = GetBuddiedSpinCtrl())
        pSpin->SetRange(minimum, maximum);
    for (GAXUnitCtrl* pInner : m_inner)
        pInner->SetRange(minimum, maximum);
}

void GAXUnitEdit::SetOutputUnitType(KTUnit::UnitId unit, BOOL bRefresh)
{
    GAXUnitCtrl::SetOutputUnitType(unit, bRefresh);
    if (GAXUnitSpin* pSpin = GetBuddiedSpinCtrl())
        pSpin->SetOutputUnitType(unit, TRUE);
    for (GAXUnitCtrl* pInner : m_inner)
        pInner->SetOutputUnitType(unit, bRefresh);
}

void GAXUnitEdit::SetIndeterminate(bool bIndeterminate)
{
    const bool bWas = m_bIndeterminate;
    GAXUnitCtrl::SetIndeterminate(bIndeterminate);
    if (GAXUnitSpin* pSpin = GetBuddiedSpinCtrl())
        pSpin->SetIndeterminate(bIndeterminate);
    // Entering the state leaves the text alone; leaving it brings the value back, without telling
    // the parent.
    if (bWas && !bIndeterminate)
        Update(FALSE, false);
}

bool GAXUnitEdit::IsWrap() const
{
    const GAXUnitSpin* pSpin = GetBuddiedSpinCtrl();
    return pSpin && pSpin->IsWrap();
}

void GAXUnitEdit::UpdateValueFromController(KTUnit value)
{
    m_bModified = TRUE;
    SetValue(value, true);
}

// Just records the window and its width. PlaceInnerWindow puts it in place at the next
// WM_WINDOWPOSCHANGED, and the text makes room at the next WM_NCCALCSIZE.
void GAXUnitEdit::SetBuddyAlign(CWnd* pWnd, unsigned int nWidth, bool bLeft)
{
    (bLeft ? m_pLeftBuddy : m_pRightBuddy) = pWnd;
    (bLeft ? m_nLeftBuddyWidth : m_nRightBuddyWidth) = static_cast<int>(nWidth);
}

long GAXUnitEdit::NotifyParent(unsigned int nCode)
{
    const HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (!KT_VERIFY(hParent))
        return 0;
    // The message is sent, not posted, so the header may live on the stack. The result is the
    // parent's answer; PreTranslateMessage takes anything but 0 as the key being used up.
    NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), nCode};
    return static_cast<long>(::SendMessage(hParent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)));
}

// ---- Keys, the wheel and the focus

BOOL GAXUnitEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == m_hWnd)
    {
        const WindowWatch watch(*this);
        bool bConsumed = false;
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        {
            Update(TRUE, true);
            bConsumed = watch.IsAlive() && NotifyParent(NM_UNITEDIT_ENTER) != 0;
        }
        else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        {
            bConsumed = NotifyParent(NM_UNITEDIT_ESCAPE) != 0;
        }
        else if (pMsg->message == WM_CHAR && pMsg->wParam == VK_TAB)
        {
            bConsumed = NotifyParent(::GetKeyState(VK_SHIFT) < 0 ? NM_UNITEDIT_SHIFTTAB : NM_UNITEDIT_TAB) != 0;
        }
        // With the window gone the message has no target left and the object must not be touched,
        // so it counts as handled.
        if (bConsumed || !watch.IsAlive())
            return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void GAXUnitEdit::OnKeyDown(UINT nChar, UINT nRepeats, UINT nFlags)
{
    const WindowWatch watch(*this);
    if (nChar == VK_RETURN)
    {
        Update(TRUE, true);
        if (watch.IsAlive())
            NotifyParent(NM_UNITEDIT_ENTER);
    }
    else if (m_bValueScroll && (nChar == VK_UP || nChar == VK_DOWN))
    {
        const bool bUp = nChar == VK_UP;
        bUp ? Increment(1) : Decrement(1);
        HoldToRange(1, bUp);
        if (watch.IsAlive())
            NotifyParent(NM_UNITEDIT_STEP);
    }
    else
    {
        CEdit::OnKeyDown(nChar, nRepeats, nFlags);
    }
}

void GAXUnitEdit::HoldToRange(unsigned long nSteps, bool bUp)
{
    if (!m_bRange || !m_hWnd)
        return;
    if (bUp && m_value > m_max)
        Decrement(nSteps);
    else if (!bUp && m_value < m_min)
        Increment(nSteps);
}

void GAXUnitEdit::OnKeyUp(UINT nChar, UINT nRepeats, UINT nFlags)
{
    CEdit::OnKeyUp(nChar, nRepeats, nFlags);
    if (nChar == VK_TAB)
        return;

    m_bModified = TRUE;
    CString text;
    GetWindowTextW(text);
    KTUnit typed;
    if (!Parse(text, typed))
        return;
    for (CWnd* pInner : {m_pLeftBuddy, m_pRightBuddy})
    {
        // The inner spins follow the typing before any commit and without notification; the edit's
        // m_value stays as it was.
        if (auto* pSpin = dynamic_cast<GAXUnitSpin*>(pInner))
            pSpin->GAXUnitCtrl::SetValue(typed, false);
    }
}

BOOL GAXUnitEdit::OnMouseWheel(UINT nFlags, short nDelta, CPoint)
{
    m_bModified = TRUE;
    CString text;
    GetWindowTextW(text);
    KTUnit typed;
    const bool bTyped = Parse(text, typed);
    typed.Convert(KTUnit::Internal);

    // A held key or button, or scrolling turned off, leaves the message unhandled.
    if (nFlags != 0 || !m_bValueScroll)
    {
        // The host may read the value before the edit commits it, so it must lie in the range.
        if (bTyped && ValueInRange(typed))
            m_value = typed;
        return FALSE;
    }

    // Steps start from the text as typed, even when it has not been committed yet.
    if (bTyped)
        m_value = typed;
    // A delta of 240 makes two notches and -120 makes one down; less than 120 either way rounds to
    // none.
    const int nNotches = nDelta / kWheelNotch;
    if (nDelta >= 0)
        Increment(nNotches);
    else
        Decrement(-nNotches);
    HoldToRange(nNotches < 0 ? -nNotches : nNotches, nDelta >= 0);

    const WindowWatch watch(*this);
    Update(TRUE, true);
    if (m_bNotifyMouseWheel && watch.IsAlive())
        NotifyParent(NM_UNITEDIT_STEP);
    return TRUE;
}

void GAXUnitEdit::OnKillFocus(CWnd* pNewFocus)
{
    const WindowWatch watch(*this);
    if (m_bModified)
        Update(TRUE, true);
    // Whatever was typed, the edit is left showing the formatted value, and the parent is not told
    // of this rewrite.
    if (watch.IsAlive())
        Update(FALSE, false);
    // Cleared after the commit, because Update sets the mark again when it reads the window.
    m_bModified = FALSE;
    if (watch.IsAlive())
        NotifyParent(NM_UNITEDIT_KILLFOCUS);
    if (watch.IsAlive())
        CEdit::OnKillFocus(pNewFocus);
}

void GAXUnitEdit::OnCaptureChanged(CWnd*)
{
    const WindowWatch watch(*this);
    if (m_bModified)
        Update(TRUE, true);
    m_bModified = FALSE;
    // Losing the capture counts as leaving the edit, so the parent gets the same code as for the
    // focus.
    if (watch.IsAlive())
        NotifyParent(NM_UNITEDIT_KILLFOCUS);
}

BOOL GAXUnitEdit::OnValueChange()
{
    // Pasting, cutting, clearing and undoing with the mouse change the text without a key.
    if (!m_bWriting)
        m_bModified = TRUE;
    const bool bKeepFromParent = !m_bNotifyChange;
    m_bToldGroup = true;
    // What is reported is the value held so far, not the text being typed.
    ReportToController(m_value);
    // TRUE ends the reflected notification here; FALSE lets the parent's handler see it as well.
    return bKeepFromParent;
}

// ---- The windows over the ends

int GAXUnitEdit::ClientInset(const CWnd* pWnd, int nWidth) const
{
    // With themes, a width of 20 takes 20 - 3 = 17 from the client area for a flying slider and 16
    // for another window; in the classic look it takes 16 and 15.
    const int nOverlap = IsThemed() ? kThemedOverlap : kClassicOverlap;
    const bool bFlyingSlider = pWnd->IsKindOf("GAXUnitFlyingSlider");
    return nWidth - nOverlap - (bFlyingSlider ? 0 : 1);
}

void GAXUnitEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams)
{
    // The rectangle is narrowed before the base class takes off the frame, so the text keeps clear
    // of the windows at the ends.
    RECT& rc = pParams->rgrc[0];
    if (m_pRightBuddy)
        rc.right -= ClientInset(m_pRightBuddy, m_nRightBuddyWidth);
    if (m_pLeftBuddy)
        rc.left += ClientInset(m_pLeftBuddy, m_nLeftBuddyWidth);
    CEdit::OnNcCalcSize(bCalcValidRects, pParams);
}

CRect GAXUnitEdit::InnerWindowRect(bool bLeft) const
{
    // The inner windows are siblings of the edit, so the parent's coordinates are needed. An edit
    // from 10 to 110 with widths of 20 gives 10 to 30 on the left and 90 to 110 on the right.
    CRect rc = WindowRectIn(m_hWnd, ::GetParent(m_hWnd));
    if (bLeft)
        rc.right = rc.left + m_nLeftBuddyWidth;
    else
        rc.left = rc.right - m_nRightBuddyWidth;
    return rc;
}

void GAXUnitEdit::PlaceInnerWindow(CWnd* pWnd, bool bLeft)
{
    if (!pWnd || !pWnd->m_hWnd)
        return;
    const CRect rc = InnerWindowRect(bLeft);
    // Moved without painting, then raised above the edit, and drawn at once in its final place.
    pWnd->MoveWindow(rc.left, rc.top, rc.Width(), rc.Height(), FALSE);
    pWnd->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void GAXUnitEdit::OnWindowPosChanged(WINDOWPOS* pPos)
{
    // The base class goes first; the inner windows are then placed by the edit's new rectangle.
    CEdit::OnWindowPosChanged(pPos);
    PlaceInnerWindow(m_pRightBuddy, false);
    PlaceInnerWindow(m_pLeftBuddy, true);
}

void GAXUnitEdit::OnNcPaint()
{
    Default();
    // The frame covers the ends, and the windows that lie there must be drawn again over it.
    for (CWnd* pInner : {m_pLeftBuddy, m_pRightBuddy})
    {
        if (pInner && pInner->m_hWnd)
            pInner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    }
}

void GAXUnitEdit::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CEdit::OnShowWindow(bShow, nStatus);
    for (CWnd* pInner : {m_pLeftBuddy, m_pRightBuddy})
    {
        if (pInner && pInner->m_hWnd)
            pInner->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
}

void GAXUnitEdit::OnEnable(BOOL bEnable)
{
    CEdit::OnEnable(bEnable);
    UpdateWindow();
    for (CWnd* pInner : {m_pLeftBuddy, m_pRightBuddy})
    {
        if (pInner && pInner->m_hWnd)
            pInner->EnableWindow(bEnable);
    }
}

LRESULT GAXUnitEdit::OnPrint(WPARAM hDC, LPARAM dwFlags)
{
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(hDC));
    const CRect rcWindow(CPoint(0, 0), GetWindowRect().Size());
    const HTHEME hTheme = IsThemed() ? GAXThemeManager::Instance().GetTheme(*this, L"EDIT") : nullptr;
    if (hTheme)
        ::DrawThemeBackground(hTheme, *pDC, EP_EDITTEXT, IsWindowEnabled() ? ETS_NORMAL : ETS_DISABLED, rcWindow,
                              nullptr);
    else
        pDC->DrawEdge(CRect(rcWindow), EDGE_SUNKEN, BF_RECT);

    if (m_pLeftBuddy && m_pLeftBuddy->m_hWnd)
        m_pLeftBuddy->SendMessage(WM_PRINT, hDC, dwFlags);
    if (m_pRightBuddy && m_pRightBuddy->m_hWnd)
    {
        // The right window prints from its own 0, 0, so the origin is shifted to its place: an
        // edit 100 wide with a window of 20 gives 80. The old origin is put back for the caller.
        POINT old;
        ::OffsetViewportOrgEx(*pDC, rcWindow.Width() - m_nRightBuddyWidth, 0, &old);
        m_pRightBuddy->SendMessage(WM_PRINT, hDC, dwFlags);
        ::SetViewportOrgEx(*pDC, old.x, old.y, nullptr);
    }
    return 0;
}

// ---- Creation and size

int GAXUnitEdit::OnCreate(CREATESTRUCT* pCreate)
{
    if (CEdit::OnCreate(pCreate) == -1)
        return -1;
    SendMessage(EM_LIMITTEXT, kTextLimit);
    return 0;
}

void GAXUnitEdit::OnSize(UINT nType, int cx, int cy)
{
    CEdit::OnSize(nType, cx, cy);
    // The start of the text stays in view.
    const DWORD dwSelection = GetSel();
    // An empty selection at 0 scrolls the text back to its start; the user's own selection, saved
    // above, is then restored.
    SetSel(0, 0, TRUE);
    SendMessage(EM_SCROLLCARET);
    SetSel(dwSelection);
    SendMessage(EM_SCROLLCARET);
}
