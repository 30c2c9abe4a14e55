/*
 * Tests that a studio's layout survives being stored in the user's registry and loaded by a new
 * manager, and that bad data is refused. The fixture can close the studio and build a fresh one
 * with the same three pages, which stands in for a program restart. Some tests store what the
 * manager itself saved, others write bytes by hand in an older form, with counts, heights, places
 * and page records in a fixed order. After a refused load the tests go on to the default layout,
 * because a failure must leave the manager fit for use.
 */
#include "../core/BarFixture.h"

#include <OrvelCommon/KTFF.h>
#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/Archive.h>
#include <OrvelFramework/File.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelUI/bars/studio/GAXStudio.h>
#include <OrvelUI/foundation/GAXProperties.h>

namespace
{
constexpr CSize kPageSize{150, 200};

/// A barlet that stores its pages, as a host's must for them to come back.
class KeepingBarlet : public GAXStudio::Barlet
{
public:
    using Barlet::Barlet;

    // Writes one item per page in tab order, so the order of the items is what restores the order
    // of the tabs.
    bool GetProperties(IClassProperty* pNode) const override
    {
        for (int i = 0; i < GetNumPages(); ++i)
        {
            IClassProperty* pItem = pNode->CreateChild(IClassProperty::ITEM_TAG);
            GAXSetPropertyInt(pItem, L"ID", GetIDFromIndex(i), -1);
            GAXSetPropertyByte(pItem, L"Hidden", IsPageVisible(i) ? 0 : 1, 0);
        }
        return true;
    }

    bool SetProperties(IClassProperty* pNode) override
    {
        for (const IClassProperty* pItem : pNode->GetChildren(IClassProperty::ITEM_TAG))
        {
            int nID = -1;
            bool bHidden = false;
            GAXGetPropertyInt(pItem, L"ID", nID);
            GAXGetPropertyBool(pItem, L"Hidden", bHidden);
            GAXStudio::Page* pPage = GetManager()->GetPage(nID);
            // A page joins only if the pool knows its ID and no barlet holds it yet, so unknown
            // IDs and repeats are skipped. AddPage returns the new index, which ShowPageByIndex
            // then uses to apply the stored hidden flag.
            if (pPage && !GetManager()->GetBarletFromPage(nID))
                ShowPageByIndex(AddPage(pPage, true), bHidden ? 0 : 1, true);
        }
        // The selection is set only when a page was added, as an empty barlet has no index 0.
        if (GetNumPages() > 0)
            SetCurSel(0);
        return true;
    }
};

class KeepingManager : public GAXStudio::Manager
{
public:
    // Overriding this makes the manager build barlets that store their pages. The override has to
    // enter the barlet in m_barlets itself, or the manager would not know of it.
    GAXStudio::Barlet* AddBarlet(const CSize* pSize, bool bVisible) override
    {
        auto* pBarlet = new KeepingBarlet(this);
        pBarlet->Create(GetFrame(), pSize ? *pSize : GetDefaultPageSize(), bVisible);
        m_barlets.push_back(pBarlet);
        return pBarlet;
    }
};

class StudioLayout : public UiTest
{
protected:
    StudioLayout()
    {
        // The main window has to be in place before the studio is made, and the key is deleted
        // first so that a layout left by an earlier run cannot load.
        AfxGetApp()->m_pMainWnd = pFrame;
        KTAppRegistry::GetAppUser()->DeleteKey(L"Studio");
        pStudio = NewStudio();
    }

    ~StudioLayout() override
    {
        // The studio goes first, while its frame and the main window pointer are still valid; the
        // frame goes last, and pFrame is left null.
        CloseStudio();
        KTAppRegistry::GetAppUser()->DeleteKey(L"Studio");
        AfxGetApp()->m_pMainWnd = nullptr;
        std::exchange(pFrame, nullptr)->DestroyWindow();
    }

    std::unique_ptr<GAXStudio::Manager> NewStudio()
    {
        auto pManager = std::make_unique<KeepingManager>();
        pManager->Create(pFrame, kPageSize);
        for (const auto& [nID, pszTitle] : {std::pair{1, L"Layers"}, {2, L"Brushes"}, {3, L"Colours"}})
            pManager->AddPage(new GAXStudio::Page(nID, pszTitle));
        return pManager;
    }

