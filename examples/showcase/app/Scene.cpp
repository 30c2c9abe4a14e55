/*
 * Keeps the list of scenes and builds their frames, still hidden, centred in the work area. Each
 * Scene object puts itself into the list from its constructor, and the menu and the search by name
 * read that list. LoadSceneFrame takes its size from the caller, while CreatePageFrame wraps a
 * frame around a dialog and takes the size from the dialog. Both answer null when a window cannot
 * be made.
 */
#include <app/Scene.h>

#include <OrvelUI/foundation/GAXUtil.h>

#include <algorithm>

namespace Showcase
{
namespace
{
// A static inside a function is made on first use, so scenes defined in other files can register
// in whatever order their initialisers run.
std::vector<const Scene*>& Scenes()
{
    static std::vector<const Scene*> s_scenes;
    return s_scenes;
}

std::wstring_view NameOf(const Scene* pScene)
{
    return pScene->pszName;
}

// A size larger than the work area is cut down to it. In a work area of 1920 by 1040 at the
// origin, 1000 by 700 lands at 460, 170.
void CentreOnScreen(CWnd& wnd, CSize size)
{
    CRect rcWork;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    const int cx = std::min<int>(size.cx, rcWork.Width());
    const int cy = std::min<int>(size.cy, rcWork.Height());
    wnd.MoveWindow(rcWork.CenterPoint().x - cx / 2, rcWork.CenterPoint().y - cy / 2, cx, cy);
}

// Owns the dialog that fills it. CreatePage comes after LoadFrame, because the page needs the
// frame's window as its parent.
class PageFrame : public CFrameWnd
{
public:
    explicit PageFrame(std::unique_ptr<CDialog> pPage) : m_pPage(std::move(pPage)) {}

    bool CreatePage(UINT nIDTemplate)
    {
        if (!m_pPage->Create(nIDTemplate, this))
            return false;

        // The page still has its template's size here. Borders, caption and one menu row are added
        // around it, so the client area fits the page.
        CRect rc;
        m_pPage->GetWindowRect(&rc);
        ::AdjustWindowRectEx(&rc, GetStyle(), TRUE, GetExStyle());
        // The layout gives the room left over by the bars to the child with this identifier, so it
        // is set before RecalcLayout.
        m_pPage->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
        m_pPage->ShowWindow(SW_SHOWNA);
        CentreOnScreen(*this, rc.Size());
        RecalcLayout();
        return true;
    }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Only the page's own handlers are asked: a dialog would pass the command back to its owner.
        return m_pPage->CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
               CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

private:
    void OnSetFocus(CWnd*)
    {
        // The frame can get the focus while the page has no window.
        if (m_pPage->m_hWnd)
            m_pPage->SetFocus();
    }

    std::unique_ptr<CDialog> m_pPage;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PageFrame, CFrameWnd)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()
} // namespace

Scene::Scene(LPCWSTR pszSceneName, LPCWSTR pszMenuText, CFrameWnd* (*pfnCreate)())
    : pszName(pszSceneName), pszTitle(pszMenuText), create(pfnCreate)
{
    // Inserting at the upper bound keeps the list sorted at all times; a scene with a name already
    // present goes behind the earlier one, and Find answers the earlier.
    Scenes().insert(std::ranges::upper_bound(Scenes(), NameOf(this), {}, NameOf), this);
}

const std::vector<const Scene*>& Scene::All()
{
    return Scenes();
}

const Scene* Scene::Find(std::wstring_view name)
{
    const auto found = std::ranges::find(Scenes(), name, NameOf);
    return found == Scenes().end() ? nullptr : *found;
}

CFrameWnd* LoadSceneFrame(CFrameWnd* pFrame, UINT nIDResource, CSize size)
{
    if (!pFrame->LoadFrame(nIDResource, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN))
        return nullptr;
    CentreOnScreen(*pFrame, CSize(Scaled(size.cx), Scaled(size.cy)));
    return pFrame;
}

CFrameWnd* CreatePageFrame(std::unique_ptr<CDialog> pPage, UINT nIDTemplate, UINT nIDResource)
{
    auto* pFrame = new PageFrame(std::move(pPage));
    if (!pFrame->LoadFrame(nIDResource, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN))
        return nullptr;
    if (pFrame->CreatePage(nIDTemplate))
        return pFrame;
    // The frame is ended through its window and not with delete, as a CFrameWnd frees itself when
    // its window goes.
    pFrame->DestroyWindow();
    return nullptr;
}

int Scaled(int nPixels)
{
    return GAXUtil::ScaleToScreen(nPixels);
}
} // namespace Showcase
