#pragma once

#include <OrvelCommon/KTWndT.h>

/// The base of dialogs: a guarded `CDialog` whose template comes through the resource chain, the application's first.
class ORVELCOMMON_API KTBaseDialog : public KTWndT<CDialog>
{
    DECLARE_DYNAMIC(KTBaseDialog)

    KTBaseDialog() = default;
    explicit KTBaseDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
    /// The name is not copied.
    explicit KTBaseDialog(LPCWSTR pszTemplateName, CWnd* pParent = nullptr);
};

/// A dialog whose template comes from a given module, even when the application has one of the same identifier.
class ORVELCOMMON_API KTResourceDialog : public KTBaseDialog
{
    DECLARE_DYNAMIC(KTResourceDialog)

    KTResourceDialog(UINT nIDTemplate, HINSTANCE hModule, CWnd* pParent = nullptr);
};
