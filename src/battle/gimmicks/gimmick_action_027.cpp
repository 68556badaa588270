/*
 * Runs a fire whose health sets its strength: the ratio of m_Health to m_Life drives both the
 * light values and the "Blend" animator parameter. SetParams fixes the ceiling, onStart resets the
 * timers and sorts the animators, and onUpdate recomputes light, crackle sound and removal every
 * frame. Damage moves health both ways, and zero health leaves the object in place, so a later hit
 * can light it again. m_PlaySe2 records that the crackle was requested, and both onUpdate and
 * onDestroy use it to end the sound.
 */
#include "battle/gimmicks/gimmick_action_027.h"

#include <algorithm>
#include <cmath>

#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/test_main.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
constexpr auto ACTION027_DAMAGE_SE = static_cast<Sys::eSeId>(6331);
constexpr auto CRACKLE_SE = static_cast<Sys::eSeId>(6341);
constexpr auto IGNITION_SE = static_cast<Sys::eSeId>(6342);
constexpr auto EXTINCTION_SE = static_cast<Sys::eSeId>(6343);
// Fallback area in viewport coordinates, reaching a little past the screen edge, for when the
// party's gimmick values are not available.
constexpr Rect DEFAULT_DISP_AREA{-0.1f, -0.1f, 1.2f, 1.15f};
}  // namespace

void mbGimmickAction027::SetParams(const std::vector<float>& vals) {
    m_Element = GM::eElement::Flame;
    // The floor of 1 keeps the health ratio defined and gives the clamp in Damage a valid range; a
    // parameter of 0 or -3 becomes 1.
    m_Life = m_Health = vals.empty() ? 1 : std::max<int64_t>(1, toLong(Param(vals, 0, 1)));
    m_Attack = vals.size() < 2 ? 1 : toLong(Param(vals, 1, 1));
    SetElementColor();
}

void mbGimmickAction027::onStart() {
    m_PlaySe2 = m_ViewIn = false;
    m_OutTime2 = m_LapTime = 0;
    mbGimmickActionBase::onStart();
    // Only the name tells the animators apart: "Control02" plays the hit reactions, and any other
    // one shows the fire's size.
    for (auto& anim : gameObject().getComponentsInChildren<Animator>(true)) {
        if (!anim) continue;
        if (anim->gameObject().name() == "Control02") {
            m_Anim2 = anim;
        } else {
            m_Anim1 = anim;
        }
    }
    if (auto a1 = m_Anim1.get()) a1->setFloat("Blend", m_Life > 0 ? float(m_Health) / float(m_Life) : 0);
    if (auto a2 = m_Anim2.get()) a2->setTrigger("None");
}

void mbGimmickAction027::HitPlayer(Ref<GameObject>) {
    startRoutine(HitAction());
}

// A negative val feeds the fire: with m_Life 3, health 1 and val -5, the sum 6 is clamped to 3.
// The sounds compare health before and after, so feeding a full fire is silent.
void mbGimmickAction027::Damage(int64_t val, int, bool, int, eAttackType) {
    const int64_t h0 = m_Health;
    m_Health = std::clamp<int64_t>(h0 - val, 0, m_Life);
    if (m_Health != h0) Sys::cSe::PlayOneShot(ACTION027_DAMAGE_SE);
    if (h0 == 0 && m_Health > 0) Sys::cSe::PlayOneShot(IGNITION_SE);
    if (h0 >= 1 && m_Health == 0) Sys::cSe::PlayOneShot(EXTINCTION_SE);
    // h0 is the health before the hit, so the blow that puts the fire out still shows "Aqua",
    // while further dousing of a dead fire shows nothing.
    if (auto a2 = m_Anim2.get(); a2 && (val < 1 || h0 > 0)) {
        a2->setTrigger(val < 1 ? "Flame" : "Aqua");
        m_FireCount = HIT_WAIT;
    }
    if (auto a1 = m_Anim1.get()) a1->setFloat("Blend", m_Life > 0 ? float(m_Health) / float(m_Life) : 0);
}

