#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/menus/GAXImageMenu.h>

class CImageList;

/// An image menu whose images come from an image list. An item drawn disabled for the first time adds a disabled copy
/// of its image to the list, once.
class ORVELUI_API GAXImageListMenu : public GAXImageMenu
{
public:
    /// The list stays the host's, and must outlive the menu.
    explicit GAXImageListMenu(CImageList& images) : m_pImages(&images) {}

protected:
    /// The size of the list's first image, or 0 by 0 for an empty list.
    CSize GetImageSize() const override;
    void DrawImage(CDC& dc, ItemData* pData, CPoint ptTopLeft, bool bDisabled) const override;

private:
    CImageList* m_pImages;
};
