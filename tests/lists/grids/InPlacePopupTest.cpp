/*
 * Drives in-place edit and list pop-ups with simulated keys and clicks and checks what their owner
 * learns when they end. Owner holds a pointer to the open pop-up, copies its text and flags into
 * endings on WM_INPLACEEDITEND, then drops the pointer. The tests create the pop-ups with new and
 * leave the deleting to them; counters in the destructors prove that it happened.
 */
#include <support/Support.h>

#include <OrvelFramework/Controls.h>
#include <OrvelUI/lists/grids/GAXInPlaceEdit.h>
#include <OrvelUI/lists/grids/GAXInPlaceList.h>

#include <functional>

using testing::ElementsAre;

namespace
{
// They outlive a single test, so the fixture's constructor sets both back to zero.
int s_nEditsGone = 0;
int s_nListsGone = 0;

struct CountedEdit : GAXInPlaceEdit
{
    using GAXInPlaceEdit::GAXInPlaceEdit;
    ~CountedEdit() override { ++s_nEditsGone; }
};

struct CountedList : GAXInPlaceList
{
    ~CountedList() override { ++s_nListsGone; }
};

/// What the owner read when the pop-up ended.
struct Ending
{
    // A copy, because the pop-up deletes itself before a test compares the endings.
    std::wstring text;
    bool bEscape;
    bool bExcludeRectClicked;
    bool operator==(const Ending&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Ending.
void PrintTo(const Ending& ending, std::ostream* pStream)
{
    *pStream << "\"" << testing::PrintToString(ending.text) << "\"" << (ending.bEscape ? " escape" : "")
             << (ending.bExcludeRectClicked ? " excluded" : "");
}

/// The owner of the pop-ups, which hears of their end.
class Owner : public CWnd
{
public:
    explicit Owner(HWND hHost)
    {
        Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
               WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 400, 300), FromHandle(hHost), 1);
    }

