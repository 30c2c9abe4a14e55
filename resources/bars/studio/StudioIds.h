#pragma once

// The pen pattern of a studio tab's drag outline: 8 by 8 pixels, 16 colours, single black and white pixels in a
// checkerboard whose top-left pixel is black.
#define IDB_GAX_STUDIO_DRAG_PATTERN 3028
