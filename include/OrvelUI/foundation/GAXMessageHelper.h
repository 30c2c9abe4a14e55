#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Wnd.h>

/// What an object without a window implements to be told of a GAXMessageHelper's messages.
class ORVELUI_API GAXMessageTarget
{
public:
    /// The helper is being destroyed.
    virtual void OnSourceDestroyed() {}
    virtual void OnMeasureItem(int /*nIDCtl*/, MEASUREITEMSTRUCT*) {}
    virtual void OnDrawItem(int /*nIDCtl*/, DRAWITEMSTRUCT*) {}
    virtual void OnInitMenuPopup(CMenu*, UINT /*nIndex*/, BOOL /*bSysMenu*/) {}
    virtual BOOL OnDeviceChange(UINT /*nEventType*/, DWORD_PTR /*dwData*/) { return TRUE; }
    /// A command in one of the helper's ranges. FALSE leaves it to the usual routing.
    virtual BOOL OnCommand(WPARAM, LPARAM) { return FALSE; }

protected:
    ~GAXMessageTarget() = default;
};

/// A hidden window that forwards owner-draw, menu, device and command messages to a listener. Its user creates the
/// window; only a top-level one hears of device changes.
class ORVELUI_API GAXMessageHelper : public CWnd
{
public:
    /// Command identifiers, both ends included.
    struct SRange
    {
        UINT nFirst;
        UINT nLast;
    };

    explicit GAXMessageHelper(GAXMessageTarget* pListener = nullptr) : m_pListener(pListener) {}
    ~GAXMessageHelper() override;

    /// The listener must outlive the helper, or be replaced before it goes. Null for none.
    void SetListener(GAXMessageTarget* pListener) { m_pListener = pListener; }
    void AddRange(UINT nFirst, UINT nLast) { m_ranges.Add(new SRange{nFirst, nLast}); }
    void RemoveAllRanges();

    /// The ranges whose commands go to the listener, tried in order. A host may append its own, made with `new`: the
    /// helper frees every range.
    ///
    ///     m_helper.m_ranges.Add(new GAXMessageHelper::SRange{ID_RECENT_FIRST, ID_RECENT_LAST});
    CArray<SRange*, SRange*> m_ranges;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem);
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem);
    void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    BOOL OnDeviceChange(UINT nEventType, DWORD_PTR dwData);

    DECLARE_MESSAGE_MAP()

private:
    GAXMessageTarget* m_pListener;
};
