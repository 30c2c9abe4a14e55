#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButton.h>

#include <memory>

class GAXToolBarFlyout;

/// What every button with a flyout shares: the flyout toolbar of sub-buttons, made from a toolbar resource, and the
/// current choice, which follows the cursor while the flyout is open and goes back when it is cancelled.
///
/// The button owns the flyout; its window exists only while it is open. A flyout button cannot be copied.
class ORVELUI_API GAXFlyoutButtonBase : public virtual GAXToolBarButton
{
public:
    GAXFlyoutButtonBase();
    GAXFlyoutButtonBase(const GAXFlyoutButtonBase&) = delete;
    GAXFlyoutButtonBase& operator=(const GAXFlyoutButtonBase&) = delete;
    ~GAXFlyoutButtonBase() override;

    using GAXToolBarButton::Init;
    /// Stores the flyout's resource and columns and, unless a derived kind has its own pop-up, makes the flyout with
    /// the parent toolbar's manager. Without a manager nothing is loaded.
    void Init(UINT nFlyoutID, int nColumns, CWnd* pParent);
    /// Opens the flyout under the button. A report, and nothing else, when it is open or the button is on no toolbar.
    void DoFlyout();
    /// Called by the flyout as it closes; a cancel brings back the choice that was current when it opened.
    void BtnPressFlyout(int bChosen);
    /// Ignored while the flyout is open when `bOnlyWhenClosed` is set, and for an index the flyout does not have.
    void SetFlyoutIndex(int nIndex, int bOnlyWhenClosed);
    int GetFlyoutIndex() const { return m_nCurIndex; }
    UINT GetCurrentCommand() const { return m_nCurCommand; }
    /// Null without a flyout.
    GAXToolBarButton* GetButtonFromCommand(UINT nID) const;
    /// -1 without a flyout.
    int IndexFromCommand(UINT nID) const;
    /// The flyout reports the chosen index as a GAXFlyoutNotify in place of sending the command.
    void SetIsNotifyNotCommand();
    void SetFlyoutBarStyle(DWORD dwStyle) { m_dwFlyoutBarStyle = dwStyle; }
    DWORD GetFlyoutBarStyle() const { return m_dwFlyoutBarStyle; }
    GAXToolBarFlyout* GetFlyout() const { return m_pFlyout.get(); }
    bool IsFlyoutOpen() const { return m_bFlyoutOpen != 0; }
    UINT GetFlyoutID() const { return m_nFlyoutID; }

    /// With flyout tips the tool is the chosen sub-button's command.
    int OnToolHitTest(CPoint pt, TOOLINFOW* pTI) const override;

protected:
    friend class GAXToolBarFlyout;

    /// The choice the flyout makes while the cursor moves over it.
    void SetCurrentChoice(int nIndex, UINT nCommand);
    /// The image of the current choice.
    std::pair<HBITMAP, CPoint> GetBitmap() const override;
    /// The image of a command in the state of the button; `pszSource` names the kind in a report.
    std::pair<HBITMAP, CPoint> FaceBitmap(UINT nCommand, const char* pszSource) const;
    /// The flyout's command at the current index, or 0.
    UINT ChosenCommand() const;

    UINT m_nFlyoutID = 0;
    UINT m_nCurCommand = 0;
    UINT m_nSavedCommand = 0;
    int m_nCurIndex = 0;
    int m_nSavedIndex = 0;
    int m_nColumns = 0;
    std::unique_ptr<GAXToolBarFlyout> m_pFlyout;
    int m_bFlyoutOpen = 0;
    int m_bUseFlyoutToolBar = 1;
    DWORD m_dwFlyoutBarStyle = 0;
};

/// A button that opens its flyout at every press and never gives a command itself. Its face shows the last chosen
/// sub-button (word 2 of the map entry 0) or a fixed command's image, with a small arrow in the corner.
///
/// Map words: 0 the flyout's toolbar resource, 1 the columns, 2 the command of a fixed face.
class ORVELUI_API GAXFlyoutButton : public GAXFlyoutButtonBase
{
public:
    GAXFlyoutButton();
    ~GAXFlyoutButton() override;

    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    using GAXFlyoutButtonBase::Init;
    int BtnPressDown(CPoint pt) override;
    UINT BtnPressUp(CPoint pt) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    void SetStaticBtnFaceBitmap(UINT nID);
    void SetDynamicBtnFaceBitmap();

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXFlyoutButton;

protected:
    std::pair<HBITMAP, CPoint> GetBitmap() const override;
    using GAXToolBarButton::DrawButtonFace;
    void DrawButtonFace(CDC* pDC) override;

    /// The arrow's offsets from the bottom-right corner, at 96 DPI.
    int m_nArrowRight = 1;
    int m_nArrowBottom = 1;
    UINT m_nStaticFace = 0;
    int m_bDynamicFace = 1;
};
