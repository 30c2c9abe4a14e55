#include <OrvelUI/foundation/GAXDialog.h>

#include <OrvelCommon/KTText.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/DialogTemplate.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/WindowQueries.h>

#include <cmath>

IMPLEMENT_DYNAMIC(GAXDialog, KTBaseDialog)

BEGIN_MESSAGE_MAP(GAXDialog, KTBaseDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &GAXDialog::GetToolTipDispInfo)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kMovingFlags = GAXDialog::MoveHorizontally | GAXDialog::MoveVertically | GAXDialog::StretchHorizontally |
                              GAXDialog::StretchVertically;

HINSTANCE ModuleOfTemplate(UINT nID)
{
    return AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_DIALOG);
}

/// Null unless the resource holds at least the fixed header of its own format.
const DLGTEMPLATE* TemplateOf(UINT nID)
{
    const auto bytes = ResourceBytes(ModuleOfTemplate(nID), MAKEINTRESOURCE(nID), RT_DIALOG);
    const auto* pTemplate = reinterpret_cast<const DLGTEMPLATE*>(bytes.data());
    return CDialogTemplate::HasWholeHeader(pTemplate, bytes.size()) ? pTemplate : nullptr;
}

/// A rectangle along one axis.
struct Span
{
    int nStart;
    int nLength;
};

float ScaleOf(int nExtent, int nFirstExtent)
{
    return nFirstExtent == 0 ? 1.0f : static_cast<float>(nExtent) / nFirstExtent;
}

/// Halves go to the even neighbour.
int Nearest(float fValue)
{
    return std::lrint(fValue);
}

Span Follow(Span current, Span recorded, float fScale, bool bMove, bool bStretch)
{
    const Span cell{Nearest(recorded.nStart * fScale), Nearest(recorded.nLength * fScale)};
    if (bStretch)
        return cell;
    if (bMove)
        return {cell.nStart + Nearest((cell.nLength - recorded.nLength) / 2.0f), current.nLength};
    return current;
}

CRect PlaceOf(const CRect& rcNow, const GAXDialog::tagDlgCtrl& record, float fScaleX, float fScaleY)
{
    const Span x = Follow({rcNow.left, rcNow.Width()}, {record.rect.left, record.rect.Width()}, fScaleX,
                          record.flags & GAXDialog::MoveHorizontally, record.flags & GAXDialog::StretchHorizontally);
    const Span y = Follow({rcNow.top, rcNow.Height()}, {record.rect.top, record.rect.Height()}, fScaleY,
                          record.flags & GAXDialog::MoveVertically, record.flags & GAXDialog::StretchVertically);
    return {CPoint(x.nStart, y.nStart), CSize(x.nLength, y.nLength)};
}
} // namespace

GAXDialog::GAXDialog(UINT nIDTemplate, UINT nFlags, const UINT* pCtrlFlags, DWORD nCtrls, BOOL bToolTips)
    : KTBaseDialog(nIDTemplate), m_nIDTemplate(nIDTemplate), m_nLayoutFlags(nFlags), m_bToolTips(bToolTips)
{
    if (nFlags == PerControl && pCtrlFlags)
    {
        for (const UINT nCtrlFlags : std::span(pCtrlFlags, nCtrls))
            m_controls.push_back({.flags = nCtrlFlags});
    }
}

// ---- Creating and closing

BOOL GAXDialog::Create(const CWnd* pParent, DWORD dwRequiredStyle, DWORD dwForbiddenStyle)
{
    return KT_VERIFY(CheckDialogTemplate(dwRequiredStyle, dwForbiddenStyle)) &&
           CreateIndirect(TemplateOf(m_nIDTemplate), pParent, nullptr, ModuleOfTemplate(m_nIDTemplate));
}

BOOL GAXDialog::CreateIndirect(const DLGTEMPLATE* pTemplate, const CWnd* pParent, const void* pInitParam,
                               HINSTANCE hModule)
{
    return CDialog::CreateIndirect(pTemplate, const_cast<CWnd*>(pParent), const_cast<void*>(pInitParam), hModule);
}

