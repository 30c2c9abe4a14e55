/*
 * Runs the registered benchmarks and prints each one's ratio of library time to baseline time
 * beside its target. Benchmark objects enter themselves in a shared map while statics are
 * constructed, so the map is filled before main looks names up in it. Compare settles how many
 * calls make up a sample of each side, then samples the two in turn and returns their medians. The
 * exit code reports failure for an unknown name or a missed target.
 */
#include "Benchmark.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
/// Long enough for the clock, and short enough that most samples are not interrupted.
constexpr double kShortestSample = 0.002;

/// Slow work gets fewer samples, so that a benchmark takes seconds.
constexpr size_t kFewestSamples = 7;
// A cap for quick work: at 2 ms a side, 201 pairs take about 0.8 of the 4 seconds.
constexpr size_t kMostSamples = 201;
constexpr double kTimeBudget = 4.0;

double Now()
{
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Keeps messages left over from the untimed step or from earlier work out of the timed part.
void DeliverWaitingMessages()
{
    for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&msg);
}

/// The time of one call, from that of several.
double Sample(const Work& work, int nCalls)
{
    if (work.prepare)
        work.prepare();
    DeliverWaitingMessages();

    const double start = Now();
    for (int nCall = 0; nCall < nCalls; ++nCall)
        work.run();
    // GDI queues drawing calls, so the flush makes the clock include those still waiting.
    GdiFlush();
    return (Now() - start) / nCalls;
}

/// Also warms the work up.
int CallsPerSample(const Work& work)
{
    // Doubles the calls until a sample lasts 2 ms: at 0.3 ms a call, 4 calls give 1.2 ms and 8
    // give 2.4, so 8 it is. Work with a `prepare` stays at one call, because Sample prepares once
    // per sample and not once per call.
    int nCalls = 1;
    Sample(work, nCalls);
    while (!work.prepare && Sample(work, nCalls) * nCalls < kShortestSample)
        nCalls *= 2;
    return nCalls;
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // With an even count this is the upper of the two middle values. The list must not be empty,
    // which kFewestSamples sees to.
    return samples[samples.size() / 2];
}

bool RunAndReport(const std::string& name, const Benchmark& benchmark)
{
    constexpr double kMicroseconds = 1e6;
    const Medians medians = benchmark.measure();
    const double ratio = medians.library / medians.baseline;
    const bool bMet = ratio <= benchmark.target;
    std::printf("%s %.2f %g %s  (%.3f us against %.3f us)\n", name.c_str(), ratio, benchmark.target,
                bMet ? "ok" : "MISS", medians.library * kMicroseconds, medians.baseline * kMicroseconds);
    std::fflush(stdout);
    return bMet;
}

std::vector<std::string> AllNames()
{
    std::vector<std::string> names;
    for (const auto& [name, pBenchmark] : Benchmark::All())
        names.push_back(name);
    return names;
}

void ReportUnknown(const std::string& name)
{
    std::printf("There is no benchmark \"%s\". There are:\n", name.c_str());
    for (const std::string& known : AllNames())
        std::printf("  %s\n", known.c_str());
}
} // namespace

Medians Compare(const Work& library, const Work& baseline)
{
    const int nLibraryCalls = CallsPerSample(library);
    const int nBaselineCalls = CallsPerSample(baseline);

    std::vector<double> librarySamples;
    std::vector<double> baselineSamples;
    const double end = Now() + kTimeBudget;
    // Seven pairs are taken even when the budget is spent: two sides of one second each run for 14
    // seconds.
    while (librarySamples.size() < kFewestSamples || (librarySamples.size() < kMostSamples && Now() < end))
    {
        librarySamples.push_back(Sample(library, nLibraryCalls));
        baselineSamples.push_back(Sample(baseline, nBaselineCalls));
    }
    return {Median(librarySamples), Median(baselineSamples)};
}

Benchmark::Benchmark(const char* pszName, double highestRatio, Medians (*pfnMeasure)())
    : target(highestRatio), measure(pfnMeasure)
{
    // A second benchmark of the same name is not entered, as emplace keeps the first.
    All().emplace(pszName, this);
}

std::map<std::string, const Benchmark*>& Benchmark::All()
{
    // Made on first use, because benchmarks in other files may be constructed before this file's
    // own statics.
    static std::map<std::string, const Benchmark*> s_all;
    return s_all;
}

int main(int argc, char** argv)
{
    const std::vector<std::string> names = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : AllNames();
    // All names are checked before anything runs, so a misspelt last one does not cost the time of
    // the others.
    for (const std::string& name : names)
    {
        if (!Benchmark::All().contains(name))
        {
            ReportUnknown(name);
            return EXIT_FAILURE;
        }
    }

    InitCommonControls();
    // `&=` does not short-circuit, so the remaining benchmarks still run after a miss.
    bool bAllMet = true;
    for (const std::string& name : names)
        bAllMet &= RunAndReport(name, *Benchmark::All().at(name));
    return bAllMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
