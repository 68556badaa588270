// Pictures in memory: 8-bit RGBA pixels, rows from the top, as PNG files store them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Braxo {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, the first row is the top one

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* row(int y) { return pixels.data() + size_t(y) * size_t(width) * 4; }
    const uint8_t* row(int y) const { return pixels.data() + size_t(y) * size_t(width) * 4; }
    // The pixel at column x and row y (from the top), as r, g, b, a.
    const uint8_t* at(int x, int y) const { return row(y) + size_t(x) * 4; }

    void flipRows();
};

// Reads a PNG file's bytes; any colour type becomes RGBA. Nothing, with a reason, when the bytes are
// not a PNG picture.
std::optional<Image> decodePng(std::span<const uint8_t> bytes, std::string& error);
// Writes a picture as PNG bytes; empty when it cannot be encoded.
std::vector<uint8_t> encodePng(const Image& image);
// Writes a picture to a PNG file, through a temporary file and a rename. False, with a reason, on
// failure.
bool savePng(const Image& image, const std::string& path, std::string& error);

}  // namespace Braxo
