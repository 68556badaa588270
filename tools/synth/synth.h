// The game's sounds are made here at bake time: each effect from one row of parameters, each piece
// of music from a short score. Everything renders at 48 kHz and comes out normalised so that its
// true peak (between samples too) sits just under -1 dBFS.
//
// An effect row, or an instrument of a score, takes these parameters (defaults in brackets):
//   wave        sine, square, saw, triangle or noise                          [square]
//   freq        start pitch in Hz; for noise, how fast it changes             [440]
//   sweep       pitch change in semitones over sweepTime (s; 0: the whole sound) [0, 0]
//   jump, jumpAt  a pitch step in semitones at a time in seconds              [0, 0]
//   duty        pulse width of the square wave, 0.05 .. 0.95                  [0.5]
//   vibrato, vibratoRate  depth in semitones, rate in Hz                      [0, 6]
//   noise       share of noise mixed into the tone, 0 .. 1                    [0]
//   attack, decay, sustain, hold, release  the envelope: seconds, and the sustain level 0 .. 1;
//               an effect lasts attack + decay + hold + release (plus its echo)  [0.005, 0.1, 0.5, 0, 0.1]
//   lowpass, lowpassEnd, highpass, resonance  filters in Hz (0: off); the low pass glides from
//               lowpass to lowpassEnd; resonance is the filters' Q            [0, 0, 0, 0.707]
//   crush, crushRate  bit depth (0: off) and held sample rate in Hz (0: off)   [0, 0]
//   echo, feedback, echoMix  echo delay in seconds (0: off), its feedback and level [0, 0.35, 0.4]
//   volume      level in dB below the others: an effect peaks at -1 dBFS + volume,
//               an instrument is mixed that much down                         [0]
//   pan         an instrument's place, -1 left .. 1 right                     [0]
//   loop        1: the effect loops seamlessly and lasts `hold` seconds        [0]
//   seed        seed of the noise; 0 takes one from the effect's name          [0]
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Braxo::Synth {

inline constexpr int kRate = 48000;
inline constexpr double kPi = 3.14159265358979323846;

// Interleaved float samples. A piece of music has a loop point: playing the whole once, then from
// `loopStart` to the end over and over, is seamless.
struct Pcm {
    int rate = kRate;
    int channels = 1;
    std::vector<float> samples;
    int64_t loopStart = -1;  // a frame index, or -1 when it does not loop

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// A fault in a table or score; `line` counts from 1, and 0 means no particular line.
class SynthError : public std::runtime_error {
  public:
    SynthError(int line, const std::string& message)
        : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
          m_Line(line) {}
    int line() const { return m_Line; }

  private:
    int m_Line;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct EffectParams {
    std::string name;  // also seeds the noise
    Wave wave = Wave::Square;
    double freq = 440;
    double sweep = 0, sweepTime = 0;
    double jump = 0, jumpAt = 0;
    double duty = 0.5;
    double vibrato = 0, vibratoRate = 6;
    double noise = 0;
    double attack = 0.005, decay = 0.1, sustain = 0.5, hold = 0, release = 0.1;
    double lowpass = 0, lowpassEnd = 0, highpass = 0, resonance = 0.707;
    double crush = 0, crushRate = 0;
    double echo = 0, feedback = 0.35, echoMix = 0.4;
    double volume = 0;
    double pan = 0;
    bool loop = false;
    uint32_t seed = 0;
};

// Sets one parameter by its name from text; throws SynthError (line 0) for an unknown name or a
// value out of range.
void setParam(EffectParams& params, std::string_view key, std::string_view value);

struct EffectRow {
    EffectParams params;  // params.name is the row's name
    int line = 0;
};

// A table of effects: tab-separated, a header line of parameter names that begins with "name",
// then one effect a line. Empty cells keep the default; blank lines and lines starting with '#'
// are skipped.
std::vector<EffectRow> parseEffectTable(std::string_view text);

// The length of an effect before normalisation, in frames.
int64_t effectFrames(const EffectParams& params);
Pcm synthEffect(const EffectParams& params);

// A piece of music from a score (see score.cpp for the format), stereo.
Pcm synthMusic(std::string_view score);

// The part before the loop point and the part that repeats. Without a loop point the first is
// the whole and the second empty.
std::pair<Pcm, Pcm> splitAtLoop(const Pcm& pcm);

// Levels, linear: the sample peak, the true peak (found on a 4x oversampled copy) and the RMS.
double samplePeak(const Pcm& pcm);
double truePeak(const Pcm& pcm);
double rms(const Pcm& pcm);
double toDecibels(double linear);

// 16-bit PCM WAV; a loop point goes into a "smpl" chunk.
std::vector<uint8_t> encodeWav(const Pcm& pcm);

}  // namespace Braxo::Synth
