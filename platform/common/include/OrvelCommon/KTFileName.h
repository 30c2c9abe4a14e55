#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/String.h>

class CFile;
class CObject;

/// The path of a file or a folder. Either slash separates its parts, and one at the end is ignored.
class ORVELCOMMON_API KTFileName
{
public:
    KTFileName() = default;
    KTFileName(const CString& strPath) : m_strPath(strPath) {}
    KTFileName(LPCWSTR pszPath) : m_strPath(pszPath) {}

    const CString& GetPath() const { return m_strPath; }

    /// The last part: "Plan.v2.txt" of "C:\Work\Plan.v2.txt".
    CString GetTitle() const;
    /// The last part without its extension: "Plan.v2". A dot at the start begins no extension.
    CString GetName() const;
    /// The extension without its dot: "txt".
    CString GetExt() const;

    /// True for a file and for a folder.
    bool Exists() const;
    bool ExistsAsDir() const;

    /// Ends the path with a backslash, unless it is empty or ends with a separator already.
    KTFileName& AddBackslash();

    /// A path on a mapped network drive as \\server\share\..., which stays valid when the drive letters change. Any
    /// other path is answered as it is.
    static CString ToUNC(const CString& strPath);
    /// The other way, through the mapped drive that leads furthest along the path.
    static CString FromUNC(const CString& strPath);

    /// The characters that a file name cannot hold, less the separators and the drive's colon when a whole path is
    /// allowed, and less '*' and '?' when wildcards are.
    static CString GetInvalidCharacters(bool bAllowPath = false, bool bAllowWildcards = false);

    // Telling the two forms of stored content apart

    /// Whether the file starts as a `KTCompressionArchive` does. Its position stays as it was.
    static bool IsCompressionArchiveFile(CFile& file);
    /// Reads the older form, a plain archive, from the start of the file with the object's `Serialize`. False when that
    /// throws one of the framework's exceptions; the object keeps what it has read by then.
    static bool LoadLegacy(CFile& file, CObject& object);

private:
    CString m_strPath;
};
