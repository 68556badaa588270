// The parts of a scrolling map are laid end to end in whatever order the stage names them, so the
// ground of each must meet the ground of any other without a line across the field: one ground
// picture in one tint for all the parts of a map. They differ by their dressing (light and shade,
// decals, props), which lies within a part and never at its edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "bake/sources.h"
#include "bake/yaml_source.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

TEST(MapGround, ThePartsOfAMapMeetWithoutASeam) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    const fs::path maps = assets / "play/maps";
    // A part's value of a parameter: its own `with:`, else that of the part it extends.
    std::function<std::string(const std::string&, const char*)> valueOf = [&](const std::string& name,
                                                                              const char* key) {
        const fs::path file = assets / (name + ".yaml");
        if (!fs::exists(file)) return std::string();
        const Bake::Node doc = Bake::loadYaml(Bake::readFile(file), name);
        if (const Bake::Node* with = doc.find("with"))
            if (const Bake::Node* value = with->find(key)) return value->asString();
        const Bake::Node* base = doc.find("extends");
        return base ? valueOf(base->asString(), key) : std::string();
    };
    std::map<std::string, std::map<std::string, std::set<std::string>>> grounds;  // map, ground, parts
    const std::regex part("(stage[0-9]+)_part[0-9]+\\.yaml");
    for (const auto& entry : fs::directory_iterator(maps)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (!std::regex_match(file, match, part)) continue;
        const std::string name = "play/maps/" + file.substr(0, file.size() - 5);
        grounds[match[1]][valueOf(name, "ground") + " tinted " + valueOf(name, "tint")].insert(file);
    }
    ASSERT_FALSE(grounds.empty());
    for (const auto& [map, kinds] : grounds) {
        std::string seen;
        for (const auto& [ground, parts] : kinds) {
            seen += "\n  " + ground + ":";
            for (const auto& p : parts) seen += " " + p;
        }
        EXPECT_EQ(kinds.size(), 1u) << map << " lays grounds that meet in a line across the field:" << seen;
    }
}

}  // namespace
}  // namespace Braxo
