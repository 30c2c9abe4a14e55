#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/String.h>

/// One of the fonts that the user interface is written in, all made from the system's message font. Each is made at
/// first use and lives until the library is unloaded.
class ORVELCOMMON_API KTGuiFontBase : public CFont
{
public:
    /// The extent of one line of text, in pixels, measured along and across the line.
    CSize GetTextSize(const CString& text) const;
    /// The height of a line, in pixels.
    int GetFontHeight() const { return m_nHeight; }

    const LOGFONTW& GetLogFont() const { return m_description; }
    using CFont::GetLogFont;

protected:
    /// The escapement is in tenths of a degree, anticlockwise.
    KTGuiFontBase(int nWeight, int nEscapement);

private:
    LOGFONTW m_description;
    int m_nHeight = 0;
};

class ORVELCOMMON_API KTGuiFont final : public KTGuiFontBase
{
public:
    static KTGuiFont* Instance();

private:
    KTGuiFont();
};

class ORVELCOMMON_API KTBoldGuiFont final : public KTGuiFontBase
{
public:
    static KTBoldGuiFont* Instance();

private:
    KTBoldGuiFont();
};

/// Reads downwards. Text starts at the point that it is drawn at, and lies to the left of that point.
class ORVELCOMMON_API KTVerticalGuiFont final : public KTGuiFontBase
{
public:
    static KTVerticalGuiFont* Instance();

private:
    KTVerticalGuiFont();
};

class ORVELCOMMON_API KTGuiFontMap
{
public:
    /// The face that the system maps to its dialog font.
    static constexpr LPCWSTR kDialogFace = L"MS Shell Dlg";

    /// Fills a whole font description. The height and the width go in as they are, so the call that makes the font
    /// decides whether they are pixels or tenths of a point. A face name that is too long is cut.
    static void MapFont(LOGFONTW* pFont, LPCWSTR pszFace, int nHeight, int nWidth = 0, int nWeight = FW_NORMAL,
                        bool bItalic = false, bool bUnderline = false, int nEscapement = 0);
};
