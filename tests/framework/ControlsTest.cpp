#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/ListCtrl.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/ToolTipCtrl.h>
#include <OrvelFramework/TreeCtrl.h>

#include <support/Support.h>

using testing::ElementsAre;

namespace
{
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr UINT CONTROL_ID = 100;
constexpr RECT PLACE{10, 10, 310, 210};

/// Owner-drawn items are filled with the colour that is their data.
void FillWithItemData(const DRAWITEMSTRUCT& item)
{
    CDC::FromHandle(item.hDC)->FillSolidRect(&item.rcItem, item.itemData);
}

class Wrappers : public UiTest
{
protected:
    Wrappers() { parent.SubclassWindow(host); }
    ~Wrappers() override { parent.UnsubclassWindow(); }

    template <class Control>
    void Create(Control& control, DWORD dwStyle = 0)
    {
        ASSERT_TRUE(control.Create(WS_VISIBLE | dwStyle, PLACE, &parent, CONTROL_ID));
    }

    HostWindow host;
    CWnd parent;
};

// Device contexts of windows

TEST_F(Wrappers, APaintContextIsClippedToWhatIsInvalidAndValidatesIt)
{
    user.Settle();
    parent.InvalidateRect(CRect(5, 5, 25, 15));
    {
        CPaintDC dc(&parent);
        EXPECT_EQ(dc.GetWindow(), &parent);
        dc.FillSolidRect(parent.GetClientRect(), RED);
    }
    EXPECT_FALSE(parent.GetUpdateRect(nullptr));
    EXPECT_EQ(CRect(CaptureClient(parent).BoundsOf(RED)), CRect(5, 5, 25, 15));
}

TEST_F(Wrappers, ClientAndWindowContextsStartAtTheirOwnCornersAndAreGivenBack)
{
    user.Settle();
    const auto draw = [&] {
        CClientDC(&parent).FillSolidRect(0, 0, 2, 2, RED);
        CWindowDC(&parent).FillSolidRect(0, 0, 2, 2, BLUE);
    };
    EXPECT_TRUE(LeaksNoGdiObjects(draw));
    EXPECT_EQ(CaptureClient(parent).At(0, 0), RED);
    EXPECT_EQ(CaptureWindow(parent).At(0, 0), BLUE);
}

// Menus

class SwatchMenu : public CMenu
{
public:
    SwatchMenu(UINT nID, COLORREF colour, int nHeight) : m_nHeight(nHeight)
    {
        CreatePopupMenu();
        AppendMenu(MF_OWNERDRAW, nID, reinterpret_cast<LPCWSTR>(colour));
    }

    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override
    {
        pItem->itemWidth = 80;
        pItem->itemHeight = m_nHeight;
    }
    void DrawItem(LPDRAWITEMSTRUCT pItem) override { FillWithItemData(*pItem); }

private:
    int m_nHeight;
};

TEST_F(Wrappers, EachPopUpMeasuresAndDrawsItsOwnItemsEvenWithTheSameCommand)
{
    constexpr UINT COMMAND = 7;
    SwatchMenu inner(COMMAND, BLUE, 50);
    SwatchMenu outer(COMMAND, RED, 30);
    outer.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(inner.m_hMenu), L"More");
    EXPECT_EQ(outer.GetSubMenu(1), &inner);

    const CPoint pt = At(parent, 20, 20);
    const auto chosen = user.Start([&] { return outer.TrackPopupMenu(TPM_RETURNCMD, pt.x, pt.y, &parent); });
    user.Click(MenuItem(L"More")).WaitUntil([&] { return OpenMenu() == inner.m_hMenu; });
    const Picture screen = CaptureScreen();
    EXPECT_EQ(CRect(screen.BoundsOf(RED)).Height(), 30);
    EXPECT_EQ(CRect(screen.BoundsOf(BLUE)).Height(), 50);

    user.Click(MenuItem(COMMAND)).WaitUntil([&] { return chosen.IsDone(); });
    EXPECT_EQ(chosen.Value(), static_cast<int>(COMMAND));
}

TEST_F(Wrappers, APopUpOfTheMenuBarMeasuresItsItems)
{
    SwatchMenu colours(7, RED, 44);
    CMenu bar;
    bar.CreateMenu();
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(colours.m_hMenu), L"&Colours");
    parent.SetMenu(&bar);

    user.Settle().Click(MenuItem(L"Colours"));
    EXPECT_EQ(CRect(CaptureScreen().BoundsOf(RED)).Height(), 44);
    user.Leave();
    parent.SetMenu(nullptr);
}

