/*
 * Opens scenes through the menu and drives the editor with the mouse. Frame() is asked again after
 * a scene change, because the former frame is destroyed with its scene.
 */
#include "ShowcaseTest.h"

#include <scenes/editor/EditorFrame.h>

using namespace Showcase;

namespace
{
using Scenes = ShowcaseTest;

TEST_F(Scenes, EachOpensFromTheMenuOfTheOneBefore)
{
    Open(L"editor");
    // The menu ids run in the order of Scene::All(), so the third scene has ID_SCENE_FIRST + 2.
    UINT nID = ID_SCENE_FIRST;
    for (const Scene* pScene : Scene::All())
    {
        SCOPED_TRACE(ToUtf8(pScene->pszName));
        const HWND hBefore = Frame();
        user.Keys({VK_MENU, 'S'}).Click(MenuItem(nID++));
        EXPECT_FALSE(IsWindow(hBefore));
        ASSERT_TRUE(Frame().IsWindowVisible());
    }
}

class Editor : public ShowcaseTest
{
protected:
    POINT OnScreen(Vector onPage) { return At(view, view.GetViewport().ToPoint(onPage)); }

    EditorFrame& frame = dynamic_cast<EditorFrame&>(Open(L"editor"));
    Document& document = frame.GetDocument();
    PageView& view = frame.GetView();
    const Shape original = document.GetShape();
};

TEST_F(Editor, ADragMovesTheShapeAndCanBeUndoneFromTheMenu)
{
    const Picture before = CaptureClient(view);
    user.Drag(OnScreen(original.centre), OnScreen(original.centre + Vector{30, 10}));
    // The mouse moves in whole pixels, so the centre may miss the 30 by a little.
    EXPECT_NEAR(document.GetShape().centre.x, original.centre.x + 30, 1);
    EXPECT_NE(CaptureClient(view), before);

    user.Keys({VK_MENU, 'E'}).Click(MenuItem(ID_EDIT_UNDO_CHANGE));
    EXPECT_EQ(CaptureClient(view), before);
}

TEST_F(Editor, EscapeCancelsADrag)
{
    // Escape comes while the button is down, and the release after it must not complete the move.
    user.Press(OnScreen(original.centre)).MoveBy(40, 40).Key(VK_ESCAPE).Release();
    EXPECT_TRUE(document.GetShape() == original);
    EXPECT_TRUE(document.UndoName().IsEmpty());
}
} // namespace
