/*
 * Sends messages to a parent window and its child control and compares the handlers that ran, and
 * their answers, with what the message maps promise. Parent derives from Base, so its map is
 * searched before the inherited one; Control receives reflected notifications before Parent does.
 * Handlers add a line to a shared trace, which Take empties between steps. Later tests cover the
 * updating of controls and menu items, a map in a class template and the compile-time check of
 * handler types.
 */
#include "TracedWindow.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Menu.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

enum : UINT
{
    kOpen = 100,
    kSave,
    kLocked,
    kShared,
    kForeign,
    kUnknown,
    kFirstRecent = 110,
    kLastRecent = 112,
    kControl = 200,
};

enum : UINT
{
    kConsumed = 1,
    kPassedOn,
    kNotReflected,
    // The top bit of the 16-bit code is set. Read as a signed number it would be -2001 and no
    // longer match its map entry.
    kHighCode = 0xF82F,
};

// Ordinary command routing does not know this signature and must pass over the entry; whoever
// defines it finds the entry and calls it.
constexpr UINT kForeignSignature = 1001;
// The map entry refers to this variable, not to its value, so a number assigned later still takes
// effect. 0 means not registered yet.
UINT s_nRegistered = 0;

class Base : public TracedWindow
{
public:
    using TracedWindow::TracedWindow;

protected:
    void OnOpen() { Note("base open"); }
    void OnSave() { Note("base save"); }
    LRESULT OnSum(WPARAM wParam, LPARAM lParam) { return wParam + lParam; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Base, TracedWindow)
    ON_COMMAND(kOpen, &Base::OnOpen)
    ON_COMMAND(kSave, &Base::OnSave)
    ON_MESSAGE(WM_APP, &Base::OnSum)
    ON_REGISTERED_MESSAGE(s_nRegistered, &Base::OnSum)
END_MESSAGE_MAP()

/// Comes first among the bases, so that a handler called with an unadjusted pointer would show.
struct Ballast
{
    virtual ~Ballast() = default;
    int padding[7]{};
};

class Parent : public Ballast, public Base
{
public:
    using Base::Base;

protected:
    void OnOpen() { Note("open"); }
    void OnLocked() { Note("locked"); }
    void OnUpdateLocked(CCmdUI* pUI) { pUI->Enable(FALSE); }
    // Leaves the question unanswered, so that routing reports the command as unhandled and another
    // target may answer.
    void OnUpdateShared(CCmdUI* pUI) { pUI->ContinueRouting(); }
    // FALSE for 112 means not handled, although the number lies inside the entry's range.
    BOOL OnRecent(UINT nID) { return nID != kLastRecent; }
    void OnForeign(CObject*) { Note("foreign"); }
    void OnControl() { Note("command"); }
    void OnControlNotify(NMHDR*, LRESULT* pResult)
    {
        Note("notify");
        *pResult = 7;
    }
    void OnMouseMove(UINT, CPoint pt) { Note(std::to_string(pt.x) + "," + std::to_string(pt.y)); }
    // A second overload makes the bare name ambiguous, so the map entry has to choose the handler
    // by its signature. Choosing this one would not compile.
    void OnMouseMove() = delete;

    DECLARE_MESSAGE_MAP()
};

// kSave has no entry here and falls through to Base, while kOpen hides the one there. The
// control's codes appear here too, to show whether a notification got past the control.
BEGIN_MESSAGE_MAP(Parent, Base)
    ON_COMMAND(kOpen, &Parent::OnOpen)
    ON_COMMAND(kLocked, &Parent::OnLocked)
    ON_UPDATE_COMMAND_UI(kLocked, &Parent::OnUpdateLocked)
    ON_UPDATE_COMMAND_UI(kShared, &Parent::OnUpdateShared)
    ON_COMMAND_EX_RANGE(kFirstRecent, kLastRecent, &Parent::OnRecent)
    ORVEL_MAP_ENTRY(WM_COMMAND, 0, kForeign, kForeign, kForeignSignature, Consume<void(CObject*)>, &Parent::OnForeign,
                    call.pSender)
    ON_CONTROL(kConsumed, kControl, &Parent::OnControl)
    ON_CONTROL(kPassedOn, kControl, &Parent::OnControl)
    ON_CONTROL(kHighCode, kControl, &Parent::OnControl)
    ON_NOTIFY(kConsumed, kControl, &Parent::OnControlNotify)
    ON_NOTIFY(kPassedOn, kControl, &Parent::OnControlNotify)
    ON_NOTIFY(NM_CLICK, kControl, &Parent::OnControlNotify)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

class Control : public TracedWindow
{
public:
    using TracedWindow::TracedWindow;
    // Null means the control has no choice of its own, and the default colour applies.
    HBRUSH hBrush = nullptr;

protected:
    void OnCommandConsumed() { Note("command"); }
    // FALSE lets the notification go on to the parent; the handler without a result always keeps
    // it.
    BOOL OnCommandPassedOn()
    {
        Note("command");
        return FALSE;
    }
    void OnNotifyConsumed(NMHDR*, LRESULT* pResult)
    {
        Note("notify");
        *pResult = 3;
    }
    BOOL OnNotifyPassedOn(NMHDR*, LRESULT*)
    {
        Note("notify");
        return FALSE;
    }
    // The position arrives unsigned, so the cast brings a negative one back.
    void HScroll(UINT, UINT nPos) { Note("scroll " + std::to_string(static_cast<int>(nPos))); }
    HBRUSH CtlColor(CDC*, UINT nType)
    {
        Note(nType == CTLCOLOR_EDIT ? "edit colour" : "other colour");
        return hBrush;
    }

