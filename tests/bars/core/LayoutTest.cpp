/*
 * Saves arrangements of bars through GAXControlBarMgr, disturbs or rebuilds the frame, loads them
 * again and compares. A layout is a summary section and one numbered section for each recorded
 * bar, the frame's four dock bars included, so the first bar made by a test is usually record 4.
 * Most tests keep these in the registry and some in a file. Several edit the stored values between
 * saving and loading, to see which records are refused and who owns the bars that a load makes.
 */
#include "BarFixture.h"

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/bars/core/GAXControlBarInfo.h>
#include <OrvelUI/bars/core/GAXControlBarMgr.h>

namespace
{
class NoteInfo : public GAXControlBarInfo
{
    DECLARE_DYNCREATE(NoteInfo)

    BOOL SaveState(LPCWSTR pszProfile, int nIndex) override
    {
        // The note goes into the section of the same record, and only if the base class could save
        // its part.
        return GAXControlBarInfo::SaveState(pszProfile, nIndex) &&
               AfxGetApp()->WriteProfileString(SectionOf(pszProfile, nIndex), L"Note", strNote);
    }
    BOOL LoadState(LPCWSTR pszProfile, int nIndex, CDockState* pState) override
    {
        strNote = AfxGetApp()->GetProfileString(SectionOf(pszProfile, nIndex), L"Note");
        return GAXControlBarInfo::LoadState(pszProfile, nIndex, pState);
    }

    CString strNote;
};
IMPLEMENT_DYNCREATE(NoteInfo, GAXControlBarInfo)

class NoteBar : public OpenBar
{
    DECLARE_DYNCREATE(NoteBar)

    GAXControlBarInfo* GetControlBarInfoStruct() override { return new NoteInfo; }
    BOOL GetBarInfo(GAXControlBarInfo* pInfo) override
    {
        // Relies on the record being one that GetControlBarInfoStruct made.
        static_cast<NoteInfo*>(pInfo)->strNote = strNote;
        return OpenBar::GetBarInfo(pInfo);
    }
    void SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame) override
    {
        OpenBar::SetBarInfo(pInfo, pFrame);
        // Checked, unlike in GetBarInfo, as a stored record may name another class for itself; the
        // bar then keeps the note it has.
        if (const auto* pNote = dynamic_cast<NoteInfo*>(pInfo))
            strNote = pNote->strNote;
    }

    CString strNote;
};
// OpenBar declares no runtime class, so the nearest one above it is named as the base.
IMPLEMENT_DYNCREATE(NoteBar, GAXControlBar)

class UnmakeableBar : public OpenBar
{
    DECLARE_DYNCREATE(UnmakeableBar)

    UnmakeableBar() { m_bAutoDelete = TRUE; }
    ~UnmakeableBar() override { ++nDeleted; }
    // Makes the creation of the window fail after the object has been made from its class name.
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }

    // Counted for the whole class, since the test never gets hold of the object itself.
    static inline int nDeleted = 0;
};
IMPLEMENT_DYNCREATE(UnmakeableBar, GAXControlBar)

class PlainManager : public GAXControlBarMgr
{
public:
    using GAXControlBarMgr::DestroyGAXControlBar;

    // Notes which section it was offered and declines it, which leaves the deleting to the caller.
    BOOL DeleteState(LPCWSTR pszSection) override { return offered.push_back(pszSection), FALSE; }
    std::vector<std::wstring> offered;
};

// Saves and loads the layout "Main" of the group "Group". The manager is declared before the list
// that points to it, so the list is destroyed first.
class BarLayouts : public BarTest
{
protected:
    static constexpr int kVersion = 2;

    void SetUp() override { managers.AddMgr(&manager); }

