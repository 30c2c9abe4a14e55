/*
 * Runs a window that can hold a place in two sheds at once, one docked and one floating, while
 * m_bFloating tells which of them it is in now. Float and MoveToShed change that flag, give the
 * window its new parent and then tell the shed left behind, whereas a shed of the same kind is
 * replaced outright. Because a call into a shed may end with that shed gone, a DockWatch is taken
 * first and asked before the shed is used again. The pane also keeps its minimum, best and dream
 * sizes for the layout, acts as source and target of a drag, and paints its own background.
 */
#include <OrvelUI/dock/DockPane.h>

#include "DockGeometry.h"
#include "DockWindows.h"

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFrame.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockShed.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/foundation/GAXXTPMetrics.h>

#include <optional>

namespace GAX::Dock
{
namespace
{

/// The theme library's index for the face of a pane.
constexpr int kThemePaneColour = 1200;
/// The width of the bar that shows where a dropped tab would go.
constexpr int kInsertionBarWidth = 24;

// Has no value when the monitor cannot be queried; callers then leave their rectangle where it is.
std::optional<CRect> WorkAreaNearest(const CRect& rect)
{
    MONITORINFO info{sizeof(info)};
    if (!::GetMonitorInfo(::MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), &info))
        return std::nullopt;
    return info.rcWork;
}

// A shed that has no field yet counts as docked.
bool IsFloatingShed(const Shed& shed)
{
    return shed.GetField() && shed.GetField()->IsFloating();
}

KTStyleClass& Studio()
{
    return KTStyleClass::GetInstance()["studio"];
}

} // namespace

IMPLEMENT_DYNAMIC(Pane, CWnd)

BEGIN_MESSAGE_MAP(Pane, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINT, OnPrint)
    ON_WM_CTLCOLOR()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

Pane::Pane(int nId, int nIconIndex, const CSize& minimum, const CSize& best, const CSize& dream)
    : m_nId(nId), m_nIconIndex(nIconIndex), m_sizes{minimum, best, dream}, m_constructionSizes(m_sizes)
{
    // The derived part does not exist yet, so an override in a derived class does not run here.
    Pane::DoThemeChanged();
}

Pane::~Pane()
{
    // The loop runs over copies of both pointers, so it does not matter if ForgetShed clears the
    // members meanwhile.
    for (Shed* pShed : {m_pDockShed, m_pFloatingShed})
        if (pShed)
            pShed->RemovePane(*this, false);
}

BOOL Pane::Create(CWnd& parent)
{
    // Windows takes a system colour as a class brush only as its index plus one.
    const LPCTSTR pszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    DWORD dwStyle = WS_CLIPCHILDREN;
    PreCreate(dwStyle);
    // The child style is added after PreCreate, so nothing done there can remove it. The rectangle
    // stays empty until SetRect.
    return CWnd::Create(pszClass, L"GAXDockPane", dwStyle | WS_CHILD, CRect(), &parent, kDockWindowId);
}

CString Pane::GetTitle() const
{
    return CString::Formatted(L"Pane %d", m_nId);
}

// ---- Where it is

Field* Pane::GetField() const
{
    return GetShed() ? GetShed()->GetField() : nullptr;
}

CWnd* Pane::GetOwnerWnd() const
{
    return GetShed();
}

bool Pane::IsFlyout() const
{
    return GetField() && GetField()->IsFlying();
}

bool Pane::IsMinimize() const
{
    return GetField() && GetField()->IsMinimize();
}

bool Pane::IsPaneShowing() const
{
    // A minimised field shows its front pane only while it is flying out. A field implies a shed,
    // so GetShed needs no check of its own.
    return m_bVisible && GetField() && GetShed()->GetFrontPane() == this && GetField()->IsWindowVisible() &&
           (!IsMinimize() || IsFlyout());
}

// The links must be mutual: each shed lists the pane exactly once, neither pointer names a shed of
// the other kind, and the window is a child of the current shed.
void Pane::AssertOk() const
{
    const auto lists = [this](const Shed& shed) { return std::ranges::count(shed.GetPanes(), this) == 1; };
    KT_VERIFY(!m_pDockShed || (lists(*m_pDockShed) && !IsFloatingShed(*m_pDockShed)));
    KT_VERIFY(!m_pFloatingShed || (lists(*m_pFloatingShed) && IsFloatingShed(*m_pFloatingShed)));
    KT_VERIFY(!m_hWnd || !GetShed() || ::GetParent(m_hWnd) == GetShed()->m_hWnd);
}

