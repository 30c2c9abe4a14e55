#pragma once

// Bitmaps that are drawn in the classic greys and shown in the user's button colours.

#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/Export.h>

#include <array>
#include <span>

/// Light grey, dark grey, white and black, with the present face, shadow, highlight and text colours of buttons.
ORVELUI_API std::array<COLORMAP, 4> GAXGetButtonColourMap();

/// Loads a bitmap resource, from the first module of the resource chain that has it, in the present button colours.
/// Only a colour table can be changed, so a bitmap of more than 8 bits per pixel loads as it is.
///
/// `further` names more colours to exchange, and `pnDepth` receives the resource's bits per pixel. FALSE, with the
/// bitmap left as it was, when the name is null or the resource is missing or damaged.
ORVELUI_API BOOL GAXLoadSysColourBitmap(CBitmap& bitmap, LPCWSTR pszName, std::span<const COLORMAP> further = {},
                                        int* pnDepth = nullptr);
/// The same from a given module.
ORVELUI_API BOOL GAXLoadSysColourBitmap(CBitmap& bitmap, HINSTANCE hModule, LPCWSTR pszName,
                                        std::span<const COLORMAP> further = {}, int* pnDepth = nullptr);
