/*
 * Creates the shockwave and hands its timing over to a component on the shockwave itself. The
 * skill component reads the times from the shockwave's parameters, scales it, copies the times
 * across and empties the icon's gauge. From then on the shockwave's component runs two routines
 * side by side, one wiping bullets and one holding the colliders open, so its course does not
 * depend on the skill component staying alive.
 */
#include "battle/skills/purification.h"

#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

constexpr float kLeastRemainingLife = 0.01f;

}  // namespace

void mbPlayerSkill009::describe(Type<mbPlayerSkill009>& type) {
    type.link("m_SkillObj", &mbPlayerSkill009::m_SkillObj);
    type.field("m_DamageTime", &mbPlayerSkill009::m_DamageTime);
    type.field("m_DamageTimer", &mbPlayerSkill009::m_DamageTimer);
    type.field("m_DeleteTime", &mbPlayerSkill009::m_DeleteTime);
    type.link("m_SkillInfo", &mbPlayerSkill009::m_SkillInfo);
}

void mbPlayerSkill009sub::describe(Type<mbPlayerSkill009sub>& type) {
    type.field("m_DamageTime", &mbPlayerSkill009sub::m_DamageTime);
    type.field("m_DamageTimer", &mbPlayerSkill009sub::m_DamageTimer);
    type.field("m_DeleteTime", &mbPlayerSkill009sub::m_DeleteTime);
}

void mbPlayerSkill009::FirstFrame() {
    auto* entry = SkillKit::entryMan();
    auto* bman = SkillKit::bulletMan();
    if (!entry || !bman) return;  // no base first frame either: the full icon removes it
    auto unit = bman->m_PlayerObj;
    auto original = entry->GetSkillOrg(SKILL_ID);
    if (original && unit && unit->getComponentInChildren<mbPlayerActionBase>(true)) {
        m_SkillObj = instantiate(*original, unit->transform().position(), Quaternion());
        if (m_SkillObj) {
            Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_PURIFICATION_shockwave);
            SkillKit::tagSkillInfo(m_SkillObj, false);
            SkillKit::tintElement(m_SkillObj, SkillKit::unitElement(), false);
            SkillKit::showCastEffect(SKILL_ID2, LIFE_TIME);
            m_SkillInfo = m_SkillObj->getComponentInChildren<mbSkillInfo>(true);
            // Without parameters the defaults of the class stay in force and the shockwave keeps
            // its own scale.
            if (m_SkillInfo) {
                m_DamageTime = m_SkillInfo->GetParams("DamageTime");
                m_DeleteTime = m_SkillInfo->GetParams("DeleteTime");
                m_DamageTimer = m_SkillInfo->GetParams("DamageTimer");
                auto& holder = m_SkillInfo->transform();
                if (holder.childCount() > 0) {
                    // Width and depth follow the parameter, but the height stops at 1: a parameter
                    // of 15 gives 1.5, 1, 1.5, and one of 5 gives 0.5 on each axis.
                    const float s = SkillKit::actionParam(0) / BASE_SCALE;
                    holder.child(0).setLocalScale(Vector3(s, std::min(s, 1.0f), s));
                }
            }
            auto sub = m_SkillObj->addComponent<mbPlayerSkill009sub>();
            // The times must be in place before the new component's onStart, which starts the
            // routine that reads them.
            sub->m_DamageTime = m_DamageTime;
            sub->m_DamageTimer = m_DamageTimer;
            sub->m_DeleteTime = m_DeleteTime;
            if (auto layer = SkillKit::layerObject(SkillKit::PLAYER_SPECIAL_LAYER))
                m_SkillObj->transform().setParent(&layer->transform(), true);
            // The gauge is emptied only once a shockwave exists; a cast that made none leaves it
            // as it was.
            if (m_SkillIcon) StandardSetUp();
        }
    }
    BaseFirstFrame();
}

void mbPlayerSkill009sub::onStart() {
    startRoutine(SkillAction());
}

Routine mbPlayerSkill009sub::SkillAction() {
    if (m_DamageTime > 0) co_await seconds(m_DamageTime);
    // Started without waiting for it, so that the hit window and the bullet wipe open together.
    startRoutine(ColliderAction());
    float t = m_DamageTimer;
    while (t > 0) {
        t -= SkillKit::frameTime();
        if (auto* collision = mbCollisionMan::Instance()) collision->DestroyAllEnemyBullet();
        co_await nextFrame();
    }
    // At the end of the loop t is zero or below, and adding it takes the overshoot off the rest.
    // With 0.2, 0.2 and 3 s and frames of 0.06 s, t ends at -0.04 and the delay is 2.56 s, which
    // makes 3 s in all.
    destroy(object(), std::max(m_DeleteTime - m_DamageTime - m_DamageTimer + t, kLeastRemainingLife));
}

// The shockwave hits until its first hit or the end of its window. A shockwave without its
// parameters counts as one that has dealt no hit.
Routine mbPlayerSkill009sub::ColliderAction() {
    auto info = object()->getComponentInChildren<mbSkillInfo>(true);
    auto colliders = object()->getComponentsInChildren<Collider>(true);
    for (auto& collider : colliders) collider->setEnabled(true);
    float t1 = m_DamageTimer;
    while (t1 > 0) {
        t1 -= SkillKit::frameTime();
        // The count is read again each frame; a hit closes only the colliders, while the bullet
        // wipe runs its full time.
        const bool hit = info && info->m_DamageCount >= 1;
        if (hit) break;
        co_await nextFrame();
    }
    // Frames have passed since the list was made, so each collider is checked again before use.
    for (auto& collider : colliders)
        if (collider) collider->setEnabled(false);
}

}  // namespace Braxo::Play
