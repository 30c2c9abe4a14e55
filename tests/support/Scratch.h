#pragma once

// Places that a test may write to, and files that it may read.

#include <string>

namespace Support
{
/// The path below HKEY_CURRENT_USER of a key that is empty when the test starts.
std::wstring ScratchKey();

/// The path of a folder that is empty when the test starts, or of a file in it.
std::wstring ScratchFolder();
std::wstring ScratchFile(const std::wstring& name);

/// Writes a file in the scratch folder, making the folders on the way, and answers its path.
std::wstring WriteScratchFile(const std::wstring& name, const std::string& bytes);
std::string ReadWholeFile(const std::wstring& path);

/// Where this program's fixture DLLs are, and the path of one: `FixturePath(L"Words.dll")`.
std::wstring FixtureFolder();
std::wstring FixturePath(const std::wstring& name);

/// Empties the scratch key and the scratch folder. It happens after every test.
void ClearScratch();
} // namespace Support
