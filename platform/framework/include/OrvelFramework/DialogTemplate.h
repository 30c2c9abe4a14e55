#pragma once

#include <OrvelFramework/Base.h>

/// A private copy of a dialog template, in global memory.
class ORVELFRAMEWORK_API CDialogTemplate
{
public:
    CDialogTemplate() = default;
    ~CDialogTemplate();
    CDialogTemplate(const CDialogTemplate&) = delete;
    CDialogTemplate& operator=(const CDialogTemplate&) = delete;

    /// Copies a template from the module chain. FALSE, with the held one kept, when there is none of that name.
    BOOL Load(LPCWSTR pszTemplateName);

    /// Whether so many bytes hold the whole fixed header of a template of either format.
    static bool HasWholeHeader(const DLGTEMPLATE* pTemplate, size_t nBytes);
    /// The window style of a template of either format.
    static DWORD GetStyle(const DLGTEMPLATE* pTemplate);
    /// Whether a template leaves it open where its dialog appears: it is at (0, 0) and has no style that places it.
    static bool HasNoPosition(const DLGTEMPLATE* pTemplate);

    HGLOBAL m_hTemplate = nullptr;
    DWORD m_dwTemplateSize = 0;

protected:
    /// Copies the given bytes. FALSE when they are too few to be a template.
    BOOL SetTemplate(const DLGTEMPLATE* pTemplate, UINT nBytes);
};
