#pragma once

// The keyboard shortcuts of a host's commands, as menus show them.

#include <OrvelFramework/String.h>
#include <OrvelShortcuts/Base.h>

namespace OrvelACC
{

/// Whether a command has a shortcut in a context, and if so its text: the modifiers in the order Ctrl, Shift, Alt,
/// then the key's name, as in "Ctrl+Shift+S". The empty context is the application's main frame, whose accelerator
/// table holds its shortcuts; the first entry for the command is the one described. The text is left alone when there
/// is none.
ORVELACC_API bool DescribeShortcut(const CString& strContext, CString& strText, UINT nCommandID);

} // namespace OrvelACC
