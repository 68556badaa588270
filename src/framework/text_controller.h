// Shrinks a text's font until its characters fit the width of its box, and breaks a line before a
// word that would fall at the box's edge.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Braxo {
class Text;
}  // namespace Braxo

namespace Braxo::View {

class mbTextController final : public Component {
    BRAXO_OBJECT(mbTextController, Component)
  public:
    Ref<Text> m_TargetText;
    Ref<Text> m_OverlapText;
    int m_MaxFontSize = 0;

    // The largest size up to `maxSize` at which `characters` fit `width`; never below 1.
    static int FitSize(float width, int maxSize, int characters);
    void MakeSize(Text& target);
    void MakeSize(Text& target, Text& overlap);
    // The length of a text without its size and colour markup.
    static int GetTextLength(const std::string& text);
    static std::string GetCheckText(std::string str, const std::string& front, const std::string& back);
    static std::string MakeLineBreak(const Text& target, const std::string& frontWord,
                                     const std::string& backWord);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbTextController>& type);

  private:
    // Characters of the text the sizes were last worked out for, and its width: the work is done
    // again only when either changes.
    std::string m_lastText;
    float m_lastWidth = -1;
};

}  // namespace Braxo::View
