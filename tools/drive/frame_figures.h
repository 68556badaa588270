// The processor time of the game's frames while a script records them, and the figures of a run
// of them: how many, the median, the 99th percentile and the longest.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Braxo::Drive {

// The calling thread's processor time, in seconds.
double threadSeconds();

struct FrameFigures {
    size_t frames = 0;
    double medianMs = 0, p99Ms = 0, maxMs = 0;
};

// The figures of frame times given in seconds; the percentiles are the nearest rank.
FrameFigures figuresOf(std::vector<double> seconds);

// "frames 240, median 0.84 ms, 99th percentile 1.93 ms, longest 2.41 ms".
std::string describe(const FrameFigures& figures);

}  // namespace Braxo::Drive
