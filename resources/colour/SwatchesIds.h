#pragma once

// The texts of colour cells, formatted with the red, green and blue values.
#define IDS_GAX_SWATCH_RGB_TIP 3013
#define IDS_GAX_SWATCH_RGB_HINT 3014
// What a preview window shows without a preview.
#define IDS_GAX_NO_PREVIEW 32777
