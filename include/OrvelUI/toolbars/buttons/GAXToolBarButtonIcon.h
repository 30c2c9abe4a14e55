#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButton.h>

/// A button that shows one of two images of the command images and nothing else: the second while it is checked.
/// Its map words are the two image identifiers.
class ORVELUI_API GAXToolBarButtonIcon : public GAXToolBarButton
{
public:
    static constexpr int kType = 12;

    GAXToolBarButtonIcon();
    ~GAXToolBarButtonIcon() override;
    GAXToolBarButtonIcon(const GAXToolBarButtonIcon&) = default;
    GAXToolBarButtonIcon& operator=(const GAXToolBarButtonIcon&) = default;

    /// Sized to the command images with a margin, once the toolbar has them.
    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    /// The size that the button has.
    int GetStandardBtnWidth() const override { return m_nWidth; }
    int GetStandardBtnHeight() const override { return m_nHeight; }
    void DrawButton(CDC& dc) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    UINT GetImageID() const { return m_nImageID; }
    UINT GetCheckedImageID() const { return m_nCheckedImageID; }

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonIcon;

protected:
    UINT m_nImageID = 0;
    UINT m_nCheckedImageID = 0;
};

/// A button that shows a colour swatch with a small drop-down arrow, for a colour that the host keeps up to date.
class ORVELUI_API GAXToolbarColourButton : public GAXToolBarButton
{
public:
    ~GAXToolbarColourButton() override;

    /// Repaints the button, without erasing it.
    void SetColour(COLORREF colour);
    COLORREF GetColour() const { return m_colour; }
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolbarColourButton;

protected:
    void DrawButtonFace(CDC* pDC) override;

    COLORREF m_colour = 0;
};
