#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <memory>

namespace GAX::Dock
{

namespace Accordion
{

/// Layouts store these numbers.
enum tagAccordionOrientation : int
{
    Stacked = 0,
    SideBySide = 1
};

/// The way that the contents move when another pane is selected.
enum tagAccordionAnimationDirection : int
{
    TowardsFarEnd = 0, ///< Down, or to the right.
    TowardsNearEnd = 1
};

} // namespace Accordion

/// Covers an accordion while one pane slides away and another comes in, and shows pictures of the two. Give it the
/// pictures and the geometry, and create it: the window runs the slide and destroys itself. The object can then be used
/// again.
class ORVELUI_API AccordionBitmapWindow : public CWnd
{
    DECLARE_DYNAMIC(AccordionBitmapWindow)

public:
    /// Asks for a twentieth of the distance at each tick.
    static constexpr int kAutomaticStep = -1;

    /// The whole shed before the switch, and after it. With `bOwned` the window deletes the picture when it gets
    /// another, or goes.
    void SetOldImage(CBitmap* pImage, bool bOwned) { m_oldImage.Set(pImage, bOwned); }
    void SetNewImage(CBitmap* pImage, bool bOwned) { m_newImage.Set(pImage, bOwned); }

    /// The part of the shed that slides.
    void SetArea(const CRect& area) { m_area = area; }
    /// The extent of the headers that go along with the old content, and stay in the area.
    void SetOffset(int nOffset) { m_nOffset = nOffset; }
    void SetOrientation(Accordion::tagAccordionOrientation orientation) { m_orientation = orientation; }
    void SetDirection(Accordion::tagAccordionAnimationDirection direction) { m_direction = direction; }
    /// With AW_SLIDE or AW_BLEND the new content follows the old one in; with neither it lies still and is uncovered.
    void SetAnimationStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    /// In pixels for each tick.
    void SetStep(int nStep) { m_nStep = nStep; }

    /// How far the old content has moved; negative towards the near end.
    int GetPosition() const { return m_nPosition; }

protected:
    int OnCreate(CREATESTRUCT* pCreate);
    void OnTimer(UINT_PTR nTimer);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    struct Image
    {
        void Set(CBitmap* pNew, bool bOwned);

        CBitmap* pBitmap = nullptr;
        std::unique_ptr<CBitmap> pOwned;
    };

    int GetDistance() const;
    /// A displacement in the direction of the accordion.
    CSize Along(int nPixels) const;
    void DrawSlide(CDC& dc, const CRect& clip) const;
    void DrawMissingImage(CDC& dc, const CRect& rect) const;

    Image m_oldImage;
    Image m_newImage;
    CRect m_area;
    Accordion::tagAccordionOrientation m_orientation = Accordion::Stacked;
    Accordion::tagAccordionAnimationDirection m_direction = Accordion::TowardsFarEnd;
    DWORD m_dwStyle = 0;
    int m_nOffset = 0;
    int m_nPosition = 0;
    int m_nStep = kAutomaticStep;
};

} // namespace GAX::Dock
