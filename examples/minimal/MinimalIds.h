#pragma once

#define IDR_MAINFRAME 100
#define IDB_NOTE 101
#define IDB_NOTES 102

#define ID_NOTE_NEW 32768

// The bars. That of the notes is also the command that shows and hides it.
#define ID_TOOLBAR 0xE900
#define ID_VIEW_NOTES 0xE901
