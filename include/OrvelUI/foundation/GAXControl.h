#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTWndT.h>

/// The base of the library's custom child controls. A control can be created, subclassed onto a dialog item or put in
/// place of one; it draws with a font of its own, and its client edge follows the visual style.
class ORVELUI_API GAXControl : public KTWndT<CWnd>
{
    DECLARE_DYNAMIC(GAXControl)

public:
    GAXControl();

    /// Destroys the parent's child `nID` and takes over its text, place, styles and identifier. False when there is no
    /// such child.
    bool CreateFromStatic(CWnd* pParent, UINT nID);
    /// Creates a visible tab stop without a size.
    bool FastCreate(CWnd* pParent, UINT nID);

    /// The GUI font at first. The font stays the caller's, and setting it does not repaint.
    virtual CFont* GetFont() const { return m_pFont; }
    virtual void SetFont(CFont* pFont) { m_pFont = pFont; }
    /// The extent of one line of text in that font.
    CSize GetFontSize(const CString& text) const;

    using CWnd::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU hMenuOrID, LPVOID pParam = nullptr) override;
    void PreSubclassWindow() override;

protected:
    /// Runs once for each window, whether it was created or subclassed.
    virtual void OnInitialise() {}

    int OnCreate(CREATESTRUCT* pCreate);
    void OnNcPaint();

    DECLARE_MESSAGE_MAP()

private:
    CFont* m_pFont;
};