BOOL GAXDialog::CheckDialogTemplate(DWORD dwRequired, DWORD dwForbidden) const
{
    const DLGTEMPLATE* pTemplate = TemplateOf(m_nIDTemplate);
    if (!pTemplate)
        return FALSE;
    const DWORD dwStyle = CDialogTemplate::GetStyle(pTemplate);
    return (dwRequired == 0 || (dwStyle & dwRequired)) && !(dwStyle & dwForbidden);
}

BOOL GAXDialog::OnInitDialog()
{
    KTBaseDialog::OnInitDialog();
    if (const std::vector<HWND> children = ChildrenOf(m_hWnd); !children.empty())
        RecordControls(children);
    EnableToolTips(m_bToolTips);
    return TRUE;
}

void GAXDialog::OnOK()
{
    if (CheckDialogTemplate(WS_POPUP, 0))
        KTBaseDialog::OnOK();
}

void GAXDialog::OnCancel()
{
    if (CheckDialogTemplate(WS_POPUP, 0))
        KTBaseDialog::OnCancel();
}

// ---- Layout

void GAXDialog::RecordControls(const std::vector<HWND>& children)
{
    if (m_nLayoutFlags != PerControl)
        m_controls.assign(children.size(),
                          {.flags = m_nLayoutFlags & AllFixed ? Fixed : m_nLayoutFlags & kMovingFlags});
    else if (KT_VERIFY(!m_controls.empty()))
        m_controls.resize(std::min(m_controls.size(), children.size()));

    // The client rectangle is recorded although it is applied as the window's, so a stretched control loses the width
    // of its border. Templates are drawn with that in mind.
    for (size_t i = 0; i < m_controls.size(); ++i)
    {
        const CWnd* pChild = FromHandle(children[i]);
        m_controls[i].rect = pChild->GetClientRect();
        pChild->MapWindowPoints(this, &m_controls[i].rect);
    }
}

BOOL GAXDialog::AddRTCtrl(const CWnd* pCtrl, UINT nFlags)
{
    if (!pCtrl || nFlags >= AllFixed)
        return FALSE;
    m_controls.push_back({WindowRectIn(*pCtrl, m_hWnd), nFlags});
    return TRUE;
}

BOOL GAXDialog::GetDlgInfo(UINT* pnIDTemplate, UINT* pnFlags, DWORD* pnCtrls, tagDlgCtrl** ppCtrls) const
{
    if (pnIDTemplate)
        *pnIDTemplate = m_nIDTemplate;
    if (pnFlags)
        *pnFlags = m_nLayoutFlags;
    if (pnCtrls)
        *pnCtrls = static_cast<DWORD>(m_controls.size());
    if (ppCtrls)
        *ppCtrls = m_controls.empty() ? nullptr : const_cast<tagDlgCtrl*>(m_controls.data());
    return TRUE;
}

void GAXDialog::OnSize(UINT nType, int cx, int cy)
{
    KTBaseDialog::OnSize(nType, cx, cy);
    if (!m_firstSize)
        m_firstSize = CSize(cx, cy);
    LayOutControls(CSize(cx, cy));
    m_rcLastClient.SetRect(0, 0, cx, cy);
}

void GAXDialog::LayOutControls(CSize size)
{
    const float fScaleX = ScaleOf(size.cx, m_firstSize->cx);
    const float fScaleY = ScaleOf(size.cy, m_firstSize->cy);
    const std::vector<HWND> children = ChildrenOf(m_hWnd);
    for (size_t i = 0; i < std::min(m_controls.size(), children.size()); ++i)
    {
        if (!(m_controls[i].flags & kMovingFlags))
            continue;
        const CRect rcNow = WindowRectIn(children[i], m_hWnd);
        if (const CRect rc = PlaceOf(rcNow, m_controls[i], fScaleX, fScaleY); rc != rcNow)
            ::MoveWindow(children[i], rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
    }
}

// ---- Commands

BOOL GAXDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return ReflectOnCmdMsg(nID, nCode, pExtra, pHandlerInfo, this) ||
           KTBaseDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void GAXDialog::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    KTBaseDialog::OnHScroll(nSBCode, nPos, pScrollBar);
    ReflectScroll(nSBCode, nPos, pScrollBar, this);
}

