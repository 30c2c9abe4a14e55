#pragma once

#include <OrvelCommon/Base.h>

#include <mutex>

/// A lock that the thread which holds it may take again.
using KTCriticalSection = std::recursive_mutex;

/// Holds a critical section from its construction to the end of its scope.
using KTRecursiveLock = std::unique_lock<KTCriticalSection>;

/// The process's lock around the decoding of image resources.
ORVELCOMMON_API KTCriticalSection& GetLeadToolsCriticalSection();
