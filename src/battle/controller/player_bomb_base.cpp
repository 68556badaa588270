/*
 * Supplies the clock and the helpers that the bomb components share. Every frame updateBase moves
 * m_BombBusyCount down and m_Age up by the same step. The lookup helpers fetch the player or
 * bullet manager anew on each call and answer with a neutral value such as 0, -1 or null when it
 * is missing, so a bomb can call them without testing the managers first.
 */
#include "battle/controller/player_bomb_base.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_info.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

constexpr int kEnemyBulletLayer = 3;
constexpr int kBombDamageMask = 127;
constexpr int PLAYER_BOMB_PAT = 8;

}  // namespace

void mbPlayerBombBase::describe(Type<mbPlayerBombBase>& type) {
    type.field("m_BombBusyCount", &mbPlayerBombBase::m_BombBusyCount);
    type.field("m_AttackIndex", &mbPlayerBombBase::m_AttackIndex);
    type.field("m_Age", &mbPlayerBombBase::m_Age);
}

void mbPlayerBombBase::onUpdate() {
    updateBase();
}

void mbPlayerBombBase::updateBase() {
    // A bomb that is not busy does not age either, so m_Age stops once the busy time reaches 0.
    if (m_BombBusyCount <= 0) return;
    auto* ui = hud();
    if (ui && ui->isTutorialPaused()) return;
    // The busy time runs in real time while the time scale is held below 1, unless play is paused.
    float dt = (timeScale() == 1 || (ui && ui->isPaused())) ? frameTime() : unscaledFrameTime();
    m_BombBusyCount = std::max(m_BombBusyCount - dt, 0.0f);
    m_Age += dt;
}

void mbPlayerBombBase::vanishEnemyBullet() {
    auto layer = layerContainer(kEnemyBulletLayer);
    if (!layer) return;
    for (Transform* child : layer->transform().children()) {
        auto container = child->gameObject().getComponentInChildren<mbBulletBase>(true);
        if (!container) continue;
        // Bounded by both the emitted count and the array size, so a count ahead of the array
        // cannot index past its end.
        int n = std::min(container->m_EmitNum, static_cast<int>(container->m_BulletWork.size()));
        for (int i = 0; i < n; ++i) container->m_BulletWork[i].m_Life = 0;
    }
}

void mbPlayerBombBase::executeDamage() {
    auto targets = cCalc::GetAliveTarget(kBombDamageMask, 0);
    for (auto& target : targets) {
        if (!target) continue;
        // The root object takes the damage while the hit is placed at the target's own position;
        // the two differ when the target is a child object.
        auto root = mbInfo::GetRootObject(target);
        cCalc::ExecDamage(root, target->transform().position(), true, eAttackType::BOMB, 1, playIndex());
    }
}

// A position outside the list reads as 0, so a bomb with a missing duration gets 0 seconds.
float mbPlayerBombBase::bombParam(int k) const {
    auto pm = mbPlayerMan::Instance();
    if (!pm || !pm->m_Param || k < 0 || k >= static_cast<int>(pm->m_Param->bombParam.size())) return 0;
    return pm->m_Param->bombParam[k];
}

int mbPlayerBombBase::bombParamCount() const {
    auto pm = mbPlayerMan::Instance();
    return pm && pm->m_Param ? static_cast<int>(pm->m_Param->bombParam.size()) : 0;
}

// Entry PLAYER_BOMB_PAT of m_BaseIndex is where the bomb bases begin: if it holds 200, k = 31
// gives 231. The result is -1 when the manager or that entry is missing.
int mbPlayerBombBase::bombBase(int k) const {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    if (!bman || static_cast<int>(bman->m_BaseIndex.size()) <= PLAYER_BOMB_PAT) return -1;
    return bman->m_BaseIndex[PLAYER_BOMB_PAT] + k;
}

bool mbPlayerBombBase::unitHasInfo() const {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    return bman && bman->m_PlayerObj && bman->m_PlayerObj->getComponent<mbInfo>();
}

// A unit without mbInfo gets neither the invincibility nor the barrier.
void mbPlayerBombBase::makeUnitInvincible(float t) const {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    if (!bman || !bman->m_PlayerObj) return;
    auto info = bman->m_PlayerObj->getComponent<mbInfo>();
    if (!info) return;
    info->SetInvincible(t, eCauseInvincible::BOMB);
    if (auto pm = mbPlayerMan::Instance()) pm->BombBarrier(t);
}

// An info already on the object or its children is reused and overwritten, so the object does not
// gain a second one.
Ref<mbSkillInfo> mbPlayerBombBase::claimSkillInfo(GameObject& object, int playerIndex) {
    auto info = object.getComponentInChildren<mbSkillInfo>(true);
    if (!info) info = object.addComponent<mbSkillInfo>();
    info->m_PlayerIndex = playerIndex;
    info->m_AttackType = eAttackType::BOMB;
    return info;
}

Ref<GameObject> mbPlayerBombBase::layerContainer(int layer) const {
    Ref<mbBulletMan> bman(mbBulletMan::Instance());
    if (!bman || layer < 0 || layer >= static_cast<int>(bman->m_LayersObj.size())) return nullptr;
    return bman->m_LayersObj[layer];
}

int mbPlayerBombBase::playIndex() const {
    auto pm = mbPlayerMan::Instance();
    return pm ? pm->m_PlayIndex : 0;
}

GM::eElement mbPlayerBombBase::unitElement() const {
    auto pm = mbPlayerMan::Instance();
    return pm && pm->m_Param ? pm->m_Param->element : GM::eElement::None;
}

// Works in cycles: each fires the volleys due within the current frame, then waits for the next
// one. active is asked only between cycles, so a cycle under way is finished first.
Routine mbPlayerBombBase::fireAtInterval(float interval, std::function<bool()> active,
                                         std::function<void(float waitStart)> launch) {
    // A positive interval guarantees that subTime advances and the launch loop ends.
    interval = std::max(interval, 0.0001f);
    while (active()) {
        float subTime = 0;
        float nextTime = frameTime();
        // While frame time is 0, as with time held still, nothing would be launched, so the cycle
        // waits here until time moves.
        while (nextTime == 0) {
            co_await nextFrame();
            nextTime = frameTime();
        }
        // With an interval of 0.25 and a frame of 0.5 seconds, launch receives 0 and then 0.25.
        // subTime then equals nextTime, and one frame is awaited before the next cycle.
        while (nextTime > subTime) {
            launch(subTime);
            subTime += interval;
        }
        // Waits while the next volley lies beyond the frames already covered; equal times wait too,
        // or an interval that ends exactly on a frame would restart within that frame for ever.
        while (nextTime <= subTime) {
            co_await nextFrame();
            nextTime += frameTime();
        }
    }
}

// Takes the reference itself, so the caller's member is cleared and a second call does nothing.
void mbPlayerBombBase::stopLoop(Ref<AudioSource>& source) {
    if (source) source->stop();
    source = nullptr;
}

// Destroys this component, not the object it sits on.
void mbPlayerBombBase::removeSelf() {
    destroy(Ref<Component>(this));
}

}  // namespace Braxo::Play