void Pane::MoveWindowInto(CWnd* pParent)
{
    if (m_hWnd && ::GetParent(m_hWnd) != HandleOf(pParent))
        SetParent(pParent);
}

// Destroying a window destroys its children, so a pane that is to outlive its shed's window needs
// another parent. It is hidden first so that it does not appear in the main frame.
void Pane::ParkIn(CWnd* pMainFrame)
{
    SetShown(*this, false);
    MoveWindowInto(pMainFrame);
}

void Pane::ForgetShed(const Shed& shed)
{
    for (Shed** ppShed : {&m_pDockShed, &m_pFloatingShed})
        if (*ppShed == &shed)
            *ppShed = nullptr;
}

void Pane::TakePlaceIn(Shed& shed, bool bActivate)
{
    // Only the shed of the same kind is replaced; the other keeps its entry, so the pane can
    // return there. The new pointer is in place before the old shed is called, so ForgetShed for
    // the old one cannot clear it.
    Shed* pReplaced = std::exchange(ShedOfKind(IsFloatingShed(shed)), &shed);
    if (pReplaced && pReplaced != &shed)
        pReplaced->RemovePane(*this, bActivate);
}

void Pane::MoveToShed(Shed& shed, bool bActivate)
{
    Shed* pPrevious = GetShed();
    if (pPrevious == &shed)
        return;

    const bool bWasFloating = std::exchange(m_bFloating, IsFloatingShed(shed));
    // The window leaves before the previous shed hears of the move, as that shed may be destroyed
    // along with its child windows.
    MoveWindowInto(&shed);
    const std::optional<DockWatch> previous = pPrevious ? std::optional<DockWatch>(*pPrevious) : std::nullopt;
    TakePlaceIn(shed, bActivate);
    // From one docked shed to another, TakePlaceIn has already removed the pane from the first.
    // From a docked to a floating one, the docked shed still lists it and has to be told that it
    // has left.
    if (previous && previous->IsAlive() && bWasFloating != m_bFloating)
        pPrevious->OnPaneMoved(*this, true);
}

void Pane::SettleInShed()
{
    // If the current kind has no shed but the other has, the pane changes over to that one.
    if (!GetShed() && ShedOfKind(!m_bFloating))
        m_bFloating = !m_bFloating;
    if (Shed* pShed = GetShed())
    {
        MoveWindowInto(pShed);
        // A shed without visible panes gets no rectangle, and so no layout pass that would hide them.
        if (!m_bVisible)
            SetShown(*this, false);
        else if (!pShed->GetFrontPane())
            pShed->ChooseFrontPane(false);
    }
}

void Pane::Float(bool bFloating)
{
    // Without a docked shed there is neither a place to return to nor a farm to make a frame.
    if (bFloating == m_bFloating || !m_pDockShed)
        return;

    // Each pane that comes to the front may have the host rearrange the dock.
    Shed* pOld = GetShed();
    const std::optional<DockWatch> old = pOld ? std::optional<DockWatch>(*pOld) : std::nullopt;
    // Docking can rely on the docked shed checked above. Floating goes back to the former floating
    // shed if there is one, and otherwise needs a new frame.
    if (!bFloating || m_pFloatingShed)
        SwitchShed(bFloating);
    else if (!FloatInNewFrame())
        return;

    if (old && old->IsAlive())
        pOld->OnPaneMoved(*this, true);
    // The old shed's reaction may have left the pane without any shed.
    if (!GetShed())
        return;
    if (Paddock* pPaddock = GetShed()->GetParentPaddock())
        pPaddock->LockChild(*GetShed());
    if (m_bVisible)
        BringToFront();
}

bool Pane::FloatInNewFrame()
{
    // A docked shed that is not placed yet gives no place to float from.
    if (!m_pDockShed->GetField())
        return false;

    // Starts at the pane's present corner with its minimum size. If either length of that is zero,
    // the docked shed's rectangle serves instead.
    CRect rect(m_rect.TopLeft(), GetMinimumSize());
    if (rect.IsRectEmpty())
        rect = m_pDockShed->GetRect();
    GetField()->ClientToScreen(&rect);
    if (const auto workArea = WorkAreaNearest(rect))
        rect += StepTowardsCentre(rect, *workArea);

    // A frame deletes itself when it cannot be created.
    Frame* pFrame = m_pDockShed->GetFarm()->FactoryCreateFrame();
    if (!pFrame || !pFrame->Create(rect))
        return false;

    pFrame->ShowWindow(SW_SHOW);
    CloneIntoPaddock(*pFrame->GetField()->GetRootPaddock(), nullptr, nullptr);
    return true;
}

