/*
 * Puts a term picker's values on its authored pieces and dims its arrows. Every reference is
 * tested before use, so a prefab that lacks a piece is filled as far as it goes.
 */
#include "screens/rankings/ranking_term_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Braxo::UI {

void mbUI_RankingTermButton::describe(Type<mbUI_RankingTermButton>& type) {
    type.link("m_notSelectTermImage", &mbUI_RankingTermButton::m_notSelectTermImage);
    type.link("m_termText", &mbUI_RankingTermButton::m_termText);
    type.field("m_index", &mbUI_RankingTermButton::m_index);
}

void mbUI_RankingTermButton::setParameter(int index, bool isCurrent, const std::string& text) {
    m_index = index;
    // The flag is inverted because this picture covers the terms that are not chosen.
    if (auto* cover = m_notSelectTermImage.get()) cover->gameObject().setActive(!isCurrent);
    if (auto* label = m_termText.get()) label->setText(text);
}

void mbUI_ChallengePageIcon::describe(Type<mbUI_ChallengePageIcon>& type) {
    type.link("m_enableImage", &mbUI_ChallengePageIcon::m_enableImage);
    type.link("m_pageNumber", &mbUI_ChallengePageIcon::m_pageNumber);
}

void mbUI_ChallengePageIcon::setPageNumber(int index) {
    if (auto* number = m_pageNumber.get()) number->setText(std::to_string(index));
}

// Switches the picture component and not its object, so the object and the number stay active.
void mbUI_ChallengePageIcon::setEnable(bool enable) {
    if (auto* image = m_enableImage.get()) image->setEnabled(enable);
}

// With pages at 0 or 1 the buttons stop taking touches; from 2 on they take them again. A missing
// arrow, or one without a Button, is passed over.
void dimPageArrows(GameObject* panel, std::initializer_list<std::string_view> arrows, int pages) {
    if (!panel) return;
    for (std::string_view name : arrows)
        if (Transform* arrow = panel->transform().find(name))
            if (auto button = arrow->gameObject().getComponent<Button>()) button->setInteractable(pages > 1);
}

}  // namespace Braxo::UI
