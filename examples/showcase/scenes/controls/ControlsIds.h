#pragma once

// The panel of buttons takes 4100 to 4499, and that of values 4500 to 4999.

#define IDD_CONTROLS 4000
#define IDC_CONTROLS_ENABLED 4001
#define IDC_CONTROLS_NEWS 4002
