#pragma once

// The identifiers and messages that the framework reserves. Resource scripts include this file, so it holds macros
// only.

// ---- Messages that the framework's windows send to one another

/// Asks a bar to take its share of the parent's client area. lParam points to an AFX_SIZEPARENTPARAMS.
#define WM_SIZEPARENT 0x0361
/// Sets a frame's status text: lParam is the text, or else wParam a string identifier. Answers the previous identifier.
#define WM_SETMESSAGESTRING 0x0362
/// Sent at idle time to bring command states up to date. wParam is TRUE to disable commands that have no handler.
#define WM_IDLEUPDATECMDUI 0x0363
/// Sent to the descendants of a frame before it is first shown.
#define WM_INITIALUPDATE 0x0364
/// Sent to a window at idle time by its modal loop. lParam counts the calls; a non-zero answer asks for another.
#define WM_KICKIDLE 0x036A
/// Posted to a floating frame whose last bar has gone.
#define WM_RETIREFRAME 0x036B

// ---- Child windows of a frame

#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
/// The window that gets the area which the bars leave.
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// ---- Commands

#define ID_SEPARATOR 0
#define ID_WINDOW_NEW 0xE130
#define ID_WINDOW_ARRANGE 0xE131
#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_HELP 0xE146
/// The entries of a Window menu count up from here.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// ---- Controls of a property sheet

#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025
#define AFX_IDC_WIZARD_DIVIDER 0x3026
#define AFX_IDC_WIZARD_TOP_DIVIDER 0x3027

// ---- Strings and cursors. The framework's DLL holds them; a host replaces one by having its own of the same number.

/// The application's name. Only the host has this string.
#define AFX_IDS_APP_TITLE 0xE000
#define AFX_IDS_IDLEMESSAGE 0xE001

/// The prompts of the system menu: AFX_IDS_SCFIRST + (command - SC_SIZE) / 16.
#define AFX_IDS_SCFIRST 0xEF00
#define AFX_IDS_SCSIZE 0xEF00
#define AFX_IDS_SCMOVE 0xEF01
#define AFX_IDS_SCMINIMIZE 0xEF02
#define AFX_IDS_SCMAXIMIZE 0xEF03
#define AFX_IDS_SCCLOSE 0xEF06
#define AFX_IDS_SCRESTORE 0xEF12
/// The prompt of every entry of a Window menu.
#define AFX_IDS_MDICHILD 0xEF1F

#define AFX_IDS_UNTITLED 0xF003
#define AFX_IDS_HIDE 0xF011
#define AFX_IDP_ASK_TO_SAVE 0xF103
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107

/// What data exchange says about input that it refuses.
#define AFX_IDP_PARSE_INT 0xF110
#define AFX_IDP_PARSE_REAL 0xF111
#define AFX_IDP_PARSE_INT_RANGE 0xF112
#define AFX_IDP_PARSE_STRING_SIZE 0xF114
#define AFX_IDP_PARSE_UINT 0xF117

/// The cursor over a divider that moves left and right.
#define AFX_IDC_HSPLITBAR 30980
