#include <OrvelUI/controls/flyouts/GAXListFlyout.h>

#include "../buttons/ButtonSupport.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/controls/FlyoutIds.h>

#include <algorithm>
#include <string_view>
#include <utility>

using namespace ButtonSupport;

namespace
{
constexpr int kMargin = 6;
/// From the bottom of the list to the top of the footer, and to its bottom.
constexpr int kFooterGap = 3;
constexpr int kFooterRoom = 18;
constexpr int kFontTenthsOfPoint = 80;

bool IsOnBorderOrScrollBar(const CWnd& wnd, CPoint ptScreen)
{
    CPoint ptClient = ptScreen;
    wnd.ScreenToClient(&ptClient);
    return wnd.GetWindowRect().PtInRect(ptScreen) && !wnd.GetClientRect().PtInRect(ptClient);
}

/// Whether a format asks for no more than a string and then an integer.
bool TakesNounAndCount(std::wstring_view format)
{
    constexpr std::wstring_view kConversions[] = {L"s", L"diu"};
    size_t nUsed = 0;
    for (size_t n = format.find(L'%'); n != format.npos; n = format.find(L'%', n + 1))
    {
        if (format.substr(n).starts_with(L"%%"))
        {
            ++n;
            continue;
        }
        n = format.find_first_not_of(L"-+ .0123456789l", n + 1);
        if (n == format.npos || nUsed == std::size(kConversions) || format.substr(0, n).ends_with(L"ll") ||
            kConversions[nUsed++].find(format[n]) == format.npos)
            return false;
    }
    return true;
}

CString FooterText(const CString& strNoun, int nActions)
{
    if (nActions < 1)
        return GAXLoadString(IDS_GAX_ACTIONS_CANCEL);

    // The format may come from a translation.
    CString strFormat = GAXLoadString(nActions == 1 ? IDS_GAX_ONE_ACTION : IDS_GAX_ACTIONS);
    if (!TakesNounAndCount(strFormat.GetString()))
        strFormat = nActions == 1 ? L"%s %d action" : L"%s %d actions";
    return CString::Formatted(strFormat, strNoun, nActions);
}
} // namespace

// ---- The list

BEGIN_MESSAGE_MAP(ActionListBox, CListBox)
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

void ActionListBox::OnMouseMove(UINT nFlags, CPoint pt)
{
    CListBox::OnMouseMove(nFlags, pt);
    if (!m_bCapturing)
    {
        SetCapture();
        m_bCapturing = true;
    }
    else if (IsOver(*this, pt))
    {
        // Below the last item the answer is that item, and in an empty list it is no index at all.
        BOOL bOutside = FALSE;
        SelectFirst(std::min(static_cast<int>(ItemFromPoint(pt, bOutside)) + 1, GetCount()));
    }
    else
    {
        StopCapturing();
        SelectFirst(0);
    }
}

void ActionListBox::SelectFirst(int nCount)
{
    // Selecting an item can scroll to it, so only those that change are touched, and the view is put back.
    const int nTop = GetTopIndex();
    for (int n = 0, nItems = GetCount(); n < nItems; ++n)
    {
        if ((GetSel(n) > 0) != (n < nCount))
            SetSel(n, n < nCount);
    }
    SetTopIndex(nTop);
    SendCommand(*this, LBN_SELCHANGE);
}

void ActionListBox::StopCapturing()
{
    if (std::exchange(m_bCapturing, false))
        ReleaseCaptureOf(*this);
}

void ActionListBox::OnCaptureChanged(CWnd* pNewOwner)
{
    if (pNewOwner != this)
        m_bCapturing = false;
    Default();
}

// The default would draw a focus rectangle round the first item.
void ActionListBox::OnSetFocus(CWnd*) {}

// ---- The flyout

IMPLEMENT_DYNAMIC(GAXListFlyout, GAXFlyout)

