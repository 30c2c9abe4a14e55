#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/foundation/GAXBroadcast.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButton.h>

#include <OrvelFramework/CmdUI.h>

#include <vector>

class GAXToolBarManager;

/// One entry of a host's button map: the kind, the command, its style, and twelve words for the kind's Init. A map
/// ends at the first entry without a kind.
struct GAXBtnMapEntry
{
    GAXToolBarButtonClass* pClass;
    UINT nID;
    UINT nStyle;
    UINT_PTR nExtra[12]; ///< Pointer-sized, so that a kind can take a class or object pointer.
};

// Toolbar styles, the last argument of GAXToolBar::Create.
constexpr DWORD CBRS_EX_FLYBYCUSTOM = 0x01; ///< Buttons can be dragged with Alt held, outside customise mode.
constexpr DWORD CBRS_EX_VCENTER = 0x02;     ///< A bar of one column centres its buttons.
constexpr DWORD CBRS_EX_INVISIBLE = 0x04;   ///< With CBRS_EX_HIDEONEXIT, the bar is stored as hidden.
constexpr DWORD CBRS_EX_HIDEONEXIT = 0x08;
constexpr DWORD CBRS_EX_SAVEBUTTONS = 0x10; ///< The button list is stored with the layout.
constexpr DWORD CBRS_EX_PLAINBACKGROUND = 0x20;

/// The control-bar layer under every toolbar: it keeps the sizes of each orientation.
class ORVELUI_API GAXToolBarControlBar : public GAXControlBar
{
    DECLARE_SERIAL(GAXToolBarControlBar)

public:
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

protected:
    /// A GAXToolBarDockContext.
    CDockContext* CreateDockContext() override;
};

/// The library's own toolbar: a dockable bar whose buttons are GAXToolBarButton objects. It makes them from a
/// resource, a list of commands or a button map, paints them over its background, runs the press protocol and sends
/// the command to its frame, raises the button under the cursor, and asks the frame for every button's state at idle
/// time.
///
/// Set the manager before Create, and keep it and its bitmap manager for the toolbar's life:
///
///     bar.SetManager(&m_toolbars, true);
///     bar.Create(L"&Standard", this, nullptr, ID_VIEW_STANDARD, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 0);
///     bar.LoadToolBar(IDR_STANDARD);
///
/// An index outside the buttons throws the invalid-argument exception, except where said.
class ORVELUI_API GAXToolBar : public GAXToolBarControlBar, public GAXBroadcast
{
    DECLARE_SERIAL(GAXToolBar)

public:
    /// What a toolbar reports to its manager, which passes it on as WM_BARNOTIFY.
    enum BarNotifyCode
    {
        BARNOTIFY_SHOWN = 0,
        BARNOTIFY_HIDDEN = 1,
        BARNOTIFY_CREATED = 2,
        BARNOTIFY_DESTROYED = 3,
        BARNOTIFY_CONFIGFOCUS = 4,
    };

    /// One row of a layout.
    struct Wrapped
    {
        int nLast;        ///< The index of the row's last button.
        int bAtSeparator; ///< The row ends at a separator, which counts in neither its width nor its height.
        int nWidth;
        int nHeight;
    };

    static constexpr UINT kRaiseTimer = 0xE002;
    static constexpr UINT kAnimationTimer = 0xE003;
    /// User toolbars have identifiers from here on, and go when their last button does.
    static constexpr UINT kFirstUserBarID = 0xE820;

    GAXToolBar();
    ~GAXToolBar() override;
    GAXToolBar(const GAXToolBar&) = delete;
    GAXToolBar& operator=(const GAXToolBar&) = delete;

    /// The style mixes window and CBRS_ bits; `dwToolBarStyle` holds CBRS_EX_ bits. A "&" in the name marks its
    /// access key and is left out of the caption.
    virtual BOOL Create(LPCWSTR lpszName, CFrameWnd* pParentWnd, const GAXBtnMapEntry* pMap, UINT nID, DWORD dwStyle,
                        DWORD dwToolBarStyle);
    using GAXControlBar::Create;

    // ---- Contents

