#pragma once

#include <OrvelUI/dialogs/GAXMessageBox.h>

/// A push button whose caption counts the seconds down, once a second, and that tells its parent with
/// WM_TIMEDBUTTONEXPIRED when the count reaches 0. A disabled, hidden or paused button does not count.
class ORVELUI_API GAXTimedButton : public CButton
{
public:
    explicit GAXTimedButton(int nSeconds) : m_nSeconds(nSeconds) {}

    /// Starts the count, once, from the caption that the button has now.
    void Init();
    void Pause(bool bPause) { m_bPaused = bPause; }

    bool IsPaused() const { return m_bPaused; }
    int GetSecondsLeft() const { return m_nSeconds; }

protected:
    static constexpr UINT_PTR kTimerID = 1;
    static constexpr UINT kPeriod = 1000;

    void PreSubclassWindow() override { Init(); }
    int OnCreate(CREATESTRUCT* pCreate);
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void UpdateCaption();

    bool m_bStarted = false;
    CString m_strCaption;
    int m_nSeconds;
    bool m_bPaused = false;
};

/// A message box whose default button counts down and answers for the user when the count runs out. With the pause
/// box, the user can hold the count.
class ORVELUI_API GAXTimedDlg : public GAXMessageBox
{
public:
    /// The caption is the application's name. A count that starts at 0 or below never runs out.
    GAXTimedDlg(LPCWSTR pszText, Type nType, ButtonID nDefault, int nSeconds, bool bWithPauseBox = false);
    GAXTimedDlg(LPCWSTR pszText, LPCWSTR pszCaption, int nSeconds, UINT nStyle, LPCWSTR pszButton1, LPCWSTR pszButton2,
                LPCWSTR pszButton3, LPCWSTR pszButton4, LPCWSTR pszButton5, LPCWSTR pszButton6, ButtonID nDefault,
                bool bWithPauseBox = false);

    /// False makes it a plain message box: no count, no check box.
    void SetIsTimed(bool bTimed) { m_bTimed = bTimed; }

protected:
    BOOL OnInitDialog() override;
    LRESULT OnTimedButtonAt0(WPARAM, LPARAM);
    void OnPauseClicked();

    DECLARE_MESSAGE_MAP()

private:
    void TakePauseBox(bool bWithPauseBox);

    GAXTimedButton m_button;
    bool m_bWithPauseBox = false;
    bool m_bTimed = true;
};
