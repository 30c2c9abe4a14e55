#pragma once

// The marks of checked menu items that have no image: 16 by 15 pixels, 32 bits with straight alpha.
#define IDB_GAX_MENU_CHECK_MARK 131
#define IDB_GAX_MENU_RADIO_MARK 3031
