#pragma once

#include <OrvelCommon/KTConfigurable.h>
#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <memory>

/// A strip for the bottom of a document window: sheet tabs hanging from a top line on the left, a horizontal scroll
/// bar on the right, and a divider between them that the user drags. Two arrow buttons scroll the tabs when they do
/// not fit. One tab is selected at a time; derived classes hear of selection, double clicks and right clicks. The
/// scroll bar's WM_HSCROLL goes to the parent. The divider's place can be kept in the application's settings.
///
/// A selection of -4 (`kNoSelection`) is none.
class ORVELUI_API GAXTabScrollBar : public CWnd, public KTConfigurable
{
    DECLARE_DYNCREATE(GAXTabScrollBar)

public:
    static constexpr int kNoSelection = -4;

    /// What lies under a point: a tab's index, or one of these.
    enum Part
    {
        PartNone = -4,
        PartDivider = -3,
        PartLeftButton = -2,
        PartRightButton = -1,
    };

    /// The value below the caller's key that holds the divider's place.
    static constexpr LPCWSTR kSliderValue = L"TabScrollBarSlider";

    GAXTabScrollBar();
    ~GAXTabScrollBar() override;

    /// Creates the strip and its scroll bar. Place it with `UpdateWindowPosition`.
    BOOL Create(CWnd* pParent, UINT nID);
    /// Moves the strip along the whole bottom of the parent's client area.
    void UpdateWindowPosition();
    /// Leaves a square free at the right end, for a size grip.
    void SetWantCornerRect(BOOL bWant);

    void AddTab(const wchar_t* pszName);
    /// The index is clamped. The same tab stays selected.
    void InsertTab(int nIndex, const wchar_t* pszName);
    /// Throws the invalid-argument exception for an index out of range.
    void SetTab(int nIndex, const wchar_t* pszName);
    /// Clears the selection.
    void SetTabs(const CStringArray& names);
    /// The same tab stays selected, unless it is the one removed: then the one that follows it is, or the new last.
    void RemoveTab(int nIndex);
    int GetCount() const { return static_cast<int>(m_names.GetSize()); }
    /// These throw the invalid-argument exception for an index out of range.
    const wchar_t* GetName(int nIndex) const;
    CString& GetString(int nIndex);

    /// Clamped to the tabs; `kNoSelection` clears. No notification.
    void SetCurSel(int nIndex) { DoSetCurSel(nIndex, false); }
    int GetCurSel() const { return m_nCurSel; }
    /// Places the divider: x of the scroll bar's left edge, in client coordinates. It is kept clear of both ends.
    void SetSliderPos(int x);
    int GetSliderPos() const { return m_nSliderPos; }
    /// Sent to the parent when a tab is double-clicked; 0 sends nothing.
    void SetDblClkCommandID(UINT nID) { m_nDblClkCommand = nID; }
    /// Answers the colour before.
    COLORREF SetCurTabColour(COLORREF colour);
    COLORREF GetCurTabColour() const { return m_crCurTab; }
    int GetFirstVisible() const { return m_nFirstVisible; }

    /// The divider's place; a loaded one takes effect at the next size change.
    void SaveConfiguration(const wchar_t* pszKey) const override;
    void LoadConfiguration(const wchar_t* pszKey) override;

    // Geometry, in client coordinates.
    /// Empty for a tab scrolled out on the left, or one that does not exist.
    CRect GetTabRect(int nIndex) const;
    void GetTabPolygon(const CRect& rect, CArray<CPoint>* pPoints) const;
    /// Where tabs are drawn: between the arrow buttons and the divider.
    CRect GetVisibleRect() const;
    CRect GetSliderRect() const;
    /// Empty while the buttons are hidden.
    CRect GetScrollButRect(int nPart) const;
    /// The greatest first visible tab.
    int GetScrollLimit() const;
    int PointToIndex(CPoint point) const;
    /// 0x40000 for a button that cannot scroll further, 0x20000 for the one held down.
    UINT GetScrollButState(int nPart) const;

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    static constexpr UINT kStateDisabled = 0x40000;
    static constexpr UINT kStatePushed = 0x20000;

    virtual void OnSelectionChange();
    virtual void OnDoubleClick();
    /// At a right-button release over the tabs, with the point on the screen.
    virtual void ShowContextMenu(CPoint ptScreen);
    virtual void DrawTab(CDC* pDC, int nIndex);

    int GetTabOverlap() const { return m_nTabOverlap; }
    void SetTabOverlap(int nOverlap) { m_nTabOverlap = nOverlap; }
    bool IsRoundedCorners() const { return m_bRoundedCorners; }
    void SetRoundedCorners(bool bRounded) { m_bRoundedCorners = bRounded; }
    CSize GetFontOffset() const { return m_szFontOffset; }
    void SetFontOffset(CSize offset) { m_szFontOffset = offset; }
    /// 0: the text is on the left, after the font offset; 2: on the right, before it; 1: centred.
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int nAlignment) { m_nAlignment = nAlignment; }
    int GetPadding() const { return m_nPadding; }
    void SetPadding(int nPadding) { m_nPadding = nPadding; }
    BOOL InDrag() const { return m_bCaptured; }
    CScrollBar* GetScrollBarCtrl() const { return m_pScrollBar.get(); }

    void ScrollTo(int nIndex);
    void DoScroll();
    void DoSetCurSel(int nIndex, bool bNotify);
    void InvalidateTab(int nIndex);
    int ClipSliderPos(int x) const;
    void UpdateTabWidths();
    void UpdateShowScrollButs();
    void Paint(CDC& dc);
    void DrawScrollBut(CDC& dc, int nPart);
    void DrawSlider(CDC& dc);
    CFont* TabFont();

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnSize(UINT nType, int cx, int cy);
    void OnCancelMode();
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnToolTipText(UINT nID, NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

    CStringArray m_names;
    CArray<long> m_widths;
    int m_nAlignment = 0;
    int m_nPadding = 0;
    int m_nCurSel = kNoSelection;
    int m_nFirstVisible = 0;
    COLORREF m_crCurTab;
    int m_nPressedPart = PartNone;
    int m_nSliderPos = -1;
    int m_nPressX = -1;
    int m_nSliderAtPress = -1;
    BOOL m_bCaptured = FALSE;
    BOOL m_bWantCornerRect = FALSE;
    BOOL m_bShowScrollButs = FALSE;
    int m_nButtonWidth;
    int m_nStripHeight;
    CFont m_smallFont;
    bool m_bUseSmallFont = false;
    bool m_bRoundedCorners = false;
    std::unique_ptr<CScrollBar> m_pScrollBar;
    UINT m_nDblClkCommand = 0;
    int m_nTabOverlap = 6;
    int m_nSliderWidth = 4;
    CSize m_szFontOffset{12, 2};

private:
    /// The repeat of a held arrow button. Timer 0, so SetTimer's answer is not compared with it.
    static constexpr UINT_PTR kScrollTimer = 0;
    static constexpr UINT kScrollRepeat = 150;

    void ReadMetrics();
    void TabsChanged();
    int VisibleLeft() const { return m_bShowScrollButs ? 2 * m_nButtonWidth : 0; }
    void MoveScrollBar(int nRight, BOOL bRepaint);
    void EndPress();
    /// Ends a press that the mouse was taken from: the divider goes back, and the strip is repainted.
    void CancelPress();
};
