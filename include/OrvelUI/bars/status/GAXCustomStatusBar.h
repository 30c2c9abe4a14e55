#pragma once

#include <OrvelUI/bars/status/GAXStatusBar.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/GdiObjects.h>

class CComboBoxEx;
class CProgressCtrl;
class CToolBarCtrl;
class GAXProgressCtrl;

/// A status bar whose panes can carry more than text: a child window kept fitted to its pane, a progress bar in the
/// first text pane, small toolbar buttons and combo boxes, and per-pane drawing with a bitmap, colours, an alignment,
/// a cursor, click commands and a bold mini-markup.
///
/// The markup: "Layer:: " starts the text with "Layer: " in bold, and each '|' switches between the normal text and an
/// emphasised one, bold and grey: "Size:: 10|x|20".
///
/// A clickable pane sends its parent WM_COMMAND with its identifier: code 0 for a click, once the double-click time has
/// passed, and code 1 for a double click.
class ORVELUI_API GAXCustomStatusBar : public GAXStatusBar
{
    DECLARE_SERIAL(GAXCustomStatusBar)

public:
    // What a mask of tagPaneInfoEx says. The bits from kMaskAlignment to kMaskReserved2 are also the pane's flags.
    static constexpr UINT kMaskID = 0x0001;
    static constexpr UINT kMaskStyle = 0x0002;
    static constexpr UINT kMaskWidth = 0x0004;
    static constexpr UINT kMaskText = 0x0008;
    static constexpr UINT kMaskAlignment = 0x0010;
    static constexpr UINT kMaskTextColour = 0x0020;
    static constexpr UINT kMaskBackColour = 0x0040;
    /// The pane shows the bitmap instead of its text.
    static constexpr UINT kMaskBitmap = 0x0080;
    static constexpr UINT kMaskCursor = 0x0100;
    static constexpr UINT kMaskClickable = 0x0200;
    static constexpr UINT kMaskReserved1 = 0x0400; ///< Kept, with no effect.
    static constexpr UINT kMaskFormatted = 0x0800;
    static constexpr UINT kMaskReserved2 = 0x1000; ///< Kept, with no effect.
    static constexpr UINT kPaneFlags = 0x1FF0;

    // The size flags of a registered window.
    static constexpr UINT kKeepWidth = 0x1;
    static constexpr UINT kKeepHeight = 0x2;
    static constexpr UINT kInset = 0x4; ///< One pixel in from the pane where the pane's extent is used.

    /// How RegisterWndToPane matches a window and its pane.
    enum FitType
    {
        FitWindowToPane = 0,
        FitPaneToWindow = 1
    };

    /// What the bar keeps for a pane beside the status bar's record.
    struct tagWCPane
    {
        COLORREF clrText;
        COLORREF clrBack;
        CBitmap* pBitmap; ///< Not owned.
        HCURSOR hCursor;  ///< Not owned.
        /// TA_RIGHT or TA_CENTER; anything else is left.
        int nTextAlign;
        UINT nFlags;
    };

    /// A pane's settings, as the host hands them over.
    struct tagPaneInfoEx
    {
        int nIndex;
        UINT nID;
        UINT nStyle;
        int cxWidth;
        CString strText;
        COLORREF clrText;
        COLORREF clrBack;
        CBitmap* pBitmap;
        HCURSOR hCursor;
        int nTextAlign;
        /// Which of the above to take, and how the pane behaves.
        UINT nMask;
    };

    /// The control identifier of the standard progress bar.
    static constexpr UINT kStandardProgressID = 100;

    GAXCustomStatusBar();
    ~GAXCustomStatusBar() override;

    // ---- Panes and their extras

    /// Also gives every pane an empty set of extras, and has the status control leave all its parts to the bar.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    /// Replaces the pane's flags with the mask's. With `bFit` and no width, a pane with a bitmap takes the bitmap's
    /// width, and the bar grows to its height. FALSE for an index outside the panes.
    BOOL SetPaneInfoEx(const tagPaneInfoEx* pInfo, BOOL bFit);
    /// Fills in the pane whose index `pInfo` names. FALSE for an index outside the panes.
    BOOL GetPaneInfoEx(tagPaneInfoEx* pInfo) const;

    /// In client coordinates; empty from the 33rd pane on, and outside the panes.
    void GetPaneRect(int nIndex, RECT* lpRect) const;
    /// The pane under a client point, or -1.
    int PaneIndexFromPoint(const CPoint& pt) const;
    int GetIndexFromPoint(const CPoint& pt) const { return PaneIndexFromPoint(pt); }
    /// The extras of the pane under a client point, or null.
    tagWCPane* PaneFromPoint(const CPoint& pt) const;

    /// The size of a text in the bar's font. The index is not used.
    CSize GetPaneTextExtent(int nIndex, const CString& str);
    /// Gives every pane without a stretch or a window the width of its bitmap or text, and every registered window the
    /// height of the tallest content.
    void FitPanesToContent();