    /// Appends a button for every item of the RT_TOOLBAR resource. FALSE, with nothing added, when it or its bitmap
    /// is missing or broken.
    virtual BOOL LoadToolBar(UINT nIDResource);
    /// A new button for the command, not yet inserted: from the store, the button map, or a plain image button.
    virtual GAXToolBarButton* CreateButton(UINT nID);
    virtual GAXToolBarButton* CreateSeparator(GAXToolBar* pUnused);
    virtual void EmptyStorage();
    virtual void EnableButtonCache() { m_bButtonCache = true; }
    virtual void AddToStorage(GAXToolBarButton* pBtn);
    virtual GAXToolBarButton* GetFromStorage(UINT nID);
    /// FALSE for a bad index, and once no button is left. A user toolbar left empty destroys its window.
    virtual BOOL RemoveButton(int nIndex, int bNoLayout);
    virtual void RemoveButtons();
    /// Buttons for the other toolbar's commands, in its order.
    virtual BOOL SetButtons(const GAXToolBar* pOther);
    /// Replaces every button; 0 makes a separator. Always TRUE.
    virtual BOOL SetButtons(const UINT* pIDs, int nCount);
    /// Appends the button at the end, or in front of an index.
    void InsertButton(GAXToolBarButton* pBtn, int nIndex = -1);
    virtual void SetManager(GAXToolBarManager* pMgr, bool bAdd);
    virtual GAXToolBarManager* GetManager() const { return m_pManager; }
    /// Has every button take its natural size again. The arguments are not used.
    void SetToolBarInfo(int nImgWidth, int nImgHeight);

    // ---- Sizes

    /// Those of the manager's command images, read at every call; 0 without them.
    virtual int GetImgWidth() const;
    virtual int GetImgHeight() const;
    /// At 96 DPI a standard button is 7 pixels wider and 10 higher than the image, and a separator 6 wide and 7 longer
    /// than the image is high.
    virtual int GetStdBtnWidth() const;
    virtual int GetStdBtnHeight() const;
    virtual int GetSepWidth() const;
    virtual int GetSepHeight() const;

    /// The resolution that the toolbar lays itself out for: the screen's, unless it is given another. Its own margins,
    /// separators and gripper, and those of its buttons, are so many pixels at 96 DPI and grow in proportion; the
    /// images keep the size of the manager's command images. A new resolution takes effect at the frame's next layout.
    int GetDpi() const { return m_nDpi; }
    void SetDpi(int nDpi);
    /// Pixels at the toolbar's resolution for pixels at 96 DPI.
    int Scaled(int nPixels) const;

    // ---- Buttons

    virtual int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    virtual GAXToolBarButton* GetButton(UINT nID) const;
    /// The first visible button that is no separator under a client point, or -1.
    virtual int HitTest(CPoint& point) const;
    virtual void GetItemRect(int nIndex, RECT* pRect) const;
    virtual CSize GetFloatingSize() const { return m_szFloating; }
    virtual CSize GetHorzDockSize() const { return m_szHorzDock; }
    virtual CSize GetVertDockSize() const { return m_szVertDock; }
    virtual CRect CalcOutsideRect() const { return GAXControlBar::CalcOutsideRect(); }
    virtual UINT GetButtonStyle(int nIndex) const;
    virtual UINT GetButtonStyle(UINT nID) const;
    /// Repaints when the style changes; no new layout.
    virtual void SetButtonStyle(int nIndex, UINT nStyle);
    /// Lays the bar out again when the style changes.
    virtual void SetButtonStyle(int nIndex, UINT nRemove, UINT nAdd);
    virtual void SetButtonStyle(UINT nID, UINT nRemove, UINT nAdd);
    virtual void RaiseButton(int nIndex, int bRaise);
    /// Raises the button under the cursor, while the application is active and nothing is pressed.
    virtual void RaiseButton(bool bUpdate);
    virtual void InvalidateButton(const GAXToolBarButton* pBtn);
    virtual void InvalidateButton(int nIndex);
    virtual void SetMode(int nMode);
    virtual void SetMaxBarWidth(int nWidth) { m_nMaxBarWidth = nWidth; }
    virtual int GetMaxBarWidth() const { return m_nMaxBarWidth; }
    /// -1 when none has the command.
    virtual int CommandToIndex(UINT nID) const;
    virtual UINT IndexToCommand(int nIndex) const;
    /// -1 when absent.
    virtual int BtnToIndex(const GAXToolBarButton* pBtn) const;
    virtual GAXToolBarButton* IndexToBtn(int nIndex) const;
    /// The pressed button, or in customise mode the one with the configuration focus; -1 for none.
    virtual int GetCurBtn() const { return m_nCurBtn; }
    /// True while Ctrl is held: a dragged button is copied.
    virtual bool GetDragMode() const { return ::GetKeyState(VK_CONTROL) < 0; }

    // ---- Styles

