#include <OrvelUI/foundation/GAXToolBarResource.h>

#include <OrvelFramework/Module.h>

#include <algorithm>

namespace
{
struct Header
{
    WORD wVersion;
    WORD cxImage;
    WORD cyImage;
    WORD nItems;
};
} // namespace

HINSTANCE GAXToolBarResource::FindModule(LPCWSTR pszName)
{
    return AfxFindResourceHandle(pszName, MAKEINTRESOURCEW(kType));
}

std::optional<GAXToolBarResource> GAXToolBarResource::Read(HINSTANCE hModule, LPCWSTR pszName)
{
    ResourceReader reader(hModule, pszName, MAKEINTRESOURCEW(kType));
    const auto header = reader.Read<Header>();
    if (!reader.IsGood())
        return std::nullopt;

    GAXToolBarResource toolbar{CSize(header.cxImage, header.cyImage)};
    toolbar.items.resize(std::min<size_t>(header.nItems, reader.Remaining() / sizeof(WORD)));
    std::ranges::generate(toolbar.items, [&] { return reader.Read<WORD>(); });
    return toolbar;
}
