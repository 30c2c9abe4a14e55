#pragma once

#include <OrvelCommon/KTBitmap.h>
#include <OrvelUI/dock/DockArea.h>

class CDC;
class KTStyleClass;

namespace GAX::Dock
{

/// Paints all of the dock but the host's panes, and gives the metrics by which it is laid out. A host that derives from
/// it and hands it to Farm::SetCustomRenderer changes the look of the whole dock.
///
/// It draws with the skins below the style "studio", with the colours of the theme library, or with the system's.
/// Splitters, grippers and buttons prefer a skin; title bands and accordion headers prefer the theme library.
///
/// Copies share their images.
class ORVELUI_API Renderer
{
public:
    /// A renderer that is made while the menu button is skinned has no button images of its own, even after that skin
    /// has gone.
    explicit Renderer(Farm* pFarm);
    Renderer(const Renderer&) = default;
    Renderer& operator=(const Renderer&) = default;
    virtual ~Renderer();

    virtual void SetFarm(Farm* pFarm) { m_pFarm = pFarm; }

    // ---- Colours

    /// Works out every colour afresh, over those that have been set. The host calls it when the system's colours or the
    /// visual style change, and then repaints.
    virtual void OnThemeChanged();

    /// The middle of a title band, and the face of a field's gripper.
    virtual DWORD GetHolderColour() const { return m_colours.holder; }
    /// The top and the bottom of a title band.
    virtual DWORD GetTitleColour() const { return m_colours.title; }
    /// For hosts; the dock draws nothing in it.
    virtual DWORD GetDkHilightColour() const { return m_colours.darkHighlight; }
    /// The right line between two tabs, and the face of a hot gripper.
    virtual DWORD GetLtHilightColour() const { return m_colours.lightHighlight; }
    /// The left line between two tabs.
    virtual DWORD GetDkShadowColour() const { return m_colours.darkShadow; }
    /// The skin's, if the style of panes has one.
    virtual DWORD GetBorderColour() const;

    void SetHolderColour(DWORD colour) { m_colours.holder = colour; }
    void SetTitleColour(DWORD colour) { m_colours.title = colour; }
    void SetDkHilightColour(DWORD colour) { m_colours.darkHighlight = colour; }
    void SetLtHilightColour(DWORD colour) { m_colours.lightHighlight = colour; }

    // ---- Metrics, in pixels, which grow with the screen's resolution as the text does

    /// The room above the tabs, and before the first.
    virtual int GetTabTopMargin() const;
    virtual int GetTabMargin() const;
    /// What a tab's least width adds to its content.
    virtual int GetTabPadding() const;
    /// The thickness of a paddock's splitter, and of a field's.
    virtual int GetSplitterLength() const;
    virtual int GetFieldSplitterLength() const;
    /// The height of a shed's band, and of an accordion's header, below the top margin.
    virtual int GetTitleLength() const;
    virtual int GetAccordionTitleLength() const;
    virtual int GetButtonSize() const;

    // ---- Fields and paddocks

    virtual void DrawFieldBkgnd(CDC& dc, CRect& rc);
    /// Three dots, in a row or else in a column.
    virtual void DrawGripper(CDC& dc, const CRect& rc, bool bHorizontalStrip);
    /// `bVertical` says that the paddock stacks its children, so that the splitter lies flat.
    virtual void DrawPaddockSplitter(CDC& dc, const CRect& rc, bool bVertical);
    /// The gripper's arrow points the way that a click on it would move the splitter.
    virtual void DrawFieldSplitter(CDC& dc, const CRect& rcStrip, FieldEdge edge, bool bMinimised, bool bHot);
    /// Where a field's splitter has its gripper.
    virtual CRect GetGripperRect(CRect rcStrip, bool bHorizontalStrip);

    // ---- Sheds. The unnamed flags are there for derived sheds and renderers to agree on.

    /// A skin may give the band another look while its first tab is in front. The shed says so before it paints.
    bool IsFirstTabSelected() const { return m_bFirstTabSelected; }
    void SetFirstTabSelected(bool bSelected) { m_bFirstTabSelected = bSelected; }

