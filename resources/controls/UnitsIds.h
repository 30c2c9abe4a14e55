#pragma once

#define IDR_GAX_SLIDER_THUMB 3049
