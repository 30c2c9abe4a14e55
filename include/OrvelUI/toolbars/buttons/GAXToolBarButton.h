#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/String.h>
#include <OrvelFramework/Wnd.h>

#include <uxtheme.h>

#include <utility>

class CDC;
class GAXBitmapManager;
class GAXToolBar;
class GAXToolBarButton;

// The style word of a toolbar button. The upper bits are the framework's button states.
constexpr UINT TBBS_SEPARATOR = 0x1;
constexpr UINT TBBS_CHECKBOX = 0x2;
constexpr UINT TBBS_WHOLEDROPDOWN = 0x80; ///< A split button's whole face opens its drop-down.
constexpr UINT TBBS_DROPDOWN = 0x100;
constexpr UINT TBBS_RAISED = 0x200;
constexpr UINT TBBS_TEXT = 0x400;
constexpr UINT TBBS_IMAGE = 0x800;
constexpr UINT TBBS_INDICATOR = 0x1000;
constexpr UINT TBBS_CONTAINER = 0x2000;
constexpr UINT TBBS_CONFIGFOCUS = 0x4000;
constexpr UINT TBBS_CHECKED = 0x10000;
constexpr UINT TBBS_PRESSED = 0x20000;
constexpr UINT TBBS_DISABLED = 0x40000;
constexpr UINT TBBS_HIDDEN = 0x80000;
constexpr UINT TBBS_INDETERMINATE = 0x100000;
constexpr UINT TBBS_WRAPPED = 0x200000;
constexpr UINT TBBS_FLYOUTTIPS = 0x40000000;
constexpr UINT TBBS_TEXTLEFT = 0x80000000; ///< The text starts near the left edge instead of being centred.

/// The factory of one kind of button. A host's button map names a kind by the address of its record, which every kind
/// has as `class` followed by its name.
struct ORVELUI_API GAXToolBarButtonClass
{
    GAXToolBarButton* (*m_pfnCreateButton)();

    /// A new button of the kind; null when making it failed.
    GAXToolBarButton* CreateButton() const;
};

/// One item of a GAXToolBar: a command button, a separator, or a kind derived from this one. The toolbar owns it,
/// places it, and runs the press protocol through it; the button sizes and draws itself.
///
/// Queries that need the toolbar answer 0, or do nothing, while the button sits on no GAXToolBar.
class ORVELUI_API GAXToolBarButton
{
public:
    GAXToolBarButton() = default;
    GAXToolBarButton(const GAXToolBarButton&) = default;
    GAXToolBarButton& operator=(const GAXToolBarButton&) = default;
    virtual ~GAXToolBarButton() = default;

