#include <OrvelCommon/KTFileName.h>

#include <OrvelCommon/KTCompressionArchive.h>
#include <OrvelFramework/Archive.h>

#include <winnetwk.h>

namespace
{
constexpr wchar_t kSeparators[] = L"\\/";
constexpr wchar_t kPathCharacters[] = L"\\/:";
constexpr int kDriveLength = 2;

bool IsSeparator(wchar_t ch)
{
    return ch == L'\\' || ch == L'/';
}

/// The position of the dot before the extension, or else the title's length.
int ExtensionStart(const CString& strTitle)
{
    const int nDot = strTitle.ReverseFind(L'.');
    return nDot > 0 ? nDot : strTitle.GetLength();
}

/// The network folder that a drive such as "X:" is mapped to, or nothing.
CString RemoteFolderOf(const CString& strDrive)
{
    wchar_t szRemote[MAX_PATH];
    DWORD nRoom = std::size(szRemote);
    if (GetDriveTypeW(strDrive + L'\\') != DRIVE_REMOTE || WNetGetConnectionW(strDrive, szRemote, &nRoom) != NO_ERROR)
        return {};
    return CString(szRemote).TrimRight(kSeparators);
}

bool LiesIn(const CString& strPath, const CString& strFolder)
{
    const int nLength = strFolder.GetLength();
    return strPath.Left(nLength).CompareNoCase(strFolder) == 0 &&
           (strPath.GetLength() == nLength || IsSeparator(strPath[nLength]));
}
} // namespace

CString KTFileName::GetTitle() const
{
    const CString strPath = CString(m_strPath).TrimRight(kSeparators);
    return strPath.Mid(strPath.View().find_last_of(kPathCharacters) + 1);
}

CString KTFileName::GetName() const
{
    const CString strTitle = GetTitle();
    return strTitle.Left(ExtensionStart(strTitle));
}

CString KTFileName::GetExt() const
{
    const CString strTitle = GetTitle();
    return strTitle.Mid(ExtensionStart(strTitle) + 1);
}

bool KTFileName::Exists() const
{
    return GetFileAttributesW(m_strPath) != INVALID_FILE_ATTRIBUTES;
}

bool KTFileName::ExistsAsDir() const
{
    const DWORD dwAttributes = GetFileAttributesW(m_strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

KTFileName& KTFileName::AddBackslash()
{
    if (!m_strPath.IsEmpty() && !IsSeparator(m_strPath.View().back()))
        m_strPath += L'\\';
    return *this;
}

CString KTFileName::ToUNC(const CString& strPath)
{
    const CString strDrive = strPath.Left(kDriveLength);
    if (strDrive.Find(L':') != 1 || !LiesIn(strPath, strDrive))
        return strPath;
    const CString strRemote = RemoteFolderOf(strDrive);
    return strRemote.IsEmpty() ? strPath : strRemote + strPath.Mid(kDriveLength);
}

CString KTFileName::FromUNC(const CString& strPath)
{
    if (!strPath.View().starts_with(L"\\\\"))
        return strPath;

    CString strResult = strPath;
    int nLongest = 0;
    for (wchar_t chDrive = L'A'; chDrive <= L'Z'; ++chDrive)
    {
        const CString strDrive = CString(chDrive) + L':';
        const CString strRemote = RemoteFolderOf(strDrive);
        if (strRemote.GetLength() > nLongest && LiesIn(strPath, strRemote))
        {
            nLongest = strRemote.GetLength();
            strResult = strDrive + L'\\' + strPath.Mid(nLongest + 1);
        }
    }
    return strResult;
}

CString KTFileName::GetInvalidCharacters(bool bAllowPath, bool bAllowWildcards)
{
    CString strInvalid = L"<>\"|";
    if (!bAllowPath)
        strInvalid += kPathCharacters;
    if (!bAllowWildcards)
        strInvalid += L"*?";
    for (wchar_t chControl = 1; chControl < L' '; ++chControl)
        strInvalid += chControl;
    return strInvalid;
}

bool KTFileName::IsCompressionArchiveFile(CFile& file)
{
    return KTCompressionArchive::HasSignature(file);
}

bool KTFileName::LoadLegacy(CFile& file, CObject& object)
{
    try
    {
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        object.Serialize(ar);
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}
