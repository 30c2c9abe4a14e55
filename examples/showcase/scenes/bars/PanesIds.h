#pragma once

// The harbour log: panes with a splitter, title bars, and image and favourites menus.
#define IDR_PANES 7500
#define IDB_PANES_LOG_IMAGES 7501
#define IDR_PANES_GRIP 7502
#define IDD_PANES_TIDES 7503

#define ID_PANES_SPLIT_LINE 7510
#define ID_PANES_SPLIT_IMAGE 7511
#define ID_PANES_SPLIT_GRIP 7512
#define ID_PANES_TIDE_TIMES 7513
#define ID_PANES_FAVOURITES 7514

// The log's context menu.
#define ID_PANES_CUT 7520
#define ID_PANES_COPY 7521
#define ID_PANES_PASTE 7522
#define ID_PANES_MARK 7523
#define ID_PANES_DELETE 7524

#define IDS_PANES_LEADS_TO 7530
#define IDS_PANES_NO_FAVOURITE 7531
#define IDS_PANES_NO_FAVOURITES 7532
#define IDS_PANES_CHOSEN 7533

// The view's children.
#define IDC_PANES_NOTES 7540
#define IDC_PANES_SPLITTER 7541
#define IDC_PANES_LOG 7542
