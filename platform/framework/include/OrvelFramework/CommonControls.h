#pragma once

// The smaller common controls. The list view, the tree view and the tooltip have headers of their own.

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ImageList.h>

/// A pair of arrows that step a number, usually that in a buddy edit.
class ORVELFRAMEWORK_API CSpinButtonCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    CWnd* GetBuddy() const { return CWnd::FromHandle(SendToControl<HWND>(UDM_GETBUDDY)); }
    CWnd* SetBuddy(const CWnd* pBuddy)
    {
        return CWnd::FromHandle(SendToControl<HWND>(UDM_SETBUDDY, pBuddy ? pBuddy->m_hWnd : nullptr));
    }

    // Positions and limits of 16 bits. The lower limit is the one that the down arrow moves towards.
    int GetPos() const { return SendToControl<short>(UDM_GETPOS); }
    int SetPos(int nPos) { return SendToControl<short>(UDM_SETPOS, 0, nPos); }
    void GetRange(int& nLower, int& nUpper) const;
    void SetRange(short nLower, short nUpper) { SendToControl(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }

    // The same with 32 bits. The flag is set when the buddy's text is no valid position.
    int GetPos32(BOOL* pbError = nullptr) const { return SendToControl<int>(UDM_GETPOS32, 0, pbError); }
    int SetPos32(int nPos) { return SendToControl<int>(UDM_SETPOS32, 0, nPos); }
    void GetRange32(int& nLower, int& nUpper) const { SendToControl(UDM_GETRANGE32, &nLower, &nUpper); }
    void SetRange32(int nLower, int nUpper) { SendToControl(UDM_SETRANGE32, nLower, nUpper); }

    UINT GetAccel(int nCapacity, UDACCEL* pSteps) const { return SendToControl<UINT>(UDM_GETACCEL, nCapacity, pSteps); }
    BOOL SetAccel(int nCount, const UDACCEL* pSteps) { return SendToControl<BOOL>(UDM_SETACCEL, nCount, pSteps); }
    int SetBase(int nBase) { return SendToControl<int>(UDM_SETBASE, nBase); }
};

/// A trackbar: a thumb that slides along a channel.
class ORVELFRAMEWORK_API CSliderCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CSliderCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    int GetPos() const { return SendToControl<int>(TBM_GETPOS); }
    void SetPos(int nPos) { SendToControl(TBM_SETPOS, TRUE, nPos); }
    int GetRangeMin() const { return SendToControl<int>(TBM_GETRANGEMIN); }
    int GetRangeMax() const { return SendToControl<int>(TBM_GETRANGEMAX); }
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE) { SendToControl(TBM_SETRANGEMIN, bRedraw, nMin); }
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE) { SendToControl(TBM_SETRANGEMAX, bRedraw, nMax); }
    void GetRange(int& nMin, int& nMax) const;
    /// The limits have 32 bits.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetLineSize() const { return SendToControl<int>(TBM_GETLINESIZE); }
    int SetLineSize(int nSize) { return SendToControl<int>(TBM_SETLINESIZE, 0, nSize); }
    int GetPageSize() const { return SendToControl<int>(TBM_GETPAGESIZE); }
    int SetPageSize(int nSize) { return SendToControl<int>(TBM_SETPAGESIZE, 0, nSize); }

    /// The system answers the channel of a vertical slider as if it lay horizontally.
    void GetChannelRect(LPRECT pRect) const { SendToControl(TBM_GETCHANNELRECT, 0, pRect); }
    void GetThumbRect(LPRECT pRect) const { SendToControl(TBM_GETTHUMBRECT, 0, pRect); }
    void SetThumbLength(int nLength) { SendToControl(TBM_SETTHUMBLENGTH, nLength); }

    UINT GetNumTics() const { return SendToControl<UINT>(TBM_GETNUMTICS); }
    int GetTic(int nIndex) const { return SendToControl<int>(TBM_GETTIC, nIndex); }
    int GetTicPos(int nIndex) const { return SendToControl<int>(TBM_GETTICPOS, nIndex); }
    BOOL SetTic(int nPos) { return SendToControl<BOOL>(TBM_SETTIC, 0, nPos); }
    void SetTicFreq(int nInterval) { SendToControl(TBM_SETTICFREQ, nInterval); }
    void ClearTics(BOOL bRedraw = FALSE) { SendToControl(TBM_CLEARTICS, bRedraw); }
};

