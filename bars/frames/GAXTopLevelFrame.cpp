#include <OrvelUI/bars/frames/GAXTopLevelFrame.h>

#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/bars/frames/FramesIds.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/MessageMap.h>
#include <OrvelFramework/WindowMessages.h>
#include <OrvelKernel/SystemParameters.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(GAXTopLevelFrame, GAXFrameWnd)

CObList GAXTopLevelFrame::s_tlfList;
bool GAXTopLevelFrame::m_bContinueCloseAll = true;

BEGIN_MESSAGE_MAP(GAXTopLevelFrame, GAXFrameWnd)
    ON_WM_ACTIVATE()
    ON_WM_ENABLE()
    ON_WM_CLOSE()
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_COMMAND(ID_WINDOW_NEW, &GAXTopLevelFrame::OnWindowNew)
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, &GAXTopLevelFrame::OnArrangeCommand)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, &GAXTopLevelFrame::OnArrangeCommand)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, &GAXTopLevelFrame::OnArrangeCommand)
END_MESSAGE_MAP()

namespace
{
/// The text of the Window menu's item in the menu bar.
constexpr LPCWSTR kWindowMenuText = L"&Window";
/// Arrange puts more frames than this in this many columns.
constexpr int kArrangeColumns = 3;

CString ItemString(HMENU hMenu, int nPosition)
{
    MENUITEMINFO info{sizeof(info), MIIM_STRING};
    if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info))
        return CString();
    CString strText;
    info.cch += 1;
    info.dwTypeData = strText.GetBuffer(static_cast<int>(info.cch));
    const BOOL bRead = ::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info);
    strText.ReleaseBuffer(bRead ? static_cast<int>(info.cch) : 0);
    return strText;
}

/// The records of removed window entries, given to the entries made next, so that reopening the menu costs nothing.
std::vector<GAXMenuRenderer::MenuItemInfo*>& SpareEntryRecords()
{
    static std::vector<GAXMenuRenderer::MenuItemInfo*> records;
    return records;
}

/// Gives a new entry a spare record, which the menu manager brings up to date with the entry's text.
void ReuseSpareRecord(HMENU hMenu, UINT nEntryID)
{
    std::vector<GAXMenuRenderer::MenuItemInfo*>& spare = SpareEntryRecords();
    while (!spare.empty())
    {
        // The manager frees the records of its own menus when it destroys them.
        const ULONG_PTR nRecord = reinterpret_cast<ULONG_PTR>(spare.back());
        spare.pop_back();
        if (GAXMenuRenderer::MenuItemInfo* pRecord = GAXMenuRenderer::RecordOf(nRecord))
        {
            pRecord->m_nCommandID = nEntryID;
            MENUITEMINFO attach{sizeof(attach), MIIM_DATA};
            attach.dwItemData = nRecord;
            ::SetMenuItemInfo(hMenu, nEntryID, FALSE, &attach);
            return;
        }
    }
}

void FillColumn(std::vector<CRect>& rects, int nLeft, int nWidth, int nTop, int nHeight, int nFrames)
{
    for (int i = 0; i < nFrames; ++i)
    {
        const int nFrameHeight = nHeight / nFrames;
        rects.emplace_back(CPoint(nLeft, nTop + i * nFrameHeight), CSize(nWidth, nFrameHeight));
    }
}
} // namespace

BOOL GAXTopLevelFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* /*pParentWnd*/, CCreateContext* pContext)
{
    if (!GAXFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, nullptr, pContext))
        return FALSE;
    s_tlfList.AddTail(this);
    return TRUE;
}

void GAXTopLevelFrame::GetCopyTLFListStatic(CObList& list)
{
    list.RemoveAll();
    for (CObject* pFrame : s_tlfList)
        list.AddTail(pFrame);
}

void GAXTopLevelFrame::SetTLFListStatic(CObList& list)
{
    s_tlfList.RemoveAll();
    for (CObject* pFrame : list)
        s_tlfList.AddTail(pFrame);
}

std::vector<GAXTopLevelFrame*> GAXTopLevelFrame::VisibleFrames()
{
    std::vector<GAXTopLevelFrame*> frames;
    for (CObject* pObject : s_tlfList)
    {
        auto* pFrame = static_cast<GAXTopLevelFrame*>(pObject);
        if (::IsWindow(pFrame->m_hWnd) && ::IsWindowVisible(pFrame->m_hWnd))
            frames.push_back(pFrame);
    }
    return frames;
}

