#pragma once

/// The round thumb of the status-bar sliders, a PNG image.
#define IDR_GAX_STATUS_SLIDER_THUMB 3034
