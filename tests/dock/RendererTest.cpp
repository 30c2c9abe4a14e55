#include <support/Installed.h>
#include <support/Support.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
using namespace GAX::Dock;
using GAXUtil::GetColourBlend;
using GAXUtil::GetColourShade;

// Stands for pixels that no drawing call has touched, so no colour that a test expects may equal
// it.
constexpr COLORREF kUnpainted = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr CRect kBand(0, 0, 120, 18);
constexpr CRect kButton(0, 0, 16, 15);

// Skins and cached theme data sit in singletons and would otherwise carry over into the next test.
const AfterEveryTest unskin([] {
    KTStyleClass::GetInstance().Reset();
    GAXThemeManager::Instance().DeleteCache();
});

KTStyleClass& Studio()
{
    return KTStyleClass::GetInstance()["studio"];
}

Picture Drawn(const CRect& rc, const std::function<void(CDC&)>& draw)
{
    // The picture reaches from the origin to the right and bottom of rc, so its pixels have the
    // coordinates given to the renderer. For {40, 10, 140, 15} it is 140 by 15.
    return Picture::Drawn(
        rc.right, rc.bottom, [&](HDC hDC) { draw(*CDC::FromHandle(hDC)); }, kUnpainted);
}

/// The rectangle round the pixels in which two pictures differ.
CRect Difference(const Picture& a, const Picture& b)
{
    // A union with an empty rectangle gives the other one, so the origin is not drawn in, and
    // equal pictures answer an empty rectangle. The loops follow the size of a, so b must be at
    // least as large.
    CRect bounds;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                bounds |= CRect(x, y, x + 1, y + 1);
    return bounds;
}

class TitledPane : public Pane
{
public:
    // Gives the renderer a title to ask for; the test that uses it creates no window for the pane.
    explicit TitledPane(LPCWSTR pszTitle) : Pane(1, 0, {}, {}, {}), m_strTitle(pszTitle) {}
    CString GetTitle() const override { return m_strTitle; }

private:
    CString m_strTitle;
};

class DockRenderer : public UiTest
{
protected:
    Picture Band(bool bCollapsed = false, CString text = {}, int nTextRight = 0, bool bGripper = false)
    {
        return Drawn(
            kBand, [&](CDC& dc) { renderer.DrawShedTitle(bCollapsed, dc, kBand, false, text, nTextRight, bGripper); });
    }

    Picture Header(bool bCollapsed, CString text = {})
    {
        return Drawn(kBand,
                     [&](CDC& dc) { renderer.DrawAccordionHeader(bCollapsed, dc, kBand, text, kBand.right, false); });
    }

    /// 200 long, so that the gripper runs from 79 to 121.
    Picture Strip(FieldEdge edge, bool bMinimised, bool bHot = false)
    {
        const CRect rc = edge == EdgeTop || edge == EdgeBottom ? CRect(0, 0, 200, 7) : CRect(0, 0, 7, 200);
        return Drawn(rc, [&](CDC& dc) { renderer.DrawFieldSplitter(dc, rc, edge, bMinimised, bHot); });
    }

    Picture MenuButton(bool bHover, bool bPressed)
    {
        return Drawn(kButton,
                     [&](CDC& dc) { renderer.DrawShedTabControlButton(dc, kButton, bHover, bPressed, false, true); });
    }

    Picture CloseButton(bool bHover, bool bPressed)
    {
        return Drawn(kButton, [&](CDC& dc) { renderer.DrawShedCloseButton(dc, kButton, bHover, bPressed, false); });
    }

    Renderer renderer{nullptr};
};

