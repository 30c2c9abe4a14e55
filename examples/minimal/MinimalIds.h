#pragma once

#define IDR_MAINFRAME 100
#define IDB_NOTE 101
#define IDB_NOTES 102

#define ID_NOTE_NEW 32768

// The bars, among the identifiers that frames keep for bars and below those of user toolbars. That of the notes is
// also the command that shows and hides it.
#define ID_TOOLBAR 0xE810
#define ID_VIEW_NOTES 0xE811
