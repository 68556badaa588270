/*
 * Fires one wave bullet from the unit's weapon and removes itself, all within onStart. The wave's
 * speed, life and hit rate are written into the bullet manager's launch base before the launch,
 * while its scale, owner and attack type are set on the launched object afterwards. From then on
 * the wave needs nothing from this class.
 */
#include "battle/controller/player_bomb_002.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/effect_kit.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_info.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {
constexpr float kWaveLifeTime = 10;
}

void mbSingleWaveBomb::describe(Type<mbSingleWaveBomb>&) {}

void mbSingleWaveBomb::onStart() {
    auto pm = mbPlayerMan::Instance();
    m_entrymanager = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_bulletManager = mbBulletMan::Instance();
    if (!m_entrymanager || !m_bulletManager || !pm) {
        removeSelf();
        return;
    }
    auto& bman = *m_bulletManager;
    // Without KNIGHT data the wave hits every 0.3 seconds and the unit is invincible for 1 second.
    float interval = pm->KNIGHT ? pm->KNIGHT->UNCLEAN_ANNIHILATOR_DAMAGE_INTERVAL : 0.3f;
    float invincible = pm->KNIGHT ? pm->KNIGHT->UNCLEAN_ANNIHILATOR_INVINCIBLE_TIME : 1;
    GM::eElement element = unitElement();
    int i = bombBase(BULLET_LAUNCH_BASE_ID);
    if (i >= 0 && i < static_cast<int>(bman.m_BulletLaunchBase.size())) {
        // This is the manager's own launch base, taken by reference, so the values written here
        // stay in it after the bomb is gone.
        auto& base = *bman.m_BulletLaunchBase[i];
        base.m_LifeTime = kWaveLifeTime;
        base.m_LaunchSpeed = bombParam(1);
        base.m_HitFrequency = interval;
    }
    auto unit = bman.m_PlayerObj;
    Ref<GameObject> part = unit ? findFirstNamed(*unit, "eff_weapon_center_R") : Ref<GameObject>();
    // Units without the named weapon part launch from their shot collider.
    if (!part) part = pm->GetShotCollider(unit);
    Ref<GameObject> wave;
    if (part && i >= 0)
        wave = bman.LaunchBullet(*part, i, 0, static_cast<int>(element) - 1,
                                 mbBulletMan::eBulletType::PLAYER_SHOT, 0, playIndex(),
                                 static_cast<int>(eAttackType::BOMB), 0, 0);
    if (wave) {
        if (auto look = wave->getComponentInChildren<Eff_hujo_messatu>(true)) look->_scale = bombParam(0);
        auto info = wave->getComponentInChildren<mbSkillInfo>(true);
        // A wave without skill info gets a new one whose only parameter is the damage interval. An
        // existing one keeps its other parameters.
        if (!info) {
            info = wave->addComponent<mbSkillInfo>();
            info->m_Params = {cSkillInfoOne{std::string(DAMAGE_INTERVAL), interval}};
        } else {
            info->SetParams(DAMAGE_INTERVAL, interval);
        }
        info->m_PlayerIndex = playIndex();
        info->m_AttackType = eAttackType::BOMB;
        EffectKit::TintWithUnitElement(*wave);
    }
    // Granted even when no wave could be launched.
    makeUnitInvincible(invincible);
    removeSelf();
}

}  // namespace Braxo::Play
