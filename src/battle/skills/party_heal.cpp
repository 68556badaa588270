/*
 * Runs the party heals on two routines side by side: SkillAction plays the bullet-clearing wave
 * and the cast effect, while each class's LaunchAction shows its effects, heals after a delay and
 * finally removes the component. The shared first frame starts both and sets the busy time,
 * cool-down and forced front time. Both routines reach the unit through m_Bman, so it is filled
 * before either starts. The classes differ in whom they heal and how often: everyone once,
 * everyone in pulses, or the one member with the lowest share of life.
 */
#include "battle/skills/party_heal.h"

#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_scene.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {}  // namespace

// The copy lives under the effect layer and is moved by an mbFollow instead of being a child of
// the unit. A missing original or unit gives none, so callers can pass on the result of a failed
// lookup unchecked.
Ref<GameObject> mbPlayerSkillPartyHeal::FollowingEffect(const Ref<GameObject>& org,
                                                        const Ref<GameObject>& unit, float life) {
    if (!org || !unit) return nullptr;
    auto effect = instantiate(*org, unit->transform().position(), Quaternion());
    if (!effect) return nullptr;
    if (auto layer = SkillKit::layerObject(SkillKit::EFFECT_LAYER))
        effect->transform().setParent(&layer->transform(), true);
    auto follow = effect->addComponent<mbFollow>();
    follow->m_TargetObj = unit;
    follow->m_TargetIsPlayer = true;
    follow->m_ChangeMode = mbFollow::eChangeMode::Follow;
    destroy(effect, life);
    return effect;
}

Ref<GameObject> mbPlayerSkillPartyHeal::SkillOrg(int k) {
    auto* bman = SkillKit::bulletMan();
    // A negative index means there is no such base and is stopped here, before it reaches the
    // bullet manager.
    const int index = SkillKit::mergedBase(k);
    return bman && index >= 0 ? bman->GetSkillOrg(index) : Ref<GameObject>();
}

void mbPlayerSkillPartyHeal::describe(Type<mbPlayerSkillPartyHeal>& type) {
    type.link("m_Bman", &mbPlayerSkillPartyHeal::m_Bman);
}

void mbPlayerSkillPartyHeal::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    auto action = object()->getComponentInChildren<mbPlayerActionBase>(true);
    // The LaunchAction routines wait a frame before their first step, so the set-up below is done
    // by the time their effects start.
    startRoutine(LaunchAction());
    const cHealerEigenvalue& h = HealerTable();
    const sTimes times = Times();
    StandardSetUp(h.SKILL_WAIT_SHOT, h.SKILL_COOL_DOWN_TIME);
    // Without a unit controller only the forced front time is left out; the heal and the effects
    // still run.
    if (action) action->m_ForceFrontTime = times.forwardTime;
    startRoutine(SkillAction(times.motionEffect, true));
    createStaffEffect();
    BaseFirstFrame();
}

Routine mbPlayerSkillPartyHeal::SkillAction(float motionWait, bool burst, bool unscaled) {
    Ref<GameObject> unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    auto* entry = SkillKit::entryMan();
    if (!entry) co_return;
    if (burst && unit) {
        if (auto org = SkillOrg(LAUNCH_BASE_ID0)) {
            auto wave = FollowingEffect(org, unit, BASE_ID0_LIFE_TIME);
            if (wave) {
                if (unscaled) startRoutine(EffectAction(wave, 0, BASE_ID0_LIFE_TIME));
                wave->transform().setLocalScale(Vector3::one() * BASE_ID0_LIFE_SCALE);
                // Tied to the wave: when its original is missing or the copy fails, the enemy
                // bullets stay, while the cast effect below is still tried.
                if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllEnemyBullet();
            }
        }
    }
    auto cast = entry->GetSkillOrg(SKILL_ID);
    if (!cast) co_return;
    // The unscaled wait counts real frame time, so slowed game time does not hold the cast effect
    // back. A wait of 0 or less skips the loop and goes on in the same frame.
    if (unscaled) {
        for (float t = motionWait; t > 0; t -= ControllerDetail::unscaledFrameTime()) co_await nextFrame();
    } else {
        co_await seconds(motionWait);
    }
    // The unit was taken before the wait and may have been destroyed since, so it is tested only
    // here, right before its position is read.
    if (!unit) co_return;
    auto effect = instantiate(*cast, unit->transform().position(), Quaternion());
    if (!effect) co_return;
    effect->transform().setParent(&unit->transform(), true);
    if (unscaled) startRoutine(EffectAction(effect, 0, LAUNCH_EFFECT_LIFE_TIME));
    destroy(effect, LAUNCH_EFFECT_LIFE_TIME);
}

