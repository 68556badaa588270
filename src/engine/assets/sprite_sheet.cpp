/*
 * Reads a sprite sheet's JSON into rectangles that are known to fit their texture. The sheet's own
 * size is checked first, because the limits for every sprite are worked out from it. One malformed
 * sprite rejects the whole sheet, with its zero-based number in the error.
 */
#include "engine/assets/sprite_sheet.h"

#include <nlohmann/json.hpp>

namespace Braxo {

namespace {

using RawJson = nlohmann::json;

// Reads as 64 bits before the range test, so 4294967297 is refused and not cut down to 1. A number
// written as 3.0 is refused as well, and `out` changes only on success.
bool integer(const RawJson& record, const char* key, int& out, int low, int high) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return false;
    auto value = it->get<std::int64_t>();
    if (value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// An absent key succeeds and leaves the caller's defaults; a list of the wrong length fails.
bool numbers(const RawJson& record, const char* key, std::span<float> out) {
    auto it = record.find(key);
    if (it == record.end()) return true;
    if (!it->is_array() || it->size() != out.size()) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

constexpr int kMaxSide = 16384;

}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::span<const std::uint8_t> text, std::string& error) {
    RawJson root = RawJson::parse(text.begin(), text.end(), nullptr, false);
    SpriteSheet sheet;
    bool ok = root.is_object() && root.contains("texture") && root["texture"].is_string() &&
              integer(root, "width", sheet.width, 1, kMaxSide) &&
              integer(root, "height", sheet.height, 1, kMaxSide) && root.contains("sprites") &&
              root["sprites"].is_array();
    if (!ok) {
        error = "sprite sheet is not an object with texture, width, height and sprites";
        return std::nullopt;
    }
    sheet.texture = root["texture"].get<std::string>();
    for (const RawJson& record : root["sprites"]) {
        SpriteRect sprite;
        std::array<float, 2> pivot{0.5f, 0.5f};
        std::array<float, 4> border{};
        // The order of the tests matters, since the limits for w and h use the x and y just read.
        // In a sheet 256 wide, x = 200 allows w from 1 to 56.
        bool good = record.is_object() && record.contains("name") && record["name"].is_string() &&
                    integer(record, "x", sprite.x, 0, sheet.width - 1) &&
                    integer(record, "y", sprite.y, 0, sheet.height - 1) &&
                    integer(record, "w", sprite.width, 1, sheet.width - sprite.x) &&
                    integer(record, "h", sprite.height, 1, sheet.height - sprite.y) &&
                    numbers(record, "pivot", pivot) && numbers(record, "border", border);
        if (good) {
            sprite.name = record["name"].get<std::string>();
            sprite.pivotX = pivot[0];
            sprite.pivotY = pivot[1];
            // In the order of the "border" list: left, bottom, right, top.
            int* sides[4] = {&sprite.borderLeft, &sprite.borderBottom, &sprite.borderRight,
                             &sprite.borderTop};
            for (int i = 0; i < 4; ++i) {
                // The range is tested before the cast, because converting a float that does not
                // fit an int is undefined. After one bad side the rest become 0; fractions are
                // dropped, so 4.7 gives 4.
                good = good && border[i] >= 0 && border[i] <= kMaxSide;
                *sides[i] = good ? static_cast<int>(border[i]) : 0;
            }
            // Opposite borders may meet but not overlap: 30 and 30 fit a width of 60, not one of
            // 50.
            good = good && !sprite.name.empty() && sprite.borderLeft + sprite.borderRight <= sprite.width &&
                   sprite.borderBottom + sprite.borderTop <= sprite.height;
        }
        if (!good) {
            error = "sprite " + std::to_string(sheet.sprites.size()) + " of sheet '" + sheet.texture +
                    "' is malformed";
            return std::nullopt;
        }
        sheet.sprites.push_back(std::move(sprite));
    }
    return sheet;
}

}  // namespace Braxo
