#pragma once

// The standard controls: static, button, edit, list box, combo box and scroll bar.

#include <OrvelFramework/SystemControl.h>

#include <vector>

class ORVELFRAMEWORK_API CStatic : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CStatic)

public:
    virtual BOOL Create(LPCWSTR pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID = 0xFFFF);

    // The control only borrows its image. Each setter answers the previous one.
    HICON GetIcon() const { return SendToControl<HICON>(STM_GETICON); }
    HICON SetIcon(HICON hIcon) { return SendToControl<HICON>(STM_SETICON, hIcon); }
    HBITMAP GetBitmap() const { return SendToControl<HBITMAP>(STM_GETIMAGE, IMAGE_BITMAP); }
    HBITMAP SetBitmap(HBITMAP hBitmap) { return SendToControl<HBITMAP>(STM_SETIMAGE, IMAGE_BITMAP, hBitmap); }
};

class ORVELFRAMEWORK_API CButton : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CButton)

public:
    virtual BOOL Create(LPCWSTR pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    int GetCheck() const { return SendToControl<int>(BM_GETCHECK); }
    void SetCheck(int nCheck) { SendToControl(BM_SETCHECK, nCheck); }
    UINT GetState() const { return SendToControl<UINT>(BM_GETSTATE); }
    void SetState(BOOL bPressed) { SendToControl(BM_SETSTATE, bPressed); }

    /// The low byte of the style: the kind of button and what its face shows.
    UINT GetButtonStyle() const { return LOBYTE(::GetWindowLong(m_hWnd, GWL_STYLE)); }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendToControl(BM_SETSTYLE, nStyle, bRedraw); }

    // The control only borrows its image. Each setter answers the previous one.
    HICON GetIcon() const { return SendToControl<HICON>(BM_GETIMAGE, IMAGE_ICON); }
    HICON SetIcon(HICON hIcon) { return SendToControl<HICON>(BM_SETIMAGE, IMAGE_ICON, hIcon); }
    HBITMAP GetBitmap() const { return SendToControl<HBITMAP>(BM_GETIMAGE, IMAGE_BITMAP); }
    HBITMAP SetBitmap(HBITMAP hBitmap) { return SendToControl<HBITMAP>(BM_SETIMAGE, IMAGE_BITMAP, hBitmap); }
};

class ORVELFRAMEWORK_API CEdit : public CSystemControl
{
    DECLARE_DYNAMIC(CEdit)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    // The selection and the clipboard.

    /// The start in the low word and the end in the high word.
    DWORD GetSel() const { return SendToControl<DWORD>(EM_GETSEL); }
    void GetSel(int& nStart, int& nEnd) const;
    /// 0 to -1 is all the text. The caret is scrolled into view unless `bNoScroll` is set.
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection)
    {
        SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)));
    }
    void ReplaceSel(LPCWSTR pszText, BOOL bCanUndo = FALSE) { SendToControl(EM_REPLACESEL, bCanUndo, pszText); }
    void Clear() { SendToControl(WM_CLEAR); }
    void Copy() { SendToControl(WM_COPY); }
    void Cut() { SendToControl(WM_CUT); }
    void Paste() { SendToControl(WM_PASTE); }
    BOOL CanUndo() const { return SendToControl<BOOL>(EM_CANUNDO); }
    BOOL Undo() { return SendToControl<BOOL>(EM_UNDO); }
    void EmptyUndoBuffer() { SendToControl(EM_EMPTYUNDOBUFFER); }

    // What may be typed.

    BOOL GetModify() const { return SendToControl<BOOL>(EM_GETMODIFY); }
    void SetModify(BOOL bModified = TRUE) { SendToControl(EM_SETMODIFY, bModified); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return SendToControl<BOOL>(EM_SETREADONLY, bReadOnly); }
    UINT GetLimitText() const { return SendToControl<UINT>(EM_GETLIMITTEXT); }
    void SetLimitText(UINT nCharacters) { SendToControl(EM_SETLIMITTEXT, nCharacters); }
    void LimitText(int nCharacters = 0) { SetLimitText(nCharacters); }
    void SetPasswordChar(wchar_t ch) { SendToControl(EM_SETPASSWORDCHAR, ch); }

    // Lines and layout.

    int GetLineCount() const { return SendToControl<int>(EM_GETLINECOUNT); }
    int GetFirstVisibleLine() const { return SendToControl<int>(EM_GETFIRSTVISIBLELINE); }
    int LineFromChar(int nChar = -1) const { return SendToControl<int>(EM_LINEFROMCHAR, nChar); }
    int LineIndex(int nLine = -1) const { return SendToControl<int>(EM_LINEINDEX, nLine); }
    /// The length of the line that holds a character.
    int LineLength(int nChar = -1) const { return SendToControl<int>(EM_LINELENGTH, nChar); }
    void LineScroll(int nLines, int nChars = 0) { SendToControl(EM_LINESCROLL, nChars, nLines); }
    /// The character in the low word and its line in the high word.
    int CharFromPos(CPoint pt) const { return SendToControl<int>(EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y)); }
    CPoint PosFromChar(UINT nChar) const;
    void GetRect(LPRECT pRect) const { SendToControl(EM_GETRECT, 0, pRect); }
    void SetRect(LPCRECT pRect) { SendToControl(EM_SETRECT, 0, pRect); }
    void SetRectNP(LPCRECT pRect) { SendToControl(EM_SETRECTNP, 0, pRect); }
    /// The left margin in the low word and the right one in the high word.
    DWORD GetMargins() const { return SendToControl<DWORD>(EM_GETMARGINS); }
    void SetMargins(UINT nLeft, UINT nRight)
    {
        SendToControl(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(nLeft, nRight));
    }
};

