#include "TracedWindow.h"

#include <OrvelFramework/ScopedRestore.h>

#include <stdexcept>

namespace
{
class ScopedState : public UiTest
{
protected:
    HostWindow host;
};

TEST_F(ScopedState, AFlagComesBackOnEveryWayOut)
{
    bool bBusy = false;
    {
        const ScopedRestore busy(bBusy, true);
        EXPECT_TRUE(bBusy);
        EXPECT_FALSE(busy.Old());
    }
    EXPECT_FALSE(bBusy);

    int nDepth = 3;
    EXPECT_THROW(
        {
            const ScopedRestore depth(nDepth, 4);
            throw std::runtime_error("a host's call-back");
        },
        std::runtime_error);
    EXPECT_EQ(nDepth, 3);
}

TEST_F(ScopedState, TheFlagOfAnOwnerThatWentIsLeftAlone)
{
    bool bBusy = false;
    auto pLife = std::make_unique<ObjectLife>();
    bool bPainting = false;
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, WC_STATIC, L"", WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(host), 1));
    {
        const ScopedRestore busy(bBusy, true, ObjectWatch(*pLife));
        const ScopedRestore painting(bPainting, true, WindowWatch(wnd));
        pLife.reset(); // as a call-back that deletes the owner does
        wnd.DestroyWindow();
    }
    EXPECT_TRUE(bBusy);
    EXPECT_TRUE(bPainting);
}

TEST_F(ScopedState, AWatchSeesItsObjectGoButNotItsCopy)
{
    auto pFirst = std::make_unique<ObjectLife>();
    const ObjectWatch first(*pFirst);
    ObjectLife copy = *pFirst;
    const ObjectWatch second(copy);
    pFirst.reset();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(second.IsAlive());
}

/// A window object that deletes itself when its window ends, as frames and views do.
class SelfDeletingWindow : public CWnd
{
protected:
    void PostNcDestroy() override { delete this; }
};

TEST_F(ScopedState, AWindowObjectsWatchSeesTheObjectGoAndNotItsWindow)
{
    CWnd kept;
    auto* pDeleting = new SelfDeletingWindow;
    for (CWnd* pWnd : {&kept, static_cast<CWnd*>(pDeleting)})
        ASSERT_TRUE(pWnd->CreateEx(0, WC_STATIC, L"", WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(host), 1));
    const ObjectWatch keptObject(kept);
    const WindowWatch keptWindow(kept);
    const ObjectWatch deletingObject(*pDeleting);
    kept.DestroyWindow();
    pDeleting->DestroyWindow();
    EXPECT_FALSE(keptWindow.IsAlive());
    EXPECT_TRUE(keptObject.IsAlive());
    EXPECT_FALSE(deletingObject.IsAlive());

    // One without a window, deleted.
    auto pPlain = std::make_unique<CWnd>();
    const ObjectWatch plain(*pPlain);
    const ObjectWatch again(*pPlain);
    pPlain.reset();
    EXPECT_FALSE(plain.IsAlive());
    EXPECT_FALSE(again.IsAlive());
}
} // namespace
