#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/foundation/GAXBroadcast.h>

#include <OrvelFramework/CmdUI.h>

#include <vector>

class GAXBitmapManager;
class GAXContextBar;

/// One item of a GAXContextBar: a label, a button, a list, an edit, a slider, a gap and the like. The kinds are in
/// GAXContextBarItems.h; a host may derive its own.
class ORVELUI_API GAXContextBarItem
{
public:
    /// -1 stands for no identifier: such an item has no tooltip and no update.
    explicit GAXContextBarItem(int nID);
    GAXContextBarItem(const GAXContextBarItem&) = default;
    GAXContextBarItem& operator=(const GAXContextBarItem&) = default;
    virtual ~GAXContextBarItem() = default;

    /// Makes the item's window as a hidden child of the bar, with the item's identifier.
    virtual void Create(GAXContextBar* pBar) = 0;
    /// Null for an item without a window.
    virtual CWnd* GetWindow() { return nullptr; }
    /// The size the item asks for. A window may keep a height of its own, as a drop-down list does.
    virtual CSize GetSize() = 0;

    int GetID() const { return m_nID; }

protected:
    /// Pixels at the resolution of the bar that holds the item (the screen's before it is added) for pixels at 96
    /// DPI. The kinds' own margins and heights are so many pixels at 96 DPI; the widths given to them are the host's.
    int Scaled(int nPixels) const;

private:
    friend class GAXContextBar;

    int m_nID;
    int m_nDpi;
};

/// A dockable bar whose items change with what the user is doing. The host fills it, lays it out and shows it:
///
///     m_context.RemoveAllItems(false);
///     m_context.AddItem(new GAXContextBarItemText(L"Width:", -1, false), -1);
///     m_context.AddItem(new GAXContextBarItemEdit(ID_SHAPE_WIDTH, 60, 1, 500, 0, 0, 0), -1);
///     m_context.UpdateItemLayout();
///     m_context.ShowItems();
///
/// It lays its items out in one centred row, paints its background behind them, asks the host's update handlers
/// for their state at idle time, shows their tooltips, and lets Tab move between them. Their commands and
/// notifications reach the bar's observers first, and then its owner under the item identifiers; sliders' scroll
/// messages reach the observers as commands with a GAXScrollRecord, as ON_GAX_SCROLL entries take them.
class ORVELUI_API GAXContextBar : public GAXControlBar, public GAXBroadcast
{
public:
    GAXContextBar();
    ~GAXContextBar() override;
    GAXContextBar(const GAXContextBar&) = delete;
    GAXContextBar& operator=(const GAXContextBar&) = delete;

    /// Takes ownership and makes the item's window. It goes after the first item with `nAfterID`, or at the end when
    /// that is -1 or no item has it.
    void AddItem(GAXContextBarItem* pItem, int nAfterID);
    /// Deletes the first item with the identifier; nothing when none has it.
    void RemoveItem(int nID);
    /// Deletes every item. The flag is not looked at.
    void RemoveAllItems(bool bUnused);
    /// The first item with the identifier, or null.
    GAXContextBarItem* GetItem(int nID) const;
    CWnd* GetItemWindow(int nID) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    /// Places the windows in a row from the left, each centred by its own height. Call it after a change of items.
    void UpdateItemLayout();
    void HideItems();
    void ShowItems();
    /// Sets the item's text and, for a unit control, its value, as a signed number when `bSigned` says so.
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned);
    /// Image buttons take their images from it when they are made; it is not owned.
    void SetBitmapManager(GAXBitmapManager* pManager) { m_pBitmapManager = pManager; }
    GAXBitmapManager* GetBitmapManager() const { return m_pBitmapManager; }
    BOOL IsVertical() const { return (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0; }
    /// The resolution that the items are sized for: the screen's, unless the bar is given another. Items take it when
    /// they are added; a new one reaches those already there, which are then laid out again.
    int GetDpi() const { return m_nDpi; }
    void SetDpi(int nDpi);

    /// Margins round the items; the frame lays itself out again.
    virtual void SetNCInflate(CRect rc);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// One size for both orientations, turned by a quarter when docked at a side.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    /// The fixed size while docked at a frame edge, else the floating size.
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

protected:
    void OnNcCalcSizeDeflateRect(CRect& rect) override;
    bool IsInFrameDockBar() const;

    void OnPaint();
    void OnNcPaint();
    LRESULT OnNcHitTest(CPoint point);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    GAXBitmapManager* m_pBitmapManager = nullptr;
    std::vector<GAXContextBarItem*> m_items;
    int m_nDpi;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<GAXContextBarItem*>::const_iterator Find(int nID) const;
    void ReflectItemScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
};

/// Stands for an image button of a context bar while the host's update handlers run.
class ORVELUI_API GAXContextBarCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    /// Only an image button takes it: checked for 1, else not.
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR pszText) override;
};
