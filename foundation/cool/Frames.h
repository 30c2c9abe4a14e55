#pragma once

// What the painters draw with: outlines of one pixel in system colours.

#include <OrvelFramework/DC.h>

#include <initializer_list>

namespace Cool
{
/// A system colour's index.
enum Colour
{
    Face = COLOR_BTNFACE,
    Shadow = COLOR_BTNSHADOW,
    Hilite = COLOR_BTNHIGHLIGHT,
    DarkShadow = COLOR_3DDKSHADOW,
    Light = COLOR_3DLIGHT,
    Window = COLOR_WINDOW,
};

struct Frame
{
    Colour topLeft;
    Colour bottomRight;
};

void Fill(CDC& dc, const CRect& rc, Colour colour);

/// Draws each frame one pixel inside the one before.
void DrawFrames(CDC& dc, CRect rc, std::initializer_list<Frame> frames);

/// The edge of a scroll arrow, a scroll thumb, a drop button or a spin button.
void DrawArrowEdge(CDC& dc, const CRect& rc, bool bLit);

/// The edge of a column heading, a slider's thumb or a toolbar button that is up.
void DrawButtonEdge(CDC& dc, const CRect& rc, bool bLit);
} // namespace Cool
