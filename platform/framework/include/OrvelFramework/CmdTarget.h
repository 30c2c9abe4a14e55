#pragma once

#include <OrvelFramework/MessageMap.h>
#include <OrvelFramework/Object.h>

/// The answer to a handler query: who would handle the command, and with what.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget = nullptr;
    AFX_PMSG pmf = nullptr;
};

/// An object with a message map, to which commands can be routed.
class ORVELFRAMEWORK_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    /// Offers a command to this object's map, and answers whether it was handled. Override it to route commands on to
    /// other objects.
    ///
    /// | `nCode`                       | `pExtra`     |
    /// |-------------------------------|--------------|
    /// | CN_COMMAND, a control's code  | null         |
    /// | CN_UPDATE_COMMAND_UI          | CCmdUI*      |
    /// | MAKELONG(code, WM_NOTIFY)     | AFX_NOTIFY*  |
    ///
    /// With `pHandlerInfo` it only asks whether there is a handler, and calls none.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};
