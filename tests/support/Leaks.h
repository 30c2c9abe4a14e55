#pragma once

#include <gtest/gtest.h>

#include <functional>

namespace Support
{
/// How many pens, brushes, fonts, bitmaps, regions, palettes and device contexts exist in the process.
int CountGdiObjects();

/// Repeats an action, and fails if GDI objects pile up. What the first rounds put into caches does not count.
///
///     EXPECT_TRUE(LeaksNoGdiObjects([&] { button.RedrawWindow(); }));
testing::AssertionResult LeaksNoGdiObjects(const std::function<void()>& action);

/// The same for blocks of the process's heaps, the system's and the C runtime's.
testing::AssertionResult LeaksNoHeapBlocks(const std::function<void()>& action);

/// Whether nothing has written past a block of any heap, or into a freed one.
bool HeapsAreValid();
} // namespace Support
