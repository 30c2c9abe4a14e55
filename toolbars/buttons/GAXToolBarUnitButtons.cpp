// Toolbar buttons that host value controls: slider, spin edit, unit edit with spin and flying slider, unit combo box.

#include <OrvelUI/toolbars/buttons/GAXToolBarUnitButtons.h>

#include "HostedMouse.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

namespace
{
constexpr DWORD kSpinEditStyle = WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_AUTOHSCROLL;
constexpr DWORD kSpinStyle = WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
constexpr DWORD kUnitEditStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
/// What an upper bound of 0 in the button map stands for.
constexpr int kDefaultUpper = 100;

const KTUnit::UnitId kPlainUnit(KTUnit::Internal, 1.0);

void SetGuiFont(CWnd& wnd)
{
    wnd.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
}

bool IsEnter(const MSG* pMsg)
{
    return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
}

/// The container of an edit and its spins: a plain child window.
BOOL CreateContainer(CWnd& wnd, CWnd* pParent, DWORD dwStyle, const CRect& rect, int nID)
{
    return wnd.CWnd::Create(nullptr, L"", dwStyle, rect, pParent, static_cast<UINT>(nID));
}
} // namespace

// ---- Slider

BEGIN_MESSAGE_MAP(GAXToolBarButtonSlider, CSliderCtrl)
    GAX_MOUSE_BUTTON_ENTRIES()
    ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

GAX_FORWARD_MOUSE_BUTTONS(GAXToolBarButtonSlider, CSliderCtrl)

GAXToolBarButtonClass GAXToolBarButtonSlider::classGAXToolBarButtonSlider{&GAXToolBarButtonSlider::CreateButton};

GAXToolBarButton* GAXToolBarButtonSlider::CreateButton()
{
    return new GAXToolBarButtonSlider;
}

GAXToolBarButtonClass* GAXToolBarButtonSlider::GetButtonClass() const
{
    return &classGAXToolBarButtonSlider;
}

GAXToolBarButtonSlider::GAXToolBarButtonSlider()
{
    m_nType = kTypeTextBox;
}

GAXToolBarButtonSlider::~GAXToolBarButtonSlider()
{
    DestroyWindow();
}

int GAXToolBarButtonSlider::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    return CSliderCtrl::Create(dwStyle, rect, pParent, static_cast<UINT>(nID)) ? 1 : 0;
}

void GAXToolBarButtonSlider::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    if (GetSafeHwnd())
    {
        const LONG_PTR nStyle = ::GetWindowLongPtr(m_hWnd, GWL_STYLE);
        ::SetWindowLongPtr(m_hWnd, GWL_STYLE, nMode ? (nStyle | TBS_VERT) : (nStyle & ~LONG_PTR(TBS_VERT)));
    }
    SetStandardHeight();
}

void GAXToolBarButtonSlider::HScroll(UINT /*nSBCode*/, UINT /*nPos*/)
{
    // Without a main window the command has nowhere to go.
    CWinThread* pThread = AfxGetThread();
    if (CWnd* pMain = pThread ? pThread->GetMainWnd() : nullptr; pMain && pMain->GetSafeHwnd())
        pMain->SendMessage(WM_COMMAND, m_nID, 0);
}

// ---- Spin edit

BEGIN_MESSAGE_MAP(GAXToolbarButtonSpinEdit, CWnd)
    ON_WM_ENABLE()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

GAXToolBarButtonClass GAXToolbarButtonSpinEdit::classGAXToolbarButtonSpinEdit{&GAXToolbarButtonSpinEdit::CreateButton};

GAXToolBarButton* GAXToolbarButtonSpinEdit::CreateButton()
{
    return new GAXToolbarButtonSpinEdit;
}

GAXToolBarButtonClass* GAXToolbarButtonSpinEdit::GetButtonClass() const
{
    return &classGAXToolbarButtonSpinEdit;
}

GAXToolbarButtonSpinEdit::GAXToolbarButtonSpinEdit()
{
    m_nType = kType;
}

GAXToolbarButtonSpinEdit::~GAXToolbarButtonSpinEdit()
{
    DestroyWindow();
}

int GAXToolbarButtonSpinEdit::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    if (!CreateContainer(*this, pParent, dwStyle, rect, nID))
        return 0;
    m_edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", kSpinEditStyle, rect, this, 0);
    SetGuiFont(m_edit);
    m_spin.Create(kSpinStyle, rect, this, 0);
    m_spin.SetBuddy(&m_edit);
    return 1;
}

void GAXToolbarButtonSpinEdit::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

BOOL GAXToolbarButtonSpinEdit::PreTranslateMessage(MSG* pMsg)
{
    if (IsEnter(pMsg))
    {
        Notify(NM_TBWND_SPINEDITENTER);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void GAXToolbarButtonSpinEdit::SetLimit(int nLimit)
{
    m_edit.SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nLimit));
}

void GAXToolbarButtonSpinEdit::SetRange(int nLower, int nUpper)
{
    m_spin.SetRange(static_cast<short>(nLower), static_cast<short>(nUpper));
}

