#include <OrvelUI/foundation/GAXThemeManager.h>

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/foundation/GAXWindowsVersion.h>

// The handles stay open at exit, when the system's theme library may have shut down already.
GAXThemeManager& GAXThemeManager::Instance()
{
    static GAXThemeManager s_instance;
    return s_instance;
}

bool GAXThemeManager::IsXPThemed()
{
    if (!m_bThemed.has_value())
        m_bThemed = GAXIsWindowsXPOrLater() && ::IsThemeActive() && (::GetThemeAppProperties() & STAP_ALLOW_CONTROLS);
    return *m_bThemed;
}

HTHEME GAXThemeManager::GetTheme(const CWnd* pWnd, const CString& strClassList)
{
    if (!IsXPThemed())
        return nullptr;

    CString strKey = strClassList;
    strKey.MakeUpper();
    if (const auto it = m_themes.find(strKey); it != m_themes.end())
        return it->second;

    const HTHEME hTheme = ::OpenThemeData(HandleOf(pWnd), strKey);
    if (hTheme)
        m_themes.emplace(strKey, hTheme);
    return hTheme;
}

void GAXThemeManager::DeleteCache()
{
    for (const auto& [strKey, hTheme] : m_themes)
        ::CloseThemeData(hTheme);
    m_themes.clear();
    m_bThemed.reset();
}