class ORVELFRAMEWORK_API CProgressCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    void GetRange(int& nLower, int& nUpper) const;
    void SetRange(int nLower, int nUpper) { SendToControl(PBM_SETRANGE32, nLower, nUpper); }
    void SetRange32(int nLower, int nUpper) { SetRange(nLower, nUpper); }
    int GetPos() const { return SendToControl<int>(PBM_GETPOS); }

    // Each answers the previous value.
    int SetPos(int nPos) { return SendToControl<int>(PBM_SETPOS, nPos); }
    int OffsetPos(int nDistance) { return SendToControl<int>(PBM_DELTAPOS, nDistance); }
    int SetStep(int nStep) { return SendToControl<int>(PBM_SETSTEP, nStep); }
    int StepIt() { return SendToControl<int>(PBM_STEPIT); }
    COLORREF SetBarColor(COLORREF colour) { return SendToControl<COLORREF>(PBM_SETBARCOLOR, 0, colour); }
    COLORREF SetBkColor(COLORREF colour) { return SendToControl<COLORREF>(PBM_SETBKCOLOR, 0, colour); }
};

/// A field that shows the key combination pressed in it. The modifiers are `HOTKEYF_` bits.
class ORVELFRAMEWORK_API CHotKeyCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CHotKeyCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    /// The virtual key in the low byte and the modifiers in the next.
    DWORD GetHotKey() const { return SendToControl<DWORD>(HKM_GETHOTKEY); }
    void GetHotKey(WORD& wKey, WORD& wModifiers) const;
    void SetHotKey(WORD wKey, WORD wModifiers) { SendToControl(HKM_SETHOTKEY, MAKEWORD(wKey, wModifiers)); }
    void SetRules(WORD wInvalid, WORD wModifiersInstead) { SendToControl(HKM_SETRULES, wInvalid, wModifiersInstead); }

    /// The combination as a menu shows it, "Ctrl+Shift+S", in the keyboard's language; empty when there is no key.
    CString GetHotKeyName() const;

    /// The name of one virtual key. `bExtended` tells the keys of the navigation block from those of the number pad.
    static CString GetKeyName(UINT nKey, BOOL bExtended);
};

