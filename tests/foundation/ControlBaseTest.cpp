#include <support/Support.h>

#include <OrvelUI/foundation/GAXControl.h>
#include <OrvelUI/foundation/GAXMessageHelper.h>

#include <OrvelCommon/KTGuiFont.h>

namespace
{
struct Gauge : GAXControl
{
    void OnInitialise() override { ++nInitialised; }
    int nInitialised = 0;
};

class ControlBase : public UiTest
{
protected:
    CWnd* Parent() { return CWnd::FromHandle(host); }

    HostWindow host;
    Gauge gauge;
};

TEST_F(ControlBase, EachWindowIsInitialisedOnce)
{
    EXPECT_TRUE(gauge.FastCreate(Parent(), 7));
    EXPECT_EQ(gauge.nInitialised, 1);
    gauge.DestroyWindow();
    EXPECT_TRUE(gauge.SubclassWindow(host.Add(L"STATIC", L"", 0, {0, 0, 50, 20}, 8)));
    EXPECT_EQ(gauge.nInitialised, 2);
}

TEST_F(ControlBase, AWindowSubclassedAfterAFailedCreationIsInitialised)
{
    EXPECT_FALSE(gauge.CreateEx(0, L"NoSuchClass", L"", WS_CHILD, CRect(0, 0, 50, 20), Parent(), 7));
    EXPECT_TRUE(gauge.SubclassWindow(host.Add(L"STATIC", L"", 0, {0, 0, 50, 20}, 8)));
    EXPECT_EQ(gauge.nInitialised, 1);
}

TEST_F(ControlBase, TakesThePlaceOfAStatic)
{
    const HWND hPlaceholder = host.Add(L"STATIC", L"Level", WS_TABSTOP | WS_DISABLED, {10, 20, 110, 60}, 7);
    ::SetWindowLong(hPlaceholder, GWL_EXSTYLE, WS_EX_STATICEDGE);
    const CRect rect = ScreenRectOf(hPlaceholder);
    EXPECT_FALSE(gauge.CreateFromStatic(nullptr, 7));
    EXPECT_FALSE(gauge.CreateFromStatic(Parent(), 8));

    ASSERT_TRUE(gauge.CreateFromStatic(Parent(), 7));
    EXPECT_FALSE(::IsWindow(hPlaceholder));
    EXPECT_EQ(::GetDlgItem(host, 7), gauge.m_hWnd);
    EXPECT_EQ(gauge.GetWindowRect(), rect);
    EXPECT_EQ(TextOf(gauge), L"Level");
    EXPECT_EQ(gauge.GetStyle(), DWORD{WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED});
    EXPECT_TRUE(gauge.GetExStyle() & WS_EX_STATICEDGE);
    EXPECT_EQ(gauge.nInitialised, 1);
}

TEST_F(ControlBase, MeasuresInItsOwnFont)
{
    EXPECT_EQ(gauge.GetFontSize(L"Opacity"), KTGuiFont::Instance()->GetTextSize(L"Opacity"));
    gauge.SetFont(KTBoldGuiFont::Instance());
    EXPECT_EQ(gauge.GetFontSize(L"Opacity"), KTBoldGuiFont::Instance()->GetTextSize(L"Opacity"));
}

TEST_F(ControlBase, OnlyAClientEdgeIsThemed)
{
    const auto borderMatchesPlainWindow = [&](DWORD dwExStyle) {
        Gauge control;
        CWnd plain;
        const LPCTSTR pszClass = AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_WINDOW));
        control.CreateEx(dwExStyle, pszClass, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), Parent(), 1);
        plain.CreateEx(dwExStyle, pszClass, L"", WS_CHILD | WS_VISIBLE, CRect(50, 0, 90, 40), Parent(), 2);
        user.Settle();
        EXPECT_EQ(CaptureClient(control), CaptureClient(plain));
        return CaptureWindow(control) == CaptureWindow(plain);
    };
    EXPECT_FALSE(borderMatchesPlainWindow(WS_EX_CLIENTEDGE));
    EXPECT_TRUE(borderMatchesPlainWindow(WS_EX_STATICEDGE));
}

TEST(MessageHelper, ForwardsMenuMessagesAndTheCommandsInItsRanges)
{
    struct : GAXMessageTarget
    {
        void OnSourceDestroyed() override { heard += "end"; }
        void OnMeasureItem(int, MEASUREITEMSTRUCT*) override { heard += "measure "; }
        void OnDrawItem(int, DRAWITEMSTRUCT*) override { heard += "draw "; }
        void OnInitMenuPopup(CMenu*, UINT, BOOL) override { heard += "popup "; }
        BOOL OnDeviceChange(UINT, DWORD_PTR dwData) override { return static_cast<BOOL>(dwData); }
        BOOL OnCommand(WPARAM wParam, LPARAM) override
        {
            heard += std::to_string(wParam) + " ";
            return wParam == 10;
        }
        std::string heard;
    } listener;

    {
        GAXMessageHelper helper(&listener);
        helper.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
        helper.AddRange(10, 12);
        helper.m_ranges.Add(new GAXMessageHelper::SRange{20, 20});
        for (const WPARAM nID : {9, 10, 12, 13, 20})
            EXPECT_EQ(helper.SendMessage(WM_COMMAND, nID) != 0, nID == 10);
        MEASUREITEMSTRUCT measure{};
        DRAWITEMSTRUCT draw{};
        helper.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        helper.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        helper.SendMessage(WM_INITMENUPOPUP);
        EXPECT_EQ(helper.SendMessage(WM_DEVICECHANGE, 0, 77), 77);
    }
    EXPECT_EQ(listener.heard, "10 12 20 measure draw popup end");
}
} // namespace
