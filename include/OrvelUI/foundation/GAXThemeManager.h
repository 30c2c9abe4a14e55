#pragma once

#include <OrvelFramework/String.h>
#include <OrvelUI/Export.h>

#include <uxtheme.h>
#include <vssym32.h>

#include <map>
#include <optional>

class CWnd;

/// The process's visual-style handles. A window asks for one at every paint, and draws the classic look when it gets
/// none.
///
///     if (const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(*this, L"TOOLBAR"))
///         ::DrawThemeBackground(hTheme, dc, TP_BUTTON, TS_HOT, rc, nullptr);
class ORVELUI_API GAXThemeManager
{
public:
    GAXThemeManager(const GAXThemeManager&) = delete;
    GAXThemeManager& operator=(const GAXThemeManager&) = delete;

    static GAXThemeManager& Instance();

    /// Whether visual styles are in use: active on the desktop, and not switched off by the host with
    /// `SetThemeAppProperties`. The answer stands until `DeleteCache`.
    bool IsXPThemed();

    /// The theme of a class list, in any letter case; null without visual styles or for a class that has none. The
    /// handle opened for the first window serves all later ones. Neither close it nor keep it.
    HTHEME GetTheme(const CWnd& wnd, const CString& strClassList) { return GetTheme(&wnd, strClassList); }
    /// The window may be null.
    HTHEME GetTheme(const CWnd* pWnd, const CString& strClassList);

    /// Closes every handle, and forgets whether visual styles are in use. Call it on `WM_THEMECHANGED`, as the
    /// library's frame windows do.
    void DeleteCache();

private:
    GAXThemeManager() = default;

    std::map<CString, HTHEME> m_themes;
    std::optional<bool> m_bThemed;
};