    BOOL Save(LPCWSTR pszLayout = L"Main", bool bAllBars = true)
    {
        return GAXControlBarMgr::SaveState(L"Group", pszLayout, pFrame, nullptr, kVersion, bAllBars);
    }
    // Without a list, bars that the load makes belong to no manager, and the test has to take them
    // over. Settling comes before the return, so that callers can compare positions at once.
    BOOL Load(GAXControlBarMgrList* pList = nullptr, int nVersion = kVersion)
    {
        const BOOL bLoaded = GAXControlBarMgr::LoadState(L"Group", L"Main", pFrame, pList, nVersion);
        user.Settle();
        return bLoaded;
    }
    // Stands for ending and starting the program: what was stored stays, but references to earlier
    // bars no longer hold.
    void Restart()
    {
        CloseFrame();
        pFrame = DockingFrame::Open();
    }
    // Section(L"-Bar4") gives "GAXControlBarMgrInfo\Group\Main-Bar4". These are the registry's
    // names; in a file the section is plain "Main-Bar4".
    static CString Section(const CString& strSuffix) { return L"GAXControlBarMgrInfo\\Group\\Main" + strSuffix; }

    KTRegistry& registry = *KTAppRegistry::GetAppUser();
    PlainManager manager;
    GAXControlBarMgrList managers;
};

// The parameter is false for the registry and true for a file.
class BarLayoutStores : public BarLayouts, public testing::WithParamInterface<bool>
{
};

TEST_P(BarLayoutStores, BarsComeBackAsTheUserLeftThem)
{
    if (GetParam())
        AfxGetApp()->SetProfileStore(CProfileStore::InFile(ScratchFile(L"Layout.ini").c_str()));
    // Runs once before saving and once after the restart. The bars get the same numbers, 100 to
    // 103, both times, and it is by number that a record finds its bar.
    const auto start = [&] {
        const std::array row{&NewBar({150, 80}, L"Layers"), &NewBar({150, 80}), &NewBar({150, 80}), &NewBar({150, 80})};
        DockRow(AFX_IDW_DOCKBAR_TOP, {row[0], row[1], row[2], row[3]});
        return row;
    };
    auto row = start();
    user.Drag(row[0]->Gripper(), pFrame->pane).Click(row[1]->CloseButton());
    // The first two bars have left the row, which gives the third room to widen.
    user.Press(row[2]->Edge(HTRIGHT)).MoveBy(60, 0).Release();
    row[0]->SetTitle(L"Renamed");
    // The second bar is closed and has no place to compare; only its being hidden is checked
    // below.
    const std::array places{row[0]->GetWindowRect(), row[2]->GetWindowRect(), row[3]->GetWindowRect()};
    ASSERT_TRUE(Save());

    Restart();
    // The old pointers went with the frame, so the array is filled anew.
    row = start();
    ASSERT_TRUE(Load());
    EXPECT_EQ((std::array{row[0]->GetWindowRect(), row[2]->GetWindowRect(), row[3]->GetWindowRect()}), places);
    // The bar was made again as "Layers", so this title can only come from the stored layout.
    EXPECT_EQ(VisibleWindowTitled(L"Renamed"), row[0]->GetParentFrame()->m_hWnd);
    EXPECT_FALSE(row[1]->IsWindowVisible());
}

INSTANTIATE_TEST_SUITE_P(RegistryAndFile, BarLayoutStores, testing::Bool());

TEST_F(BarLayouts, AManagerMakesAndOwnsTheBarsThatTheFrameLacks)
{
    auto& docked = NewBar<NoteBar>({120, 80});
    docked.strNote = L"Remember";
    DockRow(AFX_IDW_DOCKBAR_LEFT, {&docked});
    const CRect rcDocked = docked.GetWindowRect();
    NewBar<NoteBar>({140, 70}, L"Shown").FloatControlBar(pFrame, CPoint(800, 200));
    NewBar<NoteBar>({140, 70}, L"Closed").FloatControlBar(pFrame, CPoint(800, 400));
    bars.back()->ShowControlBar(FALSE, FALSE);
    Save();

    Restart();
    // The new frame has none of the three bars, so each has to be made from the class name in its
    // record.
    Load(&managers);
    ASSERT_EQ(manager.GetBarCount(), 3);
    EXPECT_EQ(dynamic_cast<NoteBar&>(*manager.BarFromID(kFirstID)).strNote, L"Remember");
    EXPECT_EQ(manager.BarFromIndex(0)->GetWindowRect(), rcDocked);
    EXPECT_EQ(CRect(ScreenRectOf(VisibleWindowTitled(L"Shown"))).TopLeft(), CPoint(800, 200));
    EXPECT_EQ(manager.BarFromIndex(1)->GetWindowRect().Size(), CSize(140, 70));
    EXPECT_EQ(VisibleWindowTitled(L"Closed"), nullptr);

    manager.DestroyGAXControlBar(manager.BarFromIndex(1));
    // Three bars less one leaves the indexes 0 and 1.
    EXPECT_EQ(manager.BarFromIndex(2), nullptr);
    EXPECT_EQ(VisibleWindowTitled(L"Shown"), nullptr);
    // The next bar belongs to the fixture and not to the manager, so asking the manager to destroy
    // it must be reported.
    const ExpectedReports reports(Report::Contract);
    manager.DestroyGAXControlBar(&NewBar({50, 50}));
}

