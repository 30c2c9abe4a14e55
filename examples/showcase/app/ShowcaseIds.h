#pragma once

// All scenes share one program, so each takes its identifiers (resources, strings, commands and controls alike) from
// a range of its own:
//
//      100  app          1000  editor       2000  framework    3000  foundation   4000  controls    5000  units
//     6000  lists        7000  bars         8000  tabs         9000  studio      10000  colour     11000  dialogs
//
// The editor's features that bring their own script take 20000 and up; see EditorIds.h.

/// The icon, and the menu of a scene that has none of its own.
#define IDR_SHOWCASE 100
#define IDD_ABOUT 101

#define ID_SCENE_FIRST 200
#define ID_SCENE_LAST 249