class ORVELFRAMEWORK_API CTabCtrl : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CTabCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    int GetItemCount() const { return SendToControl<int>(TCM_GETITEMCOUNT); }
    int InsertItem(int nIndex, const TCITEM* pItem) { return SendToControl<int>(TCM_INSERTITEM, nIndex, pItem); }
    /// Image -1 is none.
    int InsertItem(int nIndex, LPCWSTR pszText, int nImage = -1);
    BOOL DeleteItem(int nIndex) { return SendToControl<BOOL>(TCM_DELETEITEM, nIndex); }
    BOOL DeleteAllItems() { return SendToControl<BOOL>(TCM_DELETEALLITEMS); }
    BOOL GetItem(int nIndex, TCITEM* pItem) const { return SendToControl<BOOL>(TCM_GETITEM, nIndex, pItem); }
    BOOL SetItem(int nIndex, const TCITEM* pItem) { return SendToControl<BOOL>(TCM_SETITEM, nIndex, pItem); }
    int GetCurSel() const { return SendToControl<int>(TCM_GETCURSEL); }
    int SetCurSel(int nIndex) { return SendToControl<int>(TCM_SETCURSEL, nIndex); }
    int GetCurFocus() const { return SendToControl<int>(TCM_GETCURFOCUS); }
    void SetCurFocus(int nIndex) { SendToControl(TCM_SETCURFOCUS, nIndex); }

    BOOL GetItemRect(int nIndex, LPRECT pRect) const { return SendToControl<BOOL>(TCM_GETITEMRECT, nIndex, pRect); }
    int GetRowCount() const { return SendToControl<int>(TCM_GETROWCOUNT); }
    int HitTest(TCHITTESTINFO* pInfo) const { return SendToControl<int>(TCM_HITTEST, 0, pInfo); }
    /// Turns a page's rectangle into the control's, or with `bLarger` clear the control's into the page's.
    void AdjustRect(BOOL bLarger, LPRECT pRect) const { SendToControl(TCM_ADJUSTRECT, bLarger, pRect); }
    void SetPadding(CSize padding) { SendToControl(TCM_SETPADDING, 0, MAKELPARAM(padding.cx, padding.cy)); }

    CImageList* GetImageList() const { return CImageList::FromHandle(SendToControl<HIMAGELIST>(TCM_GETIMAGELIST)); }
    CImageList* SetImageList(const CImageList* pImages)
    {
        return CImageList::FromHandle(SendToControl<HIMAGELIST>(TCM_SETIMAGELIST, 0, HandleOf(pImages)));
    }
};

/// The system's status bar: a row of parts, each with a text.
class ORVELFRAMEWORK_API CStatusBarCtrl : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CStatusBarCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    /// Parts are given by their right edges; -1 reaches to the end of the bar.
    BOOL SetParts(int nCount, const int* pRightEdges) { return SendToControl<BOOL>(SB_SETPARTS, nCount, pRightEdges); }
    int GetParts(int nCapacity, int* pRightEdges) const
    {
        return SendToControl<int>(SB_GETPARTS, nCapacity, pRightEdges);
    }
    BOOL GetRect(int nPart, LPRECT pRect) const { return SendToControl<BOOL>(SB_GETRECT, nPart, pRect); }
    BOOL GetBorders(int& nHorizontal, int& nVertical, int& nBetweenParts) const;
    void SetMinHeight(int nHeight) { SendToControl(SB_SETMINHEIGHT, nHeight); }

    /// The type is made of `SBT_` bits. An owner-drawn part has data in place of a text, and reads as empty.
    BOOL SetText(LPCWSTR pszText, int nPart, int nType)
    {
        return SendToControl<BOOL>(SB_SETTEXT, nPart | nType, pszText);
    }
    CString GetText(int nPart, int* pType = nullptr) const;
    void SetTipText(int nPart, LPCWSTR pszText) { SendToControl(SB_SETTIPTEXT, nPart, pszText); }
    BOOL SetIcon(int nPart, HICON hIcon) { return SendToControl<BOOL>(SB_SETICON, nPart, hIcon); }
    BOOL IsSimple() const { return SendToControl<BOOL>(SB_ISSIMPLE); }
    BOOL SetSimple(BOOL bSimple = TRUE) { return SendToControl<BOOL>(SB_SIMPLE, bSimple); }
    COLORREF SetBkColor(COLORREF colour) { return SendToControl<COLORREF>(SB_SETBKCOLOR, 0, colour); }
};

