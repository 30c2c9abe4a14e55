/*
 * Edits cells of a list in place by mouse and keyboard, following the focus from cell to cell and
 * on to the next control.
 */
#include "ShowcaseTest.h"

#include <scenes/lists/ListsIds.h>
#include <scenes/lists/inplace/InPlaceIds.h>

#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>

namespace
{
class InPlaceScene : public ShowcaseTest
{
protected:
    POINT Cell(int nItem, int nSubItem) const
    {
        // In a list view, LVIR_BOUNDS for column 0 covers the whole row. A point 8 pixels from the
        // left stays in the wanted column, where the middle of the rectangle might not.
        CRect rc;
        jobs.GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rc);
        return At(jobs, rc.left + 8, rc.CenterPoint().y);
    }

    void Retype(std::wstring_view text)
    {
        ::SendMessage(::GetFocus(), EM_SETSEL, 0, -1);
        user.Type(text);
    }

    CFrameWnd& frame = Open(L"lists");
    GAXInPlaceListCtrl& jobs = dynamic_cast<GAXInPlaceListCtrl&>(*frame.GetDescendantWindow(IDC_INPLACE_JOBS));
};

TEST_F(InPlaceScene, ANameACorrectedCountAndAPaperAreEditedInTurn)
{
    user.Click(Cell(0, 0));
    Retype(L"Cover sheet");
    user.Key(VK_TAB);
    const HWND hCopies = ::GetFocus();
    Retype(L"500");
    user.Key(VK_RETURN);
    const HWND hMessage = VisibleWindowOfClass(L"#32770");
    ASSERT_NE(hMessage, nullptr);
    EXPECT_NE(::FindWindowExW(hMessage, nullptr, L"Static", L"You must enter a numeric value in the range 1 to 99"),
              nullptr);
    user.Key(VK_RETURN);
    // The message returns the focus to the very window that held the refused 500, so Retype can
    // correct it there.
    EXPECT_EQ(::GetFocus(), hCopies);

    Retype(L"5");
    user.Key(VK_TAB);
    const HWND hPapers = ::GetFocus();
    CRect rcA5;
    // Starting from -1 searches the list from its beginning. The index found then gives the item's
    // rectangle in the list box's own coordinates.
    const int nA5 = static_cast<int>(::SendMessage(hPapers, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(L"A5")));
    ::SendMessage(hPapers, LB_GETITEMRECT, nA5, reinterpret_cast<LPARAM>(&rcA5));
    user.Click(At(hPapers, rcA5.left + 5, rcA5.CenterPoint().y));

    EXPECT_EQ(jobs.GetItemText(0, 0), CString(L"Cover sheet"));
    EXPECT_EQ(jobs.GetItemText(0, 1), CString(L"5"));
    EXPECT_EQ(jobs.GetItemText(0, 2), CString(L"A5"));
}
TEST_F(InPlaceScene, TabPastTheLastCellGoesOnToTheNextControlThatTakesTheFocus)
{
    CWnd& drop = *frame.GetDescendantWindow(IDC_INPLACE_FINISH_DROP);
    const Picture unfocused = CaptureWindow(drop);
    // The last row may lie below the visible part, where a click could not reach it.
    jobs.EnsureVisible(jobs.GetItemCount() - 1, FALSE);
    user.Settle();
    user.Click(Cell(jobs.GetItemCount() - 1, 3)).Key(VK_TAB);
    EXPECT_EQ(::GetFocus(), drop.m_hWnd);
    EXPECT_NE(CaptureWindow(drop), unfocused) << "the button shows that it has the focus";
}
} // namespace
