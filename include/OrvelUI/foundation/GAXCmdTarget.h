#pragma once

// An observer handles the commands of windows that it does not own. Its message map may hold the usual entries, and
// those below, whose handlers are also told which window the command comes from:
//
//     class Inspector : public CCmdTarget, public GAXCmdTarget { ... void OnApply(CObject* pSender); ... };
//
//     BEGIN_MESSAGE_MAP(Inspector, CCmdTarget)
//         ON_GAX_COMMAND(IDC_APPLY, &Inspector::OnApply)
//     END_MESSAGE_MAP()

#include <OrvelUI/Export.h>

#include <OrvelFramework/CmdTarget.h>
#include <OrvelFramework/String.h>

#include <vector>

class CScrollBar;
class GAXBroadcast;

/// The kinds of message-map entry that only a broadcaster calls.
enum GAXSig : UINT
{
    GAXSIG_SENDER = 1001,
    GAXSIG_UPDATE_UI = 1002,
    GAXSIG_SENDER_ALT = 1003,
    GAXSIG_NOTIFY = 1004,
    GAXSIG_SCROLL = 1005,
};

/// The `pExtra` of a scroll message that is reflected as a command.
struct GAXScrollRecord
{
    UINT nSBCode;
    UINT nPos;
    CScrollBar* pScrollBar;
};

/// Makes a CCmdTarget an observer of broadcasters. Its destruction takes it off their lists.
class ORVELUI_API GAXCmdTarget
{
public:
    GAXCmdTarget() = default;
    GAXCmdTarget(const GAXCmdTarget&) = delete;
    GAXCmdTarget& operator=(const GAXCmdTarget&) = delete;
    virtual ~GAXCmdTarget();

    virtual CString GetName() const;

    /// These write only this side of a link: pair them with the broadcaster's AddObserver and DelObserver. They answer
    /// FALSE when there is nothing to change.
    BOOL AddBroadcast(const GAXBroadcast* pBroadcast);
    BOOL DelBroadcast(const GAXBroadcast* pBroadcast);

private:
    std::vector<GAXBroadcast*> m_broadcasters;
};

// clang-format off

// A command, and a control's WM_COMMAND: void OnX(CObject* pSender).
#define ON_GAX_COMMAND(id, handler) ON_GAX_COMMAND_RANGE(id, id, handler)
#define ON_GAX_COMMAND_RANGE(id, lastId, handler) \
    ORVEL_MAP_ENTRY(WM_COMMAND, CN_COMMAND, id, lastId, GAXSIG_SENDER, Consume<void(CObject*)>, handler, call.pSender)
#define ON_GAX_CONTROL(code, id, handler) \
    ORVEL_MAP_ENTRY(WM_COMMAND, code, id, id, GAXSIG_SENDER_ALT, Consume<void(CObject*)>, handler, call.pSender)

// The look of a command: void OnUpdateX(CObject* pSender, CCmdUI*).
#define ON_GAX_UPDATE_COMMAND_UI(id, handler) ON_GAX_UPDATE_COMMAND_UI_RANGE(id, id, handler)
#define ON_GAX_UPDATE_COMMAND_UI_RANGE(id, lastId, handler) \
    AFX_MSGMAP_ENTRY{WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), id, lastId, GAXSIG_UPDATE_UI, \
                     ORVEL_HANDLER(Consume<void(CObject*, CCmdUI*)>, handler, \
                                   call.pSender, static_cast<CCmdUI*>(call.pExtra))},

// A control's WM_NOTIFY: void OnX(CObject* pSender, NMHDR*, LRESULT*).
#define ON_GAX_NOTIFY(code, id, handler) \
    ORVEL_MAP_ENTRY(WM_NOTIFY, code, id, id, GAXSIG_NOTIFY, Consume<void(CObject*, NMHDR*, LRESULT*)>, handler, \
                    call.pSender, Header(call), Result(call))

// A scroll bar's, slider's or spin button's message: void OnX(CObject* pSender, UINT nSBCode, UINT nPos, CScrollBar*).
#define ON_GAX_SCROLL(id, handler) \
    ORVEL_MAP_ENTRY(WM_COMMAND, CN_COMMAND, id, id, GAXSIG_SCROLL, Consume<void(CObject*, UINT, UINT, CScrollBar*)>, \
                    handler, call.pSender, static_cast<GAXScrollRecord*>(call.pExtra)->nSBCode, \
                    static_cast<GAXScrollRecord*>(call.pExtra)->nPos, \
                    static_cast<GAXScrollRecord*>(call.pExtra)->pScrollBar)

// clang-format on
