#pragma once

// The framework's exceptions, which are thrown by value and caught by reference, and the barrier that keeps every C++
// exception out of system code.

#include <OrvelFramework/String.h>

#include <exception>
#include <utility>

/// The base of everything that the framework throws.
class ORVELFRAMEWORK_API CException : public std::exception
{
public:
    explicit CException(const CString& strMessage);

    CString GetErrorMessage() const { return m_strMessage; }
    const char* what() const noexcept override;

private:
    CString m_strMessage;
    CStringA m_strWhat;
};

/// An index out of range, or another argument that the operation cannot take.
class ORVELFRAMEWORK_API CInvalidArgException : public CException
{
public:
    CInvalidArgException();
};

class ORVELFRAMEWORK_API CNotSupportedException : public CException
{
public:
    CNotSupportedException();
};

class ORVELFRAMEWORK_API CMemoryException : public CException
{
public:
    CMemoryException();
};

/// A resource is missing, or the system would not create a window or a drawing object.
class ORVELFRAMEWORK_API CResourceException : public CException
{
public:
    CResourceException();
};

/// Abandons an operation after the user has been told why, so it is never reported again.
class ORVELFRAMEWORK_API CUserException : public CException
{
public:
    CUserException();
};

[[noreturn]] ORVELFRAMEWORK_API void AfxThrowInvalidArgException();
[[noreturn]] ORVELFRAMEWORK_API void AfxThrowNotSupportedException();
[[noreturn]] ORVELFRAMEWORK_API void AfxThrowMemoryException();
[[noreturn]] ORVELFRAMEWORK_API void AfxThrowResourceException();
[[noreturn]] ORVELFRAMEWORK_API void AfxThrowUserException();

/// Is told of each exception that was stopped at a boundary: which boundary, and what the exception said.
using ExceptionObserver = void (*)(const char* pszBoundary, const char* pszWhat);

/// Installs the process's observer, or none, and answers the one that it replaces.
ORVELFRAMEWORK_API ExceptionObserver SetExceptionObserver(ExceptionObserver pfnObserver);

/// Reports the exception being handled to the debugger's output and the observer. Call it only inside a `catch`.
ORVELFRAMEWORK_API void ReportCaughtException(const char* pszBoundary) noexcept;

/// Runs the body of a window procedure, a hook or a call-back. An exception cannot unwind through the system's frames,
/// so one that leaves the body is reported and the answer is `fallback`.
template <class Result, class Body>
Result CatchAtBoundary(const char* pszBoundary, Result fallback, Body&& body) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (...)
    {
        ReportCaughtException(pszBoundary);
        return fallback;
    }
}

/// The same for a body without a result.
template <class Body>
void CatchAtBoundary(const char* pszBoundary, Body&& body) noexcept
{
    try
    {
        std::forward<Body>(body)();
    }
    catch (...)
    {
        ReportCaughtException(pszBoundary);
    }
}
