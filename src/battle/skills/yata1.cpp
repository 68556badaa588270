#include "battle/skills/yata1.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play {

void mbPlayerSkill010::describe(Type<mbPlayerSkill010>& type) {
    type.link("m_ActionBase", &mbPlayerSkill010::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkill010::m_BulletMan);
}

namespace {

// Destroys the beams of the skill's kind under one layer; other kinds stay.
void endBeams(int layer, int kind) {
    auto container = SkillKit::layerObject(layer);
    if (!container) return;
    for (Transform* child : container->transform().children()) {
        Ref<GameObject> obj(&child->gameObject());
        auto bullets = obj->getComponent<mbBulletBase>();
        if (bullets && bullets->m_ID == kind) destroyImmediate(obj);
    }
}

}  // namespace

void mbPlayerSkill010::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    auto* pm = SkillKit::playerMan();
    auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID);
    // The skill action has already ended the beams' bullets under the special layer; beams of the
    // kind under the laser layer go here, also when nothing new comes of this use.
    if (base) endBeams(SkillKit::PLAYER_LASER_LAYER, base->m_Kind);
    if (m_ActionBase && m_SkillIcon && m_BulletMan && pm && pm->KNIGHT) {
        const auto& knight = *pm->KNIGHT;
        SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
        if (base) {
            base->m_LifeTime = knight.YATA1_EFFECT_TIME;
            base->m_LaunchSpeed = 0;
            base->m_HitFrequency = knight.YATA1_DAMAGE_INTERVAL;
        }
        Ref<GameObject> beam;
        if (auto unit = m_BulletMan->m_PlayerObj)
            if (auto anchor = pm->GetShotCollider(unit))
                beam = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, m_ActionBase->GetElement(),
                                          pm->PlayIndex());
        StandardSetUp();
        if (auto info = beam ? beam->getComponentInChildren<mbSkillInfo>(true) : Ref<mbSkillInfo>()) {
            info->SetParams("DamageInterval", knight.YATA1_DAMAGE_INTERVAL);
            SkillKit::tagSkillInfo(beam, false);
        }
    }
    BaseFirstFrame();
}

}  // namespace Braxo::Play
