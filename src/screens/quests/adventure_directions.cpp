/*
 * Moves the leader's figure over the map and unfolds the list of difficulty buttons. For the
 * figure, runDirection picks a walking or an appearing routine by the number of positions; the
 * routine checks m_isSkippedDirection every frame, so skipDirection raises the flag and the
 * routine stops itself. For the list, selectDifficulty decides which buttons are active,
 * openDirection and closeDirection set which way the motion runs, and onUpdate moves m_timer, from
 * which placeButtons computes the positions.
 */
#include "screens/quests/adventure_directions.h"

#include <algorithm>

#include "content/localize.h"
#include "core/game_enums.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/unit_material_controller.h"

namespace Braxo::View::Direction {

void mbOpenStageUnitDirection::onCreate() {
    setUnitAnimation(Unit_Pose);
    // Kept as the full size, because the warp changes the scale; SetPose and skipDirection restore
    // it from here.
    m_localScale = transform().localScale();
    faceViewer();
    m_MaterialController = gameObject().getComponent<mbUI_UnitMaterialController>();
}

void mbOpenStageUnitDirection::setUnitAnimation(const std::string& triggerName) {
    if (!m_animator) m_animator = gameObject().getComponentInChildren<Animator>(true);
    if (auto* animator = m_animator.get()) animator->setBool(triggerName, true);
}

void mbOpenStageUnitDirection::faceViewer() {
    for (Transform* child : transform().children())
        child->setLocalRotation(Quaternion::lookRotation(Vector3(0, 0, -1)));
}

void mbOpenStageUnitDirection::faceAlong(Vector3 direction) {
    // A zero vector has no direction to look along, so the children keep the rotation they had.
    if (direction.x == 0 && direction.y == 0 && direction.z == 0) return;
    for (Transform* child : transform().children())
        child->setLocalRotation(Quaternion::lookRotation(direction));
}

void mbOpenStageUnitDirection::placeAt(Vector3 position, Vector3 offset) {
    // Setting the world position first discards the offset of the previous frame, so repeated
    // calls do not add it up. The offset itself is applied in the parent's local space.
    transform().setPosition(position);
    transform().setLocalPosition(transform().localPosition() + offset);
}

void mbOpenStageUnitDirection::SetPose() {
    setUnitAnimation(Unit_Pose);
    transform().setLocalScale(m_localScale);
    faceViewer();
}

void mbOpenStageUnitDirection::runDirection(std::optional<std::vector<Vector3>> posList,
                                            Vector3 unitOffsetPos) {
    if (!posList) {
        m_isFinishedDirection = true;
        return;
    }
    // Both flags must be down before a routine starts: IsFinished reports true if either is set,
    // and a leftover skip would end the new routine at its first check.
    m_isFinishedDirection = false;
    m_isSkippedDirection = false;
    if (posList->size() >= 2)
        startRoutine(moveUnitDirection(*posList, unitOffsetPos));
    else if (posList->size() == 1)
        startRoutine(warpUnitDirection(posList->front(), unitOffsetPos));
    else
        m_isFinishedDirection = true;
}

// Restores pose and scale at once but does not move the unit. A running walk sees the flag on its
// next frame and does the jump to the last position itself.
void mbOpenStageUnitDirection::skipDirection() {
    m_isSkippedDirection = true;
    m_isFinishedDirection = true;
    setUnitAnimation(Unit_Pose);
    transform().setLocalScale(m_localScale);
}

// The list and the offset are taken by value so that they live in the routine across frames, after
// runDirection has returned.
Routine mbOpenStageUnitDirection::moveUnitDirection(std::vector<Vector3> posList, Vector3 offset) {
    // This shared pointer keeps the component alive while the routine is suspended.
    auto self = std::static_pointer_cast<mbOpenStageUnitDirection>(shared_from_this());
    self->setUnitAnimation(Unit_Move);
    const size_t n = posList.size();
    // The time budget is shared by the positions, not the segments.
    const float segment = UnitMoveTime / static_cast<float>(n);
    // With three positions a segment lasts 1.2 / 3 = 0.4 s and two segments are walked, so the
    // walk takes about 0.8 s.
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector3 d = posList[i + 1] - self->transform().position();
        // Ignoring the height difference keeps the figure upright on slopes. If only the height
        // differs, the vector becomes zero and faceAlong leaves the rotation alone.
        d.y = 0;
        self->faceAlong(d);
        for (float t = 0; t < segment;) {
            if (self->m_isSkippedDirection) {
                self->placeAt(posList[n - 1], offset);
                self->faceViewer();
                co_return;
            }
            self->placeAt(Vector3::slerp(posList[i], posList[i + 1], t / segment), offset);
            co_await nextFrame();
            t += gameTime().deltaTime();
        }
    }
    self->setUnitAnimation(Unit_Pose);
    // The loop stops at the first t that reaches the segment length without drawing it, so the
    // exact end point has to be set here.
    self->placeAt(posList[n - 1], offset);
    self->faceViewer();
    self->m_isFinishedDirection = true;
}

