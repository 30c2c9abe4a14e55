#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/dock/DockArea.h>

namespace GAX::Dock
{

/// A tool window in the dock. A host derives from it, creates it, puts its controls in it, registers it with the farm
/// and adds it to a shed.
///
/// A pane remembers one docked and one floating shed. It lives in one of them; in the other it is a ghost, which keeps
/// its place there.
class ORVELUI_API Pane : public CWnd, public DragSource, public DragTarget
{
    DECLARE_DYNAMIC(Pane)

public:
    /// Layouts find the pane by `nId`. The icon is an image of the farm's list.
    Pane(int nId, int nIconIndex, const CSize& minimum, const CSize& best, const CSize& dream);
    ~Pane() override;

    using CWnd::Create;
    virtual BOOL Create(CWnd& parent);

    int GetId() const { return m_nId; }
    int GetIconIndex() const { return m_nIconIndex; }
    virtual CString GetTitle() const;

    // ---- What a derived pane is told

    virtual void OnIdle() {}
    /// The user begins and ends moving or sizing the floating frame of which this is the front pane.
    virtual void OnEnterSizeMove() {}
    virtual void OnExitSizeMove() {}
    /// The pane has been brought to the front, in place of another or of none.
    virtual void ActivatePane(Pane* /*pPrevious*/) {}
    virtual void OnShedActivate(bool /*bActive*/) {}
    void OnMinimize(bool) override {}
    /// May change the window's style before it is created.
    virtual void PreCreate(DWORD& /*dwStyle*/) {}
    /// Paints over the plain background.
    virtual void DrawBackground(CDC*) {}

    /// Takes up the current colours.
    virtual void DoThemeChanged();
    COLORREF GetBackground() const { return m_background; }

    // ---- Where it is

    /// The shed that the pane lives in, or null.
    Shed* GetShed() const { return m_bFloating ? m_pFloatingShed : m_pDockShed; }
    Shed* GetDockShed() const { return m_pDockShed; }
    /// These two only change the pointers; the sheds are not told.
    void SetShed(Shed& shed, bool bFloating) { (bFloating ? m_pFloatingShed : m_pDockShed) = &shed; }
    void Detach() { m_pDockShed = m_pFloatingShed = nullptr; }
    Field* GetField() const override;
    CWnd* GetOwnerWnd() const override;

    bool IsFloating() const { return m_bFloating; }
    bool IsFlyout() const;
    bool IsMinimize() const;
    /// Whether the pane is in front in a field that the user can see.
    bool IsPaneShowing() const;

    /// The pane's half of Shed::AddPane.
    void MoveToShed(Shed& shed, bool bActivate);
    /// Changes between the docked and the floating place, making a frame if it has none. A pane without a docked place
    /// stays where it is. Follow with Farm::UpdateLayout.
    void Float(bool bFloating);
    void BringToFront();

    // ---- Visibility

    bool IsVisible() const { return m_bVisible; }
    /// With `bUpdate` the shed opens and shows the pane, or shows another. Follow with Farm::UpdateLayout.
    void SetVisible(bool bVisible, bool bUpdate);
    void ToggleVisible() { SetVisible(!m_bVisible, true); }
    void RememberVisibility() { m_bOldVisibility = m_bVisible; }
    /// Whether the pane was visible before it was last hidden.
    bool GetOldVisibility() const { return m_bOldVisibility; }

    // ---- Sizes

    CSize GetMinimumSize() const override { return m_sizes.minimum; }
    CSize GetBestSize() const override { return m_sizes.best; }
    CSize GetDreamSize() const override { return m_sizes.dream; }
    /// The size that the window last had when it floated, or when it was docked.
    const CSize& GetSize(bool bFloating) const { return bFloating ? m_sizeFloating : m_sizeDocked; }

    /// The sizes are scaled to the screen if the pane is in a farm that scales.
    void SetSize(const CSize& minimum, const CSize& best, const CSize& dream);
    /// Goes back to the sizes that the pane was constructed with.
    void ResetSize();
    /// A size below the minimum is ignored.
    void SetBestSize(const CSize& size) override;
    void SetRect(const CRect& rect) override;

    bool IsFixedSize(bool bHonourFarm) const override;
    /// Either way, the best and the dream size become the minimum.
    void SetAsFixedSize(bool bFixed);
    /// Sets all three sizes, and lays out.
    void SetFixedSize(const CSize& size);

    /// When room is short, the shed whose front pane has the highest order collapses first.
    int GetAutoCollapseOrder() const { return m_nAutoCollapseOrder; }
    void SetAutoCollapseOrder(int nOrder) { m_nAutoCollapseOrder = nOrder; }

    // ---- Dragging and dropping. A drop on a pane's tab lands in front of it.

    void Accept(Visitor& visitor) override { visitor.VisitPane(*this); }
    void AssertOk() const override;
    bool IsShed() const override { return false; }
    void CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize) override;
    void MovePanesIntoShed(Shed& dest, const Pane* pBefore) override;
    bool CanAcceptDrop(int nCode, DragSource& source) const override;
    void AcceptDrop(int nCode, DragSource& source) override;
    void GetDragRect(int nCode, const CSize& size, CRect& rect) override;

    /// The pane's entry in a layout. A derived pane may add values of its own.
    virtual bool GetProperties(IClassProperty* pNode) const;
    virtual bool SetProperties(IClassProperty* pNode);

    /// Gives the pane's controls the keyboard handling of a dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// The offset that brings a screen rectangle into the work area of the nearest monitor.
    static CPoint CheckOnScreen(const CRect& rect);

    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    friend class Farm;
    friend class Shed;

    struct Sizes
    {
        CSize minimum;
        CSize best;
        CSize dream;
    };

    Shed*& ShedOfKind(bool bFloating) { return bFloating ? m_pFloatingShed : m_pDockShed; }
    /// Makes a shed the pane's docked or floating one, and leaves the one that it replaces.
    void TakePlaceIn(Shed& shed, bool bActivate);
    void ForgetShed(const Shed& shed);
    /// Makes the window a child of another, or of none.
    void MoveWindowInto(CWnd* pParent);
    /// Hides the window and leaves it with the main frame, where no shed can destroy it.
    void ParkIn(CWnd* pMainFrame);
    /// After a load: a pane of which there is only a ghost moves into the ghost's place.
    void SettleInShed();
    bool FloatInNewFrame();
    void SwitchShed(bool bFloating);
    void ShrinkToMinimum();

    int m_nId;
    int m_nIconIndex;
    int m_nAutoCollapseOrder = -1;
    bool m_bFixedSize = false;
    bool m_bFloating = false;
    bool m_bVisible = true;
    bool m_bOldVisibility = true;
    bool m_bScaled = false; ///< The sizes are in the screen's pixels already.
    Sizes m_sizes;
    Sizes m_constructionSizes;
    CSize m_sizeDocked;
    CSize m_sizeFloating;
    Shed* m_pDockShed = nullptr;
    Shed* m_pFloatingShed = nullptr;
    CBrush m_dialogBrush;
    COLORREF m_background = 0;
};

} // namespace GAX::Dock
