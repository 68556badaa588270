// Music from a score. A score is plain text, one statement a line; a word that begins with '#'
// starts a comment.
//
//   tempo 160                 beats a minute (20 .. 400)                                  [120]
//   steps 4                   steps a beat (1 .. 16)                                      [4]
//   instrument NAME key=value ...   a voice, with the parameters of an effect row (synth.h)
//   pattern NAME              starts a pattern; the lines after it, up to the next statement,
//                             are its tracks:
//   NAME  C4 . E4 - | x . o . one step a token for the instrument NAME
//   order intro | a a b a     the patterns in the order they play; the loop begins after '|'
//
// Tokens: a note (C4, F#3, Bb5; A4 is 440 Hz) or a chord (C4+E4+G4) starts a note, `x` hits the
// instrument at its own `freq` and `o` does so softly, `.` holds what sounds, `-` lets it go.
// A `|` is only a bar line for the eye. A track named twice in a pattern goes on where it left
// off; all tracks of a pattern must have the same number of steps; an instrument without a track
// in a pattern rests there. Notes are let go at the end of the piece.
//
// A piece with a loop renders the intro and then the loop twice, and keeps the second time
// round: its start then already holds the echoes and releases of its own end, so that going
// from the end back to the loop point is seamless.
#include <cmath>
#include <map>

#include "synth/levels.h"
#include "synth/synth.h"
#include "synth/text.h"
#include "synth/voice.h"

