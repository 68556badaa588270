// The stage editor's saved stages: a file of the content ("kind: data", its record on the data line)
// read back for an import. A stage that reads is saved again and must read back to the same record.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/stage_asset_file.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"
#include "fuzz_input.h"

using namespace Braxo;
using Braxo::Tool::RUDU::cStageAssetFile;

namespace {

std::filesystem::path scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "braxo-fuzz-stage-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

struct Scratch {
    std::filesystem::path folder = scratchFolder();
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    Fuzz::quietLog();
    const auto input = scratch.folder / "input.asset";
    std::ofstream(input, std::ios::binary | std::ios::trunc) << Fuzz::text(data, size);
    auto stage = cStageAssetFile::Read(input);
    if (!stage) return 0;

    const auto again = scratch.folder / "again.asset";
    if (!cStageAssetFile::Write(*stage, again)) std::abort();
    auto reread = cStageAssetFile::Read(again);
    if (!reread || toJson(*reread).dump() != toJson(*stage).dump()) std::abort();
    return 0;
}
