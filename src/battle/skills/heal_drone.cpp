/*
 * Sets down a drone ahead of the unit that heals at intervals without further help from the skill.
 * The skill side handles the cast and, in LaunchAction, builds the drone and copies its parameters
 * into a mbPlayerSkill090sub component on it. That component's SkillAction then waits for the
 * start, repeats HealAttempt until the effect time is spent, winds the drone down and destroys it.
 * The code relies on onStart running after LaunchAction has filled the fields.
 */
#include "battle/skills/heal_drone.h"

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr float kLeastInterval = 0.01f;
constexpr float kRemoveAfterEnd = 3;  // seconds the wound-down drone stays

}  // namespace

// Replaces an interval of 0 or less only when there is effect time to spend; otherwise the value
// passes through unused, because the heal loop does not run.
float HealDroneInterval(float interval, float effectTime) {
    return interval <= 0 && effectTime > 0 ? kLeastInterval : interval;
}

mbPlayerSkillPartyHeal::sTimes mbPlayerSkill090::Times() const {
    const cHealerEigenvalue& h = HealerTable();
    return {h.ALL_HEAL_MOTION_EFFECT, h.ALL_HEAL_FORWARD_TIME};
}

void mbPlayerSkill090::FirstFrame() {
    // Set before LaunchAction starts, since that routine finds the unit through m_Bman and places
    // no drone without it.
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    auto action = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchAction());
    const cHealerEigenvalue& h = HealerTable();
    m_SkillBusyCount = h.SKILL_WAIT_SHOT;
    if (action) action->m_ForceFrontTime = h.ALL_HEAL_FORWARD_TIME;
    // The use is counted only for a cast that has an icon.
    if (m_SkillIcon) SkillKit::countUse();
    startRoutine(SkillAction(h.ALL_HEAL_MOTION_EFFECT, false));
    createStaffEffect();
    BaseFirstFrame();
}

Routine mbPlayerSkill090::LaunchAction() {
    Ref<GameObject> unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    auto* entry = SkillKit::entryMan();
    auto org = SkillOrg(LAUNCH_EFFECT_ID);
    if (!entry || !org || !unit) co_return;
    const cHealerEigenvalue& h = HealerTable();
    const Vector3 at = unit->transform().position() + Vector3(0, 0, h.HEAL_DRONE_ZPOS);
    auto drone = instantiate(*org, at, Quaternion());
    if (!drone) co_return;
    auto sub = drone->addComponent<mbPlayerSkill090sub>();
    sub->m_StartTime = h.HEAL_DRONE_START_TIME;
    sub->m_HealRate = SkillKit::actionParam(0) * SkillKit::kPercent;
    sub->m_HealRadius = SkillKit::actionParam(1);
    // The effect time is the number of heals times their interval: 5 heals 2 seconds apart give 10
    // seconds, with heals due at 0, 2, 4, 6 and 8 after the start. An interval of 0 gives no
    // effect time and so no heals.
    sub->m_EffectTime = SkillKit::actionParam(2) * SkillKit::actionParam(3);
    sub->m_HealNum = toInt(SkillKit::actionParam(2));
    sub->m_HealInterval = SkillKit::actionParam(3);
    sub->m_CountTime = h.HEAL_DRONE_COUNT_TIME;
    // The visible area is scaled from the same parameter as m_HealRadius, so the two must change
    // together.
    if (auto area = SkillKit::first<Eff_XYScaleUPShot>(drone))
        area->_xyStartScale = SkillKit::actionParam(1) * h.HEAL_DRONE_RANGE_SCALE;
    if (auto layer = SkillKit::layerObject(SkillKit::PLAYER_SHIELD_LAYER))
        drone->transform().setParent(&layer->transform(), true);
    // The look is optional: without it the drone still heals, and m_DroneObj stays empty, which
    // SkillAction checks before releasing it.
    if (auto look = entry->GetSkillOrg(SKILL_ID2)) {
        if (auto model = instantiate(*look, at, Quaternion())) {
            // The model is only the drone's look, no battle object of its own.
            if (auto info = model->getComponentInChildren<mbInfo>(true)) destroy(info);
            model->transform().setParent(&drone->transform(), true);
            sub->m_DroneObj = model;
            SkillKit::removeShadows(model, SkillKit::kShadow);
        }
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_set);
}

