#include "ButtonFixture.h"

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/controls/buttons/GAXBitmapRadio.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class BitmapRadio : public ButtonTest
{
protected:
    BitmapRadio()
    {
        CRect rect = kPlace;
        UINT nID = 10;
        for (const UINT nBitmap : {IDB_RED, IDB_GREEN, 0})
        {
            group.AddButton(WS_VISIBLE, rect, &form, nID++, nBitmap, nullptr);
            rect.OffsetRect(100, 0);
        }
    }

    GAXBitmapRadio& Radio(int nIndex) { return *group.GetButtonFromIndex(nIndex); }
    bool IsFramed(int nIndex) { return CaptureClient(Radio(nIndex)).At(3, 3) == ::GetSysColor(COLOR_HIGHLIGHT); }

    GAXBitmapRadioManager group;
};

TEST_F(BitmapRadio, TheCheckFollowsClicksAndTheFocus)
{
    group.SetCurrentIndex(0);
    EXPECT_TRUE(IsFramed(0));
    EXPECT_THAT(log.Commands(), IsEmpty());

    user.DoubleClick(Radio(1));
    EXPECT_EQ(group.GetCurrentID(), 11);
    EXPECT_FALSE(IsFramed(0));
    EXPECT_EQ(Middle(Radio(1)), kGreen);

    Radio(2).SetFocus();
    EXPECT_EQ(group.GetCurrentIndex(), 2);
    EXPECT_FALSE(Radio(1).IsFocused());

    user.Drag(Radio(2), Away());
    EXPECT_EQ(group.GetCurrentID(), -1);
    EXPECT_THAT(log.Commands(), ElementsAre(Click(11), Notice(11, BN_DOUBLECLICKED), Click(12)));
}

TEST_F(BitmapRadio, ADisabledOneIsDitheredAndHasNoFrame)
{
    group.SetCurrentIndex(0);
    group.EnableButton(10, false);
    EXPECT_EQ(CaptureClient(Radio(0)).Cropped(CRect(0, 0, 6, 6)).Count(::GetSysColor(COLOR_BTNFACE)), 18);
    EXPECT_TRUE(LeaksNoGdiObjects([&] { Radio(0).RedrawWindow(); }));
    group.EnableAll(true);
    EXPECT_TRUE(IsFramed(0));
}

TEST_F(BitmapRadio, SaysWhenSomethingIsMissing)
{
    EXPECT_FALSE(Radio(0).LoadBitmap(IDB_MISSING));
    EXPECT_EQ(Middle(Radio(0)), ::GetSysColor(COLOR_WINDOW));
    EXPECT_THROW(group.GetButtonFromIndex(3), CInvalidArgException);
    EXPECT_THROW(group.EnableButton(13, true), CInvalidArgException);

    CRect rect;
    EXPECT_FALSE(group.AddButton(0, rect, nullptr, 13, IDB_RED, nullptr));
    EXPECT_FALSE(group.AddButtonFromStatic(WS_VISIBLE, &form, 13, IDB_RED));
    CStatic placeholder;
    placeholder.Create(L"Fourth", 0, kPlace, &form, 13);
    EXPECT_TRUE(group.AddButtonFromStatic(WS_VISIBLE, &form, 13, IDB_RED));
    EXPECT_EQ(group.CommandToIndex(13), 3);
    EXPECT_EQ(TextOf(Radio(3)), L"Fourth");
}
} // namespace