TEST_F(DockRenderer, ColoursFollowTheSystemWhenTheHostSaysThatItHasChanged)
{
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF themed = GetColourShade(GetColourBlend(highlight, ::GetSysColor(COLOR_BTNSHADOW), 0.4), 1.2);
    EXPECT_EQ(renderer.GetHolderColour(), themed);
    EXPECT_EQ(renderer.GetTitleColour(), GetColourBlend(themed, window, 0.6));

    SetVisualStyles(false);
    GAXThemeManager::Instance().DeleteCache();
    // A colour set by hand lasts until OnThemeChanged, which picks the colours anew. Row 85 lies
    // in the gripper but clear of the arrow round row 100.
    renderer.SetHolderColour(kRed);
    EXPECT_EQ(Strip(EdgeLeft, false).At(3, 85), kRed);
    renderer.OnThemeChanged();
    EXPECT_EQ(renderer.GetHolderColour(),
              GetColourBlend(::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_HIGHLIGHT), 0.5));

    EXPECT_EQ(renderer.GetBorderColour(), ::GetSysColor(COLOR_HIGHLIGHT));
    // A skin's border colour counts at once, with no OnThemeChanged in between.
    Studio()["pane"].SetBorderColour(kBlue);
    EXPECT_EQ(renderer.GetBorderColour(), kBlue);
}

TEST_F(DockRenderer, TheThemeLibraryComesBeforeASkinInBandsButNotInSplitters)
{
    WithInstalled(L"Theme.dll", L"OrvelXTPU.dll", [&] {
        EXPECT_NEAR(GetRValue(renderer.GetBorderColour()), 80, 1);
        EXPECT_NEAR(GetRValue(renderer.GetDkHilightColour()), 64, 2);

        // From 220 down to 100 lightened by a fifth.
        Studio()["shed"]["header"]["collapsed"].SetBackgroundColour(kRed);
        // The red of these skins has no green in it, so the green values below show that the bands
        // did not use them.
        Studio()["accordionshed"]["header"]["collapsed"].SetBackgroundColour(kRed);
        for (const Picture& band : {Band(true), Header(true)})
        {
            // A straight fall from 220 to 120 over rows 0 to 17 loses about 6 a row, which gives
            // 214 in row 1 and 126 in row 16.
            EXPECT_NEAR(GetGValue(band.At(60, 1)), 215, 6);
            EXPECT_NEAR(GetGValue(band.At(60, 16)), 126, 7);
        }

        const Picture strip = Strip(EdgeLeft, false);
        // What is not in the splitter's own colour is the gripper: 42 long, and 6 of the 7 columns
        // wide.
        EXPECT_EQ(CRect(strip.BoundsOfAllBut(RGB(190, 215, 250))), CRect(0, 79, 6, 121));
        EXPECT_EQ(strip.At(0, 79), kGreen) << "square corners";
        EXPECT_NE(strip.At(3, 100), kGreen) << "the arrow";
        // In a splitter the skin wins over the library. The upright splitter of a left field is
        // looked up as horizontal.
        Studio()["field"]["splitter"]["horizontal"].SetBackgroundColour(kBlue);
        EXPECT_EQ(Strip(EdgeLeft, false).At(3, 10), kBlue);
    });
}

TEST_F(DockRenderer, AThemeLibraryWithoutColoursLeavesTheSystems)
{
    WithInstalled(L"ColourlessTheme.dll", L"OrvelXTPU.dll", [&] {
        EXPECT_EQ(Strip(EdgeLeft, false).At(3, 10), ::GetSysColor(COLOR_BTNFACE));
        EXPECT_NEAR(GetGValue(Band().At(60, 1)), GetGValue(renderer.GetTitleColour()), 8);
        renderer.OnThemeChanged();
        EXPECT_EQ(renderer.GetBorderColour(), GetColourShade(::GetSysColor(COLOR_HIGHLIGHT), 0.8));
    });
}

