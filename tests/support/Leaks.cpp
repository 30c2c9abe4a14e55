/*
 * Looks for leaks by counting the GDI objects or busy heap blocks of the whole process before and
 * after an action is repeated. Both leak checks warm up first, then measure batch after batch, and
 * pass at the first batch that grows little enough. Work of other threads shows up in the counts
 * too.
 */
#include <support/Leaks.h>

#include <windows.h>

#include <algorithm>

namespace Support
{
int CountGdiObjects()
{
    // Wine answers 0 to GetGuiResources, but it takes a bare index for a handle.
    constexpr UINT_PTR kLastIndex = 0xFFFF;
    int nCount = 0;
    for (UINT_PTR nIndex = 1; nIndex <= kLastIndex; ++nIndex)
        nCount += GetObjectType(reinterpret_cast<HGDIOBJ>(nIndex)) != 0;
    return nCount;
}

testing::AssertionResult LeaksNoGdiObjects(const std::function<void()>& action)
{
    // A leak grows in every batch; a cache, ours or the system's, fills up.
    constexpr int kBatches = 3;
    constexpr int kRoundsPerBatch = 4;

    // This warm-up round is not measured. Growths of 5 and then 0 pass in the second batch;
    // growths of 4, 4 and 4 fail.
    action();
    int nGrowth = 0;
    for (int nBatch = 0; nBatch < kBatches; ++nBatch)
    {
        const int nBefore = CountGdiObjects();
        for (int nRound = 0; nRound < kRoundsPerBatch; ++nRound)
            action();
        nGrowth = CountGdiObjects() - nBefore;
        if (nGrowth <= 0)
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << kRoundsPerBatch << " more rounds added " << nGrowth << " GDI objects";
}

int CountHeapBlocks()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    // The second call answers how many heaps exist now, which may exceed the buffer; the minimum
    // stops resize from adding null handles.
    heaps.resize(std::min<size_t>(heaps.size(), GetProcessHeaps(heaps.size(), heaps.data())));
    int nBlocks = 0;
    for (HANDLE hHeap : heaps)
    {
        if (!HeapLock(hHeap))
            continue;
        // A zeroed entry starts the walk at the beginning of the heap.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(hHeap, &entry))
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                ++nBlocks;
        }
        HeapUnlock(hHeap);
    }
    return nBlocks;
}

testing::AssertionResult LeaksNoHeapBlocks(const std::function<void()>& action, int nRoundsPerBatch, int nAllowance)
{
    constexpr int kBatches = 6;
    const auto batch = [&] {
        for (int nRound = 0; nRound < nRoundsPerBatch; ++nRound)
            action();
    };
    batch();
    int nGrowth = 0;
    for (int nBatch = 0; nBatch < kBatches; ++nBatch)
    {
        const int nBefore = CountHeapBlocks();
        batch();
        nGrowth = CountHeapBlocks() - nBefore;
        // With 100 rounds and an allowance of 20, one lost block a round exceeds it in all six
        // batches.
        if (nGrowth <= nAllowance)
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << nRoundsPerBatch << " more rounds added " << nGrowth << " blocks to the heaps";
}

bool HeapsAreValid()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(std::min<size_t>(heaps.size(), GetProcessHeaps(heaps.size(), heaps.data())));
    return std::ranges::all_of(heaps, [](HANDLE hHeap) { return HeapValidate(hHeap, 0, nullptr) != FALSE; });
}
} // namespace Support
