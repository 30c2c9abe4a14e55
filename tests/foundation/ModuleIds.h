#pragma once

// The tests of start-up take the identifiers from 20200 to 20299.

#define IDS_IN_THE_HOST 20200
#define IDS_TRANSLATED 20201

#define IDD_PLAIN_TEMPLATE 20210
#define IDD_EXTENDED_TEMPLATE 20211
#define IDD_NO_TEMPLATE 20212
#define IDR_TEMPLATE_MENU 20213
