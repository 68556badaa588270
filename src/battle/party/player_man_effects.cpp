// The bomb charge and full-charge effects, the barrier whose time adds up, the coin rain of enemy
// bullets, and the passive-skill cool-down that follows the unit on the field within its scope.
#include "battle/collision/collision_man.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/follow.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_scene.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr float kChargeEffectLife = 10;  // seconds of game time before a charge effect is removed
constexpr float kChargeEffectClock = 5;
constexpr float kBarrierFadeSeconds = 1.5f;

bool hudPaused() {
    auto* hud = mbUIMan::Instance();
    return hud && hud->isPaused();
}

}  // namespace

Ref<GameObject> mbPlayerMan::spawnAtUnit(const Ref<GameObject>& original) {
    return PartyScene::spawnAt(original, GetShotCollider(PlayerObj()));
}

// A charge effect rides with the unit's shot collider for as long as it lives, rather than staying
// on the floor where the unit stood when it began.
Ref<GameObject> mbPlayerMan::spawnFollowingUnit(const Ref<GameObject>& original) {
    Ref<GameObject> collider = GetShotCollider(PlayerObj());
    auto effect = PartyScene::spawnAt(original, collider);
    if (!effect || !collider) return effect;
    Ref<mbFollow> follow = effect->getComponent<mbFollow>();
    if (!follow) follow = effect->addComponent<mbFollow>();
    follow->m_TargetObj = collider;
    return effect;
}

void mbPlayerMan::BombCharge() {
    auto effect = spawnFollowingUnit(m_BombChargeOrg);
    if (!effect) return;
    startRoutine(EffectAction(effect, 0, kChargeEffectClock));
    destroy(effect, kChargeEffectLife);
}

void mbPlayerMan::BombFullCharge() {
    if (auto effect = spawnFollowingUnit(m_BombFullChargeOrg)) destroy(effect, kChargeEffectLife);
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_bomb_active);
}

void mbPlayerMan::SkillFullCharge() {
    if (auto effect = spawnFollowingUnit(m_SkillFullChargeOrg)) destroy(effect, kChargeEffectLife);
}

Routine mbPlayerMan::EffectAction(Ref<GameObject> obj1, float startWait, float timeLimit) {
    return PartyScene::keepFullSpeed(std::move(obj1), startWait, timeLimit, &hudPaused);
}

void mbPlayerMan::BombBarrier(float _time) {
    if (!m_BarrierOn)
        startRoutine(BombBarrierAction(_time));
    else
        m_BarrierTimer += _time;
}

Routine mbPlayerMan::BombBarrierAction(float _time) {
    m_BarrierOn = true;
    m_BarrierTimer = _time;
    m_PlayerBarrierObj = spawnAtUnit(m_PlayerBarrierOrg);
    while (m_BarrierTimer > 0) {
        m_BarrierTimer -= PartyScene::deltaTime();
        co_await nextFrame();
    }
    m_BarrierOn = false;
    if (m_PlayerBarrierObj)
        if (auto look = m_PlayerBarrierObj->getComponentInChildren<Eff_Invincible>(true))
            look->_fadeOut = true;
    if (m_PlayerBarrierObj) destroy(m_PlayerBarrierObj, kBarrierFadeSeconds);
    m_PlayerBarrierObj = {};
}

Routine mbPlayerMan::BombBarrierActionStack(float _time) {
    if (!m_BarrierOn) {
        startRoutine(BombBarrierAction(_time));
        co_return;
    }
    while (m_BarrierOn) {
        _time -= PartyScene::deltaTime();
        co_await nextFrame();
    }
    if (_time > 0) startRoutine(BombBarrierAction(_time));
}

Routine mbPlayerMan::BombCoinAction(float timer, GM::ePassiveSkill skill) {
    for (float t = timer; t > 0; t -= PartyScene::deltaTime()) {
        if (auto* collision = mbCollisionMan::Instance()) collision->ChangeEnemyBulletToCoin(skill);
        co_await nextFrame();
    }
}

// The cool-down moves to the unit on the field when its scope covers that unit, and stands still
// while a unit outside the scope is on the field.
Routine mbPlayerMan::CoolDownAction(GM::ePassiveSkill skill, float startValue) {
    const auto id = static_cast<size_t>(skill);
    if (id >= PASSIVE_SKILL_NUM || m_PlayIndex < 0 || m_PlayIndex >= PARTY_MAX_NUM) co_return;
    int owner = m_PlayIndex;
    const int scope = cCalc::GetScopes(skill, owner, true);
    m_PassiveSkillCoolDownTime[static_cast<size_t>(owner)][id] = startValue;
    while (true) {
        const int current = m_PlayIndex;
        if (current != owner && current >= 0 && current < PARTY_MAX_NUM && (scope & (1 << current))) {
            m_PassiveSkillCoolDownTime[static_cast<size_t>(current)][id] =
                m_PassiveSkillCoolDownTime[static_cast<size_t>(owner)][id];
            owner = current;
        }
        if (owner == current) {
            float& entry = m_PassiveSkillCoolDownTime[static_cast<size_t>(owner)][id];
            entry = std::max(entry - PartyScene::deltaTime(), 0.0f);
            if (entry == 0) co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
