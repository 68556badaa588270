#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "synth/synth.h"

namespace Braxo::Synth {
namespace {

// At 150 beats a minute and four steps a beat a step is 0.1 s: 4800 frames.
constexpr int64_t kStep = 4800;

const char* kScore = R"(# a test piece
tempo 150
steps 4
instrument tone wave=sine attack=0.001 decay=0 sustain=1 release=0.01
instrument drum wave=noise freq=9000 attack=0.001 decay=0.05 sustain=0 release=0.01 pan=1
pattern intro
tone  - - - - | - - - -
pattern verse
tone  A4 . . . - - - -   # a comment after the steps
drum  . . x . . . o .
order intro | verse verse
)";

// The first frame from `from` at which the left channel (or, with `sides`, the difference of the
// two) is heard.
int64_t firstSound(const Pcm& pcm, int64_t from = 0, bool sides = false) {
    for (int64_t i = from; i < pcm.frames(); ++i) {
        float left = pcm.samples[i * 2], right = pcm.samples[i * 2 + 1];
        if (std::abs(sides ? right - left : left) > 1e-3f) return i;
    }
    return -1;
}

TEST(SynthMusic, TheLoopPointFallsOnTheFirstStepAfterTheMark) {
    Pcm pcm = synthMusic(kScore);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.loopStart, 8 * kStep);
    EXPECT_EQ(pcm.frames(), 8 * kStep + 16 * kStep);  // the intro, then the loop once
    EXPECT_LT(toDecibels(truePeak(pcm)), -1.0);
    EXPECT_GT(toDecibels(truePeak(pcm)), -1.5);

    // The tone sits in the middle, the drum hard right; each starts on its step, to a millisecond.
    auto near = [](int64_t frame, int64_t step) {
        return frame >= step * kStep && frame <= step * kStep + 48;
    };
    EXPECT_PRED2(near, firstSound(pcm), 8);
    EXPECT_PRED2(near, firstSound(pcm, 13 * kStep), 16);  // the tone rests from step 4 of a verse
    EXPECT_PRED2(near, firstSound(pcm, 0, true), 10);
    EXPECT_PRED2(near, firstSound(pcm, 11 * kStep, true), 14);  // the soft hit

    auto [intro, body] = splitAtLoop(pcm);
    EXPECT_EQ(intro.frames(), 8 * kStep);
    EXPECT_EQ(body.frames(), 16 * kStep);
    EXPECT_EQ(body.loopStart, 0);
    EXPECT_EQ(intro.loopStart, -1);
}

TEST(SynthMusic, WhatRingsPastTheLoopEndIsHeardAtTheLoopStart) {
    // The last note of the loop sustains into its end and releases over a second; coming round,
    // the first step (a rest) must already carry that release.
    const char* score = R"(tempo 150
instrument pad wave=triangle attack=0.001 decay=0 sustain=1 release=1
pattern a
pad  - - - - C5 . . .
order | a
)";
    Pcm pcm = synthMusic(score);
    EXPECT_EQ(pcm.loopStart, 0);
    ASSERT_EQ(pcm.frames(), 8 * kStep);
    EXPECT_GT(std::abs(pcm.samples[0]) + std::abs(pcm.samples[200]) + std::abs(pcm.samples[400]), 0.01f);
    // And the seam is smooth: the jump from the last frame to the first is an ordinary step.
    double step = 0;
    for (int64_t i = 0; i + 1 < pcm.frames(); ++i)
        step += std::abs(pcm.samples[(i + 1) * 2] - pcm.samples[i * 2]);
    step /= static_cast<double>(pcm.frames() - 1);
    EXPECT_LT(std::abs(pcm.samples[0] - pcm.samples[(pcm.frames() - 1) * 2]), 4 * step);
}

