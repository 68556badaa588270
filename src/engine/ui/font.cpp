/*
 * Turns a font name into four lists of faces, one per style, and answers metric and coverage
 * questions from them. Font::find looks in a registry first; for a new name it gathers the
 * family's own files and then the fallbacks, going from file name to path through a one-time scan
 * of the font folder and from path to FontFace through a cache. Registry, scan and cache are
 * function statics, used by find under the registry mutex. Rebuild notices go to each registered
 * font, outside that mutex.
 */
#include "engine/ui/font.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/ui/font_face.h"

namespace Braxo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFontRoot = "/usr/share/fonts";

// The index selects a face inside a collection file (.ttc); the plain .ttf files use 0.
struct FaceFile {
    const char* file;
    int index;
};

// Styles in FontStyle order: normal, bold, italic, bold italic.
struct Family {
    const char* name;
    std::vector<FaceFile> styles[4];
};

// Faces that stand behind every family: Japanese and Chinese, then symbols such as arrows and
// triangles. Index 0 of the CJK collections is the Japanese face, which also covers Chinese.
const std::vector<FaceFile> kFallbacks[4] = {
    {{"NotoSansCJK-Regular.ttc", 0},
     {"NotoSansSymbols2-Regular.ttf", 0},
     {"NotoSansSymbols-Regular.ttf", 0},
     {"NotoSansMath-Regular.ttf", 0}},
    {{"NotoSansCJK-Bold.ttc", 0},
     {"NotoSansSymbols-Bold.ttf", 0},
     {"NotoSansSymbols2-Regular.ttf", 0},
     {"NotoSansMath-Regular.ttf", 0}},
    {{"NotoSansCJK-Regular.ttc", 0},
     {"NotoSansSymbols2-Regular.ttf", 0},
     {"NotoSansSymbols-Regular.ttf", 0},
     {"NotoSansMath-Regular.ttf", 0}},
    {{"NotoSansCJK-Bold.ttc", 0},
     {"NotoSansSymbols-Bold.ttf", 0},
     {"NotoSansSymbols2-Regular.ttf", 0},
     {"NotoSansMath-Regular.ttf", 0}},
};

const std::vector<Family>& families() {
    static const std::vector<Family> list = {
        {"Noto Sans",
         {{{"NotoSans-Regular.ttf", 0}},
          {{"NotoSans-Bold.ttf", 0}},
          {{"NotoSans-Italic.ttf", 0}},
          {{"NotoSans-BoldItalic.ttf", 0}}}},
        {"Noto Sans CJK JP",
         {{{"NotoSansCJK-Regular.ttc", 0}},
          {{"NotoSansCJK-Bold.ttc", 0}},
          {{"NotoSansCJK-Regular.ttc", 0}},
          {{"NotoSansCJK-Bold.ttc", 0}}}},
        {"Noto Sans Mono",
         {{{"NotoSansMono-Regular.ttf", 0}},
          {{"NotoSansMono-Bold.ttf", 0}},
          {{"NotoSansMono-Regular.ttf", 0}},
          {{"NotoSansMono-Bold.ttf", 0}}}},
    };
    return list;
}

// Every font file under the font folder, by file name, found once.
const std::map<std::string, std::string>& installedFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> found;
        std::error_code ec;
        // A missing or unreadable folder sets ec and ends the walk instead of throwing, which
        // leaves the map with what was found so far.
        for (auto it = fs::recursive_directory_iterator(kFontRoot, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            // emplace keeps the first path when two folders hold the same file name.
            if (it->is_regular_file(ec)) found.emplace(it->path().filename().string(), it->path().string());
        }
        return found;
    }();
    return files;
}

// Has no lock of its own: it is reached from Font::find, which holds the registry mutex. A failed
// open is cached as null too, so an unreadable file is tried once per index.
std::shared_ptr<detail::FontFace> openFace(const std::string& path, int index) {
    // Faces are shared between families: the CJK collection is large.
    static std::map<std::pair<std::string, int>, std::shared_ptr<detail::FontFace>> cache;
    auto key = std::make_pair(path, index);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto face = detail::FontFace::open(path, index);
    cache.emplace(key, face);
    return face;
}

