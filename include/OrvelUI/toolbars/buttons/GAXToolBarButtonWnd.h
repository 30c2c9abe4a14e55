#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/lists/combos/GAXFlatComboBox.h>
#include <OrvelUI/lists/combos/GAXTreeComboBox.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButton.h>

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/GdiObjects.h>

// What window-hosting buttons tell the toolbar's owner, as ON_NOTIFY entries for the button's command. Each comes with
// an NMTBWND.
constexpr UINT NM_TBWND_BUTTONCLICK = 514;
constexpr UINT NM_TBWND_COMBOENTER = 515;
constexpr UINT NM_TBWND_COMBOCLOSEUP = 516;
constexpr UINT NM_TBWND_COMBOSELCHANGE = 517;
constexpr UINT NM_TBWND_COMBODROPDOWN = 518;
constexpr UINT NM_TBWND_EDITENTER = 519;
constexpr UINT NM_TBWND_EDITCHANGE = 520;
constexpr UINT NM_TBWND_CHECKTOGGLE = 522;
constexpr UINT NM_TBWND_TREECOMBOCLOSEUP = 524;
constexpr UINT NM_TBWND_TREECOMBOSELCHANGE = 525;
constexpr UINT NM_TBWND_TREECOMBODROPDOWN = 526;
constexpr UINT NM_TBWND_SPINEDITENTER = 528;
constexpr UINT NM_TBWND_SPINEDITENDSCROLL = 529;
constexpr UINT NM_TBWND_SLIDEREDITENTER = 530;
constexpr UINT NM_TBWND_SLIDEREDITENDSCROLL = 531;
constexpr UINT NM_TBWND_SLIDEREDITTHUMB = 532;
constexpr UINT NM_TBWND_UNITCOMBOENTER = 533;
constexpr UINT NM_TBWND_UNITCOMBOCLOSEUP = 534;
constexpr UINT NM_TBWND_UNITCOMBOSELCHANGE = 535;

/// The record of a window-hosting button's notification. `hdr.hwndFrom` is null and `hdr.idFrom` the button's command.
struct NMTBWND
{
    NMHDR hdr;
    GAXToolBarButton* pButton;
};

/// The mouse handlers of a kind whose window is also its button: the button part sees each press first, so that
/// customise mode and Alt drag the button, and the control gets what the button lets pass.
#define GAX_HOSTED_MOUSE_HANDLERS()                                                                                    \
    void OnLButtonDown(UINT nFlags, CPoint pt);                                                                        \
    void OnLButtonUp(UINT nFlags, CPoint pt);                                                                          \
    void OnLButtonDblClk(UINT nFlags, CPoint pt);                                                                      \
    void OnRButtonDown(UINT nFlags, CPoint pt);                                                                        \
    void OnRButtonUp(UINT nFlags, CPoint pt);                                                                          \
    void OnRButtonDblClk(UINT nFlags, CPoint pt);                                                                      \
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)

/// A toolbar button that hosts a real child window of the toolbar: an edit, a combo box, a push button and the like.
/// Each kind is one object with two bases, the control's class first and this one second, so that the toolbar holds
/// the button and the system talks to the window. The button creates the window in Init from its map entry's words:
///
/// | word | meaning |
/// |---|---|
/// | 0, 1 | the first position |
/// | 2, 3 | the window's width and height |
/// | 5 | its window style, beside WS_CHILD and WS_VISIBLE |
/// | 6 | its extended style, or 0 |
///
/// The window is hidden while the toolbar stands vertically, takes the button's disabled state, and lets the toolbar
/// have the mouse in customise mode or with Alt held, so that the button can be dragged. What the user does in it
/// reaches the toolbar's owner as a WM_NOTIFY code of the list above, without a real WM_NOTIFY being sent.
class ORVELUI_API GAXToolBarButtonWnd : public GAXToolBarButton
{
public:
    /// The type numbers (`GetType`) of the window-hosting kinds. Update-UI text goes into the edit of a text-box kind
    /// and becomes the static text of a label kind; the sliders and gaps among them have no text.
    static constexpr int kType = 5;         ///< this class, and the kinds that have no number of their own
    static constexpr int kTypeButton = 6;   ///< push buttons
    static constexpr int kTypeTextBox = 7;  ///< edits and sliders
    static constexpr int kTypeLabel = 8;    ///< gaps, labels and static texts
    static constexpr int kTypeComboBox = 9; ///< combo boxes of every kind