class ORVELFRAMEWORK_API CListBox : public COwnerDrawList
{
    DECLARE_DYNAMIC(CListBox)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    // The items.

    int GetCount() const { return SendToControl<int>(LB_GETCOUNT); }
    int AddString(LPCWSTR pszItem) { return SendToControl<int>(LB_ADDSTRING, 0, pszItem); }
    int InsertString(int nIndex, LPCWSTR pszItem) { return SendToControl<int>(LB_INSERTSTRING, nIndex, pszItem); }
    int DeleteString(UINT nIndex) { return SendToControl<int>(LB_DELETESTRING, nIndex); }
    void ResetContent() { SendToControl(LB_RESETCONTENT); }
    int InitStorage(int nItems, UINT nBytes) { return SendToControl<int>(LB_INITSTORAGE, nItems, nBytes); }
    int FindString(int nStartAfter, LPCWSTR pszPrefix) const
    {
        return SendToControl<int>(LB_FINDSTRING, nStartAfter, pszPrefix);
    }
    int FindStringExact(int nStartAfter, LPCWSTR pszItem) const
    {
        return SendToControl<int>(LB_FINDSTRINGEXACT, nStartAfter, pszItem);
    }
    int GetTextLen(int nIndex) const { return SendToControl<int>(LB_GETTEXTLEN, nIndex); }
    /// The text is empty for a bad index.
    void GetText(int nIndex, CString& text) const { text = ReadItemText(LB_GETTEXTLEN, LB_GETTEXT, nIndex); }
    DWORD_PTR GetItemData(int nIndex) const { return SendToControl<DWORD_PTR>(LB_GETITEMDATA, nIndex); }
    int SetItemData(int nIndex, DWORD_PTR data) { return SendToControl<int>(LB_SETITEMDATA, nIndex, data); }
    /// A bad index answers `LB_ERR` as a pointer, not null.
    void* GetItemDataPtr(int nIndex) const { return SendToControl<void*>(LB_GETITEMDATA, nIndex); }
    int SetItemDataPtr(int nIndex, void* pData) { return SendToControl<int>(LB_SETITEMDATA, nIndex, pData); }

    // A single selection.

    int GetCurSel() const { return SendToControl<int>(LB_GETCURSEL); }
    int SetCurSel(int nIndex) { return SendToControl<int>(LB_SETCURSEL, nIndex); }
    int SelectString(int nStartAfter, LPCWSTR pszPrefix)
    {
        return SendToControl<int>(LB_SELECTSTRING, nStartAfter, pszPrefix);
    }

    // A multiple selection.