void GAXToolbarButtonSpinEdit::SetValue(int nValue)
{
    m_spin.SetPos(static_cast<short>(nValue));
}

int GAXToolbarButtonSpinEdit::GetValue() const
{
    const LRESULT answer = m_spin.SendMessage(UDM_GETPOS);
    if (HIWORD(answer))
        return 1;
    // The position is a signed 16-bit number: -5 in a negative range is not 65531.
    return static_cast<short>(LOWORD(answer));
}

bool GAXToolbarButtonSpinEdit::HasFocus() const
{
    return m_edit.GetSafeHwnd() && ::GetFocus() == m_edit.m_hWnd;
}

void GAXToolbarButtonSpinEdit::OnEnable(BOOL bEnable)
{
    m_edit.EnableWindow(bEnable);
    m_spin.EnableWindow(bEnable);
}

void GAXToolbarButtonSpinEdit::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
    if (nSBCode == SB_ENDSCROLL)
        Notify(NM_TBWND_SPINEDITENDSCROLL);
}

void GAXToolbarButtonSpinEdit::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (!LButtonDown(nFlags, pt))
        Default();
}

// ---- Unit edit with spin and flying slider

BEGIN_MESSAGE_MAP(GAXToolbarButtonSpinEditSlider, CWnd)
    ON_WM_ENABLE()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

GAXToolBarButtonClass GAXToolbarButtonSpinEditSlider::classGAXToolbarButtonSpinEditSlider{
    &GAXToolbarButtonSpinEditSlider::CreateButton};

GAXToolBarButton* GAXToolbarButtonSpinEditSlider::CreateButton()
{
    return new GAXToolbarButtonSpinEditSlider;
}

GAXToolBarButtonClass* GAXToolbarButtonSpinEditSlider::GetButtonClass() const
{
    return &classGAXToolbarButtonSpinEditSlider;
}

GAXToolbarButtonSpinEditSlider::GAXToolbarButtonSpinEditSlider()
{
    m_nType = kType;
}

GAXToolbarButtonSpinEditSlider::~GAXToolbarButtonSpinEditSlider()
{
    DestroyWindow();
}

int GAXToolbarButtonSpinEditSlider::Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra)
{
    GAXToolBarButton::Init(nStyle, pToolBar, nID, pExtra);
    m_szText = KTGuiFont::Instance()->GetTextSize(m_strText);
    if (!pExtra)
        return 1;
    m_pt = CPoint(static_cast<int>(pExtra[0]), static_cast<int>(pExtra[1]));
    m_nWndWidth = static_cast<int>(pExtra[2]);
    m_nWndHeight = static_cast<int>(pExtra[3]);
    m_nWidth = m_nWndWidth;
    // An upper bound of 0 stands for a percentage up to 100, whatever unit the entry names.
    const bool bDefaultUpper = pExtra[8] == 0;
    const int nUpper = bDefaultUpper ? kDefaultUpper : static_cast<int>(pExtra[8]);
    const auto unitType = static_cast<KTUnit::Type>(bDefaultUpper ? KTUnit::Percent : static_cast<int>(pExtra[9]));
    CRect rc(0, 0, m_nWndWidth, m_nWndHeight);
    if (CreateWnd(pToolBar, static_cast<DWORD>(pExtra[5]) | WS_CHILD | WS_VISIBLE, rc, static_cast<int>(nID),
                  static_cast<int>(pExtra[7]), nUpper, unitType, static_cast<int>(pExtra[10]),
                  static_cast<GAXSliderCtrl::SliderStyle>(pExtra[11])) &&
        pExtra[6])
        ModifyStyleEx(0, pExtra[6]);
    return 1;
}

int GAXToolbarButtonSpinEditSlider::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID, int nLower,
                                              int nUpper, KTUnit::Type unitType, int bNoSlider,
                                              GAXSliderCtrl::SliderStyle sliderStyle)
{
    if (!CreateContainer(*this, pParent, dwStyle, rect, nID))
        return 0;
    const KTUnit::UnitId unit(unitType, 1.0);
    const KTUnit lower(nLower, kPlainUnit);
    const KTUnit upper(nUpper, kPlainUnit);

    m_edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", kUnitEditStyle, rect, this, 0);
    SetGuiFont(m_edit);
    m_edit.SetOutputUnitType(unit, TRUE);
    m_edit.SetRange(lower, upper);

    // The row reads spin, edit, flying slider; without the slider the spin sits at the right.
    m_spin.Create(WS_CHILD | WS_VISIBLE | (bNoSlider ? UDS_ALIGNRIGHT : UDS_ALIGNLEFT), rect, this, 0);
    m_spin.SetBuddy(&m_edit);
    m_spin.SetOutputUnitType(unit, TRUE);
    m_spin.SetRange(lower, upper);

    if (!bNoSlider && m_slider.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT, rect, this, 0))
    {
        m_slider.SetBuddy(&m_edit);
        m_slider.SetOutputUnitType(unit, TRUE);
        m_slider.SetRange(lower, upper);
        m_slider.IgnoreBuddyFocus(true);
        m_slider.SetSliderStyle(sliderStyle);
    }
    return 1;
}

