#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTDialog.h>
#include <OrvelFramework/Controls.h>

#include <vector>

/// Asks for a new name, and refuses one that is already in a list: the message says why, and the dialog stays. The
/// template is the host's; it holds an edit for the name and an OK button.
class ORVELUI_API GAXNewNameDlg : public KTBaseDialog
{
    DECLARE_DYNAMIC(GAXNewNameDlg)

public:
    /// The list of names in use belongs to the caller and may be null. Names are compared with letter case.
    GAXNewNameDlg(UINT nIDTemplate, UINT nEditID, const CString& message, const std::vector<CString>* pNames,
                  CWnd* pParent = nullptr);

    const CString& GetNewName() const { return m_strName; }
    /// The name that the edit shows at the start.
    void SetDefaultName(const CString& name) { m_strName = name; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedOK();

    /// Whether the name in m_strName may end the dialog. A name in use is refused with the message; without the
    /// simple-message flag the message is asked with m_nMessageStyle, and the name is taken when the answer is
    /// m_nExpectedAnswer.
    virtual bool DoOK();

    bool m_bSimpleMessage = true;
    UINT m_nMessageStyle = MB_OK;
    int m_nExpectedAnswer = 0;
    const std::vector<CString>* m_pNames;
    CEdit m_edit;
    CString m_strName;
    UINT m_nEditID;
    CString m_strMessage;

    DECLARE_MESSAGE_MAP()
};
