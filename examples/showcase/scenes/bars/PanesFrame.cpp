// A harbour log: two panes that share their room through a splitter, under title bars, with a context menu of images
// and a menu of the user's favourites.

#include <app/Scene.h>
#include <app/StatusLine.h>
#include <scenes/bars/PanesIds.h>

#include <OrvelCommon/KTBitmap.h>
#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTText.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelUI/bars/frames/GAXTitleBar.h>
#include <OrvelUI/bars/frames/GAXTitleDialog.h>
#include <OrvelUI/bars/frames/GAXTitleWnd.h>
#include <OrvelUI/bars/menus/GAXFavouritesMenu.h>
#include <OrvelUI/bars/menus/GAXImageListMenu.h>
#include <OrvelUI/bars/splitters/GAXAutoSplitter.h>

#include <algorithm>

namespace Showcase
{
namespace
{
constexpr COLORREF kTitleColour = RGB(22, 58, 98);
constexpr COLORREF kTitleText = RGB(255, 255, 255);
// Pixels of this colour in the log's image strip become transparent.
constexpr COLORREF kImageMask = RGB(255, 0, 255);
constexpr int kLogImage = 16;

constexpr LPCWSTR kEntries[] = {
    L"05:40  Wind NE 3, sky clearing over the sands",
    L"06:12  High water, 4.8 m at the slipway",
    L"07:05  Ferry aground at the second withy",
    L"09:30  Harbour master walks to the end of the pier and back",
    L"12:31  Low water, 0.9 m; the path shows from the lighthouse",
    L"13:10  A woman in a wrongly buttoned coat sets out on foot",
    L"14:45  Flood begins; the withies go under one by one",
    L"18:40  High water, 4.6 m",
};

/// A titled text under the splitter.
class NotesPane : public CWnd
{
public:
    // Each window is created only if the one before it succeeded, and the pane comes first because
    // the other two are its children. The empty rectangles do not matter, as OnSize places the
    // children.
    bool Open(CWnd& parent)
    {
        constexpr LPCWSTR kNotes = L"Walk the withies from the slipway, never across the gully.\r\nNinety minutes "
                                   L"before the flood, and not one more.";
        if (!CreateEx(0, AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &parent, IDC_PANES_NOTES) ||
            !m_title.Create(L"Notes for the next crossing", this, CRect()) ||
            !m_text.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", kNotes, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                             CRect(), this, 2))
            return false;
        // A control created from its bare window class would otherwise show the old system font.
        m_text.SetFont(KTGuiFont::Instance());
        return true;
    }

private:
    void OnSize(UINT nType, int cx, int cy)
    {
        CWnd::OnSize(nType, cx, cy);
        // In a very low pane the title takes all the height and the text gets none, never a
        // negative height. At 96 DPI a pane of 100 gives 22 to the title and 78 to the text; one
        // of 15 gives 15 and 0.
        const int nTitle = std::min(cy, Scaled(22));
        m_title.MoveWindow(0, 0, cx, nTitle);
        m_text.MoveWindow(0, nTitle, cx, cy - nTitle);
    }

    GAXTitleWnd m_title;
    CWnd m_text;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotesPane, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

/// The frame's client: a title bar over the log and the notes, which the splitter divides.
class LogView : public CWnd
{
public:
    // Must succeed before the grip type is used. The identifier AFX_IDW_PANE_FIRST makes the
    // frame's layout fill its free room with this view. The splitter is created here but learns
    // which windows it divides in OnSize.
    bool Open(CWnd& frame)
    {
        if (!CreateEx(0, AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &frame, AFX_IDW_PANE_FIRST) ||
            !m_title.Create(this, CRect(), WS_CHILD | WS_VISIBLE) || !OpenLog() || !m_notes.Open(*this) ||
            !m_splitter.Create(AfxRegisterWndClass(0), L"", WS_CHILD, CRect(), this, IDC_PANES_SPLITTER))
            return false;

        // The size is in tenths of a point, so this is 12 points. The font is made only to read
        // back a LOGFONT with the height worked out for the screen, which is then made bold.
        m_titleFont.CreatePointFont(120, L"Tahoma");
        LOGFONTW bold;
        m_titleFont.GetLogFont(&bold);
        // The CFont has to give up its first font before it can take the second.
        m_titleFont.DeleteObject();
        bold.lfWeight = FW_BOLD;
        m_titleFont.CreateFontIndirect(&bold);
        // The line of text holds just the font's handle, so m_titleFont is a member and keeps the
        // font alive beyond this method.
        m_title.SetTitle(new GAXTitleBar::tagTextLine{L"Harbour Log  \x2013  St Aldric Slipway",
                                                      static_cast<HFONT>(m_titleFont.m_hObject), Scaled(12), Scaled(7),
                                                      kTitleText},
                         1);

        // The strip is cut into images 16 pixels wide, which the context menu picks by index.
        m_images.Create(IDB_PANES_LOG_IMAGES, kLogImage, 2, kImageMask);
        // Loaded before a grip is chosen, because SetGripType hands this image over when the
        // bitmap grip is wanted.
        m_pGrip = new KTBitmap;
        m_pGrip->Create(AfxGetResourceHandle(), IDR_PANES_GRIP, L"PNG");
        SetGripType(GAXAutoSplitter::GripGradient);
        return true;
    }

    // The bitmap grip is selected by giving the splitter an image, the others by their number. The
    // type is remembered here so that the menu can mark the current one.
    void SetGripType(int nGripType)
    {
        if (nGripType == GAXAutoSplitter::GripBitmap)
            m_splitter.SetGripImage(m_pGrip);
        else
            m_splitter.SetGripType(nGripType);
        m_nGripType = nGripType;
    }

    int GetGripType() const { return m_nGripType; }

private:
    bool OpenLog()
    {
        if (!m_log.CreateEx(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, CRect(), this,
                            IDC_PANES_LOG))
            return false;
        m_log.SetFont(KTGuiFont::Instance());
        // The list box has no LBS_SORT style, so the entries stay in the order of the array.
        for (LPCWSTR pszEntry : kEntries)
            m_log.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszEntry));
        // Indices start at zero, so this selects the high water of 06:12.
        m_log.SendMessage(LB_SETCURSEL, 1);
        return true;
    }