// ---- The Window menu

CMenu* GAXTopLevelFrame::GetWindowMenu()
{
    const HMENU hMenu = ::GetMenu(m_hWnd);
    if (!hMenu)
        return nullptr;
    // Owner-drawn items report no text to MIIM_TYPE, but do to MIIM_STRING.
    for (int nPosition = ::GetMenuItemCount(hMenu) - 1; nPosition >= 0; --nPosition)
    {
        if (ItemString(hMenu, nPosition) == kWindowMenuText)
        {
            if (const HMENU hWindowMenu = ::GetSubMenu(hMenu, nPosition))
                return CMenu::FromHandle(hWindowMenu);
        }
    }
    return nullptr;
}

void GAXTopLevelFrame::UpdateWindowMenu()
{
    const CMenu* pWindowMenu = GetWindowMenu();
    if (!pWindowMenu)
        return;
    const HMENU hMenu = pWindowMenu->m_hMenu;
    for (int nPosition = ::GetMenuItemCount(hMenu) - 1; nPosition >= 0; --nPosition)
    {
        // An item with a sub-menu answers -1, and is no entry.
        MENUITEMINFO info{sizeof(info), MIIM_ID | MIIM_SUBMENU | MIIM_DATA};
        if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info) || info.hSubMenu ||
            info.wID < kFirstWindowEntry)
            continue;
        if (GAXMenuRenderer::MenuItemInfo* pRecord = GAXMenuRenderer::RecordOf(info.dwItemData))
            SpareEntryRecords().push_back(pRecord);
        ::DeleteMenu(hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION);
    }

    const CString strFormat = GAXLoadString(IDS_GAX_WINDOW_ENTRY);
    UINT nEntry = 0;
    for (const GAXTopLevelFrame* pFrame : VisibleFrames())
    {
        const CString strText = CString::Formatted(strFormat, static_cast<int>(nEntry) + 1, pFrame->GetWindowText());
        ::AppendMenu(hMenu, MF_STRING, kFirstWindowEntry + nEntry, strText);
        ReuseSpareRecord(hMenu, kFirstWindowEntry + nEntry);
        ++nEntry;
    }
}

void GAXTopLevelFrame::UpdateWindowEntry(CCmdUI& cmdUI) const
{
    const std::vector<GAXTopLevelFrame*> frames = VisibleFrames();
    const size_t nEntry = cmdUI.m_nID - kFirstWindowEntry;
    cmdUI.Enable(TRUE);
    cmdUI.SetCheck(nEntry < frames.size() && frames[nEntry] == this ? 1 : 0);
}

BOOL GAXTopLevelFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (pHandlerInfo || nID < kFirstWindowEntry)
        return GAXFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (nCode == CN_COMMAND)
    {
        const std::vector<GAXTopLevelFrame*> frames = VisibleFrames();
        const size_t nEntry = nID - kFirstWindowEntry;
        if (nEntry < frames.size() && frames[nEntry] != this)
            frames[nEntry]->ActivateFrame();
    }
    else if (nCode == CN_UPDATE_COMMAND_UI && pExtra)
        UpdateWindowEntry(*static_cast<CCmdUI*>(pExtra));
    return TRUE;
}

BOOL GAXTopLevelFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return GAXFrameWnd::OnCommand(wParam, lParam);
}

LRESULT GAXTopLevelFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITMENUPOPUP)
        UpdateWindowMenu();
    return GAXFrameWnd::WindowProc(message, wParam, lParam);
}

// ---- Arranging

