#include <OrvelCommon/KTPropertySheet.h>

IMPLEMENT_DYNAMIC(KTBasePropertySheet, CPropertySheet)

KTBasePropertySheet::KTBasePropertySheet(UINT nIDCaption, CWnd* pParent, UINT iSelectPage)
    : KTWndT(nIDCaption, pParent, iSelectPage)
{
}

KTBasePropertySheet::KTBasePropertySheet(LPCWSTR pszCaption, CWnd* pParent, UINT iSelectPage)
    : KTWndT(pszCaption, pParent, iSelectPage)
{
}

IMPLEMENT_DYNAMIC(KTBasePropertyPage, CPropertyPage)

KTBasePropertyPage::KTBasePropertyPage(UINT nIDTemplate, UINT nIDCaption) : KTWndT(nIDTemplate, nIDCaption) {}

KTBasePropertyPage::KTBasePropertyPage(LPCWSTR pszTemplateName, UINT nIDCaption) : KTWndT(pszTemplateName, nIDCaption)
{
}

IMPLEMENT_DYNAMIC(KTResourcePage, KTBasePropertyPage)

KTResourcePage::KTResourcePage(UINT nIDTemplate, HINSTANCE hModule, UINT nIDCaption)
    : KTBasePropertyPage(nIDTemplate, nIDCaption)
{
    if (hModule && ::FindResourceW(hModule, MAKEINTRESOURCEW(nIDTemplate), RT_DIALOG))
        m_psp.hInstance = hModule;
}
