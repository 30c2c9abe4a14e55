#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTDialog.h>

/// A title, a line of text and a bar that the host advances. Steps run from 1 to the maximum; both kinds of dialog
/// ignore steps while they have no window.
class ORVELUI_API GAXProgressSteps
{
public:
    /// Moves the bar to the step and repaints at once. Steps outside 1 to the maximum are ignored.
    void SetStep(int nStep);
    /// Sets the text line first, and then the step as above: the text changes also where the step is ignored.
    void SetStep(int nStep, const CString& text);
    /// One step on; the bar stops at its maximum.
    void Step();

protected:
    GAXProgressSteps(const CString& title, const CString& text, int nMaximum)
        : m_strTitle(title), m_strText(text), m_nMaximum(nMaximum)
    {
    }
    virtual ~GAXProgressSteps() = default;

    /// Gives the dialog its title, text and range.
    void Prepare();
    virtual CWnd& Dialog() = 0;

    CString m_strTitle;
    CString m_strText;
    int m_nMaximum;

private:
    HWND Bar();
    void Redraw();
};

/// The modeless progress dialog: it opens as it is made, and closes as it is destroyed.
class ORVELUI_API GAXProgressDlg : public KTBaseDialog, public GAXProgressSteps
{
    DECLARE_DYNAMIC(GAXProgressDlg)

public:
    GAXProgressDlg(const CString& title, const CString& text, int nMaximum, CWnd* pParent = nullptr);
    ~GAXProgressDlg() override;

protected:
    CWnd& Dialog() override { return *this; }
};

/// The modal progress dialog, shown with DoModal; the host advances it from its own handlers meanwhile.
class ORVELUI_API GAXModalProgressDlg : public KTBaseDialog, public GAXProgressSteps
{
public:
    GAXModalProgressDlg(const CString& title, const CString& text, int nMaximum, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    CWnd& Dialog() override { return *this; }
};
