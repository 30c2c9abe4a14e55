#pragma once

// A child of the colour frame that takes part in its layout, at the left of the transform panel.
#define IDC_SWATCH_PANEL 0xE8F1

// The swatch panel's children and texts.
#define IDC_SWATCH_PALETTE 10200
#define IDS_SWATCH_TITLE 10210
#define IDS_SWATCH_DROPPED 10211

// The gallery panel along the bottom of the colour frame.
#define IDC_GALLERY_PANEL 0xE8F2
#define IDC_GALLERY_SWATCHES 10220
#define IDC_GALLERY_PREVIEW 10221
