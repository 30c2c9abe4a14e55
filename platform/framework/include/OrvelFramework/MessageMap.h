#pragma once

// A message map lists which member function of a class handles which message, command or notification:
//
//     BEGIN_MESSAGE_MAP(Filmstrip, CWnd)
//         ON_WM_PAINT()
//         ON_COMMAND(ID_EDIT_CLEAR, &Filmstrip::OnClear)
//     END_MESSAGE_MAP()
//
// Only the first matching entry of the most derived class runs. A handler of the wrong type does not compile.
// The ON_WM_ entries are in WindowMessages.h.

#include <OrvelFramework/Base.h>

#include <array>
#include <atomic>
#include <type_traits>

class CCmdTarget;
class CCmdUI;
class CObject;

/// The codes of OnCmdMsg, beside a control's own: carry a command out, and say how its menu item or button looks.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

/// Added to a message in the entries that take it back from the parent. No message that is sent lies this high.
inline constexpr UINT WM_REFLECT_BASE = 0x10000;

/// What OnCmdMsg is given as `pExtra` with the code MAKELONG(notification, WM_NOTIFY).
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

/// What a handler's arguments are taken from, and where its answer goes.
struct HandlerCall
{
    WPARAM wParam = 0;          ///< Of a window message.
    LPARAM lParam = 0;          ///< Of a window message.
    UINT nID = 0;               ///< Of a command.
    void* pExtra = nullptr;     ///< Of a command, as given to OnCmdMsg.
    CObject* pSender = nullptr; ///< For signatures that are not the framework's.
    LRESULT result = 0;
};

/// An entry's member function, bound to the code that unpacks its arguments. Answers whether the matter is settled.
using AFX_PMSG = bool (*)(CCmdTarget& target, HandlerCall& call);

/// The framework's own kinds of entry. It never calls an entry with another signature: a library may define such
/// entries with ORVEL_MAP_ENTRY, find them with AfxFindMessageEntry and call them itself.
enum AfxSig : UINT
{
    AfxSig_end,
    AfxSig_message,
    AfxSig_command,
    AfxSig_update,
};

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode; ///< The low word of a notification code, or CN_UPDATE_COMMAND_UI.
    UINT nID;
    UINT nLastID;
    UINT nSig;
    AFX_PMSG pfn;
    const UINT* pnRegistered = nullptr; ///< Stands in for nMessage when the number is known only at run time.
};

/// Remembers what recent window messages led to in one map and its bases. Threads share it without a lock.
struct MessageCache
{
    static constexpr UINT Size = 64;
    std::array<std::atomic<const AFX_MSGMAP_ENTRY*>, Size> found;
    std::array<std::atomic<UINT>, Size> missing; ///< Message numbers plus one, so that zero is an empty slot.
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)(); ///< Null in the last map of every chain, CCmdTarget's, which is empty.
    const AFX_MSGMAP_ENTRY* lpEntries;    ///< Ends with an AfxSig_end entry.
    MessageCache* pCache;
};

/// The first entry of one map (not of its bases) for this message, code and identifier, or null.
ORVELFRAMEWORK_API const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* pEntries, UINT nMessage,
                                                               UINT nCode, UINT nID);

/// The entry that a call of OnCmdMsg with this identifier and code leads to, in the map or its bases, or null.
ORVELFRAMEWORK_API const AFX_MSGMAP_ENTRY* AfxFindCommandEntry(const AFX_MSGMAP* pMap, UINT nID, int nCode);

/// What the entry macros are written in.
namespace MessageMaps
{
template <class Derived>
Derived& Downcast(CCmdTarget& target)
{
    if constexpr (requires { static_cast<Derived&>(target); })
        return static_cast<Derived&>(target);
    else
        return dynamic_cast<Derived&>(target);
}

/// Calls a handler that settles the matter. What it answers, if anything, is the message's result.
template <class Signature>
struct Consume;

template <class Result, class... Arguments>
struct Consume<Result(Arguments...)>
{
    template <class Self, class Owner>
    static bool Call(HandlerCall& call, Self& self, Result (Owner::*pfn)(Arguments...), Arguments... arguments)
    {
        if constexpr (std::is_void_v<Result>)
            (self.*pfn)(arguments...);
        else if constexpr (std::is_pointer_v<Result>)
            call.result = reinterpret_cast<LRESULT>((self.*pfn)(arguments...));
        else
            call.result = static_cast<LRESULT>((self.*pfn)(arguments...));
        return true;
    }
};

/// Calls a handler that passes the matter on by answering zero.
template <class Signature>
struct Offer
{
    template <class Self, class Owner, class... Arguments>
    static bool Call(HandlerCall& call, Self& self, Signature Owner::*pfn, Arguments... arguments)
    {
        Consume<Signature>::Call(call, self, pfn, arguments...);
        return call.result != 0;
    }
};

constexpr AFX_MSGMAP_ENTRY Entry(UINT nMessage, UINT nCode, UINT nID, UINT nLastID, UINT nSig, AFX_PMSG pfn)
{
    return {nMessage, nSig == AfxSig_update ? nCode : LOWORD(nCode), nID, nLastID, nSig, pfn};
}

inline NMHDR* Header(const HandlerCall& call)
{
    return static_cast<AFX_NOTIFY*>(call.pExtra)->pNMHDR;
}

inline LRESULT* Result(const HandlerCall& call)
{
    return static_cast<AFX_NOTIFY*>(call.pExtra)->pResult;
}
} // namespace MessageMaps

