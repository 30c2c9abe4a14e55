#include <OrvelFramework/Document.h>

#include <OrvelFramework/DC.h>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pActiveIn)
        m_pActiveIn->SetActiveView(nullptr, FALSE);
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
                                           ::GetSysColorBrush(COLOR_WINDOW));
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;
    const auto* pContext = static_cast<CCreateContext*>(pCreate->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::PostNcDestroy()
{
    delete this;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* /*pHint*/)
{
    Invalidate();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnActivateView(BOOL bActivate, CView* /*pActivateView*/, CView* /*pDeactivateView*/)
{
    // Taking the focus would also activate a frame that is in the background.
    if (bActivate && ::GetAncestor(m_hWnd, GA_ROOT) == ::GetActiveWindow() && !::IsChild(m_hWnd, ::GetFocus()))
        SetFocus();
}

int CView::OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message)
{
    const WindowWatch watch(*this);
    const int nAnswer = CWnd::OnMouseActivate(pTopWnd, nHitTest, message);
    CFrameWnd* pFrame = watch.IsAlive() ? GetParentFrame() : nullptr;
    if (!pFrame || nAnswer == MA_NOACTIVATE || nAnswer == MA_NOACTIVATEANDEAT)
        return nAnswer;

    if (pFrame->GetActiveView() == this)
        OnActivateView(TRUE, this, this);
    else
        pFrame->SetActiveView(this);
    return nAnswer;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           (m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo));
}
