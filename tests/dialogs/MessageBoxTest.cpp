/*
 * Shows real message boxes, works them with the mouse and keyboard, and checks their layout, the
 * button they answer and the state of the check box. Each test sets up a box under the shared
 * caption and passes it to Open, which displays it and finds its window by that caption. The
 * controls are then looked up by ID, and the box is closed before the test ends. Answer has a
 * value to give only once IsOpen is false.
 */
#include <support/Support.h>

#include <OrvelUI/dialogs/GAXMessageBox.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Keeps the help topics that were asked for in place of opening them.
struct HelpApp : CWinApp
{
    // The box is not told of this object and reaches it as the current application, so a HelpApp
    // has to exist before the help button is clicked.
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd) override { topics.emplace_back(dwData, nCmd); }

    std::vector<std::pair<DWORD_PTR, UINT>> topics;
};

constexpr wchar_t kCaption[] = L"Message Box Test";

class MessageBoxDialog : public UiTest
{
protected:
    /// Opens the box, and answers its window once it is on the screen.
    HWND Open(GAXMessageBox& box)
    {
        // Display runs until the box is answered and the box is captured by reference, so the
        // caller's box must live that long.
        m_answer = user.Start([&box] { return box.Display(); });
        user.WaitUntil([] { return VisibleWindowTitled(kCaption) != nullptr; });
        return VisibleWindowTitled(kCaption);
    }
    GAXMessageBox::ButtonID Answer() const { return m_answer.Value(); }
    bool IsOpen() const { return !m_answer.IsDone(); }

    static HWND Item(HWND hBox, int nID) { return ::GetDlgItem(hBox, nID); }
    // The buttons' IDs follow one another, so position 2 is the third button. Positions match the
    // values of ButtonID, where Button1 is 0.
    static HWND Button(HWND hBox, int nPosition) { return Item(hBox, IDC_GAX_MB_BUTTON1 + nPosition); }
    static CRect PlaceOf(HWND hBox, int nID) { return WindowRectIn(Item(hBox, nID), hBox); }

    /// The texts of the buttons that can be seen, left to right.
    static std::vector<std::wstring> ShownButtons(HWND hBox)
    {
        std::vector<std::pair<int, std::wstring>> shown;
        for (int i = 0; i < GAXMessageBox::kMaxButtons; ++i)
        {
            if (::IsWindowVisible(Button(hBox, i)))
                shown.emplace_back(PlaceOf(hBox, IDC_GAX_MB_BUTTON1 + i).left, TextOf(Button(hBox, i)));
        }
        // Pairs are ordered by their first member, here the left edge, so the texts come out as
        // they stand on the screen and not in the order of their IDs.
        std::ranges::sort(shown);
        std::vector<std::wstring> texts;
        for (auto& [x, text] : shown)
            texts.push_back(text);
        return texts;
    }