Routine mbOpenStageUnitDirection::warpUnitDirection(Vector3 position, Vector3 offset) {
    auto self = std::static_pointer_cast<mbOpenStageUnitDirection>(shared_from_this());
    self->placeAt(position, offset);
    const Vector3 scale = self->transform().localScale();
    if (auto* material = self->m_MaterialController.get()) material->setAlpha(0);
    // Starting slightly above zero keeps the first scale from being exactly zero: 0.001 / 0.5
    // gives 0.002 of the size.
    for (float t = 0.001f;;) {
        // Leaving before the scale is written again preserves the full scale that skipDirection
        // has just restored.
        if (self->m_isSkippedDirection) break;
        self->transform().setLocalScale(scale * (t / UnitWarpTime));
        if (auto* material = self->m_MaterialController.get()) material->setAlpha(t);
        co_await nextFrame();
        t += gameTime().deltaTime();
        if (t >= UnitWarpTime) break;
    }
    if (auto* material = self->m_MaterialController.get()) material->resetColor();
    self->m_isFinishedDirection = true;
}

}  // namespace Braxo::View::Direction

namespace Braxo::UI {

using GM::eDifficulty;

namespace {

// An index past the end or an empty entry is ignored, so lists of different lengths can be driven
// by one index.
void showAt(const std::vector<Ref<GameObject>>& list, size_t i, bool on) {
    if (i < list.size())
        if (auto* object = list[i].get()) object->setActive(on);
}

// The position in the list is the difficulty value: entry 2 gets the text DifficultyName_0002.
// Reordering a list therefore changes its labels.
void labelAll(const std::vector<Ref<GameObject>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (auto* object = list[i].get())
            if (auto text = object->getComponentInChildren<Text>(true))
                text->setText(GM::cLocalize::Get(format("DifficultyName_{0:D4}", static_cast<int>(i))));
}

}  // namespace

void mbUI_SelectDifficultyDirection::describe(Type<mbUI_SelectDifficultyDirection>& type) {
    type.field("m_directionTime_sec", &mbUI_SelectDifficultyDirection::m_directionTime_sec);
    type.field("m_layoutDistance", &mbUI_SelectDifficultyDirection::m_layoutDistance);
    type.field("m_layoutDirection", &mbUI_SelectDifficultyDirection::m_layoutDirection);
    type.field("m_buttonList", &mbUI_SelectDifficultyDirection::m_buttonList);
    type.field("m_difficultyImageList", &mbUI_SelectDifficultyDirection::m_difficultyImageList);
    type.field("m_buttonBgList", &mbUI_SelectDifficultyDirection::m_buttonBgList);
    type.method("OnClick_CurrentDifficulty", &mbUI_SelectDifficultyDirection::OnClick_CurrentDifficulty);
}

void mbUI_SelectDifficultyDirection::onStart() {
    labelAll(m_difficultyImageList);
    labelAll(m_buttonList);
}

// Stores the flags only; the buttons follow at the next selectDifficulty.
void mbUI_SelectDifficultyDirection::setEnableDifficulty(bool enableHard, bool enableUltra) {
    m_isEnableHard = enableHard;
    m_isEnableUltra = enableUltra;
}

void mbUI_SelectDifficultyDirection::selectDifficulty(eDifficulty difficulty, bool isEnableDisp) {
    m_currentDifficulty = difficulty;
    m_isEnableDisp = isEnableDisp;
    const auto chosen = static_cast<size_t>(difficulty);
    for (size_t i = 0; i < m_buttonList.size(); ++i) {
        showAt(m_buttonList, i, isEnableDisp && i != chosen);
        showAt(m_difficultyImageList, i, i == chosen);
        showAt(m_buttonBgList, i, i == chosen);
    }
    // Must come after the loop, which would otherwise switch the buttons of locked difficulties
    // back on.
    if (!m_isEnableHard) showAt(m_buttonList, static_cast<size_t>(eDifficulty::Hard), false);
    if (!m_isEnableUltra) showAt(m_buttonList, static_cast<size_t>(eDifficulty::Ultra), false);
}

void mbUI_SelectDifficultyDirection::openDirection() {
    if (m_directionState == eDirectionState::Open) return;
    // Only a start from rest resets the timer and shows the buttons. When a closing motion is
    // interrupted, the buttons are still active and m_timer is kept, so they turn around where
    // they are, for example at 0.08 of 0.2 s.
    if (m_directionType == eDirectionType::None) {
        m_timer = 0;
        selectDifficulty(m_currentDifficulty, true);
    }
    m_directionType = eDirectionType::Opening;
    m_directionState = eDirectionState::Open;
}

void mbUI_SelectDifficultyDirection::closeDirection() {
    if (m_directionState == eDirectionState::Close) return;
    if (m_directionType == eDirectionType::None) m_timer = m_directionTime_sec;
    m_directionType = eDirectionType::Closing;
    m_directionState = eDirectionState::Close;
}

// Decides by the target state and not by the running motion, so a click halfway reverses the
// movement.
void mbUI_SelectDifficultyDirection::OnClick_CurrentDifficulty() {
    if (m_directionState == eDirectionState::Open)
        closeDirection();
    else
        openDirection();
}

void mbUI_SelectDifficultyDirection::onUpdate() {
    advance(gameTime().deltaTime());
}

void mbUI_SelectDifficultyDirection::advance(float deltaTime) {
    switch (m_directionType) {
        case eDirectionType::None:
            return;
        case eDirectionType::Closing:
            m_timer -= deltaTime;
            if (m_timer <= 0) {
                m_timer = 0;
                m_directionType = eDirectionType::None;
                // The buttons stay active while they fold and are hidden only now, at the end.
                // placeButtons then finds none of them active.
                selectDifficulty(m_currentDifficulty, false);
            }
            break;
        case eDirectionType::Opening:
            m_timer += deltaTime;
            if (m_timer >= m_directionTime_sec) {
                // Clamping before the final placeButtons puts the buttons exactly on their end
                // positions; after that, None stops further placing.
                m_timer = m_directionTime_sec;
                m_directionType = eDirectionType::None;
            }
            break;
    }
    placeButtons();
}

void mbUI_SelectDifficultyDirection::placeButtons() {
    std::vector<GameObject*> shown;
    for (auto& button : m_buttonList)
        if (auto* object = button.get(); object && object->activeSelf()) shown.push_back(object);
    // Also prevents the division by zero in the next lines.
    if (shown.empty()) return;
    const Vector3 step = m_layoutDirection * m_layoutDistance;
    const float per = m_directionTime_sec / static_cast<float>(shown.size());
    // Counts how many steps the unfolding has covered. With 4 buttons and 0.2 s, a step takes 0.05
    // s; at 0.12 s reached is 2.4, so the buttons stand at 1, 2, 2.4 and 2.4 steps. Slots go by
    // rank among the active buttons, so hidden ones leave no gap.
    const float reached = std::max(0.f, m_timer / per);
    for (size_t k = 1; k <= shown.size(); ++k)
        shown[k - 1]->transform().setLocalPosition(step * std::min(static_cast<float>(k), reached));
}

}  // namespace Braxo::UI
