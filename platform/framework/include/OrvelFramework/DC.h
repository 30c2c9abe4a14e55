#pragma once

#include <OrvelFramework/FaultSafeScope.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/String.h>

class CWnd;

/// A device context. The object owns its handle and deletes it when it goes, so detach a handle that was only borrowed,
/// or use `FromHandle`. Operations named like a Win32 function do what that function does.
class ORVELFRAMEWORK_API CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)

public:
    CDC() = default;
    ~CDC() override;

    /// The object attached to the handle, else a temporary one that lives until idle.
    static CDC* FromHandle(HDC hDC);

    /// Takes ownership of the handle, deleting the one held so far. Answers FALSE for a null one.
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();

    /// Makes a memory context like another one, or like the screen for null.
    BOOL CreateCompatibleDC(const CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr)); }
    BOOL CreateDC(LPCWSTR pszDriver, LPCWSTR pszDevice, LPCWSTR pszOutput, const DEVMODE* pMode)
    {
        return Attach(::CreateDC(pszDriver, pszDevice, pszOutput, pMode));
    }

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    CWnd* GetWindow() const;
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int nSaved) { return ::RestoreDC(m_hDC, nSaved); }

    // Selecting. Each answers what was selected before, or null on failure. ScopedSelect is both safer and faster.

    CPen* SelectObject(const CPen* pPen) { return CPen::FromHandle(Select<HPEN>(pPen)); }
    CBrush* SelectObject(const CBrush* pBrush) { return CBrush::FromHandle(Select<HBRUSH>(pBrush)); }
    CFont* SelectObject(const CFont* pFont) { return CFont::FromHandle(Select<HFONT>(pFont)); }
    CBitmap* SelectObject(const CBitmap* pBitmap) { return CBitmap::FromHandle(Select<HBITMAP>(pBitmap)); }
    CGdiObject* SelectObject(const CGdiObject* pObject) { return CGdiObject::FromHandle(Select<HGDIOBJ>(pObject)); }
    int SelectObject(const CRgn* pRgn) { return SelectClipRgn(pRgn); }
    HGDIOBJ SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
    CGdiObject* SelectStockObject(int nIndex) { return CGdiObject::FromHandle(SelectObject(::GetStockObject(nIndex))); }
    CPalette* SelectPalette(const CPalette* pPalette, BOOL bForceBackground)
    {
        return CPalette::FromHandle(::SelectPalette(m_hDC, As<HPALETTE>(pPalette), bForceBackground));
    }
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }

    CPen* GetCurrentPen() const { return CPen::FromHandle(Current<HPEN>(OBJ_PEN)); }
    CBrush* GetCurrentBrush() const { return CBrush::FromHandle(Current<HBRUSH>(OBJ_BRUSH)); }
    CFont* GetCurrentFont() const { return CFont::FromHandle(Current<HFONT>(OBJ_FONT)); }
    CBitmap* GetCurrentBitmap() const { return CBitmap::FromHandle(Current<HBITMAP>(OBJ_BITMAP)); }
    CPalette* GetCurrentPalette() const { return CPalette::FromHandle(Current<HPALETTE>(OBJ_PAL)); }

    // Colours and modes. Each setter answers the previous value.

    COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
    COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    COLORREF SetDCPenColor(COLORREF colour) { return ::SetDCPenColor(m_hDC, colour); }
    COLORREF SetDCBrushColor(COLORREF colour) { return ::SetDCBrushColor(m_hDC, colour); }
    COLORREF GetNearestColor(COLORREF colour) const { return ::GetNearestColor(m_hAttribDC, colour); }
    int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
    int SetBkMode(int nMode) { return ::SetBkMode(m_hDC, nMode); }
    int GetROP2() const { return ::GetROP2(m_hAttribDC); }
    int SetROP2(int nMode) { return ::SetROP2(m_hDC, nMode); }
    int GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
    int SetPolyFillMode(int nMode) { return ::SetPolyFillMode(m_hDC, nMode); }
    int GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
    int SetStretchBltMode(int nMode) { return ::SetStretchBltMode(m_hDC, nMode); }
    UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
    UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
    DWORD GetLayout() const { return ::GetLayout(m_hDC); }
    DWORD SetLayout(DWORD dwLayout) { return ::SetLayout(m_hDC, dwLayout); }
    CPoint GetBrushOrg() const { return Read<CPoint>(::GetBrushOrgEx); }
    CPoint SetBrushOrg(int x, int y) { return Exchange<CPoint>(::SetBrushOrgEx, x, y); }
    CPoint SetBrushOrg(POINT pt) { return SetBrushOrg(pt.x, pt.y); }

    // Coordinates. Each setter answers the previous value.

    int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
    int SetMapMode(int nMode) { return ::SetMapMode(m_hDC, nMode); }
    CPoint GetViewportOrg() const { return Read<CPoint>(::GetViewportOrgEx); }
    CPoint SetViewportOrg(int x, int y) { return Exchange<CPoint>(::SetViewportOrgEx, x, y); }
    CPoint SetViewportOrg(POINT pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint OffsetViewportOrg(int x, int y) { return Exchange<CPoint>(::OffsetViewportOrgEx, x, y); }
    CPoint GetWindowOrg() const { return Read<CPoint>(::GetWindowOrgEx); }
    CPoint SetWindowOrg(int x, int y) { return Exchange<CPoint>(::SetWindowOrgEx, x, y); }
    CPoint SetWindowOrg(POINT pt) { return SetWindowOrg(pt.x, pt.y); }
    CPoint OffsetWindowOrg(int x, int y) { return Exchange<CPoint>(::OffsetWindowOrgEx, x, y); }
    CSize GetViewportExt() const { return Read<CSize>(::GetViewportExtEx); }
    CSize SetViewportExt(int cx, int cy) { return Exchange<CSize>(::SetViewportExtEx, cx, cy); }
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetWindowExt() const { return Read<CSize>(::GetWindowExtEx); }
    CSize SetWindowExt(int cx, int cy) { return Exchange<CSize>(::SetWindowExtEx, cx, cy); }
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }

    void DPtoLP(LPPOINT pPoints, int nCount = 1) const { ::DPtoLP(m_hAttribDC, pPoints, nCount); }
    void DPtoLP(LPRECT pRect) const { DPtoLP(reinterpret_cast<LPPOINT>(pRect), 2); }
    void LPtoDP(LPPOINT pPoints, int nCount = 1) const { ::LPtoDP(m_hAttribDC, pPoints, nCount); }
    void LPtoDP(LPRECT pRect) const { LPtoDP(reinterpret_cast<LPPOINT>(pRect), 2); }

    /// A size is only scaled: neither the origins nor the direction of the axes matter.
    void DPtoLP(LPSIZE pSize) const;
    void LPtoDP(LPSIZE pSize) const;

    // Clipping.

    int GetClipBox(LPRECT pRect) const { return ::GetClipBox(m_hDC, pRect); }
    /// The region is copied, and is in device units. Null removes the clipping.
    int SelectClipRgn(const CRgn* pRgn, int nMode = RGN_COPY)
    {
        return ::ExtSelectClipRgn(m_hDC, As<HRGN>(pRgn), nMode);
    }
    int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
    int ExcludeClipRect(LPCRECT p) { return ExcludeClipRect(p->left, p->top, p->right, p->bottom); }
    int IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
    int IntersectClipRect(LPCRECT p) { return IntersectClipRect(p->left, p->top, p->right, p->bottom); }
    int OffsetClipRgn(int x, int y) { return ::OffsetClipRgn(m_hDC, x, y); }
    BOOL PtVisible(POINT pt) const { return ::PtVisible(m_hDC, pt.x, pt.y); }
    BOOL RectVisible(LPCRECT pRect) const { return ::RectVisible(m_hDC, pRect); }

    // Lines and shapes.

    CPoint GetCurrentPosition() const { return Read<CPoint>(::GetCurrentPositionEx); }
    CPoint MoveTo(int x, int y) { return Exchange<CPoint>(::MoveToEx, x, y); }
    CPoint MoveTo(POINT pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT pt) { return LineTo(pt.x, pt.y); }
    BOOL Polyline(const POINT* pPoints, int nCount) { return ::Polyline(m_hDC, pPoints, nCount); }
    BOOL PolyPolyline(const POINT* pPoints, const DWORD* pCounts, int nLines)
    {
        return ::PolyPolyline(m_hDC, pPoints, pCounts, nLines);
    }
    BOOL Polygon(const POINT* pPoints, int nCount) { return ::Polygon(m_hDC, pPoints, nCount); }
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(LPCRECT p) { return Rectangle(p->left, p->top, p->right, p->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int cxCorner, int cyCorner)
    {
        return ::RoundRect(m_hDC, x1, y1, x2, y2, cxCorner, cyCorner);
    }
    BOOL RoundRect(LPCRECT p, POINT corner)
    {
        return RoundRect(p->left, p->top, p->right, p->bottom, corner.x, corner.y);
    }
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(LPCRECT p) { return Ellipse(p->left, p->top, p->right, p->bottom); }
    BOOL Arc(LPCRECT p, POINT start, POINT end)
    {
        return ::Arc(m_hDC, p->left, p->top, p->right, p->bottom, start.x, start.y, end.x, end.y);
    }
    BOOL Pie(LPCRECT p, POINT start, POINT end)
    {
        return ::Pie(m_hDC, p->left, p->top, p->right, p->bottom, start.x, start.y, end.x, end.y);
    }

    // Fills and frames.

    /// Fills without a brush. The colour stays behind as the background colour, which text drawn next relies on.
    void FillSolidRect(LPCRECT pRect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);

    /// A frame of one pixel just inside the rectangle. The top right and bottom left corners take the second colour,
    /// which also stays behind as the background colour.
    void Draw3dRect(LPCRECT pRect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);

    /// Inverts a frame of the given thickness inside the rectangle and takes away the frame drawn last, if one is
    /// named, without flicker where the two overlap. Drawing a frame twice removes it. `pBrush` defaults to the
    /// halftone brush and `pLastBrush` to `pBrush`.
    void DrawDragRect(LPCRECT pRect, SIZE thickness, LPCRECT pLastRect, SIZE lastThickness,
                      const CBrush* pBrush = nullptr, const CBrush* pLastBrush = nullptr);

    /// A shared chequerboard of single pixels in the text and background colours. Do not delete it.
    static CBrush* GetHalftoneBrush();

    void FillRect(LPCRECT pRect, const CBrush* pBrush) { ::FillRect(m_hDC, pRect, As<HBRUSH>(pBrush)); }
    void FrameRect(LPCRECT pRect, const CBrush* pBrush) { ::FrameRect(m_hDC, pRect, As<HBRUSH>(pBrush)); }
    void InvertRect(LPCRECT pRect) { ::InvertRect(m_hDC, pRect); }
    void DrawFocusRect(LPCRECT pRect) { ::DrawFocusRect(m_hDC, pRect); }
    BOOL DrawEdge(LPRECT pRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, pRect, nEdge, nFlags); }
    BOOL DrawFrameControl(LPRECT pRect, UINT nType, UINT nState)
    {
        return ::DrawFrameControl(m_hDC, pRect, nType, nState);
    }
    BOOL FillRgn(const CRgn* pRgn, const CBrush* pBrush) { return ::FillRgn(m_hDC, *pRgn, As<HBRUSH>(pBrush)); }
    BOOL FrameRgn(const CRgn* pRgn, const CBrush* pBrush, int cx, int cy)
    {
        return ::FrameRgn(m_hDC, *pRgn, As<HBRUSH>(pBrush), cx, cy);
    }
    BOOL InvertRgn(const CRgn* pRgn) { return ::InvertRgn(m_hDC, *pRgn); }
    BOOL PaintRgn(const CRgn* pRgn) { return ::PaintRgn(m_hDC, *pRgn); }
    BOOL FloodFill(int x, int y, COLORREF border) { return ::FloodFill(m_hDC, x, y, border); }
    BOOL ExtFloodFill(int x, int y, COLORREF colour, UINT nType) { return ::ExtFloodFill(m_hDC, x, y, colour, nType); }
    BOOL GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode)
    {
        return ::GdiGradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode);
    }

    // Pixels and images.

    /// Raster operations that Windows gives no name. From a monochrome source drawn in black on white, they paint the
    /// brush where the source is black, or white, and keep the destination elsewhere.
    static constexpr DWORD kBrushWhereSourceBlack = 0x00B8074A;
    static constexpr DWORD kBrushWhereSourceWhite = 0x00E20746;

    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT pt) const { return GetPixel(pt.x, pt.y); }
    COLORREF SetPixel(int x, int y, COLORREF colour) { return ::SetPixel(m_hDC, x, y, colour); }
    COLORREF SetPixel(POINT pt, COLORREF colour) { return SetPixel(pt.x, pt.y, colour); }
    BOOL SetPixelV(int x, int y, COLORREF colour) { return ::SetPixelV(m_hDC, x, y, colour); }
    BOOL SetPixelV(POINT pt, COLORREF colour) { return SetPixelV(pt.x, pt.y, colour); }
    BOOL PatBlt(int x, int y, int cx, int cy, DWORD dwRop) { return ::PatBlt(m_hDC, x, y, cx, cy, dwRop); }
    BOOL BitBlt(int x, int y, int cx, int cy, const CDC* pSource, int xSource, int ySource, DWORD dwRop)
    {
        return ::BitBlt(m_hDC, x, y, cx, cy, pSource ? pSource->m_hDC : nullptr, xSource, ySource, dwRop);
    }
    BOOL StretchBlt(int x, int y, int cx, int cy, const CDC* pSource, int xSource, int ySource, int cxSource,
                    int cySource, DWORD dwRop)
    {
        return ::StretchBlt(m_hDC, x, y, cx, cy, pSource ? pSource->m_hDC : nullptr, xSource, ySource, cxSource,
                            cySource, dwRop);
    }
    BOOL TransparentBlt(int x, int y, int cx, int cy, const CDC* pSource, int xSource, int ySource, int cxSource,
                        int cySource, COLORREF transparent)
    {
        return ::GdiTransparentBlt(m_hDC, x, y, cx, cy, *pSource, xSource, ySource, cxSource, cySource, transparent);
    }
    BOOL AlphaBlend(int x, int y, int cx, int cy, const CDC* pSource, int xSource, int ySource, int cxSource,
                    int cySource, BLENDFUNCTION blend)
    {
        return ::GdiAlphaBlend(m_hDC, x, y, cx, cy, *pSource, xSource, ySource, cxSource, cySource, blend);
    }
    BOOL ScrollDC(int dx, int dy, LPCRECT pScroll, LPCRECT pClip, CRgn* pUpdateRgn, LPRECT pUpdateRect)
    {
        return ::ScrollDC(m_hDC, dx, dy, pScroll, pClip, As<HRGN>(pUpdateRgn), pUpdateRect);
    }
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
    BOOL DrawIcon(POINT pt, HICON hIcon) { return DrawIcon(pt.x, pt.y, hIcon); }

    /// Draws an image or a text in a `DSS_` state. The `DST_` type follows from the argument.
    BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, const CBitmap* pBitmap, UINT nFlags, const CBrush* pBrush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, LPCWSTR pszText, UINT nFlags, BOOL bPrefixText = TRUE, int nLength = 0,
                   HBRUSH hBrush = nullptr);

    // Text.

    BOOL TextOut(int x, int y, LPCWSTR pszText, int nLength) { return ::TextOut(m_hDC, x, y, pszText, nLength); }
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT pRect, LPCWSTR pszText, UINT nLength, const int* pWidths)
    {
        return ::ExtTextOut(m_hDC, x, y, nOptions, pRect, pszText, nLength, pWidths);
    }
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT pRect, const CString& text, const int* pWidths)
    {
        return ExtTextOut(x, y, nOptions, pRect, text, text.GetLength(), pWidths);
    }
    int DrawText(LPCWSTR pszText, int nLength, LPRECT pRect, UINT nFormat)
    {
        return ::DrawText(m_hDC, pszText, nLength, pRect, nFormat);
    }
    /// The string is never written to: `DT_MODIFYSTRING` is ignored.
    int DrawText(const CString& text, LPRECT pRect, UINT nFormat)
    {
        return DrawText(text, text.GetLength(), pRect, nFormat & ~DT_MODIFYSTRING);
    }
    CSize GetTextExtent(LPCWSTR pszText, int nLength) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextMetrics(TEXTMETRIC* pMetrics) const { return ::GetTextMetrics(m_hAttribDC, pMetrics); }
    int GetTextFace(int nCapacity, LPWSTR pszFace) const { return ::GetTextFace(m_hAttribDC, nCapacity, pszFace); }
    BOOL GetCharWidth(UINT nFirst, UINT nLast, int* pWidths) const
    {
        return ::GetCharWidth32(m_hAttribDC, nFirst, nLast, pWidths);
    }
    BOOL GetCharABCWidths(UINT nFirst, UINT nLast, ABC* pWidths) const
    {
        return ::GetCharABCWidths(m_hAttribDC, nFirst, nLast, pWidths);
    }

    /// The context that is drawn on.
    HDC m_hDC = nullptr;

    /// The context that is asked for measurements. Attaching sets it to the same handle.
    HDC m_hAttribDC = nullptr;

