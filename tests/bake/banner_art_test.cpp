// A banner is a picture with its title written over it. One that is only its colours and its title
// reads as a placeholder, so this draws every banner of the banner atlases with its lettering taken
// out and holds what is left to show a picture: enough sharp edges (an emblem, clouds, sparkles)
// inside its rim.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>

#include "bake/documents.h"
#include "bake/picture.h"
#include "bake/sources.h"
#include "bake/table.h"
#include "bake/yaml_source.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

// The share of the pixels inside a rim of `margin` where the brightness jumps sharply to the next
// pixel across or down: about none on a plain gradient, a few in a hundred where something is drawn.
double edgeShare(const Bake::Pixels& p, int margin) {
    auto light = [&](int x, int y) {
        const std::uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
        return (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]) * c[3] / 255.0;
    };
    int sharp = 0, all = 0;
    for (int y = margin; y + 1 < p.height - margin; ++y)
        for (int x = margin; x + 1 < p.width - margin; ++x) {
            const double here = light(x, y);
            if (std::abs(light(x + 1, y) - here) + std::abs(light(x, y + 1) - here) > 48) ++sharp;
            ++all;
        }
    return all ? static_cast<double>(sharp) / all : 0;
}

TEST(BannerArt, EveryBannerIsAPictureBeneathItsTitle) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    // The banner atlases, and the summons' banners of the built-in atlas beside its small icons.
    const struct {
        const char* atlas;
        const char* only;  // the sprites' names start so
    } atlases[] = {{"icons/summon_banners.yaml", ""}, {"icons/shop_banners.yaml", ""},
                   {"icons/quest_atlas.yaml", ""},    {"icons/home_banners.yaml", ""},
                   {"icons/stage_banners.yaml", ""},  {"icons/bonus_banners.yaml", ""},
                   {"icons/ui_atlas.yaml", "Banner_"}};
    for (const auto& [atlas, only] : atlases) {
        const Bake::Node doc = Bake::loadYaml(Bake::readFile(assets / atlas), atlas);
        const std::string tableFile = doc.find("table")->asString();
        const std::string fallback = doc.find("template")->asString();
        const std::string file = (assets / tableFile).string();
        const Bake::Table rows = Bake::parseTable(Bake::readFile(file), file, Bake::separatorOf(file));
        ASSERT_FALSE(rows.rows.empty()) << tableFile;
        for (const auto& row : rows.rows) {
            if (!rows.cell(row, *rows.column("sprite")).starts_with(only)) continue;
            Bake::Where where{tableFile, row.line};
            std::map<std::string, Bake::Node> values;
            for (size_t c = 0; c < rows.header.size(); ++c)
                values[rows.header[c]] = Bake::Node::string(rows.cell(row, c), where);
            auto column = rows.column("template");
            std::string templ = column ? rows.cell(row, *column) : std::string();
            if (templ.empty()) templ = fallback;
            std::string svg = Bake::substituteText(Bake::readFile(assets / (templ + ".svg")), values, where);
            svg = std::regex_replace(svg, std::regex("<text[^>]*>[\\s\\S]*?</text>"), "");
            const Bake::Picture picture = Bake::rasterSvg(svg, tableFile, 1);
            const double share = edgeShare(picture.pixels, 14);
            EXPECT_GT(share, 0.01) << tableFile << ":" << row.line << " "
                                   << rows.cell(row, *rows.column("sprite"))
                                   << " is a plain card beneath its title (sharp edges on " << share * 100
                                   << "% of it)";
        }
    }
}

}  // namespace
}  // namespace Braxo
