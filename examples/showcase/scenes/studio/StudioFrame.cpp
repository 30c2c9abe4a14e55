// A drawing desk with a studio: tool pages in barlets at the sides. Drag a tab out to make a barlet of its own, drag
// a barlet by its gripper, and double-click a floating caption to send its pages back.

#include <app/Scene.h>
#include <scenes/studio/StudioIds.h>

#include <OrvelFramework/Controls.h>
#include <OrvelUI/bars/frames/GAXFrameWnd.h>
#include <OrvelUI/bars/studio/GAXStudio.h>

#include <functional>

namespace Showcase
{
namespace
{
struct PageText
{
    int nID;
    LPCWSTR pszTitle;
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
    explicit ListPage(const PageText& text) : Page(text.nID, text.pszTitle), m_pszLines(text.pszLines) {}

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
        if (m_list.m_hWnd)
            m_list.MoveWindow(CRect(0, 0, nWidth, nHeight), TRUE);
    }

private:
    LPCWSTR m_pszLines;
    CListBox m_list;
};

/// The desk between the barlets: a note and the studio's commands.
class Desk : public CWnd
{
public:
    std::function<void(UINT)> onCommand;

    BOOL Open(CWnd& parent)
    {
        if (!Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &parent, AFX_IDW_PANE_FIRST))
            return FALSE;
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
        return TRUE;
    }

    void OnSize(UINT, int cx, int)
    {
        const int nGap = Scaled(8), nWidth = Scaled(100), nHeight = Scaled(24);
        int x = nGap;
        for (CButton* pButton : {&m_show, &m_hide, &m_save})
        {
            pButton->MoveWindow(CRect(x, nGap, x + nWidth, nGap + nHeight), TRUE);
            x += nWidth + nGap;
        }
        m_notes.MoveWindow(CRect(nGap, 2 * nGap + nHeight, std::max(cx - nGap, nGap), 2 * nGap + 2 * nHeight), TRUE);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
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
        m_desk.onCommand = [this](UINT nID) { OnStudioCommand(nID); };
        m_pStudio = std::make_unique<GAXStudio::Manager>(false);
        m_pStudio->Create(this, CSize(Scaled(170), Scaled(260)));
        for (const PageText& text : kPages)
            m_pStudio->AddPage(new ListPage(text));
        m_pStudio->DefaultLayout();
        return 0;
    }

    void OnStudioCommand(UINT nID)
    {
        if (nID == ID_STUDIO_SHOW)
            m_pStudio->Show(true);
        else if (nID == ID_STUDIO_HIDE)
            m_pStudio->Show(false);
        RecalcLayout();
    }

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
    std::unique_ptr<GAXStudio::Manager> m_pStudio;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StudioFrame, GAXFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const Scene scene(L"studio", L"S&tudio", [] { return CreateSceneFrame<StudioFrame>(IDR_SHOWCASE, CSize(900, 620)); });
} // namespace
} // namespace Showcase
