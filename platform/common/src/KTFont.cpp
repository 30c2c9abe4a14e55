#include <OrvelCommon/KTFont.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelKernel/Rounding.h>

KTFont::KTFont(const CString& strFace, double dPoints, BYTE nCharSet)
    : m_strFace(strFace), m_dPoints(dPoints), m_nCharSet(nCharSet)
{
}

LOGFONTW KTFont::GetLogFont() const
{
    constexpr double kPointsPerInch = 72.0;
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    const int nPixels = Kernel::RoundToInt(m_dPoints * screen.GetDeviceCaps(LOGPIXELSY) / kPointsPerInch);

    // A negative height is that of the letters, which is what a point size measures, and not of the line.
    LOGFONTW font;
    KTGuiFontMap::MapFont(&font, m_strFace, -std::max(nPixels, 1), 0, m_bBold ? FW_BOLD : FW_NORMAL);
    font.lfCharSet = m_nCharSet;
    return font;
}

CFont KTFont::MakeFont() const
{
    const LOGFONTW description = GetLogFont();
    CFont font;
    font.CreateFontIndirect(&description);
    return font;
}
