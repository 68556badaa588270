// braxo-bake --assets DIR [--also DIR...] --out DIR [--schema FILE]
#include <CLI/CLI.hpp>

#include <iostream>

#include "bake/bake.h"
#include "bake/error.h"

// Returns 0 when the bake succeeds or finds nothing to do, and 1 when it throws; on bad arguments
// or --help, CLI11_PARSE leaves main by itself with the parser's own exit code.
int main(int argc, char** argv) {
    CLI::App app{"Bakes the game's asset sources into the boot set, bundles, manifest and version list."};
    Braxo::Bake::BakeOptions options;
    std::string schema;
    bool quiet = false;
    app.add_option("--assets", options.assets, "folder of asset sources")->required();
    app.add_option("--also", options.also,
                   "another folder of sources, laid beside the assets folder (may be given again)");
    app.add_option("--out", options.out, "output folder")->required();
    app.add_option("--schema", schema,
                   "the game's class schema (JSON) to check scenes and templates against");
    app.add_flag("--quiet", quiet, "say nothing when all is well");
    CLI11_PARSE(app, argc, argv);
    // Assigned only when the flag gave a value, so that otherwise the default of BakeOptions
    // stands.
    if (!schema.empty()) options.schema = schema;
    try {
        auto report = Braxo::Bake::bake(options);
        // Quiet drops the report only; failures still reach stderr through the handlers below.
        if (quiet) return 0;
        if (report.upToDate) {
            std::cout << "content is up to date\n";
        } else {
            std::cout << "baked " << report.rebuilt.size() << " bundle(s), kept " << report.kept.size()
                      << "\n";
            for (const auto& name : report.rebuilt) std::cout << "  " << name << "\n";
        }
        return 0;
    } catch (const Braxo::Bake::SourceError& error) {
        // A source mistake is printed as it stands, without the program name that the next handler
        // puts before other failures.
        std::cerr << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "braxo-bake: " << error.what() << "\n";
        return 1;
    }
}