private:
    template <class Handle>
    static Handle As(const CGdiObject* pObject)
    {
        return static_cast<Handle>(HandleOf(pObject));
    }

    template <class Handle>
    Handle Select(const CGdiObject* pObject)
    {
        return static_cast<Handle>(::SelectObject(m_hDC, HandleOf(pObject)));
    }

    template <class Handle>
    Handle Current(UINT nType) const
    {
        return static_cast<Handle>(::GetCurrentObject(m_hAttribDC, nType));
    }

    template <class Pair, class Getter>
    Pair Read(Getter get) const
    {
        Pair value(0, 0);
        get(m_hAttribDC, &value);
        return value;
    }

    template <class Pair, class Setter>
    Pair Exchange(Setter set, int x, int y)
    {
        Pair previous(0, 0);
        set(m_hDC, x, y, &previous);
        return previous;
    }
};

/// The handle of a device context that may be missing.
inline HDC HandleOf(const CDC* pDC)
{
    return pDC ? pDC->m_hDC : nullptr;
}

// The device contexts of a window. Each throws the resource exception when the system has none to give.

/// Draws in a window's client area, or on the screen for null.
class ORVELFRAMEWORK_API CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)

public:
    explicit CClientDC(const CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

/// Draws on the whole of a window, with the origin at the corner of its frame, or on the screen for null.
class ORVELFRAMEWORK_API CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)

