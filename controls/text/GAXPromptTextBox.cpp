/*
 * Shows a grey italic prompt in an edit box while the user's text is empty and the focus is
 * elsewhere. The user's text is kept in m_strUserText, apart from what the window holds, and
 * UpdateWindowText chooses which of the two to show after a change of text, focus, font or
 * setting. Two flags mark the box's own text and font messages, so that its handlers do not take
 * them for outside ones.
 */
#include <OrvelUI/controls/text/GAXPromptTextBox.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>

IMPLEMENT_DYNAMIC(GAXPromptTextBox, CEdit)

BEGIN_MESSAGE_MAP(GAXPromptTextBox, CEdit)
    // Created boxes get their font here, since a font set before the edit exists is lost.
    ON_WM_CREATE()
    ON_CONTROL_REFLECT_EX(EN_UPDATE, &GAXPromptTextBox::OnEnUpdate)
    ON_MESSAGE(WM_SETFONT, &GAXPromptTextBox::OnSetFont)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void GAXPromptTextBox::SetPromptText(const CString& strPrompt)
{
    m_strPrompt = strPrompt;
    OnPromptTextChanged();
}

void GAXPromptTextBox::SetShowPrompt(bool bShowPrompt)
{
    m_bShowPrompt = bShowPrompt;
    OnShowPromptChanged();
}

CString GAXPromptTextBox::GetUserText() const
{
    return m_bShowingPrompt ? CString() : m_strUserText;
}

void GAXPromptTextBox::OnPromptTextChanged()
{
    // While the user's text is showing, a new prompt just waits for its turn.
    if (m_bShowingPrompt)
        InternalSetWindowText(m_strPrompt);
}

void GAXPromptTextBox::OnShowPromptChanged()
{
    UpdateWindowText();
}

void GAXPromptTextBox::PreSubclassWindow()
{
    // A created box comes through here as well as through OnCreate, so OnInitialise has to bear
    // running twice.
    CEdit::PreSubclassWindow();
    OnInitialise();
}

int GAXPromptTextBox::OnCreate(CREATESTRUCT* pCreate)
{
    if (CEdit::OnCreate(pCreate) == -1)
        return -1;
    OnInitialise();
    return 0;
}

void GAXPromptTextBox::OnInitialise()
{
    MakeFonts(KTGuiFont::Instance()->GetLogFont());
    // The stored text replaces whatever the window holds, such as a text from a dialog template.
    InternalSetWindowText(m_strUserText);
    UpdateWindowText();
}

void GAXPromptTextBox::MakeFonts(LOGFONTW description)
{
    m_fontPrompt.DeleteObject();
    m_fontText.DeleteObject();
    description.lfItalic = TRUE;
    m_fontPrompt.CreateFontIndirect(&description);
    description.lfItalic = FALSE;
    m_fontText.CreateFontIndirect(&description);
}

void GAXPromptTextBox::UpdateWindowText()
{
    if (m_strUserText.IsEmpty() && m_bShowPrompt && !m_bHasFocus)
    {
        m_bShowingPrompt = true;
        InternalSetWindowText(m_strPrompt);
        InternalSetFont(&m_fontPrompt, TRUE);
        return;
    }

    // Typing under an empty prompt makes the window's text and the user's the same before this runs, and that text
    // must still lose the prompt's look.
    const bool bEndsPrompt = m_bShowingPrompt && !m_strUserText.IsEmpty();
    if (GetWindowText() != m_strUserText || bEndsPrompt)
    {
        InternalSetWindowText(m_strUserText);
        InternalSetFont(&m_fontText, TRUE);
        m_bShowingPrompt = false;
    }
}

void GAXPromptTextBox::InternalSetWindowText(const wchar_t* pszText)
{
    if (GetWindowText() == pszText)
        return;
    // EN_UPDATE arrives before SetWindowText returns, so the flag covers exactly this change.
    // Without it the prompt would be stored as the user's text.
    m_bInternalText = true;
    CWnd::SetWindowText(pszText);
    m_bInternalText = false;
}

void GAXPromptTextBox::InternalSetFont(CFont* pFont, int bRedraw)
{
    // Without the flag OnSetFont would take this for a new font and delete the very one being
    // handed over.
    m_bInternalFont = true;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(HandleOf(pFont)), bRedraw);
    m_bInternalFont = false;
}

BOOL GAXPromptTextBox::OnEnUpdate()
{
    if (!m_bInternalText)
    {
        m_strUserText = GetWindowText();
        UpdateWindowText();
    }
    // FALSE lets the parent receive EN_UPDATE too.
    return FALSE;
}

LRESULT GAXPromptTextBox::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    if (m_bInternalFont)
        return Default();

    // The font given may be one of the box's own, so it is read before they go.
    HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(wParam);
    if (!hFont)
        hFont = ::GetStockObject(DEFAULT_GUI_FONT);
    LOGFONTW description{};
    ::GetObjectW(hFont, sizeof description, &description);
    MakeFonts(description);

    const LRESULT result = Default();
    UpdateWindowText();
    // UpdateWindowText may leave the font alone when the user's text is already showing, so the
    // matching font of the new pair is sent in any case.
    InternalSetFont(m_bShowingPrompt ? &m_fontPrompt : &m_fontText, static_cast<int>(lParam));
    return result;
}

HBRUSH GAXPromptTextBox::CtlColor(CDC* pDC, UINT)
{
    // The flag alone decides the colour, so a user's text that equals the prompt is still drawn as
    // text.
    pDC->SetTextColor(::GetSysColor(m_bShowingPrompt ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void GAXPromptTextBox::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void GAXPromptTextBox::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    // The flag has to change before the update, which reads it to take the prompt away. Selecting
    // comes last and so covers the user's text.
    m_bHasFocus = true;
    UpdateWindowText();
    SetSel(0, -1);
}

void GAXPromptTextBox::OnKillFocus(CWnd*)
{
    Default();
    m_bHasFocus = false;
    UpdateWindowText();
}
