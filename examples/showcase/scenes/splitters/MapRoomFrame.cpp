// A map room: the left side bar stacks the voyage's pages in one splitter window, the right one has a selector column
// of splitter windows, and the chart table between them is two panes with a grabber strip that the table drags.

#include <app/Scene.h>
#include <scenes/splitters/SplittersIds.h>

#include <OrvelFramework/Controls.h>
#include <OrvelUI/bars/frames/GAXFrameWnd.h>
#include <OrvelUI/bars/splitters/GAXGrabberBar.h>
#include <OrvelUI/bars/splitters/GAXSplitterBar.h>
#include <OrvelUI/foundation/GAXMessages.h>

#include <algorithm>

namespace Showcase
{
namespace
{
// Each string in pszLines ends in a null, and the list as a whole ends in an empty string.
// NewPage() turns this into list box rows under pszTitle.
struct PageText
{
    LPCWSTR pszTitle;
    // Not yet scaled: OnCreate() passes it through Scaled() when it hands the page to a bar.
    int nMinHeight;
    LPCWSTR pszLines;
};

/// A page: a list of lines under a heading.
CWnd* NewPage(CWnd& parent, UINT nID, const PageText& text)
{
    auto* pList = new CListBox;
    pList->Create(WS_CHILD | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, CRect(), &parent, nID);
    pList->SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    pList->AddString(text.pszTitle);
    // p jumps over each string and its null. The literal's own final null then reads as an empty
    // string and ends the loop, so "Port Isel, about 15:00\0Berth 12\0" gives two rows. An empty
    // row in the middle would cut the list short.
    for (LPCWSTR p = text.pszLines; *p; p += wcslen(p) + 1)
        pList->AddString(CString(L"    ") + p);
    return pList;
}

constexpr PageText kVoyage[] = {
    {L"Departure", 60, L"St Aldric, 06:40\0Wind SW 3\0Crew of four\0"},
    {L"Waypoints", 80, L"Gull Rock\0Fairway buoy\0The Narrows\0Outer Mark\0Harbour entrance\0"},
    {L"Arrival", 50, L"Port Isel, about 15:00\0Berth 12\0"},
};

struct SplitterText
{
    // AddPage() names the splitter window by this ID, so it must be unique within the right bar.
    UINT nID;
    LPCWSTR pszName;
    /// The bar takes this width while the splitter window is in front.
    int nWidth;
    PageText pages[2];
};

// Some lists are split into several literals because a digit after \0 would be read as part of an
// octal escape: in one literal, "\019:31" would become the character \01 followed by "9:31". Keep
// the split wherever a row starts with a digit.
const SplitterText kShelves[] = {
    {ID_SPLITTERS_CHARTS,
     L"Charts",
     230,
     {{L"Coast", 70, L"Sheet 14\0Sheet 15\0Sheet 22\0"}, {L"Harbours", 60, L"St Aldric\0Port Isel\0Wrenmouth\0"}}},
    {ID_SPLITTERS_TIDES,
     L"Tides",
     190,
     {{L"High water", 60,
       L"07:12 4.8 m\0"
       L"19:31 4.6 m\0"},
      {L"Low water", 60,
       L"01:02 0.9 m\0"
       L"13:20 1.1 m\0"}}},
    {ID_SPLITTERS_WEATHER,
     L"Weather",
     260,
     {{L"Forecast", 60, L"SW 3 to 4\0Showers later\0Good\0"}, {L"Barometer", 50, L"1014 hPa, steady\0"}}},
    {ID_SPLITTERS_LIGHTS,
     L"Lights",
     210,
     {{L"Lighthouses", 60, L"Gull Rock Fl 10s\0Outer Mark Q(3) 10s\0"}, {L"Buoys", 50, L"Fairway LFl 10s\0"}}},
    {ID_SPLITTERS_SOUNDINGS,
     L"Soundings",
     240,
     {{L"Channel", 60,
       L"12 m\0"
       L"9 m\0"
       L"7 m\0"},
      {L"Shallows", 50, L"2.1 m at low water\0"}}},
    {ID_SPLITTERS_CREW, L"Crew", 180, {{L"Watch", 60, L"Ana, Tom\0Ines, Piet\0"}, {L"Galley", 50, L"Soup at noon\0"}}},
};

/// Two panes, one above the other, and the grabber between them. The table follows the mouse while the grabber's
/// button is down, and keeps each pane at least kMinPane high.
class ChartTable : public CWnd
{
public:
    BOOL Open(CWnd& parent)
    {
        if (!Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &parent, AFX_IDW_PANE_FIRST))
            return FALSE;
        m_course.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(), this,
                        ID_SPLITTERS_COURSE);
        m_log.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(), this,
                     ID_SPLITTERS_LOG);
        const auto* pFont = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
        m_course.SetFont(pFont);
        m_log.SetFont(pFont);
        m_course.SetWindowText(L"Course: 214\u00b0 to Gull Rock, then 187\u00b0 through the Narrows.");
        m_log.SetWindowText(L"06:40 Cast off.\r\n07:05 Passed the breakwater.\r\n08:15 Gull Rock abeam.");
        // The starting point and length hold only until Layout() places the grabber over the full
        // width.
        return m_grabber.Create(this, CPoint(0, m_nSplit), 100, ID_SPLITTERS_GRABBER, TRUE);
    }

