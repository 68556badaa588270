// Storing a saved stage: the editor's export written as a data file of the content (a "kind: data"
// document whose record is the saved stage), and read back for an import.
#pragma once

#include <filesystem>
#include <memory>

#include "devtools/rudu_entry_records.h"

namespace Braxo::Tool::RUDU {

class cStageAssetFile {
  public:
    static constexpr const char* CLASS_NAME = "Braxo.Tool.RUDU.cSoStageEntryParameters";

    // False (and logged) when the file can't be written.
    static bool Write(const cSoStageEntryParameters& stage, const std::filesystem::path& path);
    // None (and logged) when the file is missing, is no such document or its record doesn't read.
    static std::shared_ptr<cSoStageEntryParameters> Read(const std::filesystem::path& path);
};

}  // namespace Braxo::Tool::RUDU
