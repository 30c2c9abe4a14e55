// The stored form of a layout.

#include <OrvelFramework/DockState.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/MiniFrameWnd.h>

#include <sstream>

IMPLEMENT_DYNAMIC(CDockState, CObject)

namespace
{
constexpr LPCWSTR BAR_ID = L"BarID";
constexpr LPCWSTR PLACES = L"Places";
constexpr LPCWSTR BAR_COUNT = L"Bars";
constexpr LPCWSTR SCREEN_WIDTH = L"ScreenCX";
constexpr LPCWSTR SCREEN_HEIGHT = L"ScreenCY";

const CProfileStore& Profile()
{
    return AfxGetApp()->GetProfileStore();
}

bool HasRecord(LPCWSTR pszSection)
{
    return Profile().ReadInt(pszSection, BAR_ID).has_value();
}

/// Hands each number of a record to a function, with its stored name. A flag comes before those that depend on it.
void ForEachNumber(CControlBarInfo& info, auto visit)
{
    visit(BAR_ID, info.m_nBarID);
    visit(L"Visible", info.m_bVisible);
    visit(L"MRUWidth", info.m_nMRUWidth);
    visit(L"DockBar", info.m_bDockBar);
    if (info.m_bDockBar)
    {
        visit(L"Floating", info.m_bFloating);
        visit(L"Horizontal", info.m_bHorz);
        visit(L"X", info.m_pointPos.x);
        visit(L"Y", info.m_pointPos.y);
    }
    visit(L"Docking", info.m_bDocking);
    if (info.m_bDocking)
    {
        visit(L"LastDockBar", info.m_uMRUDockID);
        visit(L"LastDockLeft", info.m_rectMRUDockPos.left);
        visit(L"LastDockTop", info.m_rectMRUDockPos.top);
        visit(L"LastDockRight", info.m_rectMRUDockPos.right);
        visit(L"LastDockBottom", info.m_rectMRUDockPos.bottom);
        visit(L"LastFloatStyle", info.m_dwMRUFloatStyle);
        visit(L"LastFloatX", info.m_ptMRUFloatPos.x);
        visit(L"LastFloatY", info.m_ptMRUFloatPos.y);
    }
}

/// Keeps a stored coordinate to what a window can have, so that sums of them cannot overflow.
int Coordinate(LONGLONG n)
{
    return static_cast<int>(std::clamp<LONGLONG>(n, SHRT_MIN, SHRT_MAX));
}

/// Fits the start of a floating frame's client area to the screen. It is the corner above it that must stay in reach.
CPoint FittedClientOrigin(CPoint ptClient, const CDockState& state)
{
    CRect rcBorders(0, 0, 0, 0);
    CMiniFrameWnd::CalcBorders(&rcBorders);
    const CSize toCorner(rcBorders.left, rcBorders.top);
    CPoint ptCorner = ptClient + toCorner;
    state.ScalePoint(ptCorner);
    return ptCorner - toCorner;
}

// A list of places is stored as one text, with three numbers for each.

CString TextOf(const CArray<CControlBarInfo::Place>& places)
{
    CString strText;
    for (const CControlBarInfo::Place& place : places)
        strText += CString::Formatted(L"%u %d %d ", place.nBarID, place.nOffset, int{place.bAway});
    return strText.TrimRight();
}

CArray<CControlBarInfo::Place> PlacesFrom(const CString& strText)
{
    CArray<CControlBarInfo::Place> places;
    std::wistringstream numbers(strText.GetString());
    for (CControlBarInfo::Place place; numbers >> place.nBarID >> place.nOffset >> place.bAway;)
        places.Add({place.nBarID, Coordinate(place.nOffset), place.bAway});
    return places;
}
} // namespace

CString CControlBarInfo::SectionOf(LPCWSTR pszProfileName, int nIndex)
{
    return CString::Formatted(L"%s-Bar%d", pszProfileName, nIndex);
}

BOOL CControlBarInfo::SaveState(LPCWSTR pszProfileName, int nIndex)
{
    if (m_bFloating && std::ranges::none_of(m_arrBarID, &Place::nBarID))
        return FALSE;

    const CString strSection = SectionOf(pszProfileName, nIndex);
    bool bWritten = !m_bDockBar || Profile().WriteString(strSection, PLACES, TextOf(m_arrBarID));
    ForEachNumber(*this, [&](LPCWSTR pszName, DWORD dwValue) {
        bWritten = bWritten && Profile().WriteInt(strSection, pszName, dwValue);
    });
    return bWritten;
}

