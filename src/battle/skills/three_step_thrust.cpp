/*
 * Throws BULLET_NUM thrusts in turn, each from the unit's position at that moment, and waits after
 * each one, the last included.
 */
#include "battle/skills/three_step_thrust.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr std::string_view kThrustAnchor = "Skill045";

}  // namespace

Routine mbPlayerSkill045::LaunchAction() {
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    // Missing values read as 0; the floor keeps speed usable as a divisor below.
    const float speed = std::max(SkillKit::actionParam(0), SkillKit::kLeast);
    const float pause = std::max(SkillKit::actionParam(1), SkillKit::kLeast);
    for (int thrust = 0; thrust < BULLET_NUM; ++thrust) {
        const cSamuraiEigenvalue& s = SamuraiTable();
        if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
            base->m_HitFrequency = s.THREE_THRUST_DAMAGE_INTERVAL;
            base->m_LaunchSpeed = speed;
            // Life is distance over speed, so the reach stays the same at any speed: a range of 6
            // at speed 12 lives 0.5 seconds. The base must be set before launchOn uses it.
            base->m_LifeTime = s.THREE_THRUST_RANGE / speed;
        }
        auto anchor = SkillKit::launchAnchor(kThrustAnchor, m_Bman ? m_Bman->m_PlayerPos : Vector3());
        if (anchor) SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_THREESLASH_shoot);
        co_await seconds(pause);
    }
}

}  // namespace Braxo::Play
