/*
 * Checks that an image-list drag gives back what it took from the system: the drag picture, the
 * mouse capture and the pointer. StartEverything takes all three on the fixture's window, and the
 * tests then end the drag in different ways. PointerCount and PictureShown ask the system itself,
 * so the checks do not rely on what the drag reports about itself.
 */
#include <support/Support.h>

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/ImageListDrag.h>
#include <OrvelFramework/Wnd.h>

#include <optional>

namespace
{
class PictureDrag : public UiTest
{
protected:
    PictureDrag()
    {
        MakeWindow();
        images.Create(16, 16, ILC_COLOR32, 1, 0);
        images.SetImageCount(1);
    }

    void MakeWindow() { window->Create(nullptr, L"", WS_VISIBLE, CRect(10, 10, 60, 60), CWnd::FromHandle(host), 1); }

    /// The system pointer's display count: it shows while the count is 0 or more.
    static int PointerCount()
    {
        // ShowCursor answers the count after its change, so adding 1 gives the count before. From
        // 0 it answers -1, which makes 0 again, and the second call undoes the change.
        const int nCount = ::ShowCursor(FALSE) + 1;
        ::ShowCursor(TRUE);
        return nCount;
    }

    static bool PictureShown() { return ::ImageList_GetDragImage(nullptr, nullptr) != nullptr; }

    void StartEverything(ImageListDrag& drag)
    {
        drag.Start(*window);
        drag.HidePointer();
        drag.BeginImage(images, 0, CPoint(1, 1));
        drag.Enter(nullptr, CPoint(100, 100));
        drag.CaptureMouse();
    }

    HostWindow host;
    // Held by pointer so that a test can put in a derived window. The host is declared earlier and
    // so outlives it.
    std::unique_ptr<CWnd> window = std::make_unique<CWnd>();
    CImageList images;
};

TEST_F(PictureDrag, EveryWayOutGivesBackThePictureTheCaptureAndThePointer)
{
    // The drag sits in an optional, so that one case can destroy it while the others keep it.
    const std::pair<const char*, std::function<void(std::optional<ImageListDrag>&)>> waysOut[] = {
        {"the end", [](std::optional<ImageListDrag>& drag) { drag->End(); }},
        {"the owner's destruction", [](std::optional<ImageListDrag>& drag) { drag.reset(); }},
        {"the window's destruction", [this](std::optional<ImageListDrag>&) { window->DestroyWindow(); }},
    };
    for (const auto& [name, wayOut] : waysOut)
    {
        // A case may have destroyed the window; making it again keeps the cases independent of
        // their order.
        if (!window->m_hWnd)
            MakeWindow();
        const int nPointer = PointerCount();
        std::optional<ImageListDrag> drag(std::in_place);
        StartEverything(*drag);
        ASSERT_TRUE(drag->IsRunning()) << name;
        EXPECT_TRUE(PictureShown()) << name;
        EXPECT_EQ(::GetCapture(), window->m_hWnd) << name;
        EXPECT_EQ(PointerCount(), nPointer - 1) << name;

        wayOut(drag);
        // After the reset there is no drag to ask, and an empty optional also counts as ended.
        EXPECT_FALSE(drag && drag->IsRunning()) << name;
        EXPECT_FALSE(PictureShown()) << name;
        EXPECT_EQ(::GetCapture(), nullptr) << name;
        EXPECT_EQ(PointerCount(), nPointer) << name;
    }
}

TEST_F(PictureDrag, TheWindowHearsOfTheLostCaptureWhenTheRestHasGoneBack)
{
    // Such a handler may start something else, or delete the drag's owner.
    struct Listener : CWnd
    {
        BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            // Records the state during the message itself, since looking after End would miss a
            // capture released too early.
            if (message == WM_CAPTURECHANGED)
            {
                bPictureShown = PictureShown();
                nPointer = PointerCount();
            }
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        }
        // Starts as the wrong answer, so the test also fails if the message never comes.
        bool bPictureShown = true;
        int nPointer = 0;
    };
    auto* pListener = new Listener;
    window.reset(pListener);
    MakeWindow();
    const int nPointer = PointerCount();
    ImageListDrag drag;
    StartEverything(drag);
    drag.End();
    EXPECT_FALSE(pListener->bPictureShown);
    EXPECT_EQ(pListener->nPointer, nPointer);
}

TEST_F(PictureDrag, TheEndLeavesACaptureThatTheDragDidNotTake)
{
    // The window takes the capture itself and the drag never asks for it, so ending the drag must
    // leave it in place.
    window->SetCapture();
    ImageListDrag drag;
    drag.Start(*window);
    drag.BeginImage(images, 0, CPoint(1, 1));
    drag.Enter(nullptr, CPoint(100, 100));
    drag.End();
    EXPECT_FALSE(PictureShown());
    EXPECT_EQ(::GetCapture(), window->m_hWnd);
    ::ReleaseCapture();
}
} // namespace
