#pragma once

#define IDD_BOXES 6400
/// Frames that the lists take the place of.
#define IDC_BOXES_LAYERS 6401
#define IDC_BOXES_PAGES 6402