bool mbPlayerSkillPartyHeal::HudPaused() {
    return ControllerDetail::hudPaused() || ControllerDetail::hudTutorialPaused();
}

Routine mbPlayerSkillPartyHeal::EffectAction(Ref<GameObject> obj1, float startWait, float timeLimit) {
    return PartyScene::keepFullSpeed(std::move(obj1), startWait, timeLimit, &HudPaused);
}

float mbPlayerSkillPartyHeal::HealRate() {
    return HealRate(SkillKit::actionParam(0));
}

// The bonus belongs to the member in play at the moment of the call and multiplies the rate: a
// power of 0.2 gives 1.2 times the plain heal. Without a party manager the bonus is 0 and the
// plain rate stays.
float mbPlayerSkillPartyHeal::HealRate(float percent) {
    auto* party = SkillKit::playerMan();
    const float power =
        party ? party->GetCustomSkillRate(GM::eCustomSkillType::ASPower, party->PlayIndex()) : 0;
    return percent * SkillKit::kPercent * (1 + power);
}

void mbPlayerSkillPartyHeal::FieldEffect(int k) {
    FollowingEffect(SkillOrg(k), m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>(), BASE_ID1_LIFE_TIME);
}

void mbPlayerSkillPartyHeal::IconEffect(int k, int i) {
    auto org = SkillOrg(k);
    auto* ui = SkillKit::hud();
    if (!org || !ui) return;
    if (auto effect = ui->PlayerEffect(org, i)) destroy(effect, BASE_ID2_LIFE_TIME);
}

// Shows the effect on the icons of living members only. When base `k` has no original, the
// recovery effect is skipped along with it.
void mbPlayerSkillPartyHeal::MembersEffect(int k) {
    auto* party = SkillKit::playerMan();
    auto* ui = SkillKit::hud();
    if (!party || !SkillOrg(k)) return;
    for (size_t i = 0; i < party->m_PlayerInfo.size(); ++i) {
        const auto& member = party->m_PlayerInfo[i];
        if (!member || member->hP <= 0) continue;
        IconEffect(k, static_cast<int>(i));
        if (ui) ui->RecoveryEff(static_cast<int>(i), false, false);
    }
}

void mbPlayerSkillPartyHeal::Heal(float rate, int i) {
    if (auto* party = SkillKit::playerMan()) party->HealByRate(rate, i, nullptr);
}

// Hands each slot on without looking at its HP, unlike MembersEffect, so what an empty or fallen
// slot gets is decided in HealByRate.
void mbPlayerSkillPartyHeal::HealAll(float rate) {
    auto* party = SkillKit::playerMan();
    if (!party) return;
    for (size_t i = 0; i < party->m_PlayerInfo.size(); ++i) Heal(rate, static_cast<int>(i));
}

// ---- AllHeal

mbPlayerSkillPartyHeal::sTimes mbPlayerSkill040::Times() const {
    const cHealerEigenvalue& h = HealerTable();
    return {h.ALL_HEAL_MOTION_EFFECT, h.ALL_HEAL_FORWARD_TIME};
}

Routine mbPlayerSkill040::LaunchAction() {
    co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_flash);
    const float percent = SkillKit::actionParam(0);
    FieldEffect(LAUNCH_BASE_ID1);
    MembersEffect(LAUNCH_BASE_ID2);
    co_await seconds(HealerTable().ALL_HEAL_DELAY);
    // The percent was read before the delay, but the power bonus is read here, so a change of the
    // member in play during the delay changes the bonus and not the percent.
    HealAll(HealRate(percent));
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_heal);
    co_await seconds(REMOVE_WAIT);
    destroy(Ref<Component>(this));
}

// ---- PulseHeal

int mbPlayerSkill041::Pulses(float value) {
    return SkillKit::CountAtLeastOne(value);
}

