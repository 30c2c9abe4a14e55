#include <OrvelFramework/Dialog.h>

#include "../controls/CommonClasses.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/DialogTemplate.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/MiniFrameWnd.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_MESSAGE(WM_SETFONT, &CDialog::HandleSetFont)
END_MESSAGE_MAP()

namespace
{
constexpr INT_PTR NOT_CREATED = -1;

/// The object's message map does the work, but Windows wants a procedure before it treats a window as a dialog.
INT_PTR CALLBACK HandleNothing(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsApplicationCommand(UINT nID, int nCode)
{
    constexpr UINT FIRST_COMMAND = 0x8000;
    return (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI) && nID >= FIRST_COMMAND && nID < SC_SIZE;
}

HWND LastActivePopupOfMainWindow()
{
    const HWND hMain = ::GetAncestor(HandleOf(AfxGetMainWnd()), GA_ROOT);
    const HWND hPopup = hMain ? ::GetLastActivePopup(hMain) : nullptr;
    return ::IsWindowVisible(hPopup) ? hPopup : hMain;
}
} // namespace

CModalOwner::CModalOwner(const CWnd* pParent) : m_hOwner(Find(pParent))
{
    for (HWND hWnd = m_hOwner; hWnd; hWnd = ::GetWindow(hWnd, GW_OWNER))
    {
        if (::IsWindowEnabled(hWnd))
        {
            m_disabled.push_back(hWnd);
            ::EnableWindow(hWnd, FALSE);
        }
    }
}

HWND CModalOwner::Find(const CWnd* pParent)
{
    HWND hOwner = HandleOf(pParent) ? ::GetAncestor(pParent->m_hWnd, GA_ROOT) : LastActivePopupOfMainWindow();
    while (dynamic_cast<CMiniFrameWnd*>(CWnd::FromHandlePermanent(hOwner)) && ::GetWindow(hOwner, GW_OWNER))
        hOwner = ::GetWindow(hOwner, GW_OWNER);
    return hOwner;
}

void CModalOwner::Release()
{
    for (const HWND hWnd : std::exchange(m_disabled, {}))
        ::EnableWindow(hWnd, TRUE);
}

CDialog::CDialog(LPCWSTR pszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(pszTemplateName), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(MAKEINTRESOURCEW(nIDTemplate), pParentWnd) {}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd)
{
    m_pModalTemplate = pTemplate;
    m_pParentWnd = pParentWnd;
    return pTemplate != nullptr;
}

CDialog::Source CDialog::FindTemplate() const
{
    if (!m_lpszTemplateName)
        return {};
    const bool bInOwnModule = m_hTemplateModule && ::FindResourceW(m_hTemplateModule, m_lpszTemplateName, RT_DIALOG);
    const HINSTANCE hModule = bInOwnModule ? m_hTemplateModule : AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    const auto bytes = ResourceBytes(hModule, m_lpszTemplateName, RT_DIALOG);
    const auto* pTemplate = reinterpret_cast<const DLGTEMPLATE*>(bytes.data());
    return {CDialogTemplate::HasWholeHeader(pTemplate, bytes.size()) ? pTemplate : nullptr, hModule};
}

bool CDialog::CreateFrom(Source source, HWND hParent, void* pInitParam, bool bModal)
{
    if (m_hWnd)
        return false;
    m_bModal = bModal;
    m_bEnded = false;
    m_nModalResult = NOT_CREATED;
    m_bCentre = source.pTemplate && CDialogTemplate::HasNoPosition(source.pTemplate);

    RegisterCommonClasses(); // the template may name any of them
    WindowCreation creation(*this);
    const HINSTANCE hModule = source.hModule ? source.hModule : AfxGetInstanceHandle();
    if (source.pTemplate && ::IsWindow(::CreateDialogIndirectParamW(hModule, source.pTemplate, hParent, HandleNothing,
                                                                    reinterpret_cast<LPARAM>(pInitParam))))
        return true;
    creation.Fail();
    return false;
}

BOOL CDialog::Create(LPCWSTR pszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = pszTemplateName;
    const Source source = FindTemplate();
    return CreateIndirect(source.pTemplate, pParentWnd, nullptr, source.hModule);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return CDialog::Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd, void* pInitParam, HINSTANCE hModule)
{
    return CreateFrom({pTemplate, hModule}, HandleOf(pParentWnd ? pParentWnd : AfxGetMainWnd()), pInitParam, false);
}

INT_PTR CDialog::DoModal()
{
    const Source source = m_pModalTemplate ? Source{m_pModalTemplate, m_hTemplateModule} : FindTemplate();
    if (!source.pTemplate)
        return NOT_CREATED;

    CModalOwner owner(m_pParentWnd);
    if (!CreateFrom(source, owner.GetSafeHwnd(), nullptr, true))
        return NOT_CREATED;

    const WindowWatch watch(*this);
    const DWORD dwFlags = MLF_SHOWONIDLE | (GetStyle() & DS_NOIDLEMSG ? MLF_NOIDLEMSG : 0);
    const int nResult = m_bEnded ? m_nModalResult : RunModalLoop(dwFlags);

    owner.Release();
    if (watch.IsAlive())
    {
        if (owner.GetSafeHwnd() && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner.GetSafeHwnd());
        DestroyWindow();
    }
    return nResult;
}

void CDialog::EndDialog(int nResult)
{
    m_bEnded = true;
    m_nModalResult = nResult;
    if (m_bModal)
        EndModalLoop(nResult);
    else
        ShowWindow(SW_HIDE);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // A dialog that the system made for the object, such as a property page, has a procedure that needs the message.
    Default();

    const WindowWatch watch(*this);
    const CPoint ptBefore = GetWindowRect().TopLeft();
    const BOOL bFocusFirstControl = OnInitDialog();
    if (!watch.IsAlive() || m_bEnded)
        return FALSE;
    if (m_bCentre && GetWindowRect().TopLeft() == ptBefore)
        CenterWindow();

    // By taking the focus, a child would activate its top-level window, even one that is still hidden.
    const bool bInInactiveWindow = (GetStyle() & WS_CHILD) && ::GetAncestor(m_hWnd, GA_ROOT) != ::GetActiveWindow();
    return bFocusFirstControl && !bInInactiveWindow;
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return Default();
}

BOOL CDialog::OnInitDialog()
{
    if (UpdateData(FALSE))
        return TRUE;
    EndDialog(NOT_CREATED);
    return FALSE;
}

void CDialog::OnSetFont(CFont* /*pFont*/) {}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg) || PreTranslateInput(pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Taken first, because a handler that passes the command on may have deleted the dialog.
    const HWND hParent = ::GetParent(m_hWnd);
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (!IsApplicationCommand(nID, nCode))
        return FALSE;

    CWnd* pParent = FromHandlePermanent(hParent);
    if (pParent && pParent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Frames and dialogs have asked the application themselves.
    pParent = FromHandlePermanent(hParent);
    const bool bAsked = pParent && (pParent->IsFrameWnd() || dynamic_cast<CDialog*>(pParent));
    return !bAsked && AfxGetThread()->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
