#pragma once

#include <OrvelFramework/DialogTemplate.h>
#include <OrvelFramework/String.h>
#include <OrvelUI/Export.h>

/// A dialog template whose caption can be read without creating the dialog.
class ORVELUI_API CDialogTemplateEx : public CDialogTemplate
{
public:
    using CDialogTemplate::Load;

    /// Looks in the given module first, and then along the resource chain.
    BOOL Load(HINSTANCE hModule, LPCWSTR pszTemplateName);

    /// Empty when no template is held.
    CString GetTitle() const;
};
