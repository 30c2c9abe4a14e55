#include "DialogIds.h"

#include <support/Support.h>

#include <OrvelUI/foundation/GAXCoolControlsManager.h>

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
// A colour scheme may use one colour for several of these, so the tests bring their own.
constexpr COLORREF kFace = RGB(200, 200, 190), kShadow = RGB(120, 120, 110), kHilite = RGB(250, 250, 240),
                   kDark = RGB(50, 50, 40), kLight = RGB(225, 225, 215), kWindow = RGB(255, 255, 255);

class DistinctColours
{
public:
    DistinctColours()
    {
        SetVisualStyles(false);
        std::ranges::transform(kIndexes, m_before, GetSysColor);
        SetSysColors(std::size(kIndexes), kIndexes, std::array{kFace, kShadow, kHilite, kDark, kLight, kWindow}.data());
    }
    ~DistinctColours() { SetSysColors(std::size(kIndexes), kIndexes, m_before); }

private:
    static constexpr int kIndexes[] = {COLOR_BTNFACE,    COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT,
                                       COLOR_3DDKSHADOW, COLOR_3DLIGHT,   COLOR_WINDOW};
    COLORREF m_before[std::size(kIndexes)];
};

/// The colours of two nested frames: outer top left, outer bottom right, inner top left, inner bottom right.
using Frames = std::array<COLORREF, 4>;

constexpr Frames kFlatButton{kHilite, kShadow, kFace, kFace};
constexpr Frames kLitButton{kHilite, kDark, kLight, kShadow};
constexpr Frames kLitArrow{kFace, kDark, kHilite, kShadow};
constexpr Frames kFlatField{kShadow, kHilite, kHilite, kLight};
constexpr Frames kFlatLargeField{kShadow, kHilite, kLight, kLight};
constexpr Frames kLitField{kShadow, kHilite, kDark, kLight};
constexpr Frames kInertField{kShadow, kHilite, kFace, kFace};

Frames FramesOf(HWND hWnd, std::optional<CRect> part = {})
{
    const Picture picture = CaptureWindow(hWnd);
    const CRect rc = part.value_or(CRect(0, 0, picture.Width(), picture.Height()));
    return {picture.At(rc.left, rc.top), picture.At(rc.right - 1, rc.bottom - 1), picture.At(rc.left + 1, rc.top + 1),
            picture.At(rc.right - 2, rc.bottom - 2)};
}

CRect Asked(HWND hWnd, UINT nMessage, int nItem = 0)
{
    CRect rc;
    SendMessage(hWnd, nMessage, nItem, reinterpret_cast<LPARAM>(&rc));
    return rc;
}

class CoolControls : public UiTest
{
protected:
    CoolControls()
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&classes);
        Leave();
    }
    ~CoolControls() override
    {
        manager.UninstallHook();
        manager.Enable(TRUE);
    }

    HWND Plain(LPCWSTR pszClass, DWORD dwStyle, DWORD dwExStyle = 0, CSize size = {100, 22})
    {
        const int y = std::exchange(m_yNext, m_yNext + size.cy + 4);
        return CreateWindowEx(dwExStyle, pszClass, L"", WS_CHILD | WS_VISIBLE | dwStyle, 10, y, size.cx, size.cy, host,
                              nullptr, nullptr, nullptr);
    }

    HWND Cool(LPCWSTR pszClass, DWORD dwStyle, DWORD dwExStyle = 0, CSize size = {100, 22})
    {
        const HWND hControl = Plain(pszClass, dwStyle, dwExStyle, size);
        EXPECT_TRUE(manager.AddControl(hControl));
        RedrawWindow(hControl, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
        return hControl;
    }

    void Hover(Place place)
    {
        user.MoveTo(place);
        manager.TimerProc();
    }

    void Leave() { Hover(At(host, 600, 400)); }

    DistinctColours colours;
    HostWindow host;
    GAXCoolControlsManager& manager = GAXCoolControlsManager::Instance();

private:
    int m_yNext = 10;
};

