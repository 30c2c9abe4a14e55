#include <OrvelUI/dialogs/GAXMessageBox.h>

#include "DialogClasses.h"
#include "MessageBoxLayout.h"

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>

#include <shellapi.h>

const UINT GAXMessageBox::idCheckBox = IDC_GAX_MB_CHECK;

BEGIN_MESSAGE_MAP(GAXMessageBox, KTResourceDialog)
    ON_BN_CLICKED(IDC_GAX_MB_BUTTON1, &GAXMessageBox::OnButton1)
    ON_BN_CLICKED(IDC_GAX_MB_BUTTON2, &GAXMessageBox::OnButton2)
    ON_BN_CLICKED(IDC_GAX_MB_BUTTON3, &GAXMessageBox::OnButton3)
    ON_BN_CLICKED(IDC_GAX_MB_BUTTON4, &GAXMessageBox::OnButton4)
    ON_BN_CLICKED(IDC_GAX_MB_BUTTON5, &GAXMessageBox::OnButton5)
    ON_BN_CLICKED(IDC_GAX_MB_BUTTON6, &GAXMessageBox::OnButton6)
    ON_NOTIFY(NM_CLICK, IDC_GAX_MB_LINK, &GAXMessageBox::OnLink)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kIconBits = 0xF0;

std::vector<CString> TextsOf(std::initializer_list<LPCWSTR> texts)
{
    std::vector<CString> buttons;
    for (LPCWSTR pszText : texts)
    {
        if (pszText)
            buttons.emplace_back(pszText);
    }
    return buttons;
}

std::vector<CString> TextsOf(GAXMessageBox::Type nType)
{
    using Box = GAXMessageBox;
    std::vector<UINT> ids;
    switch (nType)
    {
    case Box::YesNoYesToAll:
        ids = {IDS_GAX_YES, IDS_GAX_NO, IDS_GAX_YES_TO_ALL};
        break;
    case Box::YesNoNoToAll:
        ids = {IDS_GAX_YES, IDS_GAX_NO, IDS_GAX_NO_TO_ALL};
        break;
    case Box::YesNoYesToAllNoToAll:
        ids = {IDS_GAX_YES, IDS_GAX_NO, IDS_GAX_YES_TO_ALL, IDS_GAX_NO_TO_ALL};
        break;
    case Box::YesNo:
        ids = {IDS_GAX_YES, IDS_GAX_NO};
        break;
    case Box::YesNoCancel:
        ids = {IDS_GAX_YES, IDS_GAX_NO, IDS_GAX_CANCEL};
        break;
    case Box::OKCancel:
        ids = {IDS_GAX_OK, IDS_GAX_CANCEL};
        break;
    case Box::RetryCancel:
        ids = {IDS_GAX_RETRY, IDS_GAX_CANCEL};
        break;
    default:
        ids = {IDS_GAX_OK};
        break;
    }
    std::vector<CString> buttons;
    for (UINT nID : ids)
        buttons.push_back(GAXLoadString(nID));
    return buttons;
}

/// The text as the link control shows it: every "<...>" taken out, up to a "<" that no ">" follows.
CString WithoutMarkup(CString text)
{
    for (int nOpen = text.Find(L'<'); nOpen >= 0; nOpen = text.Find(L'<'))
    {
        const int nClose = text.Find(L'>', nOpen);
        if (nClose < 0)
            break;
        text.Delete(nOpen, nClose - nOpen + 1);
    }
    return text;
}