mbPlayerSkillPartyHeal::sTimes mbPlayerSkill041::Times() const {
    const cHealerEigenvalue& h = HealerTable();
    return {h.PULSE_HEAL_MOTION_EFFECT, h.PULSE_HEAL_FORWARD_TIME};
}

Routine mbPlayerSkill041::LaunchAction() {
    co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_flash);
    // Percent and bonus are both fixed before the first pulse, so all pulses heal at the same rate
    // even if another member takes the field between them.
    const float rate = HealRate();
    const int pulses = Pulses(SkillKit::actionParam(1));
    for (int p = 0; p < pulses; ++p) {
        const cHealerEigenvalue& h = HealerTable();
        FieldEffect(LAUNCH_BASE_ID1);
        MembersEffect(LAUNCH_BASE_ID2);
        co_await seconds(h.PULSE_HEAL_DELAY);
        HealAll(rate);
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_heal);
        // The delay is part of the interval: with an interval of 1 and a delay of 0.3 the rest is
        // 0.7, and the heals come 0.3, 1.3 and 2.3 seconds in. With a delay of 0.3 and an interval
        // of 0.2 nothing is left, so the next pulse follows one frame later.
        const float rest = h.PULSE_HEAL_INTERVAL - h.PULSE_HEAL_DELAY;
        if (rest > 0)
            co_await seconds(rest);
        else
            co_await nextFrame();
    }
    co_await seconds(REMOVE_WAIT);
    destroy(Ref<Component>(this));
}

// ---- PinpointHeal

int mbPlayerSkill042::Target() {
    auto* party = SkillKit::playerMan();
    if (!party) return 0;
    int target = party->PlayIndex();
    const auto& field = party->Param();
    // The member in play sets the mark to beat. If its data is missing or its boostLife is 0, the
    // share is 0, no living member can be lower, and the heal stays with it.
    float share = field && field->boostLife != 0
                      ? static_cast<float>(party->HP()) / static_cast<float>(field->boostLife)
                      : 0.0f;
    for (size_t i = 0; i < party->m_PlayerInfo.size(); ++i) {
        if (static_cast<int>(i) == party->PlayIndex()) continue;
        const auto& member = party->m_PlayerInfo[i];
        // Fallen members are passed over, since their share of 0 would otherwise win, and a
        // boostLife of 0 would divide by zero.
        if (!member || member->hP < 1 || member->boostLife == 0) continue;
        const float own = static_cast<float>(member->hP) / static_cast<float>(member->boostLife);
        // Compares shares, not HP: 50 of 500 is 0.1 and goes before 30 of 100. The comparison is
        // strict, so a tie stays with the member in play or, among the others, with the lower
        // index.
        if (share > own) {
            target = static_cast<int>(i);
            share = own;
        }
    }
    return target;
}

mbPlayerSkillPartyHeal::sTimes mbPlayerSkill042::Times() const {
    const cHealerEigenvalue& h = HealerTable();
    return {h.PIN_POINT_HEAL_MOTION_EFFECT, h.PIN_POINT_HEAL_FORWARD_TIME};
}

Routine mbPlayerSkill042::LaunchAction() {
    co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_flash);
    const float percent = SkillKit::actionParam(0);
    // Chosen once, before the delay. The heal goes to this index even if another member drops
    // lower or takes the field meanwhile.
    const int target = Target();
    auto* party = SkillKit::playerMan();
    // The field effect follows the unit in play, so it shows only when that unit is the one
    // healed; another member gets the icon effect alone.
    if (party && target == party->PlayIndex()) FieldEffect(LAUNCH_BASE_ID1);
    // The index is checked against the list before it is used, because Target returns PlayIndex as
    // it is when no other member is lower.
    const bool alive = party && target >= 0 && target < static_cast<int>(party->m_PlayerInfo.size()) &&
                       party->m_PlayerInfo[static_cast<size_t>(target)] &&
                       party->m_PlayerInfo[static_cast<size_t>(target)]->hP > 0;
    if (alive) IconEffect(LAUNCH_BASE_ID2, target);
    if (auto* ui = SkillKit::hud()) ui->RecoveryEff(target, false, false);
    co_await seconds(HealerTable().PIN_POINT_HEAL_DELAY);
    Heal(HealRate(percent), target);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_heal);
    co_await seconds(REMOVE_WAIT);
    destroy(Ref<Component>(this));
}

}  // namespace Braxo::Play
