#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Wnd.h>

/// Gives a window's child controls automatic tooltips, whose texts come from one function. The window calls
/// EnableToolTips, and hands its OnToolHitTest and its TTN_NEEDTEXTA and TTN_NEEDTEXTW handlers on to this class.
class ORVELUI_API GAXTooltipHelper
{
public:
    virtual ~GAXTooltipHelper() = default;

protected:
    /// Supplies a control's tip. An empty text shows none.
    virtual void GetToolTipTextHelper(UINT /*nID*/, CString& /*text*/) {}

    /// Makes the child at a client point the tool, and answers its identifier, or -1.
    INT_PTR OnToolHitTestHelper(const CWnd* pWnd, CPoint pt, TOOLINFO* pTI) const;
    BOOL OnToolTipNotifyHelper(CWnd* pWnd, UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

private:
    // The tooltip control reads the text after the handler has returned.
    CString m_strTip;
    char m_szAnsiTip[1024] = {};
};
