#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/DockState.h>
#include <OrvelFramework/String.h>

class IClassProperty;

/// The creatable class with exactly this name, in any module of the process, or null.
ORVELUI_API CRuntimeClass* FindRuntimeClassByName(CString strName);

/// What a stored layout keeps of one bar. Most members mirror those of GAXControlBar.
///
/// A bar with more to keep derives a creatable record, whose SaveState and LoadState call the base first, pass its
/// failure on, and then use the same section.
class ORVELUI_API GAXControlBarInfo : public CControlBarInfo, public CObject
{
    DECLARE_SERIAL(GAXControlBarInfo)

public:
    GAXControlBarInfo() = default;

    BOOL SaveState(LPCWSTR lpszProfileName, int nIndex) override;
    BOOL LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState) override;

    /// For derived records that keep themselves in a property tree. This class cannot.
    virtual bool GetProperties(IClassProperty*) const { return false; }
    virtual bool SetProperties(IClassProperty*) { return false; }

    /// The class names by which the bar and this record are made again.
    CString m_strControlRTTI;
    CString m_strThisRTTI;

    CSize m_szHorz;
    CSize m_szVert;
    CSize m_szFloat;
    BOOL m_bFloatingEnabled = FALSE;
    DWORD m_dwSCBStyle = 0;
    UINT m_htEdge = 0;
    BOOL m_bIntegralSize = FALSE;
    CSize m_szMin;
    CSize m_szMinT;
    CSize m_szMaxT;
    UINT m_nDockBarID = 0;
    int m_cxEdge = 0;
    int m_cyGripper = 0;
    CRect m_rcInflateNCArea;
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CString m_strWindowName;

    /// The class name of the manager that saved the record, by which it knows its own.
    CString m_strManagerSaved;
    /// Of a dock bar: its frame is a GAXMiniDockFrameWnd.
    BOOL m_bMiniDockFrameWnd = FALSE;
    /// Of any other bar: the same, and whether that frame showed, and its window size.
    BOOL m_bMiniDockFrameWndParent = FALSE;
    BOOL m_bMiniDockFrameWndParentVisible = FALSE;
    CSize m_szParentMiniDockFrameDim;
    CString m_strParentFrameRTTI;
    /// Of a toolbar: the name of its manager.
    CString m_strToolBarManagerName;
};

/// The records of a frame's layout, which are all GAXControlBarInfo objects of their stored classes.
class ORVELUI_API GAXDockState : public CDockState
{
public:
    /// The value of the summary that tells which dialog font the sizes were made for.
    static constexpr LPCWSTR kDialogBaseUnits = L"DlgBaseUnit";

    /// Throws the invalid-argument exception for an index out of range.
    GAXControlBarInfo& GetRecord(long nIndex) const;

    void SaveState(LPCWSTR lpszProfileName) override;

protected:
    CControlBarInfo* CreateBarInfo(LPCWSTR pszSection) override;
};