TEST(Menus, AMenuReadsWholeTextsAndGoesWithItsObject)
{
    const CString longText(L'x', 700);
    HMENU hMenu = nullptr;
    {
        CMenu menu;
        menu.CreatePopupMenu();
        hMenu = menu;
        menu.AppendMenu(MF_STRING, 1, longText);

        CString text;
        EXPECT_EQ(menu.GetMenuString(1, text, MF_BYCOMMAND), 700);
        EXPECT_STREQ(text, longText);
        EXPECT_EQ(menu.GetMenuString(2, text, MF_BYCOMMAND), 0);
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(menu.GetSubMenu(0), nullptr);
    }
    EXPECT_FALSE(IsMenu(hMenu));
    EXPECT_EQ(CMenu::FromHandlePermanent(hMenu), nullptr);
}

// Owner drawing

/// A list box or combo box of colours, greatest first.
template <class List>
class Swatches : public List
{
public:
    static constexpr int HEIGHT = 33;

    void Add(COLORREF colour) { this->AddString(reinterpret_cast<LPCWSTR>(colour)); }

    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override { pItem->itemHeight = HEIGHT; }
    void DrawItem(LPDRAWITEMSTRUCT pItem) override { FillWithItemData(*pItem); }
    int CompareItem(LPCOMPAREITEMSTRUCT pItems) override { return pItems->itemData1 > pItems->itemData2 ? -1 : 1; }
    void DeleteItem(LPDELETEITEMSTRUCT pItem) override { m_deleted.push_back(pItem->itemData); }

    std::vector<COLORREF> m_deleted;
};

template <class List>
void ExpectToOwnItsItems(Swatches<List>& list)
{
    constexpr COLORREF GREEN = RGB(0, 255, 0);
    for (const COLORREF colour : {RED, BLUE, GREEN})
        list.Add(colour);
    EXPECT_EQ(list.GetItemHeight(0), list.HEIGHT);
    EXPECT_THAT((std::array{list.GetItemData(0), list.GetItemData(1), list.GetItemData(2)}),
                ElementsAre(BLUE, GREEN, RED));

    list.DeleteString(1);
    EXPECT_THAT(list.m_deleted, ElementsAre(GREEN));

    list.SetCurSel(1);
    EXPECT_GT(CaptureClient(list).Count(RED), 0);
}

TEST_F(Wrappers, AListBoxMeasuresSortsDrawsAndReleasesItsOwnItems)
{
    Swatches<CListBox> list;
    Create(list, LBS_OWNERDRAWFIXED | LBS_SORT);
    ExpectToOwnItsItems(list);
}

TEST_F(Wrappers, AComboBoxMeasuresSortsDrawsAndReleasesItsOwnItems)
{
    Swatches<CComboBox> combo;
    Create(combo, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT);
    ExpectToOwnItsItems(combo);
}

TEST_F(Wrappers, AnOwnerDrawnButtonDrawsItselfAndStillReportsClicks)
{
    struct Lamp : CButton
    {
        void DrawItem(LPDRAWITEMSTRUCT pItem) override
        {
            CDC::FromHandle(pItem->hDC)->FillSolidRect(&pItem->rcItem, pItem->itemState & ODS_SELECTED ? RED : BLUE);
        }
    } lamp;
    ASSERT_TRUE(lamp.Create(L"", WS_VISIBLE | BS_OWNERDRAW, PLACE, &parent, CONTROL_ID));
    const MessageLog log(parent);

    EXPECT_EQ(CaptureClient(lamp).At(5, 5), BLUE);
    user.Press(lamp);
    EXPECT_EQ(CaptureClient(lamp).At(5, 5), RED);
    user.Release();
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(CONTROL_ID, BN_CLICKED)));
}

// Standard controls

TEST_F(Wrappers, AControlWithoutAnObjectIsReachedThroughATemporaryOfItsClass)
{
    const HWND hEdit = host.Add(WC_EDIT, L"twelve chars", 0, PLACE, CONTROL_ID);
    ControlFromHandle<CEdit>(hEdit)->SetSel(2, -1);
    FreeTemporaryWrappers();

    CEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    EXPECT_EQ(ControlFromHandle<CEdit>(hEdit), &edit);
    int nStart = 0;
    int nEnd = 0;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(std::pair(nStart, nEnd), std::pair(2, 12));
}

TEST_F(Wrappers, ListTextsAreReadWholeAndABadIndexReadsAsEmpty)
{
    const CString longText(L'x', 5000);
    CListBox box;
    CComboBox combo;
    CListCtrl list;
    CTreeCtrl tree;
    Create(box);
    Create(combo, CBS_DROPDOWNLIST);
    Create(list, LVS_REPORT);
    Create(tree);

    CString text;
    box.GetText(box.AddString(longText), text);
    EXPECT_STREQ(text, longText);
    box.GetText(1, text);
    EXPECT_STREQ(text, L"");
    combo.GetLBText(combo.AddString(longText), text);
    EXPECT_STREQ(text, longText);
    combo.GetLBText(CB_ERR, text);
    EXPECT_STREQ(text, L"");
    EXPECT_STREQ(list.GetItemText(list.InsertItem(0, longText), 0), longText);
    EXPECT_STREQ(list.GetItemText(1, 0), L"");
    EXPECT_STREQ(tree.GetItemText(tree.InsertItem(longText)), longText);
    EXPECT_STREQ(tree.GetItemText(nullptr), L"");
}

