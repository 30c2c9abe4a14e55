#include <OrvelUI/bars/menus/GAXImageListMenu.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelUI/foundation/GAXUtil.h>

CSize GAXImageListMenu::GetImageSize() const
{
    IMAGEINFO info;
    if (!m_pImages->GetSafeHandle() || m_pImages->GetImageCount() == 0 ||
        !::ImageList_GetImageInfo(*m_pImages, 0, &info))
        return CSize(0, 0);
    return CRect(info.rcImage).Size();
}

void GAXImageListMenu::DrawImage(CDC& dc, ItemData* pData, CPoint ptTopLeft, bool bDisabled) const
{
    int nImage = pData->nImage;
    if (bDisabled)
    {
        if (pData->nDisabledImage < 0)
            pData->nDisabledImage = GAXUtil::AddDisabledImage(*m_pImages, pData->nImage);
        nImage = pData->nDisabledImage;
    }
    ::ImageList_Draw(*m_pImages, nImage, dc, ptTopLeft.x, ptTopLeft.y, ILD_NORMAL);
}