    DECLARE_MESSAGE_MAP()
};

// kHighCode, kNotReflected and NM_CLICK have no entry here, so the control lets them pass without
// a trace.
BEGIN_MESSAGE_MAP(Control, TracedWindow)
    ON_CONTROL_REFLECT(kConsumed, &Control::OnCommandConsumed)
    ON_CONTROL_REFLECT_EX(kPassedOn, &Control::OnCommandPassedOn)
    ON_NOTIFY_REFLECT(kConsumed, &Control::OnNotifyConsumed)
    ON_NOTIFY_REFLECT_EX(kPassedOn, &Control::OnNotifyPassedOn)
    ON_WM_HSCROLL_REFLECT()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class Routing : public UiTest
{
protected:
    Routing()
    {
        // The control needs the parent's window to exist, and its number kControl is what the
        // parent's entries match.
        parent.CreateIn(host);
        control.CreateIn(parent, kControl);
    }

    // Hands over the lines so far and leaves the trace empty, so that each step is compared with
    // its own lines.
    Trace Take() { return std::exchange(trace, {}); }

    // Declared first because both windows write to it; it is destroyed after them.
    Trace trace;
    HostWindow host;
    Parent parent{trace, "parent"};
    Control control{trace, "control"};
};

TEST_F(Routing, ACommandRunsTheMostDerivedEntryUnlessItIsDisabled)
{
    // kLocked answers 1 without a line: its update handler disables it, so the command counts as
    // handled but does not run. kForeign answers 0 because its signature is unknown to the
    // routing.
    const std::tuple<UINT, LRESULT, Trace> cases[] = {
        {kOpen, 1, {"parent open"}},
        {kSave, 1, {"parent base save"}},
        {kLocked, 1, {}},
        {kUnknown, 0, {}},
        {kFirstRecent, 1, {}},
        {kLastRecent, 0, {}},
        {kForeign, 0, {}},
    };
    for (const auto& [nID, answer, expected] : cases)
    {
        EXPECT_EQ(parent.SendMessage(WM_COMMAND, nID), answer) << nID;
        EXPECT_EQ(Take(), expected) << nID;
    }
}

TEST_F(Routing, AQueryNamesTheHandlerWithoutCallingIt)
{
    // With this structure passed, the search fills in the target instead of calling the handler,
    // so the trace must stay empty.
    AFX_CMDHANDLERINFO info;
    EXPECT_FALSE(parent.OnCmdMsg(kUnknown, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(parent.OnCmdMsg(kSave, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &parent);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Routing, ALibraryFindsAndCallsEntriesOfItsOwnSignature)
{
    const AFX_MSGMAP_ENTRY* pEntry = AfxFindCommandEntry(parent.GetMessageMap(), kForeign, CN_COMMAND);
    ASSERT_TRUE(pEntry);
    EXPECT_EQ(pEntry->nSig, kForeignSignature);
    // Only the sender is filled in, as the entry's argument expression reads nothing else. The
    // parent is passed as a general target and must be converted back past Ballast.
    HandlerCall call{.pSender = &control};
    pEntry->pfn(parent, call);
    EXPECT_THAT(trace, ElementsAre("parent foreign"));
}

TEST_F(Routing, MessagesThatShareACacheSlotKeepTheirOwnAnswers)
{
    // Reset because the variable outlives a test, and the first two sends need the entry to be
    // unregistered.
    s_nRegistered = 0;
    const UINT nRegistered = ::RegisterWindowMessage(L"OrvelTests.Sum");
    EXPECT_EQ(parent.SendMessage(nRegistered, 2, 3), 0);
    // WM_NULL is 0, the same as the unregistered number, and must still not reach that entry.
    EXPECT_EQ(parent.SendMessage(WM_NULL, 2, 3), 0);
    s_nRegistered = nRegistered;
    // The same message found nothing a moment ago. A remembered miss must not hide the entry now
    // that the number is set, so 2 + 3 gives 5.
    EXPECT_EQ(parent.SendMessage(nRegistered, 2, 3), 5);

    // Alternating WM_APP with 299 neighbours makes them push each other out of shared slots;
    // neither a hit nor a miss may be taken for the other's.
    for (UINT message = WM_APP + 1; message < WM_APP + 300; ++message)
    {
        ASSERT_EQ(parent.SendMessage(WM_APP, 2, 3), 5);
        ASSERT_EQ(parent.SendMessage(message, 2, 3), 0);
    }
}

TEST_F(Routing, CoordinatesAndScrollPositionsKeepTheirSigns)
{
    parent.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-4, -9));
    // The message goes to the parent but names the control as its source, so the control's
    // reflected handler sees it. The 16-bit position must be widened with its sign to give -20.
    parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, -20), reinterpret_cast<LPARAM>(control.m_hWnd));
    EXPECT_THAT(trace, ElementsAre("parent -4,-9", "control scroll -20"));
}

