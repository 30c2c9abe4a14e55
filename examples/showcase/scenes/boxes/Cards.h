/*
 * Two kinds of box for a board of notes: one draws a topic and moves by mouse or key, the other is
 * a clickable line that runs a callback. Both keep a reference to their topic, not a copy, so the
 * topics must outlive the boxes. Hover and focus changes just invalidate, which leaves the altered
 * look to OnDraw.
 */
#pragma once

#include <OrvelUI/foundation/Box.h>

#include <functional>

namespace Showcase
{
/// What a card says.
struct Topic
{
    LPCWSTR pszTitle;
    LPCWSTR pszNote;
    COLORREF colour;
};

/// A note on the board, which the mouse and the arrow keys move.
class Card : public GAX::Box
{
public:
    explicit Card(const Topic& topic) : m_topic(topic) {}

    const Topic& GetTopic() const { return m_topic; }

private:
    void OnDraw(CDC& dc) const override;
    bool CanHaveFocus() const override { return true; }
    void OnFocusChanged(bool) override { Invalidate(); }
    void OnMouseEnter() override { Invalidate(); }
    void OnMouseLeave() override { Invalidate(); }
    void OnLButtonDown(UINT nFlags, CPoint pt) override;
    void OnMouseMove(UINT nFlags, CPoint pt) override;
    void OnLButtonUp(UINT, CPoint) override { ReleaseCapture(); }
    // A drag cut short by the loss of the capture puts the card back where m_ptBeforeDrag says.
    void OnCaptureLost() override { MoveTo(m_ptBeforeDrag); }
    bool OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    HICON GetCursorAndHint(CPoint pt, CString& strHint) const override;
    CString GetTooltipText(CPoint pt, bool& bCentre) const override;

    void Raise();
    void MoveTo(CPoint pt);

    const Topic& m_topic;
    CPoint m_ptGrip;
    CPoint m_ptBeforeDrag;
};

/// A card's line in the index.
class IndexEntry : public GAX::Box
{
public:
    // onClick must hold a function: the click handler calls it without a test, and an empty
    // std::function throws.
    IndexEntry(const Topic& topic, std::function<void()> onClick) : m_topic(topic), m_onClick(std::move(onClick)) {}

private:
    void OnDraw(CDC& dc) const override;
    void OnMouseEnter() override { Invalidate(); }
    void OnMouseLeave() override { Invalidate(); }
    void OnLButtonDown(UINT, CPoint) override { m_onClick(); }
    HICON GetCursorAndHint(CPoint pt, CString& strHint) const override;

    const Topic& m_topic;
    std::function<void()> m_onClick;
};
} // namespace Showcase
