#pragma once

// The map room: splitter bars at both sides of a chart table, and a grabber between two panes. The studio takes the
// start of the range; these lie at its end.
#define ID_SPLITTERS_LEFT_BAR 9900
#define ID_SPLITTERS_RIGHT_BAR 9901

// The splitter windows of the right bar, and every page.
#define ID_SPLITTERS_CHARTS 9910
#define ID_SPLITTERS_TIDES 9911
#define ID_SPLITTERS_WEATHER 9912
#define ID_SPLITTERS_LIGHTS 9913
#define ID_SPLITTERS_SOUNDINGS 9914
#define ID_SPLITTERS_CREW 9915
#define ID_SPLITTERS_PAGE_FIRST 9920

#define ID_SPLITTERS_GRABBER 9950
#define ID_SPLITTERS_COURSE 9951
#define ID_SPLITTERS_LOG 9952