TEST_F(Routing, AControlSeesItsNotificationsFirstAndMayKeepThem)
{
    EXPECT_EQ(SendCommand(control, kConsumed), 1);
    EXPECT_THAT(Take(), ElementsAre("control command"));
    // Both handlers run, the control's first, because that one answered FALSE.
    EXPECT_EQ(SendCommand(control, kPassedOn), 1);
    EXPECT_THAT(Take(), ElementsAre("control command", "parent command"));
    EXPECT_EQ(SendCommand(control, kHighCode), 1);
    EXPECT_THAT(Take(), ElementsAre("parent command"));
    EXPECT_EQ(SendCommand(control, kNotReflected), 0);

    // The result tells who answered: 3 comes from the control, 7 from the parent.
    EXPECT_EQ(Notify(control, kConsumed), 3);
    EXPECT_THAT(Take(), ElementsAre("control notify"));
    EXPECT_EQ(Notify(control, kPassedOn), 7);
    EXPECT_THAT(Take(), ElementsAre("control notify", "parent notify"));
    EXPECT_EQ(Notify(control, NM_CLICK), 7);
    EXPECT_THAT(Take(), ElementsAre("parent notify"));
}

TEST_F(Routing, AControlChoosesItsColourOrLeavesItToTheDefault)
{
    const CClientDC dc(&control);
    // The framework's own form of the question, carrying the type in a structure. It must give the
    // same answer as the system's message for edit fields.
    const AFX_CTLCOLOR passedUp{control, dc.m_hDC, CTLCOLOR_EDIT};
    const auto wParam = reinterpret_cast<WPARAM>(dc.m_hDC);
    const auto lParam = reinterpret_cast<LPARAM>(control.m_hWnd);

    // The second round chooses no brush, so the answer must be the one the default window
    // procedure gives. The handler is still asked once per message.
    for (const HBRUSH hChosen : {::GetSysColorBrush(COLOR_HIGHLIGHT), HBRUSH{}})
    {
        control.hBrush = hChosen;
        const LRESULT expected =
            hChosen ? reinterpret_cast<LRESULT>(hChosen) : ::DefWindowProc(parent, WM_CTLCOLOREDIT, wParam, lParam);
        EXPECT_EQ(parent.SendMessage(WM_CTLCOLOREDIT, wParam, lParam), expected);
        EXPECT_EQ(parent.SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&passedUp)), expected);
        EXPECT_THAT(Take(), ElementsAre("control edit colour", "control edit colour"));
    }
}

