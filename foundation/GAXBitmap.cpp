/*
 * Holds a bitmap through a shared pointer whose deleter settles the ownership, and draws it plain
 * or stretched. Loading or creating puts a new CBitmap in place and registers it with the memory
 * monitor; the deleter withdraws it again, and deletes it only if it was made here. Drawing
 * selects the bitmap into a temporary context, and does nothing when there is no handle.
 */
#include <OrvelUI/foundation/GAXBitmap.h>

#include <OrvelCommon/KTMemoryMonitor.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXSysColourBitmap.h>

namespace
{
void Withdraw(const CBitmap* pBitmap)
{
    KTMemoryMonitor::Instance()->DetachMfcBitmap(pBitmap);
}

void WithdrawAndDelete(const CBitmap* pBitmap)
{
    Withdraw(pBitmap);
    delete pBitmap;
}

bool LoadInto(CBitmap& bitmap, UINT nResourceID, GAXBitmap::MapType mapType)
{
    // Fetched on the first call and kept from then on.
    static auto s_colours = GAXGetButtonColourMap();
    switch (mapType)
    {
    case GAXBitmap::MapNone:
        return bitmap.LoadBitmap(nResourceID);
    case GAXBitmap::MapSystem:
        return bitmap.LoadMappedBitmap(nResourceID);
    case GAXBitmap::MapFace:
        // Applies only the first entry of the map, where MapButtonColours applies the whole of it.
        return bitmap.LoadMappedBitmap(nResourceID, 0, s_colours.data(), 1);
    case GAXBitmap::MapButtonColours:
        return bitmap.LoadMappedBitmap(nResourceID, 0, s_colours.data(), static_cast<int>(s_colours.size()));
    }
    return false;
}

/// Calls `copy` with a memory context that holds the bitmap, if there is one.
template <class Copy>
void WithSource(const CBitmap* pBitmap, Copy copy)
{
    CDC source;
    if (!HandleOf(pBitmap) || !source.CreateCompatibleDC(nullptr))
        return;
    // Declared after source, so that the bitmap is deselected before the context goes.
    const ScopedSelect bitmap(source, pBitmap);
    copy(source);
}
} // namespace

// The caller keeps the ownership, and has to keep the bitmap alive for as long as it is held here.
GAXBitmap::GAXBitmap(CBitmap* pBitmap) : m_pBitmap(pBitmap, Withdraw) {}

GAXBitmap::GAXBitmap(UINT nResourceID, MapType mapType)
{
    Load(nResourceID, mapType);
}

GAXBitmap::~GAXBitmap() = default;

CBitmap& GAXBitmap::StartNewBitmap()
{
    // Lets go of the previous bitmap; one that was made here is destroyed once nothing else shares
    // it.
    m_pBitmap.reset(new CBitmap, WithdrawAndDelete);
    return *m_pBitmap;
}

bool GAXBitmap::Load(UINT nResourceID, MapType mapType)
{
    // Tested before StartNewBitmap, so an unknown type leaves the present bitmap in place. A load
    // that fails later has already replaced it.
    if (mapType > MapButtonColours)
        return false;
    if (!LoadInto(StartNewBitmap(), nResourceID, mapType))
        return false;
    KTMemoryMonitor::Instance()->AttachMfcBitmap(m_pBitmap.get());
    return true;
}

BOOL GAXBitmap::CreateScreenBitmap(int nWidth, int nHeight)
{
    // A null window gives the context of the whole screen, whose colour format the bitmap takes.
    const CClientDC screen(nullptr);
    const BOOL bCreated = StartNewBitmap().CreateCompatibleBitmap(&screen, nWidth, nHeight);
    KTMemoryMonitor::Instance()->AttachMfcBitmap(m_pBitmap.get());
    return bCreated;
}

GAXBitmap::operator CBitmap&()
{
    // Without a bitmap the caller gets an empty CBitmap to fill.
    return m_pBitmap ? *m_pBitmap : StartNewBitmap();
}

BITMAP GAXBitmap::GetData() const
{
    // Stays zero without a bitmap, so that GetSize answers (0, 0).
    BITMAP data{};
    if (m_pBitmap)
        m_pBitmap->GetBitmap(&data);
    return data;
}

CSize GAXBitmap::GetSize() const
{
    const BITMAP data = GetData();
    return {data.bmWidth, data.bmHeight};
}

void GAXBitmap::Draw(CDC& dc, int x, int y) const
{
    const CSize size = GetSize();
    WithSource(m_pBitmap.get(), [&](const CDC& source) { dc.BitBlt(x, y, size.cx, size.cy, &source, 0, 0, SRCCOPY); });
}

void GAXBitmap::Stretch(CDC& dc, const CRect& rcTarget) const
{
    Stretch(dc, rcTarget, CRect(CPoint(), GetSize()));
}

void GAXBitmap::Stretch(CDC& dc, const CRect& rcTarget, const CRect& rcSource) const
{
    Stretch(dc, rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(), rcSource.left, rcSource.top,
            rcSource.Width(), rcSource.Height());
}

void GAXBitmap::Stretch(CDC& dc, int x, int y, int cx, int cy) const
{
    // Turns the width and height into edges: x = 10 and cx = 30 give a right edge of 40.
    Stretch(dc, CRect(x, y, x + cx, y + cy));
}

void GAXBitmap::Stretch(CDC& dc, int x, int y, int cx, int cy, int xSource, int ySource, int cxSource,
                        int cySource) const
{
    WithSource(m_pBitmap.get(), [&](const CDC& source) {
        // Drops surplus rows and columns instead of merging them. The mode stays set in dc
        // afterwards.
        dc.SetStretchBltMode(COLORONCOLOR);
        dc.StretchBlt(x, y, cx, cy, &source, xSource, ySource, cxSource, cySource, SRCCOPY);
    });
}