void GAXDialog::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    KTBaseDialog::OnVScroll(nSBCode, nPos, pScrollBar);
    ReflectScroll(nSBCode, nPos, pScrollBar, this);
}

void GAXDialog::DoUpdateCmdUI(BOOL bDisableIfNoHandler)
{
    const WindowWatch watch(*this);
    for (const HWND hChild : ChildrenOf(m_hWnd))
    {
        CCmdUI ui;
        ui.m_nID = LOWORD(::GetDlgCtrlID(hChild));
        ui.m_pOther = FromHandle(hChild);
        ui.DoUpdate(this, bDisableIfNoHandler);
        if (!watch.IsAlive())
            return;
    }
}

// ---- Hints and tooltips

void GAXDialog::OnUpdateStatusBar()
{
    CWnd* pCtrl = nullptr;
    if (!GetUpdateStatusBarCtrl(pCtrl))
        return;
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetThread()->GetMainWnd()))
        pFrame->SetMessageText(StatusHintOf(pCtrl));
}

CString GAXDialog::StatusHintOf(const CWnd* pCtrl) const
{
    if (!pCtrl)
        return KTResString(AFX_IDS_IDLEMESSAGE);

    const UINT nID = pCtrl->GetDlgCtrlID();
    CString text;
    if (nID == 0 || !text.LoadString(nID))
        text = KTResString(AFX_IDS_IDLEMESSAGE);
    text = text.SpanExcluding(L"\n");
    UpdateStatusHint(nID, text);
    return text;
}

int GAXDialog::GetUpdateStatusBarCtrl(CWnd*& pCtrl)
{
    pCtrl = nullptr;
    CPoint pt;
    ::GetCursorPos(&pt);
    const HWND hUnder = ::WindowFromPoint(pt);
    ScreenToClient(&pt);
    if (!m_hWnd || !m_rcLastClient.PtInRect(pt) || (hUnder != m_hWnd && !::IsChild(m_hWnd, hUnder)))
        return 0;
    pCtrl = ChildWindowFromPoint(pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    return 1;
}

BOOL GAXDialog::GetToolTipDispInfo(UINT /*nID*/, NMHDR* pNMHDR, LRESULT* /*pResult*/)
{
    auto* pRequest = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    const UINT nID = GetToolTipCtrlID(pNMHDR);
    CString text;
    if (!(pRequest->uFlags & TTF_IDISHWND) || nID == 0 || !text.LoadString(nID))
        return FALSE;

    const int nBreak = text.Find(L'\n');
    m_strToolTip = nBreak < 0 ? CString() : text.Mid(nBreak + 1);
    UpdateToolTip(nID, m_strToolTip);
    pRequest->lpszText = const_cast<LPWSTR>(m_strToolTip.GetString());
    return TRUE;
}

UINT GAXDialog::GetToolTipCtrlID(NMHDR* pNMHDR)
{
    return ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
}

void GAXDialog::UpdateStatusHint(UINT /*nID*/, CString& /*text*/) const {}

void GAXDialog::UpdateToolTip(UINT /*nID*/, CString& /*text*/) const {}

// ---- Measuring and drawing

int GAXDialog::GetRequiredControlWidth(CWnd& ctrl, UINT nStringID) const
{
    CClientDC dc(&ctrl);
    const ScopedSelect font(dc, ctrl.GetFont());
    CRect rc;
    dc.DrawText(KTResString(nStringID), &rc, DT_CALCRECT);
    return rc.Width();
}

void GAXDialog::DrawBorder(CDC* pDC, CRect rc)
{
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);

    pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
    pDC->FillSolidRect(CRect(rc.left + 2, rc.top + 1, rc.right - 2, rc.top + 2), kBlack);
    pDC->FillSolidRect(CRect(rc.left + 1, rc.top + 1, rc.left + 2, rc.bottom - 2), kBlack);
    pDC->Draw3dRect(rc, shadow, highlight);
}
