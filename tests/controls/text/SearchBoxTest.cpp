#include <support/Support.h>

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/text/GAXSpotlight.h>

namespace
{
using testing::ElementsAre;

/// Notes what it hears, and may do something while it is told.
struct Listener : GAXSpotlightListener
{
    void OnListChanged(GAXSpotlight* pSource) override
    {
        heard.push_back(pSource->GetText().GetString());
        if (onHearing)
            onHearing();
    }

    std::vector<std::wstring> heard;
    std::function<void()> onHearing;
};

TEST(Spotlight, TellsEachListenerOnceInTheOrderOfAdding)
{
    GAXSpotlight spotlight;
    Listener first, second, third;
    spotlight.AddListener(&first);
    spotlight.AddListener(&second);
    spotlight.AddListener(&first);
    spotlight.RemoveListener(&third);

    std::vector<const Listener*> order;
    first.onHearing = [&] { order.push_back(&first); };
    second.onHearing = [&] { order.push_back(&second); };
    spotlight.AnnounceListChanged(L"hills");
    EXPECT_THAT(order, ElementsAre(&first, &second));
    EXPECT_THAT(first.heard, ElementsAre(L"hills"));
    EXPECT_EQ(spotlight.GetText(), L"hills");

    // A copy has the same listeners and text.
    GAXSpotlight copy(spotlight);
    copy.AnnounceListChanged(L"sky");
    EXPECT_THAT(second.heard, ElementsAre(L"hills", L"sky"));
    copy = copy;
    EXPECT_EQ(copy.GetText(), L"sky");
}

TEST(Spotlight, StaysSafeWhenAListenerAddsOrRemovesListeners)
{
    GAXSpotlight spotlight;
    Listener first, second, late;
    spotlight.AddListener(&first);
    spotlight.AddListener(&second);
    first.onHearing = [&] {
        spotlight.RemoveListener(&second);
        spotlight.AddListener(&late);
    };
    spotlight.AnnounceListChanged(L"a");
    EXPECT_TRUE(second.heard.empty());
    EXPECT_TRUE(late.heard.empty());

    first.onHearing = [&] { spotlight.RemoveListener(&first); };
    spotlight.AnnounceListChanged(L"b");
    EXPECT_THAT(first.heard, ElementsAre(L"a", L"b"));
    EXPECT_THAT(late.heard, ElementsAre(L"b"));
}

TEST(Spotlight, SplitsItsTextIntoWordsAfterThoseAlreadyListed)
{
    GAXSpotlight spotlight;
    std::list<CString> words{L"old"};
    spotlight.GetWords(L", ", words);
    EXPECT_THAT(words, ElementsAre(L"old"));

    spotlight.AnnounceListChanged(L" far,, hills ,  ,lake,");
    spotlight.GetWords(L", ", words);
    EXPECT_THAT(words, ElementsAre(L"old", L"far", L"hills", L"lake"));
}

constexpr UINT kBoxID = 100;

/// A parent that would handle the box's text notifications, were they to reach it.
struct Watcher : CWnd
{
    explicit Watcher(HWND hHost) { Create(nullptr, L"", WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1); }

    void OnTextNotice() { ++nTextNotices; }

    int nTextNotices = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Watcher, CWnd)
    ON_EN_CHANGE(kBoxID, &Watcher::OnTextNotice)
    ON_EN_UPDATE(kBoxID, &Watcher::OnTextNotice)
END_MESSAGE_MAP()

class SearchBox : public UiTest
{
protected:
    static constexpr UINT kControlID = kBoxID;

    static constexpr CRect kPlace{20, 20, 220, 44};

    void Make(bool bSearchOnClick = false)
    {
        if (bSearchOnClick)
            box.CreateEx(GAXSpotlightBox::kDropArrow, WS_CHILD | WS_VISIBLE, kPlace, &form, kControlID);
        else
            box.Create(WS_CHILD | WS_VISIBLE, kPlace, &form, kControlID);
        box.AddListener(&listener);
    }

    /// The magnifier or the cross, in screen coordinates.
    POINT Button(int nFromRight) const { return At(form, kPlace.right - nFromRight, kPlace.CenterPoint().y); }
    Picture ButtonLook(int nFromRight) const
    {
        return CaptureWindow(box).Cropped(
            CRect(kPlace.Width() - nFromRight - 8, 0, kPlace.Width() - nFromRight + 8, kPlace.Height()));
    }

