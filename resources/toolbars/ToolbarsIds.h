#pragma once

// The name of a user toolbar made without one; "%d" stands for its number, from 1.
#define IDS_GAX_USER_TOOLBAR_NAME 32778

// The cursor of a button dragged as a copy.
#define IDC_GAX_COPY_BUTTON 3025

// The customise dialog and its pages.
#define IDD_GAX_CUSTOMISE 3024
#define IDC_GAX_CUSTOMISE_TABS 3021

#define IDD_GAX_CUSTOMISE_COMMANDS 20519
#define IDC_GAX_CUSTOMISE_BUTTONS 43093
#define IDC_GAX_CUSTOMISE_LIST 43094
#define IDC_GAX_CUSTOMISE_DESCRIPTION 43095
// A hidden frame that marks where the buttons of a category are shown.
#define IDC_GAX_CUSTOMISE_BUTTON_AREA 3022

#define IDD_GAX_NEW_TOOLBAR 20520
#define IDC_GAX_NEW_TOOLBAR_NAME 43096

#define IDD_GAX_CUSTOMISE_TOOLBARS 20521
#define IDC_GAX_TOOLBAR_NAME_LABEL 43097
#define IDC_GAX_TOOLBAR_NEW 43098
#define IDC_GAX_TOOLBAR_DELETE 43100
#define IDC_GAX_SHOW_TOOLTIPS 43101
#define IDC_GAX_TOOLBAR_NAME 43102
#define IDC_GAX_TOOLBAR_RESET 43104
#define IDC_GAX_TOOLBAR_RESET_ALL 3026
