#pragma once

#include <OrvelUI/foundation/BoxWnd.h>
#include <OrvelUI/foundation/GAXMouseWheelScroller.h>

namespace Showcase
{
/// A box window whose content is larger than it is, and scrolls with its bars, the wheel and the middle button.
class Sheet : public GAX::BoxWnd
{
public:
    Sheet(COLORREF background, const CString& strHint);

    /// The parent of the boxes that scroll.
    GAX::Box& Content() { return m_content; }
    void SetExtent(CSize extent);
    void ScrollBy(CSize step);
    /// Scrolls as little as it takes to show a rectangle of the content.
    void Reveal(const CRect& rect);

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nCode, UINT nPos, CScrollBar*) { ScrollBy({StepFor(SB_HORZ, nCode, nPos), 0}); }
    void OnVScroll(UINT nCode, UINT nPos, CScrollBar*) { ScrollBy({0, StepFor(SB_VERT, nCode, nPos)}); }
    void OnMButtonDown(UINT nFlags, CPoint pt) { m_scroller.OnMButtonDown(this, nFlags, pt); }

    DECLARE_MESSAGE_MAP()

private:
    class Backdrop : public GAX::Box
    {
    public:
        Backdrop(Sheet& sheet, COLORREF colour, const CString& strHint);

    private:
        void OnDraw(CDC& dc) const override;
        Box* HitTest(CPoint pt) override;
        void OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
        HICON GetCursorAndHint(CPoint pt, CString& strHint) const override;

        Sheet& m_sheet;
        COLORREF m_colour;
        CString m_strHint;
    };

    int StepFor(int nBar, UINT nCode, int nPos) const;

    Backdrop m_content;
    CSize m_extent;
    GAXMouseWheelScroller m_scroller;
};
} // namespace Showcase