void mbGimmickAction027::onUpdate() {
    const float dt = gameTime().deltaTime();
    m_LapTime += dt;
    // The zero test keeps fmod from returning NaN. With m_CurveTime 1, a lap time of 2.25 samples
    // the curves at 0.25.
    float t = m_CurveTime > 0 ? std::fmod(m_LapTime, m_CurveTime) : 0;
    float a = m_ScaleOverHP.evaluate(m_Life > 0 ? float(m_Health) / float(m_Life) : 0);
    // Time moves along one noise axis while m_Perlin picks a separate row for radius and for blur,
    // so the two flicker independently.
    float noiseX = m_LapTime * m_QuakeSpeed;
    m_LightRadius =
        a * (perlinNoise(noiseX, m_Perlin.x) * m_PerlinScale.x + m_CurveRadius(t) * m_CurveScale.x);
    m_LightBlur = a * (perlinNoise(noiseX, m_Perlin.y) * m_PerlinScale.y + m_CurveBlur(t) * m_CurveScale.y);
    // Moves before the viewport test below, so that test sees this frame's position. The drift
    // halts during the HUD's time stop, while the light runs on plain game time.
    DriftWithMap();

    bool inside = false;
    if (m_c1) {
        Vector3 v = m_c1->worldToViewportPoint(transform().position());
        auto party = mbPlayerMan::Instance();
        Rect area = party && party->gimmick() ? party->gimmick()->BURNING_FIRE_DISP_AREA : DEFAULT_DISP_AREA;
        inside = area.contains({v.x, v.y});
    }
    auto main = mbTestMain::Instance();
    bool playing = main && main->IsPlay();
    auto eman = mbEntryMan::Instance();
    if (!m_PlaySe2 && inside && playing && m_Health >= 1) {
        if (eman) eman->PlaySe(CRACKLE_SE);
        m_PlaySe2 = true;
    } else if (m_PlaySe2 && (!playing || !inside || m_Health == 0)) {
        if (eman) eman->StopSe(CRACKLE_SE);
        m_PlaySe2 = false;
    }

    // The removal clock waits until the fire has been inside once, so one that starts outside the
    // area is kept. Absences add up: two of 0.5 s reach OVER_TIME.
    if (!m_ViewIn) {
        m_ViewIn = inside;
    } else if (!inside) {
        m_OutTime2 += dt;
        if (m_OutTime2 >= OVER_TIME) {
            destroy(object());
            return;
        }
    }
    if (m_FireCount > 0) {
        m_FireCount -= dt;
        if (m_FireCount < 0) {
            if (auto a2 = m_Anim2.get()) a2->setTrigger("None");
            m_FireCount = 0;
        }
    }
}

// Replaces the base version, so the crackle has to be stopped here if the object goes while it
// still plays.
void mbGimmickAction027::onDestroy() {
    if (m_PlaySe2) {
        if (auto eman = mbEntryMan::Instance()) eman->StopSe(CRACKLE_SE);
        m_PlaySe2 = false;
    }
}

void mbGimmickAction027::describe(Type<mbGimmickAction027>& type) {
    type.field("m_Perlin", &mbGimmickAction027::m_Perlin);
    type.field("m_PerlinScale", &mbGimmickAction027::m_PerlinScale);
    type.field("m_CurveScale", &mbGimmickAction027::m_CurveScale);
    type.field("m_QuakeSpeed", &mbGimmickAction027::m_QuakeSpeed);
    type.field("m_CurveTime", &mbGimmickAction027::m_CurveTime);
    type.field("m_LightRadius", &mbGimmickAction027::m_LightRadius);
    type.field("m_LightBlur", &mbGimmickAction027::m_LightBlur);
    type.field("m_LightRadiusRate", &mbGimmickAction027::m_LightRadiusRate);
    type.field("m_LightBlurRate", &mbGimmickAction027::m_LightBlurRate);
    type.field("m_FireCount", &mbGimmickAction027::m_FireCount);
}

}  // namespace Braxo::Play
