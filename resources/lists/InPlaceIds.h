#pragma once

/// "You must enter a numeric value in the range %d to %d", with the least and the greatest number allowed.
#define IDS_GAX_INPLACE_RANGE 3049
