#pragma once

#define IDD_CELLS 6700
/// The frame that the grid takes the place of.
#define IDC_CELLS_LAYERS 6701
#define IDC_CELLS_PAPERS 6702
