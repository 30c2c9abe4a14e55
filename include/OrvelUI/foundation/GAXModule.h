#pragma once

// The library's own resources.
//
// A host translates the library by putting "OrvelUILoc.dll" where the loader finds it. That module then replaces all
// of the library's resources: one that it lacks is missing, and is not taken from the library instead.

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/String.h>
#include <OrvelUI/Export.h>

/// Where the library's strings, dialogs, cursors and images come from: the localisation module, else the library
/// itself. Static initialisers and destructors run without it.
ORVELUI_API HINSTANCE GAXResourceModule();
/// The library itself, for the few resources that a localisation module must not replace.
ORVELUI_API HINSTANCE GAXLibraryModule();

/// One of the library's strings, or an empty one.
ORVELUI_API CString GAXLoadString(UINT nID);
/// A string of the given module, or an empty one.
ORVELUI_API CString GAXLoadStringFrom(UINT nID, HINSTANCE hModule);

/// One of the library's cursors, or null. It is shared: do not destroy it.
ORVELUI_API HCURSOR GAXLoadCursor(UINT nID);
/// One of the library's PNG images. Never null: a missing image is empty.
ORVELUI_API Kernel::CPtr<KTBitmap> GAXLoadPng(UINT nID);
