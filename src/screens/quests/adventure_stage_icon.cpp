/*
 * Shows the result of a stage on its map point and fades in the dots that lead to it. The
 * setClearRank overloads spread a rank over text, stars, icon and dots, always relative to the
 * difficulty currently held in cGlobalValue. openStage starts a routine that lights the dots one
 * after another and ends in skipDirection, which is also the way to cut it short. m_isSkipped
 * therefore marks both endings, and IsFinishedDirection reads it.
 */
#include "screens/quests/adventure_stage_icon.h"

#include <algorithm>

#include "content/localize.h"
#include "core/game_enums.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/screen_kit.h"
#include "server/global_value.h"
#include "server/records/stage_records.h"

namespace Braxo::UI {

using GM::eResultRank;

namespace {

using ScreenKit::kWhite;

constexpr Color kClear{0, 0, 0, 0};

// Used as an index into the picture lists. It is read anew at each call, so a change of difficulty
// shows only after the ranks are set again.
int chosenDifficulty() {
    return static_cast<int>(Sys::cGlobalValue::instance().playDifficulty());
}

// Gives null for a negative or too large index; showPicture and tint accept null, so callers need
// not check the range.
Picture* at(const std::vector<Ref<Picture>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

void showPicture(Picture* picture, bool on) {
    if (picture) picture->gameObject().setActive(on);
}

void tint(Picture* picture, Color color) {
    if (picture) picture->setColor(color);
}

}  // namespace

// ---- pass dot

void mbUI_AdventurePassIcon::describe(Type<mbUI_AdventurePassIcon>& type) {
    type.field("m_passIcon", &mbUI_AdventurePassIcon::m_passIcon);
}

void mbUI_AdventurePassIcon::openPass() {
    for (size_t i = 0; i < m_passIcon.size(); ++i) showPicture(m_passIcon[i].get(), i == 0);
}

// Shows the picture whose index is the chosen difficulty. For difficulty 0 this is the same
// picture as in openPass.
void mbUI_AdventurePassIcon::setCleared() {
    const int chosen = chosenDifficulty();
    for (size_t i = 0; i < m_passIcon.size(); ++i)
        showPicture(m_passIcon[i].get(), static_cast<int>(i) == chosen);
}

// Tints picture 0 only, so a fade is visible only on a dot that shows that picture.
void mbUI_AdventurePassIcon::setColor(Color color) {
    tint(at(m_passIcon, 0), color);
}

// ---- stage point

void mbUI_AdventureStageIcon::describe(Type<mbUI_AdventureStageIcon>& type) {
    type.field("m_stageIcon", &mbUI_AdventureStageIcon::m_stageIcon);
    type.link("m_bossImage", &mbUI_AdventureStageIcon::m_bossImage);
    type.link("m_button", &mbUI_AdventureStageIcon::m_button);
    type.link("m_passParent", &mbUI_AdventureStageIcon::m_passParent);
    type.link("m_scoreText", &mbUI_AdventureStageIcon::m_scoreText);
    type.field("m_clearedStar", &mbUI_AdventureStageIcon::m_clearedStar);
    type.link("m_starParentCanvasGroup", &mbUI_AdventureStageIcon::m_starParentCanvasGroup);
    type.link("m_hardBackStar", &mbUI_AdventureStageIcon::m_hardBackStar);
    type.link("m_ultraBackStar", &mbUI_AdventureStageIcon::m_ultraBackStar);
}

void mbUI_AdventureStageIcon::setRankText(eResultRank rank) {
    const bool cleared = rank != eResultRank::None;
    if (auto* text = m_scoreText.get())
        text->setText(cleared ? GM::cLocalize::Get(format("ResultRankName_{0:D4}", static_cast<int>(rank)))
                              : "-");
    // The boss picture stands for a stage without a rank on the chosen difficulty and disappears
    // once there is one.
    showPicture(m_bossImage.get(), !cleared);
}

void mbUI_AdventureStageIcon::setClearStar(int index, eResultRank rank) {
    showPicture(at(m_clearedStar, index), rank != eResultRank::None);
    // Picture 0 is left out because it is the common look of an uncleared stage, which
    // setStageIcon controls.
    if (index != 0) showPicture(at(m_stageIcon, index), rank == eResultRank::None);
}

// Only the chosen difficulty may show its icon. With difficulty 2 chosen, a rank shows picture 2
// and hides picture 0, and no rank does the reverse.
void mbUI_AdventureStageIcon::setStageIcon(int index, eResultRank rank) {
    if (index != chosenDifficulty()) {
        showPicture(at(m_stageIcon, index), false);
        return;
    }
    showPicture(at(m_stageIcon, index), rank != eResultRank::None);
    showPicture(at(m_stageIcon, 0), rank == eResultRank::None);
}

void mbUI_AdventureStageIcon::setReleaseFromRecord() {
    auto& list = Sys::cGlobalValue::instance().adventureStageList;
    // Without a stage list both difficulties count as not opened.
    setReleaseHard(list && list->isOpenedDifficulty(GM::eDifficulty::Hard));
    setReleaseUltra(list && list->isOpenedDifficulty(GM::eDifficulty::Ultra));
}

void mbUI_AdventureStageIcon::setClearRank(const std::vector<eResultRank>& rankList) {
    const int chosen = chosenDifficulty();
    // The index is the difficulty value. The rising order matters: index 0 may hide picture 0
    // first, and a later chosen index without a rank shows it again.
    for (int i = 0; i < static_cast<int>(rankList.size()); ++i) {
        if (i == chosen) setRankText(rankList[static_cast<size_t>(i)]);
        setClearStar(i, rankList[static_cast<size_t>(i)]);
        // Has to follow setClearStar, which switches on the icon of an uncleared difficulty; this
        // call hides it again.
        setStageIcon(i, rankList[static_cast<size_t>(i)]);
    }
    for (int i = 5; i < static_cast<int>(m_stageIcon.size()); ++i) {
        setClearStar(i, eResultRank::None);
        setStageIcon(i, eResultRank::None);
    }
    setReleaseFromRecord();
    // A chosen difficulty outside the list counts as not cleared.
    const bool chosenCleared = chosen >= 0 && static_cast<size_t>(chosen) < rankList.size() &&
                               rankList[static_cast<size_t>(chosen)] != eResultRank::None;
    setPass(chosenCleared);
}

// Takes the rank of the chosen difficulty alone; the stars and icons of the others stay as they
// were.
void mbUI_AdventureStageIcon::setClearRank(eResultRank rank) {
    const int chosen = chosenDifficulty();
    setRankText(rank);
    setClearStar(chosen, rank);
    setStageIcon(chosen, rank);
    setPass(rank != eResultRank::None);
    setReleaseFromRecord();
}

// Collects active dots only, in child order, which is also the order in which openDirection lights
// them.
std::vector<Ref<mbUI_AdventurePassIcon>> mbUI_AdventureStageIcon::shownPasses() const {
    std::vector<Ref<mbUI_AdventurePassIcon>> passes;
    if (auto* parent = m_passParent.get())
        for (Transform* child : parent->transform().children())
            if (child->gameObject().activeSelf())
                if (auto pass = child->gameObject().getComponent<mbUI_AdventurePassIcon>())
                    passes.push_back(pass);
    return passes;
}

void mbUI_AdventureStageIcon::setPass(bool isCleared) {
    for (auto& pass : shownPasses()) {
        if (isCleared)
            pass->setCleared();
        else
            pass->openPass();
        pass->setColor(kWhite);
    }
}

void mbUI_AdventureStageIcon::setReleaseHard(bool releaseHard) {
    showPicture(m_hardBackStar.get(), releaseHard);
}

void mbUI_AdventureStageIcon::setReleaseUltra(bool releaseUltra) {
    showPicture(m_ultraBackStar.get(), releaseUltra);
}

void mbUI_AdventureStageIcon::openStage() {
    // Must be reset first: with the flag still set, the routine would stop at its first check and
    // skipDirection would return without doing anything.
    m_isSkipped = false;
    gameObject().setActive(true);
    startRoutine(openDirection());
}

Routine mbUI_AdventureStageIcon::openDirection() {
    auto self = std::static_pointer_cast<mbUI_AdventureStageIcon>(shared_from_this());
    auto passes = self->shownPasses();
    // With no dots there is nothing to fade and no slot length to divide by, so the point goes
    // straight to its final look.
    if (passes.empty()) {
        self->skipDirection();
        co_return;
    }
    for (auto& pass : passes) {
        // Switches to picture 0, the one that setColor can fade.
        pass->openPass();
        pass->setColor(kClear);
    }
    if (auto* look = at(self->m_stageIcon, 0)) {
        look->gameObject().setActive(true);
        look->setColor(kClear);
    }
    tint(self->m_bossImage.get(), kClear);
    if (auto* text = self->m_scoreText.get()) text->setColor(kClear);
    if (auto* group = self->m_starParentCanvasGroup.get()) group->setAlpha(0);
    const float slot = kOpenTime / static_cast<float>(passes.size());
    float timer = 0;
    int next = 0;
    while (true) {
        if (timer >= kOpenTime) {
            self->skipDirection();
            co_return;
        }
        // Checked before the colors are written, so a skip is not overwritten by one more frame of
        // the fade.
        if (self->m_isSkipped) co_return;
        for (size_t i = 0; i < passes.size(); ++i) {
            // Each dot fades during its own slot. At a timer of 1.5 slots, dot 0 has f = 1, dot 1
            // has 0.5, and dot 2 is clamped from -0.5 to 0.
            const float f = std::clamp(timer / slot - static_cast<float>(i), 0.f, 1.f);
            if (auto* pass = passes[i].get()) pass->setColor(Color{f, f, f, f});
        }
        // Plays one sound as each slot begins, the first at time 0. At most one is played per
        // frame, even after a long frame.
        if (timer >= static_cast<float>(next) * slot) {
            Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_adv_waypoint);
            ++next;
        }
        co_await nextFrame();
        timer += gameTime().deltaTime();
    }
}

void mbUI_AdventureStageIcon::skipDirection() {
    // Makes the ending run once per openStage, so the closing sound is not repeated when a skip
    // and the end of the timer meet.
    if (m_isSkipped) return;
    gameObject().setActive(true);
    m_isSkipped = true;
    tint(at(m_stageIcon, 0), kWhite);
    tint(m_bossImage.get(), kWhite);
    if (auto* text = m_scoreText.get()) text->setColor(kWhite);
    if (auto* group = m_starParentCanvasGroup.get()) group->setAlpha(1);
    // Goes over all children, including inactive dots that shownPasses leaves out, so none stays
    // transparent.
    if (auto* parent = m_passParent.get())
        for (Transform* child : parent->transform().children())
            if (auto pass = child->gameObject().getComponent<mbUI_AdventurePassIcon>())
                pass->setColor(kWhite);
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_adv_stagepoint);
}

bool mbUI_AdventureStageIcon::IsFinishedDirection() const {
    // The flag alone is not enough: a point whose object is inactive is not reported as finished.
    return gameObject().activeSelf() && m_isSkipped;
}

}  // namespace Braxo::UI
