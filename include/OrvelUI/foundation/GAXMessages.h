#pragma once

// The library's private window messages. Hosts handle and send them too, so the numbers are fixed. The header of the
// class that sends or takes a message gives its parameters.

#include <OrvelFramework/Base.h>

/// To the explorer tree: something changed in a watched folder, or a drive came or went.
constexpr UINT WM_FOLDERSPYNOTIFY = WM_APP + 1001;

/// A buddy controller to its owner: the linked controls show a new value.
constexpr UINT WM_BUDDYVALUECHANGED = WM_APP + 1100;

/// The colour dialog to its notify window: the colour has changed.
constexpr UINT WM_COLOURDLGCHANGED = WM_APP + 1101;
/// The colour wheel to its parent: the colour has changed.
constexpr UINT WM_COLOURWHEELCHANGED = WM_APP + 1102;
/// To the colour wheel: show this colour.
constexpr UINT WM_COLOURWHEELSETCOLOUR = WM_APP + 1103;
/// The colour wheel to its parent: add one of the default colours.
constexpr UINT WM_COLOURWHEELADDDEFAULT = WM_APP + 1104;
/// The custom-colour grid to its parent: a cell was clicked.
constexpr UINT WM_CUSTOMCOLOURSELECTED = WM_APP + 1105;
/// The custom-colour grid to its parent: which colour is to be added?
constexpr UINT WM_CUSTOMCOLOURGETCURRENT = WM_APP + 1106;
/// To the custom-colour grid: add the current colour.
constexpr UINT WM_CUSTOMCOLOURADD = WM_APP + 1107;

/// From an angle control or a dial: the drag is over.
constexpr UINT WM_ANGLEDRAGEND = WM_APP + 1108;
/// From an angle control or a dial: the angle has changed during a drag.
constexpr UINT WM_ANGLEDRAGCHANGE = WM_APP + 1109;
/// A slider to its parent: paint the channel.
constexpr UINT WM_SLIDERPAINTCHANNEL = WM_APP + 1110;

/// From the wheel router: does this window take the mouse wheel?
constexpr UINT WM_QUERYMOUSEWHEEL = WM_APP + 1111;
/// From the wheel router: is the wheel to scroll this window horizontally?
constexpr UINT WM_QUERYWHEELHSCROLL = WM_APP + 1112;

/// An in-place editor to its owner: editing is over.
constexpr UINT WM_INPLACEEDITEND = WM_APP + 1113;
/// A timed button to its parent: the count-down has run out.
constexpr UINT WM_TIMEDBUTTONEXPIRED = WM_APP + 1114;

/// A tab control to its manager: a dragged tab was dropped.
constexpr UINT WM_TABDROPREQUEST = WM_APP + 1115;
/// To the tab control under the cursor: a dragged tab is over it, or has left it.
constexpr UINT WM_TABDROPOVER = WM_APP + 1116;
/// A tab control to its manager: move this tab into the studio.
constexpr UINT WM_TABADDTOSTUDIO = WM_APP + 1117;

/// To an attached button: follow the window that it is attached to.
constexpr UINT WM_TRACKATTACHMENT = WM_APP + 1118;
/// A bitmap button to its parent: its state has changed.
constexpr UINT WM_BUTTONSTATECHANGED = WM_APP + 1119;
/// A button to its parent: the cursor has come over it. To a flyout: Enter was pressed.
constexpr UINT WM_BUTTONENTER = WM_APP + 1120;
/// A button to its parent: the cursor has left it.
constexpr UINT WM_BUTTONLEAVE = WM_APP + 1121;

/// To a flyout: show or hide.
constexpr UINT WM_FLYOUTSHOW = WM_APP + 1124;
/// To a flyout: does this release of the mouse button close it?
constexpr UINT WM_QUERYFLYOUTHIDE = WM_APP + 1125;

/// A grabber bar to its parent: the left button was pressed on it.
constexpr UINT WM_GRABBERDOWN = WM_APP + 1126;
/// A grabber bar to its parent: the left button was released on it.
constexpr UINT WM_GRABBERUP = WM_APP + 1127;
