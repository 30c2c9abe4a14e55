#pragma once

#include <OrvelUI/dock/DockAccordionBitmapWindow.h>
#include <OrvelUI/dock/DockShed.h>

namespace GAX::Dock
{

/// A shed with a header for each visible pane in place of tabs. The front pane lies between two groups of headers: the
/// leading one ends with its own, and the trailing one is packed against the far end. When another pane is selected the
/// contents slide, unless the farm's flyout style asks for no animation.
///
/// It shows neither button unless it is told to.
class ORVELUI_API AccordionShed : public Shed
{
    DECLARE_SERIAL(AccordionShed)

public:
    AccordionShed() : AccordionShed(Accordion::Stacked) {}
    explicit AccordionShed(Accordion::tagAccordionOrientation orientation);

    Accordion::tagAccordionOrientation GetOrientation() const { return m_orientation; }
    /// A change is laid out at once.
    void SetOrientation(Accordion::tagAccordionOrientation orientation);

    /// Opens the pane of a header. An index or a pane for which there is none is ignored.
    virtual void SelectPane(unsigned int nIndex);
    virtual void SelectPane(Pane& pane);

    void UpdateLayout() override;
    /// The new accordion has the orientation that the farm's factory gives it.
    void CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize) override;
    bool GetProperties(IClassProperty* pNode) const override;
    bool SetProperties(IClassProperty* pNode) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    void CalculateTabBBoxes() override;
    void OnTabPressed(Pane& pane) override { SelectPane(pane); }

    virtual void SelectPaneNoValidation(Pane& pane);
    /// Copies the headers into their two groups.
    virtual void GetAccordionTabInfos(std::vector<tabInfo>& leading, std::vector<tabInfo>& trailing);
    virtual void Paint(CDC& dc, const CRect& clip);

    /// The part of the shed that slides in a switch from one pane to another, with its direction and the number of
    /// headers that change their group; either pointer may be null. Empty, with those two untouched, when nothing
    /// moves.
    CRect GetBitmapWindowArea(Pane& oldPane, Pane& newPane, Accordion::tagAccordionAnimationDirection* pDirection,
                              unsigned* pnHeaders);

    void OnPaint();
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    struct Slide;

    bool IsStacked() const { return m_orientation != Accordion::SideBySide; }
    int GetHeaderThickness() const;
    /// The part of the shed between two positions in its direction.
    CRect GetSection(int nFrom, int nTo) const;
    int StartOf(const CRect& rect) const { return IsStacked() ? rect.top : rect.left; }
    int EndOf(const CRect& rect) const { return IsStacked() ? rect.bottom : rect.right; }
    int GetExtent() const { return IsStacked() ? m_rect.Height() : m_rect.Width(); }
    CRect GetRoomBetweenGroups() const;

    void DrawFrame(CDC& dc);
    void DrawHeaders(CDC& dc);

    bool IsAnimated() const;
    std::unique_ptr<CBitmap> TakePicture();
    Slide PrepareSlide(Pane& pane);
    void StartSlide(Slide slide);
    void CloseFrontPane();

    CRect m_rectLeading;
    CRect m_rectTrailing;
    Accordion::tagAccordionOrientation m_orientation;
    AccordionBitmapWindow m_slideWindow;
};

} // namespace GAX::Dock
