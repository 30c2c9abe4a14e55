#pragma once

// Red and green above; half-transparent blue and clear below.
#define IDR_FOUR_PIXELS 9101
#define IDR_RED_AND_CLEAR 9102
#define IDR_CLAIMS_TO_BE_HUGE 9103

// Red and green above, blue and yellow below: two pixels by one each, a pixel apart.
#define IDB_FOUR_IMAGES 9104
