#pragma once

// The name of a user toolbar made without one; "%d" stands for its number, from 1.
#define IDS_GAX_USER_TOOLBAR_NAME 32778

// The cursor of a button dragged as a copy.
#define IDC_GAX_COPY_BUTTON 3025
