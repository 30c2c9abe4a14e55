#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// The message box. Its buttons are 100 to 105, left to right.
#define IDD_GAX_MESSAGE_BOX 131
#define IDC_GAX_MB_ICON 1733
#define IDC_GAX_MB_TEXT 1467
#define IDC_GAX_MB_BUTTON1 100
#define IDC_GAX_MB_BUTTON2 101
#define IDC_GAX_MB_BUTTON3 102
#define IDC_GAX_MB_BUTTON4 103
#define IDC_GAX_MB_BUTTON5 104
#define IDC_GAX_MB_BUTTON6 105
#define IDC_GAX_MB_CHECK 3027
#define IDC_GAX_MB_LINK 3037

// Button texts.
#define IDS_GAX_HELP 405
#define IDS_GAX_YES 3009
#define IDS_GAX_NO 3010
#define IDS_GAX_YES_TO_ALL 3011
#define IDS_GAX_NO_TO_ALL 3012
#define IDS_GAX_OK 3030
#define IDS_GAX_CANCEL 3031
#define IDS_GAX_RETRY 3032
#define IDS_GAX_PAUSE_TIMER 3039

/// What a wizard page's hint begins with.
#define IDS_GAX_HINT 3040

// The rename, input and progress dialogs.
#define IDD_GAX_RENAME 3044
#define IDC_GAX_RENAME_EDIT 3028
#define IDD_GAX_INPUT 3045
#define IDC_GAX_INPUT_PROMPT 3030
#define IDC_GAX_INPUT_EDIT 3029
#define IDD_GAX_PROGRESS 3048
#define IDC_GAX_PROGRESS_TEXT 3034
#define IDC_GAX_PROGRESS_BAR 3033

// The URL browser.
#define IDD_GAX_BROWSE_URL 3047
#define IDC_GAX_URL_TREE 3032
#define IDS_GAX_HISTORY 407
#define IDS_GAX_HISTORY_URL 411
#define IDS_GAX_HISTORY_FILES 412

// The summary and statistics pages. All three templates have the same controls.
#define IDD_GAX_SUMMARY 3011
#define IDD_GAX_STATISTICS 3012
#define IDD_GAX_SUMMARY_STATS 20523
#define IDC_GAX_SUMMARY_AUTHOR 3003
#define IDC_GAX_SUMMARY_KEYWORDS 3004
#define IDC_GAX_SUMMARY_COMMENTS 3005
#define IDC_GAX_SUMMARY_TITLE 3006
#define IDC_GAX_SUMMARY_SUBJECT 3007
#define IDC_GAX_STATS_LAST_SAVED_BY 3008
#define IDC_GAX_STATS_REVISION 3009
#define IDC_GAX_STATS_MODIFIED 3010
#define IDC_GAX_STATS_PAGES 3011
#define IDC_GAX_STATS_CREATED 3012
#define IDC_GAX_STATS_PRINTED 3013
#define IDC_GAX_STATS_PRINTED_LABEL 3036
#define IDS_GAX_PUBLISHED 3050

// The file-preview dialog's panel, which the system dialog takes as a child. The system puts its own controls where
// the placeholder is; the preview window takes the place of the other.
#define IDD_GAX_FILE_PREVIEW 3019
#define IDC_GAX_FILE_SYSTEM_PLACE 1119
#define IDC_GAX_FILE_PREVIEW 3020
#define IDS_GAX_OPEN 32775
#define IDS_GAX_SAVE 32776
