#include <support/Scratch.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Support
{
namespace
{
constexpr wchar_t kScratchName[] = L"OrvelUI Tests";

fs::path ScratchPath()
{
    return fs::temp_directory_path() / kScratchName;
}

std::wstring KeyPath()
{
    return std::wstring(L"Software\\") + kScratchName;
}
} // namespace

std::wstring ScratchKey()
{
    HKEY hKey = nullptr;
    RegCreateKeyW(HKEY_CURRENT_USER, KeyPath().c_str(), &hKey);
    RegCloseKey(hKey);
    return KeyPath();
}

std::wstring ScratchFolder()
{
    fs::create_directories(ScratchPath());
    return ScratchPath();
}

std::wstring ScratchFile(const std::wstring& name)
{
    return fs::path(ScratchFolder()) / name;
}

std::wstring WriteScratchFile(const std::wstring& name, const std::string& bytes)
{
    const fs::path path = ScratchFile(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ReadWholeFile(const std::wstring& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(fs::path(path), std::ios::binary).rdbuf();
    return bytes.str();
}

std::wstring FixtureFolder()
{
    wchar_t szProgram[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, szProgram, MAX_PATH);
    const fs::path program = szProgram;
    return program.parent_path() / L"fixtures" / program.stem();
}

std::wstring FixturePath(const std::wstring& name)
{
    return fs::path(FixtureFolder()) / name;
}

void ClearScratch()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, KeyPath().c_str());

    std::error_code error;
    for (fs::recursive_directory_iterator entry(ScratchPath(), error), end; entry != end; entry.increment(error))
        SetFileAttributesW(entry->path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(ScratchPath(), error);
}
} // namespace Support
