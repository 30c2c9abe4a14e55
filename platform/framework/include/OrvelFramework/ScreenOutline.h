#pragma once

#include <OrvelFramework/DC.h>

/// An outline that is inverted straight on the screen during a drag. While it is open no window paints, since that
/// would leave pieces of the outline behind. It closes on every way out, also when a fault is stopped further out (see
/// `FaultSafeScope`).
class ORVELFRAMEWORK_API ScreenOutline : private FaultSafeScope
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
    void Close() { End(); }

    /// For drawing of another shape, which the caller must remove again.
    CDC& GetDC() { return m_dc; }

private:
    void OnEnd() override;

    bool m_bLocked;
    CDC m_dc;
    Shape m_shown;
};
