// braxo-schema OUT
//
// Writes every class the game registers with its reflection (fields, links, handlers and the
// enumerations they use) to OUT as JSON, for braxo-bake --schema. The file is rewritten only when
// its text changes, so that an unchanged schema does not make the content bake again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/register_types.h"
#include "engine/assets/schema.h"

namespace {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: braxo-schema OUT\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    Braxo::registerAllTypes();
    std::string text = Braxo::contentSchema().dump(2) + "\n";
    std::error_code error;
    if (std::filesystem::exists(out, error) && readText(out) == text) return 0;

    std::filesystem::path temporary = out;
    temporary += ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::fprintf(stderr, "braxo-schema: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    std::filesystem::rename(temporary, out, error);
    if (error) {
        std::fprintf(stderr, "braxo-schema: cannot write %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
