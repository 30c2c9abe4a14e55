/*
 * Shows a unit value in a combo box that lists formatted sizes. A change of selection, the loss of
 * focus or Enter commits: Update reads the text, TakeText turns it into the value, and ShowText
 * writes the formatted value back. In transparent mode a GAXTransparentEdit subclasses the inner
 * edit and has to let go of it before the window dies. The edit then takes its background from the
 * combo, which takes its own from its parent, so OnEraseBkgnd and DrawDropButton serve both
 * painting and printing.
 */
#include <OrvelUI/controls/units/GAXUnitCombo.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/controls/text/GAXTransparentEdit.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/resources/controls/UnitsIds.h>

#include <uxtheme.h>
#include <vssym32.h>

namespace
{
// The looks of the frame, in the parts of the edit's visual style.
constexpr int kFrameFocused = 7;
constexpr int kFrameHot = 4;

CRect AtOrigin(CRect rc)
{
    rc.MoveToXY(0, 0);
    return rc;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXUnitCombo, CComboBox)

BEGIN_MESSAGE_MAP(GAXUnitCombo, CComboBox)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXUnitCombo::OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

GAXUnitCombo::GAXUnitCombo(bool bTransparent)
    : m_bTransparent(bTransparent), m_pDropButtonImage(KTBitmap::FromResource(IDR_GAX_UNIT_COMBO_ARROW))
{
}

GAXUnitCombo::~GAXUnitCombo()
{
    // The edit box goes with the window, in this class's own handler.
    DestroyWindow();
    ReleaseEditBox();
}

// ---- The value

void GAXUnitCombo::AddSize(int nSize)
{
    // The text is fixed here with the output unit and precision of this moment. ShowText matches
    // items by their exact text, so set both before adding sizes.
    AddString(Format(KTUnit(nSize, KTUnit::Internal)));
}

int GAXUnitCombo::GetSize() const
{
    return WholeInternalUnits();
}

void GAXUnitCombo::Update(BOOL bFromWindow, bool)
{
    if (bFromWindow)
    {
        // During CBN_SELCHANGE the edit still holds the old text, so the chosen item is read from
        // the list itself.
        CString text;
        if (const int nSelected = GetCurSel(); nSelected != CB_ERR)
            GetLBText(nSelected, text);
        else
            text = GetWindowText();
        // An empty text in the indeterminate state means that nothing was entered, so the value
        // stays as it is.
        if (IsIndeterminate() && text.IsEmpty())
            return;
        TakeText(text);
    }

    KTUnit shown = m_value;
    shown.Convert(m_outputUnit);
    ShowText(Format(shown));
}

void GAXUnitCombo::ShowText(const CString& text)
{
    // A first item that merely begins with the text would be read back as a different value.
    const int nItem = FindStringExact(-1, text);
    if (nItem != CB_ERR)
    {
        if (GetCurSel() != nItem)
            SetCurSel(nItem);
        return;
    }
    // Clearing the selection also empties the edit, so it has to come before the text is written.
    SetCurSel(-1);
    SetWindowText(text);
}

// ---- Commits

BOOL GAXUnitCombo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN)
        return CComboBox::PreTranslateMessage(pMsg);

    // Enter in the dropped list takes the item that the keys have chosen.
    CommitComboAtEnter(m_hWnd);
    return TRUE;
}

BOOL GAXUnitCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_CTLCOLOREDIT && m_bTransparent)
    {
        const HDC hDC = reinterpret_cast<HDC>(wParam);
        ::SetBkMode(hDC, TRANSPARENT);
        ::SetTextColor(hDC, RGB(0, 0, 0));
        // The background is painted right here, and the hollow brush returned below keeps the edit
        // from painting over it.
        FillEditBackground(reinterpret_cast<HWND>(lParam), hDC);
        *pResult = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
        return TRUE;
    }

    const BOOL bHandled = CComboBox::OnChildNotify(message, wParam, lParam, pResult);
    if (message != WM_COMMAND || LOWORD(wParam) != LOWORD(GetDlgCtrlID()))
        return bHandled;
    const UINT nCode = HIWORD(wParam);
    // The value is updated before this returns FALSE to the parent, so a parent that asks for it
    // gets the new one.
    const bool bCommits = nCode == CBN_SELCHANGE || nCode == CBN_KILLFOCUS;
    if (bCommits)
        Update(TRUE, true);
    // The focus is the edit's, and the frame that shows it is the combo's.
    if (m_bTransparent && (nCode == CBN_SETFOCUS || nCode == CBN_KILLFOCUS))
        Invalidate();
    // The parent hears of a commit even when a derived class handles the reflection of it.
    return bCommits ? FALSE : bHandled;
}

