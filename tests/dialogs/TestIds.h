/*
 * Gives numeric ids to a test dialog and its control.
 */
#pragma once

#define IDD_TEST_NEW_NAME 9001
#define IDC_TEST_NAME 9002
