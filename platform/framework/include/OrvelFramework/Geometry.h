#pragma once

// Whole-pixel geometry. Each class is the Windows structure with operations added, so it passes to any system call.

#include <OrvelFramework/Base.h>

#include <utility>

/// An extent, or the distance between two points.
class CSize : public SIZE
{
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int nWidth, int nHeight) : SIZE{nWidth, nHeight} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
    constexpr explicit CSize(POINT pt) : SIZE{pt.x, pt.y} {}
    /// From two signed 16-bit halves, the width in the low one.
    constexpr explicit CSize(DWORD dwPacked) : SIZE{SHORT(LOWORD(dwPacked)), SHORT(HIWORD(dwPacked))} {}

    constexpr void SetSize(int nWidth, int nHeight) { *this = {nWidth, nHeight}; }

    constexpr CSize operator-() const { return {-cx, -cy}; }
    constexpr CSize operator+(SIZE other) const { return {cx + other.cx, cy + other.cy}; }
    constexpr CSize operator-(SIZE other) const { return {cx - other.cx, cy - other.cy}; }
    constexpr CSize& operator+=(SIZE other) { return *this = *this + other; }
    constexpr CSize& operator-=(SIZE other) { return *this = *this - other; }

    friend constexpr bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

/// A position.
class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int nX, int nY) : POINT{nX, nY} {}
    constexpr CPoint(POINT pt) : POINT(pt) {}
    constexpr CPoint(SIZE size) : POINT{size.cx, size.cy} {}
    /// From two signed 16-bit halves, as mouse messages and GetMessagePos pack them.
    constexpr explicit CPoint(LPARAM lPacked) : POINT{SHORT(LOWORD(lPacked)), SHORT(HIWORD(lPacked))} {}

    constexpr void SetPoint(int nX, int nY) { *this = {nX, nY}; }
    constexpr void Offset(int dx, int dy) { *this = {x + dx, y + dy}; }
    constexpr void Offset(POINT by) { Offset(by.x, by.y); }
    constexpr void Offset(SIZE by) { Offset(by.cx, by.cy); }

    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint operator+(SIZE by) const { return {x + by.cx, y + by.cy}; }
    constexpr CPoint operator+(POINT by) const { return {x + by.x, y + by.y}; }
    constexpr CPoint operator-(SIZE by) const { return {x - by.cx, y - by.cy}; }
    constexpr CSize operator-(POINT from) const { return {x - from.x, y - from.y}; }
    constexpr CPoint& operator+=(SIZE by) { return *this = *this + by; }
    constexpr CPoint& operator+=(POINT by) { return *this = *this + by; }
    constexpr CPoint& operator-=(SIZE by) { return *this = *this - by; }
    constexpr CPoint& operator-=(POINT by) { return *this = *this - by; }

    friend constexpr bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

/// A rectangle that holds its left and top edges but not its right and bottom ones.
class CRect : public RECT
{
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int nLeft, int nTop, int nRight, int nBottom) : RECT{nLeft, nTop, nRight, nBottom} {}
    constexpr CRect(const RECT& rc) : RECT(rc) {}
    constexpr CRect(const RECT* pRect) : RECT(*pRect) {}
    constexpr CRect(POINT pt, SIZE size) : RECT{pt.x, pt.y, pt.x + size.cx, pt.y + size.cy} {}
    constexpr CRect(POINT ptFrom, POINT ptTo) : RECT{ptFrom.x, ptFrom.y, ptTo.x, ptTo.y} {}

    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }

    // Measures

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// The corners are constant copies, so that code which expects to change the rectangle through one does not
    /// compile.
    constexpr const CPoint TopLeft() const { return {left, top}; }
    constexpr const CPoint BottomRight() const { return {right, bottom}; }

    // Tests

    /// True without area, which includes a rectangle that is inside out.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    /// True when all four coordinates are zero.
    constexpr bool IsRectNull() const { return *this == CRect(); }
    constexpr bool PtInRect(POINT pt) const { return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom; }
    constexpr bool EqualRect(const RECT* pOther) const { return *this == CRect(pOther); }

    // Setting

    constexpr void SetRect(int nLeft, int nTop, int nRight, int nBottom) { *this = {nLeft, nTop, nRight, nBottom}; }
    constexpr void SetRect(POINT ptFrom, POINT ptTo) { *this = {ptFrom, ptTo}; }
    constexpr void SetRectEmpty() { *this = CRect(); }
    constexpr void CopyRect(const RECT* pSource) { *this = CRect(pSource); }

    /// Swaps edges so that neither width nor height is negative.
    constexpr void NormalizeRect()
    {
        if (right < left)
            std::swap(left, right);
        if (bottom < top)
            std::swap(top, bottom);
    }

    // Moving

    constexpr void OffsetRect(int dx, int dy) { SetRect(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr void OffsetRect(POINT by) { OffsetRect(by.x, by.y); }
    constexpr void OffsetRect(SIZE by) { OffsetRect(by.cx, by.cy); }
    constexpr void MoveToX(int nLeft) { OffsetRect(nLeft - left, 0); }
    constexpr void MoveToY(int nTop) { OffsetRect(0, nTop - top); }
    constexpr void MoveToXY(int nLeft, int nTop) { OffsetRect(nLeft - left, nTop - top); }
    constexpr void MoveToXY(POINT pt) { MoveToXY(pt.x, pt.y); }

    // Growing and shrinking: each edge moves outwards, or inwards, by its amount

    constexpr void InflateRect(int l, int t, int r, int b) { SetRect(left - l, top - t, right + r, bottom + b); }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(SIZE by) { InflateRect(by.cx, by.cy); }
    constexpr void InflateRect(const RECT* pBy) { InflateRect(pBy->left, pBy->top, pBy->right, pBy->bottom); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(SIZE by) { DeflateRect(by.cx, by.cy); }
    constexpr void DeflateRect(const RECT* pBy) { DeflateRect(pBy->left, pBy->top, pBy->right, pBy->bottom); }

    // Combining: this rectangle becomes the result, which is null when the answer is false

    bool IntersectRect(const RECT* pA, const RECT* pB) { return ::IntersectRect(this, pA, pB); }
    bool UnionRect(const RECT* pA, const RECT* pB) { return ::UnionRect(this, pA, pB); }
    bool SubtractRect(const RECT* pFrom, const RECT* pPart) { return ::SubtractRect(this, pFrom, pPart); }

    constexpr CRect operator+(POINT by) const { return {TopLeft() + by, Size()}; }
    constexpr CRect operator+(SIZE by) const { return {TopLeft() + by, Size()}; }
    constexpr CRect operator-(POINT by) const { return *this + -CPoint(by); }
    constexpr CRect operator-(SIZE by) const { return *this + -CSize(by); }
    constexpr CRect& operator+=(POINT by) { return *this = *this + by; }
    constexpr CRect& operator+=(SIZE by) { return *this = *this + by; }
    constexpr CRect& operator-=(POINT by) { return *this = *this - by; }
    constexpr CRect& operator-=(SIZE by) { return *this = *this - by; }

    /// The intersection.
    CRect operator&(const RECT& other) const
    {
        CRect rc;
        rc.IntersectRect(this, &other);
        return rc;
    }

    /// The smallest rectangle around both; an empty one does not count.
    CRect operator|(const RECT& other) const
    {
        CRect rc;
        rc.UnionRect(this, &other);
        return rc;
    }

    CRect& operator&=(const RECT& other) { return *this = *this & other; }
    CRect& operator|=(const RECT& other) { return *this = *this | other; }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