    /// The log keeps its height, and the notes take the rest.
    void OnSize(UINT nType, int cx, int cy)
    {
        CWnd::OnSize(nType, cx, cy);
        const int nTitle = Scaled(32);
        const int nMargin = Scaled(8);
        m_title.MoveWindow(0, 0, cx, nTitle);

        const int nTop = nTitle + nMargin;
        // What is left for the log and the notes together, after title, margins and gap. It stops
        // at zero, as a negative upper bound would break the clamp below.
        const int nRoom = std::max(cy - nTop - nMargin - GAXAutoSplitter::kGap, 0);
        // The first layout gives the log three fifths: of 450 pixels it gets 270 and the notes
        // 180. Later the log's present height is read from its window, so a position the user
        // dragged the splitter to survives a resize, cut down only when the room is smaller.
        const int nLog = m_bLaidOut ? std::clamp(m_log.GetWindowRect().Height(), 0, nRoom) : nRoom * 3 / 5;
        m_log.MoveWindow(nMargin, nTop, cx - 2 * nMargin, nLog);
        m_notes.MoveWindow(nMargin, nTop + nLog + GAXAutoSplitter::kGap, cx - 2 * nMargin, nRoom - nLog);
        // Done after both windows have moved, so that the splitter meets them at their new places.
        m_splitter.SetSplitterTargets(&m_log, &m_notes, 0);
        // When there was no room the log has shrunk to nothing. Forgetting the layout then makes
        // the next usable size start again from three fifths, not from a height of zero.
        m_bLaidOut = nRoom > 0;
    }

    void OnContextMenu(CWnd* pWnd, CPoint point)
    {
        // The message also climbs up from the other children, and only the log has a menu here.
        if (HandleOf(pWnd) != m_log.m_hWnd)
            return;
        // Both coordinates are -1 when the menu is called from the keyboard, so it opens a little
        // inside the log's corner.
        if (point.x == -1 && point.y == -1)
            point = m_log.GetWindowRect().TopLeft() + CSize(Scaled(20), Scaled(20));

        // Each command's identifier is also that of its text in the string table. The last
        // argument is the index of the image, and the separator passes -1 because it has none.
        GAXImageListMenu menu(m_images);
        menu.CreatePopupMenu();
        menu.AddMenuItem(MF_STRING, ID_PANES_CUT, ID_PANES_CUT, 0);
        menu.AddMenuItem(MF_STRING, ID_PANES_COPY, ID_PANES_COPY, 1);
        menu.AddMenuItem(MF_STRING, ID_PANES_PASTE, ID_PANES_PASTE, 2);
        menu.AddMenuItem(MF_SEPARATOR, 0, L"", -1);
        menu.AddMenuItem(MF_STRING | (m_bMarked ? MF_CHECKED : 0), ID_PANES_MARK, ID_PANES_MARK, 3);
        menu.AddMenuItem(MF_STRING | MF_GRAYED, ID_PANES_DELETE, ID_PANES_DELETE, 4);
        // With TPM_RETURNCMD the choice comes back as the result and no WM_COMMAND is sent, so it
        // is handled right here. Zero means that the menu was dismissed.
        const UINT nChosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this);
        if (nChosen == ID_PANES_MARK)
            m_bMarked = !m_bMarked;
        if (nChosen != 0)
            ReportChoice(nChosen);
    }

