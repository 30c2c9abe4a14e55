#include <support/Support.h>

#include <OrvelUI/foundation/GAXProperties.h>

#include <OrvelKernel/PropertyNode.h>

namespace
{
TEST(LayoutValues, DefaultsAreLeftOutUnlessTheTreeAsksForAll)
{
    for (const bool bAll : {false, true})
    {
        Kernel::CPropertyNode bag;
        bag.SetWritesAllValues(bAll);
        GAXSetPropertyInt(&bag, L"Width", 5, 5);
        GAXSetPropertyByte(&bag, L"Shown", 0, 0);
        GAXSetPropertyStatus(&bag, 0, 0);

        int nWidth = -1;
        bool bShown = true;
        BYTE nStatus = 9;
        EXPECT_EQ(GAXGetPropertyInt(&bag, L"Width", nWidth), bAll);
        EXPECT_EQ(GAXGetPropertyBool(&bag, L"Shown", bShown), bAll);
        EXPECT_EQ(GAXGetPropertyStatus(&bag, nStatus), bAll);
        EXPECT_EQ(std::tuple(nWidth, bShown, +nStatus), bAll ? std::tuple(5, false, 0) : std::tuple(-1, true, 9));
    }
}

TEST(LayoutValues, AreStoredUnderTheirKeysInTheirKinds)
{
    Kernel::CPropertyNode bag;
    GAXSetPropertyByte(&bag, L"Level", 200, 0);
    GAXSetPropertyStatus(&bag, 0, 256);
    GAXSetPropertyTopLeft(&bag, CPoint(-3, 4));
    GAXSetPropertySize(&bag, L"PageSize", CSize());
    const Kernel::CPropertyNode::Values expected{
        {L"Level", 200}, {L"Status", BYTE{0}}, {L"TopLeft", CPoint(-3, 4)}, {L"PageSize", CSize()}};
    EXPECT_TRUE(bag.GetValues() == expected);

    CPoint pt;
    CSize size(1, 1);
    EXPECT_TRUE(GAXGetPropertyTopLeft(&bag, pt) && GAXGetPropertySize(&bag, L"PageSize", size));
    EXPECT_EQ(pt, CPoint(-3, 4));
    EXPECT_EQ(size, CSize());
}
} // namespace
