/*
 * Decodes PNG bytes held in memory to packed RGBA through libpng's simplified API, and turns a
 * failure at either step into a SourceError that names the file.
 */
#include <png.h>

#include <cstring>

#include "bake/error.h"
#include "bake/picture.h"

namespace Braxo::Bake {

Picture readPngPicture(const std::string& bytes, const std::string& file) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw SourceError(file, 0, std::string("not a PNG picture: ") + image.message);
    // Has to be set between the two read calls: it makes finish_read convert every kind of PNG to
    // four bytes a pixel, and PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.pixels.width = static_cast<int>(image.width);
    picture.pixels.height = static_cast<int>(image.height);
    picture.pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.rgba.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw SourceError(file, 0, "not a PNG picture: " + message);
    }
    return picture;
}

}  // namespace Braxo::Bake
