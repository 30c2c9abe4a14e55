#pragma once

/// A tile 4 pixels wide and 10 high: 5 rows of 0xc06030 over 5 rows of 0x3060c0.
#define IDB_TEST_SWATCH_STRIPES 48201
