#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTDialog.h>

/// Asks for one text under a title and a prompt of up to two lines.
class ORVELUI_API GAXGenericInputBox : public KTResourceDialog
{
public:
    GAXGenericInputBox(const CString& title, const CString& prompt, CWnd* pParent = nullptr);

    /// The text as accepted with OK; before that, the one that the edit starts with.
    const CString& GetValue() const { return m_strValue; }
    void SetValue(const CString& value) { m_strValue = value; }
    /// Keeps OK disabled while the edit is empty.
    void SetDisableOKOnEmpty(bool bDisable) { m_bDisableOKOnEmpty = bDisable; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnEditChange();

    DECLARE_MESSAGE_MAP()

private:
    void EnableOK();

    bool m_bDisableOKOnEmpty = false;
    CString m_strTitle;
    CString m_strPrompt;
    CString m_strValue;
};
