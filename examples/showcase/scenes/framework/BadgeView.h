/*
 * Defines the badge with its defaults and limits, and the window that paints it through a
 * reference, so a changed badge shows once the window is invalidated.
 */
#pragma once

#include <OrvelFramework/Wnd.h>

namespace Showcase
{
struct Badge
{
    static constexpr int kSmallestName = 16;
    static constexpr int kLargestName = 40;

    CString strName = L"Robin Ashdown";
    CString strRole = L"Illustrator";
    int nNamePoints = 28;
    int nColour = 0;
    bool bRounded = true;

    bool operator==(const Badge&) const = default;
};

/// Shows a badge in the middle of its area.
class BadgeView : public CWnd
{
public:
    explicit BadgeView(const Badge& badge) : m_badge(badge) {}

private:
    void OnPaint();

    const Badge& m_badge;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
