// Pictures: SVG rasterised to pixels, pixels written as PNG, and many pictures packed into one
// atlas texture with the rectangles of their sprites.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/sprite_sheet.h"

namespace Braxo::Bake {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
};

struct Picture {
    std::string name;  // the sprite's name
    Pixels pixels;
    float pivotX = 0.5f, pivotY = 0.5f;
    int border[4] = {0, 0, 0, 0};  // nine-slice left, bottom, right, top, in pixels
};

// Rasterises SVG text at `scale` times its own size. The root element may carry
// data-pivot="x y" (fractions) and data-slice="left top right bottom" (SVG units).
// Throws SourceError at `file` when the SVG is not readable.
Picture rasterSvg(const std::string& svg, const std::string& file, double scale);

std::vector<std::uint8_t> encodePng(const Pixels& pixels);
// A PNG file as a picture with its pivot in the middle and no borders. Throws SourceError at `file`
// when the bytes are not a PNG.
Picture readPngPicture(const std::string& bytes, const std::string& file);

struct Atlas {
    Pixels pixels;
    SpriteSheet sheet;
};

// Packs pictures into the smallest power-of-two texture (up to `maxSide`) that holds them
// `padding` pixels apart. Throws SourceError at `file` when they do not fit.
Atlas packAtlas(const std::vector<Picture>& pictures, int padding, int maxSide,
                const std::string& texturePath, const std::string& file, int line);

// One picture as a texture of exactly its own size, with one sprite over the whole of it: sheets of
// tiles (particle pictures) need their tiles to fill the texture.
Atlas lonePicture(const Picture& picture, const std::string& texturePath);

// The sprite-sheet entry text for an atlas.
std::string sheetJson(const SpriteSheet& sheet);

}  // namespace Braxo::Bake