    virtual int IsBarHorizontal() const { return static_cast<int>(m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)); }
    virtual int IsBarGripper() const { return static_cast<int>(m_dwSCBStyle & SCBS_GRIPPER); }
    virtual int IsBarFloating() const { return static_cast<int>(m_dwStyle & CBRS_FLOATING); }
    virtual int IsBarInConfigMode() const { return m_bConfigMode; }
    virtual int IsBarFlyByCustom() const { return static_cast<int>(m_dwToolBarStyle & CBRS_EX_FLYBYCUSTOM); }
    virtual int IsBarVCenter() const { return static_cast<int>(m_dwToolBarStyle & CBRS_EX_VCENTER); }
    virtual int IsInvisible() const { return static_cast<int>(m_dwToolBarStyle & CBRS_EX_INVISIBLE); }
    virtual int IsHideOnExit() const { return static_cast<int>(m_dwToolBarStyle & CBRS_EX_HIDEONEXIT); }
    virtual int IsSaveButtons() const { return static_cast<int>(m_dwToolBarStyle & CBRS_EX_SAVEBUTTONS); }
    DWORD GetToolBarStyle() const { return m_dwToolBarStyle; }
    /// Only stores.
    void SetToolBarStyle(DWORD dwStyle) { m_dwToolBarStyle = dwStyle; }

    /// Asks the frame for the button's state.
    virtual void UpdateButton(int nIndex);
    virtual void SetButtonMap(const GAXBtnMapEntry* pMap) { m_pButtonMap = pMap; }
    virtual const GAXBtnMapEntry* GetButtonMap() const { return m_pButtonMap; }
    /// Kept for buttons and hosts; the toolbar takes no decision on it.
    virtual void LockToolBar(bool bLock) { m_nLockCount += bLock ? 1 : -1; }
    virtual bool IsLocked() const { return m_nLockCount > 0; }
    virtual UINT GetID() const { return m_nID; }
    /// Margins round the buttons; the frame lays itself out again.
    virtual void SetNCInflate(CRect rc);

    // ---- Dragging buttons: onto another place or bar, off every bar, or a little, onto the button's own edge to open
    // or close the gap beside it. The target makes a new button for the command; a move removes the source's.

    /// Drags button `nIndex` of this bar, copying it while Ctrl is held. 0 when the drop failed on its target or
    /// emptied this bar, which may then be gone; else 1.
    virtual int DragButton(int nIndex, CPoint point);
    /// Drags a button of `pSrc`, or of no bar of the group. The press point is in client coordinates of `pWnd`, a
    /// toolbar that takes the capture (`pSrc` when it is none).
    static int DragButton(GAXToolBarManager* pMgr, GAXToolBarButton* pBtn, int nIndex, CPoint pt, GAXToolBar* pSrc,
                          CWnd* pWnd, int bCopy);
    virtual int AcceptDrop() const { return !m_bFixed; }
    /// Shows where a button dragged to a screen point would go, and remembers it; drawn again at the same point, it
    /// goes. `bErase` is not consulted.
    virtual void DrawTrackBar(CDC& dc, CPoint ptScreen, BOOL bErase);
    /// Draws the insertion marker, a screen rectangle, by inverting; drawn again, it goes.
    virtual void DrawIBar(CDC& dc, CRect& rc);
    /// Puts a new button for the command where the marker, in client coordinates, lies, and removes the dragged one
    /// unless `bCopy`. The answer of the source's RemoveButton, or 1.
    virtual int DropButton(CRect& rcIBar, GAXToolBarButton* pBtn, int bCopy, int bNoLayout);
    /// The first and last buttons of the row under the marker; the last is no separator.
    virtual void FindRow(CRect& rcInside, CRect& rcIBar, int& nFirst, int& nLast);
    /// Non-zero when a drop onto an edge of the dragged button itself was taken: it opens or closes a gap.
    virtual int SmallDrag(CRect& rcIBar, int nFirst, int nLast, int bCopy, int bNoLayout);
    /// Takes ownership of the button; an index past the end appends. Lays the frame out unless `bNoLayout`.
    virtual void AddButton(int nIndex, GAXToolBarButton* pBtn, int bNoLayout);
    /// A separator, or a new button for the command. The bitmap is not used.
    virtual void AddButton(int nIndex, UINT nID, HBITMAP hBitmap, int bSeparator, int bNoLayout);
    /// A floating user toolbar at a screen point, holding a new button for the command.
    static void NewToolBar(CPoint pt, const GAXToolBarButton& btn, GAXToolBarManager* pMgr, int bAltDrag);
    /// The toolbar under a screen point, docked or floating alone; null for anything else.
    static GAXToolBar* ToolBarFromPoint(int x, int y);
    virtual int GetTrackIndex() const { return m_nTrackIndex; }
    virtual void ResetRaisedButton(int nIndex, bool bUpdate);

    // ---- Customise mode and the configuration focus

    virtual void EnableConfigMode(BOOL bEnable);
    virtual void NotifyManager(BarNotifyCode code);
    void SetConfigFocus(int nIndex, BOOL bRedraw);
    void SetConfigFocus(GAXToolBarButton* pBtn, BOOL bRedraw);
    void RemoveConfigFocus(BOOL bRedraw);
    /// The manager's toolbar that holds the focus; null without a manager.
    GAXToolBar* GetConfigFocus() const;
    /// Sets the manager's focus toolbar, with no style change and no notice.
    void SetConfigFocus(GAXToolBar* pBar);
    /// Set by the manager for a fixed default toolbar: no button is dragged off or dropped on in customise mode.
    void SetFixed(int bFixed) { m_bFixed = bFixed; }
    /// Set on a flyout whose choice is reported, not sent as a command.
    void SetNotifyMode(int bNotify) { m_bNotifyMode = bNotify; }

    // ---- Layout

    void VCenterBtns(int nWidth) override;
    virtual void SetMinBarWidth(int nWidth) { m_nMinBarWidth = nWidth; }
    /// With LM_COMMIT lays the buttons out; otherwise answers the stored size of the mode.
    virtual CSize CalcLayout(int nLength, DWORD dwMode);
    virtual CSize CalcSize(int nRows, Wrapped* pRows);
    virtual BOOL CanWrapRow(int nRow, int nWidth, int nRows, Wrapped* pRows);
    virtual void BalanceWrap(int nRows, Wrapped* pRows);
    /// The number of rows.
    virtual int PerformWrap(int nWidth, Wrapped* pRows);
    /// Wraps, balances and marks the buttons for one length.
    virtual CSize SizeToolBar(int nLength, BOOL bVert);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    bool IsToolBar() const override { return true; }

    // ---- Drawing

    virtual void DrawButtons(CDC* pDC);
    void DrawBackground(CDC* pDC, CRect rc) override;
    /// The visual-style handle of "TOOLBAR" for this window.
    HTHEME GetThemeHandle() const;

    CFrameWnd* GetParentWnd() const { return m_pParentFrame; }
    void GetWindowName(CString& strName) const { strName = m_strWindowName; }
    void SetSkinName(CString strName) { m_strSkinName = std::move(strName); }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void Serialize(CArchive& ar) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;
    // ---- Stored layouts

    /// A new GAXToolBarInfo, which the caller owns.
    GAXControlBarInfo* GetControlBarInfoStruct() override;
    using GAXControlBar::GetBarInfo;
    using GAXControlBar::SetBarInfo;
    /// Adds the commands of the buttons; a bar both invisible and hidden on exit is stored hidden.
    BOOL GetBarInfo(GAXControlBarInfo* pInfo) override;
    /// Makes a missing window and docks it; a bar that saves its buttons takes those of the record.
    void SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame) override;
    void CreateFromPersistance(CFrameWnd* pFrame, GAXControlBarInfo* pInfo) override;

    bool GetProperties(IClassProperty*) const override { return false; }
    bool SetProperties(IClassProperty*) override { return false; }

    /// Non-zero while a button drag that began with Alt runs; WM_CANCELMODE then leaves a press alone.
    static int m_bAltDrag;

