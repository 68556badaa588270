// Bringing a finished sound to its level.
#pragma once

#include "synth/synth.h"

namespace Braxo::Synth {

// The level everything is brought to: a little under -1 dBFS, so that rounding to 16 bits and the
// peaks between samples stay below it.
inline constexpr double kPeakTarget = -1.2;

// Scales the sound so that its true peak is at kPeakTarget + `volume` dB. A silent sound stays so.
void normalise(Pcm& pcm, double volume);

}  // namespace Braxo::Synth
