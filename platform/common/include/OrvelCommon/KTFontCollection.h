#pragma once

#include <OrvelCommon/KTFont.h>

#include <map>
#include <vector>

/// Hears about changes to the installed fonts for as long as it lives. Both operations do nothing unless overridden.
class ORVELCOMMON_API KTFontListener
{
public:
    KTFontListener();
    KTFontListener(const KTFontListener&) = delete;
    KTFontListener& operator=(const KTFontListener&) = delete;
    virtual ~KTFontListener();

    /// The collection has been read again.
    virtual void OnFontsUpdated();
    /// Another face has become the most recently used.
    virtual void OnMRUUpdated();
};

/// The font families that are installed. Face names are compared without case. For the user-interface thread only.
class ORVELCOMMON_API KTFontCollection
{
public:
    /// One family. An entry stays where it is for as long as the collection lives, even once its font has been removed,
    /// so a list may keep its address.
    struct Entry
    {
        CString strFace;
        /// TRUETYPE_FONTTYPE, RASTER_FONTTYPE and DEVICE_FONTTYPE.
        DWORD dwType = 0;
        /// SYMBOL_CHARSET for a font of symbols, else DEFAULT_CHARSET.
        BYTE nCharSet = DEFAULT_CHARSET;
    };

    KTFontCollection(const KTFontCollection&) = delete;
    KTFontCollection& operator=(const KTFontCollection&) = delete;

    /// In alphabetical order.
    const std::vector<const Entry*>& GetEntries() const { return m_installed; }
    /// Null when the face is not installed.
    const Entry* Find(const CString& strFace) const;

    /// The font of a face at the default size. A face that is not installed gives a font too: the system stands another
    /// in for it. Ask Find to tell the two apart.
    KTFont Get(const CString& strFace) const;

    /// Reads the system's fonts again and tells the listeners. A host calls it on WM_FONTCHANGE.
    void Refresh();

    /// The face that the host last said was used. Changing it tells the listeners.
    const CString& GetMostRecent() const { return m_strMostRecent; }
    void SetMostRecent(const CString& strFace);

private:
    friend ORVELCOMMON_API KTFontCollection& KTInstalledFonts();

    struct FaceOrder
    {
        bool operator()(const CString& a, const CString& b) const;
    };

    KTFontCollection();
    void ReadInstalled();

    std::map<CString, Entry, FaceOrder> m_everSeen;
    std::vector<const Entry*> m_installed;
    CString m_strMostRecent;
};

/// The one collection, which is read at first use.
ORVELCOMMON_API KTFontCollection& KTInstalledFonts();