void mbPlayerSkill090sub::describe(Type<mbPlayerSkill090sub>& type) {
    type.field("m_StartTime", &mbPlayerSkill090sub::m_StartTime);
    type.field("m_HealRate", &mbPlayerSkill090sub::m_HealRate);
    type.field("m_EffectTime", &mbPlayerSkill090sub::m_EffectTime);
    type.field("m_HealNum", &mbPlayerSkill090sub::m_HealNum);
    type.field("m_HealInterval", &mbPlayerSkill090sub::m_HealInterval);
    type.field("m_CountTime", &mbPlayerSkill090sub::m_CountTime);
    type.field("m_HealRadius", &mbPlayerSkill090sub::m_HealRadius);
    type.link("m_DroneObj", &mbPlayerSkill090sub::m_DroneObj);
}

void mbPlayerSkill090sub::onStart() {
    startRoutine(SkillAction());
}

void mbPlayerSkill090sub::onDestroy() {
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
}

// Heals whichever unit is in play at this moment, not necessarily the one that cast the skill. The
// distance is measured from the drone, and a unit exactly at the radius is already outside. A miss
// is not made up later: the attempt passes without effect or sound.
void mbPlayerSkill090sub::HealAttempt() {
    auto* bman = SkillKit::bulletMan();
    Ref<GameObject> unit = bman ? bman->m_PlayerObj : Ref<GameObject>();
    if (!unit) return;
    const Vector3 d = unit->transform().position() - transform().position();
    if (d.magnitude() >= m_HealRadius) return;
    mbPlayerSkillPartyHeal::FollowingEffect(mbPlayerSkillPartyHeal::SkillOrg(LAUNCH_BASE_ID1), unit,
                                            BASE_ID1_LIFE_TIME);
    mbPlayerSkillPartyHeal::Heal(m_HealRate, SkillKit::playIndex());
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_heal);
}

// The first heal comes directly after the start delay, not one interval later. The wait and the
// remaining time lose the same dt, so a wait that overruns its interval also uses up effect time.
Routine mbPlayerSkill090sub::SkillAction() {
    co_await seconds(m_StartTime);
    float remaining = m_EffectTime;
    const Ref<GameObject> drone(&gameObject());
    SkillKit::fireTrigger(drone, "Start");
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_HEALDRONE_circle_loop, true);
    const float interval = HealDroneInterval(m_HealInterval, m_EffectTime);
    bool counted = false;
    while (remaining > 0) {
        HealAttempt();
        for (float wait = interval;;) {
            const float dt = SkillKit::frameTime();
            wait -= dt;
            remaining -= dt;
            // Tested every frame inside the wait, so the countdown look starts on time instead of
            // at the next heal. The flag keeps it to one trigger; an effect shorter than
            // m_CountTime fires it on the first frame.
            if (!counted && remaining < m_CountTime) {
                counted = true;
                SkillKit::fireTrigger(drone, "Count");
            }
            co_await nextFrame();
            // Tested after the yield, so at least one frame passes between two heals however short
            // the interval is.
            if (wait <= 0) break;
        }
    }
    // Stopped here because onDestroy comes only when the drone is removed, kRemoveAfterEnd seconds
    // later; until then the loop would hum on over the end animation.
    if (m_AudioSource) m_AudioSource->stop();
    m_AudioSource = nullptr;
    SkillKit::fireTrigger(drone, "End");
    if (m_DroneObj) SkillKit::releaseLook(m_DroneObj);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_release);
    destroy(drone, kRemoveAfterEnd);
}

}  // namespace Braxo::Play
