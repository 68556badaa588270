/*
 * Fills the skill gauge from 0 to 1 over time and mirrors it on the button's bar and on a second
 * gauge spawned at the unit. onStart spawns that second gauge and runs one update; after that
 * onUpdate takes the current speed from fillSpeed, raises m_Rate and has SetValue push it to both
 * displays. A change of m_Rate made between updates is noticed by comparing it with m_LastRate.
 * The timed full-charge announcement runs as a routine guarded by m_FullChargeAction, while
 * FullCharge jumps straight to full without it.
 */
#include "battle/hud/ui_skill_icon.h"
#include "battle/effects/follow.h"
#include "battle/effects/material_color.h"
#include "battle/effects/skill_effects.h"

#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/seals.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/render/renderer.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

namespace {

constexpr float kShortestSkillFill = 0.01f;

// A negative play index becomes 0, since the cast would wrap it to a huge slot; the upper end is
// left to the callers' size checks.
size_t playIndex(const mbPlayerMan& player) {
    return static_cast<size_t>(std::max(player.PlayIndex(), 0));
}

}  // namespace

void mbUISkillIcon::describe(Type<mbUISkillIcon>& type) {
    type.field("m_Rate", &mbUISkillIcon::m_Rate);
    type.field("m_CoolSpeed", &mbUISkillIcon::m_CoolSpeed);
    type.field("m_TargetPos", &mbUISkillIcon::m_TargetPos);
}

float mbUISkillIcon::fillSpeed() const {
    auto player = mbPlayerMan::Instance();
    if (!player) return m_CoolSpeed;
    const int i = player->PlayIndex();
    const size_t slot = playIndex(*player);
    const float unitFactor = slot < player->m_PlayerInfo.size() && player->m_PlayerInfo[slot]
                                 ? player->m_PlayerInfo[slot]->coolSpeed1
                                 : 1.0f;
    float speed = (1 + player->SkillCoolDownAddScale(i)) * m_CoolSpeed * player->PowerOrbRate() *
                  player->SkillDownTimePassiveSkillEffect(i) * unitFactor;
    speed /= hud::curseOfDork(*player);
    const float shorter = player->SkillCoolDownReduceTime(i);
    // Takes `shorter` seconds off the fill time, so it must follow the other factors: at speed 0.1
    // (10 s) with 2 s off, 0.1 / 0.8 = 0.125, which is 8 s. The floor keeps the divisor positive
    // when the cut is as long as the whole fill.
    if (shorter > 0) speed /= std::max(1 - speed * shorter, kShortestSkillFill);
    return speed;
}

void mbUISkillIcon::SetSkillCount() {
    auto player = mbPlayerMan::Instance();
    if (!player || !m_SkillGaugeObj) return;
    const size_t i = playIndex(*player);
    if (i >= player->m_SkillCountMax.size() || player->m_SkillCountMax[i] < 1) return;
    if (auto anim = hud::animatorOf(m_SkillGaugeObj))
        anim->setInteger("Number", player->m_SkillCountMax[i] - player->m_SkillCount[i]);
}

void mbUISkillIcon::SetValue() {
    const float v = clamp01(m_Rate);
    if (auto player = mbPlayerMan::Instance()) {
        const size_t i = playIndex(*player);
        // Uses come back only once all are spent and the gauge is full again; SetSkillCount then
        // shows the full number.
        if (v == 1 && i < player->m_SkillCountMax.size() && player->m_SkillCountMax[i] > 1 &&
            player->m_SkillCount[i] >= player->m_SkillCountMax[i]) {
            player->m_SkillCount[i] = 0;
            SetSkillCount();
        }
    }
    if (m_Bar)
        if (auto image = m_Bar->getComponent<Picture>()) image->setFillAmount(v);
    if (auto* delay = m_SkillDelayTime.get()) delay->_directVU = v * delay->_UVMmax;
    if (m_SkillGaugeObj)
        if (auto mesh = m_SkillGaugeObj->getComponentInChildren<MeshRenderer>(true)) {
            const bool shown = v < 1;
            if (mesh->enabled() != shown) mesh->setEnabled(shown);
        }
}

void mbUISkillIcon::FullChargeEffect() {
    SetValue();
    if (m_Rate != 1) return;
    hud::trigger(hud::animatorOf(object()), "FullTank");
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_skill_active);
    if (auto player = mbPlayerMan::Instance()) player->SkillFullCharge();
}

void mbUISkillIcon::FullCharge() {
    if (m_Rate >= 1) return;
    m_Rate = 1;
    FullChargeEffect();
}