std::vector<CRect> GAXTopLevelFrame::ArrangedRects(UINT nCommandID, const CRect& rcWork, int nCount)
{
    std::vector<CRect> rects;
    if (nCount <= 0)
        return rects;
    const int nWidth = rcWork.Width();
    const int nHeight = rcWork.Height();
    switch (nCommandID)
    {
    case ID_WINDOW_TILE_VERT:
        for (int i = 0; i < nCount; ++i)
            rects.emplace_back(CPoint(rcWork.left + i * (nWidth / nCount), rcWork.top),
                               CSize(nWidth / nCount, nHeight));
        break;
    case ID_WINDOW_TILE_HORZ:
        for (int i = 0; i < nCount; ++i)
            rects.emplace_back(CPoint(rcWork.left, rcWork.top + i * (nHeight / nCount)),
                               CSize(nWidth, nHeight / nCount));
        break;
    case ID_WINDOW_ARRANGE:
        if (nCount <= kArrangeColumns)
        {
            for (int i = 0; i < nCount; ++i)
                FillColumn(rects, rcWork.left + i * (nWidth / nCount), nWidth / nCount, rcWork.top, nHeight, 1);
        }
        else
        {
            const int nColumnWidth = nWidth / kArrangeColumns;
            for (int nColumn = 0; nColumn < kArrangeColumns; ++nColumn)
            {
                const int nFrames = nCount / kArrangeColumns + (nColumn >= kArrangeColumns - nCount % kArrangeColumns);
                FillColumn(rects, rcWork.left + nColumn * nColumnWidth, nColumnWidth, rcWork.top, nHeight, nFrames);
            }
        }
        break;
    default:
        break;
    }
    return rects;
}

BOOL GAXTopLevelFrame::OnArrangeCommand(UINT nID)
{
    const std::vector<CRect> rects = ArrangedRects(nID, Kernel::SPIGetWorkArea(), s_tlfList.GetCount());
    size_t nIndex = 0;
    for (CObject* pObject : s_tlfList)
    {
        const auto* pFrame = static_cast<GAXTopLevelFrame*>(pObject);
        if (nIndex < rects.size() && ::IsWindow(pFrame->m_hWnd))
        {
            const CRect& rc = rects[nIndex];
            ::SetWindowPos(pFrame->m_hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ++nIndex;
    }
    return TRUE;
}

void GAXTopLevelFrame::OnWindowNew()
{
    GAXFrameWnd::OnWindowNew();
}

// ---- Activation, enabling and closing

void GAXTopLevelFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimised)
{
    GAXFrameWnd::OnActivate(nState, pWndOther, bMinimised);
    if (nState != WA_INACTIVE)
        AfxGetApp()->m_pMainWnd = this;
}

void GAXTopLevelFrame::OnEnable(BOOL bEnable)
{
    for (CObject* pObject : s_tlfList)
    {
        const auto* pFrame = static_cast<GAXTopLevelFrame*>(pObject);
        if (pFrame != this && ::IsWindow(pFrame->m_hWnd))
            ::EnableWindow(pFrame->m_hWnd, bEnable);
    }
    GAXFrameWnd::OnEnable(bEnable);
}

void GAXTopLevelFrame::OnClose()
{
    if (s_tlfList.GetCount() <= 1)
    {
        if (!TryClose())
            m_bContinueCloseAll = false;
        return;
    }
    if (!CanClose())
    {
        m_bContinueCloseAll = false;
        return;
    }
    if (CWinApp* pApp = AfxGetApp(); pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = nullptr;
    CloseWithDocument();
}

void GAXTopLevelFrame::OnNcDestroy()
{
    if (const POSITION pos = s_tlfList.Find(this))
        s_tlfList.RemoveAt(pos);
    if (!s_tlfList.IsEmpty())
        AfxGetApp()->m_pMainWnd = static_cast<CWnd*>(s_tlfList.GetTail());
    GAXFrameWnd::OnNcDestroy();
}

void GAXTopLevelFrame::CloseAll()
{
    m_bContinueCloseAll = true;
    // The main window itself, not the active window that stands in for a missing one.
    if (const CWnd* pMain = AfxGetApp()->m_pMainWnd; pMain && ::IsWindow(pMain->m_hWnd))
        ::SendMessage(pMain->m_hWnd, WM_CLOSE, 0, 0);
    while (m_bContinueCloseAll && !s_tlfList.IsEmpty())
    {
        CObject* pLast = s_tlfList.GetTail();
        const HWND hLast = static_cast<GAXTopLevelFrame*>(pLast)->m_hWnd;
        if (!::IsWindow(hLast))
        {
            s_tlfList.RemoveTail(); // A frame whose window has gone without its object's knowledge.
            continue;
        }
        ::SendMessage(hLast, WM_CLOSE, 0, 0);
        // A frame that neither closes nor refuses, such as one kept hidden, would be asked for ever.
        if (!s_tlfList.IsEmpty() && s_tlfList.GetTail() == pLast && ::IsWindow(hLast))
            break;
    }
}