    GAXInPlaceEdit* pEdit = nullptr;
    GAXInPlaceList* pList = nullptr;
    std::vector<Ending> endings;
    std::function<void()> onEnd;

protected:
    LRESULT OnInPlaceEditEnd(WPARAM, LPARAM)
    {
        if (pEdit)
            endings.push_back({std::wstring(pEdit->GetText()), pEdit->IsEscape(), false});
        if (pList)
            endings.push_back({std::wstring(pList->GetText()), pList->IsEscape(), pList->IsExcludeRectClicked()});
        // Comes after the pop-up has been read, because the callback may destroy it. From here on
        // the pointers are overwritten but not followed.
        if (onEnd)
            onEnd();
        pEdit = nullptr;
        pList = nullptr;
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
    ON_MESSAGE(WM_INPLACEEDITEND, &Owner::OnInPlaceEditEnd)
END_MESSAGE_MAP()

class InPlacePopup : public UiTest
{
protected:
    InPlacePopup()
    {
        s_nEditsGone = 0;
        s_nListsGone = 0;
    }

    const CRect kPlace{20, 20, 220, 44};

    CountedEdit* OpenEdit(LPCWSTR pszText, CWnd* pOwner)
    {
        auto* pEdit = new CountedEdit(pszText);
        // The owner must know the pop-up before any input can end it. The returned pointer is good
        // only until that end, as the pop-up then deletes itself.
        owner.pEdit = pOwner ? pEdit : nullptr;
        EXPECT_TRUE(pEdit->FastCreate(kPlace, WS_BORDER, pOwner));
        user.Settle();
        return pEdit;
    }

    CountedList* OpenList(CWnd* pOwner)
    {
        auto* pList = new CountedList;
        owner.pList = pOwner ? pList : nullptr;
        EXPECT_TRUE(pList->FastCreate(CRect(20, 20, 220, 20 + pList->CalcMaxHeight(3)), 0, pOwner));
        // Filled after creation and before ShowInPlace. Tests rely on the order: row 1 is Satin,
        // row 2 is Gloss.
        for (const LPCWSTR pszEntry : {L"Matt", L"Satin", L"Gloss"})
            pList->AddString(pszEntry);
        pList->ShowInPlace();
        user.Settle();
        return pList;
    }

    HostWindow host;
    Owner owner{host};
};

TEST_F(InPlacePopup, TheEditTellsItsOwnerWhatWasTypedAndHowItEnded)
{
    // The handle is kept instead of the pointer, since Return deletes the object while IsWindow
    // can still be asked about the handle.
    const HWND hEdit = HandleOf(OpenEdit(L"Draft", &owner));
    EXPECT_EQ(::GetFocus(), hEdit);
    EXPECT_EQ(TextOf(hEdit), L"Draft");
    user.Type(L"Final").Key(VK_RETURN);
    OpenEdit(L"Draft", &owner);
    user.Type(L"Scrap").Key(VK_ESCAPE);
    // Typed text replaces Draft, and Escape still hands over Scrap; an owner has to look at the
    // flag to discard it.
    EXPECT_THAT(owner.endings, ElementsAre(Ending{L"Final", false, false}, Ending{L"Scrap", true, false}));
    EXPECT_EQ(s_nEditsGone, 2);
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_EQ(::GetFocus(), owner.m_hWnd);
}

TEST_F(InPlacePopup, ACodeTakesOnlyLettersDigitsAndFullStops)
{
    OpenEdit(L"", &owner)->SetCodeOnly(true);
    // The hyphen, space, underscore and exclamation mark are dropped, leaving abc9.x; Backspace
    // gets through the filter and removes the x.
    user.Type(L"a-b c_9.x!").Key(VK_BACK).Key(VK_RETURN);
    EXPECT_THAT(owner.endings, ElementsAre(Ending{L"abc9.", false, false}));
}

TEST_F(InPlacePopup, ClickingAwayEndsTheEdit)
{
    OpenEdit(L"Draft", &owner);
    user.Type(L"Kept").Click(At(owner, 300, 200));
    EXPECT_THAT(owner.endings, ElementsAre(Ending{L"Kept", false, false}));
}

TEST_F(InPlacePopup, TheListTellsItsOwnerTheChoiceAndEscape)
{
    // The first Down chooses Matt, the second Satin. Escape with Matt chosen still reports that
    // text, marked as an escape.
    const struct
    {
        std::vector<UINT> keys;
        Ending ending;
    } cases[] = {
        {{VK_DOWN, VK_DOWN, VK_RETURN}, {L"Satin", false, false}},
        {{VK_DOWN, VK_ESCAPE}, {L"Matt", true, false}},
        // Nothing chosen counts as Escape.
        {{VK_RETURN}, {L"", true, false}},
    };
    for (const auto& choice : cases)
    {
        owner.endings.clear();
        OpenList(&owner);
        for (const UINT nKey : choice.keys)
            user.Key(nKey);
        EXPECT_THAT(owner.endings, ElementsAre(choice.ending));
    }
    EXPECT_EQ(s_nListsGone, 3);
}

TEST_F(InPlacePopup, AClickOnAnEntryChoosesIt)
{
    CountedList* pList = OpenList(&owner);
    CRect rcEntry;
    pList->GetItemRect(2, rcEntry);
    user.Click(At(*pList, rcEntry.left + 5, rcEntry.CenterPoint().y));
    EXPECT_THAT(owner.endings, ElementsAre(Ending{L"Gloss", false, false}));
    EXPECT_EQ(s_nListsGone, 1);
}

TEST_F(InPlacePopup, TheExcludeRectangleKeepsTheListOpenUntilEnterOrEscape)
{
    CButton drop;
    drop.Create(L"v", WS_CHILD | WS_VISIBLE, CRect(230, 20, 250, 44), &owner, 2);
    CountedList* pList = OpenList(&owner);
    pList->SetExcludeRect(ScreenRectOf(drop));
    user.Click(drop);
    EXPECT_TRUE(pList->IsWindowVisible());
    EXPECT_TRUE(pList->IsExcludeRectClicked());
    EXPECT_TRUE(owner.endings.empty());
    // DestroyInPlace closes the list without an ending: the check at the end of the test finds
    // just that of Escape.
    pList->DestroyInPlace();
    EXPECT_EQ(s_nListsGone, 1);

    pList = OpenList(&owner);
    pList->SetExcludeRect(ScreenRectOf(drop));
    user.Key(VK_ESCAPE);
    EXPECT_EQ(s_nListsGone, 2);
    EXPECT_THAT(owner.endings, ElementsAre(Ending{L"", true, false}));
}

TEST_F(InPlacePopup, TheListGoesOnceWhenTheHostClosesItWhileItHasTheFocus)
{
    OpenList(&owner)->DestroyInPlace();
    EXPECT_EQ(s_nListsGone, 1);
    EXPECT_TRUE(owner.endings.empty());

    // Closed again by the owner as it hears of the end.
    CountedList* pList = OpenList(&owner);
    // pList is still valid here because the owner's handler runs before the list deletes itself.
    // Closing it in the callback must not lead to a second deletion or message.
    owner.onEnd = [pList] { pList->DestroyInPlace(); };
    user.Key(VK_RETURN);
    EXPECT_EQ(s_nListsGone, 2);
    EXPECT_EQ(owner.endings.size(), 1u);
}

TEST_F(InPlacePopup, WithoutAnOwnerThePopupsCloseThemselves)
{
    const HWND hEdit = HandleOf(OpenEdit(L"Alone", nullptr));
    user.Key(VK_RETURN);
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_EQ(s_nEditsGone, 1);

    const HWND hList = HandleOf(OpenList(nullptr));
    user.Key(VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(s_nListsGone, 1);
    EXPECT_TRUE(owner.endings.empty());
}

TEST_F(InPlacePopup, TheOwnersCaptionStaysActiveWhileThePopupHasTheFocus)
{
    const CRect rcWindow = ScreenRectOf(host);
    const CPoint ptCaption(rcWindow.Width() / 2, ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2);
    const COLORREF active = CaptureWindow(host).At(ptCaption);
    OpenEdit(L"Draft", &owner);
    // Shows that the pop-up did take the activation, without which an unchanged caption would
    // prove nothing.
    EXPECT_NE(::GetActiveWindow(), HWND(host));
    EXPECT_EQ(CaptureWindow(host).At(ptCaption), active);
    user.Key(VK_ESCAPE);
}
} // namespace
