/*
 * Reads a thread's processor clock and reduces a run of frame times to a count and millisecond
 * figures, which can be printed as one line.
 */
#include "frame_figures.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Braxo::Drive {

double threadSeconds() {
    timespec now{};
    // Time asleep or blocked doesn't count, so only the difference of two readings on one thread
    // means anything.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace {

// The value at or below which `share` of the sorted values lie, by the nearest rank.
double rank(const std::vector<double>& sorted, double share) {
    // For 240 values and 0.99, 237.6 rounds up to the 238th, index 237.
    size_t at = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(at, 1, sorted.size()) - 1];
}

}  // namespace

FrameFigures figuresOf(std::vector<double> seconds) {
    FrameFigures figures;
    figures.frames = seconds.size();
    // rank() and back() need at least one value; an empty run keeps its zeros.
    if (seconds.empty()) return figures;
    std::sort(seconds.begin(), seconds.end());
    figures.medianMs = rank(seconds, 0.5) * 1000;
    figures.p99Ms = rank(seconds, 0.99) * 1000;
    figures.maxMs = seconds.back() * 1000;
    return figures;
}

std::string describe(const FrameFigures& figures) {
    char text[160];
    // snprintf cuts off text beyond the buffer.
    std::snprintf(text, sizeof text, "frames %zu, median %.2f ms, 99th percentile %.2f ms, longest %.2f ms",
                  figures.frames, figures.medianMs, figures.p99Ms, figures.maxMs);
    return text;
}

}  // namespace Braxo::Drive
