/*
 * Runs the bomb gauge: onUpdate raises m_Rate towards 1, and the button's animation and the unit's
 * shine change when the gauge becomes full or leaves full. A use shows up here only as a drop of
 * m_Rate from 1, found by comparing it with m_LastRate, so m_LastRate has to be stored at the end
 * of each update. The timed, full and partial charges all meet in FullChargeEffect.
 */
#include "battle/hud/ui_bomb_icon.h"

#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/particle_helpers.h"
#include "battle/hud/hud_util.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"
#include "engine/ui/slider.h"

namespace Braxo::Play {

namespace {

constexpr float kAccessoryReductionScale = 0.001f;  // the accessory rate is in thousandths of a second
constexpr float kShortestFill = 0.01f;              // of the fill time

// The fill speed after the accessory's reduction of the fill time.
float reduced(float speed, float accessory) {
    if (accessory <= 0) return speed;
    // Shortens the fill time 1 / speed by accessory / 1000 seconds. At speed 0.1 and accessory
    // 2000, 10 seconds become 8: 0.1 / (1 - 0.2) = 0.125. The lower bound keeps the divisor above
    // 0.
    return speed / std::max(1 - kAccessoryReductionScale * speed * accessory, kShortestFill);
}

// The bomb-ready shine of the unit on the field.
void setBombShine(bool on) {
    auto* bullets = mbBulletMan::Instance();
    if (!bullets || !bullets->m_PlayerObj) return;
    if (auto look = bullets->m_PlayerObj->getComponentInChildren<Eff_PlayerMaterialAction>(true))
        look->_bomShine = on;
}

}  // namespace

void mbUIBombIcon::describe(Type<mbUIBombIcon>& type) {
    type.field("m_Rate", &mbUIBombIcon::m_Rate);
    type.field("m_CoolSpeed", &mbUIBombIcon::m_CoolSpeed);
    type.field("m_TargetPos", &mbUIBombIcon::m_TargetPos);
}

void mbUIBombIcon::SetValue() {
    if (!m_Bar) return;
    if (auto slider = m_Bar->getComponent<Slider>()) slider->setValue(m_Rate);
}

void mbUIBombIcon::FullChargeEffect() {
    SetValue();
    // Filling updates call this before the gauge is full too, so the signal waits for exactly 1,
    // which clamp01 yields at the top.
    if (m_Rate != 1) return;
    Ref<Animator> anim = hud::animatorOf(object());
    if (!anim) return;
    if (auto player = mbPlayerMan::Instance()) player->BombFullCharge();
    anim->setTrigger("FullTank");
    setBombShine(true);
}

void mbUIBombIcon::FullCharge() {
    if (m_Rate >= 1) return;
    m_Rate = 1;
    FullChargeEffect();
}

void mbUIBombIcon::PartialCharge(float addRate) {
    if (m_Rate >= 1) return;
    m_Rate = clamp01(m_Rate + addRate);
    if (m_Rate >= 1) FullChargeEffect();
}

float mbUIBombIcon::GetCooldownTime(float& remain, float& base) const {
    base = m_CoolSpeed != 0 ? 1 / m_CoolSpeed : 0.0f;
    auto player = mbPlayerMan::Instance();
    const int i = player ? player->PlayIndex() : 0;
    float speed = (player ? player->BombDownTimePassiveSkillEffect(i) : 1.0f) * m_CoolSpeed;
    if (player)
        speed = reduced(speed, player->GetAccessoryEffectRate(GM::eAccessoryEffect::BombChargeTimeReduce, i));
    // At rate 0.25 and a speed of 0.1 this gives 7.5 seconds; a speed of 0 gives 0 instead of a
    // division by zero.
    remain = speed != 0 ? (1 - m_Rate) / speed : 0.0f;
    return speed != 0 ? 1 / speed : 0.0f;
}

void mbUIBombIcon::onStart() {
    if (Ref<Animator> anim = hud::animatorOf(object())) {
        anim->setTrigger(m_Rate < 1 ? "Change" : "FullChange");
        setBombShine(m_Rate >= 1);
    }
    // With both rates equal, the onUpdate below cannot take the starting rate for a use of the
    // bomb.
    m_LastRate = m_Rate;
    SetValue();
    onUpdate();
}

void mbUIBombIcon::onUpdate() {
    if (m_Rate != m_LastRate && m_LastRate == 1 && m_Rate < 1) {
        if (Ref<Animator> anim = hud::animatorOf(object())) {
            anim->setTrigger("BombUse");
            setBombShine(false);
        }
    }
    auto player = mbPlayerMan::Instance();
    if (m_Rate < 1 && player && player->HP() > 0) {
        const int i = player->PlayIndex();
        float speed = player->BombDownTimePassiveSkillEffect(i) * m_CoolSpeed;
        const float custom = player->GetCustomSkillRate(GM::eCustomSkillType::BombCoolSpeed, i);
        // A custom rate of 0.5 makes the fill 1.5 times as fast. It comes before the accessory,
        // whose reduction depends on the speed passed in.
        if (custom > 0) speed *= custom + 1;
        speed = reduced(speed, player->GetAccessoryEffectRate(GM::eAccessoryEffect::BombChargeTimeReduce, i));
        m_Rate = clamp01(m_Rate + speed * hud::deltaTime());
        FullChargeEffect();
    }
    // Also catches a rate that was set from elsewhere to 1 or more: it is cut to 1 and shown on
    // the slider.
    if (m_Rate >= 1) {
        m_Rate = 1;
        if (m_LastRate != 1) SetValue();
    }
    m_LastRate = m_Rate;
}

}  // namespace Braxo::Play