    /// The band: behind tabs with an empty text, or else with a title that ends at `nTextRight`.
    virtual void DrawShedTitle(bool bCollapsed, CDC& dc, const CRect& rc, bool, CString& strText, int nTextRight,
                               bool bDrawGripper);
    /// The same with a gripper and the title of a pane, which may be null.
    virtual void DrawShedTitle(bool bCollapsed, CDC& dc, const CRect& rc, bool, Pane* pPane, int nTextRight);
    /// Without a pane, only the tab's face is drawn.
    virtual void DrawShedTab(CDC& dc, const CRect& rc, bool bFront, Pane* pPane);
    /// The same, widened to the left or to the right if a content of that width would not fit.
    virtual void DrawShedTab(CDC& dc, const CRect& rc, bool bFront, Pane* pPane, int nMinContent, bool bGrowLeft);
    /// The lines after a tab; the front tab has none.
    virtual void DrawShedTabSeparator(CDC& dc, const CRect& rcTab, bool bFront);
    /// A plainer band, for derived sheds.
    virtual void DrawShedTabHolder(CDC& dc, const CRect& rc);

    virtual void DrawShedCloseButton(CDC& dc, const CRect& rc, bool bHover, bool bPressed, bool);
    /// The menu button.
    virtual void DrawShedTabControlButton(CDC& dc, const CRect& rc, bool bHover, bool bPressed, bool, bool);
    /// A triangle that points down or to the left, for derived sheds.
    virtual void DrawShedExpandedButton(CDC& dc, const CRect& rc, bool bHover, bool bPressed, bool, bool bExpanded);

    // ---- Accordions

    /// Every header but the front pane's is "collapsed". The title's left is measured from the shed, not from `rc`.
    virtual void DrawAccordionHeader(bool bCollapsed, CDC& dc, const CRect& rc, CString& strText, int nTextRight,
                                     bool bDrawGripper);
    /// A header that stands upright, with a title that reads downwards. It has no skin.
    virtual void DrawVerticalAccordionHeader(CDC& dc, const CRect& rc, CString& strText, int nTextBottom,
                                             bool bDrawGripper);

protected:
    Farm* GetFarm() const { return m_pFarm; }

    Kernel::CPtr<KTBitmap> GetPngArrowUp() const { return m_pArrowUp; }
    Kernel::CPtr<KTBitmap> GetPngArrowDown() const { return m_pArrowDown; }
    Kernel::CPtr<KTBitmap> GetPngArrowLeft() const { return m_pArrowLeft; }
    Kernel::CPtr<KTBitmap> GetPngArrowRight() const { return m_pArrowRight; }

private:
    struct Colours
    {
        COLORREF holder;
        COLORREF title;
        COLORREF lightHighlight;
        COLORREF darkHighlight;
        COLORREF darkShadow;
        COLORREF border;
        COLORREF themeTitleTop;
        COLORREF themeTitleBottom;
        COLORREF frontTabTop;
        COLORREF frontTabBottom;
        COLORREF tabText;
        COLORREF frontTabText;
        COLORREF splitter;
        COLORREF glowEdge;
        COLORREF glowCentre;
    };

    static Colours GetSystemColours();
    static void TakeThemeColours(Colours& colours);

    void DrawSplitterFace(CDC& dc, const CRect& rc, const KTStyleClass& skin) const;
    void DrawGripperGlow(CDC& dc, const CRect& rcStrip, const CRect& rcGripper, bool bHorizontalStrip) const;
    void DrawGripperFace(CDC& dc, const CRect& rcGripper, bool bHot) const;
    void DrawGripperArrow(CDC& dc, const CRect& rcGripper, FieldEdge towards, bool bHot) const;

    void DrawThemedBand(CDC& dc, const CRect& rc) const;
    void DrawPlainBand(CDC& dc, const CRect& rc) const;
    void DrawBandWithoutTheme(CDC& dc, const CRect& rc, const KTStyleClass& collapsed, const KTStyleClass& skin) const;
    void DrawFrontTabFace(CDC& dc, const CRect& rc) const;
    int DrawTabIcon(CDC& dc, const CRect& rc, const Pane& pane) const;
    void DrawButtonImage(CDC& dc, const CRect& rc, int nFirstImage, bool bHover, bool bPressed) const;

    Farm* m_pFarm;
    bool m_bFirstTabSelected = false;
    Colours m_colours{};
    Kernel::CPtr<KTBitmap> m_pArrowUp;
    Kernel::CPtr<KTBitmap> m_pArrowDown;
    Kernel::CPtr<KTBitmap> m_pArrowLeft;
    Kernel::CPtr<KTBitmap> m_pArrowRight;
    Kernel::CPtr<KTBitmap> m_pButtonStrip; ///< Null if the buttons were skinned when the renderer was made.
};

} // namespace GAX::Dock
