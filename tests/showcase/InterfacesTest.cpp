// What a host finds of the library by name or number alone: registered messages, stored class names, private
// messages, and the names that settings and drags are kept under.

#include <support/Support.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelUI/bars/core/GAXControlBarInfo.h>
#include <OrvelUI/bars/tabs/GAXTabScrollBar.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/lists/grids/GAXEditableListCtrl.h>
#include <OrvelUI/lists/trees/GAXDragDropTreeCtrl.h>
#include <OrvelUI/toolbars/core/GAXToolBarInfo.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <memory>

namespace
{
// Windows gives registered messages numbers from 0xC000 up and returns the same number for the
// same string. Registering the name again must therefore yield the library's value, which is how a
// host can find the message without its headers.
TEST(RegisteredMessages, AreTheSystemsOwnByName)
{
    const std::pair<LPCWSTR, UINT> messages[] = {
        {L"OrvelUI_EditKeyDownMsg", WM_GAX_EDITKEYDOWN},
        {L"OrvelUI_ButtonKeyDownMsg", WM_GAX_BUTTONKEYDOWN},
        {L"WM_TOOLBARSTYLECHANGING", WM_TOOLBARSTYLECHANGING},
        {L"WM_BARNOTIFY", WM_BARNOTIFY},
    };
    for (const auto& [pszName, nMessage] : messages)
    {
        SCOPED_TRACE(ToUtf8(pszName));
        EXPECT_GE(nMessage, 0xC000u);
        EXPECT_EQ(::RegisterWindowMessageW(pszName), nMessage);
    }
}

// These names are looked up as strings, so renaming a class breaks whoever stored the old name.
// Each one has to lead to a class that can make an object of exactly its own type.
TEST(StoredClasses, AreFoundByTheirNameAndMadeFromIt)
{
    const char* const names[] = {
        "GAXStatusBar",      "GAXCustomStatusBar",  "GAXStudioBar",         "GAXControlBar",
        "GAXControlBarInfo", "GAXMiniDockFrameWnd", "GAXTabDlgControlBar",  "GAXTabDlgControlBarInfo",
        "GAXToolBar",        "GAXToolBarInfo",      "GAXToolBarControlBar", "GAXGrabberBar",
        "GAXSplitterBar",    "GAXSplitterBarInfo",  "GAXSplitterWnd",       "GAXSplitterWndMgr",
        "Manager",           "AccordionShed",
    };
    for (const char* pszName : names)
    {
        SCOPED_TRACE(pszName);
        const CRuntimeClass* pClass = FindRuntimeClassByName(CString(pszName));
        ASSERT_NE(pClass, nullptr);
        EXPECT_STREQ(pClass->m_lpszClassName, pszName);
        // A schema number marks a class that can be stored in an archive and read back from it.
        EXPECT_NE(pClass->m_wSchema, CRuntimeClass::kNoSchema);
        // CreateObject hands over ownership, and unique_ptr deletes the object through CObject's
        // virtual destructor.
        const std::unique_ptr<CObject> pObject(pClass->CreateObject());
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->GetRuntimeClass(), pClass);
    }
    EXPECT_EQ(FindRuntimeClassByName(L"GAXNoSuchBar"), nullptr);
}

