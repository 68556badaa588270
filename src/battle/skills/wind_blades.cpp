/*
 * Runs the samurai skills' common start and the launch of the wind blades. FirstFrame fills the
 * two refs, starts the subclass's LaunchAction, then sets the busy time and cool-down and starts
 * the cast effect. The wind blades' LaunchAction writes its settings to each launch base just
 * before launching from it, then fits the blade's growth to the skill's range and size. The refs
 * must be filled before LaunchAction starts, since it reads both.
 */
#include "battle/skills/wind_blades.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Fixed for the whole family: every class that inherits this LaunchAction launches from the same
// named anchor.
constexpr std::string_view kWindBladesAnchor = "Skill044";

}  // namespace

void mbPlayerSkillSamurai::describe(Type<mbPlayerSkillSamurai>& type) {
    type.link("m_Bman", &mbPlayerSkillSamurai::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkillSamurai::m_ActionBase);
}

void mbPlayerSkillSamurai::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    startRoutine(LaunchAction());
    // The busy and cool-down pair of the member's class table, as its skill row names it (the
    // samurai's built-in pair in a battle without party manager).
    float wait = 0, cool = 0;
    // SkillTimes fills both values through its reference parameters; when it returns false, both
    // are replaced together, so the pair never mixes two sources.
    if (!SkillTimes(wait, cool)) {
        wait = SamuraiTable().SKILL_WAIT_SHOT;
        cool = SamuraiTable().SKILL_COOL_DOWN_TIME;
    }
    StandardSetUp(wait, cool);
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkillSamurai::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

Routine mbPlayerSkillWindBlades::LaunchAction() {
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    const float range = SkillKit::actionParam(0);
    // The floor keeps the division for the lifetime below from a zero or negative speed.
    const float speed = std::max(SkillKit::actionParam(1), SkillKit::kLeast);
    const float size = std::max(SkillKit::actionParam(2), SkillKit::kLeast);
    const float interval = SamuraiTable().WIND_BLADES_DAMAGE_INTERVAL;
    for (int k = 0; k < BULLET_NUM; ++k) {
        if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID + k)) {
            base->m_HitFrequency = interval;
            base->m_LaunchSpeed = speed;
            // Lifetime is what limits the distance: a range of 12 at speed 8 gives 1.5 seconds.
            base->m_LifeTime = range / speed;
        }
        auto anchor = SkillKit::launchAnchor(kWindBladesAnchor, m_Bman ? m_Bman->m_PlayerPos : Vector3());
        auto blade =
            anchor ? SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID + k, 0, element, SkillKit::playIndex())
                   : Ref<GameObject>();
        // A blade that could not be launched is passed over, and the loop still tries the next
        // one.
        if (!blade) continue;
        if (auto grow = blade->getComponentInChildren<Eff_XScaleUPShot>(true)) {
            // The length is set outright, while the scales below are multiplied, which keeps the
            // blade's own proportions: a start scale of 2 with size 1.5 becomes 3.
            grow->_attackLength = range;
            grow->_xStartScale *= size;
            grow->_xScaleSize *= size;
            grow->_ShotScale *= size;
            grow->_zScaleSize *= size;
        }
    }
    // Outside the loop, so the two blades share one sound.
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_WINDBLADE_shoot);
    co_await nextFrame();
}

}  // namespace Braxo::Play
