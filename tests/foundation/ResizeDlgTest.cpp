#include "DialogIds.h"

#include <support/Support.h>

#include <OrvelUI/foundation/GAXResizeDlg.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
class NotesDialog : public GAXResizeDlg
{
public:
    explicit NotesDialog(CRect* pPlace = nullptr, double dGrowX = 0)
        : GAXResizeDlg(IDD_RESIZABLE), m_pPlace(pPlace), m_dGrowX(dGrowX)
    {
        Create(IDD_RESIZABLE);
    }

    BOOL OnInitDialog() override
    {
        GAXResizeDlg::OnInitDialog();
        RzInit(this, true);
        RzAddControl(IDC_DLG_EDIT, RZ_SIZE);
        RzAddControl(GetDlgItem(IDOK), RZ_MOVE);
        RzRememberPositionStatic(m_pPlace, m_dGrowX, 0);
        return TRUE;
    }

    HWND Item(int nID) const { return ::GetDlgItem(m_hWnd, nID); }
    CRect PlaceOf(int nID) const { return WindowRectIn(Item(nID), m_hWnd); }

    void Grow(int dx, int dy)
    {
        CRect rc = GetWindowRect();
        rc.InflateRect(0, 0, dx, dy);
        MoveWindow(rc);
    }

private:
    CRect* m_pPlace;
    double m_dGrowX;
};

using ResizableDialog = UiTest;

TEST_F(ResizableDialog, FollowsItsGripKeepsItsLeastSizeAndComesBack)
{
    CRect place;
    NotesDialog dialog(&place);
    const CRect first = dialog.GetWindowRect(), edit = dialog.PlaceOf(IDC_DLG_EDIT), ok = dialog.PlaceOf(IDOK);
    const HWND hGrip = dialog.Item(NotesDialog::kGripID);

    user.Press(hGrip).MoveBy(-40, -30).Release();
    EXPECT_EQ(dialog.GetWindowRect(), first);

    user.Press(hGrip).MoveBy(60, 30).MoveBy(60, 30).Release();
    const CRect last = dialog.GetWindowRect();
    const CSize growth = last.Size() - first.Size();
    EXPECT_GT(growth.cx, 100);
    EXPECT_EQ(dialog.PlaceOf(IDC_DLG_EDIT), CRect(edit.TopLeft(), edit.Size() + growth));
    EXPECT_EQ(dialog.PlaceOf(IDOK), ok + growth);
    EXPECT_EQ(dialog.PlaceOf(NotesDialog::kGripID).BottomRight(), dialog.GetClientRect().BottomRight());

    dialog.DestroyWindow();
    const NotesDialog again(&place, 0.5);
    EXPECT_EQ(again.GetWindowRect(), last);
    EXPECT_EQ(again.PlaceOf(IDOK), ok + growth);
}

TEST_F(ResizableDialog, TheFirstOpeningCanGrow)
{
    const CSize plain = NotesDialog().GetWindowRect().Size();
    CRect place;
    EXPECT_EQ(NotesDialog(&place, 0.5).GetWindowRect().Size(), plain + CSize((plain.cx + 1) / 2, 0));
}

TEST_F(ResizableDialog, EachFlagTakesItsShareOfTheGrowth)
{
    const std::pair<int, CRect> shifts[] = {
        {0, {0, 0, 0, 0}},
        {RZ_MOVE_X_HALF | RZ_MOVE_Y_THIRD, {60, 20, 60, 20}},
        {RZ_MOVE_X_TWO_THIRDS | RZ_SIZE_X_THIRD, {80, 0, 120, 0}},
        {RZ_SIZE_X_HALF | RZ_SIZE_Y_TWO_THIRDS, {0, 0, 60, 40}},
        {RZ_MOVE_X | RZ_MOVE_X_HALF | RZ_MOVE_Y_HALF | RZ_SIZE_Y_HALF, {120, 30, 120, 60}},
    };
    for (const auto& [nFlags, shift] : shifts)
    {
        NotesDialog dialog;
        dialog.RzRemoveControl(dialog.GetDlgItem(IDOK));
        dialog.RzAddControl(IDOK, nFlags);
        CRect expected = dialog.PlaceOf(IDOK);
        expected.InflateRect(-shift.left, -shift.top, shift.right, shift.bottom);
        dialog.Grow(120, 60);
        EXPECT_EQ(dialog.PlaceOf(IDOK), expected) << std::hex << nFlags;
    }
}

