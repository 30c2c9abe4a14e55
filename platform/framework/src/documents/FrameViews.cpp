// A frame's view and document, and how it closes.

#include <OrvelFramework/Document.h>

#include "Creation.h"

#include <OrvelFramework/App.h>

// ---- Views

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT /*pCreate*/, CCreateContext* pContext)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return TRUE;
    CWnd* pView = CreateAs<CWnd>(pContext->m_pNewViewClass);
    return pView && pView->Create(nullptr, nullptr, WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST, pContext);
}

void CFrameWnd::SetActiveView(CView* pView, BOOL bNotify)
{
    if (pView == m_pViewActive)
        return;
    if (pView && pView->m_pActiveIn)
        pView->m_pActiveIn->SetActiveView(nullptr, FALSE);

    CView* pOld = std::exchange(m_pViewActive, pView);
    if (pOld)
        pOld->m_pActiveIn = nullptr;
    if (pView)
        pView->m_pActiveIn = this;

    if (pOld && bNotify)
        pOld->OnActivateView(FALSE, pView, pOld);
    if (pView && bNotify)
        pView->OnActivateView(TRUE, pView, pOld);
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(BOOL bMakeVisible)
{
    if (!m_pViewActive)
        SetActiveView(dynamic_cast<CView*>(GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE)), FALSE);
    OnUpdateFrameTitle();
    SendInitialUpdate();
    if (!bMakeVisible)
        return;
    ActivateFrame();
    if (m_pViewActive)
        m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (m_pViewActive && ::GetFocus() == m_hWnd)
        m_pViewActive->SetFocus();
}

BOOL CFrameWnd::RouteWithinFrame(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) ||
           CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnWindowNew()
{
    CFrameWnd* pActive = GetActiveFrame();
    CDocument* pDoc = pActive->GetActiveDocument();
    CDocTemplate* pTemplate = pDoc ? pDoc->GetDocTemplate() : nullptr;
    if (CFrameWnd* pFrame = pTemplate ? pTemplate->CreateNewFrame(pDoc, pActive) : nullptr)
        pTemplate->InitialUpdateFrame(pFrame, pDoc, TRUE);
}

// ---- The title

void CFrameWnd::OnUpdateFrameTitle()
{
    const CDocument* pDoc = GetActiveDocument();
    if (!pDoc || !(GetStyle() & FWS_ADDTOTITLE))
        return;

    CString strDocument = pDoc->GetTitle();
    if (const std::vector<CFrameWnd*> frames = pDoc->GetFrames(); frames.size() > 1)
        strDocument +=
            CString::Formatted(L":%d", static_cast<int>(std::ranges::find(frames, this) - frames.begin()) + 1);
    AfxSetWindowText(m_hWnd, GetTitleWith(strDocument));
}

CString CFrameWnd::GetTitleWith(const CString& strDocument) const
{
    return m_strTitle.IsEmpty() ? strDocument : strDocument + L" - " + m_strTitle;
}

// ---- Closing

void CFrameWnd::OnClose()
{
    TryClose();
}

BOOL CFrameWnd::OnQueryEndSession()
{
    return AfxGetApp()->m_pMainWnd != this || AfxGetApp()->SaveAllModified();
}

bool CFrameWnd::TryClose()
{
    // The questions may end the frame: the host's saving may close it, or a close may come while a prompt waits.
    const WindowWatch watch(*this);
    const bool bMayClose = CanClose();
    if (!watch.IsAlive())
        return true;
    if (!bMayClose)
        return false;

    if (CWinApp& app = *AfxGetApp(); app.m_pMainWnd == this)
    {
        const bool bOthersMayClose = CanCloseOtherDocuments();
        if (!watch.IsAlive())
            return true;
        if (!bOthersMayClose)
            return false;
        app.HideApplication();
        app.CloseAllDocuments();
        if (!app.CanExitApp())
            app.m_bUserControl = false;
        if (!watch.IsAlive() || !app.CanExitApp())
            return true;
    }
    CloseWithDocument();
    return true;
}

bool CFrameWnd::CanClose()
{
    if (m_lpfnCloseProc && !m_lpfnCloseProc(this))
        return false;
    CDocument* pDoc = GetActiveDocument();
    return !pDoc || pDoc->CanCloseFrame(this);
}

/// The main window takes all documents with it, and CanClose has asked only one that no other frame shows.
bool CFrameWnd::CanCloseOtherDocuments()
{
    const CDocument* pActive = GetActiveDocument();
    if (!pActive || pActive->GetFrames().size() > 1)
        return AfxGetApp()->SaveAllModified();
    return AfxGetApp()->ForEachDocument([&](CDocument& doc) { return &doc == pActive || doc.SaveModified(); });
}

void CFrameWnd::CloseWithDocument()
{
    CDocument* pDoc = GetActiveDocument();
    if (pDoc && pDoc->m_bAutoDelete)
    {
        if (pDoc->GetFrames() == std::vector{this})
            return pDoc->OnCloseDocument();
        pDoc->PreCloseFrame(this);
    }
    DestroyWindow();
}
