#include <OrvelFramework/File.h>

#include <algorithm>
#include <memory>

namespace
{
CString DescribeError(DWORD dwError, const CString& strFileName)
{
    wchar_t szSystemText[512] = L"";
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwError, 0, szSystemText,
                   std::size(szSystemText), nullptr);

    CString strText = CString(szSystemText).TrimRight();
    if (strText.IsEmpty())
        strText.Format(L"File error %lu.", dwError);
    return strFileName.IsEmpty() ? strText : strText + L'\n' + strFileName;
}

DWORD AccessFor(UINT nOpenFlags)
{
    if (nOpenFlags & CFile::modeReadWrite)
        return GENERIC_READ | GENERIC_WRITE;
    return nOpenFlags & CFile::modeWrite ? GENERIC_WRITE : GENERIC_READ;
}

DWORD SharingFor(UINT nOpenFlags)
{
    if (nOpenFlags & CFile::shareDenyNone)
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    return nOpenFlags & CFile::shareDenyWrite ? FILE_SHARE_READ : 0;
}

DWORD DispositionFor(UINT nOpenFlags)
{
    if (!(nOpenFlags & CFile::modeCreate))
        return OPEN_EXISTING;
    return nOpenFlags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

HANDLE NullIfInvalid(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

constexpr LONGLONG kLongestMemoryFile = MAXLONG;
} // namespace

CFileException::CFileException(DWORD dwError, const CString& strFileName)
    : CException(DescribeError(dwError, strFileName)), m_lOsError(dwError), m_strFileName(strFileName)
{
}

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile(LPCWSTR pszPath, UINT nOpenFlags)
{
    Check(Open(pszPath, nOpenFlags));
}

CFile::~CFile()
{
    CFile::Close();
}

bool CFile::Open(LPCWSTR pszPath, UINT nOpenFlags)
{
    Close();
    m_strPath = pszPath;
    m_hFile = NullIfInvalid(CreateFileW(m_strPath, AccessFor(nOpenFlags), SharingFor(nOpenFlags), nullptr,
                                        DispositionFor(nOpenFlags), FILE_ATTRIBUTE_NORMAL, nullptr));
    return m_hFile != nullptr;
}

void CFile::Close()
{
    if (m_hFile)
        CloseHandle(std::exchange(m_hFile, nullptr));
}

UINT CFile::Read(void* pBuffer, UINT nCount)
{
    DWORD nRead = 0;
    Check(ReadFile(m_hFile, pBuffer, nCount, &nRead, nullptr));
    return nRead;
}

void CFile::Write(const void* pBuffer, UINT nCount)
{
    DWORD nWritten = 0;
    Check(WriteFile(m_hFile, pBuffer, nCount, &nWritten, nullptr));
    if (nWritten != nCount)
        throw CFileException(ERROR_DISK_FULL, m_strPath);
}

ULONGLONG CFile::Seek(LONGLONG nOffset, UINT nFrom)
{
    LARGE_INTEGER position{};
    Check(SetFilePointerEx(m_hFile, {.QuadPart = nOffset}, &position, nFrom));
    return position.QuadPart;
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER position{};
    Check(SetFilePointerEx(m_hFile, {}, &position, FILE_CURRENT));
    return position.QuadPart;
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER length{};
    Check(GetFileSizeEx(m_hFile, &length));
    return length.QuadPart;
}

void CFile::SetLength(ULONGLONG nLength)
{
    const ULONGLONG nPosition = GetPosition();
    Seek(nLength, begin);
    Check(SetEndOfFile(m_hFile));
    Seek(std::min(nPosition, nLength), begin);
}

void CFile::Check(BOOL bSucceeded) const
{
    if (bSucceeded)
        return;
    const DWORD dwError = GetLastError();
    throw CFileException(dwError, m_strPath);
}

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

bool CStdioFile::ReadString(CString& strLine)
{
    // What was read beyond the line is given back, so that the position stays right for the other operations.
    std::string line;
    char chunk[256];
    while (!line.ends_with('\n'))
    {
        const std::string_view read(chunk, Read(chunk, sizeof chunk));
        if (read.empty())
            break;
        const size_t nUsed = std::min(read.find('\n'), read.size() - 1) + 1;
        line += read.substr(0, nUsed);
        Seek(-static_cast<LONGLONG>(read.size() - nUsed), current);
    }

    const bool bRead = !line.empty();
    for (const char chEnding : {'\n', '\r'})
        if (line.ends_with(chEnding))
            line.pop_back();
    strLine = CString(line.c_str());
    return bRead;
}

void CStdioFile::WriteString(LPCWSTR pszText)
{
    CStringA strText(pszText);
    strText.Replace("\n", "\r\n");
    Write(strText.GetString(), strText.GetLength());
}

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
{
    m_bytes.reserve(nGrowBytes);
}

CMemFile::CMemFile(std::span<const BYTE> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

void CMemFile::Close()
{
    SetLength(0);
    m_bytes.shrink_to_fit();
}

UINT CMemFile::Read(void* pBuffer, UINT nCount)
{
    const std::span<const BYTE> rest = GetBytes().subspan(std::min(m_nPosition, m_bytes.size()));
    nCount = std::min<size_t>(nCount, rest.size());
    std::copy_n(rest.begin(), nCount, static_cast<BYTE*>(pBuffer));
    m_nPosition += nCount;
    return nCount;
}

void CMemFile::Write(const void* pBuffer, UINT nCount)
{
    if (nCount == 0)
        return;
    SetLength(std::max(GetLength(), GetPosition() + nCount));
    std::copy_n(static_cast<const BYTE*>(pBuffer), nCount, m_bytes.begin() + m_nPosition);
    m_nPosition += nCount;
}

ULONGLONG CMemFile::Seek(LONGLONG nOffset, UINT nFrom)
{
    const LONGLONG nOrigin = nFrom == begin ? 0 : nFrom == current ? m_nPosition : m_bytes.size();
    if (nOffset < -nOrigin || nOffset > kLongestMemoryFile - nOrigin)
        throw CFileException(nOffset < 0 ? ERROR_NEGATIVE_SEEK : ERROR_SEEK, {});
    return m_nPosition = nOrigin + nOffset;
}

ULONGLONG CMemFile::GetPosition() const
{
    return m_nPosition;
}

ULONGLONG CMemFile::GetLength() const
{
    return m_bytes.size();
}

void CMemFile::SetLength(ULONGLONG nLength)
{
    if (nLength > kLongestMemoryFile)
        AfxThrowMemoryException();
    m_bytes.resize(nLength);
    m_nPosition = std::min(m_nPosition, m_bytes.size());
}

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes) : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags) {}

