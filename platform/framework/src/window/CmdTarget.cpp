#include <OrvelFramework/CmdTarget.h>
#include <OrvelFramework/CmdUI.h>

#include <utility>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY s_end{};
    static constinit MessageCache s_cache{};
    static constexpr AFX_MSGMAP s_map{nullptr, &s_end, &s_cache};
    return &s_map;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* pEntry = AfxFindCommandEntry(GetMessageMap(), nID, nCode);
    if (!pEntry || (pEntry->nSig != AfxSig_command && pEntry->nSig != AfxSig_update))
        return FALSE;

    if (pHandlerInfo)
    {
        *pHandlerInfo = {this, pEntry->pfn};
        return TRUE;
    }

    HandlerCall call{.nID = nID, .pExtra = pExtra};
    const bool bHandled = pEntry->pfn(*this, call);
    if (pEntry->nSig == AfxSig_update)
        return !std::exchange(static_cast<CCmdUI*>(pExtra)->m_bContinueRouting, FALSE);
    return bHandled;
}
