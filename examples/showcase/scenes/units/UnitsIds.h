#pragma once

#define IDD_UNITS 5000

#define IDC_LINE_WIDTH 5010
#define IDC_LINE_WIDTH_TEXT 5011
#define IDC_OPACITY 5012
#define IDC_OPACITY_TEXT 5013
#define IDC_RESET_SLIDERS 5014

#define IDC_OPEN_ALIGNMENT 5020
#define IDC_OPEN_UNDO 5021
#define IDC_OPEN_ZOOM 5022
#define IDC_OPEN_FEATHER 5023
#define IDC_UNITS_NEWS 5024

// The children of the flyouts. The three alignments have strings, "what it does\nits name".
#define IDC_TEXT_LEFT 5030
#define IDC_TEXT_CENTRE 5031
#define IDC_TEXT_RIGHT 5032
#define IDC_UNDO_LIST 5033
#define IDC_ZOOM_SLIDER 5034
#define IDC_FEATHER_SLIDER 5035
