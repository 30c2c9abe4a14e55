#pragma once

/// Six images of 24 x 24 pixels, three to a row.
#define IDB_BOXES_HATCHES 7990
#define IDB_BOXES_MISSING 7991
