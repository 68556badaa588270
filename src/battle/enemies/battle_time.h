// The battle frame time that enemy and gimmick timers count: the frame time, or 0 while the HUD's
// time stop is on.
#pragma once

#include <cstddef>

#include <vector>

namespace Braxo::Play {

bool battleTimeStopped();
float battleDeltaTime();
// A float of a parameter record, or the fallback when the record is shorter.
float paramAt(const std::vector<float>& vals, size_t index, float fallback = 0);

}  // namespace Braxo::Play
