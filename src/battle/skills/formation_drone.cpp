/*
 * Runs a pair of laser drones that hold fixed offsets from the unit. Start1 creates them and
 * starts the routines: DroneAction moves and turns them and counts down their time, LaunchAction
 * gives each its laser a frame later, and SeAction brings in the firing loop. Drones, offsets and
 * lasers share one index, 0 for left and 1 for right, and a slot may be empty, so users of the
 * drone and laser slots test them first. DroneAction ends the skill by destroying it, and
 * onDestroy then stops the sound and lasers and releases the drones.
 */
#include "battle/skills/formation_drone.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/laser_control.h"
#include "battle/effects/rotate.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/drone_start.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Play {

namespace {}  // namespace

void mbPlayerSkill015::describe(Type<mbPlayerSkill015>& type) {
    type.field("ANIM_ENTRY", &mbPlayerSkill015::ANIM_ENTRY);
    type.field("m_OffsetPos", &mbPlayerSkill015::m_OffsetPos);
    type.field("m_LaunchPosition", &mbPlayerSkill015::m_LaunchPosition);
    type.field("m_LaunchAngle", &mbPlayerSkill015::m_LaunchAngle);
    type.field("m_DeleteTime", &mbPlayerSkill015::m_DeleteTime);
    type.field("m_Elem", &mbPlayerSkill015::m_Elem);
    type.field("m_PlayerIndex", &mbPlayerSkill015::m_PlayerIndex);
}

// The state runs from -1, fully turned for moving back, to 1, fully turned for moving forward. It
// changes with distance travelled, not time: at a rate of 0.5, a forward move of 0.2 raises it
// from 0 to 0.1, and 2 units complete the turn. A heading outside both sectors, such as 90 with
// half widths of 5, leaves the state as it is.
float mbPlayerSkill015::sTurn::Advance(float state, float h, float distance) const {
    if (-half1 < h && h < half1) return std::min(state + distance * rate, 1.0f);
    if (180 - half2 < h && h < 180 + half2) return std::max(state - distance * rate, -1.0f);
    return state;
}

float mbPlayerSkill015::sTurn::Angle(float state, int i) const {
    if (state > 0) return state * (i == 1 ? rot1 : -rot1);
    return std::abs(state) * (i == 1 ? rot2 : -rot2);
}

void mbPlayerSkill015::FirstFrame() {
    auto* pm = SkillKit::playerMan();
    const auto* h = pm && pm->HUNTER ? pm->HUNTER.get() : nullptr;
    Start1(h ? h->FORMATION_DRONE_WAIT_SHOT : 0, h ? h->FORMATION_DRONE_COOL_DOWN_TIME : 0);
    startRoutine(SkillAction2(LAUNCH_EFFECT_ID));
    BaseFirstFrame();
}

void mbPlayerSkill015::Start1(float busyTime, float coolTime) {
    const float side = SkillKit::actionParam(1), ahead = SkillKit::actionParam(2);
    m_OffsetPosition = {Vector3(-side, 0, ahead), Vector3(side, 0, ahead)};
    // Past this point m_Eman and m_Bman are set and are used unchecked; on failure the skill has
    // already been told to destroy itself.
    if (!DroneStart::Take(*this, false)) return;
    m_Obj = {};
    auto original = m_Eman->GetSkillOrg(SKILL_ID);
    auto unit = m_Bman->m_PlayerObj;
    // If the original, the unit or its controller is missing, no drones or routines start, but the
    // busy and cool-down times are still set below.
    if (original && unit && unit->getComponentInChildren<mbPlayerActionBase>(true)) {
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_set);
        for (size_t i = 0; i < m_Obj.size(); ++i) {
            auto drone = instantiate(*original, unit->transform().position(), Quaternion());
            m_Obj[i] = drone;
            if (!drone) continue;
            SkillKit::removeShadows(drone, SkillKit::kShadow);
            if (auto special = SkillKit::layerObject(SkillKit::PLAYER_SPECIAL_LAYER))
                drone->transform().setParent(&special->transform(), true);
            // The offset is added in world axes, so the drones keep their sides whichever way the
            // unit faces.
            drone->transform().setPosition(unit->transform().position() + m_OffsetPosition[i]);
            drone->transform().setRotation(Quaternion());
            SkillKit::fireTrigger(drone, ANIM_ENTRY);
        }
        startRoutine(DroneAction());
        startRoutine(LaunchAction());
    }
    StandardSetUp(busyTime, coolTime);
}