void Pane::SwitchShed(bool bFloating)
{
    // The flag comes first, since it decides which shed the calls below work on.
    m_bFloating = bFloating;
    MoveWindowInto(GetShed());

    CFrameWnd* pFrame = bFloating ? GetShed()->GetParentFrame() : nullptr;
    if (!pFrame)
        return;
    // The frame may have been left where no monitor shows it any more, so it is moved back into
    // the nearest work area.
    const CRect rect = pFrame->GetWindowRect();
    if (const CPoint offset = CheckOnScreen(rect); offset != CPoint())
        pFrame->MoveWindow(rect + offset);
}

CPoint Pane::CheckOnScreen(const CRect& rect)
{
    const auto workArea = WorkAreaNearest(rect);
    return workArea ? OffsetInto(rect, *workArea) : CPoint();
}

void Pane::BringToFront()
{
    Shed* pShed = GetShed();
    if (!pShed)
        return;

    // Changing the front pane may delete the shed, so its frame is looked up only if the shed is
    // still there.
    const DockWatch watch(*pShed);
    pShed->SetFrontPane(*this, true);
    if (!watch.IsAlive())
        return;
    if (CFrameWnd* pFrame = IsFloatingShed(*pShed) ? pShed->GetParentFrame() : nullptr)
        pFrame->BringWindowToTop();
}

void Pane::SetVisible(bool bVisible, bool bUpdate)
{
    if (!bVisible)
        RememberVisibility();
    // The exchange stands first so that the flag changes even without bUpdate or a shed; only the
    // reaction to it is skipped.
    if (std::exchange(m_bVisible, bVisible) == bVisible || !bUpdate || !GetShed())
        return;

    if (!bVisible)
    {
        GetShed()->OnPaneMoved(*this, true);
        return;
    }
    // A collapsed shed would keep the pane out of sight even at the front.
    if (!GetShed()->IsExpanded())
        GetShed()->Expand();
    BringToFront();
}

// ---- Sizes

void Pane::SetSize(const CSize& minimum, const CSize& best, const CSize& dream)
{
    m_sizes = {minimum, best, dream};
    // Whether to scale is the farm's decision, so a pane outside a field keeps the plain numbers.
    // The flag records which of the two the sizes now are.
    m_bScaled = GetField() && GetField()->GetFarm()->GetIsScaleToScreenDPI();
    if (m_bScaled)
        for (CSize* pSize : {&m_sizes.minimum, &m_sizes.best, &m_sizes.dream})
            GAXUtil::GetPixelForCurrentDPI(pSize->cx, pSize->cy);
}

void Pane::ResetSize()
{
    // Going through SetSize scales the original numbers afresh if the farm asks for it.
    SetSize(m_constructionSizes.minimum, m_constructionSizes.best, m_constructionSizes.dream);
}

void Pane::ShrinkToMinimum()
{
    const CSize minimum = m_sizes.minimum;
    // Sizes that are already scaled must not pass through SetSize again: at 150 percent a minimum
    // of 100 has become 150 and would grow to 225.
    if (m_bScaled)
        m_sizes = {minimum, minimum, minimum};
    else
        SetSize(minimum, minimum, minimum);
}

void Pane::SetBestSize(const CSize& size)
{
    // A size that falls short of the minimum in either direction is ignored as a whole.
    if (size.cx < m_sizes.minimum.cx || size.cy < m_sizes.minimum.cy)
        return;

    m_sizes.best = size;
    // The dream size never ends up below the best one: with a dream of 300 by 200, a best size of
    // 400 by 150 raises it to 400 by 200.
    m_sizes.dream.SetSize(std::max(m_sizes.dream.cx, size.cx), std::max(m_sizes.dream.cy, size.cy));
}

void Pane::SetRect(const CRect& rect)
{
    m_rect = rect;
    Place(*this, rect);
    (m_bFloating ? m_sizeFloating : m_sizeDocked) = rect.Size();
}

// With bHonourFarm the farm may lift the fixed size of a docked pane; a floating one keeps it.
bool Pane::IsFixedSize(bool bHonourFarm) const
{
    const Field* pField = bHonourFarm && m_bFixedSize ? GetField() : nullptr;
    if (pField && !pField->IsFloating() && pField->GetFarm()->IsIgnoreFixedSize())
        return false;
    return m_bFixedSize;
}