// Each number is an offset from WM_APP, which is 0x8000 or 32768: WM_FOLDERSPYNOTIFY must be 32768
// + 1001 = 33769. A host that uses the bare number depends on it, so inserting a message must not
// shift the others. The table goes from 1121 straight to 1124.
TEST(PrivateMessages, KeepTheirNumbers)
{
    const std::pair<UINT, UINT> messages[] = {
        {WM_FOLDERSPYNOTIFY, 1001},
        {WM_BUDDYVALUECHANGED, 1100},
        {WM_COLOURDLGCHANGED, 1101},
        {WM_COLOURWHEELCHANGED, 1102},
        {WM_COLOURWHEELSETCOLOUR, 1103},
        {WM_COLOURWHEELADDDEFAULT, 1104},
        {WM_CUSTOMCOLOURSELECTED, 1105},
        {WM_CUSTOMCOLOURGETCURRENT, 1106},
        {WM_CUSTOMCOLOURADD, 1107},
        {WM_ANGLEDRAGEND, 1108},
        {WM_ANGLEDRAGCHANGE, 1109},
        {WM_SLIDERPAINTCHANNEL, 1110},
        {WM_QUERYMOUSEWHEEL, 1111},
        {WM_QUERYWHEELHSCROLL, 1112},
        {WM_INPLACEEDITEND, 1113},
        {WM_TIMEDBUTTONEXPIRED, 1114},
        {WM_TABDROPREQUEST, 1115},
        {WM_TABDROPOVER, 1116},
        {WM_TABADDTOSTUDIO, 1117},
        {WM_TRACKATTACHMENT, 1118},
        {WM_BUTTONSTATECHANGED, 1119},
        {WM_BUTTONENTER, 1120},
        {WM_BUTTONLEAVE, 1121},
        {WM_FLYOUTSHOW, 1124},
        {WM_QUERYFLYOUTHIDE, 1125},
        {WM_GRABBERDOWN, 1126},
        {WM_GRABBERUP, 1127},
    };
    for (const auto& [nMessage, nAfterApp] : messages)
        EXPECT_EQ(nMessage, WM_APP + nAfterApp);
}

// The controls made in the tests are local variables, so they are destroyed before the host window
// that is their parent.
class KeptNames : public UiTest
{
protected:
    HostWindow host;
    CWnd& Parent() { return *CWnd::FromHandle(host); }
};

TEST_F(KeptNames, TheTabDividerIsKeptAsTabScrollBarSliderUnderTheCallersKey)
{
    GAXTabScrollBar strip;
    ASSERT_TRUE(strip.Create(&Parent(), 1));
    strip.UpdateWindowPosition();
    strip.SetSliderPos(150);
    strip.SaveConfiguration(L"Interfaces Strip");
    KTRegistry* pRegistry = KTAppRegistry::GetAppUser();
    // Compared with the position the strip reports rather than with 150, so the strip may adjust
    // the value it was given. A missing entry would read as -1.
    EXPECT_EQ(pRegistry->GetInt(L"Interfaces Strip", L"TabScrollBarSlider", -1), strip.GetSliderPos());

    // Written directly to the registry, past the strip, so that loading is checked on its own and
    // not just as the reverse of saving.
    pRegistry->Set(L"Interfaces Strip", L"TabScrollBarSlider", 120);
    strip.LoadConfiguration(L"Interfaces Strip");
    EXPECT_EQ(strip.GetSliderPos(), 120);
    // Removes the key so that a later run does not find these values.
    pRegistry->DeleteKey(L"Interfaces Strip");
}

TEST_F(KeptNames, AToolBarsButtonsAreKeptAsSaveButtonsLNumButtonsAndBtnN)
{
    GAXToolBarInfo info;
    // The 0 between the two buttons counts as an entry: it is saved as Btn1 and makes lNumButtons
    // 3.
    info.m_buttonIDs = {1001, 0, 1002};
    ASSERT_TRUE(info.SaveState(L"Interfaces", 0));
    const CString strSection = CControlBarInfo::SectionOf(L"Interfaces", 0);
    EXPECT_EQ(strSection, L"Interfaces-Bar0");
    const KTRegistry& registry = *KTAppRegistry::GetAppUser();
    const std::pair<LPCWSTR, int> values[] = {
        {L"SaveButtons", 1}, {L"lNumButtons", 3}, {L"Btn0", 1001}, {L"Btn1", 0}, {L"Btn2", 1002},
    };
    // The default of -1 tells a missing value from the 0 that is really stored in Btn1.
    for (const auto& [pszName, nValue] : values)
        EXPECT_EQ(registry.GetInt(strSection, pszName, -1), nValue) << ToUtf8(pszName);
}

// Registering a clipboard format by the same name returns the same number, so another program can
// recognise the drag by this string.
TEST_F(KeptNames, ATreeDragCarriesTheFormatRegisteredAsTreeInternalFormat)
{
    GAXDragDropTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &Parent(), 1));
    EXPECT_EQ(tree.GetInternalFormat(), ::RegisterClipboardFormatW(L"TreeInternalFormat"));
}
} // namespace
