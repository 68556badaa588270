// Two small pieces of the term pickers: a term button (the index it stands for, its label and a
// cover over a term that is not chosen) and a page icon (a number and a highlight); and the
// pickers' page arrows, dimmed while there is no other page to turn to.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Braxo {
class GameObject;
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

// The arrows of those names under the panel take touches only while the picker has more than one
// page; a picker of one page shows them dimmed, as the present box does.
void dimPageArrows(GameObject* panel, std::initializer_list<std::string_view> arrows, int pages);

}  // namespace Braxo::UI
