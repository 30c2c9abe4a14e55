#include <OrvelCommon/KTClassPropertySession.h>
#include <OrvelCommon/KTFF.h>
#include <OrvelCommon/KTObject.h>
#include <support/Support.h>

using Kernel::CPropertyNode;

namespace
{

using Bytes = std::vector<BYTE>;

class Panel : public KTObject
{
    DECLARE_DYNAMIC(Panel)

    bool GetProperties(IClassProperty* pNode) const override
    {
        pNode->SetProperty(L"Width", nWidth);
        return true;
    }

    bool SetProperties(IClassProperty* pNode) override
    {
        CVariant width;
        pNode->GetProperty(L"Width", width);
        nWidth = static_cast<int>(width);
        return pNode->ResetsMissingValues();
    }

    int nWidth = 0;
};

IMPLEMENT_DYNAMIC(Panel, KTObject)

class OtherPanel : public Panel
{
    DECLARE_DYNAMIC(OtherPanel)
};

IMPLEMENT_DYNAMIC(OtherPanel, Panel)

/// The file of an archive that a function fills.
Bytes Archived(const std::function<void(KTCompressionArchive&)>& fill)
{
    CMemFile file;
    KTCompressionArchive archive;
    EXPECT_TRUE(archive.NewArchive(&file));
    fill(archive);
    EXPECT_TRUE(archive.CloseArchive());
    return {file.GetBytes().begin(), file.GetBytes().end()};
}

Bytes SavedPanel(int nWidth)
{
    return Archived([&](KTCompressionArchive& archive) {
        Panel panel;
        panel.nWidth = nWidth;
        const KTBinaryMarshall marshall(archive);
        const auto pSession = KTClassPropertySession::Create();
        pSession->AttachMarshall(&marshall);
        EXPECT_TRUE(pSession->WriteObject(pSession->GetRoot(L"document"), panel));
        EXPECT_EQ(XMLSaveAllUsedForksToArchive(*pSession, archive), 1);
    });
}

bool Load(std::span<const BYTE> bytes, Panel& panel)
{
    CMemFile file(bytes);
    KTCompressionArchive archive;
    const KTBinaryMarshall marshall(archive);
    const auto pSession = KTClassPropertySession::Create();
    pSession->AttachMarshall(&marshall);
    if (!archive.OpenArchive(&file) || XMLLoadAllForksFromArchive(*pSession, archive) < 0)
        return false;
    pSession->SetMode(KTClassPropertySession::Mode::Loading);
    return pSession->ReadObject(pSession->GetRoot(L"document"), panel);
}

TEST(PropertySession, RestoresAnObjectOfTheSameClassOnly)
{
    Panel panel;
    EXPECT_TRUE(Load(SavedPanel(-42), panel));
    EXPECT_EQ(panel.nWidth, -42);

    OtherPanel other;
    EXPECT_FALSE(Load(SavedPanel(-42), other));
    EXPECT_FALSE(Load(Archived([](KTCompressionArchive&) {}), panel));
}

TEST(PropertySession, KeepsEveryKindOfValueAndTheOrderOfChildren)
{
    CPropertyNode tree;
    for (const CVariant& value : std::initializer_list<CVariant>{
             {}, true, -0.1, INT_MIN, BYTE{255}, CPoint(-1, 2), CSize(3, 4), CRect(5, 6, 7, 8)})
        tree.CreateChild(IClassProperty::ITEM_TAG)->CreateChild(L"Gr\u00F6\u00DFe")->SetProperty(L"value", value);
    tree.SetProperty(IClassProperty::ITEM_TAG, 8);

    CMemFile file(Archived([&](KTCompressionArchive& archive) { KTBinaryMarshall(archive).WriteTree(L"fork", tree); }));
    KTCompressionArchive archive;
    ASSERT_TRUE(archive.OpenArchive(&file));
    const auto pRead = KTBinaryMarshall(archive).ReadTree(L"fork");
    ASSERT_TRUE(pRead);
    EXPECT_TRUE(*pRead == tree);
}

TEST(PropertySession, AppliesNothingFromACutOrCorruptedArchive)
{
    const Bytes saved = SavedPanel(42);
    for (size_t nAt = 0; nAt < saved.size(); ++nAt)
    {
        Bytes corrupted = saved;
        corrupted[nAt] ^= 0xFF;
        Panel panel;
        EXPECT_FALSE(Load(std::span(saved).first(nAt), panel)) << nAt;
        EXPECT_FALSE(Load(corrupted, panel)) << nAt;
        EXPECT_EQ(panel.nWidth, 0);
    }
}

TEST(PropertySession, RefusesAFalseTreeInASoundArchive)
{
    // No values, and one child without a name.
    const Bytes level{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    Bytes bottomless;
    for (int n = 0; n < 100000; ++n)
        bottomless.insert(bottomless.end(), level.begin(), level.end());

    const std::pair<const char*, Bytes> cases[] = {
        {"too deep", bottomless},
        {"endless values", {255, 255, 255, 255}},
        {"endless name", {1, 0, 0, 0, 255, 255, 255, 127}},
        {"unknown kind", {1, 0, 0, 0, 0, 0, 0, 0, 99, 0, 0, 0, 0}},
        {"bytes left over", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [pszFault, bytes] : cases)
    {
        KTCompressionArchive archive;
        CMemFile file(Archived([&](KTCompressionArchive& target) { target.SetEntry(L"", bytes); }));
        ASSERT_TRUE(archive.OpenArchive(&file));
        EXPECT_FALSE(KTBinaryMarshall(archive).ReadTree(L"")) << pszFault;
    }
}

TEST(CompressionArchive, LeavesTheFileAloneWhenItIsTooLargeToReadBack)
{
    const Bytes saved = SavedPanel(42);
    CMemFile file(saved);
    KTCompressionArchive archive;
    archive.NewArchive(&file);
    archive.SetEntry(L"", Bytes(KTCompressionArchive::kMostBytes));
    EXPECT_FALSE(archive.CloseArchive());
    EXPECT_TRUE(std::ranges::equal(file.GetBytes(), saved));
}

TEST(SchemaRecord, AnswersTheStoredVersionAndRefusesOneThatIsNotKnown)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    EXPECT_EQ(KTFF::SerializeSchema(storing, 9, 10), 10);

    const auto Read = [&](int nOldest, int nNewest) {
        file.SeekToBegin();
        CArchive loading(&file, CArchive::load);
        return KTFF::SerializeSchema(loading, nOldest, nNewest);
    };
    EXPECT_EQ(Read(10, 11), 10);
    EXPECT_THROW(Read(11, 12), CArchiveException);
    EXPECT_THROW(Read(8, 9), CArchiveException);
}

} // namespace
