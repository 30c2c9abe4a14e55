// A drawing desk with a studio: tool pages in barlets at the sides. Drag a tab out to make a barlet of its own, drag
// a barlet by its gripper, and double-click a floating caption to send its pages back.

#include <app/Scene.h>
#include <scenes/studio/StudioIds.h>

#include <OrvelFramework/Controls.h>
#include <OrvelUI/bars/frames/GAXFrameWnd.h>
#include <OrvelUI/bars/studio/GAXStudio.h>
#include <OrvelUI/foundation/GAXProperties.h>

#include <functional>

namespace Showcase
{
namespace
{
struct PageText
{
    // The layout stores pages by this number, so it must stay unique, and the same from one run to
    // the next. -1 is taken: SetProperties() starts from it when it reads a stored page.
    int nID;
    LPCWSTR pszTitle;
    // Null-terminated strings one after another, closed by an empty one, as ListPage::Init() reads
    // them.
    LPCWSTR pszLines;
};

constexpr PageText kPages[] = {
    {1, L"Layers", L"Ink\0Wash\0Pencil sketch\0Paper\0"},
    {2, L"Brushes", L"Round 2\0Round 6\0Flat 12\0Fan\0Rigger\0"},
    {3, L"Swatches", L"Ultramarine\0Burnt sienna\0Sap green\0Payne's grey\0"},
    {4, L"History", L"New drawing\0Brush stroke\0Brush stroke\0Erase\0"},
};

/// A page: a list of lines that fills it.
class ListPage : public GAXStudio::Page
{
public:
    // Only the pointer to the lines is kept, so the text must outlive the page. The literals in
    // kPages do, as they last for the whole run.
    explicit ListPage(const PageText& text) : Page(text.nID, text.pszTitle), m_pszLines(text.pszLines) {}

    // The list is a child of the page's window, so it is made here and not in the constructor.
    void Init() override
    {
        m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT, CRect(), this,
                      ID_STUDIO_PAGE_LIST);
        for (LPCWSTR p = m_pszLines; *p; p += wcslen(p) + 1)
            m_list.AddString(p);
        SetFont();
    }

    void DoSize(int nWidth, int nHeight, bool /*bDocked*/) override
    {
        // A size that comes before Init() has made the list is ignored.
        if (m_list.m_hWnd)
            m_list.MoveWindow(CRect(0, 0, nWidth, nHeight), TRUE);
    }

private:
    LPCWSTR m_pszLines;
    CListBox m_list;
};

/// A barlet that stores its pages, their order, hidden tabs and the current page: the studio's own layout keeps only
/// where the barlets stand, so a host needs one of these for its pages to come back.
class DeskBarlet : public GAXStudio::Barlet
{
public:
    using Barlet::Barlet;

    // The children are written in tab order, which is how the order of the pages is kept. Hidden
    // pages are written too, with a flag, so that they keep their place. "Current" is an index
    // into this order and not a page ID.
    bool GetProperties(IClassProperty* pNode) const override
    {
        GAXSetPropertyInt(pNode, L"Current", GetCurSel(), -1);
        for (int i = 0; i < GetNumPages(); ++i)
        {
            IClassProperty* pItem = pNode->CreateChild(IClassProperty::ITEM_TAG);
            GAXSetPropertyInt(pItem, L"ID", GetIDFromIndex(i), -1);
            GAXSetPropertyByte(pItem, L"Hidden", IsPageVisible(i) ? 0 : 1, 0);
        }
        return true;
    }

