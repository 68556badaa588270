// braxo-iconshot --assets DIR --out DIR [--quiet]
//
// Draws every figure of the kit offscreen into its icon and portrait, as PNG files under OUT:
// kit/icons/NAME.png and kit/portraits/NAME.png, for the content bake to pack into atlases (it lays
// OUT beside the assets). A figure's element comes from its row of the figure table, the element's
// colours from the element table. Does nothing when nothing that goes into the pictures changed.
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/register_types.h"
#include "bake/documents.h"
#include "bake/error.h"
#include "bake/md5.h"
#include "bake/picture.h"
#include "bake/table.h"
#include "engine/assets/asset_store.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "kit_bundle.h"
#include "offscreen.h"
#include "studio.h"

namespace fs = std::filesystem;
using namespace Braxo;

namespace {

// The command line sets the first three; the rest are fixed. The table and SVG paths are relative
// to the assets folder, while `prefix` begins the names by which templates are loaded from the
// baked bundle.
struct Settings {
    fs::path assets, out;
    bool quiet = false;
    std::string bundle = "kitfigure";
    std::string figures = "kit/figure/figures.tsv";
    std::string prefix = "assets/kit/figure/figures/";
    std::string elements = "kit/elements.tsv";
    std::string back = "kit/figure/shot/icon_back.svg";
    std::string frame = "kit/figure/shot/icon_frame.svg";
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error here.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Bake::Table table(const Settings& settings, const std::string& file) {
    return Bake::parseTable(readFile(settings.assets / file), file, Bake::separatorOf(file));
}

// Column `name` of every row, keyed by the column `key`.
std::map<std::string, std::map<std::string, std::string>> rowsBy(const Bake::Table& t,
                                                                 const std::string& key) {
    std::map<std::string, std::map<std::string, std::string>> out;
    auto keyColumn = t.column(key);
    if (!keyColumn) throw Bake::SourceError(t.file, 1, "no column '" + key + "'");
    for (const auto& row : t.rows) {
        // Rows with the same key share one entry, and the later row's cells replace the earlier
        // one's.
        auto& cells = out[t.cell(row, *keyColumn)];
        for (size_t c = 0; c < t.header.size(); ++c) cells[t.header[c]] = t.cell(row, c);
    }
    return out;
}

// An SVG of the kit with the element's colours put in.
Image picture(const Settings& settings, const std::string& file,
              const std::map<std::string, std::string>& colours, double scale) {
    // Each column of the element's row becomes a value the SVG text can refer to by the column's
    // name. The substitution comes before rasterising, so the colours are part of the drawing and
    // not a tint laid on afterwards.
    std::map<std::string, Bake::Node> values;
    for (const auto& [name, value] : colours) values[name] = Bake::Node::string(value, {file, 0});
    std::string svg = Bake::substituteText(readFile(settings.assets / file), values, {file, 0});
    Bake::Picture raster = Bake::rasterSvg(svg, file, scale);
    Image out(raster.pixels.width, raster.pixels.height);
    out.pixels = raster.pixels.rgba;
    return out;
}

void save(const Image& image, const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::string error;
    if (!savePng(image, file.string(), error))
        throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

// Bakes first, because the digest that decides whether to draw at all needs the bundle's recipes.
// Returns 0 when the pictures are drawn or already up to date and 1 when there is no GL; other
// failures leave as exceptions for main to print.
int run(const Settings& settings) {
    const auto started = std::chrono::steady_clock::now();
    Shot::BakedBundle kit = Shot::bakeBundle(settings.assets, settings.bundle);
    // Covers every input of the pictures: the kit's recipes, both tables, both SVGs and, through
    // /proc/self/exe, this program itself, so a rebuilt tool draws everything again. An input
    // added to the drawing must be added here too, or a change to it would go unnoticed.
    const std::string digest = Bake::md5Hex(
        kit.digest + readFile(settings.assets / settings.figures) +
        readFile(settings.assets / settings.elements) + readFile(settings.assets / settings.back) +
        readFile(settings.assets / settings.frame) + readFile("/proc/self/exe"));
    const fs::path stateFile = settings.out / ".iconshot-state";
    // Only the stored digest is compared; the pictures are not looked at. Removing the state file
    // forces a redraw.
    if (fs::exists(stateFile) && readFile(stateFile) == digest) return 0;

    auto figures = rowsBy(table(settings, settings.figures), "name");
    auto elements = rowsBy(table(settings, settings.elements), "element");

    registerAllTypes();
    // Declared before the store, the bundle and the studio, so that it is destroyed after them;
    // the studio keeps a reference to it.
    Shot::OffscreenWorld world;
    if (!world.ready) {
        std::cerr << "braxo-iconshot: cannot draw: " << world.error
                  << " (install Mesa's GL ES drivers, libgles2 and libgl1-mesa-dri)\n";
        return 1;
    }
    AssetStore store;
    std::string error;
    Ref<LoadedBundle> bundle = store.open(kit.bytes, error);
    if (!bundle) throw std::runtime_error(error);
    Shot::Studio studio(world, {});
    int drawn = 0;
    for (const auto& [name, row] : figures) {
        // A table without an "element" column makes `at` throw, which ends the run like the errors
        // below.
        auto element = elements.find(row.at("element"));
        if (element == elements.end())
            throw Bake::SourceError(settings.figures, 0, "'" + name + "' has no known element");
        Ref<GameObject> figure = bundle->load<GameObject>(settings.prefix + name + ".prefab");
        if (!figure) throw std::runtime_error("no figure template for '" + name + "'");
        // Both layers are rasterised at scale 1 and have to come out at the studio's icon size,
        // since layOver leaves the picture as it is when the sizes differ.
        const Image back = picture(settings, settings.back, element->second, 1);
        const Image frame = picture(settings, settings.frame, element->second, 1);
        save(studio.icon(*figure, back, frame), settings.out / "kit/icons" / (name + ".png"));
        save(studio.portrait(*figure), settings.out / "kit/portraits" / (name + ".png"));
        ++drawn;
    }
    // Written after the last picture is saved. A run that throws halfway leaves the old digest in
    // place, so the next run with the same inputs draws again.
    std::ofstream(stateFile, std::ios::binary | std::ios::trunc) << digest;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!settings.quiet) std::cout << "braxo-iconshot: " << drawn << " figures in " << seconds << " s\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the kit's figures into their icons and portraits."};
    Settings settings;
    app.add_option("--assets", settings.assets, "folder of asset sources")->required();
    app.add_option("--out", settings.out, "folder the pictures go to")->required();
    app.add_flag("--quiet", settings.quiet, "say nothing when all is well");
    // On a bad command line, or for the help text, this macro returns from main with CLI11's own
    // exit code.
    CLI11_PARSE(app, argc, argv);
    setLogToTerminal(true);
    try {
        return run(settings);
    } catch (const Bake::SourceError& e) {
        std::cerr << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "braxo-iconshot: " << e.what() << "\n";
    }
    // Reached from both handlers: a mistake in the sources prints its own message as it stands,
    // other errors get the program's name in front, and either way the exit code is 1.
    return 1;
}
