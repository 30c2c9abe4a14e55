#pragma once

#include <OrvelFramework/GdiObjects.h>

class CWnd;

/// Owns a list of images of one size, and destroys it when it goes. Detach a list that was only borrowed, such as the
/// shell's. Creating or attaching another list destroys the one held so far; a creation that fails leaves it alone.
class ORVELFRAMEWORK_API CImageList : public CObject
{
    DECLARE_DYNAMIC(CImageList)

public:
    CImageList() = default;
    ~CImageList() override;

    /// The object attached to the handle, else a temporary one that lives until idle.
    static CImageList* FromHandle(HIMAGELIST hImageList);
    static CImageList* FromHandlePermanent(HIMAGELIST hImageList);

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
    {
        return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
    }

    /// Cuts a bitmap resource of the application or an extension module into images `cx` wide, keeping its colour
    /// depth. Pixels of the mask colour are transparent.
    BOOL Create(LPCWSTR pszBitmap, int cx, int nGrow, COLORREF mask);
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF mask)
    {
        return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, mask);
    }

    /// Makes a copy of another list.
    BOOL Create(const CImageList* pOther) { return pOther && Attach(ImageList_Duplicate(*pOther)); }

    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    BOOL SetImageCount(UINT nCount) { return ImageList_SetImageCount(m_hImageList, nCount); }
    BOOL GetImageInfo(int nImage, IMAGEINFO* pInfo) const
    {
        return ImageList_GetImageInfo(m_hImageList, nImage, pInfo);
    }
    COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
    COLORREF SetBkColor(COLORREF colour) { return ImageList_SetBkColor(m_hImageList, colour); }
    BOOL SetOverlayImage(int nImage, int nOverlay) { return ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay); }

    /// The size of one image; empty without a list.
    CSize GetImageSize() const;

    // Adding copies the pixels, and answers the index of the first new image or -1.
    int Add(const CBitmap* pImages, const CBitmap* pMask)
    {
        return ImageList_Add(m_hImageList, *pImages, static_cast<HBITMAP>(HandleOf(pMask)));
    }
    /// The system blackens the masked pixels in the bitmap that it is given.
    int Add(CBitmap* pImages, COLORREF mask) { return ImageList_AddMasked(m_hImageList, *pImages, mask); }
    int Add(HICON hIcon) { return Replace(-1, hIcon); }
    BOOL Replace(int nImage, const CBitmap* pImage, const CBitmap* pMask)
    {
        return ImageList_Replace(m_hImageList, nImage, *pImage, static_cast<HBITMAP>(HandleOf(pMask)));
    }
    int Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
    /// Removes one image, or all of them for -1.
    BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }

    /// The caller destroys the icon.
    HICON ExtractIcon(int nImage) const { return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }

    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const;
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE size, COLORREF background, COLORREF blend, UINT nStyle) const;

    // Dragging. One image is dragged at a time; points are relative to the corner of the locked window's frame, and a
    // null window is the desktop.
    BOOL BeginDrag(int nImage, CPoint hotSpot)
    {
        return ImageList_BeginDrag(m_hImageList, nImage, hotSpot.x, hotSpot.y);
    }
    BOOL SetDragCursorImage(int nImage, CPoint hotSpot)
    {
        return ImageList_SetDragCursorImage(m_hImageList, nImage, hotSpot.x, hotSpot.y);
    }
    static BOOL DragEnter(const CWnd* pLockedWnd, CPoint pt);
    static BOOL DragMove(CPoint pt) { return ImageList_DragMove(pt.x, pt.y); }
    static BOOL DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
    static BOOL DragLeave(const CWnd* pLockedWnd);
    static void EndDrag() { ImageList_EndDrag(); }
    static CImageList* GetDragImage(LPPOINT pPosition, LPPOINT pHotSpot)
    {
        return FromHandle(ImageList_GetDragImage(pPosition, pHotSpot));
    }

    HIMAGELIST m_hImageList = nullptr;
};

/// The handle of an image list that may be missing.
inline HIMAGELIST HandleOf(const CImageList* pList)
{
    return pList ? pList->m_hImageList : nullptr;
}
