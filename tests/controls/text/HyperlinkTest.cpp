/*
 * Drives a hyperlink control through hovering, focus, clicks and resizing, and reads the outcome
 * from its pixels and from the commands the form receives. By default a click sends the form a
 * command; with LinkOpensURL the link starts its target itself and sends none. QuietApp stands in
 * as the application where failures are reported, so the message boxes can be read as text.
 */
#include "../buttons/ButtonFixture.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/controls/text/GAXHyperlinkCtrl.h>

namespace
{
using testing::ElementsAre;

struct Link : GAXHyperlinkCtrl
{
    using GAXHyperlinkCtrl::ReportError;
};

/// Keeps the texts of message boxes in place of showing them.
struct QuietApp : CWinApp
{
    int DoMessageBox(LPCWSTR pszPrompt, UINT, UINT) override
    {
        boxes.emplace_back(pszPrompt);
        return IDOK;
    }

    std::vector<std::wstring> boxes;
};

class Hyperlink : public ButtonTest
{
protected:
    /// The bars are solid enough to have pixels of the text's very colour, however it is smoothed.
    void Make(LPCWSTR pszText = L"\u2588 Help \u2588")
    {
        link.Create(pszText, WS_VISIBLE | BS_OWNERDRAW, kPlace, &form, kControlID);
    }
    bool Shows(COLORREF colour) { return CaptureClient(link).Count(colour) > 0; }

    Link link;
};

TEST_F(Hyperlink, ChangesColourAndLeavesNoTraceOfHoverOrFocus)
{
    // Set before the window exists, so the URL stays apart from the caption. Without it the
    // caption serves as the URL.
    link.SetURL(L"https://example.com/");
    Make();
    const Picture resting = CaptureClient(link);
    EXPECT_TRUE(Shows(kBlue));

    EXPECT_EQ(TipAt(link), L"https://example.com/");
    // TipAt has left the pointer on the link, so this is the hover colour.
    EXPECT_TRUE(Shows(kRed));
    EXPECT_NE(link.GetLinkCursor(), nullptr);
    EXPECT_EQ(::GetCursor(), link.GetLinkCursor());
    user.Click().MoveTo(Away());
    // The pointer is gone but the click left the focus on the link, which has a colour of its own.
    EXPECT_TRUE(Shows(RGB(0, 128, 128)));

    user.Key(VK_RETURN).Key(VK_SPACE);
    EXPECT_THAT(log.Commands(), ElementsAre(Click(), Click()));
    form.SetFocus();
    // Once the focus goes, the picture must match the first one pixel for pixel, so a click that
    // only sends a command does not mark the link as visited.
    EXPECT_EQ(CaptureClient(link), resting);

    link.SetSelected(TRUE);
    EXPECT_NE(CaptureClient(link), resting);
    link.SetTransparent(FALSE);
    link.Invalidate();
    EXPECT_TRUE(Shows(::GetSysColor(COLOR_BTNFACE)));
    EXPECT_TRUE(LeaksNoGdiObjects([&] { link.RedrawWindow(); }));
}

TEST_F(Hyperlink, FitsItsTextRoundItsMiddleAndSharesItWithTheUrl)
{
    Make(L"About");
    EXPECT_EQ(link.GetURL(), L"About");
    link.SetWindowText(L"A much longer text than before");
    const CSize text = KTGuiFont::Instance()->GetTextSize(L"A much longer text than before");
    // The window shrinks or grows to the text about its own middle. Halving an odd difference can
    // lose a pixel, hence the tolerance of 1.
    EXPECT_NEAR(link.GetWindowRect().Width(), text.cx, 1);
    EXPECT_EQ(link.GetWindowRect().Height(), text.cy);
    EXPECT_NEAR(link.GetWindowRect().CenterPoint().x, At(form, kPlace).x, 1);

    ::CreateWindow(WC_BUTTON, L"", WS_CHILD | BS_OWNERDRAW, 0, 0, 50, 50, form, reinterpret_cast<HMENU>(7), nullptr,
                   nullptr);
    GAXHyperlinkCtrl subclass;
    ASSERT_TRUE(subclass.SubclassDlgItem(7, &form, L"example.com"));
    // The button had no caption, so it takes the URL as its text.
    EXPECT_EQ(TextOf(subclass), L"example.com");
}

TEST_F(Hyperlink, MayBeFollowedOnThePress)
{
    Make();
    // LinkUnderline is among both the bits to remove and the bits to add, and the change is
    // refused as a whole. Had LinkOpensURL got in, the press below would send no command.
    EXPECT_FALSE(link.ModifyLinkStyle(Link::LinkUnderline, Link::LinkUnderline | Link::LinkOpensURL));
    EXPECT_EQ(link.GetLinkStyle(), 0x17u);
    link.ModifyLinkStyle(0, Link::LinkFollowOnPress);
    user.Press(link);
    EXPECT_THAT(log.Commands(), ElementsAre(Click()));
    user.Release();
    EXPECT_THAT(log.Commands(), ElementsAre(Click()));
}

TEST_F(Hyperlink, OpensItsUrlOrSaysWhyNot)
{
    // Has to exist before the click, since the message box goes through the current application.
    QuietApp app;
    Make();
    // LinkNoActiveColour keeps the focus colour from covering the visited one, which is looked for
    // after the last click.
    link.ModifyLinkStyle(0, Link::LinkOpensURL | Link::LinkNoActiveColour);
    link.SetURL(L"C:\\no such program.exe");
    user.Click(link);
    EXPECT_FALSE(link.IsVisited());
    Link::ReportError(4);
    EXPECT_THAT(app.boxes, ElementsAre(L"Can't open link:\n\nThe specified file was not found.",
                                       L"Can't open link:\n\nUnknown Error (4) occurred."));

    // Without arguments this program ends at once, and opens no window.
    link.SetURL(L"rundll32.exe");
    user.Click(link).MoveTo(Away());
    EXPECT_TRUE(Shows(RGB(128, 0, 128)));
    EXPECT_TRUE(log.Commands().empty());
}
} // namespace