void CSharedFile::SetHandle(HGLOBAL hMemory)
{
    const std::unique_ptr<void, decltype(&GlobalFree)> block(hMemory, &GlobalFree);
    Close();
    if (const void* pBytes = GlobalLock(hMemory))
    {
        Write(pBytes, GlobalSize(hMemory));
        GlobalUnlock(hMemory);
    }
    SeekToBegin();
}

HGLOBAL CSharedFile::Detach()
{
    const HGLOBAL hMemory = GlobalAlloc(m_nAllocFlags, GetBytes().size());
    if (!hMemory)
        AfxThrowMemoryException();
    if (void* pBytes = GlobalLock(hMemory))
    {
        std::ranges::copy(GetBytes(), static_cast<BYTE*>(pBytes));
        GlobalUnlock(hMemory);
    }
    Close();
    return hMemory;
}

bool CFileFind::FindFile(LPCWSTR pszPattern)
{
    Close();
    const CString strPattern = pszPattern;
    m_strFolder = strPattern.Left(strPattern.View().find_last_of(L"\\/:") + 1);
    m_hSearch = NullIfInvalid(FindFirstFileW(strPattern, &m_next));
    return m_hSearch != nullptr;
}

bool CFileFind::FindNextFile()
{
    if (!m_hSearch)
        return false;
    m_current = m_next;
    if (!::FindNextFileW(m_hSearch, &m_next))
        Close();
    return m_hSearch != nullptr;
}

void CFileFind::Close()
{
    if (m_hSearch)
        FindClose(std::exchange(m_hSearch, nullptr));
}

CString CFileFind::GetFileTitle() const
{
    const CString strName = GetFileName();
    const int nDot = strName.ReverseFind(L'.');
    return nDot > 0 ? strName.Left(nDot) : strName;
}