TEST_F(Routing, ControlsAreUpdatedAndOnlyCommandButtonsNeedAHandler)
{
    const auto add = [&](LPCWSTR pszClass, DWORD dwStyle, UINT nID) {
        return ::CreateWindow(pszClass, L"", WS_CHILD | dwStyle, 0, 0, 9, 9, parent,
                              reinterpret_cast<HMENU>(UINT_PTR{nID}), nullptr, nullptr);
    };
    // The first button starts disabled, so being enabled shows that the update reached it. A push
    // button without a handler is disabled; a check box, an edit field and a button numbered
    // IDC_STATIC are left alone. An update handler can still disable an edit field, as kLocked
    // shows.
    const std::pair<HWND, bool> cases[] = {
        {add(WC_BUTTON, BS_PUSHBUTTON | WS_DISABLED, kSave), true},
        {add(WC_BUTTON, BS_PUSHBUTTON, kUnknown), false},
        {add(WC_BUTTON, BS_AUTOCHECKBOX, kUnknown), true},
        {add(WC_BUTTON, BS_PUSHBUTTON, IDC_STATIC), true},
        {add(WC_EDIT, 0, kUnknown), true},
        {add(WC_EDIT, 0, kLocked), false},
    };
    parent.UpdateDialogControls(&parent, TRUE);
    for (const auto& each : cases)
        EXPECT_EQ(::IsWindowEnabled(each.first) != FALSE, each.second) << &each - cases;
}

TEST_F(Routing, AnUpdateHandlerCanPassTheQuestionOn)
{
    CCmdUI ui;
    // The handler runs but passes the question on, so the answer is FALSE as if no entry existed.
    // A handler that decides gives TRUE.
    EXPECT_FALSE(parent.OnCmdMsg(kShared, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_TRUE(parent.OnCmdMsg(kLocked, CN_UPDATE_COMMAND_UI, &ui, nullptr));
}

TEST(CommandLook, ANewTextEndsOwnerDrawingButKeepsStateAndData)
{
    CMenu menu;
    menu.CreatePopupMenu();
    // For an owner-drawn item the last argument is the item's data, here 42, and not a text.
    menu.AppendMenu(MF_OWNERDRAW, kOpen, reinterpret_cast<LPCWSTR>(42));
    CCmdUI ui;
    ui.m_pMenu = &menu;
    ui.SetRadio();
    ui.SetText(L"Open");

    wchar_t szText[16]{};
    MENUITEMINFO item{.cbSize = sizeof item,
                      .fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA | MIIM_STRING,
                      .dwTypeData = szText,
                      .cch = std::size(szText)};
    ASSERT_TRUE(menu.GetMenuItemInfo(0, &item, TRUE));
    EXPECT_STREQ(szText, L"Open");
    // Only the radio mark may remain in the type: the owner-draw flag is gone, and a plain text
    // item has no flag of its own.
    EXPECT_EQ(item.fType, UINT{MFT_RADIOCHECK});
    EXPECT_EQ(item.fState, UINT{MFS_CHECKED});
    EXPECT_EQ(item.dwItemData, 42u);
}

// A static_cast cannot lead from a virtual base down to the derived class, so calling the handler
// needs another conversion. The template also checks that the map's definitions work for a
// dependent class name.
template <class Number>
class Counter : public Ballast, public virtual CCmdTarget
{
public:
    Number count = 0;

protected:
    void OnOpen() { ++count; }

    DECLARE_MESSAGE_MAP()
};

template <class Number>
BEGIN_MESSAGE_MAP(Counter<Number>, CCmdTarget)
ON_COMMAND(kOpen, &Counter::OnOpen)
END_MESSAGE_MAP
()

    TEST(MessageMap, WorksInATemplateWithAVirtualBase)
{
    Counter<short> counter;
    EXPECT_TRUE(counter.OnCmdMsg(kOpen, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(counter.count, 1);
}

// Has to be a template: a call that does not fit then makes the value false instead of stopping
// the compilation. The operands are never evaluated, so no window is created.
template <class Handler>
constexpr bool FitsSizeEntry = requires(HandlerCall call, Parent parent, Handler handler)
{
    MessageMaps::Consume<void(UINT, int, int)>::Call(call, parent, handler, 0, 0, 0);
};
static_assert(FitsSizeEntry<void (Base::*)(UINT, int, int)>);
// A long long parameter could take an int and a BOOL result could be ignored, yet both must be
// refused, so that a handler with the wrong signature fails to compile.
static_assert(!FitsSizeEntry<void (Base::*)(UINT, long long, int)> && !FitsSizeEntry<BOOL (Base::*)(UINT, int, int)>);
} // namespace
