#pragma once

#define IDD_INPLACE 6800
/// The frame that the list of print jobs takes the place of.
#define IDC_INPLACE_JOBS 6801
/// A label edited in place, and a finish chosen from a list that drops from its button.
#define IDC_INPLACE_LABEL 6802
#define IDC_INPLACE_FINISH 6803
#define IDC_INPLACE_FINISH_DROP 6804
