#pragma once

#include <OrvelFramework/Geometry.h>
#include <OrvelUI/Export.h>

#include <optional>
#include <vector>

/// What a TOOLBAR resource says. Its images are in the bitmap resource of the same name, in the order of the commands.
struct ORVELUI_API GAXToolBarResource
{
    /// The resource type, for `MAKEINTRESOURCE`.
    static constexpr WORD kType = 241;
    static constexpr UINT kSeparator = 0;

    /// The first module of the resource chain that has the toolbar.
    static HINSTANCE FindModule(LPCWSTR pszName);

    /// Nothing when the resource is missing. One that is cut short gives the items that it holds.
    static std::optional<GAXToolBarResource> Read(HINSTANCE hModule, LPCWSTR pszName);

    CSize imageSize;
    /// Commands and separators.
    std::vector<UINT> items;
};
