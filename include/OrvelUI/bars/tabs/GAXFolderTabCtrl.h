#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// One tab of a `GAXFolderTabCtrl`: a trapezoid, wide at the top.
class ORVELUI_API GAXFolderTab
{
public:
    explicit GAXFolderTab(LPCWSTR pszText) : m_strText(pszText) {}

    const CString& GetText() const { return m_strText; }
    void SetText(LPCWSTR pszText) { m_strText = pszText; }
    const CRect& GetRect() const { return m_rect; }
    /// Empty until the first layout.
    const CRgn& GetRgn() const { return m_rgn; }

    /// Lays the tab out from `x` in the font selected into `dc`; answers its width.
    int ComputeRgn(CDC& dc, int x);
    /// Answers the tab's right edge.
    int Draw(CDC& dc, CFont& font, BOOL bSelected);

private:
    CString m_strText;
    CRect m_rect;
    CRgn m_rgn;
};

/// The notification of a click that selected another tab, with the code `NM_FOLDERTAB_SELCHANGE`.
struct NMFOLDERTAB
{
    NMHDR hdr;
    int iItem;
    const GAXFolderTab* pItem;
};

constexpr UINT NM_FOLDERTAB_SELCHANGE = 1;

/// Folder tabs hanging from the top edge of a thin window, like sheet tabs: neighbours overlap, and the selected tab
/// lies on top, in the window colour and a bold font, with the top line broken under it. A click on another tab
/// selects it and sends the parent WM_NOTIFY with an `NMFOLDERTAB`. The window class is "GAXFolderTab".
class ORVELUI_API GAXFolderTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(GAXFolderTabCtrl)

public:
    /// A tab style: a frame round the whole window, not only the top line.
    static constexpr DWORD FTS_FULLBORDER = 1;

    GAXFolderTabCtrl();
    ~GAXFolderTabCtrl() override;

    /// Answers 0 when the window class or the window cannot be made.
    virtual int Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, DWORD dwTabStyle = 0);
    /// Takes the place of a dialog's static, which is destroyed, at the height of a scroll bar.
    int CreateFromStatic(UINT nID, CWnd* pParent);

    /// One tab for each line of a string resource. 0, with nothing added, when the string does not load.
    virtual int Load(UINT nStringID);
    /// Answers the new tab's index. Call `RecomputeLayout` after adding.
    int AddItem(LPCWSTR pszText);
    /// Leaves the selection and the layout to the caller. 0 when there is no such tab.
    int RemoveItem(int nIndex);
    GAXFolderTab* GetItem(int nIndex) const { return GetTab(nIndex); }
    int GetItemCount() const { return m_tabs.GetCount(); }
    int GetSelectedItem() const { return m_nSelectedTab; }
    /// -1 for an index that has no tab. Sends nothing.
    int SelectItem(int nIndex);
    /// The first tab whose shape holds the client point, or -1.
    int HitTest(CPoint point) const;
    /// The right edge of the last tab at the last layout.
    int GetDesiredWidth() const { return m_nDesiredWidth; }
    int GetDesiredHeight() const { return ::GetSystemMetrics(SM_CYHSCROLL); }
    /// Copies of the fonts are made.
    void SetFonts(CFont& normal, CFont& selected);
    void RecomputeLayout();

protected:
    GAXFolderTab* GetTab(int nIndex) const;
    void InvalidateTab(int nIndex, BOOL bErase = TRUE);

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnSysColorChange();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

    CPtrList m_tabs;
    DWORD m_dwTabStyle = 0;
    int m_nSelectedTab = 0;
    CFont m_fontNormal;
    CFont m_fontSelected;
    int m_nDesiredWidth = 0;
};