TEST_F(ResizableDialog, ControlsMayComeAndGo)
{
    NotesDialog dialog;
    const CRect edit = dialog.PlaceOf(IDC_DLG_EDIT);
    CRect late(10, 10, 40, 30);
    dialog.ClientToScreen(&late);
    CButton replacement, latecomer;
    dialog.RzAddControl(&latecomer, late, RZ_MOVE);
    dialog.RzAddControl(IDC_DLG_RESET, RZ_MOVE);

    DestroyWindow(dialog.Item(IDOK));
    DestroyWindow(dialog.Item(IDC_DLG_EDIT));
    user.Settle();
    dialog.Grow(5, 5);
    replacement.Create(L"", 0, CRect(), &dialog, IDC_DLG_EDIT);
    latecomer.Create(L"", 0, CRect(), &dialog, IDC_DLG_EXTRA);
    dialog.Grow(5, 5);
    EXPECT_EQ(dialog.PlaceOf(IDC_DLG_EDIT), CRect(edit.TopLeft(), edit.Size() + CSize(10, 10)));
    EXPECT_EQ(dialog.PlaceOf(IDC_DLG_EXTRA), CRect(20, 20, 50, 40));

    replacement.MoveWindow(0, 0, 20, 20);
    dialog.RzUpdateControl(IDC_DLG_EDIT, 0);
    dialog.RzRemoveControl(&latecomer);
    dialog.Grow(5, 5);
    EXPECT_EQ(dialog.PlaceOf(IDC_DLG_EDIT), CRect(0, 0, 25, 25));
    EXPECT_EQ(dialog.PlaceOf(IDC_DLG_EXTRA), CRect(20, 20, 50, 40));

    const ExpectedReports reports(Report::Contract);
    dialog.RzUpdateControl(0, RZ_MOVE);
}

TEST_F(ResizableDialog, TheGripShowsItsImageOnTheSkinsBackground)
{
    constexpr COLORREF kSkin = RGB(10, 120, 200);
    KTStyleClass::GetInstance()["dialog"].SetBackgroundColour(kSkin);
    const NotesDialog dialog;
    const Picture grip = CaptureClient(dialog.Item(NotesDialog::kGripID));
    KTStyleClass::GetInstance().Reset();

    EXPECT_EQ(grip.At(0, 0), kSkin);
    EXPECT_NE(grip.At(grip.Width() - 4, grip.Height() - 4), kSkin);
}

TEST_F(ResizableDialog, TheGripsImageFillsTheSystemsSquare)
{
    constexpr COLORREF kSkin = RGB(10, 120, 200);
    KTStyleClass::GetInstance()["dialog"].SetBackgroundColour(kSkin);
    NONCLIENTMETRICSW before{sizeof before};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof before, &before, 0);
    NONCLIENTMETRICSW wide = before;
    wide.iScrollWidth = wide.iScrollHeight = 32;
    SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof wide, &wide, 0);
    const NotesDialog dialog;
    const Picture grip = CaptureClient(dialog.Item(NotesDialog::kGripID));
    SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof before, &before, 0);
    KTStyleClass::GetInstance().Reset();

    // The dialog's own items may overlap the grip's far corner.
    const Picture corner = grip.Cropped({grip.Width() / 3, grip.Height() / 3, grip.Width(), grip.Height()});
    EXPECT_GT(CRect(corner.BoundsOfAllBut(kSkin)).Width(), 16);
}
} // namespace
