#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "bake/error.h"
#include "bake/picture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The font configuration behind SVG text keeps its caches for the life of the process, some of them
// made on the text layout's own thread; a sanitized build's leak check is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
#endif

namespace Braxo::Bake {

namespace {

constexpr int kMaxSide = 8192;

int lineOf(const std::string& message) {
    std::smatch match;
    static const std::regex line("line ([0-9]+)");
    return std::regex_search(message, match, line) ? std::stoi(match[1]) : 0;
}

// The value of an attribute of the root <svg> element, if it has one.
std::string rootAttribute(const std::string& svg, const std::string& name) {
    std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return {};
    std::size_t close = svg.find('>', open);
    std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
    std::smatch match;
    std::regex attribute("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
    return std::regex_search(tag, match, attribute) ? match[1].str() : std::string();
}

std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t used = 0;
        try {
            out.push_back(std::stod(text.substr(at), &used));
        } catch (const std::exception&) {
            return {};
        }
        at += used;
        while (at < text.size() && (text[at] == ' ' || text[at] == ',')) ++at;
    }
    return out;
}

// The SVG inside an outer one three times its size, in the middle, with what it draws beyond its
// bounds left showing.
std::string amidItsRepeats(const std::string& svg, double width, double height) {
    const std::size_t open = svg.find("<svg");
    std::ostringstream outer;
    outer << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width * 3 << "\" height=\"" << height * 3
          << "\" viewBox=\"" << -width << ' ' << -height << ' ' << width * 3 << ' ' << height * 3 << "\">"
          << "<svg overflow=\"visible\"" << svg.substr(open + 4) << "</svg>";
    return outer.str();
}

}  // namespace

Picture rasterSvg(const std::string& svg, const std::string& file, double scale) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                   static_cast<gsize>(svg.size()), &error);
    if (!handle) {
        std::string message = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
        throw SourceError(file, lineOf(message), "SVG: " + message);
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        g_object_unref(handle);
        throw SourceError(file, 1, "SVG needs a width and height (or a viewBox) to be rasterised");
    }
    int w = static_cast<int>(std::ceil(width * scale));
    int h = static_cast<int>(std::ceil(height * scale));
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        g_object_unref(handle);
        throw SourceError(
            file, 1, "SVG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is out of range");
    }
    // A picture that repeats is drawn amid copies of its room on every side and its middle kept: a
    // blur is worked out on the canvas it is drawn on, so on a canvas of the picture's own size the
    // copies that the picture lays beyond its edges lend nothing to the blur near them, and the
    // repeats meet at a seam.
    const std::string repeat = rootAttribute(svg, "data-repeat");
    if (!repeat.empty() && repeat != "true" && repeat != "false") {
        g_object_unref(handle);
        throw SourceError(file, 1, "data-repeat must be true or false");
    }
    const int margin = repeat == "true" ? 1 : 0;
    if (margin) {
        const std::string wide = amidItsRepeats(svg, width, height);
        g_object_unref(handle);
        handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(wide.data()),
                                           static_cast<gsize>(wide.size()), &error);
        if (!handle || w * 3 > kMaxSide || h * 3 > kMaxSide) {
            if (handle) g_object_unref(handle);
            if (error) g_error_free(error);
            throw SourceError(file, 1, "a repeating SVG cannot be drawn amid its repeats");
        }
    }
    const int across = w * (1 + 2 * margin), down = h * (1 + 2 * margin);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, across, down);
    cairo_t* cairo = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(across), static_cast<double>(down)};
    bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    g_object_unref(handle);
    if (!drawn) {
        std::string message = error ? error->message : "cannot draw";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        throw SourceError(file, lineOf(message), "SVG: " + message);
    }
    cairo_surface_flush(surface);

    Picture picture;
    picture.pixels.width = w;
    picture.pixels.height = h;
    picture.pixels.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y + h * margin) * stride) +
            w * margin;
        for (int x = 0; x < w; ++x) {
            std::uint32_t argb = row[x];  // premultiplied, native order
            unsigned a = argb >> 24, r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            std::uint8_t* out = &picture.pixels.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            out[0] = static_cast<std::uint8_t>(std::min(r, 255u));
            out[1] = static_cast<std::uint8_t>(std::min(g, 255u));
            out[2] = static_cast<std::uint8_t>(std::min(b, 255u));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);

    if (auto pivot = numbersIn(rootAttribute(svg, "data-pivot")); pivot.size() == 2) {
        picture.pivotX = static_cast<float>(pivot[0]);
        picture.pivotY = static_cast<float>(pivot[1]);
    } else if (!rootAttribute(svg, "data-pivot").empty()) {
        throw SourceError(file, 1, "data-pivot must be two numbers, x and y");
    }
    std::string slice = rootAttribute(svg, "data-slice");
    if (!slice.empty()) {
        auto sides = numbersIn(slice);  // left top right bottom
        if (sides.size() != 4)
            throw SourceError(file, 1, "data-slice must be four numbers: left top right bottom");
        auto px = [&](double v) { return static_cast<int>(std::lround(v * scale)); };
        picture.border[0] = px(sides[0]);
        picture.border[1] = px(sides[3]);
        picture.border[2] = px(sides[2]);
        picture.border[3] = px(sides[1]);
        if (picture.border[0] + picture.border[2] > w || picture.border[1] + picture.border[3] > h)
            throw SourceError(file, 1, "data-slice borders are wider than the picture");
    }
    return picture;
}

}  // namespace Braxo::Bake
