/*
 * Throws a timed series of lances with one body shared by the members. FirstFrame finds the unit's
 * parts and starts the throwing routine, which reads speed, interval and count once. For each
 * throw it then tunes the launch base, launches from the unit's launch point and hands the result
 * to the member's AfterThrow. The cast effect runs in a routine of its own beside it.
 */
#include "battle/skills/comet_lance.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {

// Every member names its carrier after the first slot that had the lance.
constexpr std::string_view kCometLanceAnchor = "Skill061";

}  // namespace

// A speed of 20 gives 2 seconds of life; a speed of 0 or less is raised first, which keeps the
// division finite.
sLanceFlight LanceFlight(float speed) {
    const float s = std::max(speed, SkillKit::kLeast);
    return {s, mbPlayerSkillCometLance::RANGE / s};
}

// 2.9 gives 2 throws; -1 gives 0, and the loop in LaunchAction then does not run.
int LanceThrows(float value) {
    return std::max(toInt(value), 0);
}

void mbPlayerSkillCometLance::describe(Type<mbPlayerSkillCometLance>& type) {
    type.link("m_ActionBase", &mbPlayerSkillCometLance::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkillCometLance::m_BulletMan);
}

void mbPlayerSkillCometLance::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    // Starts ahead of the check below, so the throws do not depend on it; only the cast effect and
    // StandardSetUp need all three parts.
    startRoutine(LaunchAction());
    if (m_ActionBase && m_SkillIcon && m_BulletMan) {
        startRoutine(SkillAction());
        StandardSetUp();
    }
    BaseFirstFrame();
}

Routine mbPlayerSkillCometLance::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    co_return;
}

Routine mbPlayerSkillCometLance::LaunchAction() {
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    const sLanceFlight flight = LanceFlight(SkillKit::actionParam(0));
    const float interval = std::max(SkillKit::actionParam(1), SkillKit::kLeast);
    const int count = LanceThrows(SkillKit::actionParam(3));
    for (int i = 0; i < count; ++i) {
        Sys::cSe::PlayOneShot(ThrowSound());
        // The members share this one base id, so its values are written anew before each throw.
        if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
            base->m_HitFrequency = KnightTable().COMET_RANCE_DAMAGE_INTERVAL;
            base->m_LaunchSpeed = flight.speed;
            base->m_LifeTime = flight.lifeTime;
        }
        auto positions = object()->getComponentInChildren<mbLaunchPosition>(true);
        const Vector3 from = SkillKit::launchPoint(positions.get(), LAUNCH_POS_ID, transform().position());
        auto anchor = SkillKit::launchAnchor(kCometLanceAnchor, from);
        auto lance = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
        // A throw that launched nothing still counts and sounds; the next one follows on time.
        AfterThrow(lance);
        co_await seconds(interval);
    }
}

void mbPlayerSkillCometLance::AfterThrow(const Ref<GameObject>&) {
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_THREESLASH_shoot);
}

// Replaces the base step, so this lance plays no thrust sound. Values 4 and 5 are optional: a unit
// with fewer leaves the look's own start scale or size in place.
void mbPlayerSkill061::AfterThrow(const Ref<GameObject>& lance) {
    auto look = SkillKit::first<Eff_XYScaleUPShot>(lance);
    if (!look) return;
    look->_ShotScale = SkillKit::actionParam(2);
    if (SkillKit::actionParamCount() >= 5) look->_xyStartScale = SkillKit::actionParam(4);
    if (SkillKit::actionParamCount() >= 6) look->_xyScaleSize = SkillKit::actionParam(5);
}

}  // namespace Braxo::Play
