#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTWndT.h>
#include <OrvelFramework/GdiObjects.h>

/// Beside the system's AW_ flags: show or hide the window at once.
inline constexpr DWORD AW_NOANIMATION = 0x100000;

/// Shows a window, or with AW_HIDE hides it, by sliding, rolling or fading a picture of it for a number of
/// milliseconds. Unlike the system's AnimateWindow it returns at once: a window that is being shown becomes visible
/// only at the end. False, with the window as it was, when there is none or the flags name no effect.
ORVELUI_API bool GAXAnimateWindow(HWND hWnd, DWORD dwDuration, DWORD dwFlags);
ORVELUI_API bool GAXAnimateWindow(CWnd* pWnd, DWORD dwDuration, DWORD dwFlags);

/// The pop-up that shows the picture for GAXAnimateWindow.
class ORVELUI_API AnimatedWindow : public KTWndT<CMiniFrameWnd>
{
public:
    /// After true the object, which must be on the heap, deletes itself at the end. A call that answers false changes
    /// nothing. AW_CENTER is accepted, but shows the whole picture throughout.
    bool Animate(HWND hTarget, DWORD dwDuration, DWORD dwFlags);

protected:
    void PostNcDestroy() override;

    void OnPaint();
    void OnTimer(UINT_PTR nTimer);

    DECLARE_MESSAGE_MAP()

private:
    bool IsHiding() const { return m_dwFlags & AW_HIDE; }
    bool CreatePopup();
    void ShowProgress(double dProgress);

    CBitmap m_snapshot;
    CRect m_rcTarget; ///< On the screen.
    DWORD m_dwDuration = 0;
    DWORD m_dwFlags = 0;
    DWORD m_dwStart = 0;
    HWND m_hTarget = nullptr;
    bool m_bStarted = false;
};
