#include "text_fit.h"

#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "finder.h"

namespace Braxo::Drive {

namespace {

// Half a canvas unit of rounding, and for the height a quarter of the font size: a line box is
// taller than the glyphs in it, so a one-line label in a box of its font's size still reads whole.
constexpr float kWidthSlack = 1.0f;
constexpr float kHeightSlack = 0.25f;

bool isUnder(const GameObject& object, const GameObject* under) {
    if (!under) return true;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == under) return true;
    return false;
}

std::string shortText(const std::string& text) {
    std::string out = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    for (char& c : out)
        if (c == '\n') c = ' ';
    return out;
}

}  // namespace

std::vector<std::string> overflowingTexts(const GameObject* under) {
    std::vector<std::string> out;
    for (auto& found : findComponents(Text::staticType())) {
        auto* text = static_cast<Text*>(found.get());
        if (!text || !text->isActiveAndEnabled() || text->text().empty()) continue;
        if (!isUnder(text->gameObject(), under)) continue;
        if (text->color().a <= 0) continue;
        TextSettings settings = text->settings();
        const TextLayout& shown = text->layout();
        if (shown.glyphs.empty()) continue;
        const Vector2 box = settings.extents;
        std::string why;
        if (shown.width > box.x + kWidthSlack) {
            why = "is " + std::to_string(static_cast<int>(std::ceil(shown.width))) + " wide in a box of " +
                  std::to_string(static_cast<int>(box.x));
        } else if (shown.height > box.y + kHeightSlack * static_cast<float>(shown.fontSize)) {
            why = "is " + std::to_string(static_cast<int>(std::ceil(shown.height))) + " high in a box of " +
                  std::to_string(static_cast<int>(box.y));
        } else if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
            TextSettings whole = settings;
            whole.verticalOverflow = VerticalWrapMode::Overflow;
            whole.bestFit = false;
            whole.fontSize = shown.fontSize;
            TextLayout all = layoutText(text->text(), whole);
            if (all.lines.size() > shown.lines.size())
                why = "loses " + std::to_string(all.lines.size() - shown.lines.size()) + " of its " +
                      std::to_string(all.lines.size()) + " lines to a box " +
                      std::to_string(static_cast<int>(box.y)) + " high";
        }
        if (!why.empty())
            out.push_back(pathOf(text->gameObject()) + " \"" + shortText(text->text()) + "\" " + why);
    }
    return out;
}

}  // namespace Braxo::Drive