TEST_F(DockRenderer, GrippersLieInTheMiddleOfTheirOwnSplitter)
{
    // The gripper is 42 long: round the middle at 60 it runs from 39 to 81. A splitter of 30 is
    // shorter than that, so the gripper takes all of it.
    EXPECT_EQ(renderer.GetGripperRect({10, 0, 110, 7}, true), CRect(39, 0, 81, 7));
    EXPECT_EQ(renderer.GetGripperRect({0, 10, 7, 40}, false), CRect(0, 10, 7, 40));

    const auto splitter = [&](const CRect& rc, bool bVertical) {
        return Drawn(rc, [&](CDC& dc) { renderer.DrawPaddockSplitter(dc, rc, bVertical); });
    };
    const COLORREF dots = ::GetSysColor(COLOR_BTNSHADOW);
    // The splitter runs from 40 to 140, and the dots take 10 pixels near its middle. The second
    // splitter is the first with x and y exchanged.
    EXPECT_EQ(CRect(splitter({40, 10, 140, 15}, true).BoundsOf(dots)), CRect(84, 11, 94, 13));
    EXPECT_EQ(CRect(splitter({10, 40, 15, 140}, false).BoundsOf(dots)), CRect(11, 84, 13, 94));

    Studio()["paddock"]["splitter"]["vertical"].SetBackgroundColour(kBlue);
    Studio()["paddock"]["gripper"]["vertical"].SetBackgroundColour(kRed);
    const Picture skinned = splitter({40, 10, 140, 15}, true);
    // The splitter's skin shows up to both ends, and the gripper's covers 26 pixels round the
    // middle at 90.
    EXPECT_EQ(CRect(skinned.BoundsOf(kBlue)), CRect(40, 10, 140, 15));
    EXPECT_EQ(CRect(skinned.BoundsOf(kRed)), CRect(77, 10, 103, 15));
}

TEST_F(DockRenderer, AFieldsArrowPointsWhereAClickWouldMoveTheSplitter)
{
    for (const FieldEdge edge : {EdgeLeft, EdgeTop, EdgeRight, EdgeBottom})
    {
        SCOPED_TRACE(edge);
        // A shut field's splitter would move the other way, so it must look like the open one at
        // the opposite edge.
        EXPECT_EQ(Strip(edge, true), Strip(OppositeEdge(edge), false));

        // The arrow is a triangle, so most of its ink is at the end that it points away from.
        const Picture hot = Strip(edge, false, true);
        const bool bFlat = edge == EdgeTop || edge == EdgeBottom;
        // Splits the strip's thickness into the 3 pixels nearer the origin and the other 4. More
        // ink in the second part means that the arrow points left or up, the way an open left or
        // top field closes.
        const auto inkBetween = [&](int nFrom, int nTo) {
            return hot.Cropped(bFlat ? CRect(0, nFrom, 200, nTo) : CRect(nFrom, 0, nTo, 200)).Count(RGB(85, 85, 85));
        };
        EXPECT_EQ(inkBetween(0, 3) < inkBetween(3, 7), edge == EdgeLeft || edge == EdgeTop);
        EXPECT_GT(inkBetween(0, 7), 0);
        EXPECT_EQ(bFlat ? hot.At(85, 3) : hot.At(3, 85), renderer.GetLtHilightColour());
    }
}

TEST_F(DockRenderer, AGrippersSkinsAreExchangedAtTheTopAndTheLeft)
{
    const auto colours = [&](FieldEdge edge) {
        // The open field comes first, then the shut one. The pixel is the middle of a strip that
        // lies flat; x = 100 would be outside an upright one.
        return std::pair(Strip(edge, false).At(100, 3), Strip(edge, true).At(100, 3));
    };
    // With this skin alone, a shut field at the bottom falls back on it. At the top the open field
    // asks for the closed skin instead and, as there is none yet, keeps the system's colour.
    KTStyleClass& skin = Studio()["field"]["gripper"]["vertical"].SetBackgroundColour(kRed);
    EXPECT_EQ(colours(EdgeBottom), std::pair(kRed, kRed));
    EXPECT_EQ(colours(EdgeTop), std::pair(::GetSysColor(COLOR_BTNFACE), kRed));

    skin["closed"].SetBackgroundColour(kBlue);
    EXPECT_EQ(colours(EdgeBottom), std::pair(kRed, kBlue));
    EXPECT_EQ(colours(EdgeTop), std::pair(kBlue, kRed));
    EXPECT_EQ(Strip(EdgeLeft, false).Count(kBlue), 0);
}

