#pragma once

#include <OrvelFramework/String.h>
#include <OrvelFramework/Wnd.h>

class GAXInPlaceListCtrl;

// What the editors of an in-place list share: how they hand Tab to the list, keep Enter and Escape from a dialog, and
// report their end.
namespace InPlaceEditing
{
/// The list that an editor works for, or null when the window is no in-place list.
GAXInPlaceListCtrl* ListOf(HWND hList);

/// Tab and Shift+Tab go to the list, which answers whether it opened another cell; Enter and Escape are dispatched at
/// once, so that no dialog turns them into its default or cancel button. Answers whether the message is used up; the
/// editor may be gone by then.
bool PreTranslateKey(MSG* pMsg, HWND hList, int nItem, int nSubItem);

/// Enter and Escape end an edit: they hand the focus back to the list, whose taking it closes the editor, and Escape
/// marks the edit as cancelled. Answers whether the character was one of them; the editor may be gone by then.
bool EndAtKey(HWND hEditor, UINT nChar, bool& bEscape);

/// Sends LVN_ENDLABELEDITW on behalf of the list to `hTo`: with the text when it changed, else with none.
void ReportEnd(HWND hList, HWND hTo, int nItem, int nSubItem, const CString& text, bool bChanged);

/// An editor that loses the focus while it is being created, as when a refusing editor takes the focus back, closes
/// once its creation is over and reports nothing. This is the message that it posts itself for that, with wParam 0.
UINT AbandonMessage();

/// Closes the list's open drop list without a report. The drop list is a pop-up of the top-level window, so it would
/// outlive the list; being open, it has the focus.
void CloseDropListOf(HWND hList);
} // namespace InPlaceEditing
