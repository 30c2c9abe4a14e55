#include <OrvelCommon/KTGuiFont.h>

#include <OrvelFramework/DC.h>
#include <OrvelKernel/SystemParameters.h>

namespace
{

constexpr int kLevel = 0;
constexpr int kDownwards = 2700;

LOGFONTW MessageFont()
{
    const NONCLIENTMETRICSW metrics = Kernel::SPIGetNonClientMetrics();
    LOGFONTW font = metrics.lfMessageFont;
    if (metrics.cbSize == 0)
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

} // namespace

KTGuiFontBase::KTGuiFontBase(int nWeight, int nEscapement) : m_description(MessageFont())
{
    m_description.lfWeight = nWeight;
    m_description.lfEscapement = m_description.lfOrientation = nEscapement;
    // Only outline fonts can be turned.
    if (nEscapement != kLevel)
        m_description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    CreateFontIndirect(&m_description);
    m_nHeight = GetTextSize(L"A").cy;
}

CSize KTGuiFontBase::GetTextSize(const CString& text) const
{
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    const ScopedSelect font(screen, *this);
    return screen.GetTextExtent(text);
}

KTGuiFont::KTGuiFont() : KTGuiFontBase(FW_NORMAL, kLevel) {}

KTGuiFont* KTGuiFont::Instance()
{
    static KTGuiFont s_font;
    return &s_font;
}

KTBoldGuiFont::KTBoldGuiFont() : KTGuiFontBase(FW_BOLD, kLevel) {}

KTBoldGuiFont* KTBoldGuiFont::Instance()
{
    static KTBoldGuiFont s_font;
    return &s_font;
}

KTVerticalGuiFont::KTVerticalGuiFont() : KTGuiFontBase(FW_NORMAL, kDownwards) {}

KTVerticalGuiFont* KTVerticalGuiFont::Instance()
{
    static KTVerticalGuiFont s_font;
    return &s_font;
}

void KTGuiFontMap::MapFont(LOGFONTW* pFont, LPCWSTR pszFace, int nHeight, int nWidth, int nWeight, bool bItalic,
                           bool bUnderline, int nEscapement)
{
    // The face may be the one in the description that is being filled.
    LOGFONTW font{.lfHeight = nHeight,
                  .lfWidth = nWidth,
                  .lfEscapement = nEscapement,
                  .lfOrientation = nEscapement,
                  .lfWeight = nWeight,
                  .lfItalic = bItalic,
                  .lfUnderline = bUnderline,
                  .lfCharSet = DEFAULT_CHARSET};
    if (pszFace)
        std::wstring_view(pszFace).copy(font.lfFaceName, LF_FACESIZE - 1);
    *pFont = font;
}
