#include <OrvelCommon/KTFontCollection.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>

#include <algorithm>

namespace
{

using Entries = std::vector<KTFontCollection::Entry>;

/// Marks the twin of an East Asian font whose glyphs are turned for vertical writing.
constexpr wchar_t kVerticalTwin = L'@';

std::vector<KTFontListener*>& Listeners()
{
    static std::vector<KTFontListener*> s_listeners;
    return s_listeners;
}

/// A listener may make or delete listeners while it is being told.
void Tell(void (KTFontListener::*pfnNews)())
{
    for (KTFontListener* pListener : std::vector(Listeners()))
    {
        if (std::ranges::find(Listeners(), pListener) != Listeners().end())
            (pListener->*pfnNews)();
    }
}

int CALLBACK AddFamily(const LOGFONTW* pFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    return CatchAtBoundary("font enumeration", FALSE, [&] {
        const BYTE nCharSet = pFont->lfCharSet == SYMBOL_CHARSET ? SYMBOL_CHARSET : DEFAULT_CHARSET;
        if (pFont->lfFaceName[0] != kVerticalTwin)
            reinterpret_cast<Entries*>(lParam)->push_back({pFont->lfFaceName, dwType, nCharSet});
        return TRUE;
    });
}

/// A family comes once for each character set that it covers.
Entries EnumerateFamilies()
{
    Entries entries;
    LOGFONTW any{.lfCharSet = DEFAULT_CHARSET};
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    ::EnumFontFamiliesExW(screen, &any, AddFamily, reinterpret_cast<LPARAM>(&entries), 0);
    return entries;
}

} // namespace

KTFontListener::KTFontListener()
{
    Listeners().push_back(this);
}

KTFontListener::~KTFontListener()
{
    std::erase(Listeners(), this);
}

void KTFontListener::OnFontsUpdated() {}

void KTFontListener::OnMRUUpdated() {}

bool KTFontCollection::FaceOrder::operator()(const CString& a, const CString& b) const
{
    return a.CompareNoCase(b) < 0;
}

KTFontCollection::KTFontCollection()
{
    ReadInstalled();
}

void KTFontCollection::ReadInstalled()
{
    std::map<CString, Entry, FaceOrder> found;
    for (const Entry& entry : EnumerateFamilies())
        found.try_emplace(entry.strFace, entry);

    m_installed.clear();
    for (const auto& [strFace, entry] : found)
        m_installed.push_back(&(m_everSeen[strFace] = entry));
}

const KTFontCollection::Entry* KTFontCollection::Find(const CString& strFace) const
{
    const auto it = std::ranges::lower_bound(m_installed, strFace, FaceOrder(), &Entry::strFace);
    return it != m_installed.end() && (*it)->strFace.CompareNoCase(strFace) == 0 ? *it : nullptr;
}

KTFont KTFontCollection::Get(const CString& strFace) const
{
    const Entry* pEntry = Find(strFace);
    return pEntry ? KTFont(pEntry->strFace, KTFont::kDefaultSize, pEntry->nCharSet) : KTFont(strFace);
}

void KTFontCollection::Refresh()
{
    ReadInstalled();
    Tell(&KTFontListener::OnFontsUpdated);
}

void KTFontCollection::SetMostRecent(const CString& strFace)
{
    if (std::exchange(m_strMostRecent, strFace) != strFace)
        Tell(&KTFontListener::OnMRUUpdated);
}

KTFontCollection& KTInstalledFonts()
{
    static KTFontCollection s_fonts;
    return s_fonts;
}
