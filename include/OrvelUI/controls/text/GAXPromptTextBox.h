#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/Export.h>

/// An edit that shows a grey italic prompt, such as "Search", while it is empty and does not have the focus. Only
/// what the user typed is handed out: read it with `GetUserText`, not with GetWindowText, which may give the prompt.
class ORVELUI_API GAXPromptTextBox : public CEdit
{
    DECLARE_DYNAMIC(GAXPromptTextBox)

public:
    /// Shows at once if the box is prompting.
    void SetPromptText(const CString& strPrompt);
    const CString& GetPromptText() const { return m_strPrompt; }

    /// With false the box never prompts.
    void SetShowPrompt(bool bShowPrompt);
    bool GetShowPrompt() const { return m_bShowPrompt; }

    bool IsShowingPrompt() const { return m_bShowingPrompt; }
    /// Empty while the prompt shows.
    CString GetUserText() const;

protected:
    void PreSubclassWindow() override;
    /// Makes the two fonts from the library's font and shows the prompt or the text.
    virtual void OnInitialise();

    /// Shows the prompt in italics when the box is empty and unfocused, and otherwise the user's text upright.
    void UpdateWindowText();
    /// Sets the text only when it differs, without taking it for the user's.
    void InternalSetWindowText(const wchar_t* pszText);
    /// Sets the font without taking it for a new one to make the two fonts from.
    void InternalSetFont(CFont* pFont, int bRedraw);
    void OnPromptTextChanged();
    void OnShowPromptChanged();

    int OnCreate(CREATESTRUCT* pCreate);
    BOOL OnEnUpdate();
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnSetFocus(CWnd* pOldWnd);

    CString m_strPrompt;
    CString m_strUserText;
    bool m_bShowPrompt = true;
    bool m_bShowingPrompt = false;
    bool m_bInternalText = false;
    bool m_bInternalFont = false;
    bool m_bHasFocus = false;
    CFont m_fontPrompt;
    CFont m_fontText;

    DECLARE_MESSAGE_MAP()

private:
    /// Both fonts from one description, which is read before either is deleted.
    void MakeFonts(LOGFONTW description);
};