BOOL CControlBarInfo::LoadState(LPCWSTR pszProfileName, int nIndex, CDockState* pDockState)
{
    const CString strSection = SectionOf(pszProfileName, nIndex);
    if (!HasRecord(strSection))
        return FALSE;

    ForEachNumber(*this, [&]<class Number>(LPCWSTR pszName, Number& n) {
        n = static_cast<Number>(Profile().ReadInt(strSection, pszName).value_or(n));
        if constexpr (std::is_same_v<Number, LONG>)
            n = Coordinate(n);
    });
    if (m_bDockBar)
        m_arrBarID = PlacesFrom(Profile().ReadString(strSection, PLACES).value_or(CString()));

    if (pDockState && m_bFloating)
        m_pointPos = FittedClientOrigin(m_pointPos, *pDockState);
    if (pDockState && m_bDocking && m_ptMRUFloatPos.x >= 0 && m_ptMRUFloatPos.y >= 0)
        pDockState->ScalePoint(m_ptMRUFloatPos);
    return TRUE;
}

CDockState::CDockState()
    : m_rectDevice(CPoint(::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN)),
                   CSize(::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN))),
      m_rectClip(m_rectDevice), m_sizeLogical(m_rectDevice.Size())
{
    m_rectClip.DeflateRect(0, 0, ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
}

CDockState::~CDockState()
{
    Clear();
}

void CDockState::Clear()
{
    for (const CControlBarInfo* pInfo : std::exchange(m_arrBarInfo, {}))
        delete pInfo;
}

CString CDockState::SummaryOf(LPCWSTR pszProfileName)
{
    return CString::Formatted(L"%s-Summary", pszProfileName);
}

void CDockState::ScalePoint(CPoint& pt) const
{
    if (m_sizeLogical.cx > 0 && m_sizeLogical.cy > 0)
        pt = CPoint(::MulDiv(pt.x, m_rectDevice.Width(), m_sizeLogical.cx),
                    ::MulDiv(pt.y, m_rectDevice.Height(), m_sizeLogical.cy));
    pt.x = std::max(m_rectClip.left, std::min(pt.x, m_rectClip.right));
    pt.y = std::max(m_rectClip.top, std::min(pt.y, m_rectClip.bottom));
}

void CDockState::SaveState(LPCWSTR pszProfileName)
{
    // Values of an earlier record must not be taken for part of the one that now gets its number.
    for (int i = 0; HasRecord(CControlBarInfo::SectionOf(pszProfileName, i)); ++i)
        Profile().DeleteSection(CControlBarInfo::SectionOf(pszProfileName, i));

    int nSaved = 0;
    for (CControlBarInfo* pInfo : m_arrBarInfo)
    {
        if (pInfo->SaveState(pszProfileName, nSaved))
            ++nSaved;
    }

    const CString strSummary = SummaryOf(pszProfileName);
    Profile().WriteInt(strSummary, BAR_COUNT, nSaved);
    Profile().WriteInt(strSummary, SCREEN_WIDTH, m_sizeLogical.cx);
    Profile().WriteInt(strSummary, SCREEN_HEIGHT, m_sizeLogical.cy);
}

void CDockState::LoadState(LPCWSTR pszProfileName)
{
    Clear();
    const CString strSummary = SummaryOf(pszProfileName);
    const auto read = [&](LPCWSTR pszName) {
        return static_cast<int>(Profile().ReadInt(strSummary, pszName).value_or(0));
    };
    SetScreenSize(CSize(read(SCREEN_WIDTH), read(SCREEN_HEIGHT)));

    for (int i = 0, nCount = read(BAR_COUNT); i < nCount; ++i)
    {
        const CString strSection = CControlBarInfo::SectionOf(pszProfileName, i);
        if (!HasRecord(strSection))
            break;
        m_arrBarInfo[m_arrBarInfo.Add(CreateBarInfo(strSection))]->LoadState(pszProfileName, i, this);
    }
}

CControlBarInfo* CDockState::CreateBarInfo(LPCWSTR /*pszSection*/)
{
    return new CControlBarInfo;
}
