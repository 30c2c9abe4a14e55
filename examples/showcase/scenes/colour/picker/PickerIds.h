#pragma once

// A child of the colour frame that takes part in its layout, beside the transform panel.
#define IDC_PICKER_PANEL 0xE8F0

// The picker panel's commands and texts.
#define ID_PICKER_CHOOSE 10100
#define ID_PICKER_CUSTOM 10101
#define ID_PICKER_DEFAULTS 10102
#define IDS_PICKER_TITLE 10110
#define IDS_PICKER_CUSTOM_COUNT 10111
