#pragma once

// The tests' indicators. Those with a string have it in StatusTest.rc.
#define ID_TEST_CAPS 41001
#define ID_TEST_MODE 41002
#define ID_TEST_NO_STRING 41003
#define ID_TEST_ZOOM 41004
#define ID_TEST_PLACE 41005
#define IDB_TEST_ICON 41010
#define IDB_TEST_BUTTON 41011
