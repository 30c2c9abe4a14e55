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

/// How many blocks of all of the process's heaps are in use now. A block that the system holds back a while before it
/// frees it counts too, but their number is bounded, whereas their bytes vary.
int CountHeapBlocks();

/// Repeats an action in batches, and fails if every batch leaves more blocks in use than the allowance. The first
/// batch fills caches, and the system's store of blocks that it frees late.
///
///     EXPECT_TRUE(LeaksNoHeapBlocks([&] { Decode(png); }, 100, 20));
testing::AssertionResult LeaksNoHeapBlocks(const std::function<void()>& action, int nRoundsPerBatch, int nAllowance);

/// Whether nothing has written past a block of any heap, or into a freed one.
bool HeapsAreValid();
} // namespace Support
