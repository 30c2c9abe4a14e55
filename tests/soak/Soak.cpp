/*
 * Reads the run's settings from environment variables at each call, prints tallies to standard
 * output, and asks Windows for the process's memory counters. It keeps no state between calls.
 */
#include "Soak.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>

namespace Soak
{
namespace
{
long long Setting(const char* pszName, long long nDefault)
{
    const char* pszValue = std::getenv(pszName);
    // An unset or empty variable gives the default, but text without a leading number gives 0:
    // "abc" reads as 0, "12x" as 12.
    return pszValue && *pszValue ? std::strtoll(pszValue, nullptr, 10) : nDefault;
}
} // namespace

std::uint32_t RunSeed()
{
    return static_cast<std::uint32_t>(Setting("ORVEL_SOAK_SEED", 1));
}

int InputsPerReader()
{
    return static_cast<int>(Setting("ORVEL_SOAK_INPUTS", 10000));
}

int FirstInput()
{
    return static_cast<int>(Setting("ORVEL_SOAK_FIRST_INPUT", 0));
}

int ActionsInAll()
{
    return static_cast<int>(Setting("ORVEL_SOAK_ACTIONS", 20000));
}

void CountInputs(const std::string& reader, int nInputs)
{
    std::printf("soak: %d inputs tried on the %s\n", nInputs, reader.c_str());
}

void CountActions(const std::string& scene, int nActions)
{
    std::printf("soak: %d actions done in the %s scene\n", nActions, scene.c_str());
}

namespace
{
PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    // Windows wants cb filled in beforehand; the other members start at 0.
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}
} // namespace

std::int64_t Committed()
{
    return static_cast<std::int64_t>(MemoryCounters().PagefileUsage);
}

std::int64_t PeakCommitted()
{
    // A high-water mark since the process began, so freeing memory doesn't lower it.
    return static_cast<std::int64_t>(MemoryCounters().PeakPagefileUsage);
}
} // namespace Soak