void Place(HWND hWnd, const CRect& rc)
{
    ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

int MessageBoxLayout::RowWidth(const std::vector<CSize>& buttons, int nGap)
{
    int nWidth = 0;
    for (const CSize& size : buttons)
        nWidth += size.cx;
    return buttons.empty() ? 0 : nWidth + (static_cast<int>(buttons.size()) - 1) * nGap;
}

MessageBoxLayout MessageBoxLayout::For(const Input& in)
{
    MessageBoxLayout out;
    const int nMargin = in.rcIcon.left;
    const int nRowWidth = RowWidth(in.buttons, in.nButtonGap);

    // Without an icon the text and the check box take its column.
    const int nColumn = in.bIcon ? in.rcText.left : in.rcIcon.left;
    const int nCheckWidth = in.bCheck ? in.checkSize.cx : in.rcCheck.Width();
    const int nRight =
        std::max(nColumn + std::max<int>(in.textSize.cx, nCheckWidth) + nMargin, nRowWidth + 2 * nMargin);

    const int nRowTop = in.rcIcon.top;
    out.rcIcon = in.rcIcon;
    out.rcIcon.MoveToY(nRowTop);
    out.rcText = CRect(CPoint(nColumn, nRowTop), in.textSize);
    int nRowBottom = out.rcText.bottom;
    if (in.bIcon)
    {
        const int nDifference = out.rcIcon.Height() - out.rcText.Height();
        if (nDifference > 0)
            out.rcText.OffsetRect(0, nDifference / 2);
        else
            out.rcIcon.OffsetRect(0, -nDifference / 2);
        nRowBottom = nRowTop + std::max(out.rcIcon.Height(), out.rcText.Height());
    }

    int nButtonsTop;
    if (in.bCheck)
    {
        out.rcCheck = CRect(CPoint(nColumn, nRowBottom + (in.rcCheck.top - in.rcIcon.bottom)), in.checkSize);
        nButtonsTop = out.rcCheck.top + (in.rcFirstButton.top - in.rcCheck.top);
    }
    else
    {
        out.rcCheck = in.rcCheck;
        out.rcCheck.MoveToX(nColumn);
        nButtonsTop = nRowBottom + (in.rcFirstButton.top - in.rcCheck.bottom);
    }

    int x = (nRight - in.rcWindow.left - nRowWidth) / 2;
    for (const CSize& size : in.buttons)
    {
        out.buttons.emplace_back(CPoint(x, nButtonsTop), size);
        x += size.cx + in.nButtonGap;
    }

    out.rcWindow =
        CRect(in.rcWindow.left, in.rcWindow.top, nRight, nButtonsTop + (in.rcWindow.bottom - in.rcFirstButton.top));
    return out;
}

GAXMessageBox::GAXMessageBox(LPCWSTR pszText, LPCWSTR pszCaption, UINT nStyle, LPCWSTR pszButton1, LPCWSTR pszButton2,
                             LPCWSTR pszButton3, LPCWSTR pszButton4, LPCWSTR pszButton5, LPCWSTR pszButton6,
                             ButtonID nDefault, CWnd* pParent)
    : KTResourceDialog(IDD_GAX_MESSAGE_BOX, GAXResourceModule(), pParent)
{
    Init(pszText, TextsOf({pszButton1, pszButton2, pszButton3, pszButton4, pszButton5, pszButton6}), pszCaption, nStyle,
         nDefault);
}

GAXMessageBox::GAXMessageBox(LPCWSTR pszText, const CStringArray& buttons, LPCWSTR pszCaption, UINT nStyle,
                             ButtonID nDefault, CWnd* pParent)
    : KTResourceDialog(IDD_GAX_MESSAGE_BOX, GAXResourceModule(), pParent)
{
    Init(pszText, std::vector<CString>(buttons.begin(), buttons.end()), pszCaption, nStyle, nDefault);
}

GAXMessageBox::GAXMessageBox(LPCWSTR pszText, Type nType, LPCWSTR pszCaption, ButtonID nDefault, CWnd* pParent)
    : KTResourceDialog(IDD_GAX_MESSAGE_BOX, GAXResourceModule(), pParent)
{
    Init(pszText, TextsOf(nType), pszCaption, MB_ICONQUESTION, nDefault);
}

void GAXMessageBox::Init(LPCWSTR pszText, std::vector<CString> buttons, LPCWSTR pszCaption, UINT nStyle,
                         ButtonID nDefault)
{
    RegisterDialogClasses();
    m_strText = pszText;
    m_strCaption = pszCaption;
    // The template has six buttons.
    if (buttons.size() > kMaxButtons)
        buttons.resize(kMaxButtons);
    m_buttons = std::move(buttons);
    m_nStyle = nStyle;
    m_nDefault = nDefault;
    m_nHelpButton = -1;
    m_nHelpID = 0;
    m_bChecked = false;
    m_bUseHyperLink = false;
}

void GAXMessageBox::AddCheckBox(const CString& text)
{
    m_strCheckBox = text;
}

void GAXMessageBox::AddHelpButton(DWORD nHelpID)
{
    if (ButtonCount() >= kMaxButtons)
        return;
    m_nHelpButton = ButtonCount();
    m_nHelpID = nHelpID;
    m_buttons.push_back(GAXLoadString(IDS_GAX_HELP));
}

GAXMessageBox::ButtonID GAXMessageBox::Display()
{
    const INT_PTR nResult = DoModal();
    return nResult == IDCANCEL ? NoButton : static_cast<ButtonID>(nResult - kFirstButtonID);
}

GAXMessageBox::ButtonID GAXMessageBox::DefaultButton() const
{
    return m_nDefault >= 0 && m_nDefault < ButtonCount() ? m_nDefault : NoButton;
}

void GAXMessageBox::OnSetFont(CFont* pFont)
{
    m_hFont = static_cast<HFONT>(pFont->GetSafeHandle());
}

BOOL GAXMessageBox::OnInitDialog()
{
    KTResourceDialog::OnInitDialog();
    LayOut();
    ShowButtons();
    CenterWindow();

    // The default button also takes the focus, so that Enter and Space answer the same.
    if (const ButtonID nDefault = DefaultButton(); nDefault != NoButton)
    {
        ::SetFocus(::GetDlgItem(m_hWnd, GetButtonDlgId(nDefault)));
        return FALSE;
    }
    return TRUE;
}

HICON GAXMessageBox::ChosenIcon() const
{
    switch (m_nStyle & kIconBits)
    {
    case MB_ICONHAND:
        return ::LoadIconW(nullptr, IDI_HAND);
    case MB_ICONQUESTION:
        return ::LoadIconW(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION:
        return ::LoadIconW(nullptr, IDI_EXCLAMATION);
    case MB_ICONASTERISK:
        return ::LoadIconW(nullptr, IDI_ASTERISK);
    default:
        return nullptr;
    }
}

CSize GAXMessageBox::Measure(const CString& text, int nWidth, bool bWrap) const
{
    CClientDC dc(const_cast<GAXMessageBox*>(this));
    const ScopedSelect font(dc, m_hFont);
    if (!bWrap)
        return dc.GetTextExtent(text);
    CRect rc(0, 0, nWidth, 0);
    dc.DrawText(text, rc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return rc.Size();
}

void GAXMessageBox::LayOut()
{
    const auto item = [this](int nID) { return ::GetDlgItem(m_hWnd, nID); };
    const auto place = [this, &item](int nID) { return WindowRectIn(item(nID), m_hWnd); };
    const int nHalfScreen = ::GetSystemMetrics(SM_CXSCREEN) / 2;

    MessageBoxLayout::Input in;
    in.rcWindow = WindowRectIn(m_hWnd, m_hWnd);
    in.rcText = place(IDC_GAX_MB_TEXT);
    in.rcCheck = place(IDC_GAX_MB_CHECK);
    in.rcFirstButton = place(IDC_GAX_MB_BUTTON1);
    in.nButtonGap = place(IDC_GAX_MB_BUTTON2).left - in.rcFirstButton.right;

    in.bCheck = !m_strCheckBox.IsEmpty();
    if (in.bCheck)
    {
        ::SetWindowTextW(item(IDC_GAX_MB_CHECK), m_strCheckBox);
        in.checkSize = Measure(m_strCheckBox, nHalfScreen, true) + CSize(::GetSystemMetrics(SM_CXHSCROLL), 0);
    }
    ::ShowWindow(item(IDC_GAX_MB_CHECK), in.bCheck ? SW_SHOWNA : SW_HIDE);

    const HICON hIcon = ChosenIcon();
    in.bIcon = hIcon != nullptr;
    if (hIcon)
        ::SendMessageW(item(IDC_GAX_MB_ICON), STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0);
    else
        ::ShowWindow(item(IDC_GAX_MB_ICON), SW_HIDE);
    in.rcIcon = place(IDC_GAX_MB_ICON);

    const int nTextID = m_bUseHyperLink ? IDC_GAX_MB_LINK : IDC_GAX_MB_TEXT;
    ::ShowWindow(item(m_bUseHyperLink ? IDC_GAX_MB_TEXT : IDC_GAX_MB_LINK), SW_HIDE);
    SetWindowText(m_strCaption.IsEmpty() ? CString(AfxGetAppName()) : m_strCaption);

    const int nWidenBy = 2 * ::GetSystemMetrics(SM_CXEDGE) + 4;
    for (int i = 0; i < ButtonCount(); ++i)
    {
        const HWND hButton = item(GetButtonDlgId(static_cast<ButtonID>(i)));
        ::SetWindowTextW(hButton, m_buttons[i]);
        CSize size = WindowRectIn(hButton, m_hWnd).Size();
        const int nExtent = Measure(m_buttons[i], 0, false).cx;
        if (nExtent > size.cx)
            size.cx = nExtent + nWidenBy;
        in.buttons.push_back(size);
    }

    ::SetWindowTextW(item(nTextID), m_strText);
    const int nTextWidth = std::max(nHalfScreen, MessageBoxLayout::RowWidth(in.buttons, in.nButtonGap));
    in.textSize = Measure(m_bUseHyperLink ? WithoutMarkup(m_strText) : m_strText, nTextWidth, true);

    const MessageBoxLayout out = MessageBoxLayout::For(in);
    Place(item(IDC_GAX_MB_ICON), out.rcIcon);
    Place(item(nTextID), out.rcText);
    Place(item(IDC_GAX_MB_CHECK), out.rcCheck);
    for (int i = 0; i < ButtonCount(); ++i)
        Place(item(GetButtonDlgId(static_cast<ButtonID>(i))), out.buttons[i]);
    CRect rcWindow = out.rcWindow;
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rcWindow), 2);
    MoveWindow(rcWindow);
}

void GAXMessageBox::ShowButtons()
{
    // A hidden button could still answer Enter as the default, so the unused ones are disabled as well.
    const ButtonID nDefault = DefaultButton();
    for (int i = 0; i < kMaxButtons; ++i)
    {
        const HWND hButton = ::GetDlgItem(m_hWnd, GetButtonDlgId(static_cast<ButtonID>(i)));
        const bool bShown = i < ButtonCount();
        ::ShowWindow(hButton, bShown ? SW_SHOWNA : SW_HIDE);
        ::EnableWindow(hButton, bShown);
        ::SendMessageW(hButton, BM_SETSTYLE, i == nDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    if (nDefault != NoButton)
        SetDefID(GetButtonDlgId(nDefault));
}

void GAXMessageBox::OnButton(int nPosition)
{
    if (nPosition == m_nHelpButton)
    {
        AfxGetApp()->HtmlHelp(m_nHelpID, CWinApp::HTML_HELP_CONTEXT);
        return;
    }
    m_bChecked = IsDlgButtonChecked(IDC_GAX_MB_CHECK) == BST_CHECKED;
    EndDialog(static_cast<int>(kFirstButtonID + nPosition));
}

void GAXMessageBox::OnLink(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* pLink = reinterpret_cast<const NMLINK*>(pNotify);
    ::ShellExecuteW(m_hWnd, L"open", pLink->item.szUrl, nullptr, nullptr, SW_SHOW);
    *pResult = 0;
}
