/*
 * Converts pictures between PNG bytes and 4-byte RGBA pixels through libpng's simplified API, and
 * writes them to disk. Decoding and encoding work purely in memory; savePng encodes first and
 * touches the disk only once it has bytes to write.
 */
#include "engine/render/image.h"
#include <cstring>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Braxo {

// Swaps rows from both ends inwards through one spare line. With height 5 it swaps 0 with 4 and 1
// with 3 and leaves row 2; with height 0 the loop never runs.
void Image::flipRows() {
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> line(stride);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(line.data(), row(top), stride);
        std::memcpy(row(top), row(bottom), stride);
        std::memcpy(row(bottom), line.data(), stride);
    }
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = std::string("not a PNG picture: ") + png.message;
        return std::nullopt;
    }
    // A picture this large is not one of ours; refuse it instead of allocating without bound.
    constexpr uint32_t kMaxSide = 16384;
    // Only the header has been read here, so the sides are checked before the pixel buffer is
    // allocated.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        error = "PNG picture of unsupported size " + std::to_string(png.width) + " x " +
                std::to_string(png.height);
        return std::nullopt;
    }
    // Set between the two read calls, this makes libpng convert to the four bytes a pixel that
    // Image allocates.
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = std::string("broken PNG picture: ") + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> encodePng(const Image& image) {
    if (image.empty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = uint32_t(image.width);
    png.height = uint32_t(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first call has no buffer and only reports the size needed; the second writes the bytes.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool savePng(const Image& image, const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty()) {
        error = "cannot encode an empty picture";
        return false;
    }
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = "cannot rename " + temporary + ": " + code.message();
        // The message is built first because remove overwrites code.
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace Braxo
