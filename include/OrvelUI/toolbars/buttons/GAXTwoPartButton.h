#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/toolbars/buttons/GAXFlyoutButton.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButton.h>

#include <memory>

#include <vsstyle.h>

/// A split button: a main part that behaves like a plain button, and a narrow drop-down part with an arrow on its
/// right. A press on the drop-down part acts at once: this kind sends its command with notification code 1 to the
/// toolbar's owner (`ON_CONTROL(1, ID, handler)`), which typically shows a menu; the toolbar takes no capture.
/// Style TBBS_WHOLEDROPDOWN makes the whole button its drop-down part.
class ORVELUI_API GAXTwoPartButton : public virtual GAXToolBarButton
{
public:
    /// The type number (`GetType`) of split buttons, and of flyout buttons too.
    static constexpr int kType = 1;

    GAXTwoPartButton() { m_nType = kType; }
    GAXTwoPartButton(const GAXTwoPartButton&) = default;
    GAXTwoPartButton& operator=(const GAXTwoPartButton&) = default;
    ~GAXTwoPartButton() override = default;

    /// The extra words are not used.
    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    void SetMode(int nMode) override;
    void AdjustSize() override;
    int BtnPressDown(CPoint pt) override;
    void BtnPressMouseMove(CPoint pt) override;
    UINT BtnPressUp(CPoint pt) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    /// Moves the image; no repaint.
    void SetFaceNudge(CSize szNudge) { m_szFaceNudge = szNudge; }
    int GetDropPartWidth() const { return m_nDropWidth; }

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXTwoPartButton;

protected:
    /// The drop-down part was pressed.
    virtual void OnDropDown();
    /// Whether the point lies in the main part or, with `bDropPart`, in the drop-down part; right and bottom edges
    /// are outside.
    bool PointInButton(const CPoint& pt, bool bDropPart) const;

    using GAXToolBarButton::DrawButtonFace;
    void DrawButtonFace(CDC* pDC) override;
    void DrawButtonBackground(CDC* pDC) override;
    int GetButtonThemePart() const override { return TP_SPLITBUTTON; }

    int m_bDropPressed = 0;
    int m_nDropWidth = 0;
    CSize m_szFaceNudge{0, 0};
};

/// A split button with a bar of the selected colour under its image: white with a black frame while none is
/// selected.
class ORVELUI_API GAXTwoPartColourButton : public GAXTwoPartButton
{
public:
    static constexpr int kType = 2;

    GAXTwoPartColourButton() { m_nType = kType; }
    GAXTwoPartColourButton(const GAXTwoPartColourButton& other);
    GAXTwoPartColourButton& operator=(const GAXTwoPartColourButton& other);
    ~GAXTwoPartColourButton() override = default;

    GAXToolBarButtonClass* GetButtonClass() const override;
    /// Null selects none. Repaints only when the colour changes.
    void SetSelectedColour(const DWORD* pColour);
    const COLORREF* GetSelectedColour() const { return m_pColour.get(); }

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXTwoPartColourButton;

protected:
    using GAXTwoPartButton::DrawButtonFace;
    void DrawButtonFace(CDC* pDC) override;

private:
    void RedrawColour();
    /// Four pixels high across the image's bottom edge.
    CRect GetColourRect() const;

    std::unique_ptr<COLORREF> m_pColour;
};

/// A split button whose drop-down part has a flyout of sub-buttons. Map words: 0 the flyout's toolbar resource,
/// 1 the columns, 2 the command of a fixed face (0: the face shows the chosen sub-button).
class ORVELUI_API GAXTwoPartFlyoutButtonBase : public GAXTwoPartButton, public GAXFlyoutButtonBase
{
public:
    GAXTwoPartFlyoutButtonBase();
    ~GAXTwoPartFlyoutButtonBase() override;

    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    using GAXFlyoutButtonBase::Init;
    int OnToolHitTest(CPoint pt, TOOLINFOW* pTI) const override { return GAXFlyoutButtonBase::OnToolHitTest(pt, pTI); }

    /// A fixed face with that command's image. Neither repaints.
    void SetStaticBtnFaceBitmap(UINT nID);
    void SetDynamicBtnFaceBitmap();

protected:
    void OnDropDown() override = 0;
    std::pair<HBITMAP, CPoint> GetBitmap() const override = 0;
    /// The image of the chosen sub-button or of the fixed face; `pszSource` names the kind in a report.
    std::pair<HBITMAP, CPoint> FlyoutFace(const char* pszSource) const;

    UINT m_nStaticFace = 0;
    int m_bDynamicFace = 0;
};

/// A split button whose drop-down part opens its flyout; the main part gives its own command.
class ORVELUI_API GAXTwoPartFlyoutButton : public GAXTwoPartFlyoutButtonBase
{
public:
    GAXTwoPartFlyoutButton();
    ~GAXTwoPartFlyoutButton() override;

    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXTwoPartFlyoutButton;

protected:
    void OnDropDown() override;
    std::pair<HBITMAP, CPoint> GetBitmap() const override;
};

/// A split button that shows a flyout's chosen sub-button on its face, while its drop-down part sends the code-1
/// command as GAXTwoPartButton does.
class ORVELUI_API GAXTwoPartButtonDynamicFace : public GAXTwoPartFlyoutButtonBase
{
public:
    GAXTwoPartButtonDynamicFace();
    ~GAXTwoPartButtonDynamicFace() override;

    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXTwoPartButtonDynamicFace;

protected:
    void OnDropDown() override;
    std::pair<HBITMAP, CPoint> GetBitmap() const override;
};
