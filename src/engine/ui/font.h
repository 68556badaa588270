// Fonts: a family of installed faces that stand in for one another glyph by glyph, so that one text
// can mix English, Japanese and Chinese. Faces are found by file name under /usr/share/fonts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace Braxo {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
BRAXO_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

namespace detail {
struct FontFace;
}

class Font final : public Object {
    BRAXO_OBJECT(Font, Object)
  public:
    Font();
    ~Font() override;

    // Noto Sans, with Noto Sans CJK and the symbol faces behind it.
    static Ref<Font> defaultFont();
    // A family by name ("Noto Sans", "Noto Sans CJK JP", "Noto Sans Mono") or a font file by path.
    // The same name gives the same font. None when no face of it is installed.
    static Ref<Font> find(std::string_view name);

    // Whether some face of the family has a glyph for the character.
    bool hasCharacter(char32_t c, FontStyle style = FontStyle::Normal) const;
    // Distances from one baseline to the next and above the baseline, for a font size in canvas
    // units (the size is the em).
    float lineHeight(float size) const;
    float ascent(float size) const;

    // Called for every font when the glyph texture that texts draw from was started afresh (it
    // fills up when very many sizes and characters are shown); texts lay themselves out again.
    using TextureRebuilt = std::function<void(Font&)>;
    static void addTextureRebuiltListener(TextureRebuilt listener);
    // Engine-internal: tells the listeners.
    static void notifyTextureRebuilt();

    // The faces tried in order for a style; the first is the family's own.
    const std::vector<std::shared_ptr<detail::FontFace>>& faces(FontStyle style) const;

    static void describe(Type<Font>&) {}

  private:
    std::vector<std::shared_ptr<detail::FontFace>> m_Faces[4];
};

}  // namespace Braxo
