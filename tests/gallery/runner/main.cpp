// braxo-drive-engine_gallery SCRIPT [--out DIR]
//
// Plays a script as braxo-drive does, on the kit's gallery: at each boot the game opens the
// gallery's content, baked from the assets and tests/gallery/fixture into the build tree, and loads
// the scene "gallery".
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/game.h"
#include "driver.h"
#include "engine/assets/asset_store.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "gallery_board.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<Braxo::AssetStore> g_Store;

// Opens every bundle the fixture bake served, as index.txt lists them.
void openGallery(Braxo::App::GameApp& game) {
    Braxo::Testing::registerGalleryTypes();
    g_Store.reset();
    g_Store = std::make_unique<Braxo::AssetStore>();
    const fs::path content = BRAXO_GALLERY_CONTENT;
    std::ifstream index(content / "index.txt");
    std::string line;
    while (std::getline(index, line)) {
        std::istringstream fields(line);
        std::string served, name;
        fields >> served >> name;
        if (name.empty() || name == "Android" || name == "version") continue;
        std::string error;
        if (!g_Store->openFile(content / "server" / served, error))
            Braxo::logError("gallery: cannot open bundle " + name + ": " + error);
    }
    Braxo::AssetStore::installSceneBuilder(game.engine().scenes());
    game.engine().scenes().load("gallery");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a script on the kit's gallery, headless, on a fresh save."};
    std::string script, out;
    app.add_option("SCRIPT", script, "the script to play")->required();
    app.add_option("--out", out, "folder for pictures and the game's log (default: the current folder)");
    CLI11_PARSE(app, argc, argv);

    Braxo::Drive::Options options;
    options.out = out;
    options.onBoot = openGallery;
    auto result = Braxo::Drive::runScriptFile(script, options);
    g_Store.reset();
    if (!result.passed) std::cerr << "braxo-drive-engine_gallery: " << result.message << "\n";
    return result.passed ? 0 : 1;
}