private:
    static constexpr int kMinPane = 40;

    // Places both panes and the grabber from m_nSplit alone, so whoever changes the split only has
    // to store it and call this.
    void Layout()
    {
        const CRect rc = GetClientRect();
        // The split stays kMinPane away from both edges: in a height of 300 it may lie from 40 to
        // 260, so a drag to 290 gives 260. In a height of 60 the upper limit would be 20, below
        // the lower one, which std::clamp does not allow; the inner std::max raises it to 40.
        m_nSplit = std::clamp(m_nSplit, kMinPane, std::max(kMinPane, rc.Height() - kMinPane));
        m_course.MoveWindow(0, 0, rc.Width(), m_nSplit - GAXGrabberBar::kHalfThickness);
        m_log.MoveWindow(0, m_nSplit + GAXGrabberBar::kHalfThickness, rc.Width(),
                         rc.Height() - m_nSplit - GAXGrabberBar::kHalfThickness);
        // The qualified name calls CWnd's MoveWindow with a plain rectangle, whatever
        // GAXGrabberBar itself declares under that name.
        m_grabber.CWnd::MoveWindow(0, m_nSplit - GAXGrabberBar::kHalfThickness, rc.Width(),
                                   2 * GAXGrabberBar::kHalfThickness);
    }

    void OnSize(UINT nType, int cx, int cy)
    {
        CWnd::OnSize(nType, cx, cy);
        if (m_nSplit == 0)
            m_nSplit = cy / 2;
        Layout();
    }

    // The table takes the capture, so the mouse moves that follow reach OnMouseMove() in the
    // table's own client coordinates, even when the pointer has left the thin grabber.
    LRESULT OnGrabberDown(WPARAM, LPARAM)
    {
        SetCapture();
        return 0;
    }

    LRESULT OnGrabberUp(WPARAM, LPARAM)
    {
        ReleaseCapture();
        return 0;
    }

    void OnMouseMove(UINT nFlags, CPoint point)
    {
        // Capture alone is not enough: the button must still be down, or the split would go on
        // following the pointer after a release that the table never saw.
        if (::GetCapture() == m_hWnd && (nFlags & MK_LBUTTON))
        {
            // The raw position is stored, even one outside the window; Layout() brings it into
            // range before it is used.
            m_nSplit = point.y;
            Layout();
        }
        CWnd::OnMouseMove(nFlags, point);
    }

    void OnLButtonUp(UINT nFlags, CPoint point)
    {
        // ReleaseCapture() would also end a capture held by another window of this thread, so the
        // table first checks that it is its own.
        if (::GetCapture() == m_hWnd)
            ReleaseCapture();
        CWnd::OnLButtonUp(nFlags, point);
    }

    CEdit m_course;
    CEdit m_log;
    GAXGrabberBar m_grabber{GAXGrabberBar::Horizontal};
    // The y of the grabber's centre line in client coordinates. The panes end and begin half a
    // grabber's thickness from it.
    int m_nSplit = 0;

    DECLARE_MESSAGE_MAP()
};

// The handlers are not virtual, so one without an entry here is never called. The grabber's two
// messages are what start and end a drag from its side.
BEGIN_MESSAGE_MAP(ChartTable, CWnd)
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_GRABBERDOWN, &ChartTable::OnGrabberDown)
    ON_MESSAGE(WM_GRABBERUP, &ChartTable::OnGrabberUp)
END_MESSAGE_MAP()

class MapRoomFrame : public GAXFrameWnd
{
private:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override { return m_table.Open(*this); }

    // Returning -1 makes the creation of the frame fail. The bars have to exist before pages go
    // into them, and a splitter window before its own pages.
    int OnCreate(LPCREATESTRUCT pCreate)
    {
        if (GAXFrameWnd::OnCreate(pCreate) == -1)
            return -1;
        // The right bar starts at 230, the width that kShelves gives to Charts, the splitter
        // window that is brought to the front below.
        if (!m_voyage.Create(ID_SPLITTERS_LEFT_BAR, this, GAXSplitterBar::SideLeft, Scaled(200), FALSE, nullptr) ||
            !m_shelves.Create(ID_SPLITTERS_RIGHT_BAR, this, GAXSplitterBar::SideRight, Scaled(230), TRUE, nullptr))
            return -1;
        m_voyage.SetTitle(L"Voyage");
        m_shelves.SetTitle(L"Shelves");

        // One counter runs through both bars, so no two pages share an ID. The three voyage pages
        // get 9920 to 9922 and the twelve shelf pages 9923 to 9934. ID_SPLITTERS_GRABBER at 9950
        // is the next ID in use, which leaves room for 30 pages in all.
        UINT nPageID = ID_SPLITTERS_PAGE_FIRST;
        for (const PageText& page : kVoyage)
        {
            m_voyage.AddPage(NewPage(*this, nPageID, page), nPageID, Scaled(page.nMinHeight));
            ++nPageID;
        }
        for (const SplitterText& shelf : kShelves)
        {
            // This comes before the inner loop because AddPage() finds the splitter window by
            // shelf.nID.
            m_shelves.AddSplitterCtrl(new GAXSplitterWnd, shelf.pszName, shelf.nID, Scaled(shelf.nWidth));
            for (const PageText& page : shelf.pages)
            {
                m_shelves.AddPage(shelf.nID, NewPage(*this, nPageID, page), nPageID, Scaled(page.nMinHeight));
                ++nPageID;
            }
        }
        m_shelves.MakeSplitterCtrlTopMost(ID_SPLITTERS_CHARTS);
        return 0;
    }

    ChartTable m_table;
    GAXSplitterBar m_voyage;
    GAXSplitterBar m_shelves;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MapRoomFrame, GAXFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

const Scene scene(L"splitters", L"&Splitter Bars",
                  [] { return CreateSceneFrame<MapRoomFrame>(IDR_SHOWCASE, CSize(900, 620)); });
} // namespace
} // namespace Showcase
