#pragma once

// Everything that tests are written with. docs/testing.md introduces it.

#include <support/Capture.h>
#include <support/Desktop.h>
#include <support/Leaks.h>
#include <support/Look.h>
#include <support/MessageLog.h>
#include <support/Reports.h>
#include <support/Scratch.h>
#include <support/UiTest.h>
#include <support/User.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <concepts>

using namespace Support;

// Without these a failure shows a CRect as its address, and a CPoint or a CSize as bytes.
template <std::derived_from<RECT> Rect>
void PrintTo(const Rect& rect, std::ostream* pStream)
{
    *pStream << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

template <std::derived_from<POINT> Point>
void PrintTo(const Point& pt, std::ostream* pStream)
{
    *pStream << '(' << pt.x << ", " << pt.y << ')';
}

template <std::derived_from<SIZE> Size>
void PrintTo(const Size& size, std::ostream* pStream)
{
    *pStream << size.cx << " by " << size.cy;
}