TEST_F(DockRenderer, ThePlainBandHasACreaseAndAnOutline)
{
    const Picture band = Band();
    EXPECT_EQ(band.At(60, 5), renderer.GetTitleColour());
    EXPECT_EQ(band.At(60, 8), renderer.GetHolderColour());
    // Two rows of 120 and, so that corners are not counted twice, two columns of 16: 272 pixels.
    EXPECT_EQ(band.Count(renderer.GetBorderColour()), 2 * 120 + 2 * 16);

    EXPECT_EQ(Header(false), band);
    EXPECT_EQ(Difference(Header(true), band), CRect(1, 17, 119, 18)) << "the next header closes a collapsed one";
}

TEST_F(DockRenderer, BandsLeaveNoPixelAsItWas)
{
    // The plain case has to come first, as the skin stays set until the test ends.
    for (const bool bPanesSkinned : {false, true})
    {
        if (bPanesSkinned)
            Studio()["pane"].SetBackgroundColour(kGreen);
        for (const Picture& band : {Band(), Header(false), Header(true)})
        {
            EXPECT_EQ(band.Count(kUnpainted), 0);
            // A pane skin takes the outline away, and the band then has to cover those edge pixels
            // in some other way.
            EXPECT_EQ(band.At(0, 5) == renderer.GetBorderColour(), !bPanesSkinned);
        }
    }
}

TEST_F(DockRenderer, BandSkinsCountOnlyOnceTheCollapsedOneExists)
{
    const Picture plain = Band();
    KTStyleClass& header = Studio()["shed"]["header"].SetBackgroundColour(kRed);
    header["firsttab"].SetBackgroundColour(kGreen);
    EXPECT_EQ(Band(), plain);

    // From here on the other two skins count as well: the header's for an open band, and the first
    // tab's while that tab is selected. A collapsed band keeps its own skin even then.
    header["collapsed"].SetBackgroundColour(kBlue);
    EXPECT_EQ(Band().At(60, 8), kRed);
    renderer.SetFirstTabSelected(true);
    EXPECT_EQ(Band().At(60, 8), kGreen);
    EXPECT_EQ(Band(true).At(60, 8), kBlue);

    EXPECT_EQ(Header(false), plain);
    // The accordion's headers ignored the shed's skins and need their own. The setter answers the
    // class it was called on, so this chain colours the open header green and the collapsed one
    // red.
    Studio()["accordionshed"]["header"].SetBackgroundColour(kGreen)["collapsed"].SetBackgroundColour(kRed);
    EXPECT_EQ(Header(false).At(60, 8), kGreen);
    EXPECT_EQ(Header(true).At(60, 8), kRed);
}

TEST_F(DockRenderer, TitlesStayInTheirRoom)
{
    CString strLong(L'W', 40);
    // Taking away the band without text leaves the title's pixels. Forty Ws overflow the room that
    // ends at 70, so the title must stop between 50 and 70: cut short, but not dropped.
    const CRect title = Difference(Band(false, strLong, 70), Band());
    EXPECT_NEAR(title.left, 12, 1);
    EXPECT_THAT(title.right, testing::AllOf(testing::Gt(50), testing::Le(70)));
    EXPECT_NEAR(Difference(Header(true, strLong), Header(true)).left, 14, 1);

    // The picture is larger than the header, so text that strays past its sides would show.
    constexpr CRect kUpright(30, 0, 49, 200);
    const auto upright = [&](CString text) {
        return Drawn(CRect(0, 0, 80, 220),
                     [&](CDC& dc) { renderer.DrawVerticalAccordionHeader(dc, kUpright, text, kUpright.bottom, true); });
    };
    const CRect word = Difference(upright(L"Navigator"), upright(L""));
    // The word is drawn upright, so its length is found in the height.
    EXPECT_NEAR(word.Height(), KTGuiFont::Instance()->GetTextSize(L"Navigator").cx, 4);
    EXPECT_NEAR(word.CenterPoint().x, kUpright.CenterPoint().x, 2);
    const CRect cut = Difference(upright(strLong), upright(L""));
    // A rectangle that equals its own overlap lies wholly inside, here with 8 pixels kept free at
    // the top.
    EXPECT_EQ(cut & CRect(30, 8, 49, 200), cut);
}

