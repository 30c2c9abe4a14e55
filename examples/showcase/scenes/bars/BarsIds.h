#pragma once

#define IDR_BARS 7000
#define IDS_BARS_STORY 7001

// Each of these is a bar, the command that shows and hides it, and that command's status text.
#define ID_BAR_SYNOPSIS 7010
#define ID_BAR_NOTES 7011
#define ID_BAR_CHAPTERS 7012
#define ID_BAR_CHARACTERS 7013
#define ID_BAR_RESEARCH 7014

#define ID_BARS_LOCK 7020

// The desks are top-level frames of their own, listed in each one's Window menu.
#define ID_BARS_NEW_DESK 7030
#define ID_BARS_CLOSE_DESK 7031
#define ID_BARS_CLOSE_ALL_DESKS 7032

// Images of commands in the menus.
#define IDR_BARS_ICON_NEW_DESK 7040
#define IDR_BARS_ICON_CLOSE_DESK 7041
#define IDR_BARS_ICON_NOTE 7042
#define IDR_BARS_ICON_LOCK 7043
#define IDR_BARS_ICON_ARRANGE 7044

// The status bar's panes: the count of words, which a click counts again, and the spelling check, a button there.
#define ID_BARS_WORDS 7050
#define ID_BARS_CHECK 7051
#define IDB_BARS_CHECK 7052
#define IDB_BARS_CHECK_24 7053
