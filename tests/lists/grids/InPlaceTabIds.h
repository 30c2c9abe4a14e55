#pragma once

/// A form with room for an in-place list between two other controls, so that Tab has somewhere to go.
#define IDD_TEST_INPLACE_TAB 48460
#define IDC_TEST_INPLACE_BEFORE 48461
#define IDC_TEST_INPLACE_AFTER 48462
