#include <OrvelUI/dialogs/GAXFilePreviewDialog.h>

#include <OrvelUI/colour/swatches/GAXKTFFSwWnd.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelCommon/KTFFDocument.h>

IMPLEMENT_DYNAMIC(GAXFilePreviewDialog, KTFileXPDialog)

namespace
{
constexpr DWORD kPlainFlags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
constexpr DWORD kPanelFlags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_ENABLETEMPLATE;
/// The document reader's only mode, and its only way of reading a preview.
constexpr int kReadDocument = 1;
constexpr int kPreviewFromFile = 1;
} // namespace

GAXFilePreviewDialog::GAXFilePreviewDialog(CWnd* pParent, int bOpen, LPCWSTR lpszDefExt, LPCWSTR lpszFileName,
                                           DWORD dwFlags, LPCWSTR lpszFilter)
    : KTFileXPDialog(bOpen != 0, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParent, 0, 1)
{
    CommonConstruct(bOpen);
}

GAXFilePreviewDialog::GAXFilePreviewDialog(CWnd* pParent, int bOpen, int nLast)
    : KTFileXPDialog(bOpen != 0, nullptr, nullptr, kPlainFlags, nullptr, pParent, 0, nLast)
{
    CommonConstruct(bOpen);
}

void GAXFilePreviewDialog::CommonConstruct(int bOpen)
{
    m_strTitle = GAXLoadString(bOpen ? IDS_GAX_OPEN : IDS_GAX_SAVE);
    if (IsWin4())
    {
        // The panel's layout belongs with the library's code, so a localisation module does not replace it.
        m_ofn.hInstance = GAXLibraryModule();
        m_ofn.Flags |= kPanelFlags;
        m_ofn.lpTemplateName = MAKEINTRESOURCEW(IDD_GAX_FILE_PREVIEW);
    }
    m_ofn.Flags |= OFN_FILEMUSTEXIST;
    m_pPreviewWnd = std::make_unique<GAXKTFFPreviewWnd>();
}

GAXFilePreviewDialog::~GAXFilePreviewDialog() = default;

bool GAXFilePreviewDialog::IsWin4()
{
    constexpr BYTE kFirstWithPanels = 4;
    return LOBYTE(LOWORD(::GetVersion())) >= kFirstWithPanels;
}

void GAXFilePreviewDialog::GetPreviewRect(CRect& rc) const
{
    rc.SetRectEmpty();
    if (m_pPreviewWnd->m_hWnd)
        m_pPreviewWnd->GetClientRect(rc);
}

int GAXFilePreviewDialog::GetPreviewCtrlId()
{
    return IDC_GAX_FILE_PREVIEW;
}

BOOL GAXFilePreviewDialog::OnInitDialog()
{
    KTFileXPDialog::OnInitDialog();
    ::SetWindowTextW(GetSystemDialog(), m_strTitle);
    if (!m_pPreviewWnd->m_hWnd && GetDescendantWindow(GetPreviewCtrlId()))
        m_pPreviewWnd->CreateOver(this, GetPreviewCtrlId());
    return TRUE;
}

bool GAXFilePreviewDialog::OnFileNameChange(bool bForce)
{
    const CString path = GetPathName();
    KTFFPreview* pPreview = nullptr;
    if (!path.IsEmpty())
    {
        const KTFFStorage storage(path, kReadDocument);
        if (storage.IsOpen())
            storage.StoragePreview(pPreview, nullptr, kPreviewFromFile);
    }
    if (!pPreview && !path.IsEmpty() && !bForce)
        return false;
    m_pPreviewWnd->SetPreview(pPreview);
    return true;
}
