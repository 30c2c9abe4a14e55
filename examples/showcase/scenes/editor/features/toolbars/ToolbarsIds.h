#pragma once

// The editor's toolbars: their identifiers, which are also their commands in the View menu and their names' strings.
// They lie below the identifiers of the toolbars that the user makes.
#define ID_TOOLBAR_STANDARD 0xE810
#define ID_TOOLBAR_TOOLS 0xE811
#define ID_TOOLBAR_VIEW 0xE812

// The images of the editor's commands, 16 by 16 pixels with alpha.
#define IDB_TOOL_NEW 21000
#define IDB_TOOL_UNDO 21001
#define IDB_TOOL_REDO 21002
#define IDB_TOOL_RECTANGLE 21003
#define IDB_TOOL_ELLIPSE 21004
#define IDB_TOOL_STAR 21005
#define IDB_TOOL_ROTATE_LEFT 21006
#define IDB_TOOL_ROTATE_RIGHT 21007
#define IDB_TOOL_CENTRE 21008
#define IDB_TOOL_VISIBLE 21009
#define IDB_TOOL_ZOOM_IN 21010
#define IDB_TOOL_ZOOM_OUT 21011
#define IDB_TOOL_ACTUAL_SIZE 21012
#define IDB_TOOL_WHOLE_PAGE 21013
#define IDB_TOOL_GRID 21014

// The shape-kind flyout of the shape toolbar: its button's command, and the toolbar resource of its sub-buttons.
#define ID_SHAPE_KINDS 1090
#define IDR_SHAPE_KINDS 21020

// Opens the toolbar customise dialog.
#define ID_VIEW_CUSTOMISE 1091

// The controls on the toolbars: the zoom in percent, the shape's angle in degrees and line width in millimetres, and
// the fill colour, whose arrow chooses another.
#define ID_VIEW_ZOOM_BOX 21030
#define ID_SHAPE_ANGLE_BOX 21031
#define ID_SHAPE_LINE_BOX 21032
#define ID_SHAPE_FILL_COLOUR 21033
#define IDB_TOOL_FILL 21034

// The same images drawn at 24 and 32 pixels, 100 and 200 above those of 16, for screens of higher resolution.
#define IDB_TOOL_NEW_24 21100
#define IDB_TOOL_UNDO_24 21101
#define IDB_TOOL_REDO_24 21102
#define IDB_TOOL_RECTANGLE_24 21103
#define IDB_TOOL_ELLIPSE_24 21104
#define IDB_TOOL_STAR_24 21105
#define IDB_TOOL_ROTATE_LEFT_24 21106
#define IDB_TOOL_ROTATE_RIGHT_24 21107
#define IDB_TOOL_CENTRE_24 21108
#define IDB_TOOL_VISIBLE_24 21109
#define IDB_TOOL_ZOOM_IN_24 21110
#define IDB_TOOL_ZOOM_OUT_24 21111
#define IDB_TOOL_ACTUAL_SIZE_24 21112
#define IDB_TOOL_WHOLE_PAGE_24 21113
#define IDB_TOOL_GRID_24 21114
#define IDB_TOOL_FILL_24 21134
#define IDR_SHAPE_KINDS_24 21120
#define IDB_TOOL_NEW_32 21200
#define IDB_TOOL_UNDO_32 21201
#define IDB_TOOL_REDO_32 21202
#define IDB_TOOL_RECTANGLE_32 21203
#define IDB_TOOL_ELLIPSE_32 21204
#define IDB_TOOL_STAR_32 21205
#define IDB_TOOL_ROTATE_LEFT_32 21206
#define IDB_TOOL_ROTATE_RIGHT_32 21207
#define IDB_TOOL_CENTRE_32 21208
#define IDB_TOOL_VISIBLE_32 21209
#define IDB_TOOL_ZOOM_IN_32 21210
#define IDB_TOOL_ZOOM_OUT_32 21211
#define IDB_TOOL_ACTUAL_SIZE_32 21212
#define IDB_TOOL_WHOLE_PAGE_32 21213
#define IDB_TOOL_GRID_32 21214
#define IDB_TOOL_FILL_32 21234
#define IDR_SHAPE_KINDS_32 21220
