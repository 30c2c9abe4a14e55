/*
 * Builds dialogs whose messages run under the fault guard of KTWndT; the derived dialog also names
 * the module that holds its template.
 */
#include <OrvelCommon/KTDialog.h>

IMPLEMENT_DYNAMIC(KTBaseDialog, CDialog)

KTBaseDialog::KTBaseDialog(UINT nIDTemplate, CWnd* pParent) : KTWndT(nIDTemplate, pParent) {}

KTBaseDialog::KTBaseDialog(LPCWSTR pszTemplateName, CWnd* pParent) : KTWndT(pszTemplateName, pParent) {}

IMPLEMENT_DYNAMIC(KTResourceDialog, KTBaseDialog)

KTResourceDialog::KTResourceDialog(UINT nIDTemplate, HINSTANCE hModule, CWnd* pParent)
    : KTBaseDialog(nIDTemplate, pParent)
{
    SetTemplateModule(hModule);
}
