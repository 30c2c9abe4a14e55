#pragma once

// These share the foundation's range.

#define IDR_BOXES 3800
#define IDD_PICK_CARD 3801
#define IDC_PICKED_CARD 3802
#define IDC_CARD_INDEX 3803

#define ID_INDEX_SLIDE 3810
#define ID_INDEX_FADE 3811
#define ID_CARD_HIGHLIGHT 3812
#define ID_CARD_PICK 3813