// The flag stays set through both waits, so onUpdate can't start a second announcement meanwhile.
Routine mbUISkillIcon::FullChargeAction(float waitTime) {
    m_FullChargeAction = true;
    co_await seconds(waitTime);
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_skill_active);
    if (auto player = mbPlayerMan::Instance()) player->SkillFullCharge();
    co_await seconds(FULL_CHARGE_WAIT);
    m_FullChargeAction = false;
}

// Returns the full fill time at the current speed, with `remain` as the unfilled part of it: rate
// 0.4 at speed 0.125 gives 4.8 of 8 s. `base` leaves out the power orb, the curse and the flat
// time cut. A zero speed yields 0 instead of a division by zero.
float mbUISkillIcon::GetCooldownTime(float& remain, float& base) const {
    auto player = mbPlayerMan::Instance();
    float plain = m_CoolSpeed;
    if (player) {
        const int i = player->PlayIndex();
        const size_t slot = playIndex(*player);
        const float unitFactor = slot < player->m_PlayerInfo.size() && player->m_PlayerInfo[slot]
                                     ? player->m_PlayerInfo[slot]->coolSpeed1
                                     : 1.0f;
        plain = (1 + player->SkillCoolDownAddScale(i)) * m_CoolSpeed *
                player->SkillDownTimePassiveSkillEffect(i) * unitFactor;
    }
    base = plain != 0 ? 1 / plain : 0.0f;
    const float speed = fillSpeed();
    remain = speed != 0 ? (1 - m_Rate) / speed : 0.0f;
    return speed != 0 ? 1 / speed : 0.0f;
}

void mbUISkillIcon::onStart() {
    m_Sealed = false;
    if (m_Rate == 1) hud::trigger(hud::animatorOf(object()), "FullChange");
    auto player = mbPlayerMan::Instance();
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (player && player->SkillGaugeOrg() && bullets && bullets->m_PlayerObj) {
        Ref<GameObject> collider = player->GetShotCollider(bullets->m_PlayerObj);
        const Vector3 at =
            collider ? collider->transform().position() : bullets->m_PlayerObj->transform().position();
        m_SkillGaugeObj = instantiate(*player->SkillGaugeOrg(), at, Quaternion::identity());
        const size_t effect = static_cast<size_t>(eCollisionLayer::EFFECT);
        if (m_SkillGaugeObj && effect < bullets->m_LayersObj.size() && bullets->m_LayersObj[effect])
            m_SkillGaugeObj->transform().setParent(&bullets->m_LayersObj[effect]->transform(), true);
        if (m_SkillGaugeObj) {
            if (auto tint = m_SkillGaugeObj->getComponentInChildren<Eff_MaterialColor>(true))
                tint->_attributeID = player->GetElement(player->PlayIndex());
            if (auto follow = m_SkillGaugeObj->getComponentInChildren<mbFollow>(true))
                follow->m_TargetObj = collider;
            m_SkillDelayTime = m_SkillGaugeObj->getComponentInChildren<Eff_SkillDelayTime>(true);
        }
        // Must come after the spawn, because it returns at once without a gauge object.
        SetSkillCount();
    }
    onUpdate();
}

void mbUISkillIcon::onUpdate() {
    // m_LastRate is stored at the end of each update, so the gauge's own filling doesn't count as
    // a change here. A drop from exactly 1 plays the use animation, other changes the plain one.
    if (m_Rate != m_LastRate && m_Rate < 1)
        hud::trigger(hud::animatorOf(object()), m_LastRate == 1 ? "SkillUse" : "Change");
    auto player = mbPlayerMan::Instance();
    if (m_Rate < 1 && player && player->HP() > 0) {
        const float speed = fillSpeed();
        // A seal empties the gauge rather than pausing it, so filling restarts from 0 afterwards.
        const float fill = m_Sealed ? 0.0f : clamp01(m_Rate + speed * hud::deltaTime());
        const float early = EtcTable().SKILL_FULL_TIME;
        // A negative value announces that many seconds before the gauge is full: with -0.3 and
        // speed 0.1, from rate 0.97 on. Zero or more delays the announcement after the fill
        // instead.
        if (early < 0) {
            if (!m_FullChargeAction && m_Rate - speed * early >= 1) startRoutine(FullChargeAction(0));
        } else if (fill == 1 && !m_FullChargeAction) {
            startRoutine(FullChargeAction(early));
        }
        m_Rate = fill;
        SetValue();
    }
    if (m_Rate >= 1) {
        m_Rate = 1;
        if (m_LastRate != 1) SetValue();
    }
    m_LastRate = m_Rate;
}

void mbUISkillIcon::onDestroy() {
    // The gauge at the unit belongs to this button; a change replaces both.
    if (m_SkillGaugeObj) destroy(m_SkillGaugeObj);
}

}  // namespace Braxo::Play
