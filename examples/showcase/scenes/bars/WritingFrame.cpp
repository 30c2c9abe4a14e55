// A writer's desk: sizable bars round a manuscript, which dock, float, and come back where they were.

#include <app/Scene.h>
#include <scenes/bars/BarsIds.h>
#include <scenes/bars/WritingStatus.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTText.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXControlBarMgr.h>
#include <OrvelUI/bars/frames/GAXTopLevelFrame.h>
#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>

namespace Showcase
{
namespace
{
// SaveState and LoadState are both given this group, name and version, so the state that a desk
// writes on closing is the one that the next desk asks for.
constexpr LPCWSTR kLayoutGroup = L"Writing";
constexpr LPCWSTR kLayoutName = L"Desk";
constexpr int kLayoutVersion = 1;

// One row of kPanels describes one bar. The row's index is also the index of its TextBar in
// m_bars, and BarOf finds that index from the bar's ID, so the IDs must follow each other in the
// order of the table.
struct Panel
{
    UINT nID;
    LPCWSTR pszTitle;
    UINT nDockBarID;
    // Measured along the dock bar at 96 DPI: the width of a bar at the top or bottom, the height
    // of one at the left.
    int nLength;
    LPCWSTR pszText;
};

/// Neighbours at one side share a row.
constexpr Panel kPanels[] = {
    {ID_BAR_SYNOPSIS, L"Synopsis", AFX_IDW_DOCKBAR_TOP, 480,
     L"A letter calls Maren back to the island that she left twenty years ago. With the ferry aground, she crosses the "
     L"sands on foot, and finds that the path has moved."},
    {ID_BAR_NOTES, L"Notes", AFX_IDW_DOCKBAR_TOP, 400,
     L"Drag a bar by its gripper, or double-click that to float it.\r\nDrag the edge between two bars to share their "
     L"row differently.\r\nThe arrangement is kept for the next start."},
    {ID_BAR_CHAPTERS, L"Chapters", AFX_IDW_DOCKBAR_LEFT, 190,
     L"1  Low Water\r\n2  The Withies\r\n3  A House with One Lamp\r\n4  What Tomas Kept\r\n5  Spring Tide"},
    {ID_BAR_CHARACTERS, L"Characters", AFX_IDW_DOCKBAR_LEFT, 190,
     L"Maren, a surveyor\r\nTomas, her brother\r\nThe harbour master\r\nMrs Aldous, who writes"},
    {ID_BAR_RESEARCH, L"Research", AFX_IDW_DOCKBAR_BOTTOM, 400,
     L"A withy is a willow rod that is pushed into the mud to mark a safe way.\r\nOver flat sands the flood comes in "
     L"faster than a person walks."},
};

/// A text that can be edited, with a heading while it has no caption.
class TextBar : public GAXControlBar
{
public:
    // Creates the bar and then its edit control. A false result travels through OnCreateClient and
    // makes the creation of the whole frame fail.
    bool Open(const Panel& panel, CFrameWnd& frame)
    {
        // WS_CLIPCHILDREN keeps OnEraseBkgnd, which fills the whole client area, from painting
        // over the edit control.
        constexpr DWORD kStyle = WS_VISIBLE | WS_CLIPCHILDREN | CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC;
        if (!Create(panel.nID, panel.pszTitle, &frame, kDefaultSize, TRUE, TRUE, TRUE, kStyle) ||
            !m_text.Create(WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(), this, 1))
            return false;
        m_text.SetFont(KTGuiFont::Instance());
        m_text.SetWindowText(panel.pszText);
        m_rcInflateNCArea.right += kOverhang;
        TakeSizeOf(panel);
        EnableDocking(CBRS_ALIGN_ANY);
        return true;
    }

    // Runs twice for each bar: in Open, so that docking has sizes to start from, and in
    // ArrangeBars, after docking has stretched some bars. At 96 DPI the Synopsis gets 480 by 84 in
    // a row, 190 by 480 in a column and 300 by 140 when it floats.
    void TakeSizeOf(const Panel& panel)
    {
        m_szHorz = CSize(Scaled(panel.nLength), Scaled(kRowThickness));
        m_szVert = CSize(Scaled(kColumnWidth), Scaled(panel.nLength));
        m_szFloat = CSize(Scaled(kFloating.cx), Scaled(kFloating.cy));
    }

private:
    static constexpr int kRowThickness = 84;
    static constexpr int kColumnWidth = 190;
    static constexpr CSize kFloating{300, 140};
    /// A full row reaches a little beyond the frame.
    static constexpr int kOverhang = 4;

