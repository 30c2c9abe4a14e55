#pragma once

#include <OrvelFramework/String.h>

class CWnd;

/// One pass of values between a dialog's members and its controls. CWnd::UpdateData makes it and hands it to
/// DoDataExchange, which calls a DDX_ function for each control and, after it, the DDV_ functions that check its value.
class ORVELFRAMEWORK_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    /// Finds a control and notes it for Fail. Throws the not-supported exception when the dialog has no such control.
    HWND PrepareCtrl(int nIDC);
    /// The same for a control whose text Fail is to select.
    HWND PrepareEditCtrl(int nIDC);

    /// Puts the focus into the control prepared last and ends the exchange with the user exception.
    [[noreturn]] void Fail();

    /// TRUE from the controls to the members, FALSE the other way.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

/// Subclasses the control with the object, unless the object has a window already.
ORVELFRAMEWORK_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);

/// The text of a control, which is set only when it differs. Text that is not a number of the type fails the exchange.
ORVELFRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
ORVELFRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
ORVELFRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
ORVELFRAMEWORK_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

/// The state of a check box; as an int it is one of the BST_ values.
ORVELFRAMEWORK_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
ORVELFRAMEWORK_API void DDX_Check(CDataExchange* pDX, int nIDC, bool& value);

/// Which radio button is on in the group that starts at nIDC, or -1.
ORVELFRAMEWORK_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& nIndex);
/// The selected item of a combo box, or -1.
ORVELFRAMEWORK_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& nIndex);

/// Refuses a longer text when saving; when loading, limits what can be typed into the control.
ORVELFRAMEWORK_API void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
ORVELFRAMEWORK_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int nMin, int nMax);
