#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// A progress bar of separate segments that run from one colour to another, with the window text centred over them. A
/// bar of one colour takes the look of the visual style instead. The range is at first 0 to 9.
class ORVELUI_API GAXProgressCtrl : public CWnd
{
public:
    /// The control identifier of every such bar.
    static constexpr UINT kControlID = 3011;

    GAXProgressCtrl();

    BOOL Create(const CWnd* pParent, DWORD dwStyle, CRect rc);

    /// These three answer FALSE, and change nothing, when the position would lie outside the range.
    BOOL SetRange(long nMin, long nMax);
    BOOL SetRangePos(long nMin, long nMax, long nPos);
    BOOL SetPos(long nPos);
    void GetRange(long& nMin, long& nMax) const;
    long GetPos() const { return m_nPos; }

    void SetStep(long nStep) { m_nStep = nStep; }
    /// Advances by the step. What goes beyond the maximum is counted from the minimum again.
    void StepIt();

    void SetTextColour(COLORREF colour);
    /// The bar makes a copy of its own.
    void SetTextFont(const CFont* pFont);
    void SetProgressColour(COLORREF colour) { SetProgressColour(colour, colour); }
    void SetProgressColour(COLORREF start, COLORREF end);

    void PreSubclassWindow() override;

protected:
    void Paint(CDC& target);

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CFont m_font;
    long m_nMin = 0;
    long m_nMax = 9;
    long m_nStep = 1;
    long m_nPos = 0;
    COLORREF m_crText = RGB(255, 0, 0);
    COLORREF m_crStart = RGB(255, 0, 0);
    COLORREF m_crEnd = RGB(0, 0, 255);
    CRect m_rcClient;

private:
    /// All that the drawing of the bar depends on, apart from its colours.
    struct Segments
    {
        CSize size;
        int nFilled = 0;
        /// A narrower one at the right end is included.
        int nTotal = 0;
        /// The position is the maximum, which alone fills that narrower one.
        bool bComplete = false;

        bool operator==(const Segments&) const = default;
    };

    Segments CalculateSegments() const;
    void MoveTo(long nPos);
    COLORREF SegmentColour(int nSegment, int nTotal) const;
    void DrawCaption(CDC& dc);
};