BEGIN_MESSAGE_MAP(GAXListFlyout, GAXFlyout)
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_QUERYFLYOUTHIDE, &GAXListFlyout::OnQueryFlyoutHide)
END_MESSAGE_MAP()

GAXListFlyout::GAXListFlyout(BOOL bRaisedBorder, BOOL bHideOnRelease) : GAXFlyout(bRaisedBorder, bHideOnRelease, FALSE)
{
}

GAXListFlyout::~GAXListFlyout()
{
    DestroyControls();
}

void GAXListFlyout::Init(UINT nListID, const CRect& rcCreateDim, LPCWSTR pszNoun)
{
    m_nListID = nListID;
    m_rcCreateDim = rcCreateDim;
    m_strNoun = pszNoun;
}

void GAXListFlyout::Flyout(long x, long y, CWnd* pParent)
{
    GAXFlyout::Flyout(x, y, pParent);
    CreateControls();
}

void GAXListFlyout::CreateControls()
{
    if (m_pListBox || !m_hWnd)
        return;

    LOGFONT description{};
    KTGuiFontMap::MapFont(&description, KTGuiFontMap::kDialogFace, kFontTenthsOfPoint);
    m_font.CreatePointFontIndirect(&description);

    CRect rcList = Deflated(GetClientRect(), kMargin, kMargin);
    rcList.bottom -= kFooterRoom;
    m_pListBox = std::make_unique<ActionListBox>();
    m_pListBox->CreateEx(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_EXTENDEDSEL,
                         rcList, this, m_nListID);
    m_pListBox->SetFocus();
    m_pListBox->SetFont(&m_font);
    // The list has cut itself down to whole rows of its first font.
    m_pListBox->MoveWindow(rcList);
    for (const CString& strAction : m_strings)
        m_pListBox->AddString(strAction);

    const CRect rcFooter(rcList.left, rcList.bottom + kFooterGap, rcList.right, rcList.bottom + kFooterRoom);
    m_footer.Create(GAXLoadString(IDS_GAX_UNDO), WS_CHILD | WS_VISIBLE | SS_CENTER, rcFooter, this, 0);
    m_footer.SetFont(&m_font);
    UpdateText();
}

void GAXListFlyout::DestroyControls()
{
    m_pListBox.reset();
    m_footer.DestroyWindow();
    m_font.DeleteObject();
}

void GAXListFlyout::OnDestroy()
{
    GAXFlyout::OnDestroy();
    DestroyControls();
}

void GAXListFlyout::UpdateText()
{
    m_nActions = m_pListBox->GetSelCount();
    if (const CString text = FooterText(m_strNoun, m_nActions); text != m_footer.GetWindowText())
        m_footer.SetWindowText(text);
}

BOOL GAXListFlyout::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nID != m_nListID || nCode != LBN_SELCHANGE || !m_pListBox)
        return GAXFlyout::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    UpdateText();
    return TRUE;
}

LRESULT GAXListFlyout::OnQueryFlyoutHide(WPARAM, LPARAM pPoint)
{
    return !m_pListBox || !IsOnBorderOrScrollBar(*m_pListBox, *reinterpret_cast<const POINT*>(pPoint));
}

void GAXListFlyout::OnShowWindow(BOOL bShow, UINT nStatus)
{
    GAXFlyout::OnShowWindow(bShow, nStatus);
    if (bShow)
        return;
    if (m_pListBox)
        m_pListBox->StopCapturing();
    SendMessage(WM_COMMAND, MAKEWPARAM(m_nListID, kClosedCode), reinterpret_cast<LPARAM>(m_hWnd));
}

HBRUSH GAXListFlyout::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const COLORREF* pSkin = KTStyleClass::GetInstance()["studio"]["control"].background_colour();
    if (pSkin && nCtlColor == CTLCOLOR_STATIC)
        return BackgroundBrush(*pDC, *pSkin);
    return GAXFlyout::OnCtlColor(pDC, pWnd, nCtlColor);
}