    // Barlets delete the pages they hold, so the pages in no barlet have to be deleted here. They
    // are collected before Destroy, while the manager can still tell which ones are loose. Does
    // nothing when the studio is already closed.
    void CloseStudio()
    {
        if (!pStudio)
            return;
        std::vector<GAXStudio::Page*> loose;
        for (int i = 0; i < pStudio->GetNumPages(); ++i)
            if (!pStudio->GetBarletFromPage(pStudio->GetPageFromIndex(i)->GetID()))
                loose.push_back(pStudio->GetPageFromIndex(i));
        pStudio->Destroy();
        // Closes that were only posted run here, before the loose pages and the manager go.
        user.Settle();
        for (GAXStudio::Page* pPage : loose)
        {
            // A page that was never put in a barlet may have no window yet.
            if (pPage->m_hWnd)
                pPage->DestroyWindow();
            delete pPage;
        }
        pStudio.reset();
    }

    /// Closes the studio and opens a new one from what it stored.
    bool Restart()
    {
        // Nothing is saved here, so a test calls SaveState first. The old studio is gone before
        // the new one loads, which means that the result can only come from the registry.
        CloseStudio();
        pStudio = NewStudio();
        const bool bLoaded = pStudio->LoadState();
        // Applies the visibility that the load has set to the barlets' windows.
        pStudio->Show(pStudio->IsVisible());
        user.Settle();
        return bLoaded;
    }

    void StoreBytes(const std::vector<BYTE>& bytes)
    {
        // Key and value name are those that the manager reads, so these bytes replace the saved
        // layout.
        KTAppRegistry::GetAppUser()->Set(L"Studio", L"Data", bytes.data(), static_cast<UINT>(bytes.size()));
    }

