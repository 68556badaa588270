/*
 * Clears the saws still out, launches new ones at the unit's position and hands each its spin
 * time, turning speed and radius, after which the bullets move on their own. Everything runs once,
 * in FirstFrame; the concrete classes supply numbers only. The launched container is kept in
 * m_SawObj, through which onDestroy ends the saws together with the skill.
 */
#include "battle/skills/rolling_saw.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_08.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play {

namespace {

// Layer searched for the saws of an earlier use. Other objects may sit there, so a child without
// an mbBulletBundle08 of its own is left alone.
constexpr int kShockChainLayer = 11;
constexpr int kNoLaterJoin = 5000;  // a container this full takes no later launch

}  // namespace

mbPlayerSkillRollingSaw::sTuning mbPlayerSkill023::Tuning() const {
    const cWizardEigenvalue& w = WizardTable();
    return {w.ROLLING_SAW_WAIT_SHOT, w.ROLLING_SAW_COOL_DOWN_TIME, w.ROLLING_SAW_TIME};
}

mbPlayerSkillRollingSaw::sTuning mbPlayerSkill033::Tuning() const {
    const cWizardEigenvalue& w = WizardTable();
    return {w.MAGIC_SAW_WAIT_SHOT, w.MAGIC_SAW_COOL_DOWN_TIME, w.MAGIC_SAW_TIME};
}

void mbPlayerSkillRollingSaw::describe(Type<mbPlayerSkillRollingSaw>& type) {
    type.link("m_SawObj", &mbPlayerSkillRollingSaw::m_SawObj);
}

void mbPlayerSkillRollingSaw::FirstFrame() {
    auto pab = object()->getComponentInChildren<mbPlayerActionBase>(true);
    auto* bman = SkillKit::bulletMan();
    // Returning here also skips StandardSetUp and BaseFirstFrame, and leaves the earlier saws
    // running.
    if (!pab || !bman || !m_SkillIcon) return;

    // The saws of an earlier use of either class end first.
    if (auto chain = SkillKit::layerObject(kShockChainLayer))
        for (Transform* child : chain->transform().children())
            if (child->gameObject().getComponent<mbBulletBundle08>())
                destroy(Ref<GameObject>(&child->gameObject()));

    const GM::eElement element = pab->GetElement();
    createStaffEffect();
    if (auto unit = bman->m_PlayerObj)
        createLaunchEffect(unit->getComponentInChildren<mbPlayerActionBase>(true), static_cast<int>(element));

    const sTuning tuning = Tuning();
    // Cleared first, so that if no launch succeeds the closing step and onDestroy find null rather
    // than a stale object.
    m_SawObj = nullptr;
    for (int k = 0; k < SawCount(); ++k) {
        // Each launch gets the same point and angle 0, so the spacing between two saws is not set
        // in this loop.
        m_SawObj =
            SkillKit::launchAt(bman->m_PlayerPos, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
        if (!m_SawObj) continue;
        if (auto saw = m_SawObj->getComponentInChildren<mbBulletBundle08>(true)) {
            saw->m_SawSpinTimeMax = tuning.sawTime;
            saw->m_AnglularVelocity = SkillKit::actionParam(0);
            saw->m_CircleRadiusMax = SkillKit::actionParam(1);
        }
        SkillKit::tagSkillInfo(m_SawObj, true);
        SkillKit::tintElement(m_SawObj, element, true);
    }
    // Only now is the container closed, so the saws of one use share it.
    if (m_SawObj)
        if (auto container = m_SawObj->getComponentInChildren<mbBulletBase>(true))
            container->m_EmitRemain = kNoLaterJoin;

    StandardSetUp(tuning.waitShot, tuning.coolDownTime);
    BaseFirstFrame();
}

void mbPlayerSkillRollingSaw::createLaunchEffect(const Ref<mbPlayerActionBase>& pab, int /*element*/) {
    if (pab) SkillKit::showEffectOn(SkillEffect(), LAUNCH_EFFECT_LIFE_TIME, pab->gameObject());
}

// Holding only the last launch is enough, because the saws of one use share that container.
void mbPlayerSkillRollingSaw::onDestroy() {
    if (m_SawObj) destroy(m_SawObj);
    m_SawObj = nullptr;
}

}  // namespace Braxo::Play