namespace Braxo::Synth {

namespace {

constexpr double kSoft = 0.45;
constexpr double kSilence = 1e-5;

struct Token {
    enum Kind { Hold, Release, Notes } kind = Hold;
    std::vector<double> freqs;  // Notes: empty for a hit at the instrument's own pitch
    double level = 1;
};

struct Instrument {
    EffectParams params;
};

struct Pattern {
    std::string name;
    int line = 0;
    std::map<std::string, std::vector<Token>> tracks;
    size_t steps() const { return tracks.empty() ? 0 : tracks.begin()->second.size(); }
};

struct Score {
    double tempo = 120;
    int steps = 4;
    std::map<std::string, Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<const Pattern*> intro, body;
    bool hasOrder = false;
};

double noteFrequency(std::string_view text) {
    static const int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return 0;
    int semitone = kOffsets[text[0] - 'A'];
    size_t at = 1;
    if (text[at] == '#')
        semitone += 1, ++at;
    else if (text[at] == 'b')
        semitone -= 1, ++at;
    std::string_view octave = text.substr(at);
    bool negative = !octave.empty() && octave[0] == '-';
    if (negative) octave.remove_prefix(1);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') return 0;
    int midi = 12 * ((negative ? -(octave[0] - '0') : octave[0] - '0') + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

Token parseToken(std::string_view text) {
    Token token;
    if (text == ".") return token;
    if (text == "-") {
        token.kind = Token::Release;
        return token;
    }
    token.kind = Token::Notes;
    if (text == "x") return token;
    if (text == "o") {
        token.level = kSoft;
        return token;
    }
    for (auto note : split(text, '+')) {
        double f = noteFrequency(note);
        if (f <= 0) throw SynthError(0, "\"" + std::string(text) + "\" is no note, chord, x, o, . or -");
        token.freqs.push_back(f);
    }
    return token;
}

Score parseScore(std::string_view text) {
    Score score;
    Pattern* pattern = nullptr;
    int line = 0;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view current = nextLine(rest);
        ++line;
        auto w = words(current);
        for (size_t i = 0; i < w.size(); ++i)
            if (w[i].front() == '#') w.resize(i);
        if (w.empty()) continue;
        try {
            std::string_view head = w[0];
            if (head == "tempo" || head == "steps") {
                if (w.size() != 2) throw SynthError(0, std::string(head) + " takes one number");
                double value = parseNumber(w[1], head);
                if (head == "tempo") {
                    if (value < 20 || value > 400) throw SynthError(0, "tempo must lie in 20 .. 400");
                    score.tempo = value;
                } else {
                    if (value < 1 || value > 16 || value != std::floor(value))
                        throw SynthError(0, "steps must be a whole number in 1 .. 16");
                    score.steps = static_cast<int>(value);
                }
                pattern = nullptr;
            } else if (head == "instrument") {
                if (w.size() < 2) throw SynthError(0, "the instrument has no name");
                std::string name(w[1]);
                if (score.instruments.count(name))
                    throw SynthError(0, "instrument \"" + name + "\" is named twice");
                Instrument instrument;
                instrument.params.name = name;
                for (size_t i = 2; i < w.size(); ++i) {
                    size_t eq = w[i].find('=');
                    if (eq == std::string_view::npos)
                        throw SynthError(0, "\"" + std::string(w[i]) + "\" is not key=value");
                    if (w[i].substr(0, eq) == "name") throw SynthError(0, "an instrument's name comes first");
                    setParam(instrument.params, w[i].substr(0, eq), w[i].substr(eq + 1));
                }
                score.instruments.emplace(name, std::move(instrument));
                pattern = nullptr;
            } else if (head == "pattern") {
                if (w.size() != 2) throw SynthError(0, "pattern takes one name");
                for (auto& p : score.patterns)
                    if (p.name == w[1]) throw SynthError(0, "pattern \"" + p.name + "\" is named twice");
                score.patterns.push_back({std::string(w[1]), line, {}});
                pattern = &score.patterns.back();
            } else if (head == "order") {
                if (score.hasOrder) throw SynthError(0, "there is only one order");
                score.hasOrder = true;
                pattern = nullptr;
                bool looped = false;
                for (size_t i = 1; i < w.size(); ++i) {
                    if (w[i] == "|") {
                        if (looped) throw SynthError(0, "the order has more than one loop mark");
                        looped = true;
                        continue;
                    }
                    const Pattern* found = nullptr;
                    for (auto& p : score.patterns)
                        if (p.name == w[i]) found = &p;
                    if (!found)
                        throw SynthError(0, "no pattern \"" + std::string(w[i]) + "\" before the order");
                    (looped ? score.body : score.intro).push_back(found);
                }
                if (score.intro.empty() && score.body.empty()) throw SynthError(0, "the order is empty");
                if (looped && score.body.empty()) throw SynthError(0, "nothing follows the loop mark");
            } else if (pattern) {
                std::string name(head);
                if (!score.instruments.count(name)) throw SynthError(0, "no instrument \"" + name + "\"");
                auto& track = pattern->tracks[name];
                for (size_t i = 1; i < w.size(); ++i)
                    if (w[i] != "|") track.push_back(parseToken(w[i]));
            } else {
                throw SynthError(0, "\"" + std::string(head) +
                                        "\" is no statement (tempo, steps, instrument, pattern, order)");
            }
        } catch (const SynthError& e) {
            if (e.line() > 0) throw;
            throw SynthError(line, e.what());
        }
    }
    for (auto& p : score.patterns) {
        for (auto& [name, track] : p.tracks)
            if (track.size() != p.steps())
                throw SynthError(p.line, "in pattern \"" + p.name + "\" track " + name + " has " +
                                             std::to_string(track.size()) + " steps, " +
                                             p.tracks.begin()->first + " " + std::to_string(p.steps()));
        if (p.steps() == 0) throw SynthError(p.line, "pattern \"" + p.name + "\" has no steps");
    }
    if (!score.hasOrder) throw SynthError(0, "the score has no order");
    return score;
}

// A rendered piece: the mix and where the parts of the order begin.
struct Render {
    std::vector<float> stereo;
    int64_t introEnd = 0, firstPassEnd = 0, secondPassEnd = 0;
};

Render render(const Score& score) {
    std::vector<const Pattern*> sequence = score.intro;
    sequence.insert(sequence.end(), score.body.begin(), score.body.end());
    if (!score.body.empty()) sequence.insert(sequence.end(), score.body.begin(), score.body.end());

    const double stepSeconds = 60.0 / score.tempo / score.steps;
    auto frameOf = [&](size_t step) { return toFrames(static_cast<double>(step) * stepSeconds); };
    auto stepsOf = [](const std::vector<const Pattern*>& ps) {
        size_t n = 0;
        for (auto* p : ps) n += p->steps();
        return n;
    };
    const size_t introSteps = stepsOf(score.intro), bodySteps = stepsOf(score.body);
    const size_t totalSteps = introSteps + 2 * bodySteps;

    Render out;
    out.introEnd = frameOf(introSteps);
    out.firstPassEnd = frameOf(introSteps + bodySteps);
    out.secondPassEnd = frameOf(totalSteps);
    const int64_t end = frameOf(totalSteps);

    for (const auto& [name, instrument] : score.instruments) {
        const EffectParams& p = instrument.params;
        // The instrument's steps through the whole piece; where it has no track it rests.
        std::vector<Token> tokens;
        tokens.reserve(totalSteps);
        for (auto* pattern : sequence) {
            auto it = pattern->tracks.find(name);
            if (it != pattern->tracks.end())
                tokens.insert(tokens.end(), it->second.begin(), it->second.end());
            else
                tokens.resize(tokens.size() + pattern->steps(), Token{Token::Release, {}, 1});
        }
        std::vector<float> mono(static_cast<size_t>(end), 0.0f);
        const uint32_t seed = p.seed ? p.seed : seedFromName(p.name);
        uint32_t count = 0;
        for (size_t s = 0; s < tokens.size(); ++s) {
            if (tokens[s].kind != Token::Notes) continue;
            size_t stop = s + 1;
            while (stop < tokens.size() && tokens[stop].kind == Token::Hold) ++stop;
            int64_t gate = frameOf(stop) - frameOf(s);
            std::vector<double> freqs = tokens[s].freqs;
            if (freqs.empty()) freqs.push_back(p.freq);
            // A chord shares out the level, so that it is no louder than one note.
            double level = tokens[s].level / std::sqrt(static_cast<double>(freqs.size()));
            for (double f : freqs)
                renderVoice(p, f, gate, level, seed ^ (++count * 0x9e3779b9u), false, mono, frameOf(s));
        }
        mono.resize(mono.size() + static_cast<size_t>(echoTail(p.echo, p.feedback)), 0.0f);
        if (p.echo > 0) applyEcho(mono, p.echo, p.feedback, p.echoMix);

        // Constant-power panning, with the middle at full level on both sides.
        double angle = (p.pan + 1) * kPi / 4;
        double gain = std::pow(10.0, p.volume / 20) * std::sqrt(2.0);
        float left = static_cast<float>(std::cos(angle) * gain),
              right = static_cast<float>(std::sin(angle) * gain);
        if (out.stereo.size() < mono.size() * 2) out.stereo.resize(mono.size() * 2, 0.0f);
        for (size_t i = 0; i < mono.size(); ++i) {
            out.stereo[2 * i] += mono[i] * left;
            out.stereo[2 * i + 1] += mono[i] * right;
        }
    }
    if (out.stereo.size() < static_cast<size_t>(end) * 2)
        out.stereo.resize(static_cast<size_t>(end) * 2, 0.0f);
    return out;
}

}  // namespace

Pcm synthMusic(std::string_view text) {
    Score score = parseScore(text);
    Render r = render(score);
    removeOffset(r.stereo, 2, false);

    Pcm pcm;
    pcm.channels = 2;
    if (!score.body.empty()) {
        pcm.samples.assign(r.stereo.begin(), r.stereo.begin() + r.introEnd * 2);
        pcm.samples.insert(pcm.samples.end(), r.stereo.begin() + r.firstPassEnd * 2,
                           r.stereo.begin() + r.secondPassEnd * 2);
        pcm.loopStart = r.introEnd;
    } else {
        // No loop: the whole, with the last notes ringing out, and no silence after them.
        size_t last = r.stereo.size();
        while (last > 0 && std::abs(r.stereo[last - 1]) < kSilence) --last;
        last = std::max(last + (last & 1), static_cast<size_t>(r.introEnd) * 2);
        pcm.samples.assign(r.stereo.begin(), r.stereo.begin() + static_cast<std::ptrdiff_t>(last));
    }
    normalise(pcm, 0);
    return pcm;
}

}  // namespace Braxo::Synth
