/*
 * Replaces the unit's earlier swords with new ones that stay with it, and plays the sounds of the
 * swing. mbPlayerSkillMagicSword holds the common course, and its derived classes supply
 * LaunchSwords, which launches the swords and returns the wait and cool-down times for
 * StandardSetUp. One class launches a single sword at once; the other reads a list from the action
 * parameters and starts a routine per sword, each with its own delay. Both end in LaunchSword,
 * which launches from the shared base and has SetUpSword apply the sword's own values.
 */
#include "battle/skills/magic_sword.h"

#include <algorithm>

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
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr float kLeastRate = 0.01f;
constexpr float kSwingSoundDelay = 0.2f;

}  // namespace

namespace MagicSwordKit {

// k is a launch base id. This has to run before the new swords are launched, since they come from
// the same base and would be removed too.
void RemoveSwords(int k) {
    const int bases[] = {k};
    SkillKit::destroyContainersOfKind(SkillKit::PLAYER_LASER_LAYER, bases);
}

// Each component is optional and skipped when absent. The power goes only into the first
// m_BulletWork entry, with m_Power and m_Power0 kept equal.
void SetUpSword(const Ref<GameObject>& sword, const sMagicSword& s) {
    if (!sword) return;
    sword->transform().setLocalRotation(Quaternion::euler(0, s.angle, 0));
    if (auto follow = sword->getComponent<mbFollow>()) follow->m_OffsetWPos = s.pos;
    if (auto container = sword->getComponent<mbBulletBundle18>()) {
        container->m_MagicShieldObj = sword;
        if (!container->m_BulletWork.empty()) {
            container->m_BulletWork.front().m_Power = s.pow;
            container->m_BulletWork.front().m_Power0 = s.pow;
        }
    }
    SkillKit::tagSkillInfo(sword, true);
    if (auto look = sword->getComponentInChildren<Eff_MagicSword>(true)) {
        look->_sordScale = s.scale;
        // The rotation speed is the reciprocal, so a larger s.speed turns the sword more slowly:
        // 0.5 gives 2, and 2 gives 0.5. Zero or less is raised to 0.01, which caps the result at
        // 100.
        look->_rotationSpeed = 1 / std::max(s.speed, kLeastRate);
    }
}

// Value 0 is the sword count, followed by one group of PARAM_NUM values per sword: scale, speed,
// x, z, angle, wait time, power. The empty check comes first because size() - 1 would wrap around.
std::vector<sMagicSword> SwordsOf(std::span<const float> values) {
    if (values.empty()) return {};
    const int most = static_cast<int>((values.size() - 1) / mbPlayerSkill058::PARAM_NUM);
    // The count is cut to the complete groups present, so no read passes the end. With groups of
    // 7, 15 values hold (15 - 1) / 7 = 2 swords, and a count of 3 becomes 2.
    const int n = std::clamp(toInt(values[0]), 0, most);
    std::vector<sMagicSword> swords(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const float* v = &values[static_cast<size_t>(mbPlayerSkill058::PARAM_NUM * k + 1)];
        swords[static_cast<size_t>(k)] = {v[0], v[1], Vector3(v[2], 0, v[3]), v[4], v[5], v[6]};
    }
    return swords;
}

}  // namespace MagicSwordKit

void mbPlayerSkillMagicSword::describe(Type<mbPlayerSkillMagicSword>& type) {
    type.link("m_ActionBase", &mbPlayerSkillMagicSword::m_ActionBase);
    type.link("m_BulletMan", &mbPlayerSkillMagicSword::m_BulletMan);
}

void mbPlayerSkillMagicSword::FirstFrame() {
    m_ActionBase = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_BulletMan = Ref<mbBulletMan>(SkillKit::bulletMan());
    MagicSwordKit::RemoveSwords(BULLET_LAUNCH_BASE_ID);
    // Without the action base, icon or bullet manager no sword is launched and no times are set,
    // but the old swords are already gone and BaseFirstFrame still runs.
    if (m_ActionBase && m_SkillIcon && m_BulletMan) {
        startRoutine(SkillAction());
        createStaffEffect();
        startRoutine(SeAction());
        const sTimes times = LaunchSwords();
        StandardSetUp(times.waitShot, times.coolDownTime);
    }
    BaseFirstFrame();
}

Routine mbPlayerSkillMagicSword::SkillAction() {
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    co_return;
}

