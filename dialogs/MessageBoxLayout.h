#pragma once

#include <OrvelFramework/Geometry.h>

#include <vector>

/// Where the message box's parts go, worked out from its template and the measured texts. All rectangles are in the
/// dialog's client coordinates.
struct MessageBoxLayout
{
    struct Input
    {
        CRect rcWindow;             ///< The template window, in client coordinates: its left and top are 0 or less.
        CRect rcIcon;               ///< The icon as it stands, holding the icon that it shows.
        CRect rcText;               ///< The text's template rectangle.
        CRect rcCheck;              ///< The check box's template rectangle.
        CRect rcFirstButton;        ///< The first button's template rectangle.
        int nButtonGap = 0;         ///< From one button's right edge to the next one's left.
        std::vector<CSize> buttons; ///< Each shown button's size, already widened for its text.
        CSize textSize;             ///< The measured text.
        CSize checkSize;            ///< The measured check box, with room for its box.
        bool bIcon = false;
        bool bCheck = false;
    };

    CRect rcWindow;
    CRect rcIcon;
    CRect rcText;
    CRect rcCheck;
    std::vector<CRect> buttons;

    static MessageBoxLayout For(const Input& in);

    /// The width of the buttons side by side.
    static int RowWidth(const std::vector<CSize>& buttons, int nGap);
};
