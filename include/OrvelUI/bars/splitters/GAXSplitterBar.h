#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXControlBarInfo.h>
#include <OrvelUI/bars/splitters/GAXSplitterWnd.h>
#include <OrvelUI/bars/splitters/GAXSplitterWndMgr.h>

#include <map>
#include <memory>

class CFont;

/// A control bar docked at the left or right side of a frame, which it cannot leave. Its client area holds either one
/// splitter window (a stack of pages) or, in manager mode, a splitter window manager, whose several splitter windows
/// the user picks with the buttons of its selector column. In manager mode each splitter window keeps its own docked
/// sizes, so that the bar takes the size that belongs to the one shown, and a stored layout keeps them too.
///
///     m_pages.Create(IDW_PAGES, this, GAXSplitterBar::SideRight, 220, TRUE, nullptr);
///     m_pages.AddSplitterCtrl(new GAXSplitterWnd, L"Layers", ID_LAYERS, 220);
///     m_pages.AddPage(ID_LAYERS, pLayerList, ID_LAYER_LIST, 80);
class ORVELUI_API GAXSplitterBar : public GAXControlBar
{
    DECLARE_SERIAL(GAXSplitterBar)

public:
    /// The side argument of Create: 0 docks at the left, any other value at the right.
    enum Side : int
    {
        SideLeft = 0,
        SideRight = 1
    };

    /// The child windows' identifiers.
    static constexpr UINT kManagerID = 3009;
    static constexpr UINT kSplitterID = 3010;

    GAXSplitterBar();
    ~GAXSplitterBar() override;

    /// Docks the bar at the side, `nWidth` pixels wide, and lets the frame dock there. With `pVerticalFont` the
    /// selector captions use that font, turned to run downwards. FALSE without a frame or when the window cannot be
    /// made (which is also reported as a broken contract).
    BOOL Create(UINT nID, CFrameWnd* pFrame, int nSide, int nWidth, int bUsingMgr, CFont* pVerticalFont);

    /// Without manager mode: pages of the one splitter window, which takes ownership. FALSE in manager mode.
    BOOL AddPage(CWnd* pPage, UINT nPageID, int nMinHeight);
    BOOL DelPage(UINT nPageID);
    /// In manager mode: pages of the splitter window with that ID. FALSE otherwise, or when no entry has the ID.
    BOOL AddPage(UINT nSplitterID, CWnd* pPage, UINT nPageID, int nMinHeight);
    BOOL DelPage(UINT nSplitterID, UINT nPageID);
    /// In manager mode: see GAXSplitterWndMgr::AddSplitterCtrl. FALSE otherwise.
    BOOL AddSplitterCtrl(GAXSplitterWnd* pSplitterWnd, CString strName, UINT nID, long nDockedWidth);
    /// In manager mode: brings that splitter window to the front and lays the frame out again. FALSE otherwise.
    BOOL MakeSplitterCtrlTopMost(UINT nID);

    BOOL IsUsingManager() const { return m_bUsingMgr != 0; }
    GAXSplitterWnd& GetSplitterCtrl() { return m_splitterWnd; }
    GAXSplitterWndMgr& GetSplitterWndMgr() { return m_splitterWndMgr; }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    GAXControlBarInfo* GetControlBarInfoStruct() override;
    using GAXControlBar::GetBarInfo;
    using GAXControlBar::SetBarInfo;
    BOOL GetBarInfo(GAXControlBarInfo* pInfo) override;
    /// A record of another class has only its base part applied.
    void SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame) override;

protected:
    void OnNcCalcSizeDeflateRect(CRect& rect) override;
    void ClientAreaChanged(CRect rcClient) override;

    int OnCreate(LPCREATESTRUCT pCreate);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);

    GAXSplitterWnd m_splitterWnd;
    GAXSplitterWndMgr m_splitterWndMgr;
    int32_t m_bUsingMgr = 0;
    /// 1 docked at the left, 2 at the right.
    int32_t m_nSide = 0;

    DECLARE_MESSAGE_MAP()

private:
    /// The manager in manager mode, else the splitter window.
    CWnd& ChildInUse();
};

/// The stored layout of a GAXSplitterBar: the base record, the mode, the splitter window shown, and the docked sizes
/// of each splitter window in manager mode.
class ORVELUI_API GAXSplitterBarInfo : public GAXControlBarInfo
{
    DECLARE_SERIAL(GAXSplitterBarInfo)

public:
    /// The sizes the bar had while one splitter window was shown, docked at a side and at the top or bottom.
    struct tagSplitterCtrlInfo
    {
        int32_t m_nDockVertX = 0;
        int32_t m_nDockVertY = 0;
        int32_t m_nDockHorzX = 0;
        int32_t m_nDockHorzY = 0;
        BYTE m_bVisible = 1;
    };

    GAXSplitterBarInfo() = default;

    BOOL SaveState(LPCWSTR lpszProfileName, int nIndex) override;
    /// Reads the splitter windows' entries up to the first one that is absent.
    BOOL LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState) override;
    virtual long GetNumVisibleSplitterCtrls() const;

    int32_t m_bUsingMgr = 0;
    /// -1 for none.
    int32_t m_lVisibleSplitterID = -1;
    /// The bar's side when saved: 1 left, 2 right. It is kept, not applied.
    int32_t m_lPanelInfo = 0;
    /// By splitter window ID.
    std::map<uint32_t, std::unique_ptr<tagSplitterCtrlInfo>> m_splitterCtrls;
};
