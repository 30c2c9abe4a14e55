// Templates, and the application's documents as a whole.

#include <OrvelFramework/Document.h>

#include "Creation.h"

#include <OrvelFramework/App.h>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    for (CDocument* pDoc : m_documents)
        pDoc->m_pDocTemplate = nullptr;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc->m_pDocTemplate)
        pDoc->m_pDocTemplate->RemoveDocument(pDoc);
    pDoc->m_pDocTemplate = this;
    m_documents.push_back(pDoc);
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (std::erase(m_documents, pDoc) > 0)
        pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::OpenNewDocument(BOOL bMakeVisible)
{
    constexpr int NAME_LINE = 1;
    std::unique_ptr<CDocument> pDoc(CreateAs<CDocument>(m_pDocClass));
    if (!pDoc)
        return nullptr;
    AddDocument(pDoc.get());

    CString strNames;
    CString strName;
    if (!strNames.LoadString(m_nIDResource) || !AfxExtractSubString(strName, strNames, NAME_LINE) || strName.IsEmpty())
        strName.LoadString(AFX_IDS_UNTITLED);
    pDoc->SetTitle(CString::Formatted(L"%s %d", strName, m_nNewDocuments + 1));
    if (!pDoc->OnNewDocument())
        return nullptr;

    // A view that is made and lost again with a failing frame must not take the document with it.
    const BOOL bAutoDelete = std::exchange(pDoc->m_bAutoDelete, FALSE);
    CFrameWnd* pFrame = CreateNewFrame(pDoc.get(), nullptr);
    if (!pFrame)
        return nullptr;
    pDoc->m_bAutoDelete = bAutoDelete;
    ++m_nNewDocuments;

    CDocument* pOpened = pDoc.release();
    InitialUpdateFrame(pFrame, pOpened, bMakeVisible);
    return pOpened;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context{m_pViewClass, pDoc, this, pOther};
    CFrameWnd* pFrame = CreateAs<CFrameWnd>(m_pFrameClass);
    return pFrame && pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)
               ? pFrame
               : nullptr;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* /*pDoc*/, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(bMakeVisible);
}

// ---- The application

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_docTemplates.emplace_back(pTemplate);
}

std::vector<CDocument*> CWinApp::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const auto& pTemplate : m_docTemplates)
        std::ranges::copy(pTemplate->GetDocuments(), std::back_inserter(documents));
    return documents;
}

bool CWinApp::ForEachDocument(const std::function<bool(CDocument&)>& visit) const
{
    for (CDocument* pDoc : GetDocuments())
    {
        if (std::ranges::count(GetDocuments(), pDoc) > 0 && !visit(*pDoc))
            return false;
    }
    return true;
}

BOOL CWinApp::SaveAllModified()
{
    return ForEachDocument(&CDocument::SaveModified);
}

void CWinApp::CloseAllDocuments()
{
    ForEachDocument([](CDocument& doc) {
        doc.OnCloseDocument();
        return true;
    });
}

void CWinApp::UnlockApp()
{
    if (m_nLocks > 0 && --m_nLocks == 0 && !m_bUserControl && m_pMainWnd)
        m_pMainWnd->DestroyWindow();
}
