// The sprites cut from one texture of a bundle: names, pixel rectangles, pivots and
// nine-slice borders, as the sprite-atlas entries of a bundle carry them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Braxo {

struct SpriteRect {
    std::string name;                         // as authored; look-ups lower-case it
    int x = 0, y = 0, width = 0, height = 0;  // pixels, from the texture's top left
    float pivotX = 0.5f, pivotY = 0.5f;       // fraction of the size, from the bottom left
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // nine-slice, pixels
};

struct SpriteSheet {
    std::string texture;  // path of the texture entry in the same bundle
    int width = 0, height = 0;
    std::vector<SpriteRect> sprites;

    // Every rectangle must lie inside the texture and its borders inside the rectangle.
    static std::optional<SpriteSheet> parse(std::span<const std::uint8_t> text, std::string& error);
};

}  // namespace Braxo
