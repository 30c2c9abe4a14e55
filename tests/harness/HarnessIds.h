#pragma once

#define IDS_GREETING 1
#define IDS_FAREWELL 2
#define IDR_NOTE 1
#define IDD_NAME 1
#define IDC_NAME 100
#define IDR_MENU 1
#define ID_SHALLOW 200
#define ID_DEEP 201