    GAXToolBarButtonWnd();

    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    void SetPos(CPoint& pt) override;
    void SetStyle(UINT nStyle) override;
    void SetMode(int nMode) override;
    void DrawButton(CDC& dc) override;
    int IsWnd() const override { return 1; }
    GAXToolBarButtonClass* GetButtonClass() const override;

    // These hide the queries of the base under the same names, and answer 0.
    using GAXToolBarButton::GetStandardBtnHeight;
    using GAXToolBarButton::GetStandardBtnWidth;
    virtual int GetStandardBtnWidth() { return 0; }
    virtual int GetStandardBtnHeight() { return 0; }

    /// Each answers whether the message was taken from the window. A click in customise mode or with Alt held goes to
    /// the toolbar; the others are only swallowed in customise mode.
    virtual bool LButtonDown(UINT nFlags, CPoint pt);
    virtual bool LButtonUp(UINT nFlags, CPoint pt);
    virtual bool LButtonDblClk(UINT nFlags, CPoint pt);
    virtual bool RButtonDown(UINT nFlags, CPoint pt);
    virtual bool RButtonUp(UINT nFlags, CPoint pt);
    virtual bool RButtonDblClk(UINT nFlags, CPoint pt);
    virtual bool MouseMove(UINT nFlags, CPoint pt);
    /// The arrow in customise mode, and true; else false.
    virtual bool SetCursor();

    /// Makes the hosted window; answers 0 when there is none, as here.
    virtual int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID);
    /// The hosted window, the object's other part; null here.
    virtual CWnd* GetWnd() { return nullptr; }

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonWnd;

    int GetWndWidth() const { return m_nWndWidth; }
    int GetWndHeight() const { return m_nWndHeight; }

protected:
    /// Tells the toolbar's owner; answers whether a handler took it. The second form hands the handler's result on.
    int Notify(UINT nCode);
    void Notify(UINT nCode, LRESULT* pResult);

    /// The toolbar's height of a standard button, in both orientations.
    void SetStandardHeight();
    /// The room that the text takes in front of the window: its width and a gap, or 0 without the text bit.
    int TextRoom() const;
    bool IsCustomising() const;
    void ReadSysColours();

    COLORREF m_clrBtnHilite;
    COLORREF m_clrBtnShadow;
    COLORREF m_clrBtnFace;
    COLORREF m_clrHighlight;
    COLORREF m_clrWindowText;
    COLORREF m_clrHighlightText;
    COLORREF m_clrWindow;
    int m_nWndWidth = 0;
    int m_nWndHeight = 0;
    CSize m_szText{0, 0};

private:
    BOOL SendNotify(UINT nCode, LRESULT& result);
};

/// A push button; a click tells NM_TBWND_BUTTONCLICK.
class ORVELUI_API GAXToolBarButtonButton : public CButton, public GAXToolBarButtonWnd
{
public:
    GAXToolBarButtonButton();
    ~GAXToolBarButtonButton() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    BOOL OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonButton;

protected:
    GAX_HOSTED_MOUSE_HANDLERS();
    void OnSysColorChange();

    CFont m_font;

    DECLARE_MESSAGE_MAP()
};

/// A combo box. Enter selects the item that matches the text exactly and tells NM_TBWND_COMBOENTER; closing the list
/// and changing the selection tell their codes too.
class ORVELUI_API GAXToolBarButtonCombo : public CComboBox, public GAXToolBarButtonWnd
{
public:
    GAXToolBarButtonCombo();
    ~GAXToolBarButtonCombo() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    BOOL OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    /// Whether the user is in the combo box.
    bool HasFocus() const { return m_bHasFocus; }
    /// Stored for derived kinds that draw the edit field themselves; a change repaints.
    void EditOutput(bool bEditOutput);
    /// Selects the item with the text (exactly, with `bExact`) or, when none has it, shows the text.
    void SetTheText(const wchar_t* pszText, int bExact);
    /// The selected item's text, or else the window's.
    void GetTheText(CString& strText) const;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonCombo;

protected:
    GAX_HOSTED_MOUSE_HANDLERS();
    void OnSysColorChange();

    CFont m_font;
    bool m_bHasFocus = false;
    bool m_bEditOutput = false;

    DECLARE_MESSAGE_MAP()
};

