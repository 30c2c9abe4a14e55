#pragma once

#include <OrvelCommon/Base.h>

/// Something that keeps a few settings between runs, in a section of the application's registry that its caller names.
class KTConfigurable
{
public:
    virtual ~KTConfigurable() = default;

    virtual void SaveConfiguration(LPCWSTR pszKey) const = 0;
    virtual void LoadConfiguration(LPCWSTR pszKey) = 0;
};
