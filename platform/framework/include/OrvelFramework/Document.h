#pragma once

// Documents, the views that show them, and the templates that tie both to a kind of frame. Files are the host's
// business: the framework only asks before changes are lost.

#include <OrvelFramework/FrameWnd.h>

#include <vector>

class CDocTemplate;

/// Tells a frame that is being created which view to make, and for which document.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr; ///< The frame that the new one is modelled on, if any.
};

/// A window that shows a document inside a frame. It lives on the heap and deletes itself when its window ends.
class ORVELFRAMEWORK_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    /// Called before the view is first shown. The base calls OnUpdate.
    virtual void OnInitialUpdate();
    /// The document has changed. The base repaints everything.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    /// The base takes the focus when the view becomes the active one.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactivateView);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    /// Commands go to the view, then to its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    CView() = default;

    virtual void OnDraw(CDC* pDC) = 0;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnPaint();
    int OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
    friend class CFrameWnd;

    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pActiveIn = nullptr;
};

/// What the user edits. It lives on the heap and, unless m_bAutoDelete is cleared, is closed and deleted with its last
/// view.
class ORVELFRAMEWORK_API CDocument : public CCmdTarget
{
    DECLARE_DYNCREATE(CDocument)

public:
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    /// Retitles the document's frames too.
    virtual void SetTitle(LPCWSTR pszTitle);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    /// May close the document.
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CView* GetNextView(POSITION& pos) const { return m_viewList.GetNext(pos); }
    /// The frames that hold the views, each once, oldest first.
    std::vector<CFrameWnd*> GetFrames() const;
    /// Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    /// Sets up a new document; FALSE gives it up.
    virtual BOOL OnNewDocument() { return TRUE; }
    /// Asks the user whether to save any changes, and answers whether the document may be closed.
    virtual BOOL SaveModified();
    /// Only the document's last frame needs SaveModified to agree.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    /// Called before each of the document's frames is destroyed.
    virtual void PreCloseFrame(CFrameWnd*) {}
    /// Destroys the frames without asking, and then deletes the document if m_bAutoDelete is set.
    virtual void OnCloseDocument();

    /// Commands go to the document, then to its template.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE;

protected:
    /// Saves the document when the user has said yes, and answers whether it is saved. The base cannot save.
    virtual BOOL DoFileSave() { return FALSE; }

private:
    friend class CDocTemplate;

    void UpdateFrameTitles() const;

    CString m_strTitle;
    CDocTemplate* m_pDocTemplate = nullptr;
    CList<CView*> m_viewList;
    BOOL m_bModified = FALSE;
    bool m_bClosing = false;
};

/// A kind of document with its frame and view, all three of them creatable classes. Give it to CWinApp::AddDocTemplate.
///
/// The resource identifier names the frames' menu, icon and accelerators, and a string whose second line is what new
/// documents are called.
class ORVELFRAMEWORK_API CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    /// A new, numbered document in a frame of its own, or null.
    CDocument* OpenNewDocument(BOOL bMakeVisible = TRUE);
    /// A hidden frame with a view of the document, or null. `pOther` is the frame that it is modelled on.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    void AddDocument(CDocument* pDoc);
    void RemoveDocument(CDocument* pDoc);
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }

private:
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_documents;
    int m_nNewDocuments = 0;
};
