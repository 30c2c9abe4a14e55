#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/String.h>

class CFrameWnd;
class GAXControlBar;
class GAXControlBarInfo;
class GAXControlBarMgrList;
class GAXDockState;

/// Owns a group of bars, and has a say in how they are saved and loaded. The static operations save and load the whole
/// layout of a frame, with or without managers:
///
///     GAXControlBarMgr::SaveState(L"Editor", L"Default", this, nullptr, kLayoutVersion, true);
///     GAXControlBarMgr::LoadState(L"Editor", L"Default", this, nullptr, kLayoutVersion);
///
/// Each bar and each record is offered to the managers in turn. This class claims them all, so a manager that keeps
/// that behaviour goes last in the list.
class ORVELUI_API GAXControlBarMgr
{
public:
    /// Deletes the attached bars.
    virtual ~GAXControlBarMgr();
    GAXControlBarMgr(const GAXControlBarMgr&) = delete;
    GAXControlBarMgr& operator=(const GAXControlBarMgr&) = delete;

    /// Takes ownership, once however often it is called.
    BOOL AttachBar(GAXControlBar* pBar);
    /// Gives ownership back. FALSE if the bar was not attached.
    BOOL DetachBar(GAXControlBar* pBar);
    long GetBarCount() const;
    /// These answer null when there is no such bar.
    GAXControlBar* BarFromIndex(long nIndex) const;
    GAXControlBar* BarFromID(int nID) const;
    void InvalidateAllBars();

    // ---- Layouts. The list may be null.

    /// In the registry this first deletes every layout of the group. Without `bAllBars`, toolbars that no manager
    /// claims are left out.
    static BOOL SaveState(LPCWSTR lpszGroup, LPCWSTR lpszLayout, CFrameWnd* pFrame, GAXControlBarMgrList* pList,
                          int nVersion, bool bAllBars);
    /// FALSE, with nothing changed, unless ValidState. A bar that the frame lacks is made by its class name; it belongs
    /// to the manager that claims its record, or else to the host.
    static BOOL LoadState(LPCWSTR lpszGroup, LPCWSTR lpszLayout, CFrameWnd* pFrame, GAXControlBarMgrList* pList,
                          int nVersion);
    /// Whether the layout was saved with this version, on a desktop of this size, and with this dialog font.
    static BOOL ValidState(LPCWSTR lpszGroup, LPCWSTR lpszLayout, int nVersion);
    /// The key, below the application's, of all layouts. "GAXControlBarMgrInfo" unless it is set.
    static void SetRegSubKey(CString strSubKey);

protected:
    GAXControlBarMgr() = default;

    /// Claims the bar at an index of the frame's list by appending exactly one record. The base claims every
    /// GAXControlBar; a derived manager calls it for its own bars, and then puts its own tag on the last record.
    virtual BOOL GetDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar);
    /// Claims a record by applying it. The base claims every record, whatever its tag, and attaches its bar.
    virtual BOOL SetDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord);
    /// Puts a new bar object into the record of one that the frame lacks, or leaves it without.
    virtual void DynCreateBar(GAXControlBarInfo* pInfo);
    /// Called before the first record is applied, and after the last.
    virtual void StartLoadState() {}
    virtual void EndLoadState() {}
    /// In an INI file: claims the section of a bar by deleting it, with whatever else belongs to that bar.
    virtual BOOL DeleteState(LPCWSTR /*lpszBarSection*/) { return FALSE; }

    /// Detaches, hides, destroys and deletes an attached bar.
    void DestroyGAXControlBar(const GAXControlBar* pBar);

    static CString m_csRegSubKey;
    CList<GAXControlBar*> m_listBars;

private:
    static CString GetRegSubKey();
    static CString SectionOf(LPCWSTR lpszGroup, LPCWSTR lpszLayout);
    static void DeleteState(GAXControlBarMgrList* pList, LPCWSTR lpszGroup, LPCWSTR lpszSection);
    static void DeleteStateEx(LPCWSTR lpszKey);
    static BOOL GetBaseDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar);
    static BOOL SetBaseDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord);
};

/// The managers that take part in saving or loading a layout, in order. It does not own them.
class ORVELUI_API GAXControlBarMgrList : public CList<GAXControlBarMgr*>
{
public:
    void AddMgr(GAXControlBarMgr* pMgr) { AddTail(pMgr); }
    /// Null past the end. Throws the invalid-argument exception for a negative index.
    GAXControlBarMgr* MgrFromIndex(long nIndex) const;
};