    // Rebuilds the barlet from what GetProperties() wrote. The pages themselves are not created
    // here but looked up in the manager by ID, so they must be in its pool before the state is
    // loaded.
    bool SetProperties(IClassProperty* pNode) override
    {
        for (const IClassProperty* pItem : pNode->GetChildren(IClassProperty::ITEM_TAG))
        {
            int nID = -1;
            bool bHidden = false;
            GAXGetPropertyInt(pItem, L"ID", nID);
            GAXGetPropertyBool(pItem, L"Hidden", bHidden);
            // A page that is gone from the pool, or placed already, is left out.
            GAXStudio::Page* pPage = GetManager()->GetPage(nID);
            // AddPage() gives the index that ShowPageByIndex() needs. A hidden page is therefore
            // added first and then hidden, which keeps its place in the order.
            if (pPage && !GetManager()->GetBarletFromPage(nID))
                ShowPageByIndex(AddPage(pPage, true), bHidden ? 0 : 1, true);
        }
        int nCurrent = 0;
        GAXGetPropertyInt(pNode, L"Current", nCurrent);
        // The stored index may no longer fit, since pages can have been left out above. With
        // "Current" at 2 and only two pages added, the first visible page is selected instead, and
        // the same happens when the stored page is hidden. An empty barlet selects nothing.
        if (GetNumPages() > 0)
            SetCurSel(nCurrent >= 0 && nCurrent < GetNumPages() && IsPageVisible(nCurrent) ? nCurrent : FindFirst());
        return true;
    }

private:
    // Gives 0 when every page is hidden. That is still a valid index, because the caller has made
    // sure that there is at least one page.
    int FindFirst() const
    {
        for (int i = 0; i < GetNumPages(); ++i)
            if (IsPageVisible(i))
                return i;
        return 0;
    }
};

// Makes the studio build its barlets as DeskBarlet. With plain barlets, the pages, their order and
// the hidden tabs would not be stored.
class DeskStudio : public GAXStudio::Manager
{
public:
    GAXStudio::Barlet* AddBarlet(const CSize* pSize, bool bVisible) override
    {
        auto* pBarlet = new DeskBarlet(this);
        // A null pSize stands for the default page size.
        pBarlet->Create(GetFrame(), pSize ? *pSize : GetDefaultPageSize(), bVisible);
        m_barlets.push_back(pBarlet);
        return pBarlet;
    }
};

/// The desk between the barlets: a note and the studio's commands.
class Desk : public CWnd
{
public:
    // Empty until StudioFrame::OnCreate() sets it, after Open(); OnCommand() checks for that.
    std::function<void(UINT)> onCommand;

    BOOL Open(CWnd& parent)
    {
        if (!Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &parent, AFX_IDW_PANE_FIRST))
            return FALSE;
        // The buttons start with empty rectangles and get their places in OnSize(). Their parent
        // is the desk, so their clicks arrive in its OnCommand().
        const auto button = [this](CButton& b, LPCWSTR pszText, UINT nID) {
            b.Create(pszText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(), this, nID);
            b.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        };
        button(m_show, L"&Show Studio", ID_STUDIO_SHOW);
        button(m_hide, L"&Hide Studio", ID_STUDIO_HIDE);
        button(m_save, L"Sa&ve Layout", ID_STUDIO_SAVE);
        m_notes.Create(L"STATIC", L"Drag a tab out of a barlet, or a barlet by its gripper.", WS_CHILD | WS_VISIBLE,
                       CRect(), this, ID_STUDIO_NOTES);
        m_notes.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        return TRUE;
    }

private:
    BOOL OnEraseBkgnd(CDC* pDC)
    {
        pDC->FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_BTNFACE));
        // TRUE tells Windows that the background is done. WS_CLIPCHILDREN, set in Open(), keeps
        // the fill off the buttons and the note.
        return TRUE;
    }

    void OnSize(UINT, int cx, int)
    {
        // Where Scaled() changes nothing, the buttons start at x = 8, 116 and 224 and run from y =
        // 8 to 32, with the note below them from 40 to 64.
        const int nGap = Scaled(8), nWidth = Scaled(100), nHeight = Scaled(24);
        int x = nGap;
        for (CButton* pButton : {&m_show, &m_hide, &m_save})
        {
            pButton->MoveWindow(CRect(x, nGap, x + nWidth, nGap + nHeight), TRUE);
            x += nWidth + nGap;
        }
        // std::max keeps the right edge from passing the left one when the desk is narrower than
        // two gaps.
        m_notes.MoveWindow(CRect(nGap, 2 * nGap + nHeight, std::max(cx - nGap, nGap), 2 * nGap + 2 * nHeight), TRUE);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Hands clicks to the frame, which owns the studio. Other commands, and clicks that come
        // before onCommand is set, take the usual way.
        if (HIWORD(wParam) == BN_CLICKED && onCommand)
        {
            onCommand(LOWORD(wParam));
            return TRUE;
        }
        return CWnd::OnCommand(wParam, lParam);
    }

    CButton m_show, m_hide, m_save;
    CWnd m_notes;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Desk, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

