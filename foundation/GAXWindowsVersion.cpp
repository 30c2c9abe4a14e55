#include <OrvelUI/foundation/GAXWindowsVersion.h>

#include <algorithm>
#include <utility>

namespace
{
struct Release
{
    GAXWindowsVersion nClass;
    DWORD dwMajor;
    DWORD dwMinor;
    DWORD dwPlatform;
};

constexpr Release kReleases[] = {
    {GAXWindows95, 4, 0, VER_PLATFORM_WIN32_WINDOWS},  {GAXWindows98, 4, 10, VER_PLATFORM_WIN32_WINDOWS},
    {GAXWindowsMe, 4, 90, VER_PLATFORM_WIN32_WINDOWS}, {GAXWindowsNT351, 3, 51, VER_PLATFORM_WIN32_NT},
    {GAXWindowsNT4, 4, 0, VER_PLATFORM_WIN32_NT},      {GAXWindows2000, 5, 0, VER_PLATFORM_WIN32_NT},
    {GAXWindowsXP, 5, 1, VER_PLATFORM_WIN32_NT},       {GAXWindowsVista, 6, 0, VER_PLATFORM_WIN32_NT},
    {GAXWindows7, 6, 1, VER_PLATFORM_WIN32_NT},
};

GAXVersionRecord& RunningSystem()
{
    static GAXVersionRecord s_record = [] {
        GAXVersionRecord record;
        record.info.dwOSVersionInfoSize = sizeof record.info;
        ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&record.info));
        return record;
    }();
    return s_record;
}
} // namespace

GAXWindowsVersion GAXClassifyWindowsVersion(GAXVersionRecord& record)
{
    if (record.nClass != GAXWindowsUnclassified && record.nClass != GAXWindowsOther)
        return record.nClass;

    const auto it = std::ranges::find_if(kReleases, [&info = record.info](const Release& release) {
        return release.dwMajor == info.dwMajorVersion && release.dwMinor == info.dwMinorVersion &&
               release.dwPlatform == info.dwPlatformId;
    });
    record.nClass = it == std::end(kReleases) ? GAXWindowsOther : it->nClass;
    return record.nClass;
}

GAXWindowsVersion GAXGetWindowsVersion()
{
    return GAXClassifyWindowsVersion(RunningSystem());
}

bool GAXIsWindows95Family()
{
    return GAXGetWindowsVersion() <= GAXWindowsMe;
}

bool GAXIsWindows2000OrLater()
{
    return GAXGetWindowsVersion() >= GAXWindows2000;
}

BOOL GAXIsWindowsXPOrLater()
{
    constexpr std::pair<DWORD, DWORD> kWindowsXP(5, 1);
    const OSVERSIONINFOEXW& info = RunningSystem().info;
    return std::pair(info.dwMajorVersion, info.dwMinorVersion) >= kWindowsXP;
}
