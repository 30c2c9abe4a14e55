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