Routine mbPlayerSkill015::DroneAction() {
    const auto* h = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER.get() : nullptr;
    // The table holds full sector widths while sTurn tests half widths to either side: a forward
    // angle of 10 accepts headings between -5 and 5.
    const sTurn turn{h ? h->FORMATION_DRONE_FORWARD_ANGLE / 2 : 5, h ? h->FORMATION_DRONE_FORWARD_ROT : -10,
                     h ? h->FORMATION_DRONE_BACK_ANGLE / 2 : 5, h ? h->FORMATION_DRONE_BACK_ROT : 10,
                     h ? h->FORMATION_DRONE_ROT_SPEED : 0.5f};
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_DeleteTime = SkillKit::actionParam(0);
    startRoutine(SeAction());
    float state = 0;
    for (bool first = true;; first = false) {
        // From the second pass on, the skill ends as soon as another party member is in play or
        // the unit has less than 1 HP.
        if (!first && (SkillKit::playIndex() != m_PlayerIndex || SkillKit::unitHP() < 1)) {
            destroy(Ref<Component>(this));
            co_return;
        }
        if (m_DeleteTime <= 0) {
            destroy(Ref<Component>(this));
            co_return;
        }
        const float previous = state;
        if (m_ActionBase) {
            const float speed = m_ActionBase->m_Velocity.magnitude();
            // Speed times frame time is the distance moved: at speed 6, a frame of 1/60 second
            // advances the turn by 0.1 units of travel.
            if (speed > MOVING_SPEED)
                state = turn.Advance(state, m_ActionBase->m_VelAngle, speed * SkillKit::frameTime());
        }
        m_DeleteTime -= SkillKit::frameTime();
        auto unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
        for (int i = 0; i < 2; ++i) {
            auto& drone = m_Obj[static_cast<size_t>(i)];
            if (drone && unit)
                drone->transform().setPosition(unit->transform().position() +
                                               m_OffsetPosition[static_cast<size_t>(i)]);
            // Angles are written only when the state has changed; the position above is updated on
            // every pass because the unit may have moved without turning the drones.
            if (state == previous) continue;
            const float angle = turn.Angle(state, i);
            if (auto rotate = drone ? drone->getComponent<mbRotate>() : Ref<mbRotate>())
                rotate->m_RotAngle = angle;
            // The laser is an object of its own, so it needs the same angle as its drone to keep
            // firing along the drone's heading.
            if (auto& laser = m_LaserObjs[static_cast<size_t>(i)])
                laser->transform().setLocalRotation(Quaternion::euler(0, angle, 0));
        }
        co_await nextFrame();
    }
}

Routine mbPlayerSkill015::SeAction() {
    co_await seconds(SE_DELAY);
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_FORMATION_shot_loop, true);
}

Routine mbPlayerSkill015::LaunchAction() {
    co_await nextFrame();
    const auto* h = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER.get() : nullptr;
    // These values go into the launch base before launchOn uses it below. The laser's life is one
    // less than the time DroneAction takes from the same parameter, so 8 gives the laser 7.
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_LifeTime = SkillKit::actionParam(0) - 1;
        base->m_HitFrequency = h ? h->FORMATION_DRONE_DAMAGE_INTERVAL : 0.3f;
    }
    m_LaserObjs = {};
    for (size_t i = 0; i < m_Obj.size(); ++i) {
        if (!m_Obj[i]) continue;
        auto laser = SkillKit::launchOn(*m_Obj[i], BULLET_LAUNCH_BASE_ID, 0, m_Elem, SkillKit::playIndex());
        if (!laser) continue;
        m_LaserObjs[i] = laser;
        if (auto follow = laser->getComponent<mbFollow>()) {
            // The laser follows the shot position inside its own drone, not the unit, so it moves
            // with the drone.
            follow->m_TargetObj = SkillKit::findNamed(m_Obj[i], SkillKit::kShotPosition);
            follow->m_OffsetPos = h ? h->FORMATION_DRONE_POS : Vector3(0, 0, -0.1f);
        }
        if (auto control = laser->getComponentInChildren<Eff_LaserControl>(true))
            control->SetLaserLength(SkillKit::actionParam(3));
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_shot);
}

Routine mbPlayerSkill015::SkillAction2(int id) {
    SkillKit::showCastEffect(id, LIFE_TIME);
    co_return;
}

// This does not touch m_DeleteTime; DroneAction alone counts it down, and counting it here as well
// would halve the drones' time.
void mbPlayerSkill015::PerFrame() {
    DroneStart::OwnPerFrame(*this);
}

// This also has to work before the lasers or the loop exist, so each is tested. Lasers are told to
// stop rather than destroyed here, and the drones stay for RELEASE_TIME after their look is
// released.
void mbPlayerSkill015::onDestroy() {
    if (m_AudioSource) {
        m_AudioSource->stop();
        m_AudioSource = nullptr;
    }
    for (size_t i = 0; i < m_Obj.size(); ++i) {
        if (auto& laser = m_LaserObjs[i])
            if (auto control = laser->getComponentInChildren<Eff_LaserControl>(true))
                control->_laserStop = true;
        if (auto& drone = m_Obj[i]) {
            SkillKit::releaseLook(drone);
            destroy(drone, RELEASE_TIME);
        }
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_release);
}

}  // namespace Braxo::Play
