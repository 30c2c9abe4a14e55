/*
 * Collects functions that define styles, as Part objects are constructed, and runs them all on the
 * root style whenever the skin is applied.
 */
#include <app/look/Skin.h>

#include <OrvelCommon/KTBitmap.h>
#include <OrvelCommon/KTVerify.h>

namespace Showcase::Skin
{
namespace
{
// Made on first use, since parts in other files register during static initialisation.
auto& Parts()
{
    static std::vector<void (*)(KTStyleClass&)> s_parts;
    return s_parts;
}
} // namespace

Part::Part(void (*pfnDefine)(KTStyleClass&))
{
    Parts().push_back(pfnDefine);
}

void Apply()
{
    for (const auto define : Parts())
        define(KTStyleClass::GetInstance());
}

void SetImage(KTStyleClass& style, UINT nImageID, const CRect& margins)
{
    const auto pImage = KTBitmap::FromResource(nImageID);
    // An empty image leaves the style's background as it was.
    if (KT_VERIFY(!pImage->IsEmpty()))
        style.SetBackgroundBitmap(pImage, margins);
}
} // namespace Showcase::Skin
