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

// The status bar's panes: the count of words, which a click counts again, and the spelling check, a button there.
#define ID_BARS_WORDS 7030
#define ID_BARS_CHECK 7031
#define IDB_BARS_CHECK 7032
