#pragma once

#define IDR_GAX_SLIDER_THUMB 3049

/// The unit combo's drop arrow: normal, then under the mouse.
#define IDR_GAX_UNIT_COMBO_ARROW 3046
