#pragma once

// What the renderer and the sheds draw with.

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>

namespace GAX::Dock
{

/// The side of a shed's button on a screen of 96 DPI, and of the images in the smaller strip of buttons.
constexpr int kButtonSize = 11;
constexpr int kButtonImageSize = 13;

/// The style below which all of the dock's skins lie.
inline KTStyleClass& StudioStyle()
{
    return KTStyleClass::GetInstance()["studio"];
}

/// Skinned panes have no frame, and the bands above them no outline.
inline bool ArePanesSkinned()
{
    return StudioStyle()["pane"].IsBackgroundAvailable();
}

/// False, with nothing drawn, for a style without a background.
inline bool DrawSkin(CDC& dc, const CRect& rc, const KTStyleClass& skin)
{
    if (!skin.IsBackgroundAvailable())
        return false;
    skin.DrawBackground(&dc, rc);
    return true;
}

/// Selects a solid pen of one pixel until the end of the scope.
class ScopedPen
{
public:
    ScopedPen(CDC& dc, COLORREF colour) : m_pen(PS_SOLID, 1, colour), m_selection(dc, m_pen) {}

private:
    CPen m_pen;
    ScopedSelect m_selection;
};

/// The same for a solid brush.
class ScopedBrush
{
public:
    ScopedBrush(CDC& dc, COLORREF colour) : m_brush(colour), m_selection(dc, m_brush) {}

private:
    CBrush m_brush;
    ScopedSelect m_selection;
};

/// Its last point is left out.
struct Line
{
    CPoint from;
    CPoint to;
};

inline void DrawLine(CDC& dc, const Line& line, COLORREF colour)
{
    const ScopedPen pen(dc, colour);
    dc.MoveTo(line.from);
    dc.LineTo(line.to);
}

/// The two lines that separate a tab from the next.
inline Line SeparatorShadow(const CRect& rcTab)
{
    return {{rcTab.right - 2, rcTab.top + 2}, {rcTab.right - 2, rcTab.bottom - 4}};
}

inline Line SeparatorHighlight(const CRect& rcTab)
{
    const Line shadow = SeparatorShadow(rcTab);
    return {shadow.from + CSize(1, 1), shadow.to + CSize(1, 1)};
}

inline bool Meet(const CRect& a, const CRect& b)
{
    return !(a & b).IsRectEmpty();
}

} // namespace GAX::Dock
