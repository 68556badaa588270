/*
 * Encodes 8-bit RGBA pixels as a PNG in memory: libpng hands its output piece by piece to a
 * callback that appends it to the vector encodePng returns.
 */
#include <png.h>

#include <stdexcept>

#include "bake/picture.h"

namespace Braxo::Bake {

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

// `pixels.rgba` must hold width * height * 4 bytes, since nothing here checks it.
std::vector<std::uint8_t> encodePng(const Pixels& pixels) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("PNG writer could not start");
    }
    // libpng reports errors by jumping back here, so this must come before the calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG could not be written");
    }
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    // Rows are packed without gaps: at width 10, row 3 starts at byte 120.
    for (int y = 0; y < pixels.height; ++y)
        png_write_row(png,
                      const_cast<png_bytep>(&pixels.rgba[static_cast<std::size_t>(y) * pixels.width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace Braxo::Bake
