#pragma once

/// The tab control's context menu: the tip, then after a line feed the item.
#define IDS_GAX_HIDE_TAB 32772
/// The tab-dialog control's item that sends the tab to the studio bar.
#define IDS_GAX_ADD_TO_STUDIO 32774

/// The tips of the sheet-tab strip's parts.
#define IDS_GAX_TAB_SCROLL_TIP 402
#define IDS_GAX_TAB_DIVIDER_TIP 403
#define IDS_GAX_TAB_OPTIONS_TIP 404
/// The face of the sheet-tab strip's small font.
#define IDS_GAX_TAB_SMALL_FONT 406