    /// Draws a bitmap at its own size when cx and cy are 0, else stretched; a 0 in one takes the bitmap's extent.
    static BOOL DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y, int cx, int cy, DWORD dwRop);
    static void SimpleRect(CDC* pDC, RECT* lpRect, DWORD clr);

    // ---- The progress bar, in the first pane with identifier 0

    /// Creates the library's segmented bar, or with `bStandard` the system's, once, and sets its range and position. A
    /// text is shown before the bar. While a bar exists the frame's texts leave the pane alone. TRUE when a bar exists.
    virtual BOOL InitializeProgressControl(LPCTSTR pszText, int nLower, int nUpper, int nPos, int nUnused,
                                           DWORD dwStyle, DWORD clrText, DWORD clrStart, DWORD clrEnd, bool bStandard);
    void ChangeProgressRange(int nLower, int nUpper, int nPos);
    void StepProgress();
    void SetProgress(int nPos);
    /// Destroys the progress bars, and gives the pane back the text that it had before.
    virtual void UninitializeProgressControl();
    /// Whether the library's progress bar exists. The system's is not counted.
    BOOL IsProgressControlActive() const { return m_pProgress != nullptr; }

    // ---- Windows in panes, after the progress bar: hosts are built against this order of virtual operations

    /// The window is not owned, and the bar reaches it at every change of size and every idle update: unregister it
    /// (NULL) before the window object goes. `nSizeFlags` holds kKeepWidth, kKeepHeight and kInset. A negative pane
    /// throws the invalid-argument exception.
    void RegisterWndToPane(int nPane, CWnd* pWnd, FitType fit, UINT nSizeFlags);
    CWnd* GetRegisteredWnd(int nPane) const;
    UINT GetRegisteredWndSizeFlags(int nPane) const;
    virtual void SetVisibleAllRegWnd(BOOL bShow);
    /// Places every registered window on its pane.
    virtual void ResizeAllRegWnd();

    // ---- Buttons and combo boxes, each in the pane with its identifier

    /// A small toolbar with one button, whose command is `nID`, from one bitmap of a module, in the pane with that
    /// identifier, which takes the toolbar's width. The sizes default to the toolbar's own. False when the toolbar
    /// cannot be made. An identifier that no pane has throws the invalid-argument exception, and leaves no toolbar.
    bool AddButton(UINT nID, UINT nBitmapID, HINSTANCE hInst, bool bSeparator, CSize* pButtonSize, CSize* pBitmapSize);
    CToolBarCtrl* GetButton(UINT nID) const;
    void RemoveButton(UINT nID);
    /// Creates the host's combo box, which stays the host's, 70 by 200 unless a size is given, in the pane with its
    /// identifier, which takes its width. Null when the window cannot be made. An identifier that no pane has throws
    /// the invalid-argument exception, and leaves the window unregistered. The window is registered to the pane, as
    /// with `RegisterWndToPane`, so unregister it before deleting the object.
    CComboBoxEx* AddCombo(CComboBoxEx* pCombo, UINT nID, CSize* pSize);

    /// Has the parent lay its bars out again.
    void ForceOnSizeParent();

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DrawPane(int nIndex, CDC* pDC) override;

protected:
    void DrawPaneTextWithFormatting(CDC* pDC, const CString& text, const CRect& rect);
    void DrawPaneTextWithAlignment(CDC* pDC, const CString& text, const CRect& rect, int nIndex);

    /// Waits, without sleeping, for one of the zero-terminated messages to arrive in the queue; 0 when none has by the
    /// time-out, in milliseconds. Removes nothing.
    UINT WaitForMsgs(const UINT* pMsgs, UINT nTimeout);
    /// Whether a double click follows within the double-click time.
    bool WaitForDblClk();
    /// Frees the extras and, unless `nCount` is 0, makes that many empty ones.
    bool AllocatePaneInfo(int nCount);
    tagWCPane* ExtrasAt(int nIndex) const;

    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    /// Owned: the toolbars that AddButton made, deleted when the window goes.
    CTypedPtrArray<CPtrArray, CToolBarCtrl*> m_arrButtons;
    /// Owned, and null while there is no progress bar of the kind.
    GAXProgressCtrl* m_pProgress = nullptr;
    CProgressCtrl* m_pStdProgress = nullptr;
    /// The progress pane's text from before the first progress bar.
    CString m_strSavedText;
    /// Owned: one set of extras for each pane, or null.
    tagWCPane* m_pPaneInfo = nullptr;
    int m_nPaneInfoCount = 0;
    /// By pane index, not owned; null where a pane has no window.
    CPtrArray m_arrRegWnd;
    CUIntArray m_arrRegWndFlags;

    DECLARE_MESSAGE_MAP()

private:
    int ProgressPane() const { return CommandToIndex(0); }
    CWnd* ProgressWindow() const;
    void DeleteButtons();
    void TakeWidthOfWindow(int nPane, int cxWindow);
    /// A press that the bar captured is in progress.
    bool m_bClickPressed = false;
};

/// The update-UI object of a GAXCustomStatusBar's panes. A pane that holds a toolbar enables and checks its button.
class ORVELUI_API GAXCustomStatusCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override;
    void SetCheck(int nCheck) override;
    void SetText(LPCTSTR lpszText) override;
};
