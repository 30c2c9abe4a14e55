#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <memory>
#include <vector>

class GAXBitmapRadioManager;

/// One choice of a group, shown as a picture whose white lets the face through. A click checks it and sends the parent
/// BN_CLICKED or BN_DOUBLECLICKED; gaining the focus counts as a click.
class ORVELUI_API GAXBitmapRadio : public CWnd
{
    DECLARE_DYNCREATE(GAXBitmapRadio)

public:
    enum StyleBits : UINT
    {
        StyleDisabled = 0x01,
        StyleChecked = 0x02,
        StyleFocused = 0x04
    };

    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, CRect& rect, CWnd* pParent, UINT nID);

    /// Loads from the resource chain. After a failure the radio has no picture.
    virtual BOOL LoadBitmap(LPCWSTR pszName);
    virtual BOOL LoadBitmap(UINT nID);

    /// Answers whether a bit changed.
    virtual BOOL ModifyButtonStyle(UINT nRemove, UINT nAdd);
    virtual BOOL IsFocused() const { return (m_nStyle & StyleFocused) != 0; }
    virtual BOOL IsChecked() const { return (m_nStyle & StyleChecked) != 0; }
    virtual BOOL IsDisabled() const { return (m_nStyle & StyleDisabled) != 0; }

    /// The group whose other members lose the focus and the check to this one; null for none.
    void SetManager(GAXBitmapRadioManager* pManager) { m_pManager = pManager; }

protected:
    virtual BOOL CreateDitherBrush(CBrush& brush);
    virtual void DoPaint(CDC& dc);
    virtual void DrawBitmap(CDC& dc, const CRect& rect);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnSetFocus(CWnd* pOld);
    void OnEnable(BOOL bEnable);

    DECLARE_MESSAGE_MAP()

private:
    void TakeFromGroup(UINT nBits);
    void Choose(UINT nCode);

    GAXBitmapRadioManager* m_pManager = nullptr;
    CBitmap m_bitmap;
    CSize m_bitmapSize;
    UINT m_nStyle = 0;
    bool m_bTracking = false;
    bool m_bDoubleClick = false;
};

/// Owns a group of bitmap radios, and keeps at most one of them checked. Indexes follow the order of adding.
class ORVELUI_API GAXBitmapRadioManager : public CObject
{
public:
    /// Adds a radio with the place, identifier and text of a dialog's control, which stays. FALSE when there is no such
    /// control.
    virtual BOOL AddButtonFromStatic(DWORD dwStyle, CWnd* pParent, UINT nID, UINT nBitmapID);
    /// Creates the radio's window, and on success owns the radio.
    virtual BOOL AddButton(DWORD dwStyle, CRect& rect, CWnd* pParent, UINT nID, GAXBitmapRadio* pRadio);
    /// The bitmap may be 0, and the text null.
    virtual BOOL AddButton(DWORD dwStyle, CRect& rect, CWnd* pParent, UINT nID, UINT nBitmapID, LPCWSTR pszText);

    int GetButtonCount() const { return static_cast<int>(m_radios.size()); }

    // Each of these answers -1 when there is no such radio, or none is checked.
    int ButtonToIndex(const GAXBitmapRadio* pRadio) const;
    int CommandToIndex(UINT nID) const;
    int GetCurrentIndex() const;
    int GetCurrentID() const;

    /// Tells nobody. An index that is out of range unchecks all.
    void SetCurrentIndex(int nIndex);

    // Each of these throws the invalid-argument exception when there is no such radio.
    GAXBitmapRadio* GetButtonFromIndex(int nIndex) const;
    GAXBitmapRadio* GetButtonFromID(UINT nID) const;
    void EnableButton(UINT nID, bool bEnable);

    void EnableAll(bool bEnable);
    void ShowAll(bool bShow);

protected:
    /// Gives the style bits to one radio, and takes them from all others.
    void UpdateGroup(GAXBitmapRadio* pRadio, UINT nBits);

private:
    friend class GAXBitmapRadio;

    std::vector<std::unique_ptr<GAXBitmapRadio>> m_radios;
};
