// braxo-synth: renders effect rows or a score to WAV files and prints their levels.
//
//   braxo-synth effects TABLE.tsv OUTDIR    one NAME.wav for every row
//   braxo-synth music SCORE OUT.wav         the piece, its loop point in the file
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "synth/synth.h"

namespace {

using namespace Braxo::Synth;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWav(const std::filesystem::path& path, const Pcm& pcm) {
    auto bytes = encodeWav(pcm);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this one
    // test covers that case as well as a write that fails here.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void report(const std::string& name, const Pcm& pcm) {
    // The string built for the loop text lives until the whole call ends, so its c_str() stays
    // valid while printf reads it. A loop from frame 0 is printed too; only a negative loopStart
    // means no loop.
    std::printf("%-28s %7.3f s  true peak %6.2f dBFS  rms %6.2f dBFS%s\n", name.c_str(),
                static_cast<double>(pcm.frames()) / pcm.rate, toDecibels(truePeak(pcm)), toDecibels(rms(pcm)),
                pcm.loopStart >= 0 ? ("  loop from " + std::to_string(pcm.loopStart)).c_str() : "");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's effects and music."};
    // One subcommand must be given, so below, anything that is not effects is music, and both can
    // share the two path strings.
    app.require_subcommand(1);
    std::string input, output;
    auto* effects = app.add_subcommand("effects", "render every row of an effect table");
    effects->add_option("table", input, "tab-separated effect table")->required();
    effects->add_option("outdir", output, "folder for the WAV files")->required();
    auto* music = app.add_subcommand("music", "render a score");
    music->add_option("score", input, "score file")->required();
    music->add_option("out", output, "WAV file")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        if (effects->parsed()) {
            std::filesystem::create_directories(output);
            // The whole table is parsed before the first effect is rendered, so a bad cell in the
            // last row leaves no WAV written. A fault that synthEffect raises itself comes later,
            // after the files of the rows before it.
            for (const auto& row : parseEffectTable(readFile(input))) {
                Pcm pcm = synthEffect(row.params);
                writeWav(std::filesystem::path(output) / (row.params.name + ".wav"), pcm);
                report(row.params.name, pcm);
            }
        } else {
            Pcm pcm = synthMusic(readFile(input));
            writeWav(output, pcm);
            report(std::filesystem::path(output).filename().string(), pcm);
        }
    } catch (const SynthError& e) {
        // Faults in the table or score get the input path in front; the errors thrown by readFile
        // and writeWav already name theirs.
        std::fprintf(stderr, "%s: %s\n", input.c_str(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