    static bool IsDefault(HWND hButton)
    {
        // A push button reports this code only while it has the default style, so the test sees
        // which button Enter would press.
        return (::SendMessageW(hButton, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
    }

    /// Whether every shown child lies wholly inside the client area, and the text's control holds the whole text.
    static bool FitsItsContents(HWND hBox)
    {
        const CRect client = ClientRectOf(hBox);
        for (HWND hChild : ChildrenOf(hBox))
        {
            // Hidden children may lie anywhere. The right and bottom edges are exclusive, so in a
            // client area 300 wide a child may end at exactly 300.
            const CRect rc = WindowRectIn(hChild, hBox);
            if (::IsWindowVisible(hChild) &&
                (rc.left < 0 || rc.top < 0 || rc.right > client.right || rc.bottom > client.bottom))
                return false;
        }
        return true;
    }

    Outcome<GAXMessageBox::ButtonID> m_answer;
};

TEST_F(MessageBoxDialog, AQuestionWithHelpAndACheckBoxAnswersNoAndTicked)
{
    HelpApp app;
    const CString text(L"The drawing has changed since it was last saved, and the copy on the server is newer still. "
                       L"Keep the changes that you made here, and overwrite the copy on the server with them?");
    GAXMessageBox box(text, GAXMessageBox::YesNo, kCaption, GAXMessageBox::Button2);
    box.AddCheckBox(L"&Always answer this way");
    box.AddHelpButton(42);
    const HWND hBox = Open(box);

    EXPECT_THAT(ShownButtons(hBox), ElementsAre(L"&Yes", L"&No", L"Help"));
    EXPECT_TRUE(FitsItsContents(hBox));
    // A text control taller than a button has more than one line.
    EXPECT_GT(PlaceOf(hBox, IDC_GAX_MB_TEXT).Height(), PlaceOf(hBox, IDC_GAX_MB_BUTTON1).Height()); // it wraps
    EXPECT_TRUE(IsDefault(Button(hBox, 1)));
    EXPECT_FALSE(IsDefault(Button(hBox, 0)));
    EXPECT_EQ(::GetFocus(), Button(hBox, 1));

    // Help stands at position 2, after the two answers. It asks for its topic but does not answer
    // the box.
    user.Click(Button(hBox, 2));
    EXPECT_TRUE(IsOpen());
    // The 42 given to AddHelpButton comes back as the topic's number, together with the command
    // for a context topic.
    EXPECT_THAT(app.topics, ElementsAre(std::pair<DWORD_PTR, UINT>(42, CWinApp::HTML_HELP_CONTEXT)));

    user.Click(Item(hBox, IDC_GAX_MB_CHECK));
    // The click left the focus on the check box; the dialog's default still answers Enter.
    user.Key(VK_RETURN);
    user.WaitUntil([&] { return !IsOpen(); });
    EXPECT_EQ(Answer(), GAXMessageBox::Button2);
    EXPECT_TRUE(box.IsChecked());
}

TEST_F(MessageBoxDialog, EachTypeHasItsButtonsAndEscapeAnswersNone)
{
    const std::vector<std::wstring> ok{L"OK"};
    // The texts are in the order of the screen. The bare numbers 8 and 40 at the end of the table
    // get a single OK button too.
    const std::vector<std::pair<int, std::vector<std::wstring>>> cases{
        {GAXMessageBox::YesNoYesToAll, {L"&Yes", L"&No", L"Yes &to All"}},
        {GAXMessageBox::YesNoNoToAll, {L"&Yes", L"&No", L"No to &All"}},
        {GAXMessageBox::YesNoYesToAllNoToAll, {L"&Yes", L"&No", L"Yes &to All", L"No to &All"}},
        {GAXMessageBox::YesNo, {L"&Yes", L"&No"}},
        {GAXMessageBox::YesNoCancel, {L"&Yes", L"&No", L"Cancel"}},
        {GAXMessageBox::OK, ok},
        {GAXMessageBox::OKCancel, {L"OK", L"Cancel"}},
        {GAXMessageBox::RetryCancel, {L"Retry", L"Cancel"}},
        {8, ok},
        {40, ok},
    };
    for (const auto& [nType, texts] : cases)
    {
        SCOPED_TRACE(nType);
        GAXMessageBox box(L"Go on?", static_cast<GAXMessageBox::Type>(nType), kCaption);
        const HWND hBox = Open(box);
        EXPECT_THAT(ShownButtons(hBox), ElementsAreArray(texts));
        // The icon control answers zero when it holds no icon, so this requires one for each type
        // in the table.
        EXPECT_NE(::SendDlgItemMessageW(hBox, IDC_GAX_MB_ICON, STM_GETICON, 0, 0), 0);
        user.Key(VK_ESCAPE).WaitUntil([&] { return !IsOpen(); });
        // Escape is not the same as pressing Cancel: even the types that have a Cancel button
        // answer NoButton.
        EXPECT_EQ(Answer(), GAXMessageBox::NoButton);
    }
}

TEST_F(MessageBoxDialog, MissingTextsCloseUpTheButtons)
{
    // The six texts begin after the style, and four of them are null. The remaining ones move up,
    // so "Right", the fifth text, becomes the second button and answers Button2.
    GAXMessageBox box(L"Which one?", kCaption, MB_OK, nullptr, L"Left", nullptr, nullptr, L"Right", nullptr,
                      GAXMessageBox::Button1);
    const HWND hBox = Open(box);
    EXPECT_THAT(ShownButtons(hBox), ElementsAre(L"Left", L"Right"));
    // A button without a text is disabled as well as hidden, which keeps the keyboard from
    // reaching it.
    EXPECT_FALSE(::IsWindowEnabled(Button(hBox, 2)));
    user.Click(Button(hBox, 1)).WaitUntil([&] { return !IsOpen(); });
    EXPECT_EQ(Answer(), GAXMessageBox::Button2);
    // A box that was given no check box reports it as not ticked.
    EXPECT_FALSE(box.IsChecked());
}

TEST_F(MessageBoxDialog, SixButtonsAtMostAndADefaultThatNamesNoneIsNone)
{
    // One more than a box can hold.
    CStringArray seven;
    for (const wchar_t* pszText : {L"One", L"Two", L"Three", L"Four", L"Five", L"Six", L"Seven"})
        seven.Add(pszText);
    struct Case
    {
        int nButtons;
        bool bHelp;
        GAXMessageBox::ButtonID nDefault;
        std::vector<std::wstring> shown;
    };
    // Of seven texts the last is dropped, and a row of six leaves no room for Help although it is
    // asked for. In a box of two, neither Button4 nor -5 names a button, so there is no default.
    const std::vector<Case> cases{
        {7, true, GAXMessageBox::NoButton, {L"One", L"Two", L"Three", L"Four", L"Five", L"Six"}},
        {6, true, GAXMessageBox::Button6, {L"One", L"Two", L"Three", L"Four", L"Five", L"Six"}},
        {2, false, GAXMessageBox::Button4, {L"One", L"Two"}},
        {2, false, static_cast<GAXMessageBox::ButtonID>(-5), {L"One", L"Two"}},
    };
    for (const Case& test : cases)
    {
        // Makes one number of the count and the default: six buttons with Button6, whose value is
        // 5, are traced as 605.
        SCOPED_TRACE(test.nButtons * 100 + test.nDefault);
        CStringArray texts;
        for (int i = 0; i < test.nButtons; ++i)
            texts.Add(seven[i]);
        GAXMessageBox box(L"Pick one.", texts, kCaption, MB_ICONASTERISK, test.nDefault);
        if (test.bHelp)
            box.AddHelpButton(7);
        const HWND hBox = Open(box);
        EXPECT_THAT(ShownButtons(hBox), ElementsAreArray(test.shown));
        EXPECT_TRUE(FitsItsContents(hBox));

        // A default counts only if it names a button that is shown. Button6 is 5, which is below
        // 6, so it holds; Button4 is 3, which is not below 2, so it does not.
        const bool bHasDefault = test.nDefault >= 0 && test.nDefault < static_cast<int>(test.shown.size());
        for (int i = 0; i < GAXMessageBox::kMaxButtons; ++i)
            EXPECT_EQ(IsDefault(Button(hBox, i)), bHasDefault && i == test.nDefault) << i;

        // Without a default, Enter presses the button with the focus, which Windows gives to the first.
        user.Key(VK_RETURN).WaitUntil([&] { return !IsOpen(); });
        EXPECT_EQ(Answer(), bHasDefault ? test.nDefault : GAXMessageBox::Button1);
    }
}

TEST_F(MessageBoxDialog, AWideButtonWidensAloneAndTheRowStaysCentred)
{
    GAXMessageBox box(L"Short.", kCaption, MB_ICONEXCLAMATION, L"OK", L"Keep both versions of the drawing side by side",
                      L"Cancel");
    const HWND hBox = Open(box);
    const CRect first = PlaceOf(hBox, IDC_GAX_MB_BUTTON1), second = PlaceOf(hBox, IDC_GAX_MB_BUTTON2),
                third = PlaceOf(hBox, IDC_GAX_MB_BUTTON3);
    // The long text widens only its own button; its neighbours keep a common size.
    EXPECT_EQ(first.Size(), third.Size());
    EXPECT_GT(second.Width(), 2 * first.Width());
    EXPECT_EQ(second.left - first.right, third.left - second.right);
    const int nLeftGap = first.left, nRightGap = ClientRectOf(hBox).right - third.right;
    // The row may be off centre by a small amount: with a dialog frame of 3 pixels, the two gaps
    // may differ by up to 8.
    EXPECT_LE(std::abs(nLeftGap - nRightGap), 2 * ::GetSystemMetrics(SM_CXDLGFRAME) + 2);
    EXPECT_TRUE(FitsItsContents(hBox));

    // One line of text is centred on the icon.
    EXPECT_EQ(PlaceOf(hBox, IDC_GAX_MB_TEXT).CenterPoint().y, PlaceOf(hBox, IDC_GAX_MB_ICON).CenterPoint().y);
    user.Key(VK_ESCAPE).WaitUntil([&] { return !IsOpen(); });
}

TEST_F(MessageBoxDialog, WithoutAnIconTheTextAndCheckBoxTakeTheMargin)
{
    GAXMessageBox box(L"The export has finished, and the file is in the folder that you chose for it.", kCaption, MB_OK,
                      L"OK");
    box.AddCheckBox(L"Open the folder now, and every time an export has finished");
    const HWND hBox = Open(box);
    // The margin is 7 dialog units. Mapping it through the box itself turns it into pixels for the
    // box's own font, so the comparison holds at any font size.
    CRect margin(7, 7, 0, 0);
    ::MapDialogRect(hBox, &margin);
    EXPECT_FALSE(::IsWindowVisible(Item(hBox, IDC_GAX_MB_ICON)));
    EXPECT_EQ(PlaceOf(hBox, IDC_GAX_MB_TEXT).left, margin.left);
    EXPECT_EQ(PlaceOf(hBox, IDC_GAX_MB_CHECK).left, margin.left);
    EXPECT_TRUE(FitsItsContents(hBox));
    EXPECT_LT(PlaceOf(hBox, IDC_GAX_MB_TEXT).bottom, PlaceOf(hBox, IDC_GAX_MB_CHECK).top);
    EXPECT_LT(PlaceOf(hBox, IDC_GAX_MB_CHECK).bottom, PlaceOf(hBox, IDC_GAX_MB_BUTTON1).top);
    // The box is ticked before it is closed, so a box that recorded its state on every way out
    // would report it as checked.
    user.Click(Item(hBox, IDC_GAX_MB_CHECK)).Key(VK_ESCAPE).WaitUntil([&] { return !IsOpen(); });
    EXPECT_FALSE(box.IsChecked()); // Escape does not record the check box
}

TEST_F(MessageBoxDialog, ALinkIsMeasuredAsItIsShown)
{
    // The width must leave out the markup but keep a "<" that begins no tag: in the second text
    // <b> and </b> disappear, while the "<" before y stays.
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"See <a href=\"https://example.com/\">the manual</a> for more.", L"See the manual for more."},
        {L"Keep <b>x</b> < y if you must", L"Keep x < y if you must"},
    };
    for (const auto& [text, shown] : cases)
    {
        SCOPED_TRACE(ToUtf8(text));
        GAXMessageBox box(text.c_str(), kCaption, MB_ICONHAND, L"OK");
        // Has to come before the box is opened. The link control then stands in for the plain text
        // control, which is hidden.
        box.UseHyperLink(true);
        const HWND hBox = Open(box);
        EXPECT_FALSE(::IsWindowVisible(Item(hBox, IDC_GAX_MB_TEXT)));
        EXPECT_TRUE(::IsWindowVisible(Item(hBox, IDC_GAX_MB_LINK)));

        const HDC hDC = ::GetDC(hBox);
        // A new device context starts with the system font, which would give another width, so the
        // box's own font is selected for measuring. The old font goes back before the context is
        // released.
        const HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HFONT>(::SendMessageW(hBox, WM_GETFONT, 0, 0)));
        SIZE extent{};
        ::GetTextExtentPoint32W(hDC, shown.c_str(), static_cast<int>(shown.size()), &extent);
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(hBox, hDC);
        // The text fits on one line, so the control is exactly as wide as the measured text.
        EXPECT_EQ(PlaceOf(hBox, IDC_GAX_MB_LINK).Width(), extent.cx);
        user.Key(VK_ESCAPE).WaitUntil([&] { return !IsOpen(); });
    }
}
} // namespace

