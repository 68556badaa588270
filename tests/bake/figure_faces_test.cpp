// A figure's eyes are shapes laid on the front of its head. Each row of the figure table places them
// by numbers written apart from the head's kind and size, so a row can sink them into the head and
// leave a blank block or ball for a face: this holds every figure's eyes out of its head's surface.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "bake/sources.h"
#include "bake/table.h"
#include "bake/yaml_source.h"

namespace Braxo {
namespace {

namespace fs = std::filesystem;

// The depth of a head's front surface (toward -z, in head units, the head a unit box) at the
// height y and across x of an eye's middle; NaN where the head has no front there.
double frontOf(const std::string& kind, double x, double y) {
    auto round = [](double r2) { return r2 >= 0 ? -std::sqrt(r2) : NAN; };
    if (kind == "Cube") return std::abs(x) <= 0.5 && std::abs(y) <= 0.5 ? -0.5 : NAN;
    if (kind == "Sphere") return round(0.25 - x * x - y * y);
    if (kind == "Cylinder") return std::abs(y) <= 0.5 ? round(0.25 - x * x) : NAN;
    if (kind == "Dome") {
        // Half an ellipse: 0.5 across, rising from its base at -0.5 to the top at 0.5.
        double up = y + 0.5;
        if (up < 0 || up > 1) return NAN;
        double r = 0.5 * std::sqrt(1 - up * up);
        return round(r * r - x * x);
    }
    return NAN;
}

TEST(FigureFaces, EveryFiguresEyesStandOutOfItsHead) {
    const fs::path assets = fs::path(BRAXO_SOURCE_DIR) / "assets";
    const Bake::Node figure =
        Bake::loadYaml(Bake::readFile(assets / "kit/figure/figure.yaml"), "kit/figure/figure.yaml");
    const Bake::Node* params = figure.find("params");
    ASSERT_TRUE(params);
    auto fallback = [&](const char* name) {
        const Bake::Node* value = params->find(name);
        return value ? (value->isString() ? value->asString() : std::to_string(value->asFloat()))
                     : std::string();
    };
    const std::string file = (assets / "kit/figure/figures.tsv").string();
    const Bake::Table rows = Bake::parseTable(Bake::readFile(file), file, Bake::separatorOf(file));
    ASSERT_FALSE(rows.rows.empty());
    for (const auto& row : rows.rows) {
        auto value = [&](const char* name) {
            auto column = rows.column(name);
            std::string cell = column ? rows.cell(row, *column) : std::string();
            return cell.empty() ? fallback(name) : cell;
        };
        const std::string where = "figures.tsv:" + std::to_string(row.line) + " " + value("name");
        const std::string kind = value("headKind");
        const double x = std::stod(value("eyeX")), y = std::stod(value("eyeY")), z = std::stod(value("eyeZ"));
        // The eye is a flattened ball 0.08 deep: its front lies 0.04 before its middle.
        const double eyeFront = z - 0.04;
        const double face = frontOf(kind, x, y);
        ASSERT_FALSE(std::isnan(face)) << where << ": no face of a " << kind << " head where its eyes sit";
        EXPECT_LT(eyeFront, face - 0.01) << where << ": the eyes sink into the " << kind << " head (front "
                                         << eyeFront << ", head " << face << ")";
    }
}

}  // namespace
}  // namespace Braxo