TEST(SynthMusic, APieceWithoutALoopRingsOutAndStops) {
    const char* score = R"(tempo 150
instrument bell wave=sine attack=0.001 decay=0.3 sustain=0 release=0.5 echo=0.2 feedback=0.3
pattern a
bell  C5+E5+G5 . . .
order a
)";
    Pcm pcm = synthMusic(score);
    EXPECT_EQ(pcm.loopStart, -1);
    EXPECT_GT(pcm.frames(), 4 * kStep);  // the release and the echo outlast the steps
    EXPECT_LT(pcm.frames(), 4 * kStep + 3 * kRate);
    EXPECT_LT(toDecibels(truePeak(pcm)), -1.0);
    EXPECT_GT(toDecibels(rms(pcm)), -30.0);
}

TEST(SynthMusic, ScoreFaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"tempo 150\n", 0, "no order"},
        {"tempo 1000\n", 1, "tempo"},
        {"steps 3.5\n", 1, "steps"},
        {"instrument\n", 1, "no name"},
        {"instrument a\ninstrument a\n", 2, "named twice"},
        {"instrument a wave=buzz\n", 1, "wave"},
        {"instrument a loud\n", 1, "key=value"},
        {"pattern p\nb C4\n", 2, "no instrument \"b\""},
        {"instrument a\npattern p\na C4 H4\n", 3, "\"H4\" is no note"},
        {"instrument a\ninstrument b\npattern p\na C4 .\nb x\norder p\n", 3, "has 1 steps"},
        {"instrument a\npattern p\na C4\norder q\n", 4, "no pattern \"q\""},
        {"instrument a\npattern p\na C4\norder p | p | p\n", 4, "more than one loop mark"},
        {"instrument a\npattern p\na C4\norder p |\n", 4, "nothing follows"},
        {"instrument a\npattern p\na C4\norder\n", 4, "empty"},
        {"melody C4\n", 1, "no statement"},
        {"instrument a\npattern p\norder p\n", 2, "no steps"},
    };
    for (const auto& c : cases) {
        try {
            synthMusic(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SynthError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

std::string readSource(const std::string& relative) {
    std::string path = std::string(BRAXO_SOURCE_DIR) + "/assets/" + relative;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text;
}

TEST(SynthMusic, TheGamesPiecesRenderLoudAndClean) {
    // The sample game's own sources: non-silent, never clipped, and the battle loop is 30 s.
    struct Piece {
        const char* file;
        double loopSeconds;  // 0: no loop
    };
    for (const Piece& piece : {Piece{"battle.score", 30.0}, Piece{"stage_clear.score", 0.0}}) {
        Pcm pcm = synthMusic(readSource(std::string("sound/") + piece.file));
        EXPECT_LT(toDecibels(truePeak(pcm)), -1.0) << piece.file;
        EXPECT_GT(toDecibels(rms(pcm)), -24.0) << piece.file;
        if (piece.loopSeconds > 0)
            EXPECT_EQ(pcm.frames() - pcm.loopStart, std::llround(piece.loopSeconds * kRate)) << piece.file;
        else
            EXPECT_EQ(pcm.loopStart, -1) << piece.file;
    }
}

TEST(SynthMusic, NoPieceOfTheMusicTableIsSilentOrTooQuietToHear) {
    // Every row of the music table, at the gain the game plays it with: a piece that renders
    // silent, or far under the others, is a track a player would never hear.
    std::string table = readSource("sound/music.tsv");
    size_t at = table.find('\n') + 1, rows = 0;
    while (at < table.size()) {
        size_t end = table.find('\n', at);
        std::string line = table.substr(at, end - at);
        at = end == std::string::npos ? table.size() : end + 1;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        for (size_t from = 0;;) {
            size_t tab = line.find('\t', from);
            cells.push_back(line.substr(from, tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        ASSERT_EQ(cells.size(), 4u) << line;
        Pcm pcm = synthMusic(readSource(cells[2]));
        const double gain = toDecibels(std::stod(cells[3]));
        EXPECT_LT(toDecibels(truePeak(pcm)), -1.0) << cells[1];
        EXPECT_GT(toDecibels(rms(pcm)) + gain, -36.0) << cells[1];
        ++rows;
    }
    EXPECT_GE(rows, 19u);
}

}  // namespace
}  // namespace Braxo::Synth
