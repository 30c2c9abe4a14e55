#include <OrvelFramework/Archive.h>

#include <algorithm>

namespace
{
LPCWSTR DescribeCause(int nCause)
{
    switch (nCause)
    {
    case CArchiveException::readOnly:
        return L"The archive is open for loading only.";
    case CArchiveException::endOfFile:
        return L"The stored data ends too soon.";
    case CArchiveException::writeOnly:
        return L"The archive is open for storing only.";
    case CArchiveException::badSchema:
        return L"The stored data is of an unknown version.";
    default:
        return L"The stored data is damaged.";
    }
}
} // namespace

CArchiveException::CArchiveException(int nCause) : CException(DescribeCause(nCause)), m_cause(nCause) {}

void AfxThrowArchiveException(int nCause)
{
    throw CArchiveException(nCause);
}

CArchive::CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_bLoading(nMode & load)
{
    if (!pFile)
        AfxThrowInvalidArgException();
}

UINT CArchive::Read(void* pBuffer, UINT nCount)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    return m_pFile->Read(pBuffer, nCount);
}

void CArchive::EnsureRead(void* pBuffer, UINT nCount)
{
    if (Read(pBuffer, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* pBuffer, UINT nCount)
{
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly);
    m_pFile->Write(pBuffer, nCount);
}

CArchive& CArchive::operator<<(const CString& strText)
{
    *this << static_cast<DWORD>(strText.GetLength());
    Write(strText.GetString(), strText.GetLength() * sizeof(wchar_t));
    return *this;
}

CArchive& CArchive::operator>>(CString& strText)
{
    DWORD nLeft = 0;
    *this >> nLeft;

    // Piece by piece, so that a damaged count runs into the end of the file and not out of memory.
    CString strRead;
    while (nLeft > 0)
    {
        wchar_t piece[256];
        const DWORD nCount = std::min<DWORD>(nLeft, std::size(piece));
        EnsureRead(piece, nCount * sizeof(wchar_t));
        strRead.Append(piece, nCount);
        nLeft -= nCount;
    }
    strText = std::move(strRead);
    return *this;
}
