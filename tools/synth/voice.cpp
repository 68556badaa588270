/*
 * Renders one sound sample by sample and adds it to a mono buffer that several sounds can share.
 * In renderVoice the pitch of a frame drives a phase, the phase gives the raw wave, and that
 * passes through noise mix, crush, low pass, high pass and envelope in turn. The echo and the
 * offset removal are separate passes over a rendered buffer; echoTail gives the room to add before
 * applyEcho, which does not grow the buffer.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>

#include "synth/synth.h"

namespace Braxo::Synth {

namespace {

// Shortest edges, so that a sound never starts or stops with a click.
constexpr double kMinEdge = 0.0008;
// Filter coefficients are worked out again this often while the cutoff glides.
constexpr int kFilterStep = 16;

// A small fast generator; the same seed gives the same noise on every machine.
class Noise {
  public:
    // Zero is replaced because the shifts and xors would keep a zero state at zero for good.
    explicit Noise(uint32_t seed) : m_State(seed ? seed : 0x9e3779b9u) {}
    double next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<double>(m_State) / 2147483648.0 - 1.0;
    }

  private:
    uint32_t m_State;
};

// Softens the jump of a square or saw edge inside the sample where it falls (polynomial band
// limiting), which takes away most of the harsh aliasing of naive waves.
double edge(double phase, double step) {
    // Just after the wrap this rises from -1 to 0, and just before it from 0 to 1. Added to a wave
    // that jumps from -1 to 1 at phase 0, it puts the sample on the jump at 1 - 1 = 0, the
    // midpoint. A zero step takes neither branch, so nothing divides by it.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Second-order filter that starts as a pass-through. A new cutoff changes the coefficients alone
// and keeps the past inputs and outputs, so a glide does not restart it.
class Biquad {
  public:
    void lowpass(double cutoff, double q) { set(cutoff, q, false); }
    void highpass(double cutoff, double q) { set(cutoff, q, true); }
    double process(double x) {
        double y = m_B0 * x + m_B1 * m_X1 + m_B2 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
        m_X2 = m_X1;
        m_X1 = x;
        m_Y2 = m_Y1;
        m_Y1 = y;
        return y;
    }

  private:
    void set(double cutoff, double q, bool high) {
        cutoff = std::clamp(cutoff, 10.0, 0.45 * kRate);
        double w = 2 * kPi * cutoff / kRate;
        double alpha = std::sin(w) / (2 * q);
        double c = std::cos(w);
        double a0 = 1 + alpha;
        double b1 = high ? -(1 + c) : 1 - c;
        double b0 = high ? (1 + c) / 2 : (1 - c) / 2;
        m_B0 = b0 / a0;
        m_B1 = b1 / a0;
        m_B2 = b0 / a0;
        m_A1 = -2 * c / a0;
        m_A2 = (1 - alpha) / a0;
    }
    double m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    double m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
};

// The envelope's level at frame `t` of a sound held `gate` frames.
class Envelope {
  public:
    Envelope(const EffectParams& p, int64_t gate)
        : m_Attack(std::max(p.attack, kMinEdge) * kRate),
          m_Decay(p.decay * kRate),
          m_Sustain(p.sustain),
          m_Release(std::max(p.release, kMinEdge) * kRate),
          m_Gate(static_cast<double>(gate)) {
        // The release starts from the level reached when the gate ends, even inside the attack:
        // half way up that is 0.5, and half way through the release it has fallen to 0.5 * 0.25 =
        // 0.125.
        m_AtGate = held(m_Gate);
    }
    double at(int64_t frame) const {
        double t = static_cast<double>(frame);
        if (t < m_Gate) return held(t);
        double x = std::min((t - m_Gate) / m_Release, 1.0);
        return m_AtGate * (1 - x) * (1 - x);
    }

  private:
    double held(double t) const {
        if (t < m_Attack) return t / m_Attack;
        t -= m_Attack;
        if (t < m_Decay) {
            double x = 1 - t / m_Decay;
            return m_Sustain + (1 - m_Sustain) * x * x;
        }
        return m_Sustain;
    }
    double m_Attack, m_Decay, m_Sustain, m_Release, m_Gate, m_AtGate = 0;
};

}  // namespace

int64_t toFrames(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * kRate));
}

int64_t voiceFrames(const EffectParams& params, int64_t gate) {
    // Uses the same shortest release as Envelope, so that length and fade agree.
    return gate + toFrames(std::max(params.release, kMinEdge));
}

uint32_t seedFromName(const std::string& name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

void renderVoice(const EffectParams& p, double freq, int64_t gate, double level, uint32_t seed, bool steady,
                 std::vector<float>& out, int64_t offset) {
    const int64_t frames = steady ? gate : voiceFrames(p, gate);
    if (frames <= 0 || offset < 0) return;
    if (out.size() < static_cast<size_t>(offset + frames))
        out.resize(static_cast<size_t>(offset + frames), 0.0f);

    const Envelope envelope(p, gate);
    const double sweepFrames = p.sweepTime > 0 ? p.sweepTime * kRate : static_cast<double>(frames);
    const int64_t jumpFrame = toFrames(p.jumpAt);
    const double cutoffEnd = p.lowpassEnd > 0 ? p.lowpassEnd : p.lowpass;
    // Samples for which one value is held: 11025 Hz gives 4.35, rounded to 4, so the rate heard is
    // 12000 Hz.
    const int64_t crushHold = p.crushRate > 0 ? std::max<int64_t>(1, std::llround(kRate / p.crushRate)) : 1;
    // Steps on each side of zero: 4 bits give 8, so 0.3 becomes round(2.4) / 8 = 0.25.
    const double crushSteps = p.crush > 0 ? std::pow(2.0, p.crush - 1) : 0;

    Noise noise(seed);
    Noise grain(seed * 2654435761u + 1);
    Biquad low, high;
    if (p.highpass > 0) high.highpass(p.highpass, p.resonance);
    double phase = 0, held = 0;
    double noiseValue = noise.next();

    for (int64_t t = 0; t < frames; ++t) {
        double seconds = static_cast<double>(t) / kRate;
        double semitones = p.sweep * std::min(static_cast<double>(t) / sweepFrames, 1.0);
        if (p.jump != 0 && t >= jumpFrame) semitones += p.jump;
        if (p.vibrato > 0) semitones += p.vibrato * std::sin(2 * kPi * p.vibratoRate * seconds);
        double f = freq * std::exp2(semitones / 12);
        double step = std::min(f / kRate, 0.5);

        double value = 0;
        switch (p.wave) {
            case Wave::Sine:
                value = std::sin(2 * kPi * phase);
                break;
            case Wave::Square: {
                // Phase counted from the falling edge: it wraps to 0 where phase reaches duty, so
                // edge can soften that jump too, with its sign turned.
                double second = phase + 1 - p.duty;
                value = (phase < p.duty ? 1.0 : -1.0) + edge(phase, step) -
                        edge(second - std::floor(second), step);
                break;
            }
            case Wave::Saw:
                value = 2 * phase - 1 - edge(phase, step);
                break;
            case Wave::Triangle:
                value = 1 - 4 * std::abs(phase - 0.5);
                break;
            case Wave::Noise:
                value = noiseValue;
                break;
        }
        // Noise changes twice a cycle of its pitch: high pitches hiss, low ones rumble.
        double noiseStep = p.wave == Wave::Noise ? std::min(2 * f / kRate, 1.0) : step;
        // Adding up steps, rather than deriving the phase from the time, keeps the wave unbroken
        // when sweep, jump or vibrato changes the pitch. Noise at 440 Hz wraps 880 times a second,
        // so a value lasts about 55 samples.
        phase += p.wave == Wave::Noise ? noiseStep : step;
        if (phase >= 1) {
            phase -= std::floor(phase);
            if (p.wave == Wave::Noise) noiseValue = noise.next();
        }
        if (p.noise > 0) value = value * (1 - p.noise) + grain.next() * p.noise;

        // The crush comes before the filters, which then smooth away its harshest images.
        if (crushHold > 1) {
            if (t % crushHold == 0) held = value;
            value = held;
        }
        if (crushSteps > 0) value = std::round(value * crushSteps) / crushSteps;
        if (p.lowpass > 0) {
            // Interpolating by ratio makes the glide even in octaves: from 8000 to 500 Hz it is at
            // 2000 Hz half way. Frame 0 sets the coefficients before the first sample is filtered.
            if (t % kFilterStep == 0)
                low.lowpass(p.lowpass * std::pow(cutoffEnd / p.lowpass, static_cast<double>(t) / frames),
                            p.resonance);
            value = low.process(value);
        }
        if (p.highpass > 0) value = high.process(value);
        double gain = steady ? 1.0 : envelope.at(t);
        out[static_cast<size_t>(offset + t)] += static_cast<float>(value * gain * level);
    }
}

int64_t echoTail(double delay, double feedback) {
    if (delay <= 0) return 0;
    // Counts repeats until feedback to that power is at most 0.001: 0.35 needs 6.58, so 7, and a
    // 0.25 s delay rings for 1.75 s.
    double repeats = feedback > 0.001 ? std::ceil(std::log(0.001) / std::log(feedback)) : 1;
    return std::min(toFrames(delay * repeats), toFrames(4.0));
}

void applyEcho(std::vector<float>& buffer, double delay, double feedback, double mix) {
    int64_t d = toFrames(delay);
    if (d <= 0) return;
    std::vector<float> line(buffer.size(), 0.0f);  // the echo alone
    // Reads the dry buffer, so the mixing has to wait for the second loop. With feedback 0.35 and
    // mix 0.4 the repeats come in at 0.4, 0.14 and 0.049 of the sound.
    for (size_t i = static_cast<size_t>(d); i < buffer.size(); ++i)
        line[i] = static_cast<float>(buffer[i - d] + feedback * line[i - d]);
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] += static_cast<float>(mix * line[i]);
}

void removeOffset(std::vector<float>& samples, int channels, bool cyclic) {
    // One pole high pass at about 8 Hz. A loop first runs through once so that the filter starts
    // where it will be when the loop comes round.
    const double r = 1.0 - 2 * kPi * 8.0 / kRate;
    const size_t stride = static_cast<size_t>(channels);
    for (size_t c = 0; c < stride; ++c) {
        double lastIn = 0, lastOut = 0;
        for (int pass = cyclic ? 0 : 1; pass < 2; ++pass)
            for (size_t i = c; i < samples.size(); i += stride) {
                double x = samples[i];
                double y = x - lastIn + r * lastOut;
                lastIn = x;
                lastOut = y;
                // Pass 0 writes nothing, so pass 1 still reads the untouched samples while
                // starting from the state left at the loop's end.
                if (pass == 1) samples[i] = static_cast<float>(y);
            }
    }
}

}  // namespace Braxo::Synth