TEST_F(CoolControls, OnlyKnownClassesAndStylesAreTakenOn)
{
    const struct
    {
        LPCWSTR pszClass;
        DWORD dwStyle, dwExStyle;
        bool bItself, bFirstChild;
    } cases[] = {
        {WC_BUTTON, BS_GROUPBOX},
        {WC_BUTTON, BS_OWNERDRAW},
        {WC_BUTTON, BS_FLAT},
        {WC_EDIT, 0},
        {WC_STATIC, 0, WS_EX_CLIENTEDGE},
        {WC_SCROLLBAR, SBS_SIZEGRIP},
        {WC_HEADER, 0},
        {TOOLBARCLASSNAME, TBSTYLE_FLAT},
        {WC_COMBOBOX, CBS_SIMPLE, 0, false, true},
        {WC_COMBOBOX, CBS_DROPDOWN, 0, true, false},
        {WC_LISTVIEW, LVS_REPORT, WS_EX_CLIENTEDGE, true, true},
        {DATETIMEPICK_CLASS, DTS_UPDOWN, WS_EX_CLIENTEDGE, true, true},
        {WC_IPADDRESS, 0, WS_EX_CLIENTEDGE, true},
        {MONTHCAL_CLASS, 0, 0, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(ToUtf8(each.pszClass) + " " + std::to_string(each.dwStyle));
        const HWND hControl = Plain(each.pszClass, each.dwStyle, each.dwExStyle);
        UpdateWindow(hControl);
        EXPECT_EQ(manager.AddControl(hControl), each.bItself);
        EXPECT_FALSE(manager.AddControl(hControl));
        RedrawWindow(hControl, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_EQ(manager.RemoveControl(GetWindow(hControl, GW_CHILD)), each.bFirstChild);
        DestroyWindow(hControl);
        EXPECT_FALSE(manager.RemoveControl(hControl));
    }
}

TEST_F(CoolControls, TheyLightUpUnderTheMouseOrWithTheFocusAndGoFlatAgain)
{
    const std::tuple<HWND, Frames, Frames> cases[] = {
        {Cool(WC_BUTTON, BS_PUSHBUTTON), kFlatButton, kLitButton},
        {Cool(WC_BUTTON, BS_DEFPUSHBUTTON), {kDark, kDark, kHilite, kShadow}, {kDark, kDark, kHilite, kDark}},
        {Cool(WC_EDIT, 0, WS_EX_CLIENTEDGE), kFlatField, kLitField},
        {Cool(WC_EDIT, ES_READONLY, WS_EX_CLIENTEDGE), kInertField, kLitField},
        {Cool(WC_LISTBOX, 0, WS_EX_CLIENTEDGE, {100, 60}), kFlatLargeField, kLitField},
        {Cool(WC_COMBOBOX, CBS_DROPDOWN, 0, {100, 60}), kFlatField, kLitField},
        {Cool(WC_IPADDRESS, 0, WS_EX_CLIENTEDGE), kFlatField, kLitField},
    };
    for (const auto& [hControl, flat, lit] : cases)
    {
        SCOPED_TRACE(ToUtf8(ClassOf(hControl)));
        EXPECT_EQ(FramesOf(hControl), flat);
        user.MoveTo(hControl).WaitUntil([&] { return FramesOf(hControl) == lit; });
        Leave();
        EXPECT_EQ(FramesOf(hControl), flat);

        // A default button paints itself anew on getting the focus, and its outer frame is then the system's.
        SetFocus(hControl);
        EXPECT_EQ(FramesOf(hControl)[2], lit[2]);
        EXPECT_EQ(FramesOf(hControl)[3], lit[3]);
        SetFocus(host);
        EXPECT_EQ(FramesOf(hControl), flat);
    }
    EXPECT_TRUE(SetWindowText(std::get<HWND>(cases[0]), L"Renamed"));
}

TEST_F(CoolControls, BoxesAndRingsLieWhereTheirTextLeavesRoom)
{
    const HWND hCheck = Cool(WC_BUTTON, BS_AUTO3STATE | BS_TOP);
    const CRect rcBox(0, 1, 13, 14);
    EXPECT_EQ(FramesOf(hCheck, rcBox), (Frames{kShadow, kHilite, kWindow, kWindow}));
    SendMessage(hCheck, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(FramesOf(hCheck, rcBox), (Frames{kShadow, kHilite, kHilite, kHilite}));
    Hover(hCheck);
    EXPECT_EQ(FramesOf(hCheck, rcBox), (Frames{kDark, kHilite, kShadow, kFace}));

    const HWND hRadio = Cool(WC_BUTTON, BS_AUTORADIOBUTTON | BS_LEFTTEXT);
    const CPoint ptInnerArc(100 - 12 + 1, (22 - 13) / 2 + 5);
    EXPECT_EQ(CaptureWindow(hRadio).At(ptInnerArc), kWindow);
    Hover(hRadio);
    EXPECT_EQ(CaptureWindow(hRadio).At(ptInnerArc), kDark);
}

TEST_F(CoolControls, ThumbsAreFramedWhereTheSystemPutsThem)
{
    const int nArrow = GetSystemMetrics(SM_CXHSCROLL);
    const HWND hBar = Cool(WC_SCROLLBAR, SBS_HORZ, 0, {100 + 2 * nArrow, nArrow});
    const SCROLLINFO info{sizeof info, SIF_ALL, 0, 9, 2, 4};
    SetScrollInfo(hBar, SB_CTL, &info, TRUE);
    const CRect rcThumb(nArrow + 40, 0, nArrow + 60, nArrow);
    EXPECT_EQ(FramesOf(hBar, rcThumb), kFlatButton);
    Hover(hBar);
    EXPECT_EQ(FramesOf(hBar, rcThumb), kLitArrow);

    const HWND hSquare = Cool(TRACKBAR_CLASS, TBS_BOTH, 0, {100, 40});
    EXPECT_EQ(FramesOf(hSquare, Asked(hSquare, TBM_GETTHUMBRECT)), kFlatButton);

    for (const DWORD dwStyle : {TBS_HORZ, TBS_TOP, TBS_VERT, TBS_VERT | TBS_LEFT})
    {
        const HWND hPointed = Cool(TRACKBAR_CLASS, dwStyle | TBS_NOTICKS, 0, {60, 60});
        const CRect rc = Asked(hPointed, TBM_GETTHUMBRECT);
        EXPECT_EQ(CaptureClient(hPointed).Cropped(rc).Count(kDark), 0) << dwStyle;
        Hover(hPointed);
        EXPECT_GT(CaptureClient(hPointed).Cropped(rc).Count(kDark), 10) << dwStyle;
    }
}

TEST_F(CoolControls, AnUpDownLightsItsBuddyIfThatIsManaged)
{
    const HWND hEdit = Cool(WC_EDIT, 0, WS_EX_CLIENTEDGE);
    const HWND hUpDown = Cool(UPDOWN_CLASS, UDS_AUTOBUDDY | UDS_ALIGNRIGHT);
    Hover(hUpDown);
    EXPECT_EQ(CaptureWindow(hEdit).At(1, 1), kDark);
    EXPECT_EQ(FramesOf(hUpDown, CRect(0, 2, ClientRectOf(hUpDown).right - 2, 11)), kLitArrow);
    Leave();
    EXPECT_EQ(CaptureWindow(hEdit).At(1, 1), kHilite);

    manager.RemoveControl(hEdit);
    Hover(hUpDown);
    EXPECT_EQ(CaptureWindow(hEdit).At(1, 1), kHilite);
}

TEST_F(CoolControls, AnUpDownJoinsItsBuddysBorderAndLeavesTheFarSideToTheControl)
{
    for (const DWORD dwAlign : {UDS_ALIGNRIGHT, UDS_ALIGNLEFT})
    {
        const HWND hEdit = Cool(WC_EDIT, WS_DISABLED, WS_EX_CLIENTEDGE);
        const HWND hUpDown = Cool(UPDOWN_CLASS, UDS_AUTOBUDDY | dwAlign);
        const Picture picture = CaptureWindow(hUpDown);
        const int nWidth = picture.Width(), nHeight = picture.Height();
        const int xFar = dwAlign == UDS_ALIGNRIGHT ? nWidth - 2 : 1;

        EXPECT_EQ(picture.At(nWidth / 2, nHeight - 2), kFace) << dwAlign;
        EXPECT_NE(picture.At(xFar, nHeight / 2), kFace) << dwAlign;
        ::EnableWindow(hEdit, TRUE);
        RedrawWindow(hUpDown, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(CaptureWindow(hUpDown).At(nWidth / 2, nHeight - 2), kLight) << dwAlign;
    }
}

TEST_F(CoolControls, ItemsLightUpOneByOne)
{
    const HWND hHeader = Cool(WC_HEADER, HDS_BUTTONS, 0, {200, 22});
    const HWND hToolbar = Cool(TOOLBARCLASSNAME, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0, {200, 30});
    SendMessage(hToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    for (int i = 0; i < 2; ++i)
    {
        const HDITEM heading{.mask = HDI_WIDTH, .cxy = 60};
        const TBBUTTON button{.iBitmap = I_IMAGENONE, .idCommand = i + 1, .fsState = TBSTATE_ENABLED};
        SendMessage(hHeader, HDM_INSERTITEM, i, reinterpret_cast<LPARAM>(&heading));
        SendMessage(hToolbar, TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&button));
    }

    for (const auto& [hControl, nAsk] : {std::pair{hHeader, HDM_GETITEMRECT}, std::pair{hToolbar, TB_GETITEMRECT}})
    {
        for (const int nHot : {0, 1})
        {
            Hover(At(hControl, Asked(hControl, nAsk, nHot)));
            EXPECT_EQ(FramesOf(hControl, Asked(hControl, nAsk, nHot)), kLitButton);
            EXPECT_EQ(FramesOf(hControl, Asked(hControl, nAsk, 1 - nHot)), kFlatButton);
        }
    }
}

TEST_F(CoolControls, TabsLightUpWithOrWithoutASelectedOne)
{
    const HWND hTabs = Cool(WC_TABCONTROL, 0, 0, {300, 100});
    const TCITEM item{.mask = TCIF_TEXT, .pszText = const_cast<LPWSTR>(L"Tab")};
    for (int i = 0; i < 3; ++i)
        SendMessage(hTabs, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    const CRect rcLast = Asked(hTabs, TCM_GETITEMRECT, 2);
    const CPoint ptRightEdge(rcLast.right - 1, rcLast.CenterPoint().y);

    for (const int nSelected : {0, -1})
    {
        SendMessage(hTabs, TCM_SETCURSEL, nSelected, 0);
        Leave();
        EXPECT_EQ(CaptureClient(hTabs).At(ptRightEdge), kShadow);
        Hover(At(hTabs, rcLast));
        EXPECT_EQ(CaptureClient(hTabs).At(ptRightEdge), kDark);
    }
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        Leave();
        Hover(At(hTabs, rcLast));
    }));
}

TEST_F(CoolControls, AHookTakesOnDialogsOrSingleControlsWhileEnabled)
{
    manager.InstallHook(GAXCoolControlsManager::kCallingThread, TRUE);
    EXPECT_FALSE(manager.RemoveControl(Plain(WC_BUTTON, 0)));
    CDialog dialog;
    dialog.Create(IDD_FORM);
    manager.AddDialog(dialog);
    CButton later;
    later.Create(L"", WS_VISIBLE, CRect(), &dialog, IDC_DLG_EXTRA);
    EXPECT_TRUE(manager.RemoveControl(later));
    manager.Uninstall(dialog);
    EXPECT_TRUE(manager.AddControl(GetDlgItem(dialog, IDC_DLG_EDIT)));

    manager.InstallHook(GetCurrentThreadId(), FALSE);
    EXPECT_TRUE(manager.RemoveControl(Plain(WC_BUTTON, 0)));
    EXPECT_FALSE(manager.RemoveControl(Plain(WC_SCROLLBAR, 0)));
    manager.Enable(FALSE);
    EXPECT_FALSE(manager.RemoveControl(Plain(WC_BUTTON, 0)));

    manager.Enable(TRUE);
    manager.UninstallHook(GetCurrentThreadId() + 0x10000);
    EXPECT_TRUE(manager.RemoveControl(Plain(WC_BUTTON, 0)));
    manager.UninstallHook();
    EXPECT_FALSE(manager.RemoveControl(Plain(WC_BUTTON, 0)));
}

TEST_F(CoolControls, RemovingAPainterCutsOffNoLaterSubclasser)
{
    struct CountingButton : CButton
    {
        LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
        {
            nTexts += nMessage == WM_SETTEXT;
            return CButton::WindowProc(nMessage, wParam, lParam);
        }
        int nTexts = 0;
    } button;
    button.SubclassWindow(Cool(WC_BUTTON, BS_CHECKBOX | BS_PUSHLIKE));

    manager.RemoveControl(button);
    button.SetWindowText(L"Text");
    button.SetCheck(BST_CHECKED);
    EXPECT_EQ(button.nTexts, 1);
    EXPECT_EQ(button.GetCheck(), BST_CHECKED);

    manager.AddControl(button);
    button.Invalidate();
    EXPECT_EQ(FramesOf(button), kInertField);
}

TEST(CoolControlsEverywhere, RunTheHookThatTheHostsModuleExports)
{
    // Nothing takes the hook out again, so its module stays loaded for the rest of the run.
    const HMODULE hModule = ::LoadLibraryW(FixturePath(L"CoolHook.dll").c_str());
    ASSERT_NE(hModule, nullptr);
    const auto pfnCalls = reinterpret_cast<LONG (*)()>(reinterpret_cast<void*>(::GetProcAddress(hModule, "HookCalls")));
    ASSERT_NE(pfnCalls, nullptr);

    // A module that exports no such procedure installs nothing.
    GAXCoolControlsManager::Instance().InstallGlobalHook(::GetModuleHandleW(nullptr));
    GAXCoolControlsManager::Instance().InstallGlobalHook(hModule);
    const HostWindow host;
    const LONG nBefore = pfnCalls();
    ::SendMessageW(host, WM_NULL, 0, 0);
    EXPECT_GT(pfnCalls(), nBefore);
}
} // namespace
