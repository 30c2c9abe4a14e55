#pragma once

#include <OrvelFramework/ImageList.h>
#include <OrvelUI/Export.h>

/// An image list that loads its bitmap from a given module.
class ORVELUI_API GAXImageList : public CImageList
{
public:
    using CImageList::Create;

    /// Cuts the bitmap into images `cx` wide. Pixels of the mask colour are transparent.
    BOOL Create(HINSTANCE hModule, UINT nBitmapID, int cx, int nGrow, COLORREF mask);
};
