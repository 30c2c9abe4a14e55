/*
 * Tests hot buttons that stand alone and a bar that hosts several of them. Their commands carry a
 * code, 1 for a press, 2 for its end and 0 for a click, and Codes takes these from the log in
 * order and empties it. MainFrame registers itself as the application's main window, which is
 * where command updates without a target go and where the bar shows its hints. HotButtonBar adds
 * two buttons and a helper that fills a bar with them, before or after the bar has a window.
 */
#include "ButtonFixture.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/controls/buttons/GAXHotButton.h>
#include <OrvelUI/controls/buttons/GAXHotButtonBar.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Hot = GAXHotButtonBase;

class HotButton : public ButtonTest
{
protected:
    /// The codes that have reached the form since the last call.
    std::vector<int> Codes()
    {
        std::vector<int> codes;
        for (const Notice& notice : log.Commands())
            codes.push_back(notice.nCode);
        // Emptying the log here lets a test check one stretch of input after another.
        log.Clear();
        return codes;
    }
};

/// The application's main window, with a message bar and handlers for two commands.
class MainFrame : public CFrameWnd
{
public:
    MainFrame()
    {
        Create(nullptr, L"", WS_OVERLAPPEDWINDOW, CRect(800, 100, 1000, 200));
        // The static takes the identifier of a status bar, so that the frame's hints are written
        // to it and the tests can read them back.
        bar.Create(L"", 0, CRect(), this, AFX_IDW_STATUS_BAR);
        AfxGetApp()->m_pMainWnd = this;
    }
    ~MainFrame() override
    {
        // The application must let go of the frame before its window is destroyed.
        AfxGetApp()->m_pMainWnd = nullptr;
        DestroyWindow();
    }

    static constexpr UINT kCheckedCommand = 200;
    CStatic bar;

private:
    // The frame base class deletes itself here, which must not happen to a frame that lives on the
    // stack.
    void PostNcDestroy() override {}
    // Does nothing, but must exist: a command without a handler is disabled by the update.
    void OnChecked() {}
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(2); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainFrame, CFrameWnd)
    ON_COMMAND(kCheckedCommand, &MainFrame::OnChecked)
    ON_UPDATE_COMMAND_UI(kCheckedCommand, &MainFrame::OnUpdateChecked)
END_MESSAGE_MAP()

TEST_F(HotButton, ReportsEachPressAndReleaseAndClicksOnlyInside)
{
    GAXHotButton button(Hot::StyleCheck);
    button.Create(true, kPlace, &form, kControlID);

    user.Press(button).MoveTo(Away()).MoveTo(button).Release();
    EXPECT_EQ(log.Commands().back(), Click());
    // Press, drag off, return, release, click: leaving ends the press and coming back starts it
    // again, and the click comes last.
    EXPECT_THAT(Codes(), ElementsAre(1, 2, 1, 2, 0));
    EXPECT_TRUE(button.IsChecked());

    user.Press(button).MoveTo(Away()).Release();
    EXPECT_THAT(Codes(), ElementsAre(1, 2));

    user.Press(button);
    ::ReleaseCapture();
    // Once the capture is lost, neither moving nor releasing may report anything; the next press
    // starts afresh.
    user.MoveBy(1, 0).Release().Press();
    button.Enable(false);
    EXPECT_FALSE(button.IsPressed());
    user.Release();
    // Two presses and no ends: losing the capture and being disabled both end a press silently,
    // and neither of them clicks or changes the check.
    EXPECT_THAT(Codes(), ElementsAre(1, 1));
    EXPECT_TRUE(button.IsChecked());
}

TEST_F(HotButton, MayClickOnThePressAndBeDeletedByItsNotifyObject)
{
    auto pButton = std::make_unique<GAXHotButton>(Hot::StyleClickOnPress);
    pButton->Create(true, kPlace, &form, kControlID);
    user.Click(*pButton);
    // The click is reported before the press, and the release adds nothing.
    EXPECT_THAT(Codes(), ElementsAre(0, 1));

    struct Deleter final : GAXHotButtonNotify
    {
        explicit Deleter(std::unique_ptr<GAXHotButton>& pDoomed) : pButton(pDoomed) {}
        // Destroys the button from inside its own notification, so the button may not use its
        // members after this call returns.
        void OnNotify(int, Hot::NotifyCode) override { pButton.reset(); }
        std::unique_ptr<GAXHotButton>& pButton;
    } deleter(pButton);
    pButton->SetNotify(&deleter);
    user.Click();
    EXPECT_EQ(pButton, nullptr);
    // With a notify object set, nothing has gone to the form.
    EXPECT_THAT(Codes(), IsEmpty());
}

