/*
 * Turns the skill's tuning values into one launch setup and one timed routine per ball. FirstFrame
 * reads the action parameters once and, for each place in WIND_BALL_POS1, writes speed, hover and
 * lifetime to that ball's own launch base before it starts LaunchAction. LaunchAction waits out
 * the ball's delay, launches from that base and plays the two sounds. The setup has to come first,
 * because the routine hands over no flight values itself.
 */
#include "battle/skills/wind_ball.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"

namespace Braxo::Play {

namespace {

constexpr float kSwellSize = 0.1f;       // the unit's swelling value is given in tenths
constexpr float kSwellAfterShot = 3.0f;  // the ball goes on swelling this long after it shoots

}  // namespace

sWindBallFlight WindBallFlight(float z, float startSpeed, float endSpeed, float accelTime, float shootTime,
                               float wall) {
    const float T = accelTime;
    const float zReach = z + startSpeed * T + T * ((endSpeed - startSpeed) * 0.5f * T);
    // A ball past the wall by the end of its acceleration, or without end speed, gets no cruising
    // time; the test also keeps zero out of the division below. With z 0, speeds 2 and 6, T 1,
    // hover 3 and the wall at 16, zReach is 4 and the lifetime 12 / 6 + 1 + 3 = 6.
    if (zReach > wall || endSpeed <= 0) return {zReach, T + shootTime};
    return {zReach, (wall - zReach) / endSpeed + T + shootTime};
}

void mbPlayerSkill080::describe(Type<mbPlayerSkill080>& type) {
    type.link("m_Bman", &mbPlayerSkill080::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill080::m_ActionBase);
}

void mbPlayerSkill080::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    const cWizardEigenvalue& w = WizardTable();
    StandardSetUp(w.SKILL_WAIT_SHOT, w.SKILL_COOL_DOWN_TIME);
    createStaffEffect();
    startRoutine(SkillAction());

    const GM::eElement atr = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    const float startSpeed = std::max(SkillKit::actionParam(0), 0.0f);
    const float hover = std::max(SkillKit::actionParam(1), 0.0f);
    const float T = std::max(SkillKit::actionParam(2), SkillKit::kLeast);
    const float endSpeed = std::max(SkillKit::actionParam(3), 0.0f);
    const float hitInterval = std::max(SkillKit::actionParam(4), SkillKit::kLeast);
    const float scale1 = std::max(SkillKit::actionParam(5), 0.0f);
    // A parameter of 5 gives a swelling of 0.5.
    const float scale2 = std::max(SkillKit::actionParam(6), 0.0f) * kSwellSize;
    // Read once, so a ball with a delay still appears around the spot where the unit stood when
    // the skill began.
    const Vector3 unit = m_Bman ? m_Bman->m_PlayerPos : transform().position();
    const auto& places = w.WIND_BALL_POS1;
    for (size_t i = 0; i < places.size(); ++i) {
        // Each ball has its own base, 106 for the first and 108 for the third, so these settings
        // do not overwrite those of a ball still waiting for its launch.
        const int k = BULLET_LAUNCH_BASE_ID + static_cast<int>(i);
        // A place without an entry in WIND_BALL_ACC hovers for the common time only.
        const float extra = i < w.WIND_BALL_ACC.size() ? w.WIND_BALL_ACC[i] : 0.0f;
        const float shootTime = hover + extra;
        if (auto* base = SkillKit::launchBase(k)) {
            const sWindBallFlight flight =
                WindBallFlight(unit.z, startSpeed, endSpeed, T, shootTime, w.WIND_BALL_Z_WALL);
            base->m_LaunchSpeed = startSpeed;
            base->m_TimeAfterLaunch = shootTime;
            base->m_AccelValAfterLaunch = endSpeed - startSpeed;
            base->m_AccelTimeAfterLaunch = T;
            base->m_HitFrequency = hitInterval;
            base->m_LifeTime = flight.lifeTime;
        }
        // The y of a place is its delay, not a height, so the unit's y is not added.
        const Vector3 p1(unit.x + places[i].x, places[i].y, unit.z + places[i].z);
        startRoutine(LaunchAction(p1, k, atr, scale1, scale2, shootTime));
    }
    BaseFirstFrame();
}

// The parameters are taken by value because the routine can outlive the loop turn that started it.
Routine mbPlayerSkill080::LaunchAction(Vector3 p1, int bi, GM::eElement atr, float scale1, float scale2,
                                       float shootTime) {
    if (p1.y > 0) co_await seconds(p1.y);
    auto ball = SkillKit::launchAt(Vector3(p1.x, 0, p1.z), bi, 0, atr, SkillKit::playIndex());
    if (auto look = SkillKit::first<Eff_XYScaleUPShot>(ball)) {
        look->_xyStartScale = scale1;
        look->_xyScaleSize = scale2;
        // Counted from the launch: a hover of 2 seconds gives 5 seconds of swelling.
        look->_scaleLifeTime = shootTime + kSwellAfterShot;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_WINDBALL_on);
    co_await seconds(shootTime);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_WINDBALL_shoot);
}

Routine mbPlayerSkill080::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

}  // namespace Braxo::Play
