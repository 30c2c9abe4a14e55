#pragma once

// The scroll buttons of a splitter window manager's selector column: 11 by 7 pixels, 8 bits, a black triangle on light
// grey, whose greys follow the user's button colours. The commands carry their tips.
#define IDB_GAX_SPLITTER_SCROLL_UP 3021
#define IDB_GAX_SPLITTER_SCROLL_DOWN 3022
#define ID_GAX_SPLITTER_SCROLL_UP 3007
#define ID_GAX_SPLITTER_SCROLL_DOWN 3008