    // Falls back to the base class's colour when the style has no background. OnEraseBkgnd uses
    // the same colour, so the heading blends with the border round it.
    DWORD GetNCBackgroundColour() const override
    {
        const COLORREF* pSkin = KTStyleClass::GetInstance()["toolbar"].background_colour();
        return pSkin ? *pSkin : GAXControlBar::GetNCBackgroundColour();
    }

    // Zero while the bar floats, because the floating window shows the title in its caption.
    // OnEraseBkgnd draws the heading under the same condition, so the two must change together.
    int HeadingHeight() const { return IsDocked() ? KTBoldGuiFont::Instance()->GetFontHeight() + Scaled(3) : 0; }

    // Puts the edit control below the heading. The bar is invalidated because the heading appears
    // or goes when the bar docks or floats.
    void ClientAreaChanged(CRect rcClient) override
    {
        rcClient.top += HeadingHeight();
        m_text.MoveWindow(rcClient);
        Invalidate();
    }

    BOOL OnEraseBkgnd(CDC* pDC)
    {
        pDC->FillSolidRect(GetClientRect(), GetNCBackgroundColour());
        const ScopedSelect font(*pDC, KTBoldGuiFont::Instance());
        pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        if (IsDocked())
            pDC->TextOut(Scaled(4), 0, GetWindowText());
        // TRUE tells Windows that the background is done, so no default erasing follows.
        return TRUE;
    }

    CEdit m_text;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TextBar, GAXControlBar)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

/// The images of the desk's commands in its menus.
GAXBitmapManager& CommandImages()
{
    static GAXBitmapManager images(16, 16);
    // The initialiser of this static runs once, at the first call, so further desks share the
    // filled manager and add nothing twice.
    [[maybe_unused]] static const bool bAdded = [] {
        const HINSTANCE hModule = AfxGetInstanceHandle();
        images.AddBitmap(ID_BARS_NEW_DESK, IDR_BARS_ICON_NEW_DESK, hModule);
        images.AddBitmap(ID_BARS_CLOSE_DESK, IDR_BARS_ICON_CLOSE_DESK, hModule);
        images.AddBitmap(ID_BARS_CLOSE_ALL_DESKS, IDR_BARS_ICON_CLOSE_DESK, hModule);
        images.AddBitmap(ID_BAR_NOTES, IDR_BARS_ICON_NOTE, hModule);
        images.AddBitmap(ID_BAR_SYNOPSIS, IDR_BARS_ICON_NOTE, hModule);
        images.AddBitmap(ID_BARS_LOCK, IDR_BARS_ICON_LOCK, hModule);
        images.AddBitmap(ID_WINDOW_ARRANGE, IDR_BARS_ICON_ARRANGE, hModule);
        return true;
    }();
    return images;
}

// Declared early because OnNewDesk calls it, while its definition needs the complete WritingFrame.
CFrameWnd* CreateDesk();

/// "The Tide Table:2 – OrvelUI Showcase" for the second desk, as the windows of one document are numbered, so that the
/// Window menu tells the desks apart.
CString NumberedTitle(const CString& strTitle, int nDesk)
{
    // The number goes in before the dash, and the dash stays with the second half. A title without
    // a dash is returned unchanged, and so without a number.
    const int nEnd = strTitle.Find(L" \u2013 ");
    return nEnd < 0 ? strTitle : strTitle.Left(nEnd) + CString::Formatted(L":%d", nDesk) + strTitle.Mid(nEnd);
}

/// One of the writer's desks. Each is a top-level frame of its own, and the Window menu lists them all.
class WritingFrame : public GAXTopLevelFrame
{
public:
    /// The frame has its size by now, which the rows need.
    void ArrangeBars()
    {
        // Works in three steps: dock each bar in the order of kPanels, give all bars their
        // intended lengths again, and then load the stored arrangement over this default.
        for (size_t i = 0; i < m_bars.size(); ++i)
        {
            const UINT nDockBarID = kPanels[i].nDockBarID;
            // A bar with the same side as the one before it is docked at that bar's rectangle,
            // moved by a pixel, which puts it into the same row. Notes joins Synopsis this way,
            // whereas Chapters starts a new side and is docked without a rectangle. Panels of one
            // side must therefore be adjacent in the table.
            if (i > 0 && kPanels[i - 1].nDockBarID == nDockBarID)
                DockControlBar(&m_bars[i], nDockBarID, m_bars[i - 1].GetWindowRect() + CSize(1, 1));
            else
                DockControlBar(&m_bars[i], nDockBarID);
            // The next pass reads this bar's window rectangle, which is right only after the
            // layout has been done.
            RecalcLayout();
        }
        // The first bar of each row has filled it meanwhile.
        for (const Panel& panel : kPanels)
            BarOf(panel.nID).TakeSizeOf(panel);
        RecalcLayout();
        // Comes last, since docking the bars afterwards would overwrite what was loaded.
        GAXControlBarMgr::LoadState(kLayoutGroup, kLayoutName, this, nullptr, kLayoutVersion);
    }

private:
    // The status bar and the page come first, because the first count of words needs both. The
    // bars are only created here; ArrangeBars docks them once the frame exists.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        GAXMenuMgr::Instance()->SetBitmapManager(&CommandImages());
        if (!m_status.Open(*this) || !CreatePage())
            return FALSE;
        m_status.ShowWords(m_page.GetWindowText());
        // The frame has to accept docking at all sides before ArrangeBars docks a bar.
        EnableDocking(CBRS_ALIGN_ANY);
        // Stops at the first bar that fails to open, and the frame is then not created.
        return std::ranges::all_of(kPanels, [&](const Panel& panel) { return BarOf(panel.nID).Open(panel, *this); });
    }

