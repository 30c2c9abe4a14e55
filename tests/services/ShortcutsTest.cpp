#include <support/Support.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelShortcuts/Shortcuts.h>

namespace
{
TEST(Shortcuts, KeysAreNamedWithTheirModifiersInOrder)
{
    struct Case
    {
        BYTE fVirt;
        WORD nKey;
        LPCWSTR pszText;
    };
    const Case cases[] = {
        {FVIRTKEY | FCONTROL, 'S', L"Ctrl+S"},
        {FVIRTKEY | FALT | FSHIFT | FCONTROL, 'Z', L"Ctrl+Shift+Alt+Z"},
        {FVIRTKEY, VK_F5, L"F5"},
        {FVIRTKEY | FSHIFT, VK_DELETE, L"Shift+Del"},
        {FVIRTKEY | FCONTROL, '0', L"Ctrl+0"},
        {FVIRTKEY, VK_NUMPAD7, L"Num 7"},
        {FCONTROL, L'q', L"Ctrl+q"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrvelACC::DescribeKey(c.fVirt, c.nKey), c.pszText);
}

class MainFrameShortcuts : public UiTest
{
protected:
    MainFrameShortcuts()
    {
        ACCEL entries[] = {
            {FVIRTKEY | FCONTROL, 'N', 100}, {FVIRTKEY | FCONTROL | FSHIFT, 'S', 101}, {FVIRTKEY, VK_F2, 101}};
        frame.m_hAccelTable = ::CreateAcceleratorTable(entries, static_cast<int>(std::size(entries)));
        AfxGetApp()->m_pMainWnd = &frame;
    }
    ~MainFrameShortcuts() override
    {
        AfxGetApp()->m_pMainWnd = nullptr;
        ::DestroyAcceleratorTable(frame.m_hAccelTable);
    }

    struct Frame : CFrameWnd
    {
        void PostNcDestroy() override {}
    } frame;
};

TEST_F(MainFrameShortcuts, ACommandIsDescribedByItsFirstKeyInTheMainFrame)
{
    CString strText = L"untouched";
    EXPECT_TRUE(OrvelACC::DescribeShortcut(L"", strText, 101));
    EXPECT_EQ(strText, L"Ctrl+Shift+S");
    EXPECT_TRUE(OrvelACC::DescribeShortcut(L"", strText, 100));
    EXPECT_EQ(strText, L"Ctrl+N");

    strText = L"untouched";
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, 102));
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"Drawing", strText, 100)) << "no other context has shortcuts";
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, 0));
    EXPECT_EQ(strText, L"untouched");

    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, 100));
}
} // namespace