    DockingFrame* pFrame = DockingFrame::Open();
    std::unique_ptr<GAXStudio::Manager> pStudio;
};

TEST_F(StudioLayout, AClosedStudioShownAgainSavedAndRestartedComesBackWhereItStood)
{
    // The fixture has deleted the key, so there is nothing to load.
    EXPECT_FALSE(pStudio->LoadState());
    pStudio->DefaultLayout();
    user.Settle();
    GAXStudio::Barlet* pRight = pStudio->GetBarletFromIndex(0);
    // One page to the left side, one afloat.
    GAXStudio::Page* pBrushes = pRight->RemovePage(1, false);
    GAXStudio::Barlet* pLeft = pStudio->AddBarlet(nullptr, true);
    pFrame->DockControlBar(pLeft, AFX_IDW_DOCKBAR_LEFT);
    pLeft->AddPage(pBrushes, false);
    // Index 1 again: with Brushes gone, the remaining pages are Layers at 0 and Colours at 1.
    GAXStudio::Page* pColours = pRight->RemovePage(1, false);
    GAXStudio::Barlet* pFloating = pStudio->AddBarlet(nullptr, true);
    pFloating->FloatControlBar(pFrame, CPoint(300, 260), CBRS_ALIGN_TOP);
    pFloating->AddPage(pColours, false);
    user.Settle();
    CRect rcFloating;
    pFloating->GetRect(rcFloating);
    pBrushes->SetFloatingHeight(123); // docked: no layout overwrites it

    // Every barlet closed, and the studio shown again.
    for (int i = 0; i < pStudio->GetNumBarlets(); ++i)
        pStudio->GetBarletFromIndex(i)->OnHideButtonPressed(true);
    EXPECT_FALSE(pStudio->IsVisible());
    // The save comes after the studio is shown again, so the stored state has to hold visible
    // pages and not the closed ones of a moment ago.
    pStudio->Show(true);
    pStudio->SaveState();

    ASSERT_TRUE(Restart());
    ASSERT_EQ(pStudio->GetNumBarlets(), 3);
    EXPECT_TRUE(pStudio->IsVisible());
    for (const int nID : {1, 2, 3})
        EXPECT_TRUE(pStudio->IsPageVisible(nID)) << nID;
    // Page 1 stayed in the default barlet at the right, page 2 went to the left side, and page 3
    // floats, which reads as docked side 0.
    EXPECT_EQ(pStudio->GetBarletFromPage(1)->GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(pStudio->GetBarletFromPage(2)->GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    GAXStudio::Barlet* pBack = pStudio->GetBarletFromPage(3);
    EXPECT_EQ(pBack->GetDockedSide(), 0u);
    CRect rcBack;
    pBack->GetRect(rcBack);
    EXPECT_EQ(rcBack.TopLeft(), rcFloating.TopLeft());
    EXPECT_TRUE(pBack->IsWindowVisible());
    EXPECT_EQ(pStudio->GetPage(2)->GetFloatingHeight(), 123);
    EXPECT_EQ(pStudio->GetNumPages(), 3);
}

TEST_F(StudioLayout, ADamagedStoredLayoutIsRefusedAndTheStudioStaysUsable)
{
    pStudio->DefaultLayout();
    user.Settle();
    pStudio->SaveState();
    std::vector<BYTE> bytes;
    ASSERT_TRUE(KTAppRegistry::GetAppUser()->Get(L"Studio", L"Data", bytes));
    // The second damaged form changes bytes from index 12 on, so a shorter record would make that
    // case pointless.
    ASSERT_GT(bytes.size(), 16u);
    const std::vector<std::vector<BYTE>> damaged = {
        {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)}, // cut short
        [&] {
            auto b = bytes;
            // The first 12 bytes stay whole, so the damage is met only after reading has begun.
            // The XOR alters each later byte.
            for (size_t i = 12; i < b.size(); ++i)
                b[i] ^= 0x5A;
            return b;
        }(),
        {0x01, 0x02, 0x03}, // an archive record that ends at once
    };
    for (const auto& stored : damaged)
    {
        StoreBytes(stored);
        // The damaged bytes are already stored when the old studio closes, so closing must not
        // write a layout of its own over them.
        CloseStudio();
        pStudio = NewStudio();
        EXPECT_FALSE(pStudio->LoadState());
        pStudio->DefaultLayout();
        user.Settle();
        // Exactly one barlet shows that the refused load left no half-built barlets beside the
        // default one.
        ASSERT_EQ(pStudio->GetNumBarlets(), 1);
        EXPECT_EQ(pStudio->GetBarletFromIndex(0)->GetNumPages(), 3);
        EXPECT_TRUE(pStudio->GetBarletFromIndex(0)->IsWindowVisible());
    }
}

TEST_F(StudioLayout, TheOlderFormSkipsWhatThePoolLacksAndKeepsHiddenPagesHidden)
{
    CMemFile file;
    {
        // The inner block ends the archive's life, which flushes its buffer into the file; the
        // bytes are complete only after that.
        CArchive ar(&file, CArchive::store);
        KTFF::SerializeSchema(ar, 10, 10);
        // Four page records for a pool of three, and one barlet.
        ar << int32_t{4} << int32_t{1} << BYTE{1};
        for (int32_t nHeight : {10, 20, 30, 40})
        {
            KTFF::SerializeSchema(ar, 10, 10);
            KTFF::SerializeAsDWord(ar, nHeight);
        }
        // Top left corner, page size, then the docking byte: 2 comes back below as docked at the
        // right, while OlderLayout writes 0 for a floating barlet.
        ar << int32_t{0} << int32_t{0} << int32_t{kPageSize.cx} << int32_t{kPageSize.cy} << BYTE{2};
        KTFF::SerializeSchema(ar, 10, 11);
        // Page 2 hidden, an ID that the pool lacks, page 2 again, page 1; a current page out of range.
        ar << int32_t{4} << int32_t{7};
        for (const auto& [nID, nHidden] : {std::pair{2, 1}, {9, 0}, {2, 0}, {1, 0}})
            ar << int32_t{nID} << static_cast<BYTE>(nHidden);
        ar << int32_t{0};
    }
    StoreBytes({file.GetBytes().begin(), file.GetBytes().end()});

    ASSERT_TRUE(pStudio->LoadState());
    user.Settle();
    EXPECT_EQ(pStudio->GetNumPages(), 3);
    // Heights go to the pool's pages in order, 10, 20 and 30; the fourth record, 40, has no page
    // and is dropped.
    for (const auto& [nID, nHeight] : {std::pair{1, 10}, {2, 20}, {3, 30}})
        EXPECT_EQ(pStudio->GetPage(nID)->GetFloatingHeight(), nHeight);
    ASSERT_EQ(pStudio->GetNumBarlets(), 1);
    GAXStudio::Barlet& barlet = *pStudio->GetBarletFromIndex(0);
    EXPECT_EQ(barlet.GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    // Of the four records, ID 9 is not in the pool and the second 2 is a repeat. That leaves 2 and
    // 1 in stored order, and page 2 keeps the hidden flag of its first record.
    ASSERT_EQ(barlet.GetNumPages(), 2);
    EXPECT_EQ(barlet.GetIDFromIndex(0), 2);
    EXPECT_EQ(barlet.GetIDFromIndex(1), 1);
    EXPECT_FALSE(pStudio->IsPageVisible(2));
    EXPECT_TRUE(pStudio->IsPageVisible(1));
    // The stored current page 7 is outside the two pages, so the selection falls back to index 0,
    // even though that page is hidden.
    EXPECT_EQ(barlet.GetCurSel(), 0);
    EXPECT_TRUE(pStudio->IsVisible());
    EXPECT_TRUE(barlet.IsWindowVisible());
}

/// An older-form layout of one floating barlet holding page 1, with the pool's first page height given.
std::vector<BYTE> OlderLayout(int32_t nHeight, CPoint ptTopLeft, CSize sizePage)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        KTFF::SerializeSchema(ar, 10, 10);
        // One page record and one barlet; the pool's other two pages get no record.
        ar << int32_t{1} << int32_t{1} << BYTE{1};
        KTFF::SerializeSchema(ar, 10, 10);
        KTFF::SerializeAsDWord(ar, nHeight);
        ar << int32_t{ptTopLeft.x} << int32_t{ptTopLeft.y} << int32_t{sizePage.cx} << int32_t{sizePage.cy} << BYTE{0};
        KTFF::SerializeSchema(ar, 10, 11);
        // Page count, current page, then the single page's ID and hidden byte, and a closing
        // integer.
        ar << int32_t{1} << int32_t{0} << int32_t{1} << BYTE{0} << int32_t{0};
    }
    return {file.GetBytes().begin(), file.GetBytes().end()};
}

TEST_F(StudioLayout, StoredPlacesAndSizesBeyondTheScreenAreRefused)
{
    // The largest 32-bit integer. Its negation less one is the smallest, reached without overflow,
    // so both ends of the range are tried.
    constexpr int32_t kHuge = 0x7FFFFFFF;
    const struct
    {
        int32_t nHeight;
        CPoint ptTopLeft;
        CSize sizePage;
        bool bLoads;
    } cases[] = {
        {-1, {100, 100}, kPageSize, true},    {90, {-300, 100}, kPageSize, true},
        {-7, {100, 100}, kPageSize, false},   {kHuge, {100, 100}, kPageSize, false},
        {-1, {kHuge, 100}, kPageSize, false}, {-1, {100, -kHuge - 1}, kPageSize, false},
        {-1, {100, 100}, {-150, 200}, false}, {-1, {100, 100}, {150, kHuge}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nHeight << " " << c.ptTopLeft.x << "," << c.ptTopLeft.y << " "
                                        << c.sizePage.cx << "x" << c.sizePage.cy);
        StoreBytes(OlderLayout(c.nHeight, c.ptTopLeft, c.sizePage));
        CloseStudio();
        pStudio = NewStudio();
        EXPECT_EQ(pStudio->LoadState(), c.bLoads);
        if (c.bLoads)
        {
            EXPECT_EQ(pStudio->GetPage(1)->GetFloatingHeight(), c.nHeight);
            continue;
        }
        // A refused record must not be applied in part: the page still has its initial -1, not the
        // -7 or huge height that was read.
        EXPECT_EQ(pStudio->GetPage(1)->GetFloatingHeight(), -1);
        pStudio->DefaultLayout();
        user.Settle();
        ASSERT_EQ(pStudio->GetNumBarlets(), 1);
        EXPECT_EQ(pStudio->GetBarletFromIndex(0)->GetNumPages(), 3);
        EXPECT_TRUE(pStudio->GetBarletFromIndex(0)->IsWindowVisible());
    }
}
} // namespace
