#pragma once

// Questions about windows that need not have an object.

#include <OrvelFramework/Geometry.h>

#include <vector>

/// The children as they are now, top first: handlers may destroy or reorder them during a walk.
ORVELFRAMEWORK_API std::vector<HWND> ChildrenOf(HWND hParent);

/// A window's rectangle in the client coordinates of another; empty without a window.
ORVELFRAMEWORK_API CRect WindowRectIn(HWND hWnd, HWND hOther);

/// Whether a window is of a class, whose name is compared without case.
ORVELFRAMEWORK_API bool HasWindowClass(HWND hWnd, LPCWSTR pszClass);
