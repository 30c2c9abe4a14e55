#pragma once

#include <OrvelUI/colour/transform/GAXTransformQuad.h>
#include <support/Support.h>

#include <initializer_list>

namespace TransformTests
{
using Quad = GAXTransformQuad;

// Corners bottom-left, bottom-right, top-right and top-left of a 200 x 100 rectangle, whose centre is (200, 150).
inline const Q2DDblQuad kRectangle({100, 200}, {300, 200}, {300, 100}, {100, 100});

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9;
}

/// Holds the modifier keys as the thread sees them, as if the user held them while the messages came.
inline void Hold(std::initializer_list<int> keys)
{
    BYTE state[256];
    ::GetKeyboardState(state);
    for (const int nKey :
         {VK_SHIFT, VK_LSHIFT, VK_RSHIFT, VK_CONTROL, VK_LCONTROL, VK_RCONTROL, VK_MENU, VK_LMENU, VK_RMENU})
        state[nKey] = 0;
    for (const int nKey : keys)
        state[nKey] = 0x80;
    ::SetKeyboardState(state);
}

/// A frame over the rectangle in a view that shows the document as it is, with no key held.
class TransformFrame : public testing::Test
{
protected:
    TransformFrame() { Start(frame); }
    ~TransformFrame() override { Hold({}); }

    void Start(Quad& quad) const
    {
        Hold({});
        quad.OnDragEnd(view, CPoint());
        quad.SetPoints(kRectangle);
    }

    Q2DDblPoint Corner(int nCorner) const
    {
        Q2DDblQuad quad;
        frame.GetPoints(quad);
        return quad[nCorner];
    }

    /// A press with the keys that are held now, and one mouse move.
    void Drag(CPoint from, CPoint to)
    {
        const UINT nFlags = (::GetKeyState(VK_CONTROL) & 0x8000 ? MK_CONTROL : 0) |
                            (::GetKeyState(VK_SHIFT) & 0x8000 ? MK_SHIFT : 0) | MK_LBUTTON;
        frame.OnLButtonDown(view, from, nFlags);
        frame.OnMouseMove(view, to);
    }

    /// Presses or releases a modifier key in mid-drag.
    void Change(std::initializer_list<int> keys, UINT nKey)
    {
        Hold(keys);
        frame.OnKeyChange(view, nKey, 1, 0);
    }

    Quad frame{10.0, false, false};
    Q2DLtPlanar view;
};
} // namespace TransformTests
