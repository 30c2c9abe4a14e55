#pragma once

// The tests of tabs take the identifiers from 28000 to 28099.

#define IDB_LEAF_8 28000
#define IDB_LEAF_24 28001

#define IDS_FOLDER_TABS 28010

#define IDD_TABDLG_PAGE 28020
#define IDD_TABDLG_POPUP 28021
#define IDC_TABDLG_LOW 28022
