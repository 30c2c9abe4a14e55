#pragma once

// The expando button without visual styles.
#define IDB_GAX_COLLAPSED 3051
#define IDB_GAX_COLLAPSED_HOT 3052
#define IDB_GAX_EXPANDED_HOT 3053
#define IDB_GAX_COLLAPSED_PRESSED 3054
#define IDB_GAX_EXPANDED_PRESSED 3055
#define IDB_GAX_EXPANDED 3056