/// An edit. Enter tells NM_TBWND_EDITENTER, each change NM_TBWND_EDITCHANGE; update handlers' texts are left alone
/// while the user types in it.
class ORVELUI_API GAXToolBarButtonEdit : public CEdit, public GAXToolBarButtonWnd
{
public:
    GAXToolBarButtonEdit();
    ~GAXToolBarButtonEdit() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    /// Changes the window's text only when it differs, so that no change is told for the same text.
    virtual void SetEditText(CString& strText);
    void SetMode(int nMode) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    bool HasFocus() const { return m_bHasFocus; }

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonEdit;

protected:
    GAX_HOSTED_MOUSE_HANDLERS();
    BOOL OnSetFocusReflect();
    BOOL OnKillFocusReflect();
    BOOL OnChangeReflect();

    CFont m_font;
    CString m_strText;
    bool m_bHasFocus = false;

    DECLARE_MESSAGE_MAP()
};

/// An empty gap of the window's width.
class ORVELUI_API GAXToolbarButtonGap : public CStatic, public GAXToolBarButtonWnd
{
public:
    GAXToolbarButtonGap();
    ~GAXToolbarButtonGap() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolbarButtonGap;
};

/// The command's text on the bar, as wide as the text when the map gives no width. It shows the text that update
/// handlers set, and the command's own until one does.
class ORVELUI_API GAXToolBarButtonLabel : public CStatic, public GAXToolBarButtonWnd
{
public:
    GAXToolBarButtonLabel();
    ~GAXToolBarButtonLabel() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void AdjustSize() override;
    void SetMode(int nMode) override;
    GAXToolBarButtonClass* GetButtonClass() const override;
    /// Repaints when the text changes.
    virtual void SetStaticText(CString& strText);

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonLabel;

protected:
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnPaint();

    CFont m_font;
    CString m_strStatic;
    CRect m_rcText;

    DECLARE_MESSAGE_MAP()
};

/// A text that update handlers set, on one line, cut with an ellipsis; SS_CENTER or SS_RIGHT in the map's window
/// style place it.
class ORVELUI_API GAXToolBarButtonStatic : public CStatic, public GAXToolBarButtonWnd
{
public:
    GAXToolBarButtonStatic();
    ~GAXToolBarButtonStatic() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    GAXToolBarButtonClass* GetButtonClass() const override;
    /// Repaints when the text changes.
    virtual void SetStaticText(CString& strText);

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonStatic;

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnPaint();

    CFont m_font;
    CString m_strStatic;

    DECLARE_MESSAGE_MAP()
};

/// A check box with the command's text. A click toggles it and tells NM_TBWND_CHECKTOGGLE, in customise mode too.
class ORVELUI_API GAXToolBarButtonCheck : public CButton, public GAXToolBarButtonWnd
{
public:
    GAXToolBarButtonCheck();
    ~GAXToolBarButtonCheck() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void AdjustSize() override;
    void SetPos(CPoint& pt) override;
    void SetMode(int nMode) override;
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    bool GetButtonCheck() const { return m_bChecked; }
    /// Does not repaint.
    void SetButtonCheck(bool bChecked) { m_bChecked = bChecked; }

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonCheck;

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint pt);

    bool m_bChecked = false;

    DECLARE_MESSAGE_MAP()
};

/// A flat combo box, with the codes of the combo kind and NM_TBWND_COMBODROPDOWN. It shows no hover look of its own.
class ORVELUI_API GAXToolBarComboBox : public GAXFlatComboBox, public GAXToolBarButtonWnd
{
public:
    GAXToolBarComboBox();
    ~GAXToolBarComboBox() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    void ShowStatic() override;
    void RemoveStatic() override;
    BOOL OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    // The flat combo box's own focus flag, edit-output flag and text lookup serve.
    using GAXFlatComboBox::EditOutput;
    using GAXFlatComboBox::GetTheText;
    using GAXFlatComboBox::HasFocus;
    using GAXFlatComboBox::SetTheText;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarComboBox;

protected:
    GAX_HOSTED_MOUSE_HANDLERS();
    void OnSysColorChange();

    DECLARE_MESSAGE_MAP()
};

/// A combo box that drops down a tree without buttons or lines. It keeps its width in a vertical toolbar.
class ORVELUI_API GAXToolbarTreeComboBox : public GAXTreeComboBox, public GAXToolBarButtonWnd
{
public:
    GAXToolbarTreeComboBox();
    ~GAXToolbarTreeComboBox() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    BOOL OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolbarTreeComboBox;
};
