/*
 * Turns a stage record into a short text document and back. Write puts the class name ahead of the
 * record's own members and dumps them all as JSON on the data line. Read picks out the kind and
 * data lines, checks the class name, takes it off again and fills a new record. The two have to
 * agree on the line prefixes and on CLASS_NAME, or files already saved stop loading.
 */
#include "devtools/stage_asset_file.h"

#include <fstream>
#include <sstream>

#include "core/debug.h"
#include "engine/base/json.h"
#include "engine/reflect/record.h"

namespace Braxo::Tool::RUDU {

bool cStageAssetFile::Write(const cSoStageEntryParameters& stage, const std::filesystem::path& path) {
    Json body = toJson(stage);
    Json data = Json::object();
    data.set("class", Json(std::string(CLASS_NAME)));
    for (auto& [key, value] : body.members()) data.set(key, value);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Sys::cDebug::LogWarning("stage not saved: " + path.string());
        return false;
    }
    out << "# A stage saved by the stage editor.\nkind: data\ndata: " << data.dump() << "\n";
    return static_cast<bool>(out);
}

std::shared_ptr<cSoStageEntryParameters> cStageAssetFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Sys::cDebug::LogWarning("stage not found: " + path.string());
        return nullptr;
    }
    bool isData = false;
    std::string body;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("kind:", 0) == 0) isData = line.find("data", 5) != std::string::npos;
        // The whole JSON has to stand on this one line, so Write's dump must hold no line breaks.
        // If several data lines occur, the last one counts.
        if (line.rfind("data:", 0) == 0) body = line.substr(5);
    }
    auto parsed = Json::parse(body);
    const Json* klass = parsed.ok() ? parsed.value.find("class") : nullptr;
    if (!isData || !parsed.ok() || !klass || !klass->isString() || klass->asString() != CLASS_NAME) {
        Sys::cDebug::LogWarning("not a saved stage: " + path.string());
        return nullptr;
    }
    auto stage = std::make_shared<cSoStageEntryParameters>();
    std::string error;
    // The class member was added by Write and is no part of the stage's own record, so it is left
    // out before fromJson sees the members.
    Json record = Json::object();
    for (const auto& [key, value] : parsed.value.members())
        if (key != "class") record.set(key, value);
    if (!fromJson(record, *stage, &error)) {
        Sys::cDebug::LogWarning("saved stage unreadable: " + path.string() + ": " + error);
        return nullptr;
    }
    return stage;
}

}  // namespace Braxo::Tool::RUDU
