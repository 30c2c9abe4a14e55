#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/String.h>

/// A string from the resource chain, or an empty one.
ORVELCOMMON_API CString KTResString(UINT nID);

/// The filter that titles, menu items, button texts and hints pass through before the user sees them, so that an
/// edition of a product has one place to reword them. This edition shows every text as it is.
ORVELCOMMON_API CString KTVersionString(const CString& strText);
/// The same for a string from the resource chain.
ORVELCOMMON_API CString KTVersionString(UINT nID);

/// A window's whole text; empty without a window.
ORVELCOMMON_API CString KTUnicowsGetWindowText(HWND hWnd);
