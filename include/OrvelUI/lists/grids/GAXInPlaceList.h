#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXMessages.h>

/// A list of strings that drops down over a rectangle of any window, its owner, for a choice in place. The host makes
/// it, fills it and shows it with `ShowInPlace`. It closes when it loses the focus, as a click on an entry, Enter and
/// Escape make it do: it keeps the chosen text, sends the owner WM_INPLACEEDITEND (wParam and lParam 0), during which
/// the owner reads `GetText`, `IsEscape` and `IsExcludeRectClicked`, and deletes itself.
///
/// A click on the exclude rectangle, typically the drop button that opened the list, leaves it open; the host then
/// closes it with `DestroyInPlace`.
class ORVELUI_API GAXInPlaceList : public CListBox
{
public:
    /// The object is created on the heap and deletes itself when its window goes.
    GAXInPlaceList();
    ~GAXInPlaceList() override;

    /// Makes the list, hidden, over a rectangle in the owner's client coordinates, with extra list-box styles.
    /// Without an owner the rectangle is on the screen and nobody is told of the end. Answers whether the window was
    /// made; if not, the object is gone.
    int FastCreate(CRect rect, DWORD dwStyle, CWnd* pOwner);
    /// Shows the list and gives it the focus, keeping the owner's caption active.
    void ShowInPlace();
    /// Hides the list and deletes it, telling nobody. The object is gone afterwards.
    void DestroyInPlace();

    /// A rectangle of the screen whose click does not close the list.
    void SetExcludeRect(const CRect& rect) { m_rcExclude = rect; }
    bool IsExcludeRectClicked() const { return m_bExcludeRectClicked; }
    /// The chosen entry once the list has closed; empty if there was none.
    const CString& GetText() const { return m_text; }
    using CListBox::GetText;
    /// Whether Escape ended the choice, or the list closed with nothing chosen.
    bool IsEscape() const { return m_bEscape; }

    /// The height that shows so many entries.
    int CalcMaxHeight(int nEntries) const;

    /// Enter and Escape are dispatched at once, so that no dialog takes them.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    static constexpr DWORD kStyle =
        WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_WANTKEYBOARDINPUT | LBS_HASSTRINGS | LBS_NOTIFY;

protected:
    /// The window animations to show and hide with. The list is shown and hidden at once whatever they say.
    void SetShowFlags(DWORD dwFlags) { m_dwShowFlags = dwFlags; }
    void SetHideFlags(DWORD dwFlags) { m_dwHideFlags = dwFlags; }

    int OnCreate(CREATESTRUCT* pCreate);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnChar(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

    bool m_bEscape = false;
    bool m_bExcludeRectClicked = false;
    /// Kept as a handle, since the owner may be a temporary object.
    HWND m_hOwner = nullptr;
    DWORD m_dwShowFlags = AW_SLIDE | AW_VER_POSITIVE;
    DWORD m_dwHideFlags = AW_SLIDE | AW_HIDE | AW_VER_NEGATIVE;
    CRect m_rcExclude;
    CString m_text;

private:
    /// The height of an entry in the user-interface font.
    static int EntryHeight();
    /// Gives the focus to the owner, which closes the list; without one the list closes at once.
    void Close();
    /// Keeps the choice, tells the owner, and goes.
    void End();

    /// Set once the list has begun to close, so that it goes only once.
    bool m_bClosing = false;
};