std::shared_ptr<detail::FontFace> openInstalled(const FaceFile& file) {
    auto& files = installedFiles();
    auto it = files.find(file.file);
    return it == files.end() ? nullptr : openFace(it->second, file.index);
}

void addFaces(std::vector<std::shared_ptr<detail::FontFace>>& into, const std::vector<FaceFile>& files) {
    for (auto& f : files) {
        auto face = openInstalled(f);
        if (!face) continue;
        bool present = false;
        // Comparing pointers is enough because openFace gives one FontFace per path and index. For
        // "Noto Sans CJK JP" the regular CJK face is already present as the family's own, so with
        // all files installed the normal list has 4 faces, not 5.
        for (auto& have : into) present = present || have == face;
        if (!present) into.push_back(face);
    }
}

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

// std::less<> lets find() look up a string_view without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& fontRegistry() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    return fonts;
}

std::vector<Font::TextureRebuilt>& rebuiltListeners() {
    static std::vector<Font::TextureRebuilt> listeners;
    return listeners;
}

}  // namespace

void Font::addTextureRebuiltListener(TextureRebuilt listener) {
    rebuiltListeners().push_back(std::move(listener));
}

void Font::notifyTextureRebuilt() {
    std::vector<std::shared_ptr<Font>> fonts;
    {
        // Held just for the copy: a listener may call Font::find, which would deadlock on this
        // non-recursive mutex.
        std::lock_guard lock(registryMutex());
        for (auto& [name, font] : fontRegistry()) fonts.push_back(font);
    }
    // Copied so that a listener can register another one without invalidating the loop.
    auto listeners = rebuiltListeners();
    for (auto& font : fonts)
        for (auto& listener : listeners) listener(*font);
}

Font::Font() = default;
Font::~Font() = default;

Ref<Font> Font::defaultFont() {
    return find("Noto Sans");
}

Ref<Font> Font::find(std::string_view name) {
    std::lock_guard lock(registryMutex());
    auto& fonts = fontRegistry();
    if (auto it = fonts.find(name); it != fonts.end()) return it->second;

    auto font = makeObject<Font>();
    font->setName(std::string(name));
    const Family* family = nullptr;
    for (auto& f : families())
        if (name == f.name) family = &f;
    for (int style = 0; style < 4; ++style) {
        auto& faces = font->m_Faces[style];
        if (family) {
            addFaces(faces, family->styles[style]);
        } else if (name.find('/') != std::string_view::npos) {
            // A path has no style variants: face 0 of the file serves all four styles, shared
            // through the cache.
            if (auto face = openFace(std::string(name), 0)) faces.push_back(face);
        }
        if (faces.empty()) break;
        addFaces(faces, kFallbacks[style]);
    }
    // Nothing is registered on failure, so a later call builds the lists again, though from the
    // same scan and cached opens.
    if (font->m_Faces[0].empty()) return nullptr;
    // A style whose own faces are missing borrows the normal ones.
    for (int style = 1; style < 4; ++style)
        if (font->m_Faces[style].empty()) font->m_Faces[style] = font->m_Faces[0];
    fonts.emplace(std::string(name), font);
    return font;
}

const std::vector<std::shared_ptr<detail::FontFace>>& Font::faces(FontStyle style) const {
    int i = static_cast<int>(style);
    // A value outside the enum, such as 7, reads as Normal.
    return m_Faces[i >= 0 && i < 4 ? i : 0];
}

bool Font::hasCharacter(char32_t c, FontStyle style) const {
    // Glyph index 0 means that the face lacks the character.
    for (auto& face : faces(style))
        if (face->glyphIndex(c) != 0) return true;
    return false;
}

float Font::ascent(float size) const {
    auto& f = faces(FontStyle::Normal);
    // Without any face, 0.8 of the size stands in.
    return f.empty() ? size * 0.8f : f.front()->ascender * size;
}

// Taken from the first normal face alone, so a line with fallback glyphs keeps the same height.
// With ascender 1.0, descender 0.3 and gap 0, size 20 gives 26.
float Font::lineHeight(float size) const {
    auto& f = faces(FontStyle::Normal);
    if (f.empty()) return size;
    auto& face = *f.front();
    return (face.ascender + face.descender + face.lineGap) * size;
}

}  // namespace Braxo
