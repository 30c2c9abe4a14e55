#pragma once

#include <OrvelFramework/DC.h>

/// An outline that is inverted straight on the screen during a drag. While it is open no window paints, since that
/// would leave pieces of the outline behind.
class ORVELFRAMEWORK_API ScreenOutline
{
public:
    struct Shape
    {
        CRect rect;
        CSize thickness;
        bool bHalftone = true; ///< As against solid.
    };

    ScreenOutline();
    ~ScreenOutline() { Close(); }
    ScreenOutline(const ScreenOutline&) = delete;
    ScreenOutline& operator=(const ScreenOutline&) = delete;

    /// Replaces the outline that is showing.
    void Show(const Shape& shape);
    /// Removes the outline and gives the screen back.
    void Close();

    /// For drawing of another shape, which the caller must remove again.
    CDC& GetDC() { return m_dc; }

private:
    bool m_bLocked;
    CDC m_dc;
    Shape m_shown;
};
