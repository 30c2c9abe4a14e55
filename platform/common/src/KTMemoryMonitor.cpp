#include <OrvelCommon/KTMemoryMonitor.h>

#include <OrvelFramework/GdiObjects.h>

KTMemoryMonitor* KTMemoryMonitor::Instance()
{
    static KTMemoryMonitor s_instance;
    return &s_instance;
}

void KTMemoryMonitor::AttachMfcBitmap(const CBitmap* pBitmap)
{
    BITMAP description{};
    if (!pBitmap || !pBitmap->GetBitmap(&description))
        return DetachMfcBitmap(pBitmap);

    const std::scoped_lock lock(m_mutex);
    m_bytes[pBitmap] = static_cast<size_t>(description.bmWidthBytes) * description.bmHeight * description.bmPlanes;
}

void KTMemoryMonitor::DetachMfcBitmap(const CBitmap* pBitmap)
{
    const std::scoped_lock lock(m_mutex);
    m_bytes.erase(pBitmap);
}

size_t KTMemoryMonitor::GetBitmapCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_bytes.size();
}

size_t KTMemoryMonitor::GetBitmapBytes() const
{
    const std::scoped_lock lock(m_mutex);
    size_t nTotal = 0;
    for (const auto& [pBitmap, nBytes] : m_bytes)
        nTotal += nBytes;
    return nTotal;
}