    void ReportChoice(UINT nID)
    {
        CString strPrompt = KTResString(nID);
        // Keeps what follows the line break, so "Copies the entry\nCopy" would give "Copy".
        // Without a break Find answers -1, the start becomes 0 and the whole text stays.
        strPrompt = strPrompt.Mid(strPrompt.Find(L'\n') + 1);
        CString strText;
        strText.Format(KTResString(IDS_PANES_CHOSEN), static_cast<LPCWSTR>(strPrompt));
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SetMessageText(strText);
    }

    GAXTitleBar m_title{kTitleColour};
    CFont m_titleFont;
    CWnd m_log;
    NotesPane m_notes;
    GAXAutoSplitter m_splitter;
    CImageList m_images;
    Kernel::CPtr<KTBitmap> m_pGrip;
    int m_nGripType = GAXAutoSplitter::GripGradient;
    // False until a layout has had room to divide.
    bool m_bLaidOut = false;
    // Lives only in this view; the context menu shows it as a check mark and toggles it.
    bool m_bMarked = true;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LogView, CWnd)
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

class PanesFrame : public CFrameWnd
{
private:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        // The view is opened only if the status bar exists. A false answer makes the frame's
        // creation fail, and the scene then has no frame.
        return m_status.Create(STATUSCLASSNAMEW, L"", WS_VISIBLE, CRect(), this, AFX_IDW_STATUS_BAR) &&
               m_view.Open(*this);
    }

    void OnSetFocus(CWnd*) { m_view.SetFocus(); }

    // The distance from the first command is used directly as the grip type, so the commands must
    // keep the same order as the splitter's grip constants. OnUpdateSplitterLook relies on the
    // same match.
    void OnSplitterLook(UINT nID) { m_view.SetGripType(static_cast<int>(nID - ID_PANES_SPLIT_LINE)); }
    void OnUpdateSplitterLook(CCmdUI* pCmdUI)
    {
        pCmdUI->SetRadio(static_cast<int>(pCmdUI->m_nID - ID_PANES_SPLIT_LINE) == m_view.GetGripType());
    }

    void OnTideTimes()
    {
        GAXTitleDialog dialog(IDD_PANES_TIDES, L"Tides at St Aldric, today");
        dialog.DoModal();
    }

    void OnFavourites()
    {
        GAXFavouritesMenu favourites;
        // If the menu cannot be created, a message in the status bar takes its place.
        if (!favourites.Create(true))
        {
            SetMessageText(IDS_PANES_NO_FAVOURITES);
            return;
        }
        const CRect rcView = m_view.GetWindowRect();
        // The menu opens inside the view, just under the title bar, which is 32 pixels high at 96
        // DPI. The chosen target comes back as text and is only reported, not opened; an empty
        // text is treated as no choice.
        const CString strTarget =
            favourites.RunMenu(TPM_LEFTALIGN, rcView.left + Scaled(24), rcView.top + Scaled(40), this, nullptr);
        if (strTarget.IsEmpty())
        {
            SetMessageText(IDS_PANES_NO_FAVOURITE);
            return;
        }
        CString strText;
        strText.Format(KTResString(IDS_PANES_LEADS_TO), static_cast<LPCWSTR>(strTarget));
        SetMessageText(strText);
    }

    LogView m_view;
    StatusLine m_status;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PanesFrame, CFrameWnd)
    ON_WM_SETFOCUS()
    ON_COMMAND_RANGE(ID_PANES_SPLIT_LINE, ID_PANES_SPLIT_GRIP, &PanesFrame::OnSplitterLook)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PANES_SPLIT_LINE, ID_PANES_SPLIT_GRIP, &PanesFrame::OnUpdateSplitterLook)
    ON_COMMAND(ID_PANES_TIDE_TIMES, &PanesFrame::OnTideTimes)
    ON_COMMAND(ID_PANES_FAVOURITES, &PanesFrame::OnFavourites)
END_MESSAGE_MAP()

const Scene scene(L"panes", L"Split &Panes and Titles",
                  [] { return CreateSceneFrame<PanesFrame>(IDR_PANES, CSize(720, 560)); });
} // namespace
} // namespace Showcase