// ---- Transparency

COMBOBOXINFO GAXUnitCombo::Info() const
{
    // The call needs the size filled in. The rest starts as zero, so after a failure the edit
    // handle is null, which StretchEdit and TakeEditBox check.
    COMBOBOXINFO info{sizeof info};
    GetComboBoxInfo(&info);
    return info;
}

GAXTransparentEdit* GAXUnitCombo::AllocateEditBox()
{
    return new GAXTransparentEdit(true);
}

void GAXUnitCombo::DeallocateEditBox(GAXTransparentEdit* pEditBox)
{
    delete pEditBox;
}

void GAXUnitCombo::TakeEditBox(HWND hEdit)
{
    if (!hEdit || m_pEditBox)
        return;
    m_pEditBox = AllocateEditBox();
    if (m_pEditBox && !m_pEditBox->SubclassWindow(hEdit))
        ReleaseEditBox();
}

void GAXUnitCombo::ReleaseEditBox()
{
    if (!m_pEditBox)
        return;
    // The edit gets its former window procedure back before the wrapper is deleted, since messages
    // can still reach the edit afterwards.
    if (m_pEditBox->m_hWnd)
        m_pEditBox->UnsubclassWindow();
    DeallocateEditBox(std::exchange(m_pEditBox, nullptr));
}

int GAXUnitCombo::OnCreate(CREATESTRUCT* pCreate)
{
    if (CComboBox::OnCreate(pCreate) == -1)
        return -1;

    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
    if (m_bTransparent)
    {
        TakeEditBox(Info().hwndItem);
        if (m_pEditBox)
            m_pEditBox->SetTransparent(m_bTransparent);
    }
    return 0;
}

HBRUSH GAXUnitCombo::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // A combo that was subclassed, not created, finds its edit here.
    if (m_bTransparent && !m_pEditBox && nCtlColor == CTLCOLOR_STATIC && pWnd)
        TakeEditBox(pWnd->m_hWnd);
    return CComboBox::OnCtlColor(pDC, pWnd, nCtlColor);
}

void GAXUnitCombo::OnDestroy()
{
    // WM_DESTROY reaches the combo before its children are destroyed, so the edit is still there
    // to be released.
    ReleaseEditBox();
    CComboBox::OnDestroy();
}

// With themes, DrawThemeParentBackground asks the edit's parent, the combo, to draw, which leads
// to OnEraseBkgnd and OnPrintClient. The rectangle has the size of the whole combo, and the device
// context clips it.
void GAXUnitCombo::FillEditBackground(HWND hEdit, HDC hDC) const
{
    CRect rc = AtOrigin(GetWindowRect());
    if (GAXThemeManager::Instance().IsXPThemed())
        ::DrawThemeParentBackground(hEdit, hDC, rc);
    else
        ::FillRect(hDC, rc, ::GetSysColorBrush(COLOR_BTNFACE));
}

bool GAXUnitCombo::HasFocusInside() const
{
    const HWND hFocus = ::GetFocus();
    return hFocus && (hFocus == m_hWnd || (m_pEditBox && hFocus == m_pEditBox->m_hWnd));
}

