#pragma once

/// A unit edit followed by an up-down control that takes the edit as its buddy, and an OK button.
#define IDD_MEASURE 900
#define IDC_MEASURE_EDIT 901
#define IDC_MEASURE_SPIN 902
/// A second edit, whose spin has no identifier.
#define IDC_OTHER_EDIT 903