    bool CreatePage()
    {
        // CreatePointFont takes tenths of a point, so 130 stands for 13 points.
        constexpr int kTenthsOfPoints = 130;
        const int nMargin = Scaled(24);
        // The empty rectangle does no harm: the frame's layout gives the pane with this ID the
        // space that the bars leave.
        if (!m_page.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(), this, AFX_IDW_PANE_FIRST))
            return false;
        m_font.CreatePointFont(kTenthsOfPoints, L"Times New Roman");
        m_page.SetFont(&m_font);
        // The low word is the left margin and the high word the right one, both in pixels, hence
        // the scaling.
        m_page.SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(nMargin, nMargin));
        m_page.SetWindowText(L"\r\n" + KTResString(IDS_BARS_STORY));
        return true;
    }

    // The state is saved before the base class destroys the frame, while the bars still exist to
    // be asked for their places. CloseOtherDesks calls this too, so those desks are saved as well.
    BOOL DestroyWindow() override
    {
        GAXControlBarMgr::SaveState(kLayoutGroup, kLayoutName, this, nullptr, kLayoutVersion, true);
        return GAXTopLevelFrame::DestroyWindow();
    }

    TextBar& BarOf(UINT nID) { return m_bars[nID - ID_BAR_SYNOPSIS]; }
    // The first bar speaks for all of them, because OnLock gives every bar the same setting.
    bool IsLocked() const { return !m_bars.front().FloatingEnabled(); }

    void OnSetFocus(CWnd*) { m_page.SetFocus(); }
    // The menu commands carry the IDs of the bars, so the command's ID leads straight to the bar
    // that it shows or hides.
    void OnShowBar(UINT nID) { BarOf(nID).ShowControlBar(!BarOf(nID).IsVisible(), FALSE); }
    void OnUpdateShowBar(CCmdUI* pCmdUI) { pCmdUI->SetCheck(BarOf(pCmdUI->m_nID).IsVisible()); }
    void OnUpdateLock(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsLocked()); }

    void OnNewDesk()
    {
        // Shared by all desks and never counted down, so a number is not used again after its desk
        // has closed. It starts at 1 for the first desk, which has no number in its title; the
        // next becomes ":2". A desk that fails to open uses up no number.
        static int s_nDesksMade = 1;
        if (CFrameWnd* pDesk = CreateDesk())
        {
            pDesk->SetWindowText(NumberedTitle(pDesk->GetWindowText(), ++s_nDesksMade));
            // Moves the new desk down and to the right of this one, so that this one's title bar
            // stays in view.
            const CRect rc = GetWindowRect() + CPoint(Scaled(32), Scaled(32));
            pDesk->SetWindowPos(nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            pDesk->ActivateFrame();
        }
    }

    // Posted rather than sent, so that the menu command has returned before the frame is
    // destroyed.
    void OnCloseDesk() { PostMessage(WM_CLOSE); }
    /// Also for Exit, which would otherwise close only the desk that is the main window.
    void OnCloseAllDesks() { CloseAll(); }
    // The status bar counts the words once at the start, so later typing does not change a check
    // that is under way.
    void OnCheck() { m_status.StartCheck(m_page.GetWindowText()); }
    // Disabled during a check, so that a second click can't set the progress back to the start.
    void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_status.IsChecking()); }
    void OnWords() { m_status.ShowWords(m_page.GetWindowText()); }

    /// Leaving the scene takes every desk along. The application lets go of its main window first, and then closes only
    /// the frame that it knew.
    void OnClose()
    {
        if (!AfxGetApp()->m_pMainWnd)
            CloseOtherDesks();
        GAXTopLevelFrame::OnClose();
    }

    void CloseOtherDesks()
    {
        // Each DestroyWindow takes a desk off the list of top-level frames, so the loop walks a
        // copy.
        CObList desks;
        GetCopyTLFList(desks);
        for (CObject* pDesk : desks)
        {
            // This desk is left out because OnClose is still running in it; the base class closes
            // it afterwards.
            if (pDesk != this)
                static_cast<CWnd*>(pDesk)->DestroyWindow();
        }
        // Each desk that ends hands the main window on to another, which the application has no more.
        AfxGetApp()->m_pMainWnd = nullptr;
    }

    void OnLock()
    {
        // Read before the loop, since IsLocked looks at the first bar and its answer changes as
        // soon as that bar has been set.
        const bool bWasLocked = IsLocked();
        for (TextBar& bar : m_bars)
            bar.EnableFloating(bWasLocked);
    }

    std::array<TextBar, std::size(kPanels)> m_bars;
    // The edit control uses this font without owning it. Members are destroyed in reverse order,
    // so the font must stay declared before m_page to outlive it.
    CFont m_font;
    CEdit m_page;
    WritingStatus m_status;

    DECLARE_MESSAGE_MAP()
};

