#pragma once

// 8 by 6 pixels of one colour, at 24 bits.
#define IDB_RED 700
#define IDB_GREEN 701
#define IDB_BLUE 702
#define IDB_YELLOW 703
/// Cells of 4 by 4, at 4 bits: black, dark grey, light grey and white above magenta, red, green and blue.
#define IDB_GRID 704
/// Frames of 10 by 8: red, green, blue and yellow.
#define IDR_STRIP 705
/// 8 by 4, red on the left and clear on the right.
#define IDR_HALF_RED 706
/// Has a hint and a name in the string table.
#define ID_DESCRIBED 707
#define IDB_MISSING 708
/// 8 by 2 pixels at 4 bits, with a table of four colours only: two each of black, dark grey, light grey and white.
#define IDB_SHORT_TABLE 709
