#pragma once

// The footer of the list flyout. The two formats take the noun and then the count.
#define IDS_GAX_UNDO 3017
#define IDS_GAX_ACTIONS 3018
#define IDS_GAX_ONE_ACTION 3019
#define IDS_GAX_ACTIONS_CANCEL 3020
