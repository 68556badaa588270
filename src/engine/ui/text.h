// A UI text: a string laid out in its rectangle with a font, a size, alignment, wrapping, rich tags
// and best fit, which also tells the layout the size it would like.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace Braxo {

class Text final : public Graphic, public LayoutInput {
    BRAXO_OBJECT(Text, Graphic)
  public:
    const std::string& text() const { return m_Text; }
    void setText(std::string text) { m_Text = std::move(text); }
    // The font, or the default font when none is set.
    Ref<Font> font() const;
    void setFont(Ref<Font> font) { m_Font = std::move(font); }
    int fontSize() const { return m_FontSize; }
    void setFontSize(int size) { m_FontSize = size; }
    void setFontStyle(FontStyle style) { m_FontStyle = style; }
    float lineSpacing() const { return m_LineSpacing; }
    bool supportRichText() const { return m_RichText; }
    void setSupportRichText(bool on) { m_RichText = on; }
    TextAnchor alignment() const { return m_Alignment; }
    void setAlignment(TextAnchor a) { m_Alignment = a; }

    // Whether the font has a glyph for the character (in the text's style).
    bool fontHasCharacter(char32_t c) const;

    // One line per line break, and wrapped to the rectangle's current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    // Forgets the kept layouts, after the font's glyph texture was started afresh.
    void fontTextureChanged();

    // The text as laid out in its rectangle now.
    const TextLayout& layout() const;
    TextSettings settings() const;

    void populateMesh(UiMesh& mesh, float pixelsPerUnit) override;
    const Texture* mainTexture() const override;

    static void describe(Type<Text>& type);

  private:
    const TextLayout& cached(const TextSettings& settings, int slot) const;

    std::string m_Text;
    Ref<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    // Layouts kept for the text as drawn, its preferred width and its preferred height.
    struct Cache {
        std::string key;
        TextLayout layout;
    };
    mutable Cache m_Cache[3];
};

// Appends the glyph quads of a laid-out text placed in `rect`; they sample the glyph texture.
void appendTextMesh(UiMesh& mesh, const TextLayout& layout, Rect rect, Color color, Color tint,
                    float pixelsPerUnit);

}  // namespace Braxo