TEST_F(DockRenderer, ANarrowTabIsWidenedToEitherSide)
{
    const auto tab = [&](int nMinContent, bool bGrowLeft) {
        const auto draw = [&](CDC& dc) {
            renderer.DrawShedTab(dc, CRect(50, 2, 70, 18), true, nullptr, nMinContent, bGrowLeft);
        };
        return CRect(Drawn(kBand, draw).BoundsOfAllBut(kUnpainted));
    };
    // A minimum content of 25 makes this tab of 20 pixels 40 wide, so 15 go to what surrounds the
    // content. A content of 2 needs 17, which the tab already has.
    EXPECT_EQ(tab(25, true), CRect(30, 2, 70, 18));
    EXPECT_EQ(tab(25, false), CRect(50, 2, 90, 18));
    EXPECT_EQ(tab(2, false), CRect(50, 2, 70, 18));
}

TEST_F(DockRenderer, ACrowdedTabCutsItsTitleOffAtItsEdge)
{
    TitledPane pane(L"Navigator");
    const int nTitle = KTGuiFont::Instance()->GetTextSize(pane.GetTitle()).cx;
    const auto tab = [&](int nRight) {
        return Drawn(kBand,
                     [&](CDC& dc) { renderer.DrawShedTab(dc, CRect(0, 0, nRight, kBand.bottom), false, &pane); });
    };
    // A tab that is not in front keeps 3 pixels on its left and 4 on its right free of text.
    const int nFits = nTitle + 7;
    // A tab just wide enough for its title looks the same as one with room to spare.
    EXPECT_EQ(tab(nFits), tab(kBand.right));

    const int nCrowded = nFits - 12;
    const Picture crowded = tab(nCrowded);
    const CRect ink = crowded.BoundsOfAllBut(kUnpainted);
    EXPECT_LE(ink.right, nCrowded - 4);
    const int nDots = KTGuiFont::Instance()->GetTextSize(L"...").cx;
    const CRect tail =
        crowded.Cropped(CRect(ink.right - nDots + 2, 0, ink.right, kBand.bottom)).BoundsOfAllBut(kUnpainted);
    EXPECT_GT(tail.Height(), 2) << "the title ends in dots, not in a cut letter";
}

TEST_F(DockRenderer, ButtonsLookPressedOnlyUnderTheMouseUnlessSkinned)
{
    const Picture images[] = {MenuButton(false, false),  MenuButton(true, false),  MenuButton(true, true),
                              CloseButton(false, false), CloseButton(true, false), CloseButton(true, true)};
    // An image equals at least itself, so a count of 1 means that all six looks differ.
    for (const Picture& image : images)
        EXPECT_EQ(std::ranges::count(images, image), 1);
    EXPECT_EQ(CRect(images[3].BoundsOfAllBut(kUnpainted)), CRect(2, 0, 15, 13));
    // With the mouse elsewhere, a pressed button shows the idle image.
    EXPECT_EQ(MenuButton(false, true), images[0]);
    EXPECT_EQ(CloseButton(false, true), images[3]);

    KTStyleClass& menu = Studio()["shed"]["tabbutton"].SetBackgroundColour(kRed);
    EXPECT_EQ(MenuButton(true, true).At(8, 8), kRed);
    menu["hover"].SetBackgroundColour(kGreen);
    // Without a pressed skin, a pressed button under the mouse takes the hover skin. Once there is
    // one, it shows even with the mouse elsewhere, unlike the plain image.
    EXPECT_EQ(MenuButton(true, true).At(8, 8), kGreen);
    menu["pressed"].SetBackgroundColour(kBlue);
    EXPECT_EQ(MenuButton(false, true).At(8, 8), kBlue);

    Studio()["shed"]["closebutton"]["hover"].SetBackgroundColour(kGreen);
    EXPECT_EQ(CloseButton(true, false).At(8, 8), kGreen);
    // A hover skin alone leaves the idle button with its plain image.
    EXPECT_EQ(CloseButton(false, false), images[3]);
}

