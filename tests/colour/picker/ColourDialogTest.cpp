/*
 * Runs the modal colour dialog under a simulated user and checks that its edits, swatches, wheel
 * and custom colours agree with the colour it returns. A test builds the dialog object, opens it,
 * and stores the returned window in hDialog, which the reading and typing helpers rely on. Closing
 * it with a key finishes the outcome kept in result, and only then is the return value read. The
 * dialog object outlives its window, so its colour and its list of custom colours can still be
 * asked for afterwards.
 */
#include "PickerFixture.h"

#include <OrvelUI/colour/picker/GAXColourDialog.h>

#include <OrvelFramework/WindowQueries.h>
#include <OrvelKernel/Colour.h>

namespace
{
using namespace PickerTests;

constexpr COLORREF kOrange = RGB(255, 128, 0);
constexpr COLORREF kTeal = RGB(0, 128, 128);

class ColourDialog : public PickerTest
{
protected:
    /// Opens the dialog and answers it, or null.
    HWND Open(GAXColourDialog& dialog, const wchar_t* pszTitle = L"Adjust Color")
    {
        // DoModal returns only when the dialog closes, so it is started through user and its
        // outcome kept for later. The lambda holds the dialog by reference, so the object must
        // live until Close. A second Open in one test replaces the earlier outcome.
        result.emplace(user.Start([&] { return dialog.DoModal(); }));
        return VisibleWindowTitled(pszTitle);
    }

    std::wstring Edit(int nID) const { return TextOf(::GetDlgItem(hDialog, nID)); }

    /// Everything the dialog shows in its edits, red first.
    std::vector<std::wstring> Edits() const
    {
        std::vector<std::wstring> texts;
        // Relies on the identifiers being consecutive: red, green, blue, hue, saturation,
        // lightness, HTML.
        for (int nID = IDC_GAX_CD_RED; nID <= IDC_GAX_CD_HTML; ++nID)
            texts.push_back(Edit(nID));
        return texts;
    }

    /// Selects all of an edit's text and types over it, as the user does.
    void TypeInto(int nID, const wchar_t* pszText)
    {
        const HWND hEdit = ::GetDlgItem(hDialog, nID);
        // The click comes first because it gives the edit the focus and would undo a selection
        // made before it.
        user.Click(hEdit);
        ::SendMessageW(hEdit, EM_SETSEL, 0, -1);
        user.Type(pszText);
    }

    COLORREF SwatchColour(int nID) const
    {
        // Reads one pixel, the middle of the swatch, from a picture of the whole dialog.
        const CRect rc = WindowRectIn(::GetDlgItem(hDialog, nID), hDialog);
        return CaptureClient(hDialog).At(rc.CenterPoint());
    }

    void Close(int nKey)
    {
        user.Key(nKey);
        // ASSERT_TRUE needs a function returning void, and a failure here leaves only Close, not
        // the test that called it.
        ASSERT_TRUE(result->IsDone());
    }

