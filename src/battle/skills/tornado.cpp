/*
 * Sets off both whirlwinds through one shared FirstFrame, which reads everything that differs
 * between them from the sWind record returned by Wind(). It writes the launch base first, then
 * launches one container per angle and adjusts each container and its visual after the launch.
 * Nothing is followed from frame to frame here.
 */
#include "battle/skills/tornado.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/tornado.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play {

namespace {

// sWind::angles is a span that only points at these arrays, so they must outlive the record; an
// array local to Wind() would dangle.
constexpr float kTornadoAngles[] = {0};
constexpr float kStormAngles[] = {-45, 45};
constexpr float kStraightUp = 90;

}  // namespace

// The record is filled by position and holds four floats in a row, so two swapped values would
// still compile. Here the lifetime is the unit's parameter 2; the storm takes its own from the
// tuning table.
mbPlayerSkillWhirlwind::sWind mbPlayerSkill025::Wind() const {
    const cWizardEigenvalue& w = WizardTable();
    return {SKILL_ID,
            BULLET_LAUNCH_BASE_ID,
            SkillKit::actionParam(2),
            w.TORNADO_DAMAGE_INTERVAL,
            w.TORNADO_WAIT_SHOT,
            w.TORNADO_COOL_DOWN_TIME,
            GM::eActionSkill::Tornado,
            true,
            kTornadoAngles};
}

mbPlayerSkillWhirlwind::sWind mbPlayerSkill026::Wind() const {
    const cWizardEigenvalue& w = WizardTable();
    return {SKILL_ID,
            BULLET_LAUNCH_BASE_ID,
            w.REFLECT_STORM_TIME,
            w.REFLECT_STORM_DAMAGE_INTERVAL,
            w.REFLECT_STORM_WAIT_SHOT,
            w.REFLECT_STORM_COOL_DOWN_TIME,
            GM::eActionSkill::ReflectStorm,
            false,
            kStormAngles};
}

void mbPlayerSkillWhirlwind::describe(Type<mbPlayerSkillWhirlwind>& type) {
    type.link("m_ActionBase", &mbPlayerSkillWhirlwind::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkillWhirlwind::m_BulletMan);
}

void mbPlayerSkillWhirlwind::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    // If any of the three is missing, only the base's first frame runs: no cast effect, launch or
    // busy time.
    if (!m_ActionBase || !m_SkillIcon || !m_BulletMan) {
        BaseFirstFrame();
        return;
    }
    const sWind wind = Wind();
    startRoutine(SkillAction());
    createStaffEffect();
    const GM::eElement element = m_ActionBase->GetElement();
    if (auto* base = SkillKit::launchBase(wind.launchBase)) {
        base->m_LifeTime = wind.lifeTime;
        base->m_LaunchSpeed = SkillKit::actionParam(1);
        base->m_HitFrequency = wind.hitInterval;
    }
    // Only the storm has more than one angle. The switch goes on before its first launch and off
    // after the last, and no path between them returns early.
    const bool oneGroup = wind.angles.size() > 1;
    if (oneGroup) m_BulletMan->DoOneGroup(true);
    auto* party = SkillKit::playerMan();
    Ref<GameObject> anchor = m_BulletMan->m_PlayerObj;
    // The launch is anchored at the unit's shot collider when there is one, else at the unit. With
    // no anchor nothing launches, but the standard set-up still follows.
    if (party && anchor)
        if (auto collider = party->GetShotCollider(anchor)) anchor = collider;
    for (float angle : wind.angles) {
        auto launched =
            anchor ? SkillKit::launchOn(*anchor, wind.launchBase, angle, element, SkillKit::playIndex())
                   : Ref<GameObject>();
        if (!launched) continue;
        SkillKit::tagSkillInfo(launched, true);
        if (auto container = launched->getComponentInChildren<mbBulletBundle18>(true)) {
            container->m_ActionSkill = wind.kind;
            // Overrides the heading the launch gave; the check is needed because front() on an
            // empty vector is undefined.
            if (wind.straightUp && !container->m_BulletWork.empty())
                container->m_BulletWork.front().m_Angle = kStraightUp;
        }
        if (auto look = launched->getComponentInChildren<Eff_Tornado>(true)) {
            look->_effScale = SkillKit::actionParam(0);
            // The same lifetime as the launch base's, so the visual is set to last as long as the
            // bullet.
            look->_lifeTime = wind.lifeTime;
        }
    }
    if (oneGroup) m_BulletMan->DoOneGroup(false);
    StandardSetUp(wind.waitShot, wind.coolDownTime);
    BaseFirstFrame();
}

// Never waits: co_return is there to make the function a coroutine that startRoutine() can take.
Routine mbPlayerSkillWhirlwind::SkillAction() {
    SkillKit::showCastEffect(Wind().skillId, LIFE_TIME);
    co_return;
}

}  // namespace Braxo::Play