    HostWindow host;
    Watcher form{host};
    MessageLog log{form};
    GAXSpotlightBox box;
    Listener listener;
};

TEST_F(SearchBox, AnnouncesEachChangeAndClearsOnACrossWithoutTellingTheParent)
{
    Make();
    const CRect rcClient = WindowRectIn(box, form);
    EXPECT_EQ(ClientRectOf(box).right, kPlace.Width() - 4 - 20);
    EXPECT_EQ(rcClient, kPlace);

    user.Click(box).Type(L"ab");
    EXPECT_THAT(listener.heard, ElementsAre(L"a", L"ab"));

    user.Click(Button(9));
    EXPECT_EQ(TextOf(box), L"");
    EXPECT_THAT(listener.heard, ElementsAre(L"a", L"ab", L""));
    EXPECT_EQ(form.nTextNotices, 0);
}

TEST_F(SearchBox, PrintsItsFrameAsItIsDrawn)
{
    Make();
    user.Click(box).Type(L"hills").MoveTo(At(form, 300, 200));
    form.SetFocus();
    user.Settle();
    // Wine draws the outermost column of a rounded region differently on the screen.
    const CRect rcStrip(kPlace.Width() - 18, 0, kPlace.Width() - 2, kPlace.Height());
    const Picture printed = Picture::Drawn(kPlace.Width(), kPlace.Height(),
                                           [&](HDC hDC) { box.Print(CDC::FromHandle(hDC), PRF_NONCLIENT); });
    EXPECT_EQ(printed.Cropped(rcStrip), CaptureWindow(box).Cropped(rcStrip));
}

TEST_F(SearchBox, LightsTheCrossOnlyUnderTheMouse)
{
    Make();
    user.Click(box).Type(L"hills").MoveTo(At(form, 300, 200));
    const Picture cold = ButtonLook(9);
    user.MoveTo(Button(9));
    EXPECT_NE(ButtonLook(9), cold);
    user.MoveTo(At(box, 20, 12));
    user.WaitUntil([&] { return ButtonLook(9) == cold; });
}

TEST_F(SearchBox, SearchesOnAClickOfTheMagnifierAndOpensAMenuFromTheArrow)
{
    Make(true);
    EXPECT_EQ(ClientRectOf(box).right, kPlace.Width() - 4 - 36);

    // Empty, the magnifier cannot be clicked.
    user.Click(Button(26));
    EXPECT_TRUE(listener.heard.empty());

    user.Click(box).Type(L"lake");
    EXPECT_TRUE(listener.heard.empty());
    user.Click(Button(26));
    EXPECT_THAT(listener.heard, ElementsAre(L"lake"));
    EXPECT_EQ(box.GetSel(), MAKELONG(0, 4));

    user.Click(Button(9));
    const auto menus = log.Of(WM_CONTEXTMENU);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(menus[0].wParam), box.m_hWnd);
    const CRect rcScreen = ScreenRectOf(box);
    EXPECT_EQ(menus[0].lParam, MAKELPARAM(rcScreen.left, rcScreen.bottom));
    EXPECT_EQ(TextOf(box), L"lake");
}

TEST_F(SearchBox, TakesADoubleClickOnTheMagnifierForTwoSearches)
{
    // The second click of a quick pair is no less a click.
    Make(true);
    user.Click(box).Type(L"lake").DoubleClick(Button(26));
    ASSERT_TRUE(::IsWindow(box));
    EXPECT_THAT(listener.heard, ElementsAre(L"lake", L"lake"));
}

TEST_F(SearchBox, AListenerMayReplaceTheBoxThatTellsIt)
{
    // A search made by typing, and one made by the magnifier, which selects the text afterwards. The new box takes
    // the old one's place in memory too, where a told list read after the old one's end would find it.
    for (const bool bSearchOnClick : {false, true})
    {
        std::optional<GAXSpotlightBox> searchBox;
        Listener replacing, later;
        const auto open = [&] {
            searchBox.emplace();
            if (bSearchOnClick)
                searchBox->CreateEx(GAXSpotlightBox::kDropArrow, WS_CHILD | WS_VISIBLE, kPlace, &form, kControlID);
            else
                searchBox->Create(WS_CHILD | WS_VISIBLE, kPlace, &form, kControlID);
        };
        open();
        searchBox->AddListener(&replacing);
        searchBox->AddListener(&later);
        replacing.onHearing = [&] {
            open();
            searchBox->AddListener(&later);
        };

        user.Click(searchBox->m_hWnd).Type(L"a");
        if (bSearchOnClick)
            user.Click(Button(26));
        EXPECT_THAT(replacing.heard, ElementsAre(L"a"));
        EXPECT_TRUE(later.heard.empty());
        EXPECT_EQ(TextOf(*searchBox), L"");
    }
}
} // namespace
