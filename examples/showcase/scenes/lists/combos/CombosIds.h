#pragma once

#define IDD_COMBOS 6100
/// Frames that the combo boxes take the place of.
#define IDC_COMBO_FRUIT 6101
#define IDC_COMBO_SIZE 6102
#define IDC_COMBO_FONT 6103
#define IDC_COMBO_SWATCH 6104
#define IDC_COMBO_FOLDER 6105

/// Three images 16 pixels wide on magenta: a closed folder, an open one and a page.
#define IDB_COMBO_FOLDER_ICONS 6110
