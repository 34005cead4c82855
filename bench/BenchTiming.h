#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// Timing for the benchmarks: the milliseconds of one call, and the median
// (and the fastest) of repeated runs.
namespace BenchTiming {

template<typename F>
double elapsedMs(F &&f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

inline double medianOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Figures
{
    double min = 0, median = 0;
};

template<typename F>
Figures timeRuns(int runs, F &&f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(elapsedMs(f));
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

template<typename F>
double medianMs(int runs, F &&f)
{
    return timeRuns(runs, f).median;
}

} // namespace BenchTiming
