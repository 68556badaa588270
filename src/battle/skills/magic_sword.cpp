#include "battle/skills/magic_sword.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/skill_effects.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr float kLeastRate = 0.01f;
constexpr float kSwingSoundDelay = 0.2f;

}  // namespace

namespace MagicSwordKit {

void RemoveSwords(int k) {
    auto laser = SkillKit::layerObject(SkillKit::PLAYER_LASER_LAYER);
    const auto* base = SkillKit::launchBase(k);
    if (!laser || !base || laser->transform().childCount() == 0) return;
    for (Transform* child : laser->transform().children()) {
        auto bullet = child->gameObject().getComponent<mbBulletBase>();
        if (bullet && bullet->m_ID == base->m_Kind) destroy(Ref<GameObject>(&child->gameObject()));
    }
}

void SetUpSword(const Ref<GameObject>& sword, float bladeScale, float swingRate) {
    if (!sword) return;
    sword->transform().setLocalRotation(Quaternion::identity());
    if (auto follow = sword->getComponent<mbFollow>()) follow->m_OffsetWPos = Vector3();
    if (auto container = sword->getComponent<mbBulletBundle18>()) {
        container->m_MagicShieldObj = sword;
        if (!container->m_BulletWork.empty()) {
            container->m_BulletWork.front().m_Power = 1;
            container->m_BulletWork.front().m_Power0 = 1;
        }
    }
    SkillKit::tagSkillInfo(sword, true);
    if (auto look = sword->getComponentInChildren<Eff_MagicSword>(true)) {
        look->_sordScale = bladeScale;
        look->_rotationSpeed = 1 / std::max(swingRate, kLeastRate);
    }
}

}  // namespace MagicSwordKit

void mbPlayerSkill024::describe(Type<mbPlayerSkill024>& type) {
    type.link("m_ActionBase", &mbPlayerSkill024::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkill024::m_BulletMan);
    type.link("m_SwordObj", &mbPlayerSkill024::m_SwordObj);
}

void mbPlayerSkill024::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    MagicSwordKit::RemoveSwords(BULLET_LAUNCH_BASE_ID);
    if (!m_ActionBase || !m_SkillIcon || !m_BulletMan) {
        BaseFirstFrame();
        return;
    }
    startRoutine(SkillAction());
    createStaffEffect();
    const GM::eElement element = m_ActionBase->GetElement();
    startRoutine(SeAction());
    const cWizardEigenvalue& w = WizardTable();
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        base->m_LaunchSpeed = 0;
        base->m_HitFrequency = w.MAGIC_SWORD_DAMAGE_INTERVAL;
    }
    Ref<GameObject> anchor = m_BulletMan->m_PlayerObj;
    if (auto* party = SkillKit::playerMan(); party && anchor)
        if (auto collider = party->GetShotCollider(anchor)) anchor = collider;
    m_SwordObj = anchor
                     ? SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex())
                     : Ref<GameObject>();
    MagicSwordKit::SetUpSword(m_SwordObj, SkillKit::actionParam(0), SkillKit::actionParam(1));
    StandardSetUp(w.MAGIC_SWORD_WAIT_SHOT, w.MAGIC_SWORD_COOL_DOWN_TIME);
    BaseFirstFrame();
}

Routine mbPlayerSkill024::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill024::SeAction() {
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_MAGICSWORD_on);
    co_await seconds(kSwingSoundDelay);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_MAGICSWORD_swing);
    auto look = m_SwordObj ? m_SwordObj->getComponentInChildren<Eff_MagicSword>(true) : Ref<Eff_MagicSword>();
    if (!look) co_return;
    while (look && !look->_sordCloseSE) co_await nextFrame();
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_MAGICSWORD_end);
}

}  // namespace Braxo::Play
