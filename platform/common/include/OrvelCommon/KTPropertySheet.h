#pragma once

#include <OrvelCommon/KTWndT.h>

/// The base of property sheets and wizards: a guarded `CPropertySheet`.
class ORVELCOMMON_API KTBasePropertySheet : public KTWndT<CPropertySheet>
{
    DECLARE_DYNAMIC(KTBasePropertySheet)

public:
    KTBasePropertySheet() = default;
    explicit KTBasePropertySheet(UINT nIDCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);
    explicit KTBasePropertySheet(LPCWSTR pszCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);
};

/// The base of property pages: a guarded `CPropertyPage` whose template comes through the resource chain, the
/// application's first.
class ORVELCOMMON_API KTBasePropertyPage : public KTWndT<CPropertyPage>
{
    DECLARE_DYNAMIC(KTBasePropertyPage)

public:
    explicit KTBasePropertyPage(UINT nIDTemplate = 0, UINT nIDCaption = 0);
    /// The name is not copied.
    explicit KTBasePropertyPage(LPCWSTR pszTemplateName, UINT nIDCaption = 0);
};

/// A property page whose template comes from a given module, even when the application has one of the same identifier.
/// A module that lacks it leaves the page to the resource chain.
class ORVELCOMMON_API KTResourcePage : public KTBasePropertyPage
{
    DECLARE_DYNAMIC(KTResourcePage)

public:
    KTResourcePage(UINT nIDTemplate, HINSTANCE hModule, UINT nIDCaption = 0);
};
