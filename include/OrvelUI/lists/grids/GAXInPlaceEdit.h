#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXMessages.h>

/// A one-line edit that pops up over a rectangle of any window, its owner, to edit a value in place. It closes when
/// it loses the focus, as Enter and Escape make it do: it keeps the text, sends the owner WM_INPLACEEDITEND (wParam
/// and lParam 0), during which the owner reads `GetText` and `IsEscape`, and deletes itself. While it is open the
/// owner's top-level window keeps its caption active.
///
///     auto* pEdit = new GAXInPlaceEdit(m_name);
///     pEdit->FastCreate(rcName, 0, this);
///     ...
///     LRESULT OnInPlaceEditEnd(WPARAM, LPARAM) { if (!m_pEdit->IsEscape()) m_name = m_pEdit->GetText(); ... }
class ORVELUI_API GAXInPlaceEdit : public CEdit
{
public:
    /// The object is created on the heap and deletes itself when its window goes.
    explicit GAXInPlaceEdit(CString initialText);
    ~GAXInPlaceEdit() override;

    /// Opens the edit over a rectangle in the owner's client coordinates, with extra edit styles. Without an owner
    /// the rectangle is on the screen and nobody is told of the end. Answers whether the window was made; if not,
    /// the object is gone.
    int FastCreate(CRect rect, DWORD dwStyle, CWnd* pOwner);

    /// Only letters, digits, the full stop and Backspace are taken.
    void SetCodeOnly(bool bCodeOnly) { m_bCodeOnly = bCodeOnly; }
    /// The initial text, and once the edit has closed what it held then.
    const CString& GetText() const { return m_text; }
    /// Whether Escape ended the edit.
    bool IsEscape() const { return m_bEscape; }

    /// Enter and Escape are dispatched at once, so that no dialog takes them.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    static constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | ES_WANTRETURN | ES_AUTOHSCROLL;

protected:
    int OnCreate(CREATESTRUCT* pCreate);
    void OnChar(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

    /// Kept as a handle, since the owner may be a temporary object.
    HWND m_hOwner = nullptr;
    bool m_bCodeOnly = false;
    bool m_bEscape = false;
    CString m_text;

private:
    /// Gives the focus to the owner, which closes the edit; without one the edit closes at once.
    void Close();
    /// Keeps the text, tells the owner, and goes.
    void End();

    bool m_bClosing = false;
};
