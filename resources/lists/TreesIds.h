#pragma once

/// Beside the pointer while a tree item is dragged: as a sibling, as a child, not allowed; 16 pixels wide, on red.
#define IDB_GAX_TREE_DRAG 3029