TEST_F(HotButton, LightsSinksAndGreysItsImageOnce)
{
    GAXHotButton button(Hot::StyleNoTheme | Hot::StyleRaised);
    button.Create(true, kPlace, &form, kControlID);
    button.SetImages(images, 0, 1);
    // The 16 pixel image has 6 pixels round it on each side: 16 + 2 * 6 = 28.
    EXPECT_EQ(button.GetBestSize(), CSize(28, 28));
    EXPECT_EQ(BoundsOf(button, kRed).TopLeft(), CPoint(32, 7));

    user.MoveTo(button);
    EXPECT_EQ(EdgeOf(button), "raised");
    user.Press();
    EXPECT_EQ(EdgeOf(button), "sunken");
    EXPECT_EQ(BoundsOf(button, kGreen).TopLeft(), CPoint(33, 8));
    user.Release().MoveTo(Away()).WaitUntil([&] { return !button.IsMouseOver(); });
    EXPECT_EQ(EdgeOf(button), "flat");

    button.Enable(false);
    EXPECT_EQ(Middle(button), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_TRUE(LeaksNoGdiObjects([&] { button.RedrawWindow(); }));
    // The disabled look has been painted several times by now, and none of the repaints may add a
    // further image to the list.
    EXPECT_EQ(images.GetImageCount(), 4);
}

TEST_F(HotButton, PlacesItsImageByStyleAndKeepsTheTextClearOfItAndOfTheEdge)
{
    // The unary plus turns the enumerators into ints, so that the list has one element type.
    for (const int nStyle : {0, +Hot::StyleImageRight, +Hot::StyleTextBelow})
    {
        SCOPED_TRACE(nStyle);
        GAXHotButton button(nStyle | Hot::StyleNoFrame);
        button.Create(true, kPlace, &form, kControlID);
        button.SetImages(images, 0);
        button.SetText(L"Hello there");
        const CSize size = button.GetBestSize();
        // At its best size the button has no room to spare, so text that is measured wrongly would
        // run into the image or the edge.
        button.SetRect(CRect(kPlace.TopLeft(), size));

        // The image keeps 3 pixels from the edge it sits at. On the right that is size.cx - 16 -
        // 3, hence 19; in the other direction it is centred.
        const int x = nStyle == 0 ? 3 : nStyle == Hot::StyleImageRight ? size.cx - 19 : (size.cx - 16) / 2;
        const int y = nStyle == Hot::StyleTextBelow ? 3 : (size.cy - 16) / 2;
        const Picture picture = CaptureClient(button);
        EXPECT_EQ(CRect(picture.BoundsOf(kRed)).TopLeft(), CPoint(x, y));
        // All 256 pixels of the image must show, so no text lies over it.
        EXPECT_EQ(picture.Count(kRed), 16 * 16);
        EXPECT_GT(picture.BoundsOfAllBut(::GetSysColor(COLOR_BTNFACE)).left, 0);
    }
}

TEST_F(HotButton, TakesTheMainFramesUpdates)
{
    MainFrame frame;
    GAXHotButton button;
    button.Create(true, kPlace, &form, kControlID);
    // With no identifier given, the button's own is used. The frame has no handler for it, so the
    // button is disabled.
    button.UpdateUI(nullptr, true);
    EXPECT_FALSE(button.IsEnabled());
    button.UpdateUI(nullptr, true, MainFrame::kCheckedCommand);
    EXPECT_TRUE(button.IsEnabled());
    // The frame sets check state 2, which the button takes as plainly checked.
    EXPECT_EQ(button.GetCheck(), Hot::Checked);
}

TEST_F(HotButton, StandsInForADialogsControl)
{
    GAXHotButton replacement;
    EXPECT_FALSE(replacement.CreateFromDlgCtrl(kControlID, &form));
    CStatic placeholder;
    placeholder.Create(L"Paste", WS_DISABLED, kPlace, &form, kControlID);
    ASSERT_TRUE(replacement.CreateFromDlgCtrl(kControlID, &form));
    // The placeholder's window is gone and its wrapper emptied, while its size and its disabled
    // state have passed to the button.
    EXPECT_EQ(placeholder.m_hWnd, nullptr);
    EXPECT_EQ(replacement.GetWindowRect().Size(), kPlace.Size());
    EXPECT_FALSE(replacement.IsEnabled());

    GAXHotButton subclass;
    subclass.SubclassWindow(::CreateWindow(WC_BUTTON, L"Copy", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 200, 20, 60, 30,
                                           form, nullptr, nullptr, nullptr));
    EXPECT_EQ(TipAt(subclass), L"Copy");
    // Clicks where the tooltip check has left the pointer.
    user.Click();
    EXPECT_THAT(Codes(), ElementsAre(1, 2, 0));
}

class HotButtonBar : public HotButton
{
protected:
    /// Two buttons whose best sizes are 28 and 40 square, with a separator between them.
    CSize Fill(GAXHotButtonBar& bar)
    {
        // The text before the line break is the hint for the message bar, the text after it is the
        // tooltip.
        first.Create(L"Goes back\nUndo", true, CRect(), &bar, 1);
        first.SetImages(images, 0, 1);
        second.Create(L"Goes on\nRedo", true, CRect(), &bar, 2);
        second.SetImages(images, 2);
        second.SetImageBorder(CSize(6, 6));
        bar.AddSeperator();
        // Position 99 lies past the end and so appends; position 0 then puts the other button in
        // front. The order becomes first, separator, second.
        bar.AddButton(second, 99);
        bar.AddButton(first, 0);
        return bar.ResizeToContent(2);
    }

    // As members of the fixture, the buttons outlive the bars, which are local to the tests.
    GAXFakeHotButton first;
    GAXFakeHotButton second;
};

TEST_F(HotButtonBar, LaysOutItsItemsBeforeOrAfterItHasAWindow)
{
    GAXHotButtonBar own(false);
    // 28 for the first button, 9 between the two, 40 for the second and 2 after it make 79.
    EXPECT_EQ(Fill(own), CSize(79, 40));
    EXPECT_EQ(second.GetRect(), CRect(37, 0, 77, 40));
    // A parent without a window makes the creation fail, and the bar must keep its layout for the
    // next attempt.
    CWnd nobody;
    EXPECT_FALSE(own.Create(nobody, kControlID));
    ASSERT_TRUE(own.Create(form, kControlID));
    EXPECT_EQ(own.GetWindowRect().Size(), CSize(79, 40));

    GAXHotButtonBar same(true);
    same.Create(form, kControlID);
    Fill(same);
    EXPECT_EQ(first.GetRect(), CRect(0, 0, 40, 40));
    // With equal sizes the smaller button grows to 40, so the width is 40 + 9 + 40 + 2 = 91.
    EXPECT_EQ(same.GetWindowRect().Size(), CSize(91, 40));
}

TEST_F(HotButtonBar, LightsOneButtonAtATimeWithItsTipAndHintAndPassesItsCommandsOn)
{
    MainFrame frame;
    GAXHotButtonBar bar;
    Fill(bar);
    bar.Create(form, kControlID);

    EXPECT_EQ(TipAt(At(bar, second.GetRect())), L"Redo");
    EXPECT_EQ(TextOf(frame.bar), L"Goes on");
    user.Click();
    // The notices carry the identifier of the button, not that of the bar.
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(2, 1), Notice(2, 2), Notice(2, 0)));
    log.Clear();

    user.MoveTo(At(bar, first.GetRect()));
    EXPECT_FALSE(second.IsMouseOver());
    EXPECT_EQ(CaptureClient(bar).Count(kGreen), 16 * 16);
    EXPECT_EQ(TextOf(frame.bar), L"Goes back");
    user.MoveTo(Away()).WaitUntil([&] { return !first.IsMouseOver(); });
    EXPECT_NE(TextOf(frame.bar), L"Goes back");

    first.SetHidden(true);
    second.Enable(false);
    user.Click(At(bar, first.GetRect())).Click(At(bar, second.GetRect()));
    CCmdUI update;
    update.m_nID = 1;
    // With TRUE the update may also ask the bar whether the command has a handler, and that
    // question must not reach the form as a command.
    update.DoUpdate(&bar, TRUE);
    EXPECT_THAT(log.Commands(), IsEmpty());
    EXPECT_EQ(CaptureClient(bar).Count(kRed), 0);
}
} // namespace
