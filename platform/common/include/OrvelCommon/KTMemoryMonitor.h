#pragma once

#include <OrvelCommon/Base.h>

#include <mutex>
#include <unordered_map>

class CBitmap;

/// Keeps account of the bitmaps that are announced to it, so that a host can see what its images cost. It owns none.
class ORVELCOMMON_API KTMemoryMonitor
{
public:
    static KTMemoryMonitor* Instance();

    /// Counts the bitmap at its present size, once however often it is announced. Null and empty ones do not count.
    void AttachMfcBitmap(const CBitmap* pBitmap);
    /// Accepts null, and bitmaps that were never announced.
    void DetachMfcBitmap(const CBitmap* pBitmap);

    size_t GetBitmapCount() const;
    size_t GetBitmapBytes() const;

private:
    KTMemoryMonitor() = default;

    mutable std::mutex m_mutex;
    std::unordered_map<const CBitmap*, size_t> m_bytes;
};