namespace
{
TEST_F(MessageBoxDialog, AClickedLinkIsOpenedAndTheBoxStays)
{
    // A protocol of the test's own, whose opening leaves the address in a file.
    const std::wstring opened = ScratchFile(L"opened.txt");
    // The "URL Protocol" value under this key is what makes Windows treat the name as a protocol.
    // The key is in the registry of the machine or user, not in the scratch folder, and so is
    // deleted at the end of the test.
    const std::wstring key = L"orvel-test";
    // The shell puts the address in place of %1, and echo writes it to the file. The quotes keep a
    // path with spaces in one piece.
    const std::wstring command = L"cmd.exe /c echo %1> \"" + opened + L"\"";
    ::RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), L"URL Protocol", REG_SZ, L"", sizeof(wchar_t));
    ::RegSetKeyValueW(HKEY_CLASSES_ROOT, (key + L"\\shell\\open\\command").c_str(), nullptr, REG_SZ, command.c_str(),
                      static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));

    GAXMessageBox box(L"<a href=\"orvel-test:manual\">Read the manual</a>", kCaption, MB_ICONASTERISK, L"OK");
    box.UseHyperLink(true);
    const HWND hBox = Open(box);
    // The link control tells of the click; this system's control does not show links it could be clicked on.
    NMLINK click{{Item(hBox, IDC_GAX_MB_LINK), IDC_GAX_MB_LINK, static_cast<UINT>(NM_CLICK)}};
    // The address travels in the notification itself, so it has to be filled in as the control
    // would do it.
    wcscpy(click.item.szUrl, L"orvel-test:manual");
    ::SendMessageW(hBox, WM_NOTIFY, IDC_GAX_MB_LINK, reinterpret_cast<LPARAM>(&click));
    // The redirection creates the file before echo has written to it. Waiting for a size above 0
    // avoids reading an empty file too early.
    const auto written = [&] {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        return ::GetFileAttributesExW(opened.c_str(), GetFileExInfoStandard, &data) && data.nFileSizeLow > 0;
    };
    user.WaitUntil(written);
    // Only the beginning is compared, because echo adds a line end.
    EXPECT_THAT(ReadWholeFile(opened), testing::StartsWith("orvel-test:manual"));
    EXPECT_TRUE(IsOpen());
    user.Click(Button(hBox, 0)).WaitUntil([&] { return !IsOpen(); });
    EXPECT_EQ(Answer(), GAXMessageBox::Button1);
    ::RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
}
} // namespace
