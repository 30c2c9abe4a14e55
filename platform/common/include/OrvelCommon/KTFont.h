#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/String.h>

/// The description of a font, as a value: a face, a size in points and a weight. One without a face is empty.
class ORVELCOMMON_API KTFont
{
public:
    static constexpr double kDefaultSize = 9.0;

    KTFont() = default;
    explicit KTFont(const CString& strFace, double dPoints = kDefaultSize, BYTE nCharSet = DEFAULT_CHARSET);

    bool IsEmpty() const { return m_strFace.IsEmpty(); }
    const CString& GetFaceName() const { return m_strFace; }

    double GetSize() const { return m_dPoints; }
    void SetSize(double dPoints) { m_dPoints = dPoints; }
    bool IsBold() const { return m_bBold; }
    void SetBold(bool bBold) { m_bBold = bBold; }

    /// With the height in pixels of the screen.
    LOGFONTW GetLogFont() const;
    /// A new GDI font for the screen.
    CFont MakeFont() const;

    bool operator==(const KTFont&) const = default;

private:
    CString m_strFace;
    double m_dPoints = kDefaultSize;
    BYTE m_nCharSet = DEFAULT_CHARSET;
    bool m_bBold = false;
};
