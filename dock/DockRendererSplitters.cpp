// What the renderer paints between the sheds: the background, the splitters and their grippers.

#include <OrvelUI/dock/DockRenderer.h>

#include "DockDrawing.h"

#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/foundation/GAXXTPMetrics.h>

#include <algorithm>

namespace GAX::Dock
{
namespace
{

constexpr int kDotCount = 3;
constexpr int kDotPitch = 4;
constexpr CSize kDotSize(2, 2);

constexpr int kFieldGripperLength = 42;
constexpr int kPaddockGripperLength = 26;
constexpr CPoint kGripperCorner(4, 4);
constexpr int kGlowLead = 10;

constexpr int kArrowBase = 8;
constexpr int kArrowHeight = 5;
constexpr COLORREF kHotArrow = RGB(0x55, 0x55, 0x55);

/// A splitter's style is named for the direction in which it moves.
const char* MovementKey(bool bHorizontalStrip)
{
    return bHorizontalStrip ? "vertical" : "horizontal";
}

/// The part of a strip between two positions along it.
CRect Section(const CRect& rcStrip, int nFrom, int nTo, bool bHorizontalStrip)
{
    return bHorizontalStrip ? CRect(nFrom, rcStrip.top, nTo, rcStrip.bottom)
                            : CRect(rcStrip.left, nFrom, rcStrip.right, nTo);
}

int StartOf(const CRect& rcStrip, bool bHorizontalStrip)
{
    return bHorizontalStrip ? rcStrip.left : rcStrip.top;
}

int LengthOf(const CRect& rcStrip, bool bHorizontalStrip)
{
    return bHorizontalStrip ? rcStrip.Width() : rcStrip.Height();
}

/// Where something of that length begins in the middle of a strip.
int CentredStart(const CRect& rcStrip, int nLength, bool bHorizontalStrip)
{
    return StartOf(rcStrip, bHorizontalStrip) + (LengthOf(rcStrip, bHorizontalStrip) - nLength) / 2;
}

CRect MiddleOf(const CRect& rcStrip, int nMaxLength, bool bHorizontalStrip)
{
    const int nLength = std::min(LengthOf(rcStrip, bHorizontalStrip), nMaxLength);
    const int nStart = CentredStart(rcStrip, nLength, bHorizontalStrip);
    return Section(rcStrip, nStart, nStart + nLength, bHorizontalStrip);
}

/// A skin's two images are those of a field at the right or the bottom, so the opposite edges exchange them.
void DrawSkinnedGripper(CDC& dc, const CRect& rc, KTStyleClass& skin, FieldEdge edge, bool bMinimised)
{
    const bool bExchanged = edge == EdgeTop || edge == EdgeLeft;
    const KTStyleClass& open = bExchanged ? skin["closed"] : skin;
    const KTStyleClass& closed = bExchanged ? skin : skin["closed"];
    if (!bMinimised || !DrawSkin(dc, rc, closed))
        DrawSkin(dc, rc, open);
}

} // namespace

void Renderer::DrawFieldBkgnd(CDC& dc, CRect& rc)
{
    dc.FillSolidRect(rc, GetBorderColour());
}

void Renderer::DrawGripper(CDC& dc, const CRect& rc, bool bHorizontalStrip)
{
    const int nStart = CentredStart(rc, kDotCount * kDotPitch, bHorizontalStrip);
    for (int nDot = 0; nDot < kDotCount; ++nDot)
    {
        const int nAlong = nStart + nDot * kDotPitch;
        const CRect dot(bHorizontalStrip ? CPoint(nAlong, rc.top + 1) : CPoint(rc.left + 1, nAlong), kDotSize);
        dc.FillSolidRect(dot + CSize(1, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.FillSolidRect(dot, ::GetSysColor(COLOR_BTNSHADOW));
    }
}

CRect Renderer::GetGripperRect(CRect rcStrip, bool bHorizontalStrip)
{
    return MiddleOf(rcStrip, GAXUtil::ScaleToScreen(kFieldGripperLength), bHorizontalStrip);
}

void Renderer::DrawPaddockSplitter(CDC& dc, const CRect& rc, bool bVertical)
{
    KTStyleClass& paddock = StudioStyle()["paddock"];
    DrawSplitterFace(dc, rc, paddock["splitter"][MovementKey(bVertical)]);

    const CRect rcGripper = MiddleOf(rc, GAXUtil::ScaleToScreen(kPaddockGripperLength), bVertical);
    if (!DrawSkin(dc, rcGripper, paddock["gripper"][MovementKey(bVertical)]))
        DrawGripper(dc, rcGripper, bVertical);
}

void Renderer::DrawFieldSplitter(CDC& dc, const CRect& rcStrip, FieldEdge edge, bool bMinimised, bool bHot)
{
    const bool bHorizontalStrip = edge == EdgeTop || edge == EdgeBottom;
    KTStyleClass& field = StudioStyle()["field"];
    DrawSplitterFace(dc, rcStrip, field["splitter"][MovementKey(bHorizontalStrip)]);

    CRect rcGripper = GetGripperRect(rcStrip, bHorizontalStrip);
    --(bHorizontalStrip ? rcGripper.bottom : rcGripper.right);

    KTStyleClass& skin = field["gripper"][MovementKey(bHorizontalStrip)];
    if (skin.IsBackgroundAvailable())
    {
        DrawSkinnedGripper(dc, rcGripper, skin, edge, bMinimised);
        return;
    }

    if (GAXXTPMetrics::LoadXTPLibrary())
    {
        const int nDirection = bHorizontalStrip ? GAXUtil::GradientDown : GAXUtil::GradientRight;
        GAXUtil::DrawGradient(dc, rcGripper, m_colours.glowEdge, m_colours.glowCentre, nDirection);
    }
    else
    {
        DrawGripperGlow(dc, rcStrip, rcGripper, bHorizontalStrip);
        DrawGripperFace(dc, rcGripper, bHot);
    }
    DrawGripperArrow(dc, rcGripper, bMinimised ? OppositeEdge(edge) : edge, bHot);
}

void Renderer::DrawSplitterFace(CDC& dc, const CRect& rc, const KTStyleClass& skin) const
{
    if (!DrawSkin(dc, rc, skin))
        dc.FillSolidRect(rc, m_colours.splitter);
}

// The first half of the glow starts and ends early. The gripper's face covers the gap between the two.
void Renderer::DrawGripperGlow(CDC& dc, const CRect& rcStrip, const CRect& rcGripper, bool bHorizontalStrip) const
{
    const int nReach = LengthOf(rcStrip, bHorizontalStrip) / 3;
    const int nStart = StartOf(rcGripper, bHorizontalStrip);
    const int nLength = LengthOf(rcGripper, bHorizontalStrip);
    const int nMiddle = nStart + nLength / 2;

    const CRect rcRising = Section(rcGripper, nStart - kGlowLead - nReach, nMiddle - kGlowLead, bHorizontalStrip);
    const CRect rcFading = Section(rcGripper, nMiddle, nStart + nLength + nReach, bHorizontalStrip);
    GAXUtil::DrawGradient(dc, rcRising, m_colours.glowEdge, m_colours.glowCentre, !bHorizontalStrip);
    GAXUtil::DrawGradient(dc, rcFading, m_colours.glowCentre, m_colours.glowEdge, !bHorizontalStrip);
}

void Renderer::DrawGripperFace(CDC& dc, const CRect& rcGripper, bool bHot) const
{
    const COLORREF colour = bHot ? GetLtHilightColour() : GetHolderColour();
    const ScopedPen pen(dc, colour);
    const ScopedBrush brush(dc, colour);
    dc.RoundRect(rcGripper, kGripperCorner);
}

void Renderer::DrawGripperArrow(CDC& dc, const CRect& rcGripper, FieldEdge towards, bool bHot) const
{
    const bool bHorizontalStrip = towards == EdgeTop || towards == EdgeBottom;
    const bool bBackwards = towards == EdgeTop || towards == EdgeLeft;
    const KTBitmap& arrow =
        bHorizontalStrip ? *(bBackwards ? m_pArrowUp : m_pArrowDown) : *(bBackwards ? m_pArrowLeft : m_pArrowRight);

    const int nAlong = CentredStart(rcGripper, kArrowBase, bHorizontalStrip);
    const int nInset = bBackwards ? 0 : 1;
    const CRect rc = bHorizontalStrip ? CRect(CPoint(nAlong, rcGripper.top + nInset), CSize(kArrowBase, kArrowHeight))
                                      : CRect(CPoint(rcGripper.left + nInset, nAlong), CSize(kArrowHeight, kArrowBase));
    if (bHot)
        arrow.RecolorBlendToDevice(&dc, rc.left, rc.top, rc.Width(), rc.Height(), 0, 0, kHotArrow);
    else
        arrow.BlendToDevice(&dc, rc.left, rc.top, rc.Width(), rc.Height());
}

} // namespace GAX::Dock