BOOL GAXUnitCombo::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bTransparent)
        return static_cast<BOOL>(Default());

    CRect rc = AtOrigin(GetWindowRect());
    if (!GAXThemeManager::Instance().IsXPThemed())
    {
        pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
        return TRUE;
    }

    ::DrawThemeParentBackground(m_hWnd, *pDC, rc);
    if (m_bShowDropButton)
        rc.right = Info().rcButton.left;
    const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(*this, L"EDIT");
    if (!hTheme)
        return TRUE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    if (HasFocusInside())
        ::DrawThemeBackground(hTheme, *pDC, EP_EDITTEXT, kFrameFocused, rc, nullptr);
    else if (rc.PtInRect(ptCursor))
        ::DrawThemeBackground(hTheme, *pDC, EP_EDITTEXT, kFrameHot, rc, nullptr);
    return TRUE;
}

void GAXUnitCombo::OnPaint()
{
    if (!m_bTransparent)
    {
        Default();
        return;
    }

    // BeginPaint sends WM_ERASEBKGND when the background is due, so the frame comes from
    // OnEraseBkgnd and just the arrow is left to draw.
    CPaintDC dc(this);
    DrawDropButton(dc);
}

LRESULT GAXUnitCombo::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (!m_bTransparent)
        return Default();

    // The edit draws its background by printing the combo, which must not then print the edit again.
    CDC& dc = *CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    OnEraseBkgnd(&dc);
    DrawDropButton(dc);
    return 0;
}

void GAXUnitCombo::DrawDropButton(CDC& dc) const
{
    if (!m_bShowDropButton || m_pDropButtonImage->IsEmpty())
        return;
    const CRect rcButton = Info().rcButton;
    // The image holds two looks side by side, the normal one on the left and the hot one on the
    // right. An image 32 wide gives frames of 16; in a button 20 wide that starts at 100, x is 100
    // + (20 - 16) / 2 = 102, and the hot look is read from column 16.
    const int nFrameWidth = m_pDropButtonImage->GetWidth() / 2;
    const int nHeight = m_pDropButtonImage->GetHeight();
    const int x = rcButton.left + (rcButton.Width() - nFrameWidth) / 2;
    const int y = rcButton.top + (rcButton.Height() - nHeight) / 2;
    m_pDropButtonImage->BlendToDevice(&dc, x, y, nFrameWidth, nHeight, m_bDropButtonHot ? nFrameWidth : 0, 0,
                                      Kernel::CBaseBitmap::kOpaque);
}

void GAXUnitCombo::OnMouseMove(UINT nFlags, CPoint pt)
{
    CComboBox::OnMouseMove(nFlags, pt);
    const BOOL bHot = CRect(Info().rcButton).PtInRect(pt);
    // A request ends once WM_MOUSELEAVE has been sent, so it is renewed at each move.
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&request);
    if (bHot != m_bDropButtonHot)
    {
        m_bDropButtonHot = bHot;
        Invalidate();
    }
}

void GAXUnitCombo::OnMouseLeave()
{
    m_bDropButtonHot = FALSE;
    Invalidate();
}

void GAXUnitCombo::OnSetFocus(CWnd* pOldWnd)
{
    CComboBox::OnSetFocus(pOldWnd);
    Invalidate();
}

void GAXUnitCombo::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    Invalidate();
}

void GAXUnitCombo::ShowDropButton(bool bShow)
{
    if (!m_bTransparent)
        return;
    m_bShowDropButton = bShow;
    if (!bShow && m_hWnd)
        StretchEdit();
    if (m_hWnd)
        Invalidate();
}

// Widens the edit over the place of the button. With the edit from 3 to 83 and the button from 84
// to 100, the new width is 100 - 3 = 97.
void GAXUnitCombo::StretchEdit()
{
    const COMBOBOXINFO info = Info();
    if (!info.hwndItem)
        return;
    ::MoveWindow(info.hwndItem, info.rcItem.left, info.rcItem.top, info.rcButton.right - info.rcItem.left,
                 info.rcItem.bottom - info.rcItem.top, TRUE);
}

void GAXUnitCombo::OnWindowPosChanged(WINDOWPOS* pPos)
{
    CComboBox::OnWindowPosChanged(pPos);
    // The base class lays the edit out beside the button again, so the stretch is repeated after
    // it.
    if (m_bTransparent && !m_bShowDropButton)
        StretchEdit();
}
