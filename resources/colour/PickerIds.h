#pragma once

// The colour dialog, the colour wheel and the custom-colour grid.
#define IDD_GAX_COLOUR_DIALOG 130
#define IDI_GAX_WHEEL_HANDLE 131
#define IDC_GAX_PICK_COLOUR 132

#define IDS_GAX_ADD_CUSTOM 3015
#define IDS_GAX_DELETE_CUSTOM 3016

// The controls of the colour dialog. The wheel takes the place and the identifier of its frame.
#define IDC_GAX_CD_WHEEL 1000
#define IDC_GAX_CD_RED 1001
#define IDC_GAX_CD_GREEN 1002
#define IDC_GAX_CD_BLUE 1003
#define IDC_GAX_CD_HUE 1004
#define IDC_GAX_CD_SATURATION 1005
#define IDC_GAX_CD_LIGHTNESS 1006
#define IDC_GAX_CD_HTML 1007
#define IDC_GAX_CD_CURRENT 1008
#define IDC_GAX_CD_CUSTOM_PLACE 1009
#define IDC_GAX_CD_OLD 1010
#define IDC_GAX_CD_CUSTOM 3002
#define IDC_GAX_CD_CUSTOM_LABEL 3025

// The children of the custom-colour grid.
#define IDC_GAX_CC_ADD 100
#define IDC_GAX_CC_DELETE 101
#define IDC_GAX_CC_SCROLL 102
