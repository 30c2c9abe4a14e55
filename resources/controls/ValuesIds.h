#pragma once

#define IDS_GAX_NOT_A_NUMBER 3024
#define IDS_GAX_OUT_OF_RANGE 3025

#define IDC_GAX_DIAL 3030

/// The arrows of the up-down window: up, then down, on magenta.
#define IDB_GAX_UP_DOWN_ARROWS 3013
