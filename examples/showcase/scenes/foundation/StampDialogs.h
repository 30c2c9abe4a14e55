#pragma once

#include <scenes/foundation/StampView.h>

namespace Showcase
{
// Each runs a modal dialog. The stamp changes only if the user accepts it.

/// A resizable dialog.
void EditNotes(Stamp& stamp, CWnd* pParent);
/// A paged dialog.
void EditOptions(Stamp& stamp, CWnd* pParent);
void ShowCoolControls(CWnd* pParent);
} // namespace Showcase