    int GetSel(int nIndex) const { return SendToControl<int>(LB_GETSEL, nIndex); }
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return SendToControl<int>(LB_SETSEL, bSelect, nIndex); }
    int SelItemRange(BOOL bSelect, int nFirst, int nLast)
    {
        return SendToControl<int>(LB_SELITEMRANGE, bSelect, MAKELPARAM(nFirst, nLast));
    }
    int GetSelCount() const { return SendToControl<int>(LB_GETSELCOUNT); }
    int GetSelItems(int nCapacity, int* pIndices) const
    {
        return SendToControl<int>(LB_GETSELITEMS, nCapacity, pIndices);
    }
    int GetCaretIndex() const { return SendToControl<int>(LB_GETCARETINDEX); }
    int SetCaretIndex(int nIndex, BOOL bPartlyVisibleOK = TRUE)
    {
        return SendToControl<int>(LB_SETCARETINDEX, nIndex, bPartlyVisibleOK);
    }
    int GetAnchorIndex() const { return SendToControl<int>(LB_GETANCHORINDEX); }
    void SetAnchorIndex(int nIndex) { SendToControl(LB_SETANCHORINDEX, nIndex); }

    // Layout.

    int GetTopIndex() const { return SendToControl<int>(LB_GETTOPINDEX); }
    int SetTopIndex(int nIndex) { return SendToControl<int>(LB_SETTOPINDEX, nIndex); }
    int GetItemHeight(int nIndex) const { return SendToControl<int>(LB_GETITEMHEIGHT, nIndex); }
    int SetItemHeight(int nIndex, UINT nHeight) { return SendToControl<int>(LB_SETITEMHEIGHT, nIndex, nHeight); }
    int GetItemRect(int nIndex, LPRECT pRect) const { return SendToControl<int>(LB_GETITEMRECT, nIndex, pRect); }
    int GetHorizontalExtent() const { return SendToControl<int>(LB_GETHORIZONTALEXTENT); }
    void SetHorizontalExtent(int nWidth) { SendToControl(LB_SETHORIZONTALEXTENT, nWidth); }
    void SetColumnWidth(int nWidth) { SendToControl(LB_SETCOLUMNWIDTH, nWidth); }
    BOOL SetTabStops(int nCount, const int* pStops) { return SendToControl<BOOL>(LB_SETTABSTOPS, nCount, pStops); }

    /// The item nearest to a client point, as a 16-bit index, and whether the point misses it.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
};

/// Sent by a CCheckListBox to its parent, as the code of a WM_COMMAND, when the user has changed a check mark.
constexpr UINT CLBN_CHKCHANGE = 40;
#define ON_CLBN_CHKCHANGE(id, handler) ON_CONTROL(CLBN_CHKCHANGE, id, handler)

/// A list box with a check box before each item, drawn like the system's own check boxes: in the window's visual style
/// when it has one. Make it owner-drawn with strings (`LBS_OWNERDRAWFIXED` | `LBS_HASSTRINGS`); the item data stay the
/// caller's. A click on the box or the space bar changes the selected item's mark, as the check style says, and tells
/// the parent with CLBN_CHKCHANGE.
class ORVELFRAMEWORK_API CCheckListBox : public CListBox
{
    DECLARE_DYNAMIC(CCheckListBox)

public:
    /// `BS_CHECKBOX`, `BS_AUTOCHECKBOX` (the default), `BS_3STATE` or `BS_AUTO3STATE`; the manual styles leave the
    /// marks to the parent. Another style is refused.
    void SetCheckStyle(UINT nStyle);
    UINT GetCheckStyle() const { return m_nStyle; }
    /// 0 clear, 1 checked, 2 indeterminate. A bad index does nothing.
    void SetCheck(int nIndex, int nCheck);
    /// 0 for a bad index.
    int GetCheck(int nIndex) const;
    /// A disabled item is drawn grey, and the user cannot change its mark.
    void Enable(int nIndex, BOOL bEnabled = TRUE);
    BOOL IsEnabled(int nIndex) const;

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Mark
    {
        int nCheck = 0;
        bool bEnabled = true;
    };

    /// The box's width and height, with its margin.
    static int BoxSize();
    /// Keeps the marks beside the items as the list changes.
    void FollowListChange(UINT message, WPARAM wParam, LRESULT result);
    /// The user's click or key on an item: the next mark, and the notice.
    void Toggle(int nIndex);
    const Mark* MarkAt(int nIndex) const;

    std::vector<Mark> m_marks;
    UINT m_nStyle = BS_AUTOCHECKBOX;
};

class ORVELFRAMEWORK_API CComboBox : public COwnerDrawList
{
    DECLARE_DYNAMIC(CComboBox)

public:
    /// The rectangle includes the dropped list.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    // The items.

    int GetCount() const { return SendToControl<int>(CB_GETCOUNT); }
    int AddString(LPCWSTR pszItem) { return SendToControl<int>(CB_ADDSTRING, 0, pszItem); }
    int InsertString(int nIndex, LPCWSTR pszItem) { return SendToControl<int>(CB_INSERTSTRING, nIndex, pszItem); }
    int DeleteString(UINT nIndex) { return SendToControl<int>(CB_DELETESTRING, nIndex); }
    void ResetContent() { SendToControl(CB_RESETCONTENT); }
    int InitStorage(int nItems, UINT nBytes) { return SendToControl<int>(CB_INITSTORAGE, nItems, nBytes); }
    int FindString(int nStartAfter, LPCWSTR pszPrefix) const
    {
        return SendToControl<int>(CB_FINDSTRING, nStartAfter, pszPrefix);
    }
    int FindStringExact(int nStartAfter, LPCWSTR pszItem) const
    {
        return SendToControl<int>(CB_FINDSTRINGEXACT, nStartAfter, pszItem);
    }
    int GetLBTextLen(int nIndex) const { return SendToControl<int>(CB_GETLBTEXTLEN, nIndex); }
    /// The text is empty for a bad index.
    void GetLBText(int nIndex, CString& text) const { text = ReadItemText(CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex); }
    DWORD_PTR GetItemData(int nIndex) const { return SendToControl<DWORD_PTR>(CB_GETITEMDATA, nIndex); }
    int SetItemData(int nIndex, DWORD_PTR data) { return SendToControl<int>(CB_SETITEMDATA, nIndex, data); }
    /// A bad index answers `CB_ERR` as a pointer, not null.
    void* GetItemDataPtr(int nIndex) const { return SendToControl<void*>(CB_GETITEMDATA, nIndex); }
    int SetItemDataPtr(int nIndex, void* pData) { return SendToControl<int>(CB_SETITEMDATA, nIndex, pData); }

