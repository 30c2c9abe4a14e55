#pragma once

// The keyboard shortcuts of a host's commands, as menus show them.

#include <OrvelFramework/String.h>
#include <OrvelShortcuts/Base.h>

namespace OrvelACC
{

/// Whether a command has a shortcut in a context, and if so its text, such as "Ctrl+Shift+S". The empty context is the
/// application's main frame, whose accelerator table holds its shortcuts; the first entry for the command is the one
/// described. The text is left alone when there is none.
ORVELACC_API bool DescribeShortcut(const CString& strContext, CString& strText, UINT nCommandID);

/// The text of a key combination: the modifiers in the order Ctrl, Shift, Alt, then the key's name. `fVirt` holds the
/// FVIRTKEY, FCONTROL, FSHIFT and FALT bits of an accelerator; without FVIRTKEY the key is a character.
ORVELACC_API CString DescribeKey(BYTE fVirt, WORD nKey);

} // namespace OrvelACC
