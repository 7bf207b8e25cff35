#pragma once

// Timing shared by the benchmarks: the best of a few runs, the least disturbed one.

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace BenchTiming {

inline double bestMs(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Prints the figure, its floor and their ratio; false when the ratio is over the limit.
inline bool report(const char* what, double ms, const char* floorName, double floorMs, double limit)
{
    const double ratio = ms / floorMs;
    std::printf("%-44s %10.2f ms, %s %10.2f ms, ratio %6.2f (limit %g)%s\n", what, ms, floorName, floorMs, ratio, limit,
        ratio < limit ? "" : "  OVER");
    return ratio < limit;
}

} // namespace BenchTiming
