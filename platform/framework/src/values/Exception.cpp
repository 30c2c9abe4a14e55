#include <OrvelFramework/Exception.h>

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<ExceptionObserver> s_pfnObserver;

/// Allocates nothing, since the exception may say that memory has run out.
void Report(const char* pszBoundary, const char* pszWhat)
{
    char szLine[512];
    std::snprintf(szLine, sizeof szLine, "Exception stopped at %s: %s\n", pszBoundary, pszWhat);
    OutputDebugStringA(szLine);

    if (const ExceptionObserver pfnObserver = s_pfnObserver)
        pfnObserver(pszBoundary, pszWhat);
}
} // namespace

CException::CException(const CString& strMessage) : m_strMessage(strMessage), m_strWhat(strMessage) {}

const char* CException::what() const noexcept
{
    return m_strWhat;
}

CInvalidArgException::CInvalidArgException() : CException(L"An argument is not valid.") {}

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}

CNotSupportedException::CNotSupportedException() : CException(L"The operation is not supported.") {}

void AfxThrowNotSupportedException()
{
    throw CNotSupportedException();
}

CMemoryException::CMemoryException() : CException(L"There is not enough memory.") {}

void AfxThrowMemoryException()
{
    throw CMemoryException();
}

CResourceException::CResourceException() : CException(L"A resource could not be found or created.") {}

void AfxThrowResourceException()
{
    throw CResourceException();
}

CUserException::CUserException() : CException(L"The operation was abandoned.") {}

void AfxThrowUserException()
{
    throw CUserException();
}

ExceptionObserver SetExceptionObserver(ExceptionObserver pfnObserver)
{
    return s_pfnObserver.exchange(pfnObserver);
}

void ReportCaughtException(const char* pszBoundary) noexcept
{
    try
    {
        throw;
    }
    catch (const CUserException&)
    {
        // The user has been told already.
    }
    catch (const std::exception& exception)
    {
        Report(pszBoundary, exception.what());
    }
    catch (...)
    {
        Report(pszBoundary, "An exception of an unknown type.");
    }
}