TEST_F(BarLayouts, ALayoutReplacesAnArrangementInWhichOtherBarsFloat)
{
    const std::array row{&NewBar({150, 80}, L"First"), &NewBar({250, 80}, L"Second"), &NewBar({150, 80}, L"Third")};
    DockRow(AFX_IDW_DOCKBAR_TOP, {row[0], row[1], row[2]});
    row[0]->FloatControlBar(pFrame, CPoint(800, 200));
    row[0]->ShowControlBar(FALSE, FALSE);
    user.Settle();
    const std::array places{row[1]->GetWindowRect(), row[2]->GetWindowRect()};
    // The list also holds the dock bar inside each floating frame, so a frame left over from the
    // second bar would raise the count after loading.
    const auto nBars = pFrame->m_listControlBars.GetCount();
    Save();

    // Changes all three bars: the hidden one is shown, and the two docked ones float or move to
    // another side.
    row[0]->ShowControlBar(TRUE, FALSE);
    row[1]->FloatControlBar(pFrame, CPoint(800, 400));
    DockRow(AFX_IDW_DOCKBAR_LEFT, {row[2]});
    ASSERT_TRUE(Load());
    EXPECT_EQ((std::array{row[1]->GetWindowRect(), row[2]->GetWindowRect()}), places);
    EXPECT_EQ(pFrame->m_listControlBars.GetCount(), nBars);
    EXPECT_EQ(VisibleWindowTitled(L"First"), nullptr);

    // The closed bar still knows both of its places.
    row[0]->ShowControlBar(TRUE, FALSE);
    EXPECT_EQ(CRect(ScreenRectOf(VisibleWindowTitled(L"First"))).TopLeft(), CPoint(800, 200));
    EXPECT_EQ(row[0]->Size(), CSize(150, 80));
    user.Settle().DoubleClick(*row[0]);
    EXPECT_EQ(row[0]->Place().TopLeft(), CPoint(0, 0));
    // The first bar took its old place at the head of the row, which puts the second at x = 150.
    EXPECT_EQ(row[1]->Place().TopLeft(), CPoint(row[0]->Size().cx, 0));
}

TEST_F(BarLayouts, OnlyTheLastLayoutOfAGroupIsValidAndOnlyWhereItWasMade)
{
    Save(L"Other");
    Save();
    // Saving "Main" ended the validity of "Other", although both are in the same group.
    EXPECT_FALSE(GAXControlBarMgr::ValidState(L"Group", L"Other", kVersion));
    EXPECT_FALSE(Load(nullptr, kVersion + 1));
    for (const LPCWSTR pszValue : {L"ScreenCX", L"ScreenCY", L"DlgBaseUnit"})
    {
        // Saving again repairs the value spoilt in the round before, and the load that follows
        // shows that nothing else stands in the way.
        Save();
        EXPECT_TRUE(Load());
        registry.Set(Section(L"-Summary"), pszValue, 7);
        EXPECT_FALSE(Load());
    }
}

