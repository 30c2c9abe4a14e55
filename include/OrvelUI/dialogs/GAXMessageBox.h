#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTDialog.h>
#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Controls.h>

#include <vector>

/// The library's message box: an optional standard icon, a text that may hold links, up to six buttons with texts of
/// the caller's choosing, an optional check box and an optional Help button. It sizes itself around its contents.
///
///     GAXMessageBox box(L"Replace the file?", GAXMessageBox::YesNo, nullptr, GAXMessageBox::Button2);
///     box.AddCheckBox(L"Do not ask again");
///     if (box.Display() == GAXMessageBox::Button1 && box.IsChecked()) ...
class ORVELUI_API GAXMessageBox : protected KTResourceDialog
{
public:
    /// Button positions, left to right. Display answers NoButton for Escape and the close box.
    enum ButtonID : int
    {
        NoButton = -1,
        Button1,
        Button2,
        Button3,
        Button4,
        Button5,
        Button6,
    };
    static constexpr int kMaxButtons = 6;

    /// The predefined button sets. Any other value gives OK alone.
    enum Type : int
    {
        YesNoYesToAll,
        YesNoNoToAll,
        YesNoYesToAllNoToAll,
        YesNo,
        YesNoCancel,
        OK,
        OKCancel,
        RetryCancel,
    };

    static const UINT idCheckBox;

    /// Each button text that is not null adds a button, so the buttons close up. Only the icon bits of the style
    /// (MB_ICONHAND ... MB_ICONASTERISK) count. A null or empty caption is the application's name. A default of
    /// NoButton, or one past the buttons, leaves the box without a default button.
    GAXMessageBox(LPCWSTR pszText, LPCWSTR pszCaption, UINT nStyle, LPCWSTR pszButton1, LPCWSTR pszButton2 = nullptr,
                  LPCWSTR pszButton3 = nullptr, LPCWSTR pszButton4 = nullptr, LPCWSTR pszButton5 = nullptr,
                  LPCWSTR pszButton6 = nullptr, ButtonID nDefault = Button1, CWnd* pParent = nullptr);
    /// Only the first six texts are used.
    GAXMessageBox(LPCWSTR pszText, const CStringArray& buttons, LPCWSTR pszCaption, UINT nStyle,
                  ButtonID nDefault = Button1, CWnd* pParent = nullptr);
    /// A question: the icon is always MB_ICONQUESTION.
    GAXMessageBox(LPCWSTR pszText, Type nType, LPCWSTR pszCaption = nullptr, ButtonID nDefault = Button1,
                  CWnd* pParent = nullptr);

    /// A non-empty text shows the check box.
    void AddCheckBox(const CString& text);
    /// Appends a "Help" button, which opens the topic through CWinApp::HtmlHelp and leaves the box open. A box that
    /// already has six buttons gets none.
    void AddHelpButton(DWORD nHelpID);
    /// Shows the text in a link control, which opens the links that are clicked.
    void UseHyperLink(bool bUse) { m_bUseHyperLink = bUse; }

    /// Shows the box, and answers the position of the button that ended it, or NoButton.
    ButtonID Display();
    using KTResourceDialog::DoModal;
    using KTResourceDialog::GetSafeHwnd;

    /// Whether the check box was ticked when a button ended the box.
    bool IsChecked() const { return m_bChecked; }
    static UINT GetButtonDlgId(ButtonID nButton) { return kFirstButtonID + nButton; }

protected:
    static constexpr UINT kFirstButtonID = 100;

    void DoDataExchange(CDataExchange*) override {}
    BOOL OnInitDialog() override;
    void OnSetFont(CFont* pFont) override;
    /// Enter without a default button does nothing.
    void OnOK() override {}

    void OnButton1() { OnButton(Button1); }
    void OnButton2() { OnButton(Button2); }
    void OnButton3() { OnButton(Button3); }
    void OnButton4() { OnButton(Button4); }
    void OnButton5() { OnButton(Button5); }
    void OnButton6() { OnButton(Button6); }
    void OnButton(int nPosition);
    void OnLink(NMHDR* pNotify, LRESULT* pResult);

    /// The position of the default button, or NoButton when it names none of the buttons shown.
    ButtonID DefaultButton() const;
    int ButtonCount() const { return static_cast<int>(m_buttons.size()); }

    /// The check box's text; the timed dialog sets its own.
    CString m_strCheckBox;

    DECLARE_MESSAGE_MAP()

private:
    void Init(LPCWSTR pszText, std::vector<CString> buttons, LPCWSTR pszCaption, UINT nStyle, ButtonID nDefault);
    HICON ChosenIcon() const;
    CSize Measure(const CString& text, int nWidth, bool bWrap) const;
    void ShowButtons();
    void LayOut();

    CString m_strText;
    CString m_strCaption;
    std::vector<CString> m_buttons;
    UINT m_nStyle = 0;
    HFONT m_hFont = nullptr;
    int m_nHelpButton = -1;
    DWORD m_nHelpID = 0;
    bool m_bChecked = false;
    bool m_bUseHyperLink = false;
    ButtonID m_nDefault = NoButton;
};
