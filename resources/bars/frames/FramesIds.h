#pragma once

// The entries of the top-level frames in their Window menu.
#define IDS_GAX_WINDOW_LIST 3021
#define IDS_GAX_WINDOW_ENTRY 3022
