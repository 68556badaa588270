/*
 * Fires rings of shots around the unit over time. The first frame pays the life, starts
 * LaunchAction and sets busy time and cool-down from the nightwalker table. LaunchAction tunes the
 * launch base once, then launches ring after ring with a pause after each, and removes the skill
 * component at the end. The start angle is static, so all instances share it and each ring moves
 * it on for the next.
 */
#include "battle/skills/blood_trading.h"

#include <cmath>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr float kCentreAngle = 180;
constexpr std::string_view kBloodTradingAnchor = "Skill047";

}  // namespace

// fmod keeps the sign of its input, so negative results need a full turn added: 750 becomes 30,
// while -30 becomes 330.
float mbPlayerSkill047::Wrap(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

void mbPlayerSkill047::describe(Type<mbPlayerSkill047>& type) {
    type.link("m_Bman", &mbPlayerSkill047::m_Bman);
    type.link("m_ActionBase", &mbPlayerSkill047::m_ActionBase);
}

void mbPlayerSkill047::FirstFrame() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    // Needs the action base found just above, so the look-up has to come first.
    SkillKit::PayLife(m_ActionBase.get(), SkillKit::actionParam(2));
    startRoutine(LaunchAction());
    const cNightwalkerEigenvalue& n = NightwalkerTable();
    StandardSetUp(n.SKILL_WAIT_SHOT, n.SKILL_COOL_DOWN_TIME);
    startRoutine(SkillAction());
    BaseFirstFrame();
}

Routine mbPlayerSkill047::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LAUNCH_EFFECT_LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill047::LaunchAction() {
    const cNightwalkerEigenvalue& n = NightwalkerTable();
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    const float interval = n.BLOOD_TRADING_DAMAGE_INTERVAL;
    const int ringSize = n.BLOOD_TRADING_BULLET_NUM;
    const int rings = n.BLOOD_TRADING_LAUNCH_NUM;
    const float ringInterval = n.BLOOD_TRADING_LAUNCH_INTERVAL;
    // Range and speed get a lower bound because the life time below divides by the speed.
    const float range = std::max(SkillKit::actionParam(0), SkillKit::kLeast);
    const float speed = std::max(SkillKit::actionParam(1), SkillKit::kLeast);
    const float shotScale = n.BLOOD_TRADING_SHOT_SCALE, xStartScale = n.BLOOD_TRADING_XSTART_SCALE,
                xScaleSize = n.BLOOD_TRADING_XSCALE_SIZE, zScaleSize = n.BLOOD_TRADING_ZSCALE_SIZE;
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_HitFrequency = interval;
        base->m_LaunchSpeed = speed;
        // Flight time plus fade: a range of 12 at speed 6 gives 2 seconds, and the fade time is
        // added to that.
        base->m_LifeTime = range / speed + n.BLOOD_TRADING_FADE_TIME;
        base->m_LaunchCenterAngle = kCentreAngle;
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int i = 0; i < ringSize; ++i) {
            // Spreads the shots evenly over the circle: in a ring of 8, shot 2 lies 90 degrees
            // past the start angle. The casts matter, as an integer division would give 0 for
            // every shot.
            const float angle =
                Wrap(m_StartAngle + static_cast<float>(i) / static_cast<float>(ringSize) * 360.0f);
            // The position is read again for each shot, so later rings don't rely on where the
            // unit stood at the first one.
            auto anchor =
                SkillKit::launchAnchor(kBloodTradingAnchor, m_Bman ? m_Bman->m_PlayerPos : Vector3());
            auto shot =
                SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, angle, element, SkillKit::playIndex());
            // A shot that could not be launched leaves a gap; the rest of the ring still goes out.
            if (!shot) continue;
            if (auto grow = shot->getComponentInChildren<Eff_XScaleUPShot>(true)) {
                grow->_xStartScale = xStartScale;
                grow->_xScaleSize = xScaleSize;
                grow->_ShotScale = shotScale;
                grow->_zScaleSize = zScaleSize;
                grow->_attackLength = range;
                grow->_timeScale = speed;
            }
        }
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BLOODTRADE_shoot);
        // Advanced before the pause and wrapped, so the value stays below 360: 355 turned by 10
        // becomes 5.
        m_StartAngle = Wrap(m_StartAngle + n.BLOOD_TRADING_ROTATE_ANGLE);
        co_await seconds(ringInterval);
    }
    // Reached after the pause that follows the last ring. It ends the skill component, not the
    // unit's object.
    destroy(Ref<Component>(this));
}

}  // namespace Braxo::Play
