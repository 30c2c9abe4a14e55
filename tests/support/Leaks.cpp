#include <support/Leaks.h>

#include <windows.h>

#include <algorithm>
#include <vector>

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

namespace
{
std::vector<HANDLE> ProcessHeaps()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(std::min<size_t>(heaps.size(), GetProcessHeaps(heaps.size(), heaps.data())));
    return heaps;
}

int CountHeapBlocks()
{
    int nCount = 0;
    for (const HANDLE hHeap : ProcessHeaps())
    {
        HeapLock(hHeap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(hHeap, &entry);)
            nCount += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        HeapUnlock(hHeap);
    }
    return nCount;
}

testing::AssertionResult LeaksNo(const char* pszWhat, int (*pfnCount)(), const std::function<void()>& action)
{
    // A leak grows in every batch; a cache, ours or the system's, fills up.
    constexpr int kBatches = 3;
    constexpr int kRoundsPerBatch = 4;

    action();
    int nGrowth = 0;
    for (int nBatch = 0; nBatch < kBatches; ++nBatch)
    {
        const int nBefore = pfnCount();
        for (int nRound = 0; nRound < kRoundsPerBatch; ++nRound)
            action();
        nGrowth = pfnCount() - nBefore;
        if (nGrowth <= 0)
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << kRoundsPerBatch << " more rounds added " << nGrowth << " " << pszWhat;
}
} // namespace

testing::AssertionResult LeaksNoGdiObjects(const std::function<void()>& action)
{
    return LeaksNo("GDI objects", CountGdiObjects, action);
}

testing::AssertionResult LeaksNoHeapBlocks(const std::function<void()>& action)
{
    return LeaksNo("heap blocks", CountHeapBlocks, action);
}

bool HeapsAreValid()
{
    return std::ranges::all_of(ProcessHeaps(), [](HANDLE hHeap) { return HeapValidate(hHeap, 0, nullptr) != FALSE; });
}
} // namespace Support
