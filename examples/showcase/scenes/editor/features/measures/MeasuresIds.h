#pragma once

// The pane's identifier lies among those of the Panes menu, near its end to leave the others their order.
#define ID_PANE_MEASUREMENTS 20090

#define IDC_MEASURE_X 24001
#define IDC_MEASURE_Y 24003
#define IDC_MEASURE_WIDTH 24005
#define IDC_MEASURE_HEIGHT 24007
/// A frame that the sliding edit takes the place of.
#define IDC_MEASURE_ANGLE 24009
