// Two small pieces of the term pickers: a term button (the index it stands for, its label and a
// cover over a term that is not chosen) and a page icon (a number and a highlight).
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

class mbUI_RankingTermButton final : public Component {
    BRAXO_OBJECT(mbUI_RankingTermButton, Component)
  public:
    // Authored.
    Ref<Picture> m_notSelectTermImage;
    Ref<Text> m_termText;

    int m_index = 0;

    int Index() const { return m_index; }
    // The cover shows on a term that is not the current one.
    void setParameter(int index, bool isCurrent, const std::string& text);

    static void describe(Type<mbUI_RankingTermButton>& type);
};

class mbUI_ChallengePageIcon final : public Component {
    BRAXO_OBJECT(mbUI_ChallengePageIcon, Component)
  public:
    // Authored.
    Ref<Picture> m_enableImage;
    Ref<Text> m_pageNumber;

    void setPageNumber(int index);
    // Lights the icon of the page shown; the icon itself stays.
    void setEnable(bool enable);

    static void describe(Type<mbUI_ChallengePageIcon>& type);
};

}  // namespace Braxo::UI