void Pane::SetAsFixedSize(bool bFixed)
{
    m_bFixedSize = bFixed;
    m_sizes.best = m_sizes.dream = m_sizes.minimum;
}

void Pane::SetFixedSize(const CSize& size)
{
    m_sizes = {size, size, size};
    m_bScaled = false;

    const Field* pField = GetField();
    if (pField && pField->IsFloating())
        MoveOntoItself(pField->GetParentFrame());
    else if (pField)
        pField->GetFarm()->UpdateLayout();
}

// ---- Dragging and dropping

void Pane::CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize)
{
    Shed& shed = *dest.GetFarm()->FactoryCreateShed();
    shed.ExpandShed(shed.IsExpanded(), false);
    // The shed joins the paddock before it gets the pane, because only its field tells a floating
    // shed from a docked one.
    dest.AddChild(shed, pBefore, pSize ? *pSize : m_rect.Size(), true);
    shed.AddPane(*this, nullptr, true, true);
}

void Pane::MovePanesIntoShed(Shed& dest, const Pane* pBefore)
{
    dest.AddPane(*this, pBefore, true, true);
}

bool Pane::CanAcceptDrop(int, DragSource& source) const
{
    // Neither the pane itself nor the whole shed around it can be dropped here.
    return &source != this && &source != GetShed();
}

void Pane::AcceptDrop(int, DragSource& source)
{
    if (GetShed())
        source.MovePanesIntoShed(*GetShed(), this);
}

void Pane::GetDragRect(int, const CSize&, CRect& rect)
{
    Shed* pShed = GetShed();
    if (!pShed)
        return;

    rect = pShed->GetTabRect(*this);
    // Centres the bar on the tab's left edge, where the dropped panes go in: an edge at 100 gives
    // a bar from 88 to 112.
    rect.left -= kInsertionBarWidth / 2;
    rect.right = rect.left + kInsertionBarWidth;
    pShed->ClientToScreen(&rect);
}

// ---- The window

BOOL Pane::PreTranslateMessage(MSG* pMsg)
{
    // The dialog handling comes first, so that Tab and the arrow keys move between the pane's
    // controls.
    return IsDialogMessage(pMsg) || CWnd::PreTranslateMessage(pMsg);
}

void Pane::OnSetFocus(CWnd*)
{
    if (Field* pField = GetField())
        pField->SetActiveShed(GetShed());
}

void Pane::DoThemeChanged()
{
    // The system colour is set first and stands if the theme lookup writes nothing.
    m_background = ::GetSysColor(COLOR_BTNFACE);
    GAXXTPMetrics::GetXTPColour(kThemePaneColour, &m_background);
    if (GetShed())
        GetShed()->Invalidate();
    Invalidate();
}

void Pane::OnPaint()
{
    CPaintDC dc(this);
    if (const KTStyleClass& style = Studio()["pane"]; style.IsBackgroundAvailable())
        style.DrawBackground(&dc, GetClientRect());
    else
        dc.FillSolidRect(GetClientRect(), m_background);
    DrawBackground(&dc);
}

LRESULT Pane::OnPrint(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        pDC->FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_BTNFACE));
    return 0;
}

HBRUSH Pane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class prepares the device context and supplies the brush for every case that has no
    // style of its own.
    const HBRUSH hDefault = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    KTStyleClass& controls = Studio()["control"];

    if (nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_BTN)
    {
        const KTStyleClass& style = controls[nCtlColor == CTLCOLOR_STATIC ? "static" : "button"];
        if (!style.IsBackgroundAvailable() || !pWnd)
            return hDefault;
        style.DrawBackground(pDC, pWnd->GetClientRect());
        pDC->SetBkMode(TRANSPARENT);
        // The background has just been drawn, and a solid brush would let the control paint over
        // it. The transparent mode keeps its text from doing the same.
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }

    const COLORREF* pColour = nCtlColor == CTLCOLOR_DLG ? controls.background_colour() : nullptr;
    if (!pColour)
        return hDefault;
    // Made when first needed and held as a member, because Windows uses the brush after this
    // returns and does not delete it.
    if (!m_dialogBrush.m_hObject)
        m_dialogBrush.CreateSolidBrush(*pColour);
    pDC->SetBkColor(*pColour);
    return static_cast<HBRUSH>(m_dialogBrush.m_hObject);
}

} // namespace GAX::Dock