TEST_F(Wrappers, AListBoxFindsTheItemAtAPoint)
{
    CListBox box;
    Create(box);
    box.AddString(L"one");
    box.AddString(L"two");
    CRect second;
    box.GetItemRect(1, &second);

    BOOL bOutside = TRUE;
    EXPECT_EQ(box.ItemFromPoint(second.CenterPoint(), bOutside), 1u);
    EXPECT_FALSE(bOutside);
    box.ItemFromPoint(CPoint(-5, -5), bOutside);
    EXPECT_TRUE(bOutside);
}

TEST_F(Wrappers, RangesKeepTheirSignsAndTheirWidth)
{
    CSpinButtonCtrl spin;
    CSliderCtrl slider;
    CProgressCtrl progress;
    CScrollBar bar;
    Create(spin);
    Create(slider);
    Create(progress);
    Create(bar);
    std::pair<int, int> range;

    spin.SetRange(-10, 20);
    spin.SetPos(-3);
    spin.GetRange(range.first, range.second);
    EXPECT_EQ(range, std::pair(-10, 20));
    EXPECT_EQ(spin.GetPos(), -3);

    slider.SetRange(-100000, 200000);
    slider.GetRange(range.first, range.second);
    EXPECT_EQ(range, std::pair(-100000, 200000));

    progress.SetRange(-5, 100000);
    progress.GetRange(range.first, range.second);
    EXPECT_EQ(range, std::pair(-5, 100000));

    SCROLLINFO info{.fMask = SIF_ALL, .nMax = 99, .nPage = 10, .nPos = 1000};
    bar.SetScrollInfo(&info);
    EXPECT_EQ(bar.GetScrollLimit(), 90);
    EXPECT_EQ(bar.GetScrollPos(), 90);
}

// Common controls

TEST_F(Wrappers, AReportListHasCellsChecksAndASelectionToWalk)
{
    CListCtrl list;
    Create(list, LVS_REPORT);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, L"Size", LVCFMT_LEFT, 60);
    for (int nRow = 0; nRow < 3; ++nRow)
        list.InsertItem(nRow, L"Layer");
    list.SetItemText(2, 1, L"12 mm");
    list.SetItemData(2, 42);
    list.SetCheck(1);

    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_STREQ(list.GetItemText(2, 1), L"12 mm");
    EXPECT_EQ(list.GetItemData(2), 42u);
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_FALSE(list.GetCheck(2));
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);

    CRect first;
    CRect last;
    ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, first));
    ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, last));
    EXPECT_EQ(last.left, 100);
    EXPECT_EQ(last.right, 160);
    user.Click(At(list, first)).KeyDown(VK_CONTROL).Click(At(list, last)).KeyUp(VK_CONTROL);

    std::vector<int> selected;
    for (POSITION position = list.GetFirstSelectedItemPosition(); position;)
        selected.push_back(list.GetNextSelectedItem(position));
    EXPECT_THAT(selected, ElementsAre(0, 2));
}

TEST_F(Wrappers, AListViewDoesNotDestroyAnImageListThatHasAnOwner)
{
    CImageList images;
    images.Create(L"STRIP", 8, 0, CLR_NONE);
    for (const bool bByDestructor : {false, true})
    {
        {
            CListCtrl list;
            Create(list, LVS_REPORT);
            list.SetImageList(&images, LVSIL_SMALL);
            EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
            if (!bByDestructor)
                list.DestroyWindow();
        }
        ASSERT_EQ(images.GetImageCount(), 2) << "by destructor: " << bByDestructor;
    }
}

TEST_F(Wrappers, ATreeKeepsItsItemsPropertiesAndFindsThemOnTheScreen)
{
    CTreeCtrl tree;
    Create(tree, TVS_EDITLABELS);
    const HTREEITEM hPage = tree.InsertItem(L"Page");
    const HTREEITEM hLayer = tree.InsertItem(L"Layer", 3, 4, hPage);
    tree.SetItemData(hLayer, 42);
    tree.SetItemState(hLayer, TVIS_BOLD, TVIS_BOLD);

    CRect place;
    EXPECT_FALSE(tree.GetItemRect(hLayer, &place, TRUE));
    tree.Expand(hPage, TVE_EXPAND);
    ASSERT_TRUE(tree.GetItemRect(hLayer, &place, TRUE));
    EXPECT_EQ(tree.HitTest(place.CenterPoint()), hLayer);
    user.Click(At(tree, place));
    EXPECT_EQ(tree.GetSelectedItem(), hLayer);

    std::pair<int, int> images;
    EXPECT_TRUE(tree.GetItemImage(hLayer, images.first, images.second));
    EXPECT_EQ(images, std::pair(3, 4));
    EXPECT_EQ(tree.GetItemData(hLayer), 42u);
    EXPECT_EQ(tree.GetItemState(hLayer, TVIS_BOLD), UINT{TVIS_BOLD});
    EXPECT_TRUE(tree.ItemHasChildren(hPage));
    EXPECT_FALSE(tree.ItemHasChildren(hLayer));
    EXPECT_EQ(tree.GetEditControl(), nullptr);
    EXPECT_STREQ(tree.EditLabel(hLayer)->GetWindowText(), L"Layer");
}

