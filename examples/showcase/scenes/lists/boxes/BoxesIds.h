#pragma once

#define IDD_BOXES 6400
/// Frames that the lists take the place of.
#define IDC_BOXES_LAYERS 6401
#define IDC_BOXES_PAGES 6402
#define IDC_BOXES_BRUSHES 6403
#define IDC_BOXES_PATTERNS 6404

/// Six patterns of 24 x 24 pixels, three to a row.
#define IDB_BOXES_PATTERNS 6410
