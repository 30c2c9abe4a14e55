#pragma once

// A pane's identifier is also its command in the Panes menu, and the string of its title.
#define ID_PANE_FIRST 20000
#define ID_PANE_SHAPE 20000
#define ID_PANE_TRANSFORM 20001
#define ID_PANE_EFFECTS 20002
#define ID_PANE_NAVIGATOR 20003
#define ID_PANE_FILL 20004
#define ID_PANE_LINE 20005
#define ID_PANE_LAYERS 20006
#define ID_PANE_HISTORY 20007
#define ID_PANE_SWATCHES 20008
#define ID_PANE_LAST 20099

#define ID_PANES_LOCK 20100
#define ID_PANES_RESET 20101
#define ID_TAB_FLOAT 20102
#define ID_TAB_COLLAPSE 20103
#define ID_TAB_HIDE 20104
#define ID_TAB_HIDE_GROUP 20105
#define ID_PANES_SIDE_BY_SIDE 20106
#define ID_PANES_SAVE 20107
#define ID_PANES_RESTORE 20108

#define IDR_TAB_MENU 20200
/// One image for each pane, in the order of their identifiers; the larger ones are for screens of 144 DPI and more.
#define IDB_PANE_ICONS 20201
#define IDB_PANE_ICONS_LARGE 20202

// A slider's label has the identifier before it, and its read-out the one after it.
#define IDC_PANE_WIDTH 20301
#define IDC_PANE_HEIGHT 20304
#define IDC_PANE_ANGLE 20307
#define IDC_PANE_OPACITY 20310
#define IDC_PANE_LINE_WIDTH 20313
#define IDC_PANE_LIST 20320
#define IDC_PANE_PALETTE 20321
