#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/Object.h>

class CControlBar;
class CDockState;

/// What a stored layout keeps of one bar or dock bar. Its values are in the section that SectionOf names.
class ORVELFRAMEWORK_API CControlBarInfo
{
public:
    /// An entry of a dock bar's list.
    struct Place
    {
        UINT nBarID = 0;    ///< 0 ends a row.
        int nOffset = 0;    ///< How far along the row the bar lies.
        bool bAway = false; ///< The bar floats, and comes back here.
    };

    virtual ~CControlBarInfo() = default;

    static CString SectionOf(LPCWSTR pszProfileName, int nIndex);

    /// FALSE if a value could not be written, and for a floating dock bar without bars, which is not stored.
    virtual BOOL SaveState(LPCWSTR pszProfileName, int nIndex);
    /// FALSE if there is no such record. The dock state, if given, fits floating positions to the present screen.
    virtual BOOL LoadState(LPCWSTR pszProfileName, int nIndex, CDockState* pDockState);

    UINT m_nBarID = 0;
    BOOL m_bVisible = TRUE;
    UINT m_nMRUWidth = 0;

    // Of a dock bar
    BOOL m_bDockBar = FALSE;
    BOOL m_bFloating = FALSE;
    BOOL m_bHorz = FALSE;
    CPoint m_pointPos; ///< Where on the screen the client area of a floating frame begins.
    CArray<Place> m_arrBarID;

    // Of a bar's dock context
    BOOL m_bDocking = FALSE; ///< Whether it has one.
    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos;
    DWORD m_dwMRUFloatStyle = 0;
    CPoint m_ptMRUFloatPos;

    /// The bar that the record was made from or applied to. Not stored.
    CControlBar* m_pBar = nullptr;
};

/// The records of all bars of a frame, and their way to and from the application's profile.
class ORVELFRAMEWORK_API CDockState : public CObject
{
    DECLARE_DYNAMIC(CDockState)

public:
    CDockState();
    ~CDockState() override;

    static CString SummaryOf(LPCWSTR pszProfileName);

    /// Numbers the records that agree to be stored without gaps, and replaces an earlier state of that name.
    virtual void SaveState(LPCWSTR pszProfileName);
    /// Replaces the records with the stored ones, as far as the first that is missing.
    virtual void LoadState(LPCWSTR pszProfileName);
    /// Deletes the records.
    void Clear();

    /// The size of the screen that the positions refer to.
    CSize GetScreenSize() const { return m_sizeLogical; }
    void SetScreenSize(CSize size) { m_sizeLogical = size; }
    /// Brings a position from that screen to m_rectDevice, and into m_rectClip.
    void ScalePoint(CPoint& pt) const;

    /// Owned.
    CArray<CControlBarInfo*> m_arrBarInfo;

protected:
    /// A new record of the class that can read a section.
    virtual CControlBarInfo* CreateBarInfo(LPCWSTR pszSection);

    /// All monitors together, and the part of that where a frame's corner can still be grasped.
    CRect m_rectDevice;
    CRect m_rectClip;

private:
    CSize m_sizeLogical;
};