TEST_F(BarLayouts, ToolBarsAndBarsThatDeclineAreLeftOut)
{
    struct Tools : OpenBar
    {
        bool IsToolBar() const override { return true; }
    };
    struct Shy : OpenBar
    {
        BOOL GetBarInfo(GAXControlBarInfo*) override { return FALSE; }
        CMiniDockFrameWnd* CreateFloatingFrame(CFrameWnd* pSite, DWORD dwStyle) override
        {
            auto* pFloating = new BarletMiniDockFrameWnd;
            return pFloating->Create(pSite, dwStyle) ? pFloating : nullptr;
        }
    };
    constexpr int kDockBars = 4;
    NewBar<Tools>({50, 50});
    NewBar<Shy>({50, 50}).FloatControlBar(pFrame, CPoint(800, 200));
    for (const bool bAllBars : {false, true})
    {
        Save(L"Main", bAllBars);
        // The flag counts as 0 or 1, so four records are expected without it and five with it.
        EXPECT_EQ(registry.GetInt(Section(L"-Summary"), L"Bars"), kDockBars + bAllBars);
    }
}

TEST_F(BarLayouts, DamagedRecordsDoNoHarm)
{
    // Each case spoils one value, in record 4 for the bar or in record 5 for its floating frame.
    // The flag tells whether the bar is still expected: an unfit record class or frame class is
    // survived, but not a bar class that is unknown, differs in case or cannot be created, nor a
    // manager that is not there.
    const struct
    {
        LPCWSTR pszSection, pszName, pszValue;
        bool bComesBack;
    } cases[] = {
        {L"-Bar4", L"thisRTTI", L"GAXDockBar", true},          {L"-Bar4", L"ControlRTTI", L"GAXControlBarInfo", false},
        {L"-Bar4", L"ControlRTTI", L"notebar", false},         {L"-Bar4", L"ControlRTTI", L"UnmakeableBar", false},
        {L"-Bar4", L"Manager Saved", L"AbsentManager", false}, {L"-Bar5", L"szGAXParentFrameRTTI", L"CFrameWnd", true},
        {L"-Bar5", L"szGAXParentFrameRTTI", L"", true},
    };
    UnmakeableBar::nDeleted = 0;
    for (const auto& damage : cases)
    {
        SCOPED_TRACE(testing::Message() << damage.pszName << " = " << damage.pszValue);
        NewBar<NoteBar>({140, 70}, L"Notes").FloatControlBar(pFrame, CPoint(800, 200));
        Save();
        registry.Set(Section(damage.pszSection), damage.pszName, damage.pszValue);
        // Claims far more records than there are, so loading has to end with the last real one.
        registry.Set(Section(L"-Summary"), L"Bars", INT_MAX);
        registry.Set(Section(L"-Bar4"), L"szHorzX", INT_MAX);

        Restart();
        EXPECT_TRUE(Load());
        // The load had no manager list, so the test takes the bar over. Where none was made, this
        // adds a null pointer, which does no harm when the vector is cleared.
        bars.emplace_back(dynamic_cast<GAXControlBar*>(pFrame->GetControlBar(kFirstID)));
        EXPECT_EQ(VisibleWindowTitled(L"Notes") != nullptr, damage.bComesBack);
        // Six are the four dock bars, the bar and the dock bar of its floating frame.
        EXPECT_EQ(pFrame->m_listControlBars.GetCount(), damage.bComesBack ? 6 : 4);
        // Empties the frame, so that the next case's bar gets number 100 and record 4 again.
        Restart();
    }
    // One case names this class, and its bar must be deleted once: neither left behind nor deleted
    // twice.
    EXPECT_EQ(UnmakeableBar::nDeleted, 1);
}

TEST_F(BarLayouts, ARecordThatNamesABarOfAnotherKindLeavesThatBarToItsOwner)
{
    // A manager of one kind of bar, as the tool bars' manager is.
    struct NoteManager : GAXControlBarMgr
    {
        // Declines records of other classes before the base class sees them, so only the altered
        // record can reach it.
        BOOL SetDockState(CFrameWnd* pSite, GAXDockState& state, long nRecord) override
        {
            return state.GetRecord(nRecord).m_strControlRTTI == L"NoteBar" &&
                   GAXControlBarMgr::SetDockState(pSite, state, nRecord);
        }
    } notes;
    GAXControlBarMgrList list;
    list.AddMgr(&notes);
    auto& hosts = NewBar({120, 80}, L"Host's");
    DockRow(AFX_IDW_DOCKBAR_LEFT, {&hosts});
    DockRow(AFX_IDW_DOCKBAR_TOP, {&NewBar<NoteBar>({140, 70}, L"Notes")});
    const CRect rcHosts = hosts.GetWindowRect();
    Save();
    const int nBars = registry.GetInt(Section(L"-Summary"), L"Bars");
    for (int nBar = 0; nBar < nBars; ++nBar)
    {
        const CString strSection = Section(L"-Bar" + CString(std::to_wstring(nBar).c_str()));
        // The record is found by its class, then given the number of the host's bar: 100 in place
        // of 101. It now asks for a NoteBar under a number that a plain OpenBar holds.
        if (registry.GetString(strSection, L"ControlRTTI") == L"NoteBar")
            registry.Set(strSection, L"BarID", static_cast<int>(hosts.GetDlgCtrlID()));
    }

    ASSERT_TRUE(Load(&list));
    EXPECT_EQ(notes.GetBarCount(), 0);
    EXPECT_EQ(hosts.GetWindowRect(), rcHosts);
}