    std::optional<Outcome<INT_PTR>> result;
    HWND hDialog = nullptr;
};

TEST_F(ColourDialog, OpensOnTheColourWithTheOldSwatchBesideItAndTellsTheNotifyWindow)
{
    GAXColourDialog dialog(kOrange, &form, L"Fill Colour", true);
    dialog.SetNotifyWnd(&form);
    hDialog = Open(dialog, L"Fill Colour");
    ASSERT_TRUE(hDialog);
    EXPECT_THAT(Edits(), testing::ElementsAre(L"255", L"128", L"0", L"30", L"100", L"50", L"#FF8000"));
    EXPECT_EQ(SwatchColour(IDC_GAX_CD_CURRENT), kOrange);
    EXPECT_EQ(SwatchColour(IDC_GAX_CD_OLD), kOrange);
    // Nothing has been typed yet, so opening alone must already send the colour.
    ASSERT_GE(log.Count(WM_COLOURDLGCHANGED), 1);
    EXPECT_EQ(log.Of(WM_COLOURDLGCHANGED).back().wParam, kOrange);
    Close(VK_ESCAPE);
}

TEST_F(ColourDialog, EveryEditLimitsItsNumberAndBringsTheOthersIntoStep)
{
    GAXColourDialog dialog(RGB(0, 0, 0), &form, nullptr, false);
    hDialog = Open(dialog);
    EXPECT_EQ(TextOf(hDialog), L"Adjust Color");

    TypeInto(IDC_GAX_CD_HTML, L"#ff8000");
    EXPECT_THAT(Edits(), testing::ElementsAre(L"255", L"128", L"0", L"30", L"100", L"50", L"#FF8000"));
    // Text that is no colour is ignored: the dialog stays on orange and the other edits keep their
    // numbers.
    TypeInto(IDC_GAX_CD_HTML, L"12g45z");
    EXPECT_EQ(dialog.GetColour(), kOrange);
    EXPECT_EQ(Edit(IDC_GAX_CD_RED), L"255");

    // 300 is cut to 255, which with red 255 and blue 0 gives #FFFF00.
    TypeInto(IDC_GAX_CD_GREEN, L"300");
    EXPECT_EQ(Edit(IDC_GAX_CD_GREEN), L"255");
    EXPECT_EQ(Edit(IDC_GAX_CD_HTML), L"#FFFF00");

    TypeInto(IDC_GAX_CD_HUE, L"400");
    EXPECT_EQ(Edit(IDC_GAX_CD_HUE), L"359");
    ::SetDlgItemTextW(hDialog, IDC_GAX_CD_SATURATION, L"-5");
    EXPECT_EQ(Edit(IDC_GAX_CD_SATURATION), L"0");
    // Yellow left the lightness at 50, so without saturation the colour is a mid grey: 127.5 of
    // 255 comes out as 128, or 80 in hex.
    EXPECT_EQ(dialog.GetColour(), Kernel::HSLToRGB(359, 0, 0.5));
    EXPECT_EQ(Edit(IDC_GAX_CD_HTML), L"#808080");
    Close(VK_ESCAPE);
}

TEST_F(ColourDialog, TheDialogsOwnWritesKeepTheNumbersTyped)
{
    // Through red, green and blue and back, 210, 50, 30 would come back as other numbers.
    GAXColourDialog dialog(RGB(0, 0, 0), &form, nullptr, false);
    hDialog = Open(dialog);
    // The colour stays black until the lightness is typed, as a lightness of 0 is black at any
    // hue. Hue 210 and saturation 50 exist only as typed numbers meanwhile, and reading them back
    // from black would lose them.
    TypeInto(IDC_GAX_CD_HUE, L"210");
    TypeInto(IDC_GAX_CD_SATURATION, L"50");
    TypeInto(IDC_GAX_CD_LIGHTNESS, L"30");
    const COLORREF expected = Kernel::HSLToRGB(210, 0.5, 0.3);
    EXPECT_EQ(Edit(IDC_GAX_CD_HUE), L"210");
    EXPECT_EQ(Edit(IDC_GAX_CD_SATURATION), L"50");
    EXPECT_EQ(Edit(IDC_GAX_CD_LIGHTNESS), L"30");
    EXPECT_EQ(Edit(IDC_GAX_CD_RED), std::to_wstring(GetRValue(expected)));
    EXPECT_EQ(SwatchColour(IDC_GAX_CD_CURRENT), expected);
    Close(VK_RETURN);
    EXPECT_EQ(result->Value(), IDOK);
    EXPECT_EQ(dialog.GetColour(), expected);
}

TEST_F(ColourDialog, TheWheelChangesEveryEditAndTheCurrentSwatchOnly)
{
    GAXColourDialog dialog(kOrange, &form, nullptr, true);
    hDialog = Open(dialog);
    const HWND hWheel = ::GetDlgItem(hDialog, IDC_GAX_CD_WHEEL);
    ASSERT_TRUE(hWheel);
    const CRect rcWheel = ClientRectOf(hWheel);
    const CPoint ptCentre = rcWheel.CenterPoint();
    // The distance from the centre at which a press lands on the hue ring.
    const int nMiddle = std::min(rcWheel.Width(), rcWheel.Height()) / 2 - 11;

    const std::vector<std::wstring> before = Edits();
    // From the top of the ring to its left side, where the hue is 180.
    user.Press(At(hWheel, ptCentre.x, ptCentre.y - nMiddle)).GlideTo(At(hWheel, ptCentre.x - nMiddle, ptCentre.y));
    user.Release();
    // Nearer the centre, a drag changes saturation and lightness and keeps the hue. Without it
    // those two edits would still show 100 and 50, and the loop below would fail.
    user.Press(At(hWheel, ptCentre.x + 10, ptCentre.y - 10)).GlideTo(At(hWheel, ptCentre.x + 20, ptCentre.y + 5));
    user.Release();

    const std::vector<std::wstring> after = Edits();
    for (size_t n = 0; n < after.size(); ++n)
        EXPECT_NE(after[n], before[n]) << n;
    EXPECT_EQ(Edit(IDC_GAX_CD_HUE), L"180");
    EXPECT_NE(dialog.GetColour(), kOrange);
    EXPECT_EQ(SwatchColour(IDC_GAX_CD_CURRENT), dialog.GetColour());
    EXPECT_EQ(SwatchColour(IDC_GAX_CD_OLD), kOrange);
    Close(VK_RETURN);
    EXPECT_EQ(result->Value(), IDOK);
}

TEST_F(ColourDialog, CustomColoursAreAddedPickedAndDeleted)
{
    GAXColourDialog dialog(kTeal, &form, nullptr, true);
    dialog.AddColour(kOrange);
    dialog.AddColour(kTeal);
    hDialog = Open(dialog);
    const HWND hGrid = ::GetDlgItem(hDialog, IDC_GAX_CD_CUSTOM);
    ASSERT_TRUE(hGrid);

    // The cell of the dialog's colour is selected: the edge of its colour is inverted.
    const CRect rcGrid = ClientRectOf(hGrid);
    // Cells start 100 from the left, twelve to a row. A grid 356 wide has cells of 20, and the
    // middle of the first is at 110, 10.
    const float fCell = (rcGrid.Width() - 116) / 12.0f;
    const auto CellPoint = [&](int nColumn, int nRow) {
        return CPoint(100 + static_cast<int>(fCell * nColumn + fCell / 2), static_cast<int>(fCell * nRow + fCell / 2));
    };
    // Teal was added second, so its cell is column 1; inverting 0, 128, 128 gives 255, 127, 127.
    EXPECT_EQ(CaptureClient(hGrid).At(100 + static_cast<int>(fCell) + 3, 3), RGB(255, 127, 127));

    for (int n = 0; n < 40; ++n)
        user.Click(::GetDlgItem(hGrid, IDC_GAX_CC_ADD));
    SCROLLINFO info{sizeof info, SIF_ALL};
    ::GetScrollInfo(::GetDlgItem(hGrid, IDC_GAX_CC_SCROLL), SB_CTL, &info);
    EXPECT_GT(info.nPos, 0);
    // Two colours and 40 more make 42, which fill three rows of twelve and part of a fourth.
    // Position plus page reaches the end of row four, so the list has scrolled to the newest
    // colour.
    EXPECT_NEAR(info.nPos + static_cast<int>(info.nPage), 4 * fCell, 1);

    // Scrolled to the top, the first cell makes orange the colour; then it goes.
    ::SendMessageW(hGrid, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0),
                   reinterpret_cast<LPARAM>(::GetDlgItem(hGrid, IDC_GAX_CC_SCROLL)));
    user.Click(At(hGrid, CellPoint(0, 0)));
    EXPECT_EQ(dialog.GetColour(), kOrange);
    EXPECT_EQ(Edit(IDC_GAX_CD_HTML), L"#FF8000");
    user.Click(::GetDlgItem(hGrid, IDC_GAX_CC_DELETE));
    Close(VK_ESCAPE);