    int GetCurSel() const { return SendToControl<int>(CB_GETCURSEL); }
    int SetCurSel(int nIndex) { return SendToControl<int>(CB_SETCURSEL, nIndex); }
    int SelectString(int nStartAfter, LPCWSTR pszPrefix)
    {
        return SendToControl<int>(CB_SELECTSTRING, nStartAfter, pszPrefix);
    }

    // The edit field.

    /// The start in the low word and the end in the high word.
    DWORD GetEditSel() const { return SendToControl<DWORD>(CB_GETEDITSEL); }
    BOOL SetEditSel(int nStart, int nEnd) { return SendToControl<BOOL>(CB_SETEDITSEL, 0, MAKELPARAM(nStart, nEnd)); }
    BOOL LimitText(int nCharacters) { return SendToControl<BOOL>(CB_LIMITTEXT, nCharacters); }
    void Clear() { SendToControl(WM_CLEAR); }
    void Copy() { SendToControl(WM_COPY); }
    void Cut() { SendToControl(WM_CUT); }
    void Paste() { SendToControl(WM_PASTE); }

    // The list.

    void ShowDropDown(BOOL bShow = TRUE) { SendToControl(CB_SHOWDROPDOWN, bShow); }
    BOOL GetDroppedState() const { return SendToControl<BOOL>(CB_GETDROPPEDSTATE); }
    void GetDroppedControlRect(LPRECT pRect) const { SendToControl(CB_GETDROPPEDCONTROLRECT, 0, pRect); }
    int GetDroppedWidth() const { return SendToControl<int>(CB_GETDROPPEDWIDTH); }
    int SetDroppedWidth(UINT nWidth) { return SendToControl<int>(CB_SETDROPPEDWIDTH, nWidth); }
    int GetTopIndex() const { return SendToControl<int>(CB_GETTOPINDEX); }
    int SetTopIndex(int nIndex) { return SendToControl<int>(CB_SETTOPINDEX, nIndex); }
    /// Index -1 is the selection field.
    int GetItemHeight(int nIndex) const { return SendToControl<int>(CB_GETITEMHEIGHT, nIndex); }
    int SetItemHeight(int nIndex, UINT nHeight) { return SendToControl<int>(CB_SETITEMHEIGHT, nIndex, nHeight); }
    void SetHorizontalExtent(UINT nWidth) { SendToControl(CB_SETHORIZONTALEXTENT, nWidth); }
    BOOL SetMinVisibleItems(int nCount) { return SendToControl<BOOL>(CB_SETMINVISIBLE, nCount); }
    int SetExtendedUI(BOOL bExtended = TRUE) { return SendToControl<int>(CB_SETEXTENDEDUI, bExtended); }
    BOOL GetComboBoxInfo(COMBOBOXINFO* pInfo) const { return ::GetComboBoxInfo(m_hWnd, pInfo); }
};

/// A scroll bar that is a window of its own.
class ORVELFRAMEWORK_API CScrollBar : public CSystemControl
{
    DECLARE_DYNAMIC(CScrollBar)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
    void GetScrollRange(int* pMin, int* pMax) const { ::GetScrollRange(m_hWnd, SB_CTL, pMin, pMax); }
    void SetScrollRange(int nMin, int nMax, BOOL bRedraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, SB_CTL, nMin, nMax, bRedraw);
    }
    void ShowScrollBar(BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
    BOOL EnableScrollBar(UINT nArrows = ESB_ENABLE_BOTH) { return ::EnableScrollBar(m_hWnd, SB_CTL, nArrows); }

    /// Both fill in the record's size.
    BOOL GetScrollInfo(SCROLLINFO* pInfo, UINT nMask = SIF_ALL) const;
    BOOL SetScrollInfo(SCROLLINFO* pInfo, BOOL bRedraw = TRUE);

    /// The greatest position that the thumb can reach, given its page size.
    int GetScrollLimit() const;
};
