#include <OrvelCommon/KTFontCollection.h>
#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <support/Support.h>

namespace
{

/// Where the ink of a text lands when it is drawn at (100, 100).
CRect InkOf(const CFont& font, const CString& text)
{
    const auto Draw = [&](HDC hDC) {
        const ScopedSelect selection(hDC, font);
        ::TextOutW(hDC, 100, 100, text, text.GetLength());
    };
    return Picture::Drawn(300, 300, Draw).BoundsOfAllBut(RGB(255, 255, 255));
}

TEST(GuiFont, MeasuresRoomForWhatItDraws)
{
    // Small text may be drawn from a font's ready-made bitmaps, which can be narrower than the outlines that are
    // measured.
    const auto Fills = [](int nExtent) {
        return testing::AllOf(testing::Le(nExtent + 1), testing::Gt(nExtent * 4 / 5));
    };
    const CString text = L"Layers and pages";
    const CSize size = KTGuiFont::Instance()->GetTextSize(text);
    EXPECT_THAT(InkOf(*KTGuiFont::Instance(), text).Width(), Fills(size.cx));
    EXPECT_EQ(KTGuiFont::Instance()->GetFontHeight(), size.cy);
    EXPECT_GT(KTBoldGuiFont::Instance()->GetTextSize(text).cx, size.cx);

    const CRect rcTurned = InkOf(*KTVerticalGuiFont::Instance(), text);
    EXPECT_THAT(rcTurned.bottom - 100, Fills(KTVerticalGuiFont::Instance()->GetTextSize(text).cx));
    EXPECT_LE(rcTurned.right, 101);
}

TEST(GuiFont, MapKeepsTheSizesAndCutsALongFace)
{
    LOGFONTW font;
    KTGuiFontMap::MapFont(&font, CString(L'x', 100), 15, 7, FW_THIN, false, true);
    KTGuiFontMap::MapFont(&font, font.lfFaceName, font.lfHeight, font.lfWidth, FW_BOLD);
    EXPECT_EQ(CString(font.lfFaceName), CString(L'x', LF_FACESIZE - 1));
    EXPECT_EQ(CSize(font.lfWidth, font.lfHeight), CSize(7, 15));
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_FALSE(font.lfUnderline);
}

TEST(InstalledFonts, ListEachFamilyOnceInOrder)
{
    const KTFontCollection& fonts = KTInstalledFonts();
    ASSERT_FALSE(fonts.GetEntries().empty());
    CString strPrevious;
    for (const KTFontCollection::Entry* pEntry : fonts.GetEntries())
    {
        EXPECT_LT(strPrevious.CompareNoCase(pEntry->strFace), 0);
        EXPECT_EQ(fonts.Find(CString(pEntry->strFace).MakeUpper()), pEntry);
        strPrevious = pEntry->strFace;
    }
}

TEST(InstalledFonts, StandInForAFaceThatIsMissing)
{
    EXPECT_EQ(KTInstalledFonts().Find(L"No Such Face"), nullptr);
    KTFont font = KTInstalledFonts().Get(L"No Such Face");
    const CRect rcSmall = InkOf(font.MakeFont(), L"H");
    font.SetSize(4 * font.GetSize());
    EXPECT_FALSE(rcSmall.IsRectEmpty());
    EXPECT_GT(InkOf(font.MakeFont(), L"H").Height(), 3 * rcSmall.Height());
}

TEST(InstalledFonts, TellTheListenersThatLiveAndKeepTheirEntriesInPlace)
{
    struct Listener : KTFontListener
    {
        void OnFontsUpdated() override
        {
            news += 'F';
            pOther.reset();
        }
        void OnMRUUpdated() override { news += 'M'; }

        std::string news;
        std::unique_ptr<Listener> pOther;
    } listener;
    listener.pOther = std::make_unique<Listener>();

    const auto before = KTInstalledFonts().GetEntries();
    KTInstalledFonts().Refresh();
    for (const LPCWSTR pszFace : {L"Arial", L"Arial", L""})
        KTInstalledFonts().SetMostRecent(pszFace);
    EXPECT_EQ(listener.news, "FMM");
    EXPECT_EQ(KTInstalledFonts().GetEntries(), before);
}

} // namespace