void GAXToolbarButtonSpinEditSlider::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

BOOL GAXToolbarButtonSpinEditSlider::PreTranslateMessage(MSG* pMsg)
{
    if (IsEnter(pMsg))
    {
        Notify(NM_TBWND_SLIDEREDITENTER);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void GAXToolbarButtonSpinEditSlider::SetOutputUnitType(KTUnit::UnitId unit, int bRefresh)
{
    m_edit.SetOutputUnitType(unit, bRefresh);
    m_spin.SetOutputUnitType(unit, bRefresh);
    if (HasSlider())
        m_slider.SetOutputUnitType(unit, bRefresh);
}

void GAXToolbarButtonSpinEditSlider::SetRange(const KTUnit& lower, const KTUnit& upper)
{
    m_edit.SetRange(lower, upper);
    m_spin.SetRange(lower, upper);
    if (HasSlider())
        m_slider.SetRange(lower, upper);
}

void GAXToolbarButtonSpinEditSlider::SetValue(const KTUnit& value, bool bNotify)
{
    m_edit.SetValue(value, bNotify);
    m_spin.GAXUnitCtrl::SetValue(value, bNotify);
    if (HasSlider())
        m_slider.GAXUnitCtrl::SetValue(value, bNotify);
}

void GAXToolbarButtonSpinEditSlider::SetIndeterminate(bool bIndeterminate)
{
    m_edit.SetIndeterminate(bIndeterminate);
    m_spin.SetIndeterminate(bIndeterminate);
    if (HasSlider())
        m_slider.SetIndeterminate(bIndeterminate);
}

void GAXToolbarButtonSpinEditSlider::AddSliderStickyValue(double dValue, int nTolerance)
{
    m_slider.AddStickyValue(dValue, nTolerance);
}

void GAXToolbarButtonSpinEditSlider::SetSliderStyle(GAXSliderCtrl::SliderStyle style)
{
    m_slider.SetSliderStyle(style);
}

bool GAXToolbarButtonSpinEditSlider::HasFocus() const
{
    const HWND hFocus = ::GetFocus();
    return hFocus && (hFocus == m_edit.GetSafeHwnd() || hFocus == m_spin.GetSafeHwnd() ||
                      (HasSlider() && hFocus == m_slider.GetSafeHwnd()));
}

void GAXToolbarButtonSpinEditSlider::OnEnable(BOOL bEnable)
{
    m_edit.EnableWindow(bEnable);
    m_spin.EnableWindow(bEnable);
    if (HasSlider())
        m_slider.EnableWindow(bEnable);
}

void GAXToolbarButtonSpinEditSlider::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
    if (nSBCode == SB_ENDSCROLL)
        Notify(NM_TBWND_SLIDEREDITENDSCROLL);
    else if (nSBCode == SB_THUMBPOSITION)
        Notify(NM_TBWND_SLIDEREDITTHUMB);
}

// ---- Unit combo box

GAXToolBarButtonClass GAXToolBarUnitComboBox::classGAXToolBarUnitComboBox{&GAXToolBarUnitComboBox::CreateButton};

GAXToolBarButton* GAXToolBarUnitComboBox::CreateButton()
{
    return new GAXToolBarUnitComboBox;
}

GAXToolBarButtonClass* GAXToolBarUnitComboBox::GetButtonClass() const
{
    return &classGAXToolBarUnitComboBox;
}

GAXToolBarUnitComboBox::GAXToolBarUnitComboBox() : GAXUnitCombo(false)
{
    m_nType = kType;
}

GAXToolBarUnitComboBox::~GAXToolBarUnitComboBox()
{
    DestroyWindow();
}

int GAXToolBarUnitComboBox::CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID)
{
    return CComboBox::Create(dwStyle, rect, pParent, static_cast<UINT>(nID)) ? 1 : 0;
}

void GAXToolBarUnitComboBox::SetMode(int nMode)
{
    GAXToolBarButtonWnd::SetMode(nMode);
    SetStandardHeight();
}

BOOL GAXToolBarUnitComboBox::OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bHandled = GAXUnitCombo::OnChildNotify(nMessage, wParam, lParam, pResult);
    if (nMessage != WM_COMMAND)
        return bHandled;
    const UINT nCode = HIWORD(wParam);
    if (nCode != CBN_CLOSEUP && nCode != CBN_SELCHANGE)
        return bHandled;
    Update(TRUE, true);
    Notify(nCode == CBN_CLOSEUP ? NM_TBWND_UNITCOMBOCLOSEUP : NM_TBWND_UNITCOMBOSELCHANGE);
    return TRUE;
}

BOOL GAXToolBarUnitComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (IsEnter(pMsg))
    {
        Update(TRUE, true);
        Notify(NM_TBWND_UNITCOMBOENTER);
        return TRUE;
    }
    return GAXUnitCombo::PreTranslateMessage(pMsg);
}

bool GAXToolBarUnitComboBox::HasFocus() const
{
    const HWND hField = GetSafeHwnd() ? ::GetWindow(m_hWnd, GW_CHILD) : nullptr;
    return hField && ::GetFocus() == hField;
}