public:
    explicit CWindowDC(const CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};

/// Answers `WM_PAINT`: clips to what needs painting and marks it as painted. The paint ends on every way out, also when
/// a fault is stopped further out (see `FaultSafeScope`).
class ORVELFRAMEWORK_API CPaintDC : public CDC, private FaultSafeScope
{
    DECLARE_DYNAMIC(CPaintDC)

public:
    explicit CPaintDC(const CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;

private:
    void OnEnd() override;
};

/// Selects a pen, brush, font or bitmap until the end of the scope. A null one selects nothing. Declare the guard after
/// the object, so that the object is out of the context by the time it is deleted.
///
///     const ScopedSelect font(dc, GetFont());
class ScopedSelect
{
public:
    ScopedSelect(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hPrevious(hObject ? ::SelectObject(hDC, hObject) : nullptr)
    {
    }
    ScopedSelect(HDC hDC, const CGdiObject* pObject) : ScopedSelect(hDC, HandleOf(pObject)) {}
    ScopedSelect(HDC hDC, const CGdiObject& object) : ScopedSelect(hDC, object.m_hObject) {}
    /// A temporary object would be deleted while it is selected.
    ScopedSelect(HDC, const CGdiObject&&) = delete;
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

    ~ScopedSelect()
    {
        if (m_hPrevious)
            ::SelectObject(m_hDC, m_hPrevious);
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};

/// Puts back the whole state of a device context (objects, colours, modes, origins, clipping) at the end of the scope.
class ScopedSaveDC
{
public:
    explicit ScopedSaveDC(HDC hDC) : m_hDC(hDC), m_nSaved(::SaveDC(hDC)) {}
    ScopedSaveDC(const ScopedSaveDC&) = delete;
    ScopedSaveDC& operator=(const ScopedSaveDC&) = delete;

    ~ScopedSaveDC()
    {
        if (m_nSaved)
            ::RestoreDC(m_hDC, m_nSaved);
    }

private:
    HDC m_hDC;
    int m_nSaved;
};
