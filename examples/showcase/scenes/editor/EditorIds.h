#pragma once

// A feature that brings its own script keeps its identifiers in its own header, in a thousand of its own:
//
//     20000  docked panes    21000  toolbars      22000  context bar    23000  status bar
//     24000  measurements    25000  colour        26000  options        27000  menus

#define IDR_EDITOR 1000

#define ID_FILE_NEW_DRAWING 1010

#define ID_EDIT_UNDO_CHANGE 1020
#define ID_EDIT_REDO_CHANGE 1021

#define ID_VIEW_ZOOM_IN 1030
#define ID_VIEW_ZOOM_OUT 1031
#define ID_VIEW_ACTUAL_SIZE 1032
#define ID_VIEW_WHOLE_PAGE 1033
#define ID_VIEW_GRID 1034

// In the order of Shape::Kind.
#define ID_SHAPE_RECTANGLE 1040
#define ID_SHAPE_ELLIPSE 1041
#define ID_SHAPE_STAR 1042

#define ID_SHAPE_ROTATE_LEFT 1050
#define ID_SHAPE_ROTATE_RIGHT 1051
#define ID_SHAPE_CENTRE 1052
#define ID_SHAPE_VISIBLE 1053