// clang-format off

/// Goes into the class definition. What follows it is protected.
#define DECLARE_MESSAGE_MAP() \
public: \
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); } \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap();

/// For a class template, write `template <class T>` before it; give a name with commas in it an alias first.
#define BEGIN_MESSAGE_MAP(Class, Base) \
    const AFX_MSGMAP* Class::GetThisMessageMap() \
    { \
        using ThisClass [[maybe_unused]] = Class; \
        constexpr auto pfnGetBaseMap = +[] { return Base::GetThisMessageMap(); }; \
        static const AFX_MSGMAP_ENTRY s_entries[] = {

#define END_MESSAGE_MAP() \
            AFX_MSGMAP_ENTRY{}}; \
        static constinit MessageCache s_cache{}; \
        static constexpr AFX_MSGMAP s_map{pfnGetBaseMap, s_entries, &s_cache}; \
        return &s_map; \
    }

/// An AFX_PMSG for a member function. `Caller` is Consume or Offer with the function's type; the remaining arguments
/// are the function's, as expressions of the HandlerCall `call`.
/// The cast is tried in the class's own scope, where a framework base that it inherits non-publicly is in reach.
#define ORVEL_HANDLER(Caller, handler, ...) \
    [](auto& mapTarget, HandlerCall& call) -> bool { \
        using namespace MessageMaps; \
        if constexpr (requires { static_cast<ThisClass&>(mapTarget); }) \
            return Caller::Call(call, static_cast<ThisClass&>(mapTarget), handler __VA_OPT__(,) __VA_ARGS__); \
        else \
            return Caller::Call(call, Downcast<ThisClass>(mapTarget), handler __VA_OPT__(,) __VA_ARGS__); \
    }

#define ORVEL_MAP_ENTRY(message, code, id, lastId, signature, Caller, handler, ...) \
    MessageMaps::Entry(message, code, id, lastId, signature, ORVEL_HANDLER(Caller, handler, __VA_ARGS__)),

// Any window message: LRESULT OnX(WPARAM, LPARAM). A registered message is named by the variable that holds it.
#define ON_MESSAGE(message, handler) \
    ORVEL_MAP_ENTRY(message, 0, 0, 0, AfxSig_message, Consume<LRESULT(WPARAM, LPARAM)>, handler, call.wParam, call.lParam)
#define ON_REGISTERED_MESSAGE(variable, handler) \
    AFX_MSGMAP_ENTRY{0, 0, 0, 0, AfxSig_message, \
                     ORVEL_HANDLER(Consume<LRESULT(WPARAM, LPARAM)>, handler, call.wParam, call.lParam), &(variable)},

// Commands: void OnX(); for a range void OnX(UINT nID); in the EX forms BOOL OnX(UINT nID), where FALSE passes it on.
#define ON_COMMAND(id, handler) ON_CONTROL(CN_COMMAND, id, handler)
#define ON_COMMAND_RANGE(id, lastId, handler) ON_CONTROL_RANGE(CN_COMMAND, id, lastId, handler)
#define ON_COMMAND_EX(id, handler) ON_COMMAND_EX_RANGE(id, id, handler)
#define ON_COMMAND_EX_RANGE(id, lastId, handler) \
    ORVEL_MAP_ENTRY(WM_COMMAND, CN_COMMAND, id, lastId, AfxSig_command, Offer<BOOL(UINT)>, handler, call.nID)

// The look of a command's menu item or button: void OnUpdateX(CCmdUI*).
#define ON_UPDATE_COMMAND_UI(id, handler) ON_UPDATE_COMMAND_UI_RANGE(id, id, handler)
#define ON_UPDATE_COMMAND_UI_RANGE(id, lastId, handler) \
    ORVEL_MAP_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, lastId, AfxSig_update, Consume<void(CCmdUI*)>, handler, \
                    static_cast<CCmdUI*>(call.pExtra))