class StudioFrame : public GAXFrameWnd
{
    int OnCreate(LPCREATESTRUCT pCreate)
    {
        if (GAXFrameWnd::OnCreate(pCreate) == -1 || !m_desk.Open(*this))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        // The lambda holds the frame's address. That is sound because m_desk is a member of the
        // frame and does not outlive it.
        m_desk.onCommand = [this](UINT nID) { OnStudioCommand(nID); };
        m_pStudio = std::make_unique<DeskStudio>();
        const CSize sizePage(Scaled(170), Scaled(260));
        // The order of the next steps matters: the manager is created, then all pages go into its
        // pool, and only then is the state loaded. DeskBarlet::SetProperties() leaves out any page
        // that it can't find in the pool.
        m_pStudio->Create(this, sizePage);
        // A page that has never floated would float as tall as the docked barlet that it leaves.
        for (const PageText& text : kPages)
            m_pStudio->AddPage(new ListPage(text))->SetFloatingHeight(sizePage.cy);
        // A page that no stored barlet holds goes to the default barlet.
        if (!m_pStudio->LoadState() || m_pStudio->GetNumBarlets() == 0)
            m_pStudio->DefaultLayout();
        else
            AdoptLostPages();
        m_pStudio->Show(m_pStudio->IsVisible());
        return 0;
    }

    // Covers pages that the stored layout does not know, such as one added to kPages after the
    // layout was saved. Without this they would be in the pool but in no barlet.
    void AdoptLostPages()
    {
        for (int i = 0; i < m_pStudio->GetNumPages(); ++i)
        {
            GAXStudio::Page* pPage = m_pStudio->GetPageFromIndex(i);
            if (m_pStudio->GetBarletFromPage(pPage->GetID()))
                continue;
            GAXStudio::Barlet* pBarlet = m_pStudio->FindDefaultBarlet();
            // Index 0 exists here, because OnCreate() takes this path only when the studio has at
            // least one barlet.
            if (!pBarlet)
                pBarlet = m_pStudio->GetBarletFromIndex(0);
            pBarlet->AddPage(pPage, true);
        }
    }

    void OnStudioCommand(UINT nID)
    {
        if (nID == ID_STUDIO_SHOW)
            m_pStudio->Show(true);
        else if (nID == ID_STUDIO_HIDE)
            m_pStudio->Show(false);
        else if (nID == ID_STUDIO_SAVE)
            m_pStudio->SaveState();
        // The desk fills what the barlets leave, so the frame is laid out again after the studio
        // is shown or hidden.
        RecalcLayout();
    }

    // The state is saved before the base class goes on to destroy the window, while the barlets
    // still stand where the user left them.
    void OnClose()
    {
        if (m_pStudio)
            m_pStudio->SaveState();
        GAXFrameWnd::OnClose();
    }

    // The studio goes first, while the frame's window still exists. The pointer is null when
    // OnCreate() failed before making the studio.
    void OnDestroy()
    {
        if (m_pStudio)
        {
            m_pStudio->Destroy();
            m_pStudio.reset();
        }
        GAXFrameWnd::OnDestroy();
    }

    Desk m_desk;
    // Made as a DeskStudio, so that its AddBarlet() decides the type of the barlets.
    std::unique_ptr<GAXStudio::Manager> m_pStudio;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StudioFrame, GAXFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const Scene scene(L"studio", L"S&tudio", [] { return CreateSceneFrame<StudioFrame>(IDR_SHOWCASE, CSize(900, 620)); });
} // namespace
} // namespace Showcase
