/*
 * Draws the cards and the index entries, and lets cards be moved with the mouse or the keyboard. A
 * press stores the grip and the old place and takes the capture; mouse moves then shift the card,
 * and Escape puts it back. Dragging, nudging and putting back all go through MoveTo, which
 * repaints and keeps the card from leaving the board at the top or left.
 */
#include <scenes/boxes/Cards.h>

#include <app/Scene.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>

#include <algorithm>

namespace Showcase
{
namespace
{
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kHotPaper = RGB(232, 241, 252);
constexpr COLORREF kEdge = RGB(205, 210, 218);
constexpr COLORREF kInk = RGB(32, 36, 40);
constexpr COLORREF kFaintInk = RGB(95, 103, 114);

// In pixels of a 96 DPI screen.
constexpr int kPadding = 12;
constexpr int kBand = 5;
constexpr int kTitleHeight = 24;
constexpr int kNudge = 10;

// Each axis is -1, 0 or 1: the left arrow gives (-1, 0). Any other key gives (0, 0), which
// OnKeyDown takes as a key that is not for it.
CSize DirectionOf(UINT nKey)
{
    return {(nKey == VK_RIGHT) - (nKey == VK_LEFT), (nKey == VK_DOWN) - (nKey == VK_UP)};
}
} // namespace

void Card::OnDraw(CDC& dc) const
{
    CRect rect = GetLocalRect();
    const COLORREF edge = HasFocus() || IsMouseOver() ? m_topic.colour : kEdge;
    // The frame is what remains of this fill after the paper is laid over it: two pixels with the
    // focus, otherwise one.
    dc.FillSolidRect(rect, edge);
    rect.DeflateRect(HasFocus() ? CSize(2, 2) : CSize(1, 1));
    dc.FillSolidRect(rect, kPaper);
    dc.FillSolidRect(0, 0, GetRect().Width(), Scaled(kBand), m_topic.colour);

    CRect rcText = GetLocalRect();
    rcText.DeflateRect(Scaled(kPadding), Scaled(kPadding + kBand), Scaled(kPadding), 0);
    {
        const ScopedSelect bold(dc, KTBoldGuiFont::Instance());
        dc.SetTextColor(kInk);
        dc.DrawText(m_topic.pszTitle, &rcText, DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    rcText.top += Scaled(kTitleHeight);
    dc.SetTextColor(kFaintInk);
    dc.DrawText(m_topic.pszNote, &rcText, DT_WORDBREAK);
}

void Card::OnLButtonDown(UINT, CPoint pt)
{
    m_ptGrip = pt;
    m_ptBeforeDrag = GetRect().TopLeft();
    SetCapture();
    Raise();
}

void Card::Raise()
{
    // The parent is fetched before Detach, as the card has none afterwards. Attaching the card
    // anew makes it the parent's latest child, which brings it above its neighbours.
    GAX::Box& board = *GetParent();
    Detach();
    Create(board);
    Invalidate();
}

void Card::OnMouseMove(UINT, CPoint pt)
{
    // The point is relative to the card, so its distance from the grip is the way still to go.
    // Gripped at (10, 10) with the mouse now at (15, 12), the card moves by (5, 2), and the grip
    // is under the mouse again.
    if (IsCaptured())
        MoveTo(GetRect().TopLeft() + (pt - m_ptGrip));
}

bool Card::OnKeyDown(UINT nChar, UINT, UINT)
{
    // Tested before the focus, since a drag can be cancelled whether or not the card has it.
    // Releasing the capture first means that later mouse moves no longer shift the card.
    if (nChar == VK_ESCAPE && IsCaptured())
    {
        ReleaseCapture();
        MoveTo(m_ptBeforeDrag);
        return true;
    }

    // A key that the focus leaves is offered to every card.
    const CSize direction = DirectionOf(nChar);
    if (!HasFocus() || direction == CSize())
        return false;
    MoveTo(GetRect().TopLeft() + CSize(direction.cx * Scaled(kNudge), direction.cy * Scaled(kNudge)));
    return true;
}

void Card::MoveTo(CPoint pt)
{
    // Invalidated once at the old place and once at the new, or the card would leave its picture
    // behind.
    Invalidate();
    // Only the left and top are limited: (-5, 40) becomes (0, 40).
    SetRect(CRect(CPoint(std::max<int>(pt.x, 0), std::max<int>(pt.y, 0)), GetRect().Size()));
    Invalidate();
}

HICON Card::GetCursorAndHint(CPoint, CString& strHint) const
{
    strHint = IsCaptured() ? L"Let go to leave the card here, or press Escape to put it back"
                           : L"Drag the card, or click it and use the arrow keys";
    return ::LoadCursor(nullptr, IDC_SIZEALL);
}

CString Card::GetTooltipText(CPoint, bool&) const
{
    return CString::Formatted(L"%s\nAt %d, %d", m_topic.pszTitle, GetRect().left, GetRect().top);
}

void IndexEntry::OnDraw(CDC& dc) const
{
    CRect rect = GetLocalRect();
    if (IsMouseOver())
        dc.FillSolidRect(rect, kHotPaper);
    const int nPadding = Scaled(kPadding);
    // At 96 DPI the square is 12 pixels wide and starts 10 down in an entry of 32. The title
    // begins at 36, after the padding, the square and a gap of the same width.
    dc.FillSolidRect(nPadding, (rect.Height() - nPadding) / 2, nPadding, nPadding, m_topic.colour);

    rect.left = 3 * nPadding;
    dc.SetTextColor(kInk);
    dc.DrawText(m_topic.pszTitle, &rect, DT_SINGLELINE | DT_VCENTER);
}

HICON IndexEntry::GetCursorAndHint(CPoint, CString& strHint) const
{
    strHint = L"Click to go to this card. The wheel scrolls the index although the board has the focus";
    return ::LoadCursor(nullptr, IDC_HAND);
}
} // namespace Showcase
