#include <OrvelFramework/GdiObjects.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/HandleMap.h>
#include <OrvelFramework/Module.h>

#include <cstdlib>
#include <utility>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace
{
constexpr int TENTHS_OF_POINT_PER_INCH = 720;

auto& Objects()
{
    static auto& map =
        HandleMap<HGDIOBJ, CGdiObject>::Make([](CGdiObject& object, HGDIOBJ hObject) { object.m_hObject = hObject; });
    return map;
}

void ThrowUnless(BOOL bCreated)
{
    if (!bCreated)
        AfxThrowResourceException();
}

/// A size in tenths of a point, in the logical units of a device context. Rounded, as the system rounds: 8 points at 96
/// pixels an inch are 11 pixels, and a face cut to 10 is drawn without smoothing.
int LogicalHeight(const CDC& dc, int nTenthsOfPoint)
{
    CSize size(0, ::MulDiv(dc.GetDeviceCaps(LOGPIXELSY), nTenthsOfPoint, TENTHS_OF_POINT_PER_INCH));
    dc.DPtoLP(&size);
    return std::abs(size.cy);
}
} // namespace

CGdiObject::CGdiObject(CGdiObject&& other) noexcept
{
    Attach(other.Detach());
}

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept
{
    const HGDIOBJ hObject = other.Detach();
    DeleteObject();
    Attach(hObject);
    return *this;
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject)
        return FALSE;
    if (hObject != m_hObject)
        DeleteObject();
    m_hObject = hObject;
    Objects().Add(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    if (m_hObject)
        Objects().Remove(m_hObject, this);
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject()
{
    return m_hObject && ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return Objects().FromHandle(hObject);
}

CPen::CPen(int nStyle, int nWidth, COLORREF colour)
{
    ThrowUnless(CreatePen(nStyle, nWidth, colour));
}

CPen::CPen(int nStyle, int nWidth, const LOGBRUSH* pBrush, int nDashes, const DWORD* pDashes)
{
    ThrowUnless(CreatePen(nStyle, nWidth, pBrush, nDashes, pDashes));
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return Objects().FromHandle<CPen>(hPen);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return Objects().FromHandle<CBitmap>(hBitmap);
}

BOOL CBitmap::LoadBitmap(LPCWSTR pszName)
{
    return Attach(::LoadBitmap(AfxFindResourceHandle(pszName, RT_BITMAP), pszName));
}

BOOL CBitmap::LoadMappedBitmap(UINT nID, UINT nFlags, COLORMAP* pMap, int nMapSize)
{
    return Attach(
        ::CreateMappedBitmap(AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_BITMAP), nID, nFlags, pMap, nMapSize));
}

BOOL CBitmap::CreateCompatibleBitmap(const CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(HandleOf(pDC), nWidth, nHeight));
}

CBrush::CBrush(COLORREF colour)
{
    ThrowUnless(CreateSolidBrush(colour));
}

CBrush::CBrush(int nHatch, COLORREF colour)
{
    ThrowUnless(CreateHatchBrush(nHatch, colour));
}

CBrush::CBrush(const CBitmap* pPattern)
{
    ThrowUnless(CreatePatternBrush(pPattern));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return Objects().FromHandle<CBrush>(hBrush);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return Objects().FromHandle<CFont>(hFont);
}

BOOL CFont::CreatePointFont(int nTenthsOfPoint, LPCWSTR pszFace, const CDC* pDC)
{
    LOGFONT font{.lfHeight = nTenthsOfPoint, .lfCharSet = DEFAULT_CHARSET};
    if (pszFace)
        lstrcpyn(font.lfFaceName, pszFace, LF_FACESIZE);
    return CreatePointFontIndirect(&font, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* pFont, const CDC* pDC)
{
    CDC screen;
    if (!pDC && !screen.CreateCompatibleDC(nullptr))
        return FALSE;

    // A negative height asks for the size of the characters, which is what a point size measures.
    LOGFONT font = *pFont;
    font.lfHeight = -LogicalHeight(pDC ? *pDC : screen, pFont->lfHeight);
    return CreateFontIndirect(&font);
}

CPalette* CPalette::FromHandle(HPALETTE hPalette)
{
    return Objects().FromHandle<CPalette>(hPalette);
}

BOOL CPalette::CreateHalftonePalette(const CDC* pDC)
{
    return Attach(::CreateHalftonePalette(HandleOf(pDC)));
}

CRgn* CRgn::FromHandle(HRGN hRgn)
{
    return Objects().FromHandle<CRgn>(hRgn);
}