    std::vector<COLORREF> colours;
    // The list is walked with a position kept in the dialog, and null ends it. Of 42 colours the
    // deleted orange is missing, and the changes remain although the dialog was cancelled.
    for (const unsigned long* pColour = dialog.GetFirstColour(); pColour; pColour = dialog.GetNextColour())
        colours.push_back(*pColour);
    ASSERT_EQ(colours.size(), 41u);
    EXPECT_EQ(colours[0], kTeal);
    EXPECT_EQ(colours[40], kTeal);
    // Cancel leaves the last colour chosen.
    EXPECT_EQ(dialog.GetColour(), kOrange);
}

TEST_F(ColourDialog, WithoutCustomColoursTheDialogIsShorter)
{
    CRect rcWith, rcOkWith;
    {
        GAXColourDialog dialog(kTeal, &form, nullptr, true);
        hDialog = Open(dialog);
        // Both rectangles are taken while the window is open, as they cannot be read after Close.
        rcWith = ScreenRectOf(hDialog);
        rcOkWith = WindowRectIn(::GetDlgItem(hDialog, IDOK), hDialog);
        Close(VK_ESCAPE);
    }
    GAXColourDialog dialog(kTeal, &form, nullptr, false);
    hDialog = Open(dialog);
    const CRect rcWithout = ScreenRectOf(hDialog);
    const int nShorter = rcWith.Height() - rcWithout.Height();
    EXPECT_GT(nShorter, 0);
    // The button moves up by exactly the height lost, so it keeps its distance from the bottom
    // edge.
    EXPECT_EQ(WindowRectIn(::GetDlgItem(hDialog, IDOK), hDialog).top, rcOkWith.top - nShorter);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hDialog, IDC_GAX_CD_CUSTOM_LABEL)));
    // The label must merely not be visible, but the grid must not exist at all.
    EXPECT_EQ(::GetDlgItem(hDialog, IDC_GAX_CD_CUSTOM), nullptr);
    Close(VK_RETURN);
    EXPECT_EQ(dialog.GetFirstColour(), nullptr);
}
} // namespace
