#include "../values/ValueForm.h"

#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/controls/text/GAXPromptTextBox.h>
#include <OrvelUI/controls/text/GAXTransparentEdit.h>

namespace
{
class PromptBox : public ValueFormTest
{
protected:
    static constexpr CRect kPlace{20, 20, 200, 44};

    PromptBox()
    {
        box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, kPlace, &form, kControlID);
        box.SetPromptText(L"Layer name");
    }

    LOGFONTW Font(HWND hWnd = nullptr) const
    {
        LOGFONTW description{};
        const auto hFont = ::SendMessage(hWnd ? hWnd : box.m_hWnd, WM_GETFONT, 0, 0);
        ::GetObjectW(reinterpret_cast<HGDIOBJ>(hFont), sizeof description, &description);
        return description;
    }

    bool Italic(HWND hWnd = nullptr) const { return Font(hWnd).lfItalic != 0; }

    void Leave()
    {
        form.SetFocus();
        user.Settle();
    }

    GAXPromptTextBox box;
};

TEST_F(PromptBox, PromptsInItalicsOnlyWhileEmptyAndUnfocused)
{
    EXPECT_TRUE(box.IsShowingPrompt());
    EXPECT_EQ(TextOf(box), L"Layer name");
    EXPECT_TRUE(Italic());
    EXPECT_EQ(box.GetUserText(), L"");

    user.Click(box);
    EXPECT_FALSE(box.IsShowingPrompt());
    EXPECT_EQ(TextOf(box), L"");
    EXPECT_FALSE(Italic());

    user.Type(L"Sky");
    Leave();
    EXPECT_EQ(TextOf(box), L"Sky");
    EXPECT_FALSE(Italic());
    EXPECT_EQ(box.GetUserText(), L"Sky");

    user.Click(box);
    EXPECT_EQ(box.GetSel(), MAKELONG(0, 3));
    user.Key(VK_DELETE);
    Leave();
    EXPECT_TRUE(box.IsShowingPrompt());
    EXPECT_EQ(TextOf(box), L"Layer name");

    box.SetShowPrompt(false);
    EXPECT_FALSE(box.IsShowingPrompt());
    EXPECT_EQ(TextOf(box), L"");
}

TEST_F(PromptBox, EndsThePromptForAnyTextOfTheUsersOrTheHosts)
{
    // Under an empty prompt the typed text and the window's are alike at once, and must still look typed.
    box.SetPromptText(L"");
    user.Click(box).Type(L"x");
    EXPECT_FALSE(box.IsShowingPrompt());
    EXPECT_FALSE(Italic());
    EXPECT_EQ(box.GetUserText(), L"x");

    GAXPromptTextBox other;
    other.Create(WS_CHILD | WS_VISIBLE, kPlace + CPoint(0, 40), &form, kControlID + 1);
    other.SetPromptText(L"Find");
    other.SetWindowText(L"From the host");
    EXPECT_FALSE(other.IsShowingPrompt());
    EXPECT_FALSE(Italic(other));
    EXPECT_EQ(other.GetUserText(), L"From the host");
}

TEST_F(PromptBox, KeepsItalicsForThePromptWhenTheHostChangesTheFont)
{
    CFont big;
    big.CreatePointFont(140, L"Tahoma");
    LOGFONTW wanted{};
    big.GetLogFont(&wanted);

    box.SetFont(&big);
    EXPECT_TRUE(Italic());
    EXPECT_EQ(Font().lfHeight, wanted.lfHeight);

    user.Click(box).Type(L"a");
    EXPECT_FALSE(Italic());
    EXPECT_EQ(Font().lfHeight, wanted.lfHeight);

    // The box's own font handed back to it is read before it is replaced.
    box.SendMessage(WM_SETFONT, box.SendMessage(WM_GETFONT), TRUE);
    EXPECT_EQ(Font().lfHeight, wanted.lfHeight);
    EXPECT_FALSE(Italic());

    box.SendMessage(WM_SETFONT, 0, TRUE);
    LOGFONTW gui{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    EXPECT_EQ(Font().lfHeight, gui.lfHeight);
}

TEST_F(PromptBox, GreysOnlyThePrompt)
{
    UseVisualStyles(false);
    const auto greyPixels = [&] { return CaptureClient(box).Count(::GetSysColor(COLOR_GRAYTEXT)); };
    EXPECT_GT(greyPixels(), 0);
    user.Click(box).Type(L"Layer name");
    Leave();
    EXPECT_EQ(greyPixels(), 0);
}

class TransparentEdit : public ValueFormTest
{
protected:
    GAXTransparentEdit edit;
};

TEST_F(TransparentEdit, ShowsItsParentsBackgroundUntilItHasTheFocus)
{
    UseVisualStyles(false);
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 200, 44), &form, kControlID));
    edit.SetWindowText(L"12");
    const auto blank = [&] { return CaptureClient(edit).At(150, 10); };
    EXPECT_EQ(blank(), ::GetSysColor(COLOR_BTNFACE));

    user.Click(edit);
    EXPECT_FALSE(edit.IsTransparent());
    EXPECT_EQ(blank(), ::GetSysColor(COLOR_WINDOW));

    form.SetFocus();
    user.Settle();
    EXPECT_TRUE(edit.IsTransparent());
    EXPECT_EQ(blank(), ::GetSysColor(COLOR_BTNFACE));
}
} // namespace
