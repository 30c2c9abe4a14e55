#pragma once

#include <support/Desktop.h>

#include <functional>
#include <map>
#include <string>

using Support::HostWindow;

/// One side of a comparison.
struct Work
{
    template <std::invocable Function>
    Work(Function timed) : run(timed)
    {
    }

    /// `untimed` comes before each call of `timed`, to put back what that used up.
    Work(std::function<void()> untimed, std::function<void()> timed) : prepare(untimed), run(timed) {}

    std::function<void()> prepare;
    std::function<void()> run;
};

/// The median time of one call of each side, in seconds.
struct Medians
{
    double library;
    double baseline;
};

/// Times both sides in turn, so that whatever else the machine is doing falls on both alike.
Medians Compare(const Work& library, const Work& baseline);

/// Keeps the optimiser from removing the work that made a value.
template <class T>
void Keep(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

/// Defining one of these in any file of this folder adds a benchmark. The target is the highest ratio of the library's
/// time to the baseline's that is acceptable.
///
///     const Benchmark buttonPaint("button-paint", 1.5, [] {
///         const HostWindow host;
///         ...
///         return Compare([&] { Repaint(flatButtons); }, [&] { Repaint(systemButtons); });
///     });
struct Benchmark
{
    Benchmark(const char* pszName, double highestRatio, Medians (*pfnMeasure)());

    static std::map<std::string, const Benchmark*>& All();

    double target;
    Medians (*measure)();
};
