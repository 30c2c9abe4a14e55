#pragma once

#include <OrvelFramework/SystemControl.h>

/// A tooltip window and its tools. A tool is a whole window (identifier 0, no rectangle) or a numbered rectangle in a
/// window's client area. The control sees the mouse only through `RelayEvent`, usually called in `PreTranslateMessage`.
class ORVELFRAMEWORK_API CToolTipCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    virtual BOOL Create(CWnd* pOwner, DWORD dwStyle = 0) { return CreateEx(pOwner, dwStyle, 0); }
    virtual BOOL CreateEx(CWnd* pOwner, DWORD dwStyle = 0, DWORD dwExStyle = 0);

    // The tools.

    /// With `LPSTR_TEXTCALLBACK` the text is asked for by `TTN_NEEDTEXT`: of a rectangle's window, or of a whole
    /// window's parent.
    BOOL AddTool(const CWnd* pWnd, LPCWSTR pszText = LPSTR_TEXTCALLBACK, LPCRECT pRect = nullptr, UINT_PTR nTool = 0);
    BOOL AddTool(const CWnd* pWnd, UINT nTextID, LPCRECT pRect = nullptr, UINT_PTR nTool = 0);
    void DelTool(const CWnd* pWnd, UINT_PTR nTool = 0);
    void SetToolRect(const CWnd* pWnd, UINT_PTR nTool, LPCRECT pRect);
    void UpdateTipText(LPCWSTR pszText, const CWnd* pWnd, UINT_PTR nTool = 0);
    void UpdateTipText(UINT nTextID, const CWnd* pWnd, UINT_PTR nTool = 0);
    void GetText(CString& text, const CWnd* pWnd, UINT_PTR nTool = 0) const;
    int GetToolCount() const { return SendToControl<int>(TTM_GETTOOLCOUNT); }

    /// A record that names a tool, for the `TTM_` messages that have no operation here.
    static TOOLINFO IdentifyTool(const CWnd* pWnd, UINT_PTR nTool = 0);

    // Showing.

    void RelayEvent(const MSG* pMsg) { SendToControl(TTM_RELAYEVENT, 0, pMsg); }
    void Activate(BOOL bActivate) { SendToControl(TTM_ACTIVATE, bActivate); }
    void Pop() { SendToControl(TTM_POP); }
    void Popup() { SendToControl(TTM_POPUP); }
    void Update() { SendToControl(TTM_UPDATE); }
    int GetDelayTime(DWORD dwWhich) const { return SendToControl<int>(TTM_GETDELAYTIME, dwWhich); }
    void SetDelayTime(DWORD dwWhich, int nMilliseconds) { SendToControl(TTM_SETDELAYTIME, dwWhich, nMilliseconds); }
    void SetDelayTime(UINT nMilliseconds) { SetDelayTime(TTDT_AUTOMATIC, nMilliseconds); }

    // Appearance.

    int GetMaxTipWidth() const { return SendToControl<int>(TTM_GETMAXTIPWIDTH); }
    int SetMaxTipWidth(int nWidth) { return SendToControl<int>(TTM_SETMAXTIPWIDTH, 0, nWidth); }
    void SetMargin(LPCRECT pMargins) { SendToControl(TTM_SETMARGIN, 0, pMargins); }
    void SetTipBkColor(COLORREF colour) { SendToControl(TTM_SETTIPBKCOLOR, colour); }
    void SetTipTextColor(COLORREF colour) { SendToControl(TTM_SETTIPTEXTCOLOR, colour); }
    BOOL AdjustRect(LPRECT pRect, BOOL bTextToWindow = TRUE)
    {
        return SendToControl<BOOL>(TTM_ADJUSTRECT, bTextToWindow, pRect);
    }
};
