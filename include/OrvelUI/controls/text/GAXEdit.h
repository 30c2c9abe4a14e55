#pragma once

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

/// A search or filter box: one line in a rounded frame, with a cross at its right end. It acts neither on the cross nor
/// on Escape and Enter, but tells its parent of them with WM_NOTIFY.
class ORVELUI_API GAXEdit : public CEdit
{
    DECLARE_DYNAMIC(GAXEdit)

public:
    enum NOTIFY_MSG : UINT
    {
        NM_EDIT_ESCAPE = 0, ///< Escape, or a press on the cross.
        NM_EDIT_RETURN = 1
    };

    /// The flag of CreateEx that gives the edit its cross.
    static constexpr DWORD kClearButton = 0x1;

    GAXEdit();

    /// With the cross.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;
    using CEdit::CreateEx;
    BOOL CreateEx(DWORD dwFlags, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    /// Lets only A to Z in either case, digits and the full stop be typed.
    void SetCodeOnly(bool bCodeOnly) { m_bCodeOnly = bCodeOnly; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// Answers what the parent answers.
    LRESULT SendNotify(NOTIFY_MSG code);
    /// Narrows the window's rectangle to that of the cross, which is empty when there is none.
    void GetClearRect(CRect& rect) const;
    /// Draws the frame and the cross, in window coordinates.
    void Paint(CDC* pDC);
    void DrawClear(CDC* pDC, const CRect& rect, bool bHot);

    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    LRESULT OnNcHitTest(CPoint ptScreen);
    void OnNcLButtonDown(UINT nHitTest, CPoint ptScreen);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint ptScreen);
    void OnNcMouseMove(UINT nHitTest, CPoint ptScreen);
    void OnNcMouseLeave();
    void OnNcPaint();
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    void OnChar(UINT nChar, UINT nRepeat, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    CRect FrameRect() const;
    CRect LineRect(CRect rcWindow) const;
    int ClearWidth() const;

    DWORD m_dwFlags = 0;
    bool m_bClearHot = false;
    bool m_bCodeOnly = false;
    Kernel::CPtr<KTBitmap> m_pClearImage;
};
