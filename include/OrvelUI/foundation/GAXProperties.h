#pragma once

// Single values in one node of a property tree, as layouts store them.

#include <OrvelUI/Export.h>

#include <OrvelKernel/ClassProperty.h>

// These leave out a value that equals its default, unless the tree asks for all values.

ORVELUI_API void GAXSetPropertyInt(IClassProperty* pBag, LPCWSTR pszName, const int& nValue, const int& nDefault);
/// Stored as an integer. Booleans go through here too.
ORVELUI_API void GAXSetPropertyByte(IClassProperty* pBag, LPCWSTR pszName, const BYTE& nValue, const BYTE& nDefault);
/// Stored as a byte, under "Status". A default above 255 has every value written.
ORVELUI_API void GAXSetPropertyStatus(IClassProperty* pBag, const BYTE& nValue, const UINT& nDefault);

// These always write.

ORVELUI_API void GAXSetPropertyTopLeft(IClassProperty* pBag, const POINT& pt);
ORVELUI_API void GAXSetPropertySize(IClassProperty* pBag, LPCWSTR pszName, const SIZE& size);

// These answer false, and leave the variable as it is, when the node has no such value.

ORVELUI_API bool GAXGetPropertyInt(const IClassProperty* pBag, LPCWSTR pszName, int& nValue);
ORVELUI_API bool GAXGetPropertyBool(const IClassProperty* pBag, LPCWSTR pszName, bool& bValue);
ORVELUI_API bool GAXGetPropertyStatus(const IClassProperty* pBag, BYTE& nValue);
ORVELUI_API bool GAXGetPropertySize(const IClassProperty* pBag, LPCWSTR pszName, CSize& size);
ORVELUI_API bool GAXGetPropertyTopLeft(const IClassProperty* pBag, CPoint& pt);
