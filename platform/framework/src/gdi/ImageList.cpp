#include <OrvelFramework/ImageList.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/HandleMap.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/Wnd.h>

#include <utility>

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace
{
auto& Lists()
{
    static auto& map =
        HandleMap<HIMAGELIST, CImageList>::Make([](CImageList& list, HIMAGELIST hList) { list.m_hImageList = hList; });
    return map;
}
} // namespace

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    return Lists().FromHandle(hImageList);
}

CImageList* CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    return Lists().FindPermanent(hImageList);
}

BOOL CImageList::Create(LPCWSTR pszBitmap, int cx, int nGrow, COLORREF mask)
{
    return Attach(ImageList_LoadImage(AfxFindResourceHandle(pszBitmap, RT_BITMAP), pszBitmap, cx, nGrow, mask,
                                      IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (!hImageList)
        return FALSE;
    if (hImageList != m_hImageList)
        DeleteImageList();
    m_hImageList = hImageList;
    Lists().Add(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    if (m_hImageList)
        Lists().Remove(m_hImageList, this);
    return std::exchange(m_hImageList, nullptr);
}

BOOL CImageList::DeleteImageList()
{
    return m_hImageList && ImageList_Destroy(Detach());
}

CSize CImageList::GetImageSize() const
{
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(m_hImageList, &cx, &cy);
    return {cx, cy};
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const
{
    return ImageList_Draw(m_hImageList, nImage, HandleOf(pDC), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE size, COLORREF background, COLORREF blend,
                        UINT nStyle) const
{
    return ImageList_DrawEx(m_hImageList, nImage, HandleOf(pDC), pt.x, pt.y, size.cx, size.cy, background, blend,
                            nStyle);
}

BOOL CImageList::DragEnter(const CWnd* pLockedWnd, CPoint pt)
{
    return ImageList_DragEnter(HandleOf(pLockedWnd), pt.x, pt.y);
}

BOOL CImageList::DragLeave(const CWnd* pLockedWnd)
{
    return ImageList_DragLeave(HandleOf(pLockedWnd));
}
