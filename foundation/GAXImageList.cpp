#include <OrvelUI/foundation/GAXImageList.h>

BOOL GAXImageList::Create(HINSTANCE hModule, UINT nBitmapID, int cx, int nGrow, COLORREF mask)
{
    return Attach(ImageList_LoadImageW(hModule, MAKEINTRESOURCEW(nBitmapID), cx, nGrow, mask, IMAGE_BITMAP, 0));
}