/// The system's toolbar. `nID` is a button's command, `nIndex` its position.
class ORVELFRAMEWORK_API CToolBarCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CToolBarCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    int GetButtonCount() const { return SendToControl<int>(TB_BUTTONCOUNT); }
    BOOL AddButtons(int nCount, const TBBUTTON* pButtons)
    {
        return SendToControl<BOOL>(TB_ADDBUTTONS, nCount, pButtons);
    }
    BOOL InsertButton(int nIndex, const TBBUTTON* pButton)
    {
        return SendToControl<BOOL>(TB_INSERTBUTTON, nIndex, pButton);
    }
    BOOL DeleteButton(int nIndex) { return SendToControl<BOOL>(TB_DELETEBUTTON, nIndex); }
    BOOL GetButton(int nIndex, TBBUTTON* pButton) const { return SendToControl<BOOL>(TB_GETBUTTON, nIndex, pButton); }
    int CommandToIndex(UINT nID) const { return SendToControl<int>(TB_COMMANDTOINDEX, nID); }

    int GetState(int nID) const { return SendToControl<int>(TB_GETSTATE, nID); }
    BOOL SetState(int nID, UINT nState) { return SendToControl<BOOL>(TB_SETSTATE, nID, nState); }
    BOOL IsButtonEnabled(int nID) const { return SendToControl<BOOL>(TB_ISBUTTONENABLED, nID); }
    BOOL EnableButton(int nID, BOOL bEnable = TRUE) { return SendToControl<BOOL>(TB_ENABLEBUTTON, nID, bEnable); }
    BOOL IsButtonChecked(int nID) const { return SendToControl<BOOL>(TB_ISBUTTONCHECKED, nID); }
    BOOL CheckButton(int nID, BOOL bCheck = TRUE) { return SendToControl<BOOL>(TB_CHECKBUTTON, nID, bCheck); }
    BOOL PressButton(int nID, BOOL bPress = TRUE) { return SendToControl<BOOL>(TB_PRESSBUTTON, nID, bPress); }
    BOOL Indeterminate(int nID, BOOL bIndeterminate = TRUE)
    {
        return SendToControl<BOOL>(TB_INDETERMINATE, nID, bIndeterminate);
    }

    /// Adds the images of a bitmap resource, from a module or else from wherever the resource chain finds it. Answers
    /// the index of the first, or -1.
    int AddBitmap(int nImages, UINT nBitmapID, HINSTANCE hModule = nullptr);
    CImageList* SetImageList(const CImageList* pImages)
    {
        return CImageList::FromHandle(SendToControl<HIMAGELIST>(TB_SETIMAGELIST, 0, HandleOf(pImages)));
    }

    BOOL SetBitmapSize(CSize size) { return SendToControl<BOOL>(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)); }
    BOOL SetButtonSize(CSize size) { return SendToControl<BOOL>(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)); }
    void SetRows(int nRows, BOOL bMoreAllowed, LPRECT pBounds)
    {
        SendToControl(TB_SETROWS, MAKEWPARAM(nRows, bMoreAllowed), pBounds);
    }
    BOOL GetItemRect(int nIndex, LPRECT pRect) const { return SendToControl<BOOL>(TB_GETITEMRECT, nIndex, pRect); }
    void AutoSize() { SendToControl(TB_AUTOSIZE); }
};

/// A combo box whose items have images. Items are added with `InsertItem`; the control refuses `AddString`.
class ORVELFRAMEWORK_API CComboBoxEx : public CComboBox
{
    DECLARE_DYNAMIC(CComboBoxEx)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;

    int InsertItem(const COMBOBOXEXITEM* pItem) { return SendToControl<int>(CBEM_INSERTITEM, 0, pItem); }
    int DeleteItem(int nIndex) { return SendToControl<int>(CBEM_DELETEITEM, nIndex); }
    using CComboBox::DeleteItem;
    BOOL GetItem(COMBOBOXEXITEM* pItem) const { return SendToControl<BOOL>(CBEM_GETITEM, 0, pItem); }
    BOOL SetItem(const COMBOBOXEXITEM* pItem) { return SendToControl<BOOL>(CBEM_SETITEM, 0, pItem); }
    CImageList* SetImageList(const CImageList* pImages)
    {
        return CImageList::FromHandle(SendToControl<HIMAGELIST>(CBEM_SETIMAGELIST, 0, HandleOf(pImages)));
    }

    CComboBox* GetComboBoxCtrl() const;
    /// Null for a drop-down list.
    CEdit* GetEditCtrl() const;
};