// A control's WM_COMMAND: void OnX(); for a range void OnX(UINT nID).
#define ON_CONTROL(code, id, handler) ORVEL_MAP_ENTRY(WM_COMMAND, code, id, id, AfxSig_command, Consume<void()>, handler)
#define ON_CONTROL_RANGE(code, id, lastId, handler) \
    ORVEL_MAP_ENTRY(WM_COMMAND, code, id, lastId, AfxSig_command, Consume<void(UINT)>, handler, call.nID)

// A control's WM_NOTIFY: void OnX(NMHDR*, LRESULT*). The RANGE and EX forms take the identifier first, and the EX forms
// answer a BOOL.
#define ON_NOTIFY(code, id, handler) \
    ORVEL_MAP_ENTRY(WM_NOTIFY, code, id, id, AfxSig_command, Consume<void(NMHDR*, LRESULT*)>, handler, \
                    Header(call), Result(call))
#define ON_NOTIFY_RANGE(code, id, lastId, handler) \
    ORVEL_MAP_ENTRY(WM_NOTIFY, code, id, lastId, AfxSig_command, Consume<void(UINT, NMHDR*, LRESULT*)>, handler, \
                    call.nID, Header(call), Result(call))
#define ON_NOTIFY_EX(code, id, handler) ON_NOTIFY_EX_RANGE(code, id, id, handler)
#define ON_NOTIFY_EX_RANGE(code, id, lastId, handler) \
    ORVEL_MAP_ENTRY(WM_NOTIFY, code, id, lastId, AfxSig_command, Offer<BOOL(UINT, NMHDR*, LRESULT*)>, handler, \
                    call.nID, Header(call), Result(call))

// A control's own notifications, in its own map. The plain forms hide them from the parent; in the EX forms the handler
// answers a BOOL, and FALSE lets the parent see them.
#define ON_CONTROL_REFLECT(code, handler) \
    ORVEL_MAP_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, AfxSig_command, Consume<void()>, handler)
#define ON_CONTROL_REFLECT_EX(code, handler) \
    ORVEL_MAP_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, AfxSig_command, Offer<BOOL()>, handler)
#define ON_NOTIFY_REFLECT(code, handler) \
    ORVEL_MAP_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, AfxSig_command, Consume<void(NMHDR*, LRESULT*)>, handler, \
                    Header(call), Result(call))
#define ON_NOTIFY_REFLECT_EX(code, handler) \
    ORVEL_MAP_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, AfxSig_command, Offer<BOOL(NMHDR*, LRESULT*)>, handler, \
                    Header(call), Result(call))

// The standard controls' notifications by name.
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_BN_DOUBLECLICKED(id, handler) ON_CONTROL(BN_DOUBLECLICKED, id, handler)
#define ON_STN_CLICKED(id, handler) ON_CONTROL(STN_CLICKED, id, handler)
#define ON_EN_CHANGE(id, handler) ON_CONTROL(EN_CHANGE, id, handler)
#define ON_EN_UPDATE(id, handler) ON_CONTROL(EN_UPDATE, id, handler)
#define ON_EN_SETFOCUS(id, handler) ON_CONTROL(EN_SETFOCUS, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_LBN_SELCHANGE(id, handler) ON_CONTROL(LBN_SELCHANGE, id, handler)
#define ON_LBN_DBLCLK(id, handler) ON_CONTROL(LBN_DBLCLK, id, handler)
#define ON_CBN_SELCHANGE(id, handler) ON_CONTROL(CBN_SELCHANGE, id, handler)
#define ON_CBN_SELENDOK(id, handler) ON_CONTROL(CBN_SELENDOK, id, handler)
#define ON_CBN_SELENDCANCEL(id, handler) ON_CONTROL(CBN_SELENDCANCEL, id, handler)
#define ON_CBN_EDITCHANGE(id, handler) ON_CONTROL(CBN_EDITCHANGE, id, handler)
#define ON_CBN_EDITUPDATE(id, handler) ON_CONTROL(CBN_EDITUPDATE, id, handler)
#define ON_CBN_DROPDOWN(id, handler) ON_CONTROL(CBN_DROPDOWN, id, handler)
#define ON_CBN_CLOSEUP(id, handler) ON_CONTROL(CBN_CLOSEUP, id, handler)
#define ON_CBN_SETFOCUS(id, handler) ON_CONTROL(CBN_SETFOCUS, id, handler)
#define ON_CBN_KILLFOCUS(id, handler) ON_CONTROL(CBN_KILLFOCUS, id, handler)

// clang-format on
