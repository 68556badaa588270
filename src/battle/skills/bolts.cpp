/*
 * Runs two bolt skills through one shared first frame. Each skill supplies the angles and lengths
 * of its side bolts through Sides and its times and lock-on length through Tuning. FirstFrame
 * clears the bolts of earlier uses, tunes each launch base, launches a container from it on the
 * unit and then shapes the bolts inside that container. Busy time and cool-down are set last.
 */
#include "battle/skills/bolts.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/material_color.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play {

namespace {

using SkillKit::actionParam;

}  // namespace

// Each pair is angle, then length. Left and right mirror each other around the centre bolt: a
// first parameter of 20 gives angles -20, 0 and 20, all of one length.
std::vector<mbPlayerSkillBolt::sSide> mbPlayerSkill027::Sides() const {
    return {{-actionParam(0), actionParam(1)}, {0, actionParam(1)}, {actionParam(0), actionParam(1)}};
}

// Five bolts from left to right: the outer pair uses parameters 3 and 4, the inner pair 1 and 2,
// and the centre has only a length, parameter 0.
std::vector<mbPlayerSkillBolt::sSide> mbPlayerSkill028::Sides() const {
    return {{-actionParam(3), actionParam(4)},
            {-actionParam(1), actionParam(2)},
            {0, actionParam(0)},
            {actionParam(1), actionParam(2)},
            {actionParam(3), actionParam(4)}};
}

// The values are matched to the fields of sTuning by position, so their order must follow its
// declaration.
mbPlayerSkillBolt::sTuning mbPlayerSkill027::Tuning() const {
    const cWizardEigenvalue& w = WizardTable();
    return {w.STICKY_BOLT_WAIT_SHOT, w.STICKY_BOLT_COOL_DOWN_TIME, w.STICKY_BOLT_DAMAGE_INTERVAL,
            w.STICKY_BOLT_TIME, w.STICKY_BOLT_LOCKON_LEN};
}

mbPlayerSkillBolt::sTuning mbPlayerSkill028::Tuning() const {
    const cWizardEigenvalue& w = WizardTable();
    return {w.BRANCH_BOLT_WAIT_SHOT, w.BRANCH_BOLT_COOL_DOWN_TIME, w.BRANCH_BOLT_DAMAGE_INTERVAL,
            w.BRANCH_BOLT_TIME, w.BRANCH_BOLT_LOCKON_LEN};
}

void mbPlayerSkillBolt::describe(Type<mbPlayerSkillBolt>& type) {
    type.link("m_ActionBase", &mbPlayerSkillBolt::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkillBolt::m_BulletMan);
    type.link("m_MainObj", &mbPlayerSkillBolt::m_MainObj);
}

void mbPlayerSkillBolt::RemoveRunningBolts() {
    const std::array<int, 2> bases = Bases();
    SkillKit::destroyContainersOfKind(SkillKit::PLAYER_LASER_LAYER, bases);
}

void mbPlayerSkillBolt::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    // The bolts of an earlier use go first, whatever else this use lacks.
    RemoveRunningBolts();
    // Without these references the use ends here: no bolts, no busy time and no cool-down, but the
    // base's first frame still runs.
    if (!m_ActionBase || !m_SkillIcon || !m_BulletMan) {
        BaseFirstFrame();
        return;
    }
    const sTuning tuning = Tuning();
    startRoutine(SkillAction());
    createStaffEffect();
    const GM::eElement element = m_ActionBase->GetElement();
    // Lasts as long as the bolts, since both use the same tuning time.
    m_ActionBase->m_ForceFrontTime = tuning.time;
    const std::vector<sSide> sides = Sides();
    auto* party = SkillKit::playerMan();
    for (int k : Bases()) {
        if (auto* base = SkillKit::launchBase(k)) {
            base->m_LifeTime = tuning.time;
            // The launch itself gives the container no speed.
            base->m_LaunchSpeed = 0;
            base->m_HitFrequency = tuning.damageInterval;
        }
        // Starts from the unit's object and, when the player manager exists, swaps it for the shot
        // collider found for that unit. With no anchor nothing is launched.
        Ref<GameObject> anchor = m_BulletMan->m_PlayerObj;
        if (party && anchor) anchor = party->GetShotCollider(anchor);
        m_MainObj =
            anchor ? SkillKit::launchOn(*anchor, k, 0, element, SkillKit::playIndex()) : Ref<GameObject>();
        if (!m_MainObj) continue;
        SkillKit::tagSkillInfo(m_MainObj, true);
        auto container = m_MainObj->getComponentInChildren<mbBulletBundle18>(true);
        if (!container) continue;
        container->m_LockOnLength = tuning.lockOnLength;
        // A container with fewer than three entries is left as it was launched.
        if (container->m_Bolts.size() < 3) continue;
        // Entry 0 is not a side bolt, so bolt i takes sides[i - 1]. Both limits are needed: with
        // five sides and four entries, only bolts 1 to 3 are set.
        for (size_t i = 1; i <= sides.size() && i < container->m_Bolts.size(); ++i) {
            const Ref<GameObject>& bolt = container->m_Bolts[i];
            if (!bolt) continue;
            // The tint comes before the volt look-up, so a bolt without that effect still gets the
            // element's colour.
            SkillKit::tintElement(bolt, element, true);
            if (auto volt = bolt->getComponentInChildren<Eff_StickyVolt>(true)) {
                volt->_angle = sides[i - 1].angle;
                volt->_length = sides[i - 1].length;
            }
        }
    }
    StandardSetUp(tuning.waitShot, tuning.coolDownTime);
    BaseFirstFrame();
}

Routine mbPlayerSkillBolt::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    co_return;
}

// The container in m_MainObj goes together with the skill, before the base does its own clean-up.
void mbPlayerSkillBolt::onDestroy() {
    if (m_MainObj) destroy(m_MainObj);
    mbPlayerSkillBase::onDestroy();
}

}  // namespace Braxo::Play
