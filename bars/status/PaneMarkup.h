#pragma once

#include <OrvelFramework/DC.h>

/// The panes' mini-markup, which the custom and the extended status bar share. "Size:: " starts the text with "Size: "
/// in bold, and each '|' switches between the device context's colour in `hFont` and an emphasised run in bold grey.
/// Runs follow each other from the left of `rect`; one that does not fit ends in an ellipsis at its right.
void DrawMarkedUpText(CDC& dc, HFONT hFont, const CString& text, const CRect& rect);
