/*
 * Animates the showing or hiding of a window by moving or fading a picture of it in a popup, while
 * the real window stays hidden. Animate takes the snapshot, creates the popup and starts a timer;
 * OnTimer turns elapsed time into progress, ShowProgress resizes or fades the popup, and OnPaint
 * copies the matching part of the picture. At the end the target is shown, if that was asked for,
 * and the popup is destroyed. A started animation owns itself, so its caller must let go of it.
 */
#include <OrvelUI/foundation/AnimatedWindow.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/PrintWindow.h>

#include <memory>

namespace
{
// Animate refuses flags with none of these, so AW_SLIDE needs a direction beside it.
constexpr DWORD kEffects = AW_BLEND | AW_CENTER | AW_HOR_POSITIVE | AW_HOR_NEGATIVE | AW_VER_POSITIVE | AW_VER_NEGATIVE;
constexpr UINT_PTR kTimer = 0;
constexpr UINT kTimerMilliseconds = 1;
constexpr int kOpaque = 255;

/// What the flags ask for along one axis.
struct Motion
{
    bool bPositive;
    bool bNegative;
    bool bHiding;

    static Motion Across(DWORD dwFlags) { return Of(dwFlags, AW_HOR_POSITIVE, AW_HOR_NEGATIVE); }
    static Motion Down(DWORD dwFlags) { return Of(dwFlags, AW_VER_POSITIVE, AW_VER_NEGATIVE); }
    static Motion Of(DWORD dwFlags, DWORD dwPositive, DWORD dwNegative)
    {
        return {(dwFlags & dwPositive) != 0, (dwFlags & dwNegative) != 0, (dwFlags & AW_HIDE) != 0};
    }

    bool MovesFarEdge() const { return bHiding ? bNegative : bPositive; }
    bool MovesNearEdge() const { return bHiding ? bPositive : bNegative; }

    /// Cuts a span down to the part that shows.
    void Apply(LONG& nNear, LONG& nFar, double dProgress) const
    {
        // For a span from 100 to 300 at a progress of 0.25 this is 50. Positive motion shows 100
        // to 150, or leaves 150 to 300 when hiding; negative motion shows 250 to 300, or leaves
        // 100 to 250.
        const int nTravelled = static_cast<int>((nFar - nNear) * dProgress);
        if (bPositive)
            (bHiding ? nNear : nFar) = nNear + nTravelled;
        if (bNegative)
            (bHiding ? nFar : nNear) = nFar - nTravelled;
    }
};

CRect ShownPart(CRect rect, DWORD dwFlags, double dProgress)
{
    Motion::Across(dwFlags).Apply(rect.left, rect.right, dProgress);
    Motion::Down(dwFlags).Apply(rect.top, rect.bottom, dProgress);
    return rect;
}

/// Where in the picture the part that shows begins. Sliding content follows the moving edge; rolling content stays.
CPoint SourceOrigin(DWORD dwFlags, CSize hidden)
{
    const auto showsFarEnd = [dwFlags](const Motion& motion) {
        // With 50 of 200 columns shown by a positive slide, the copy starts at column 150, so the
        // picture's far end rides on the moving edge. A roll in the same direction starts at 0.
        if (dwFlags & AW_SLIDE)
            return motion.MovesFarEdge();
        return !(dwFlags & (AW_BLEND | AW_NOANIMATION)) && motion.MovesNearEdge();
    };
    return {showsFarEnd(Motion::Across(dwFlags)) ? hidden.cx : 0, showsFarEnd(Motion::Down(dwFlags)) ? hidden.cy : 0};
}

/// An empty bitmap when none can be made.
CBitmap TakeSnapshot(CWnd& target)
{
    // The window paints itself, so what covers it on the screen is left out.
    const CRect rect(CPoint(), target.GetWindowRect().Size());
    const CWindowDC screen(nullptr);
    CBitmap snapshot;
    CDC dc;
    if (dc.CreateCompatibleDC(&screen) && snapshot.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height()))
    {
        const ScopedSelect select(dc, snapshot);
        // Whatever the window leaves unprinted would be black.
        dc.FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
        AfxPrintWindow(target, dc);
    }
    return snapshot;
}
} // namespace

bool GAXAnimateWindow(HWND hWnd, DWORD dwDuration, DWORD dwFlags)
{
    if (!::IsWindow(hWnd))
        return false;
    if (dwFlags & AW_NOANIMATION)
    {
        ::ShowWindow(hWnd, dwFlags & AW_HIDE ? SW_HIDE : SW_SHOWNA);
        return true;
    }

    auto pAnimation = std::make_unique<AnimatedWindow>();
    if (!pAnimation->Animate(hWnd, dwDuration, dwFlags))
        return false;
    // From here the object lives as long as its popup. After a failure the unique_ptr still
    // deletes it.
    pAnimation.release();
    return true;
}