protected:
    void OnNcCalcSizeDeflateRect(CRect& rect) override;
    /// Whether the bar lies in one of the frame's four dock bars.
    bool IsInFrameDockBar() const;

    void OnNcPaint();
    void OnWindowPosChanging(WINDOWPOS* pPos);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCancelMode();
    int OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    LRESULT OnInitialUpdate(WPARAM wParam, LPARAM lParam);

    int m_bFixed = 0;
    std::vector<GAXToolBarButton*> m_buttons;
    const GAXBtnMapEntry* m_pButtonMap = nullptr;
    CFrameWnd* m_pParentFrame = nullptr;
    GAXToolBarManager* m_pManager = nullptr;
    CRect m_rcInsertionBar;
    int m_nLockCount = 0;
    int m_nDpi;
    int m_nCurBtn = -1;
    int m_nRaisedBtn = -1;
    int m_nTrackIndex = -1;
    int m_nMaxBarWidth = 0;
    int m_nMaxBtnHeight = 0;
    int m_nMinBarWidth = 0;
    int m_bFloatDirty = 0;
    int m_bHorzDirty = 0;
    int m_bVertDirty = 0;
    int m_nMode = 0;
    int m_bConfigMode = 0;
    int m_bNotifyMode = 0;
    CSize m_szHorzDock{0, 0};
    CSize m_szVertDock{0, 0};
    CSize m_szFloating{0, 0};
    DWORD m_dwToolBarStyle = 0;
    CString m_strWindowName;
    CString m_strSkinName;
    std::vector<GAXToolBarButton*> m_storage;
    bool m_bButtonCache = false;

    DECLARE_MESSAGE_MAP()

private:
    friend class GAXToolBarCmdUI;

    COLORREF EraseColour() const;
    void ReleaseRemoved(GAXToolBarButton* pBtn, bool bStore);
    void CancelPress();
    bool StartPress(int nIndex, CPoint point);
    CWnd* StatusOwner() const;
    DWORD CommitModeOfBar() const;
    int PlaceWrappedButtons();
};

/// Stands for one button of a toolbar while the frame's update handlers run.
class ORVELUI_API GAXToolBarCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    /// Also marks the button as a check box, even for 0.
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR pszText) override;
};