Routine mbPlayerSkillMagicSword::SeAction() {
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_MAGICSWORD_on);
    co_await seconds(kSwingSoundDelay);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_MAGICSWORD_swing);
    // Looked up only after the delay, which gives LaunchSwords time to have launched. If there is
    // no sword yet, or it has no Eff_MagicSword, the closing sound is left out.
    auto sword = FirstSword();
    auto look = sword ? sword->getComponentInChildren<Eff_MagicSword>(true) : Ref<Eff_MagicSword>();
    if (!look) co_return;
    while (look && !look->_sordCloseSE) co_await nextFrame();
    // A sword taken away before its swing was over closes without a sound.
    if (look) Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_MAGICSWORD_end);
}

Ref<GameObject> mbPlayerSkillMagicSword::LaunchSword(const sMagicSword& s, float damageInterval) {
    if (!m_BulletMan) return nullptr;
    const GM::eElement element = m_ActionBase ? m_ActionBase->GetElement() : SkillKit::unitElement();
    if (auto* base = SkillKit::launchBase(BULLET_LAUNCH_BASE_ID)) {
        // The sword gets no speed of its own; its place comes from the offset that SetUpSword
        // gives to mbFollow.
        base->m_LaunchSpeed = 0;
        base->m_HitFrequency = damageInterval;
    }
    Ref<GameObject> anchor = m_BulletMan->m_PlayerObj;
    // The unit's shot collider is preferred as the anchor, and the unit object serves when there
    // is none.
    if (auto* party = SkillKit::playerMan(); party && anchor)
        if (auto collider = party->GetShotCollider(anchor)) anchor = collider;
    if (!anchor) return nullptr;
    auto sword = SkillKit::launchOn(*anchor, BULLET_LAUNCH_BASE_ID, 0, element, SkillKit::playIndex());
    MagicSwordKit::SetUpSword(sword, s);
    return sword;
}

// ---- MagicSword

void mbPlayerSkill024::describe(Type<mbPlayerSkill024>& type) {
    type.link("m_SwordObj", &mbPlayerSkill024::m_SwordObj);
}

mbPlayerSkillMagicSword::sTimes mbPlayerSkill024::LaunchSwords() {
    const cWizardEigenvalue& w = WizardTable();
    // Only scale and speed come from parameters; the other fields keep the defaults of
    // sMagicSword.
    sMagicSword one;
    one.scale = SkillKit::actionParam(0);
    one.speed = SkillKit::actionParam(1);
    m_SwordObj = LaunchSword(one, w.MAGIC_SWORD_DAMAGE_INTERVAL);
    return {w.MAGIC_SWORD_WAIT_SHOT, w.MAGIC_SWORD_COOL_DOWN_TIME};
}

// ---- MagicSword2

void mbPlayerSkill058::describe(Type<mbPlayerSkill058>& type) {
    type.field("m_SwordNum", &mbPlayerSkill058::m_SwordNum);
}

mbPlayerSkillMagicSword::sTimes mbPlayerSkill058::LaunchSwords() {
    std::vector<float> values(SkillKit::actionParamCount());
    for (size_t k = 0; k < values.size(); ++k) values[k] = SkillKit::actionParam(k);
    const std::vector<sMagicSword> swords = MagicSwordKit::SwordsOf(values);
    m_SwordNum = static_cast<int>(swords.size());
    // The slots must exist before the routines start, because SwordAction stores its sword by
    // index.
    m_SwordObj.assign(swords.size(), Ref<GameObject>());
    for (int k = 0; k < m_SwordNum; ++k) {
        const sMagicSword& s = swords[static_cast<size_t>(k)];
        // The fields are passed by value because swords is gone once this method returns, while a
        // routine may still be waiting.
        startRoutine(SwordAction(k, s.scale, s.speed, s.pos, s.angle, s.waitTime, s.pow));
    }
    const cWizardEigenvalue& w = WizardTable();
    return {w.MAGIC_SWORD2_WAIT_SHOT, w.MAGIC_SWORD2_COOL_DOWN_TIME};
}

Routine mbPlayerSkill058::SwordAction(int idx, float scale, float speed, Vector3 pos, float angle,
                                      float waitTime, float pow) {
    // Counts down in frame time, so a wait of 0.05 at 0.02 per frame takes 3 frames. A wait of
    // zero or less launches without a pause.
    for (float remaining = waitTime; remaining > 0;) {
        remaining -= SkillKit::frameTime();
        co_await nextFrame();
    }
    const sMagicSword s{scale, speed, pos, angle, waitTime, pow};
    auto sword = LaunchSword(s, WizardTable().MAGIC_SWORD2_DAMAGE_INTERVAL);
    // The index is checked against the current size, as the wait may lie between the start of the
    // routine and this store.
    if (idx >= 0 && idx < static_cast<int>(m_SwordObj.size())) m_SwordObj[static_cast<size_t>(idx)] = sword;
}

}  // namespace Braxo::Play