    /// Stores style, toolbar and command, loads the text and takes the natural size. The extra words come from the
    /// button map, or are null; they are for the kinds.
    virtual int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra);
    virtual void SetToolBar(GAXToolBar* pToolBar);
    virtual void SetPos(CPoint& pt) { m_pt = pt; }
    virtual void SetWidth(int nWidth) { m_nWidth = nWidth; }
    virtual void SetHeight(int nHeight) { m_nHeight = nHeight; }
    /// Leaves a separator's style alone.
    virtual void SetStyle(UINT nStyle);
    virtual void SetID(UINT nID);
    /// 0 horizontal, else vertical. Takes the natural size again.
    virtual void SetMode(int nMode);
    /// Keeps the size.
    virtual void SetButtonText(const CString& strText);
    virtual void SetTextColour(COLORREF colour);
    virtual void SetType(int nType) { m_nType = nType; }
    virtual bool IsAnimated() const { return false; }
    virtual bool NeedsAnimationRedraw() const { return false; }
    virtual bool ShouldDrawBackground() const { return true; }
    virtual UINT GetID() const { return m_nID; }
    virtual UINT GetStyle() const { return m_nStyle; }
    virtual void GetItemRect(CRect& rc) const;
    /// 0 while hidden.
    virtual int GetWidth() const { return IsHidden() ? 0 : m_nWidth; }
    virtual int GetHeight() const { return IsHidden() ? 0 : m_nHeight; }
    virtual CWnd* GetToolBar() const { return m_pToolBar; }
    /// The width that the image and the text ask for.
    virtual int GetStandardBtnWidth() const;
    virtual int GetStandardBtnHeight() const;
    virtual int GetType() const { return m_nType; }
    virtual void AdjustSize();
    /// Only exactly 1 enables.
    virtual void Enable(int nEnable);

    // Each answers the masked bit, not 1.
    virtual int IsDisabled() const { return m_nStyle & TBBS_DISABLED; }
    virtual int IsChecked() const { return m_nStyle & TBBS_CHECKED; }
    virtual int IsRaised() const { return m_nStyle & TBBS_RAISED; }
    /// The indeterminate bit.
    virtual int IsDeterminate() const { return m_nStyle & TBBS_INDETERMINATE; }
    virtual int IsSeparator() const { return m_nStyle & TBBS_SEPARATOR; }
    virtual int IsHidden() const { return m_nStyle & TBBS_HIDDEN; }
    virtual int IsDropDown() const { return m_nStyle & TBBS_DROPDOWN; }
    virtual int IsText() const { return m_nStyle & TBBS_TEXT; }
    virtual int IsImage() const { return m_nStyle & TBBS_IMAGE; }
    virtual int IsIndicator() const { return m_nStyle & TBBS_INDICATOR; }
    virtual int IsWrapped() const { return m_nStyle & TBBS_WRAPPED; }
    virtual int IsContainer() const { return m_nStyle & TBBS_CONTAINER; }
    /// Whether the button hosts a window.
    virtual int IsWnd() const { return 0; }
    virtual int IsUsingFlyoutTips() const { return static_cast<int>(m_nStyle & TBBS_FLYOUTTIPS); }
    virtual int CanDrag() const { return m_nCanDrag; }
    /// Clears the first bits, then sets the second.
    virtual void ModifyStyle(UINT nRemove, UINT nAdd);
    /// Whether every bit of the mask is set.
    virtual bool TestStyle(UINT nMask) const { return (m_nStyle & nMask) == nMask; }
    /// A static button is shown and removed in place of being made and deleted.
    virtual void ShowStatic() {}
    virtual void RemoveStatic() {}
    virtual void DrawButton(CDC& dc);
    /// Non-zero when the press is taken.
    virtual int BtnPressDown(CPoint pt);
    virtual void BtnPressMouseMove(CPoint pt);
    /// The command when the point is still over the button (edges included), else 0.
    virtual UINT BtnPressUp(CPoint pt);
    /// The press ends without a command: the button no longer looks pressed.
    virtual void BtnPressCancel();
    virtual void BtnRaise(int bRaise);
    virtual void Invalidate(int bErase = FALSE) const;
    /// Fills a tool for the tooltip, whose text the caller frees, and answers the command.
    virtual int OnToolHitTest(CPoint pt, TOOLINFOW* pTI) const;
    virtual void BarStyleChanged(DWORD /*dwStyle*/) {}
    virtual void SysColorChange() {}
    /// Code 1: the data are two UINTs, the bits to set and the bits to clear.
    virtual void InformBtn(UINT nCode, void* pData);
    virtual void GetBtnInfo(BYTE* /*pSize*/, BYTE** /*ppData*/) const {}
    virtual void SetBtnInfo(BYTE /*nSize*/, BYTE* const /*pData*/) {}

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButton;

    /// The command images of the toolbar's manager; null, with a report, on another window.
    GAXBitmapManager* GetBitmapManager() const;
    void LockToolBar(bool bLock);
    int IsBarInConfigMode() const;
    int IsBarHorizontal() const;
    int GetStdBtnWidth() const;
    int GetStdBtnHeight() const;
    int GetImgWidth() const;
    int GetImgHeight() const;
    int GetSepWidth() const;
    int GetSepHeight() const;
    HTHEME GetThemeHandle() const;
    void SetAsStatic(bool bStatic) { m_bStatic = bStatic; }
    bool IsStatic() const { return m_bStatic; }
    void SetCanDrag(int bCanDrag) { m_nCanDrag = bCanDrag; }
    const CString& GetText() const { return m_strText; }
    CPoint GetPos() const { return m_pt; }

protected:
    /// The image for the state, and its corner in the bitmap.
    virtual std::pair<HBITMAP, CPoint> GetBitmap() const;
    virtual void LoadTextFromID();
    /// What is drawn and measured.
    virtual CString GetRenderText() const { return m_strText; }
    virtual void DrawSeparator(CDC& dc);
    virtual void DrawButtonFace(CDC* pDC, const CPoint& ptImage);
    /// Centres the image in the button.
    virtual void DrawButtonFace(CDC* pDC);
    virtual void DrawButtonFaceBitmap(CDC* pDC, int x, int y);
    virtual void DrawButtonBackground(CDC* pDC);
    virtual void DrawCustomisationFocus(CDC* pDC);
    /// The visual-style part: a plain button.
    virtual int GetButtonThemePart() const { return 1; }

public:
    /// The factory record of the kind; the last of the virtual operations, after the protected ones for drawing.
    virtual GAXToolBarButtonClass* GetButtonClass() const;

protected:
    CSize GetActualImgSize() const;
    /// The small drop-down arrow, the offsets in from the bottom-right corner.
    void DrawArrow(CDC* pDC, int dx, int dy);
    /// The toolbar, when the window is one.
    GAXToolBar* Bar() const;
    /// Pixels at the toolbar's resolution (the screen's on another window) for pixels at 96 DPI.
    int Scaled(int nPixels) const;

    CWnd* m_pToolBar = nullptr;
    CString m_strText;
    UINT m_nID = 0;
    UINT m_nStyle = 0;
    CPoint m_pt{-1, -1};
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nType = 0;
    COLORREF m_clrText = 0;
    bool m_bTextColourSet = false;
    bool m_bStatic = false;
    int m_nCanDrag = 1;
};

/// A button whose label is a string of its own, the first extra word of its map entry, while its tooltip stays the
/// command's.
class ORVELUI_API GAXSpecificTextToolBarButton : public GAXToolBarButton
{
public:
    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXSpecificTextToolBarButton;

protected:
    void LoadTextFromID() override;
    CString GetRenderText() const override;

    CString m_strSpecificText;
};
