/*
 * Fires a single shot whose size and speed come from the unit's action values, and shows the cast
 * effect beside it. FirstFrame starts the two as separate routines. LaunchAction first writes the
 * shared launch base, then launches through the same id and finally scales and tints the object it
 * gets back.
 */
#include "battle/skills/scaled_shot.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/bomb_effects.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr std::string_view kScaledShotAnchor = "Skill062";

}  // namespace

void mbPlayerSkill062::describe(Type<mbPlayerSkill062>& type) {
    type.link("m_ActionBase", &mbPlayerSkill062::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkill062::m_BulletMan);
}

void mbPlayerSkill062::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    // Started outside the check below, since LaunchAction looks up what it needs itself and uses
    // none of the three references.
    startRoutine(LaunchAction());
    if (m_ActionBase && m_SkillIcon && m_BulletMan) {
        startRoutine(SkillAction());
        const cKnightEigenvalue& k = KnightTable();
        StandardSetUp(k.SKILL_WAIT_SHOT, k.SKILL_COOL_DOWN_TIME);
    }
    BaseFirstFrame();
}

Routine mbPlayerSkill062::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill062::LaunchAction() {
    const GM::eElement element = SkillKit::unitElement();
    const float scale = std::max(SkillKit::actionParam(0), SkillKit::kLeast);
    // Held above zero because it divides RANGE below; a speed of 0 would give an endless lifetime.
    const float speed = std::max(SkillKit::actionParam(1), SkillKit::kLeast);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_HUJO_shoot);
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_HitFrequency = KnightTable().AS03_DAMAGE_INTERVAL;
        base->m_LaunchSpeed = speed;
        // Faster shots live shorter, so the distance stays the same: speed 20 gives 40 / 20 = 2
        // seconds, speed 8 gives 5.
        base->m_LifeTime = RANGE / speed;
    }
    auto positions = object()->getComponentInChildren<mbLaunchPosition>(true);
    const Vector3 from = SkillKit::launchPoint(positions.get(), LAUNCH_POS_ID, transform().position());
    auto anchor = SkillKit::launchAnchor(kScaledShotAnchor, from);
    if (auto shot = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex())) {
        if (auto look = shot->getComponentInChildren<Eff_hujo_messatu>(true)) look->_scale = scale;
        SkillKit::tintElement(shot, element, false);
    }
    co_await nextFrame();
}

}  // namespace Braxo::Play
