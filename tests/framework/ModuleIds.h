#pragma once

// The strings share one block of the string table, so a search that stops at the first module with the block fails.
#define IDS_EVERYWHERE 7104
#define IDS_LIBRARIES_ONLY 7105
#define IDS_EXTENSION_ONLY 7106
#define IDS_NOWHERE 7107

#define IDR_EXTENSION_DATA 7104