TEST_F(Wrappers, AHotKeyIsNamedAsInAMenu)
{
    CHotKeyCtrl field;
    Create(field);
    EXPECT_STREQ(field.GetHotKeyName(), L"");

    field.SetFocus();
    user.Keys({VK_CONTROL, VK_SHIFT, 'S'});
    // What the modifiers are called depends on the keyboard layout.
    EXPECT_THAT(ToUtf8(field.GetHotKeyName().GetString()), testing::MatchesRegex(R"(C\w+\+Shift\+S)"));
    EXPECT_STRNE(CHotKeyCtrl::GetKeyName(VK_HOME, TRUE), CHotKeyCtrl::GetKeyName(VK_HOME, FALSE));
}

TEST_F(Wrappers, AStatusBarReadsTextsButNotTheDataOfOwnerDrawnParts)
{
    CStatusBarCtrl bar;
    Create(bar);
    const int edges[] = {100, -1};
    bar.SetParts(2, edges);
    bar.SetText(L"Ready", 0, SBT_POPOUT);
    bar.SetText(reinterpret_cast<LPCWSTR>(RED), 1, SBT_OWNERDRAW);

    int nType = 0;
    EXPECT_STREQ(bar.GetText(0, &nType), L"Ready");
    EXPECT_EQ(nType, SBT_POPOUT);
    EXPECT_STREQ(bar.GetText(1), L"");
}

TEST_F(Wrappers, TheRemainingControlsTakeItemsAsSoonAsTheyAreCreated)
{
    CTabCtrl tabs;
    CToolBarCtrl tools;
    CComboBoxEx combo;
    Create(tabs);
    Create(tools);
    Create(combo, CBS_DROPDOWN);

    EXPECT_EQ(tabs.InsertItem(0, L"General"), 0);

    const TBBUTTON buttons[] = {{.idCommand = 7}, {.idCommand = 8}};
    tools.AddButtons(2, buttons);
    EXPECT_EQ(tools.CommandToIndex(8), 1);

    wchar_t text[] = L"Zoom";
    const COMBOBOXEXITEM item{.mask = CBEIF_TEXT, .pszText = text};
    combo.SetCurSel(combo.InsertItem(&item));
    EXPECT_STREQ(combo.GetEditCtrl()->GetWindowText(), L"Zoom");
}

// Tooltips

class TippedStatic : public CStatic
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        m_tip.RelayEvent(pMsg);
        return FALSE;
    }

    CToolTipCtrl m_tip;
};

TEST_F(Wrappers, AToolIsAWholeWindowOrANumberedRectangle)
{
    TippedStatic label;
    ASSERT_TRUE(label.Create(L"", WS_VISIBLE | SS_NOTIFY, PLACE, &parent));
    CToolTipCtrl& tip = label.m_tip;
    const auto isShowing = [&](LPCWSTR pszText) {
        return [&tip, pszText] { return tip.IsWindowVisible() && tip.GetWindowText() == pszText; };
    };

    // Relaying and updating before there is a window must be harmless.
    user.MoveTo(label);
    tip.UpdateTipText(L"Nothing", &label);

    ASSERT_TRUE(tip.Create(&label, TTS_ALWAYSTIP));
    tip.SetDelayTime(TTDT_INITIAL, 1);
    ASSERT_TRUE(tip.AddTool(&label, L"Draft"));
    tip.UpdateTipText(L"Whole", &label);
    user.MoveTo(At(label, 290, 190)).WaitUntil(isShowing(L"Whole"));

    tip.DelTool(&label);
    EXPECT_EQ(tip.GetToolCount(), 0);
    ASSERT_TRUE(tip.AddTool(&label, L"Corner", CRect(100, 100, 120, 120), 1));
    tip.SetToolRect(&label, 1, CRect(0, 0, 20, 20));
    user.MoveTo(At(label, 60, 60)).MoveTo(At(label, 10, 10)).WaitUntil(isShowing(L"Corner"));

    CString text;
    tip.GetText(text, &label, 1);
    EXPECT_STREQ(text, L"Corner");
}
} // namespace