bool GAXAnimateWindow(CWnd* pWnd, DWORD dwDuration, DWORD dwFlags)
{
    return GAXAnimateWindow(HandleOf(pWnd), dwDuration, dwFlags);
}

BEGIN_MESSAGE_MAP(AnimatedWindow, CMiniFrameWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

bool AnimatedWindow::Animate(HWND hTarget, DWORD dwDuration, DWORD dwFlags)
{
    if (m_hWnd || !(dwFlags & kEffects) || !::IsWindow(hTarget))
        return false;

    m_hTarget = hTarget;
    m_dwDuration = dwDuration;
    m_dwFlags = dwFlags;
    ::GetWindowRect(hTarget, &m_rcTarget);
    m_snapshot = TakeSnapshot(*FromHandle(hTarget));
    if (!m_snapshot.m_hObject || !CreatePopup())
        return false;

    // The picture is in place before the target goes, so that nothing flashes in between.
    if (IsHiding() || (dwFlags & AW_BLEND))
        MoveWindow(m_rcTarget);
    // Set before the popup is first shown: fading in begins at opacity 0, fading out at 255.
    if (dwFlags & AW_BLEND)
        ShowProgress(0);
    ShowWindow(dwFlags & AW_ACTIVATE ? SW_SHOW : SW_SHOWNA);
    UpdateWindow();
    if (IsHiding())
        ::ShowWindow(hTarget, SW_HIDE);

    m_dwStart = ::GetTickCount();
    SetTimer(kTimer, kTimerMilliseconds);
    // The messages sent while showing may already have destroyed the popup, so success depends on
    // the handle still being there.
    m_bStarted = m_hWnd != nullptr;
    return m_bStarted;
}

bool AnimatedWindow::CreatePopup()
{
    const LPCTSTR pszClass =
        AfxRegisterWndClass(CS_DROPSHADOW, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_WINDOW));
    return CreateEx(m_dwFlags & AW_BLEND ? WS_EX_LAYERED : 0, pszClass, L"flyout",
                    WS_POPUP | WS_CLIPCHILDREN | MFS_BLOCKSYSMENU, CRect(), FromHandle(::GetParent(m_hTarget)));
}

void AnimatedWindow::PostNcDestroy()
{
    // The base class deletes the object. Until Animate has succeeded, that is left to the
    // unique_ptr in GAXAnimateWindow.
    if (m_bStarted)
        CMiniFrameWnd::PostNcDestroy();
}

void AnimatedWindow::OnTimer(UINT_PTR)
{
    // Progress follows the clock, so late ticks skip ahead instead of lengthening the animation.
    // The unsigned difference survives a wrap of the tick count, and a duration of 0 never reaches
    // the division.
    if (const DWORD dwElapsed = ::GetTickCount() - m_dwStart; dwElapsed < m_dwDuration)
        return ShowProgress(static_cast<double>(dwElapsed) / m_dwDuration);

    KillTimer(kTimer);
    const WindowWatch watch(*this);
    if (!IsHiding())
        ::ShowWindow(m_hTarget, SW_SHOWNA);
    // Showing the target can run code that destroys this popup, and the object with it, so the
    // watch is asked before any member is used.
    if (watch.IsAlive())
        DestroyWindow();
}

void AnimatedWindow::ShowProgress(double dProgress)
{
    // The picture covers every pixel, so erasing would only flicker.
    Invalidate(FALSE);
    if (m_dwFlags & AW_BLEND)
    {
        const double dOpacity = IsHiding() ? 1 - dProgress : dProgress;
        SetLayeredWindowAttributes(0, static_cast<BYTE>(dOpacity * kOpaque), LWA_ALPHA);
    }
    else
    {
        MoveWindow(ShownPart(m_rcTarget, m_dwFlags, dProgress));
        Invalidate(FALSE);
    }
}

void AnimatedWindow::OnPaint()
{
    CPaintDC dc(this);
    CDC source;
    source.CreateCompatibleDC(&dc);
    const ScopedSelect select(source, m_snapshot);

    const CSize shown = GetClientRect().Size();
    const CPoint ptSource = SourceOrigin(m_dwFlags, m_rcTarget.Size() - shown);
    dc.BitBlt(0, 0, shown.cx, shown.cy, &source, ptSource.x, ptSource.y, SRCCOPY);
}
