#pragma once

#define IDD_STRIPS 6600
/// Frames that the strip and the item windows take the place of.
#define IDC_STRIPS_PAGES 6601
#define IDC_STRIPS_SWATCHES 6602
#define IDC_STRIPS_CHARACTERS 6603
#define IDC_STRIPS_FACE 6604

#define ID_STRIPS_COPY_COLOUR 6610
