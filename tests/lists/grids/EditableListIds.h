#pragma once

/// A form with a list between two other controls, so that Tab has somewhere to go.
#define IDD_TEST_EDITABLE_LIST 48300
#define IDC_TEST_EDITABLE_BEFORE 48301
#define IDC_TEST_EDITABLE_LIST 48302
#define IDC_TEST_EDITABLE_AFTER 48303
