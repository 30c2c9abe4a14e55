#pragma once

/// The pointing hand over a link.
#define IDC_GAX_LINK 3032
/// The cross that clears a field.
#define IDR_GAX_CLEAR 3043
/// The search box's magnifier and drop arrow.
#define IDR_GAX_SEARCH 3040
#define IDR_GAX_DROP_ARROW 3042
