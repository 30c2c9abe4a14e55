#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>

/// A child window with a static edge that shows its window text, on one line, in the colours of an active caption. A
/// text too long for it ends in an ellipsis.
class ORVELUI_API GAXTitleWnd : public CWnd
{
public:
    GAXTitleWnd();
    ~GAXTitleWnd() override;

    /// A visible child with the identifier 0.
    int Create(LPCWSTR pszTitle, CWnd* pParent, CRect rect);

protected:
    void Paint(CDC& dc);

    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
};
