/*
 * Takes a share of the unit's life and answers with one fan of homing balls that later heal it.
 * FirstFrame fetches the bullet manager and the action base before it starts any routine, because
 * LaunchAction reads both. LaunchAction writes the flight values into the launch base first, then
 * launches the balls one by one and gives each its heal values afterwards. Both skills run this
 * same code and differ only in what Set() returns.
 */
#include "battle/skills/mad_blood.h"

#include "battle/bullets/bullet_bundle_25.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

// Equal to kBallLife, so the hit interval lasts as long as the ball itself.
constexpr float kBallHitInterval = 10;
constexpr float kBallLife = 10;

}  // namespace

mbPlayerSkill049::sSet mbPlayerSkill049::Set() const {
    const cNightwalkerEigenvalue& n = NightwalkerTable();
    // Compares the type object itself, not the inheritance, so a derived class falls through to
    // the second set. The values are matched to sSet by position, and the floats would compile in
    // any order.
    if (&type() == &typeOf<mbPlayerSkill049>())
        return {n.MAD_BLOOD_BULLET_NUM,
                n.MAD_BLOOD_RANGE_ANGLE,
                n.MAD_BLOOD_RANDOM_RATE,
                n.MAD_BLOOD_TIME_CHANGE_DIRECTION,
                n.MAD_BLOOD_TURNING_RATE,
                n.MAD_BLOOD_TIME_AFTER_HIT,
                "Skill049"};
    return {n.MAD_BLOOD2_BULLET_NUM,
            n.MAD_BLOOD2_RANGE_ANGLE,
            n.MAD_BLOOD2_RANDOM_RATE,
            n.MAD_BLOOD2_TIME_CHANGE_DIRECTION,
            n.MAD_BLOOD2_TURNING_RATE,
            n.MAD_BLOOD2_TIME_AFTER_HIT,
            "Skill110"};
}

void mbPlayerSkill049::describe(Type<mbPlayerSkill049>& type) {
    type.link("m_Bman", &mbPlayerSkill049::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill049::m_ActionBase);
}

void mbPlayerSkill049::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    SkillKit::PayLife(m_ActionBase.get(), SkillKit::actionParam(1));
    startRoutine(LaunchAction());
    const cNightwalkerEigenvalue& n = NightwalkerTable();
    StandardSetUp(n.SKILL_WAIT_SHOT, n.SKILL_COOL_DOWN_TIME);
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkill049::SkillAction() {
    // Nothing is awaited here; the co_return below is what makes this function a coroutine.
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill049::LaunchAction() {
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    const sSet set = Set();
    // These values must be in the base before the loop launches from it. Parameter 0 is the speed,
    // 3 the turning timer and 4 the turning rotation.
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_HitFrequency = kBallHitInterval;
        base->m_LaunchSpeed = SkillKit::actionParam(0);
        base->m_LifeTime = kBallLife;
        base->m_TimeChangeDirection = set.timeChangeDirection;
        base->m_TurningTimer = SkillKit::actionParam(3);
        base->m_TurningRate = set.turningRate;
        base->m_TurningRotation = SkillKit::actionParam(4);
    }
    const float healRate = SkillKit::actionParam(2);
    const int healBase = SkillKit::mergedBase(BULLET_LAUNCH_BASE_ID2);
    auto anchor = SkillKit::launchAnchor(set.anchorName, m_Bman ? m_Bman->m_PlayerPos : Vector3());
    const float step = Step(set.bulletNum, set.rangeAngle);
    float angle = FirstAngle(set.bulletNum, set.rangeAngle);
    for (int i = 0; i < set.bulletNum; ++i) {
        // With 5 balls over 60 degrees the step is 15 and the angles run -30, -15, 0, 15, 30, each
        // shifted by up to 7.5 times randomRate. Up to a rate of 1, neighbours can meet but not
        // change places. A single ball has step 0, so it gets no jitter.
        const float jitter = Random::shared().range(-step / 2, step / 2);
        auto ball = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, angle + jitter * set.randomRate,
                                       element, SkillKit::playIndex());
        if (ball)
            if (auto container = ball->getComponentInChildren<mbBulletBundle25>(true)) {
                container->m_MadBloodTimeHit = set.timeAfterHit;
                container->m_MadBloodRecoveryRate = healRate;
                container->m_MadBloodHealIdx = healBase;
            }
        angle += step;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_LUSTBLOOD_shoot);
    // No co_await stands before this one, so the whole fan and its sound go out in one step.
    co_await nextFrame();
}

}  // namespace Braxo::Play
