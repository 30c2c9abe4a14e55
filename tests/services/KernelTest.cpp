#include <OrvelKernel/Colour.h>
#include <OrvelKernel/PropertyNode.h>
#include <OrvelKernel/RefCount.h>
#include <OrvelKernel/SystemParameters.h>
#include <support/Support.h>

using namespace Kernel;
using testing::ElementsAre;

namespace
{

struct Counted : CRefCount
{
    explicit Counted(int& nCounter) : nDeaths(nCounter) {}
    ~Counted() override { ++nDeaths; }

    int& nDeaths;
};

TEST(SharedObject, GoesOnceWithItsLastHolder)
{
    int nDeaths = 0;
    CPtr<Counted> pFirst = MakePtr<Counted>(nDeaths);
    CPtr<CRefCount> pSecond = pFirst;
    pFirst = nullptr;
    pSecond = pSecond.Get();
    DeleteIfUnshared(pSecond);
    EXPECT_EQ(nDeaths, 0);
    pSecond = nullptr;
    EXPECT_EQ(nDeaths, 1);

    DeleteIfUnshared(new Counted(nDeaths));
    EXPECT_EQ(nDeaths, 2);
}

TEST(Variant, ConvertsBetweenLikeKindsAndReadsOthersAsZero)
{
    EXPECT_EQ(static_cast<unsigned char>(CVariant(0x1FE)), 0xFE);
    EXPECT_EQ(static_cast<int>(CVariant(BYTE{200})), 200);
    EXPECT_TRUE(static_cast<bool>(CVariant(256)));
    EXPECT_EQ(static_cast<double>(CVariant(-3)), -3.0);
    EXPECT_EQ(static_cast<int>(CVariant(1e300)), INT_MAX);
    EXPECT_EQ(static_cast<int>(CVariant(std::nan(""))), 0);
    EXPECT_EQ(static_cast<CSize>(CVariant(CPoint(3, 4))), CSize(3, 4));
    EXPECT_EQ(static_cast<CPoint>(CVariant(7)), CPoint(0, 0));
    EXPECT_EQ(static_cast<CRect>(CVariant(CSize(3, 4))), CRect());
    EXPECT_EQ(static_cast<int>(CVariant(CRect(1, 2, 3, 4))), 0);
}

TEST(PropertyTree, KeepsChildrenInOrderAndApartFromValues)
{
    CPropertyNode root;
    IClassProperty* pFirst = root.CreateChild(L"field");
    IClassProperty* pPool = root.CreateChild(L"pool");
    IClassProperty* pSecond = root.CreateChild(L"field");
    root.SetProperty(L"pool", 1);
    root.SetProperty(L"pool", 2);

    EXPECT_THAT(root.GetAllChildren(), ElementsAre(pFirst, pPool, pSecond));
    EXPECT_THAT(root.GetChildren(L"field"), ElementsAre(pFirst, pSecond));
    EXPECT_EQ(root.GetChild(L"field"), pFirst);
    EXPECT_EQ(root.GetChild(L"Field"), nullptr);

    CVariant value;
    EXPECT_TRUE(root.GetProperty(L"pool", value));
    EXPECT_FALSE(root.GetProperty(L"field", value));
    EXPECT_EQ(value, CVariant(2));
}

TEST(PropertyTree, PoliciesReachEveryNode)
{
    CPropertyNode root;
    const IClassProperty* pDeep = root.CreateChild(L"a")->CreateChild(L"b");
    root.SetWritesAllValues(true);
    EXPECT_TRUE(pDeep->WritesAllValues());
    EXPECT_FALSE(pDeep->ResetsMissingValues());
    root.SetResetsMissingValues(true);
    EXPECT_TRUE(pDeep->ResetsMissingValues());
}

TEST(ColourModels, AgreeWithKnownColours)
{
    const HSL hsl = RGBToHSL(RGB(51, 102, 153));
    EXPECT_DOUBLE_EQ(hsl.dHue, 210.0);
    EXPECT_DOUBLE_EQ(hsl.dSaturation, 0.5);
    EXPECT_DOUBLE_EQ(hsl.dLightness, 0.4);
    const HSV hsv = RGBToHSV(RGB(204, 51, 204));
    EXPECT_DOUBLE_EQ(hsv.dHue, 300.0);
    EXPECT_DOUBLE_EQ(hsv.dSaturation, 0.75);
    EXPECT_DOUBLE_EQ(hsv.dValue, 0.8);

    EXPECT_EQ(HSLToRGB(360.0, 1.0, 0.5), RGB(255, 0, 0));
    EXPECT_EQ(HSLToRGB(-120.0, 7.0, 0.5), RGB(0, 0, 255));
    EXPECT_EQ(HSLToRGB(0.0, 0.0, 0.5), RGB(128, 128, 128));
    EXPECT_EQ(HSVToRGB(60.0, 1.0, 1.5), RGB(255, 255, 0));
    EXPECT_EQ(GetLuminance(RGB(255, 255, 255)), 255);
    EXPECT_GT(GetLuminance(RGB(255, 0, 0)), GetLuminance(RGB(0, 0, 255)));
}

TEST(ColourModels, GiveBackTheColourThatWentIn)
{
    // The stride divides the range, so black and white are both met.
    for (COLORREF colour = 0; colour <= 0xFFFFFF; colour += 241)
    {
        const HSL hsl = RGBToHSL(colour);
        const HSV hsv = RGBToHSV(colour);
        ASSERT_EQ(HSLToRGB(hsl.dHue, hsl.dSaturation, hsl.dLightness), colour);
        ASSERT_EQ(HSVToRGB(hsv.dHue, hsv.dSaturation, hsv.dValue), colour);
    }
}

TEST(SystemParameters, FollowTheSettings)
{
    const bool bBefore = SPIGetDragFullWindows();
    ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, !bBefore, nullptr, 0);
    EXPECT_NE(SPIGetDragFullWindows(), bBefore);
    ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, bBefore, nullptr, 0);

    EXPECT_GT(SPIGetUINTParameter(SPI_GETMOUSEHOVERTIME), 0u);
    EXPECT_STRNE(SPIGetNonClientMetrics().lfStatusFont.lfFaceName, L"");
    EXPECT_FALSE(SPIGetWorkArea().IsRectEmpty());
}

} // namespace
