#pragma once

#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/Object.h>

class CDC;

/// Owns a pen, brush, font, bitmap, palette or region, and deletes it when it goes. An object can be moved but not
/// copied. Creating or attaching another handle deletes the one held so far; a creation that fails leaves it alone.
///
/// Each kind's `FromHandle` answers the object attached to a handle, else a temporary one that lives until idle.
class ORVELFRAMEWORK_API CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)

public:
    CGdiObject() = default;
    CGdiObject(CGdiObject&& other) noexcept;
    CGdiObject& operator=(CGdiObject&& other) noexcept;
    ~CGdiObject() override;

    static CGdiObject* FromHandle(HGDIOBJ hObject);

    /// Takes ownership of the handle. Answers FALSE for a null one.
    BOOL Attach(HGDIOBJ hObject);

    /// Gives up the handle without deleting it.
    HGDIOBJ Detach();

    /// Answers FALSE when there is nothing to delete.
    BOOL DeleteObject();

    BOOL CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    int GetObject(int nBytes, void* pDescription) const { return ::GetObject(m_hObject, nBytes, pDescription); }
    UINT GetObjectType() const { return ::GetObjectType(m_hObject); }
    BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

    HGDIOBJ m_hObject = nullptr;
};

/// The handle of an object that may be missing.
inline HGDIOBJ HandleOf(const CGdiObject* pObject)
{
    return pObject ? pObject->m_hObject : nullptr;
}

class ORVELFRAMEWORK_API CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)

public:
    CPen() = default;

    /// These throw the resource exception when the pen cannot be made.
    CPen(int nStyle, int nWidth, COLORREF colour);
    CPen(int nStyle, int nWidth, const LOGBRUSH* pBrush, int nDashes = 0, const DWORD* pDashes = nullptr);

    static CPen* FromHandle(HPEN hPen);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }

    BOOL CreatePen(int nStyle, int nWidth, COLORREF colour) { return Attach(::CreatePen(nStyle, nWidth, colour)); }
    BOOL CreatePen(int nStyle, int nWidth, const LOGBRUSH* pBrush, int nDashes = 0, const DWORD* pDashes = nullptr)
    {
        return Attach(::ExtCreatePen(nStyle, nWidth, pBrush, nDashes, pDashes));
    }
    BOOL CreatePenIndirect(const LOGPEN* pPen) { return Attach(::CreatePenIndirect(pPen)); }
    int GetLogPen(LOGPEN* pPen) const { return GetObject(sizeof *pPen, pPen); }
};

class ORVELFRAMEWORK_API CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)

public:
    static CBitmap* FromHandle(HBITMAP hBitmap);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    /// Loads a bitmap resource from the application or, failing that, from an extension module.
    BOOL LoadBitmap(LPCWSTR pszName);
    BOOL LoadBitmap(UINT nID) { return LoadBitmap(MAKEINTRESOURCE(nID)); }

    /// The same, with colours exchanged; without a map the standard greys become the system's button colours.
    BOOL LoadMappedBitmap(UINT nID, UINT nFlags = 0, COLORMAP* pMap = nullptr, int nMapSize = 0);

    /// Loads one of the system's `OBM_` bitmaps.
    BOOL LoadOEMBitmap(UINT nID) { return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(nID))); }

    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitsPerPixel, const void* pBits)
    {
        return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitsPerPixel, pBits));
    }
    BOOL CreateBitmapIndirect(const BITMAP* pBitmap) { return Attach(::CreateBitmapIndirect(pBitmap)); }
    BOOL CreateCompatibleBitmap(const CDC* pDC, int nWidth, int nHeight);

    int GetBitmap(BITMAP* pBitmap) const { return GetObject(sizeof *pBitmap, pBitmap); }
    DWORD GetBitmapBits(DWORD nBytes, void* pBits) const { return ::GetBitmapBits(*this, nBytes, pBits); }
    DWORD SetBitmapBits(DWORD nBytes, const void* pBits) { return ::SetBitmapBits(*this, nBytes, pBits); }
};

class ORVELFRAMEWORK_API CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)

public:
    CBrush() = default;

    /// These throw the resource exception when the brush cannot be made.
    explicit CBrush(COLORREF colour);
    CBrush(int nHatch, COLORREF colour);
    explicit CBrush(const CBitmap* pPattern);

    static CBrush* FromHandle(HBRUSH hBrush);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF colour) { return Attach(::CreateSolidBrush(colour)); }
    BOOL CreateHatchBrush(int nHatch, COLORREF colour) { return Attach(::CreateHatchBrush(nHatch, colour)); }
    BOOL CreatePatternBrush(const CBitmap* pPattern)
    {
        return Attach(::CreatePatternBrush(static_cast<HBITMAP>(HandleOf(pPattern))));
    }
    BOOL CreateBrushIndirect(const LOGBRUSH* pBrush) { return Attach(::CreateBrushIndirect(pBrush)); }
    BOOL CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }
    int GetLogBrush(LOGBRUSH* pBrush) const { return GetObject(sizeof *pBrush, pBrush); }
};

