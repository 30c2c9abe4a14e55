#pragma once

/// A 32-pixel tile of two greens, 0x208040 and 0x40a060.
#define IDB_TEST_TREE_PAPER 48101
