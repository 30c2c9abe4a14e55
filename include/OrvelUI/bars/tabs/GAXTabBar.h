#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <memory>
#include <vector>

/// A light single row of tabs along any edge of its window, with optional images, hidden items, texts shortened with an
/// ellipsis, and the full text as a tooltip. The tabs stand on a 3-D frame round the area that they belong to. The
/// parent hears of a change of selection by WM_COMMAND with the bar's identifier, code `kSelChanging` before and
/// `kSelChanged` after, and the bar's window as lParam.
///
/// An index out of range is harmless: setters change nothing, and getters answer null, 0, false or an empty value.
class ORVELUI_API GAXTabBar : public CWnd
{
public:
    /// The edge that the tabs stand along. Text along a side reads upwards on the left and downwards on the right.
    enum Position
    {
        PosLeft = 0,
        PosTop = 1,
        PosRight = 2,
        PosBottom = 3,
    };

    /// Notification codes.
    static constexpr int kSelChanging = 0x10;
    static constexpr int kSelChanged = 0x20;

    struct Tab
    {
        CString strText;
        /// Set by the layout, in client coordinates.
        RECT rect{};
        /// Measured once: cx along the row, cy across it.
        SIZE size{};
        int nImage = -1;
        bool bHidden = false;
        /// The caller's; also the key of sorted insertion.
        long lData = 0;
    };

    GAXTabBar();
    ~GAXTabBar() override;

    /// The tab font is made from `pFont`, turned for a side position. `nPosition` is a `Position`.
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParent, UINT nID, CFont* pFont, int nPosition);

    /// With `bSorted` the tab goes after every tab whose data is not greater than `lData`, else at the end. Answers the
    /// new tab's index.
    int InsertItem(CString strText, int nImage, long lData, bool bSorted);

    /// Hiding or showing the selected tab selects the first tab that is not hidden, with notification.
    void SetItemHidden(int nIndex, bool bHidden);
    bool IsItemHidden(int nIndex) const;

    /// Neither notifies nor repaints.
    void SetCurSel(int nIndex);
    int GetCurSel() const { return m_nCurSel; }

    void SetPos(int nPosition);
    int GetPos() const { return m_nPosition; }

    /// The list is not owned.
    void SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    Tab* GetItem(int nIndex) const;
    CString GetItemText(int nIndex) const;
    /// An empty rectangle for an index out of range.
    void GetItemRect(int nIndex, CRect& rect) const;
    CSize GetItemSize(int nIndex) const;
    /// The thickness of the band of tabs: that of the first tab, or without tabs that which a tab in the bar's font
    /// would have.
    int GetBandThickness() const;
    void SetItemData(int nIndex, long lData);
    long GetItemData(int nIndex) const;

    void SendCommand(int nCode);

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    void CreateTabFont(CFont* pFont);
    /// The first tab that is not hidden and holds the point, or -1.
    int HitTest(CPoint point) const;
    void CalcTabLayout();
    int GetTotalTabWidth() const;
    int GetVisibleItemCount() const;
    /// The text cut at its end, with "... " added, until it is narrower than `nMaxLength`.
    CString FormatText(CDC& dc, CString strText, int nMaxLength) const;
    void DrawTab(CDC& dc, int nIndex);
    void DrawBorder(CDC& dc, CRect rcPage);
    void Paint(CDC* pDC);

    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

    /// Not owned.
    CImageList* m_pImageList = nullptr;
    std::vector<std::unique_ptr<Tab>> m_items;
    CPen m_penLight;
    CPen m_penShadow;
    /// The extra line of the selected tab.
    CPen m_penInner;
    /// The parent given to Create, which hears of changes. A handle, since the parent may have no object of its own.
    HWND m_hWndNotify = nullptr;
    CFont m_font;
    int m_nCurSel = -1;
    int m_nPosition = PosLeft;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;

private:
    bool IsValid(int nIndex) const { return nIndex >= 0 && nIndex < GetItemCount(); }
    bool IsVertical() const { return m_nPosition == PosLeft || m_nPosition == PosRight; }
    /// The thickness of the band of tabs: that of the first tab, 0 without tabs.
    int BandThickness() const;
    /// The client rectangle less the band.
    CRect PageRect() const;
    CSize ImageSize() const;
    void Redraw();
    /// Notifies before and after. False when the bar went away meanwhile.
    bool ChangeSelection(int nIndex);
};
