#include <OrvelFramework/Document.h>

#include <OrvelFramework/App.h>

IMPLEMENT_DYNCREATE(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCWSTR pszTitle)
{
    m_strTitle = pszTitle;
    UpdateFrameTitles();
}

void CDocument::UpdateFrameTitles() const
{
    for (CFrameWnd* pFrame : GetFrames())
        pFrame->OnUpdateFrameTitle();
}

// ---- Views

void CDocument::AddView(CView* pView)
{
    if (pView->m_pDocument == this)
        return;
    if (pView->m_pDocument)
        pView->m_pDocument->RemoveView(pView);
    pView->m_pDocument = this;
    m_viewList.AddTail(pView);
    UpdateFrameTitles();
}

void CDocument::RemoveView(CView* pView)
{
    const POSITION pos = m_viewList.Find(pView);
    if (!pos)
        return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;

    if (m_viewList.IsEmpty() && m_bAutoDelete && !m_bClosing)
        OnCloseDocument();
    else
        UpdateFrameTitles();
}

std::vector<CFrameWnd*> CDocument::GetFrames() const
{
    std::vector<CFrameWnd*> frames;
    for (const CView* pView : m_viewList)
    {
        if (CFrameWnd* pFrame = pView->GetParentFrame(); pFrame && std::ranges::count(frames, pFrame) == 0)
            frames.push_back(pFrame);
    }
    return frames;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (POSITION pos = GetFirstViewPosition(); pos;)
    {
        if (CView* pView = GetNextView(pos); pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

// ---- Closing

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;

    CString strPrompt;
    strPrompt.LoadString(AFX_IDP_ASK_TO_SAVE);
    strPrompt.Replace(L"%1", m_strTitle);
    const int nAnswer = AfxMessageBox(strPrompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE);
    return nAnswer == IDYES ? DoFileSave() : nAnswer == IDNO;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    const bool bShownElsewhere = std::ranges::any_of(GetFrames(), [&](auto* pOther) { return pOther != pFrame; });
    return bShownElsewhere || SaveModified();
}

void CDocument::OnCloseDocument()
{
    m_bClosing = true;
    // One frame may take another with it, so they are looked for anew each time.
    for (size_t nLeft = GetFrames().size(); nLeft > 0 && !GetFrames().empty(); --nLeft)
    {
        CFrameWnd* pFrame = GetFrames().front();
        PreCloseFrame(pFrame);
        pFrame->DestroyWindow();
    }
    m_bClosing = false;
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           (m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo));
}