// The two ranges cover every ID from the Synopsis to Research, and BarOf indexes m_bars with
// whatever arrives. An ID between them that is no bar would reach past the table.
BEGIN_MESSAGE_MAP(WritingFrame, GAXTopLevelFrame)
    ON_WM_SETFOCUS()
    ON_COMMAND_RANGE(ID_BAR_SYNOPSIS, ID_BAR_RESEARCH, &WritingFrame::OnShowBar)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BAR_SYNOPSIS, ID_BAR_RESEARCH, &WritingFrame::OnUpdateShowBar)
    ON_COMMAND(ID_BARS_LOCK, &WritingFrame::OnLock)
    ON_UPDATE_COMMAND_UI(ID_BARS_LOCK, &WritingFrame::OnUpdateLock)
    ON_COMMAND(ID_BARS_NEW_DESK, &WritingFrame::OnNewDesk)
    ON_COMMAND(ID_BARS_CLOSE_DESK, &WritingFrame::OnCloseDesk)
    ON_COMMAND(ID_BARS_CLOSE_ALL_DESKS, &WritingFrame::OnCloseAllDesks)
    ON_COMMAND(ID_APP_EXIT, &WritingFrame::OnCloseAllDesks)
    ON_WM_CLOSE()
    ON_COMMAND(ID_BARS_CHECK, &WritingFrame::OnCheck)
    ON_UPDATE_COMMAND_UI(ID_BARS_CHECK, &WritingFrame::OnUpdateCheck)
    ON_COMMAND(ID_BARS_WORDS, &WritingFrame::OnWords)
END_MESSAGE_MAP()

CFrameWnd* CreateDesk()
{
    CFrameWnd* pFrame = CreateSceneFrame<WritingFrame>(IDR_BARS, CSize(900, 640));
    // The bars can be arranged only after creation has succeeded. On failure the null pointer is
    // passed on, and OnNewDesk tests for it.
    if (pFrame)
        static_cast<WritingFrame*>(pFrame)->ArrangeBars();
    return pFrame;
}

const Scene scene(L"bars", L"Control &Bars", &CreateDesk);
} // namespace
} // namespace Showcase
