/*
 * Packs pictures into one square RGBA image and records where each one landed, so that a sprite
 * can be cut out again by name. packAtlas orders the pictures, tries ever larger squares through
 * pack until they fit, then copies the pixels and fills the sheet. lonePicture builds the same
 * result for a picture that is its own texture, without padding or rounding up of the size.
 * sheetJson turns either sheet into the text to be stored.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "bake/error.h"
#include "bake/picture.h"

namespace Braxo::Bake {

namespace {

// Refers to its picture by index into the caller's vector, so sorting the placements moves no
// pixels.
struct Placement {
    std::size_t picture;
    int x, y;
};

// Shelf packing, tallest first: rows left to right, a new row when one is full.
bool pack(const std::vector<Picture>& pictures, const std::vector<std::size_t>& order, int side, int padding,
          std::vector<Placement>& out) {
    // packAtlas passes the same vector for every side it tries, so what a failed attempt placed
    // must go first.
    out.clear();
    int x = padding, y = padding, rowHeight = 0;
    for (std::size_t index : order) {
        const Pixels& p = pictures[index].pixels;
        // A picture too wide for an empty row can't be helped by a new row, and the height test
        // below would let it through. With side 64 and padding 2, a width of 61 needs 65 and
        // fails.
        if (p.width + 2 * padding > side) return false;
        // With side 16, padding 2 and two pictures 6 wide, the first sits at x 2 and moves x to
        // 10; 10 + 6 + 2 is 18, so the second starts a new row at x 2.
        if (x + p.width + padding > side) {
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        if (y + p.height + padding > side) return false;
        out.push_back({index, x, y});
        x += p.width + padding;
        rowHeight = std::max(rowHeight, p.height);
    }
    return true;
}

}  // namespace

Atlas packAtlas(const std::vector<Picture>& pictures, int padding, int maxSide,
                const std::string& texturePath, const std::string& file, int line) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Height comes first because the shelf packing relies on it. Name and then index settle ties,
    // so no two entries compare equal and the layout doesn't depend on how std::sort treats
    // equals.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (pictures[a].pixels.height != pictures[b].pixels.height)
            return pictures[a].pixels.height > pictures[b].pixels.height;
        if (pictures[a].name != pictures[b].name) return pictures[a].name < pictures[b].name;
        return a < b;
    });
    std::vector<Placement> placements;
    // Doubling from 1 keeps the side a power of two, so a maxSide of 3000 is in effect 2048. With
    // no pictures pack succeeds at once and the atlas is a single pixel.
    int side = 1;
    while (side <= maxSide && !pack(pictures, order, side, padding, placements)) side *= 2;
    if (side > maxSide)
        throw SourceError(file, line,
                          "atlas '" + texturePath + "' does not fit in " + std::to_string(maxSide) + " x " +
                              std::to_string(maxSide) + " pixels");
    Atlas atlas;
    atlas.pixels.width = atlas.pixels.height = side;
    // Zero bytes leave the padding and the unused space fully transparent.
    atlas.pixels.rgba.assign(static_cast<std::size_t>(side) * side * 4, 0);
    atlas.sheet.texture = texturePath;
    atlas.sheet.width = atlas.sheet.height = side;
    // The sheet lists its sprites by name, whatever place the packing gave them.
    std::sort(placements.begin(), placements.end(), [&](const Placement& a, const Placement& b) {
        return pictures[a.picture].name < pictures[b.picture].name;
    });
    for (const Placement& place : placements) {
        const Picture& picture = pictures[place.picture];
        const Pixels& p = picture.pixels;
        // Rows are copied one at a time because the atlas is wider than the picture. Offsets count
        // four bytes a pixel: in a side of 64, a picture at 2, 2 starts at byte (2 * 64 + 2) * 4 =
        // 520.
        for (int row = 0; row < p.height; ++row)
            std::copy_n(&p.rgba[static_cast<std::size_t>(row) * p.width * 4],
                        static_cast<std::size_t>(p.width) * 4,
                        &atlas.pixels.rgba[(static_cast<std::size_t>(place.y + row) * side + place.x) * 4]);
        SpriteRect sprite;
        sprite.name = picture.name;
        sprite.x = place.x;
        sprite.y = place.y;
        sprite.width = p.width;
        sprite.height = p.height;
        sprite.pivotX = picture.pivotX;
        sprite.pivotY = picture.pivotY;
        // The border array runs left, bottom, right, top; lonePicture and sheetJson keep to the
        // same order.
        sprite.borderLeft = picture.border[0];
        sprite.borderBottom = picture.border[1];
        sprite.borderRight = picture.border[2];
        sprite.borderTop = picture.border[3];
        atlas.sheet.sprites.push_back(sprite);
    }
    return atlas;
}

Atlas lonePicture(const Picture& picture, const std::string& texturePath) {
    Atlas atlas;
    atlas.pixels = picture.pixels;
    atlas.sheet.texture = texturePath;
    atlas.sheet.width = picture.pixels.width;
    atlas.sheet.height = picture.pixels.height;
    SpriteRect sprite;
    sprite.name = picture.name;
    sprite.width = picture.pixels.width;
    sprite.height = picture.pixels.height;
    sprite.pivotX = picture.pivotX;
    sprite.pivotY = picture.pivotY;
    sprite.borderLeft = picture.border[0];
    sprite.borderBottom = picture.border[1];
    sprite.borderRight = picture.border[2];
    sprite.borderTop = picture.border[3];
    atlas.sheet.sprites.push_back(sprite);
    return atlas;
}

std::string sheetJson(const SpriteSheet& sheet) {
    // The ordered variant keeps members as inserted, so equal sheets give equal text and don't
    // alter a bundle's bytes.
    nlohmann::ordered_json root;
    root["texture"] = sheet.texture;
    root["width"] = sheet.width;
    root["height"] = sheet.height;
    root["sprites"] = nlohmann::ordered_json::array();
    for (const SpriteRect& s : sheet.sprites) {
        root["sprites"].push_back({{"name", s.name},
                                   {"x", s.x},
                                   {"y", s.y},
                                   {"w", s.width},
                                   {"h", s.height},
                                   {"pivot", {s.pivotX, s.pivotY}},
                                   {"border", {s.borderLeft, s.borderBottom, s.borderRight, s.borderTop}}});
    }
    return root.dump();
}

}  // namespace Braxo::Bake