TEST_F(BarLayouts, InAFileManagersAreOfferedTheSectionsThatExist)
{
    AfxGetApp()->SetProfileStore(CProfileStore::InFile(ScratchFile(L"Layout.ini").c_str()));
    NewBar({50, 50});
    Save(L"Other");
    Save();
    // With this count, going by the number alone would offer sections that do not exist.
    registry.Set(L"Main-Summary", L"Bars", INT_MAX);
    // Leaves only the four dock bars, so the next save has no fifth record to write over the old
    // one.
    bars.clear();

    GAXControlBarMgr::SaveState(L"Group", L"Main", pFrame, &managers, kVersion, true);
    EXPECT_THAT(manager.offered,
                testing::ElementsAre(L"Main-Bar0", L"Main-Bar1", L"Main-Bar2", L"Main-Bar3", L"Main-Bar4"));
    // The manager declined the section, so the save itself must have removed it.
    EXPECT_EQ(registry.GetString(L"Main-Bar4", L"WindowName"), L"");
    // Unlike in the registry, saving "Main" to a file leaves "Other" valid.
    EXPECT_TRUE(GAXControlBarMgr::ValidState(L"Group", L"Other", kVersion));
}

TEST_F(BarLayouts, AKeyThatCannotBeDeletedShieldsNoOtherLayout)
{
    // Replaces the key's access list with a single entry that grants everyone the given rights and
    // nothing more.
    const auto permit = [](HKEY hKey, REGSAM access) {
        BYTE everyone[SECURITY_MAX_SID_SIZE];
        DWORD dwSize = sizeof everyone;
        ::CreateWellKnownSid(WinWorldSid, nullptr, everyone, &dwSize);
        // An aligned buffer of 128 bytes. The header takes 8 and the one entry 20, as the
        // identifier for everyone is 12 bytes long.
        ACL acl[16];
        ::InitializeAcl(acl, sizeof acl, ACL_REVISION);
        ::AddAccessAllowedAce(acl, ACL_REVISION, access, everyone);
        SECURITY_DESCRIPTOR descriptor;
        ::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        ::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
        EXPECT_EQ(::RegSetKeySecurity(hKey, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
    };
    Save(L"Other");
    const CString strPath = AfxGetApp()->GetProfileStore().GetPath() + L"\\GAXControlBarMgrInfo\\Group\\Locked";
    HKEY hLocked = nullptr;
    ::RegCreateKeyExW(HKEY_CURRENT_USER, strPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hLocked, nullptr);
    // Windows checks rights when a key is opened, so this handle keeps full access and can lift
    // the restriction later, while anyone opening the key anew may only read its values.
    permit(hLocked, KEY_QUERY_VALUE);

    Save();
    EXPECT_TRUE(Load());
    // The save got past the locked key and still removed the other layout.
    EXPECT_FALSE(GAXControlBarMgr::ValidState(L"Group", L"Other", kVersion));
    // Any answer but "not found" shows that the locked key was still there after the save.
    EXPECT_NE(::RegDeleteKeyW(HKEY_CURRENT_USER, strPath), ERROR_FILE_NOT_FOUND);
    permit(hLocked, KEY_ALL_ACCESS);
    ::RegCloseKey(hLocked);
}
} // namespace
