/*
 * Measures how loud a finished sound is and scales it to the target level. The true peak is sought
 * on the samples and at three interpolated points after each frame, because a wave can rise higher
 * between two samples than on either. Normalising divides by that peak and changes the samples in
 * place; the measuring functions only read the sound.
 */
#include "synth/levels.h"

#include <array>
#include <cmath>

#include "synth/synth.h"

namespace Braxo::Synth {

namespace {

constexpr int kOversample = 4;
constexpr int kTaps = 8;  // input samples each side of a point between two samples

// Windowed sinc weights for the three points between two samples.
using Kernel = std::array<std::array<double, 2 * kTaps>, kOversample - 1>;

const Kernel& kernel() {
    static const Kernel k = [] {
        Kernel out{};
        for (int phase = 1; phase < kOversample; ++phase) {
            double fraction = static_cast<double>(phase) / kOversample;
            for (int j = 0; j < 2 * kTaps; ++j) {
                // The fraction is 0.25, 0.5 or 0.75, so x is never 0 and the division below is
                // defined. It runs from fraction + 7 down to fraction - 8, which stays inside the
                // window's half width of 8.
                double x = fraction - (j - kTaps + 1);  // distance from input sample n + j - kTaps + 1
                double sinc = std::sin(kPi * x) / (kPi * x);
                double window = 0.5 + 0.5 * std::cos(kPi * x / kTaps);
                out[phase - 1][j] = sinc * window;
            }
        }
        return out;
    }();
    return k;
}

}  // namespace

double samplePeak(const Pcm& pcm) {
    double peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double truePeak(const Pcm& pcm) {
    const Kernel& k = kernel();
    const int64_t frames = pcm.frames();
    const int channels = pcm.channels;
    // The kernel has no weights for the samples themselves, so their own peak is the starting
    // value.
    double peak = samplePeak(pcm);
    auto at = [&](int64_t frame, int c) -> double {
        return frame < 0 || frame >= frames ? 0.0 : pcm.samples[static_cast<size_t>(frame * channels + c)];
    };
    for (int c = 0; c < channels; ++c)
        for (int64_t n = 0; n < frames; ++n)
            for (const auto& weights : k) {
                double sum = 0;
                for (int j = 0; j < 2 * kTaps; ++j) sum += weights[j] * at(n + j - kTaps + 1, c);
                peak = std::max(peak, std::abs(sum));
            }
    return peak;
}

double rms(const Pcm& pcm) {
    if (pcm.samples.empty()) return 0;
    double sum = 0;
    for (float s : pcm.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(pcm.samples.size()));
}

double toDecibels(double linear) {
    return linear > 0 ? 20 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

void normalise(Pcm& pcm, double volume) {
    double peak = truePeak(pcm);
    if (peak <= 0) return;
    // With a peak of 0.5 and volume 0 this is 10^(-0.06) / 0.5, about 1.74.
    double scale = std::pow(10.0, (kPeakTarget + volume) / 20) / peak;
    for (float& s : pcm.samples) s = static_cast<float>(s * scale);
}

}  // namespace Braxo::Synth
