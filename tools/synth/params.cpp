// Parameter rows: names, ranges and the effect table.
#include <charconv>
#include <cmath>

#include "synth/synth.h"
#include "synth/text.h"

namespace Braxo::Synth {

namespace {

// The member pointer lets one loop in setParam check and store any numeric parameter, so a new one
// needs just a row in the table below. Both bounds are accepted values.
struct Range {
    const char* name;
    double EffectParams::* field;
    double low, high;
};

// Every numeric parameter with the values it accepts.
constexpr Range kRanges[] = {
    {"freq", &EffectParams::freq, 1, 20000},
    {"sweep", &EffectParams::sweep, -96, 96},
    {"sweepTime", &EffectParams::sweepTime, 0, 60},
    {"jump", &EffectParams::jump, -48, 48},
    {"jumpAt", &EffectParams::jumpAt, 0, 60},
    {"duty", &EffectParams::duty, 0.05, 0.95},
    {"vibrato", &EffectParams::vibrato, 0, 12},
    {"vibratoRate", &EffectParams::vibratoRate, 0, 100},
    {"noise", &EffectParams::noise, 0, 1},
    {"attack", &EffectParams::attack, 0, 30},
    {"decay", &EffectParams::decay, 0, 30},
    {"sustain", &EffectParams::sustain, 0, 1},
    {"hold", &EffectParams::hold, 0, 60},
    {"release", &EffectParams::release, 0, 30},
    {"lowpass", &EffectParams::lowpass, 0, 22000},
    {"lowpassEnd", &EffectParams::lowpassEnd, 0, 22000},
    {"highpass", &EffectParams::highpass, 0, 22000},
    {"resonance", &EffectParams::resonance, 0.1, 20},
    {"crush", &EffectParams::crush, 0, 16},
    {"crushRate", &EffectParams::crushRate, 0, 48000},
    {"echo", &EffectParams::echo, 0, 2},
    {"feedback", &EffectParams::feedback, 0, 0.95},
    {"echoMix", &EffectParams::echoMix, 0, 1},
    {"volume", &EffectParams::volume, -60, 0},
    {"pan", &EffectParams::pan, -1, 1},
};

struct WaveName {
    const char* name;
    Wave wave;
};
constexpr WaveName kWaves[] = {{"sine", Wave::Sine},
                               {"square", Wave::Square},
                               {"saw", Wave::Saw},
                               {"triangle", Wave::Triangle},
                               {"noise", Wave::Noise}};

}  // namespace

// The four names here are the ones setParam handles outside the range table. A special key added
// there must be added here too, or an effect table with that column is refused at its header.
bool isParamName(std::string_view name) {
    if (name == "name" || name == "wave" || name == "loop" || name == "seed") return true;
    for (auto& r : kRanges)
        if (name == r.name) return true;
    return false;
}

double parseNumber(std::string_view text, std::string_view what) {
    text = trim(text);
    double value = 0;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12ms" stops after "12" and is refused. from_chars
    // also reads "inf" and "nan", which would slip past or confuse the range checks, hence the
    // isfinite test.
    if (text.empty() || fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw SynthError(0, std::string(what) + ": \"" + std::string(text) + "\" is not a number");
    return value;
}

void setParam(EffectParams& params, std::string_view key, std::string_view value) {
    key = trim(key);
    value = trim(value);
    if (key == "name") {
        params.name = std::string(value);
        return;
    }
    if (key == "wave") {
        for (auto& w : kWaves)
            if (value == w.name) {
                params.wave = w.wave;
                return;
            }
        throw SynthError(
            0, "wave: \"" + std::string(value) + "\" is none of sine, square, saw, triangle, noise");
    }
    if (key == "loop") {
        if (value != "0" && value != "1") throw SynthError(0, "loop: give 0 or 1");
        params.loop = value == "1";
        return;
    }
    if (key == "seed") {
        // A double holds each 32-bit whole number exactly, so nothing is lost on the way. The
        // range is checked before the cast, since converting an out-of-range double is undefined.
        // Seed 0 is accepted and makes the renderers derive the seed from the name.
        double seed = parseNumber(value, key);
        if (seed < 0 || seed > 4294967295.0 || seed != std::floor(seed))
            throw SynthError(0, "seed: give a whole number from 0 to 4294967295");
        params.seed = static_cast<uint32_t>(seed);
        return;
    }
    for (auto& r : kRanges) {
        if (key != r.name) continue;
        double number = parseNumber(value, key);
        if (number < r.low || number > r.high)
            throw SynthError(0, std::string(key) + ": " + std::string(value) + " is outside " +
                                    formatNumber(r.low) + " .. " + formatNumber(r.high));
        params.*r.field = number;
        return;
    }
    throw SynthError(0, "unknown parameter \"" + std::string(key) + "\"");
}

// The first line that is neither blank nor a comment is the header; each later one is a row whose
// cells are matched to the header by position.
std::vector<EffectRow> parseEffectTable(std::string_view text) {
    std::vector<EffectRow> rows;
    std::vector<std::string> header;
    int line = 0;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view current = nextLine(rest);
        // Counted before the skip below, so that blank and comment lines still count in the line
        // numbers of error messages.
        ++line;
        if (trim(current).empty() || trim(current).front() == '#') continue;
        // The untrimmed line is split, because trimming would drop a leading tab and shift the
        // cells one column to the left.
        auto cells = split(current, '\t');
        try {
            if (header.empty()) {
                for (auto& c : cells) header.emplace_back(trim(c));
                if (header.front() != "name") throw SynthError(0, "the header must begin with \"name\"");
                for (size_t i = 1; i < header.size(); ++i) {
                    for (size_t j = 0; j < i; ++j)
                        if (header[j] == header[i])
                            throw SynthError(0, "column \"" + header[i] + "\" is twice");
                    // An unknown column is reported here, not on the first row that fills it.
                    if (!isParamName(header[i]))
                        throw SynthError(0, "unknown parameter \"" + header[i] + "\"");
                }
            } else {
                if (cells.size() > header.size())
                    throw SynthError(0, "the row has " + std::to_string(cells.size()) +
                                            " cells, the header " + std::to_string(header.size()));
                EffectRow row;
                row.line = line;
                // Empty cells and cells missing at the end leave the parameter at its default:
                // under a header of three columns, a row holding just a name is valid.
                for (size_t i = 0; i < cells.size(); ++i)
                    if (!trim(cells[i]).empty()) setParam(row.params, header[i], cells[i]);
                if (row.params.name.empty()) throw SynthError(0, "the effect has no name");
                // Names must be unique because each row is written to NAME.wav, and a second row
                // of the same name would overwrite the first.
                for (auto& r : rows)
                    if (r.params.name == row.params.name)
                        throw SynthError(
                            0, "\"" + row.params.name + "\" is also on line " + std::to_string(r.line));
                rows.push_back(std::move(row));
            }
        } catch (const SynthError& e) {
            if (e.line() > 0) throw;
            throw SynthError(line, e.what());
        }
    }
    // Reached with empty text or nothing but blanks and comments. A header without rows is
    // accepted and gives an empty list.
    if (header.empty()) throw SynthError(0, "the table has no header");
    return rows;
}

}  // namespace Braxo::Synth
