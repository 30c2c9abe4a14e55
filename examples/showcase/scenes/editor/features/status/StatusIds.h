#pragma once

// Each pane's identifier is also its command and the string of its tip.
#define ID_STATUS_POINTER 23000
#define ID_STATUS_FIT 23001
#define ID_STATUS_GRID 23002
#define ID_STATUS_ZOOM 23003
#define ID_STATUS_ZOOM_SLIDER 23004

#define IDR_STATUS_ZOOM_MENU 23010
#define IDR_STATUS_FIT_ICON 23011
#define IDR_STATUS_GRID_ICON 23012