TEST_F(DockRenderer, ButtonImagesGrowWithTheScreensResolutionAndNotWithTheButtons)
{
    // The class's own buttons are 16 by 15 at 96 DPI and 22 by 21 at 144; a derived renderer's may be larger.
    const struct
    {
        int nDpi;
        CRect box;
        CRect image;
    } cases[] = {
        {96, {0, 0, 20, 19}, {2, 0, 15, 13}},
        {144, {0, 0, 22, 21}, {2, 0, 22, 20}},
        {144, {0, 0, 28, 27}, {2, 0, 22, 20}},
    };
    // The image is 13 pixels square at 96 DPI and 20 at 144, which is 19.5 rounded up. The two
    // boxes at 144 differ in size but expect the same image rectangle.
    for (const auto& test : cases)
    {
        GAXUtil::SetScreenDpi(test.nDpi);
        // Images are chosen when a renderer is made, so a new resolution needs a new renderer.
        renderer = Renderer(nullptr);
        const Picture close =
            Drawn(test.box, [&](CDC& dc) { renderer.DrawShedCloseButton(dc, test.box, false, false, false); });
        EXPECT_EQ(CRect(close.BoundsOfAllBut(kUnpainted)), test.image) << test.nDpi << " DPI";
    }
}

TEST_F(DockRenderer, ImagesAreChosenOnceAndOutliveTheRendererThatLoadedThem)
{
    const Picture button = CloseButton(false, false);
    Studio()["shed"]["tabbutton"].SetBackgroundColour(kRed);
    // Made while the tab button is skinned, this renderer has no image even for the close button.
    // Neither clearing the skin nor OnThemeChanged brings one back: all 240 pixels stay unpainted
    // until another renderer is made.
    renderer = Renderer(nullptr);
    Studio().Reset();
    renderer.OnThemeChanged();
    EXPECT_EQ(CloseButton(false, false).Count(kUnpainted), 16 * 15);

    renderer = Renderer(nullptr);
    EXPECT_EQ(CloseButton(false, false), button);
    EXPECT_TRUE(LeaksNoGdiObjects([&] { renderer = Renderer(nullptr); }));
}

TEST_F(DockRenderer, TheExpandButtonPointsDownOrLeft)
{
    const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
    const auto button = [&](bool bHover, bool bExpanded) {
        return Drawn(kButton,
                     [&](CDC& dc) { renderer.DrawShedExpandedButton(dc, kButton, bHover, false, false, bExpanded); });
    };
    // A triangle pointing down is broad at the top, so there is ink at the upper left and none at
    // the lower right. Pointing left it is broad at the right, and the two swap.
    EXPECT_EQ(button(false, true).At(2, 2), ink);
    EXPECT_EQ(button(false, true).At(13, 12), kUnpainted);
    EXPECT_EQ(button(false, false).At(2, 2), kUnpainted);
    EXPECT_EQ(button(false, false).At(13, 12), ink);
    EXPECT_EQ(button(true, true).At(0, 0), renderer.GetBorderColour());
}

TEST_F(DockRenderer, DrawingLeavesTheContextAsItWas)
{
    const auto state = [](CDC& dc) {
        return std::tuple(::GetCurrentObject(dc, OBJ_PEN), ::GetCurrentObject(dc, OBJ_BRUSH),
                          ::GetCurrentObject(dc, OBJ_FONT), dc.GetBkMode(), dc.GetTextColor());
    };
    CString text = L"Layers";
    const auto drawAll = [&](CDC& dc) {
        // A new context draws text in black, so with red a colour put back to the default instead
        // of the former one is noticed.
        dc.SetTextColor(kRed);
        const auto before = state(dc);
        renderer.DrawFieldSplitter(dc, kBand, EdgeTop, false, true);
        renderer.DrawShedTabHolder(dc, kBand);
        renderer.DrawShedTitle(false, dc, kBand, false, text, 100, true);
        renderer.DrawShedTabSeparator(dc, kBand, false);
        renderer.DrawShedExpandedButton(dc, kButton, true, true, false, true);
        renderer.DrawVerticalAccordionHeader(dc, kBand, text, 100, true);
        EXPECT_EQ(state(dc), before);
    };
    EXPECT_TRUE(LeaksNoGdiObjects([&] { Drawn(kBand, drawAll); }));
}

} // namespace