class ORVELFRAMEWORK_API CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)

public:
    static CFont* FromHandle(HFONT hFont);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONT* pFont) { return Attach(::CreateFontIndirect(pFont)); }
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE bStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCWSTR pszFace)
    {
        return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, bStrikeOut,
                                   nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, pszFace));
    }

    /// Makes a font whose size is given in tenths of a point, for a device context or else the screen.
    BOOL CreatePointFont(int nTenthsOfPoint, LPCWSTR pszFace, const CDC* pDC = nullptr);

    /// The same from a description whose `lfHeight` holds the tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* pFont, const CDC* pDC = nullptr);

    int GetLogFont(LOGFONT* pFont) const { return GetObject(sizeof *pFont, pFont); }
};

class ORVELFRAMEWORK_API CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)

public:
    static CPalette* FromHandle(HPALETTE hPalette);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }

    BOOL CreatePalette(const LOGPALETTE* pPalette) { return Attach(::CreatePalette(pPalette)); }
    BOOL CreateHalftonePalette(const CDC* pDC);

    int GetEntryCount() const { return static_cast<int>(GetPaletteEntries(0, 0, nullptr)); }
    UINT GetPaletteEntries(UINT nFirst, UINT nCount, PALETTEENTRY* pEntries) const
    {
        return ::GetPaletteEntries(*this, nFirst, nCount, pEntries);
    }
    UINT SetPaletteEntries(UINT nFirst, UINT nCount, const PALETTEENTRY* pEntries)
    {
        return ::SetPaletteEntries(*this, nFirst, nCount, pEntries);
    }
    UINT GetNearestPaletteIndex(COLORREF colour) const { return ::GetNearestPaletteIndex(*this, colour); }
};

class ORVELFRAMEWORK_API CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)

public:
    static CRgn* FromHandle(HRGN hRgn);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
    BOOL CreateRectRgnIndirect(LPCRECT pRect) { return Attach(::CreateRectRgnIndirect(pRect)); }
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateEllipticRgn(x1, y1, x2, y2)); }
    BOOL CreateEllipticRgnIndirect(LPCRECT pRect) { return Attach(::CreateEllipticRgnIndirect(pRect)); }
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int cxCorner, int cyCorner)
    {
        return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, cxCorner, cyCorner));
    }
    BOOL CreatePolygonRgn(const POINT* pPoints, int nCount, int nFillMode)
    {
        return Attach(::CreatePolygonRgn(pPoints, nCount, nFillMode));
    }
    BOOL CreatePolyPolygonRgn(const POINT* pPoints, const int* pCounts, int nPolygons, int nFillMode)
    {
        return Attach(::CreatePolyPolygonRgn(pPoints, pCounts, nPolygons, nFillMode));
    }
    BOOL CreateFromData(const XFORM* pTransform, int nBytes, const RGNDATA* pData)
    {
        return Attach(::ExtCreateRegion(pTransform, nBytes, pData));
    }

    // These change a region that has been created already.
    void SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn(*this, x1, y1, x2, y2); }
    void SetRectRgn(LPCRECT pRect) { SetRectRgn(pRect->left, pRect->top, pRect->right, pRect->bottom); }
    int CombineRgn(const CRgn* pFirst, const CRgn* pSecond, int nMode)
    {
        return ::CombineRgn(*this, *pFirst, static_cast<HRGN>(HandleOf(pSecond)), nMode);
    }
    int CopyRgn(const CRgn* pSource) { return CombineRgn(pSource, nullptr, RGN_COPY); }
    int OffsetRgn(int x, int y) { return ::OffsetRgn(*this, x, y); }
    int OffsetRgn(POINT pt) { return OffsetRgn(pt.x, pt.y); }

    BOOL EqualRgn(const CRgn* pOther) const { return ::EqualRgn(*this, *pOther); }
    int GetRgnBox(LPRECT pRect) const { return ::GetRgnBox(*this, pRect); }
    int GetRegionData(RGNDATA* pData, int nBytes) const { return ::GetRegionData(*this, nBytes, pData); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
    BOOL PtInRegion(POINT pt) const { return PtInRegion(pt.x, pt.y); }
    BOOL RectInRegion(LPCRECT pRect) const { return ::RectInRegion(*this, pRect); }
};
