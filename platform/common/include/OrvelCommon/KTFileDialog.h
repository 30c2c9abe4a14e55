#pragma once

#include <OrvelCommon/KTWndT.h>

/// The base of file dialogs: a guarded `CFileDialog` whose default extension follows the filter that the user
/// chooses, so that a name typed without one gets the chosen type's.
class ORVELCOMMON_API KTFileXPDialog : public KTWndT<CFileDialog>
{
    DECLARE_DYNAMIC(KTFileXPDialog)

public:
    /// As `CFileDialog`'s.
    explicit KTFileXPDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt = nullptr, LPCWSTR lpszFileName = nullptr,
                            DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR lpszFilter = nullptr,
                            CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

protected:
    void OnTypeChange() override { OnTypeChanged(); }
    /// The default sets the default extension from the chosen filter's first pattern, unless that is "*.*".
    virtual void OnTypeChanged();

    /// The first pattern's extension of the filter at a 1-based index, or empty.
    static CString ExtensionOfFilter(const OPENFILENAMEW& ofn, DWORD nIndex);
};
