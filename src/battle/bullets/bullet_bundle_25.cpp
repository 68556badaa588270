// The stab, mad-blood and bubble container.
#include "battle/bullets/bullet_bundle_25.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/effects/material_color.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/skills/skill_info.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

namespace {

// Falls back to the origin when there is no bullet manager.
Vector3 unitPos() {
    auto* man = mbBulletMan::Instance();
    return man ? man->m_PlayerPos : Vector3();
}

// Inactive children are included, so a part that is switched on later does not bring a live
// collider with it.
void switchCollidersOff(GameObject& obj) {
    for (const auto& collider : obj.getComponentsInChildren<Collider>(true)) collider->setEnabled(false);
}

// Gives a zero-based attribute: an element value of 3 becomes 2, and setColor adds the 1 back.
// Without a player manager the result is -1, which setColor turns into element value 0.
int elementOf(int unit) {
    auto player = mbPlayerMan::Instance();
    return player ? static_cast<int>(player->GetElement(unit)) - 1 : -1;
}

}  // namespace

void mbBulletBundle25::describe(Type<mbBulletBundle25>& type) {
    type.field("NotDestroyOnAgeOver", &mbBulletBundle25::NotDestroyOnAgeOver);
    type.field("m_NoFadeAxisX", &mbBulletBundle25::m_NoFadeAxisX);
    type.field("m_NoFadeAxisY", &mbBulletBundle25::m_NoFadeAxisY);
    type.field("m_NoFadeAxisZ", &mbBulletBundle25::m_NoFadeAxisZ);
    type.field("m_FollowUnit", &mbBulletBundle25::m_FollowUnit);
    type.field("m_StartScale", &mbBulletBundle25::m_StartScale);
}

// Looks at direct children and stops at the first one named "control", whether or not it holds the
// effect. A null object is ignored.
void mbBulletBundle25::SetObjectScale(GameObject* obj, float scale) {
    if (!obj) return;
    for (Transform* child : obj->transform().children()) {
        if (child->gameObject().name() != "control") continue;
        if (auto line = FindEffect(child->gameObject(), "Eff_MeteorLine"))
            SetEffectFloat(*line, "_effScale", scale);
        return;
    }
}

// The attribute is written before RunAwakeActively, so that call already finds the new element.
// Tints on inactive children are found too.
void mbBulletBundle25::setColor(GameObject* targetObj, GameObject* colorResourceObj, int atr) {
    if (!targetObj || !colorResourceObj || !colorResourceObj->getComponentInChildren<mbBulletBase>()) return;
    if (auto tint = targetObj->getComponentInChildren<Eff_MaterialColor>(true)) {
        tint->_attributeID = static_cast<GM::eElement>(atr + 1);
        tint->RunAwakeActively();
    }
}

void mbBulletBundle25::onStart() {
    StartBase();
    if (!mbBulletMan::Instance() || m_BulletWork.empty()) return;
    const cBulletWork& w = m_BulletWork.front();
    if (const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx)) m_LaunchSpeed = B->m_LaunchSpeed;
    m_GroupAlive = (w.m_SerialNo & 0xFF) == 0 ? 1 : 0;
    // For a bullet that rides with the unit, m_BasePos stores the offset from the unit, with world
    // z kept in the vector's y. onUpdate integrates this offset and adds the unit's current place
    // each frame.
    if (m_FollowUnit) {
        const Vector3 d = transform().position() - unitPos();
        m_BulletWork.front().m_BasePos = Vector2(d.x, d.z);
    }
    // The party table replaces the header's default alpha when it is available; otherwise 0.1
    // stays.
    if (auto player = mbPlayerMan::Instance(); player && player->etc())
        SHOT_NON_ENTITY_ALPHA = player->etc()->SHOT_NON_ENTITY_ALPHA;
}

// Places the stab from scratch each frame as unit place plus offset plus thrust length, instead of
// adding to the last position. That way the unit's own movement carries the stab along. The
// argument is the frame time already scaled by the slow field.
void mbBulletBundle25::Stab(float a) {
    cBulletWork& w = m_BulletWork.front();
    auto player = mbPlayerMan::Instance();
    const Vector3 P = unitPos();
    float alpha = SHOT_NON_ENTITY_ALPHA;
    // A set m_TargetLost acts here as a request to begin. The block takes the offset, the playing
    // unit and the matching pair of curves once, then clears the flag so later frames keep them.
    if (w.m_TargetLost) {
        const Vector3 d = transform().position() - P;
        w.m_BasePos = Vector2(d.x, d.z);
        w.m_TargetLost = false;
        m_PlayIndex = player ? player->PlayIndex() : 0;
        const auto night = player ? player->nightwalker() : nullptr;
        const auto shot = player && player->Param() ? player->Param()->shotKind : GM::ePlayerShot::None;
        isNightwalkerStab1 = night && cCalc::CheckPlayerShot(shot, night->NIGHTWALKER02_LIKE_ID);
        isNightwalkerStab2 = night && cCalc::CheckPlayerShot(shot, night->NIGHTWALKER04_LIKE_ID);
        m_MoveLength = 0;
        m_LastPlayerPos = P;
        m_StabOn = true;
    }
    Vector3 Q = m_LastPlayerPos;
    // The stab follows the unit as long as the unit that started it is the one in play. After a
    // switch of units it stays tied to the last place recorded for its owner, instead of jumping
    // to the new one.
    if (player && m_PlayIndex == player->PlayIndex()) {
        Q = P;
        m_LastPlayerPos = P;
    }
    if (w.m_Age < w.m_SubstantiationTime) {
        transform().setPosition(Vector3(Q.x + w.m_BasePos.x, 0, Q.z + w.m_BasePos.y));
    } else {
        const float span = w.m_LifeTime - w.m_SubstantiationTime;
        // Progress through the thrust, from 0 to 1. With a start at 0.4, a lifetime of 1.0 and an
        // age of 0.7, t is 0.5. An empty span counts as finished, which avoids a division by zero.
        const float t = span > 0 ? (w.m_Age - w.m_SubstantiationTime) / span : 1;
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        // Without a launch base the thrust speed is 0, so the stab stays at its offset.
        float speed = B ? B->m_AccelValAfterLaunch : 0;
        const auto night = player ? player->nightwalker() : nullptr;
        if (night && isNightwalkerStab1) {
            alpha = night->NIGHTWALKER02_ALPHA.Evaluate(t);
            speed *= night->NIGHTWALKER02_SPEED.Evaluate(t);
        } else if (night && isNightwalkerStab2) {
            alpha = night->NIGHTWALKER04_ALPHA.Evaluate(t);
            speed *= night->NIGHTWALKER04_SPEED.Evaluate(t);
        }
        // Once the second half of the thrust is translucent, the colliders go off and the stab is
        // just a picture. m_StabOn keeps this to a single pass over the children.
        if (alpha < 1 && t > 0.5f && m_StabOn) {
            switchCollidersOff(gameObject());
            m_StabOn = false;
        }
        // The length is accumulated separately because the speed curve varies; position is derived
        // from it, with angle 0 along x and 90 along z.
        m_MoveLength += a * speed;
        transform().setPosition(Vector3(Q.x + w.m_BasePos.x + std::cos(Rad(w.m_Angle)) * m_MoveLength, 0,
                                        Q.z + w.m_BasePos.y + std::sin(Rad(w.m_Angle)) * m_MoveLength));
    }
    for (const auto& renderer : gameObject().getComponentsInChildren<MeshRenderer>(true)) {
        if (auto material = renderer->material()) {
            Color c = material->color();
            c.a = alpha;
            material->setColor(c);
        }
    }
    if (w.m_EnterSlow > 0) --w.m_EnterSlow;
}

// Runs on plain frame time, so a slow field does not stretch the hit, recovery and end waits. The
// start and lock-on states take the default branch and return false, which lets the common motion
// go on; the other states hold the bullet still.
bool mbBulletBundle25::MadBlood(float dt) {
    cBulletWork& w = m_BulletWork.front();
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    switch (m_MadBloodState) {
        case MAD_BLOOD_STATE_END:
            if (m_MadBloodFadeCount > 0) m_MadBloodFadeCount -= dt;
            // Setting life to 0 hands over to the fade branch of onUpdate, which takes it up on
            // the next frame because it runs before this method.
            if (m_MadBloodFadeCount <= 0 && w.m_Life > 0) w.m_Life = 0;
            return true;
        case MAD_BLOOD_STATE_RECOVERY: {
            if (w.m_Life < 1) return true;
            // The state moves on before the heal, so the unit is healed once per bullet.
            m_MadBloodState = MAD_BLOOD_STATE_END;
            const size_t layer = static_cast<size_t>(eCollisionLayer::EFFECT);
            GameObject* effects =
                man && layer < man->m_LayersObj.size() ? man->m_LayersObj[layer].get() : nullptr;
            bool showing = false;
            if (effects) {
                for (Transform* child : effects->transform().children()) {
                    auto base = child->gameObject().getComponentInChildren<mbBulletBase>();
                    // Effect 6031 marks a heal display that is already running. A second bullet
                    // then adds no further effect or sound, but its heal below still takes place.
                    if (base && base->m_ID == 6031) showing = true;
                }
            }
            if (!showing && effects && man->m_PlayerObj) {
                if (auto original = man->GetSkillOrg(m_MadBloodHealIdx)) {
                    auto made = instantiate(*original, man->m_PlayerObj->transform().position(),
                                            Quaternion::identity(), &effects->transform());
                    if (made) {
                        // The effect lives under the effect layer and copies the unit's place
                        // through mbFollow, so it is not a child of the unit. It is destroyed
                        // after MAD_BLOOD_HEAL_LIFE_TIME, which is 1.5 seconds.
                        auto follow = made->addComponent<mbFollow>();
                        follow->m_TargetObj = man->m_PlayerObj;
                        follow->m_TargetIsPlayer = true;
                        follow->m_ChangeMode = mbFollow::eChangeMode::Follow;
                        destroy(made, MAD_BLOOD_HEAL_LIFE_TIME);
                    }
                }
                Sys::cSe::PlayOneShot(Sys::eSeId::PL_HEALER_heal);
            }
            m_MadBloodFadeCount = MAD_BLOOD_FADE_TIME;
            if (player) player->HealByRate(m_MadBloodRecoveryRate, player->PlayIndex(), nullptr);
            return true;
        }
        case MAD_BLOOD_STATE_HIT:
            // The bullet stays in the hit state until the timer has passed m_MadBloodTimeHit, then
            // starts its end animation and loses its colliders. The heal follows on the next
            // frame, through the recovery state.
            if (m_MadBloodHitTimer <= m_MadBloodTimeHit) {
                m_MadBloodHitTimer += dt;
            } else {
                m_MadBloodState = MAD_BLOOD_STATE_RECOVERY;
                if (auto animator = gameObject().getComponentInChildren<Animator>())
                    animator->setTrigger("End");
                Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_LUSTBLOOD_change);
                switchCollidersOff(gameObject());
            }
            return true;
        default: {
            const Vector3 p = transform().position();
            // Leaving the field ends the bullet by taking its life rather than destroying it here,
            // so the usual end path in onUpdate still runs.
            if (w.m_Life > 0 && (p.z > OUT_VAL_Z_PLUS || p.z < OUT_VAL_Z_MINUS || p.x < OUT_VAL_X_MINUS ||
                                 p.x > OUT_VAL_X_PLUS))
                w.m_Life = 0;
            return false;
        }
    }
}

// The order matters: a stab is placed first, then fading and the end of life are settled, and the
// common motion comes last. Age, fade and motion use the slowed step a.
void mbBulletBundle25::onUpdate() {
    UpdateBase();
    if (!mbBulletMan::Instance() || m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    const float dt = gameTime().deltaTime();
    const float f = w.m_AttackIndex == 0 && w.m_EnterSlow > 1 ? SLOW_FIELD_SPEED : 1;
    const float a = dt * f;
    w.m_Age += a;
    const bool stab = m_ShotType == eShotType::NIGHTWALKER_STAB;
    if (stab) Stab(a);

    if (w.m_Fade > 0) {
        w.m_Fade = clamp01(w.m_Fade - a * m_FadeOutSpeed);
        const Vector3 s = transform().localScale();
        const float k = w.m_Fade * m_StartScale;
        // An axis marked as not fading keeps its present scale, so a long shape can, for example,
        // get thinner without getting shorter.
        transform().setLocalScale(
            Vector3(m_NoFadeAxisX ? s.x : k, m_NoFadeAxisY ? s.y : k, m_NoFadeAxisZ ? s.z : k));
        if (w.m_Fade <= 0) {
            w.m_Fade = -1;
            destroy(object(), 0.01f);
        }
    } else if (w.m_Fade == 0) {
        const bool aged = w.m_Age >= w.m_LifeTime;
        // Running out of time triggers the ascension, while a loss of life alone does not. Fade
        // leaves 0 in the same pass, so the volley is fired once.
        if (aged) OnAscensionBullet(0);
        if (aged || w.m_Life == 0) {
            w.m_Fade = 1;
            switchCollidersOff(gameObject());
            // By default the bullet vanishes at once: zero scale, fade -1 and destruction. With
            // NotDestroyOnAgeOver set, fade stays at 1 and the branch above shrinks it over the
            // following frames.
            if (!NotDestroyOnAgeOver) {
                transform().setLocalScale(Vector3());
                w.m_Fade = -1;
                destroy(object(), 0.01f);
            }
            m_GroupAlive = 0;
        }
    }
    // A stab has placed itself; the common motion below still counts down its slow field and turns it.
    if (w.m_EnterSlow > 0) --w.m_EnterSlow;
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    float speed = m_LaunchSpeed;
    if (m_Grow && w.m_Age * m_GrowSpeed < 4) speed *= clamp01(w.m_Age * m_GrowSpeed);
    bool changed = false;
    if (B) speed = Accelerate(*B, speed, w.m_Age, changed);
    if (m_ShotType == eShotType::MAD_BLOOD && MadBlood(dt)) return;

    const float startAngle = w.m_Angle;
    float ahead = 0;
    if (B && B->m_TurningRotation != 0) {
        const float b = w.m_AttackIndex == 0 && w.m_EnterSlow >= 1 ? a * f : a;
        const float t = w.m_Age - B->m_TimeChangeDirection;
        // Turning is confined to a window that opens at m_TimeChangeDirection and lasts for
        // m_TurningTimer.
        if (t >= 0 && t <= B->m_TurningTimer) {
            float r = B->m_TurningRotation;
            // This detects the first frame inside the window. With a step of 0.02 and t at 0.01
            // the start was crossed just now, so the tiny sub-timer forces a turn at once and the
            // additional rotation is applied to this one step.
            if (b > t) {
                w.m_SubTimer = 0.0001f;
                r += B->m_TurningAddRotation;
            }
            float s = w.m_SubTimer - b;
            if (s <= 0) {
                // A turning rate below one frame means smooth turning, with r taken as degrees per
                // sixtieth of a second: r of 2 and b of 1/30 give 4 degrees. A longer rate turns
                // by the whole r each time the interval runs out.
                const float step = B->m_TurningRate < ONE_FRAME ? b * 60 * r : r;
                if (B->m_TurningRate < ONE_FRAME) ahead = step;
                if (B->m_GuidanceSwitch) {
                    // A mad-blood bullet searches once, in its start state, and moves to lock-on
                    // even if nothing was found; it then flies on without homing. Other bullets
                    // search again at each turning step while they hold no target.
                    const bool searching = m_ShotType == eShotType::MAD_BLOOD
                                               ? m_MadBloodState == MAD_BLOOD_STATE_START
                                               : !w.m_TargetObj;
                    if (m_ShotType == eShotType::MAD_BLOOD && m_MadBloodState == MAD_BLOOD_STATE_HIT)
                        w.m_TargetLost = true;
                    if (searching) {
                        Vector3 offset;
                        w.m_TargetObj = cCalc::GetNearestTarget(transform().position(), offset, 0);
                        w.m_TargetLost = !w.m_TargetObj;
                        if (m_ShotType == eShotType::MAD_BLOOD) m_MadBloodState = MAD_BLOOD_STATE_LOCKON;
                    }
                    if (!w.m_TargetLost && w.m_TargetObj) {
                        auto root = mbInfo::GetRootObject(w.m_TargetObj);
                        // The health is read from the target's root object, so a dead target no
                        // longer steers the bullet although the reference is still held.
                        if (root && cCalc::GetHP(root) > 0 &&
                            Home(w.m_Angle,
                                 AngleTo(transform().position(), w.m_TargetObj->transform().position()),
                                 step))
                            changed = true;
                    }
                } else {
                    w.m_Angle = WrapOnce(w.m_Angle + step);
                    changed = true;
                }
                // The interval is added to the remainder instead of replacing it, so overshoot is
                // not lost: -0.005 plus a rate of 0.1 leaves 0.095, and the average rhythm holds.
                s += B->m_TurningRate;
            }
            w.m_SubTimer = s;
        }
    }
    Vector3 velocity;
    if (changed || (w.m_AttackIndex == 0 && w.m_EnterSlow > 0)) {
        const float heading = w.m_Angle + ahead;
        velocity = Dir(heading) * speed;
        // The model's yaw runs opposite to the flight angle: heading 90 gives yaw 0 and heading 0
        // gives yaw 90. On frames with no change the existing rotation is left alone.
        transform().setLocalRotation(Quaternion::euler(0, 90 - heading, 0));
    } else {
        velocity = Dir(startAngle) * speed;
    }
    if (m_FollowUnit) {
        // The offset moves, not the world position, so the bullet's own flight and the unit's
        // movement add up.
        w.m_BasePos += Vector2(velocity.x, velocity.z) * a;
        const Vector3 P = unitPos();
        transform().setPosition(Vector3(w.m_BasePos.x + P.x, 0, w.m_BasePos.y + P.z));
    } else {
        transform().setPosition(transform().position() + velocity * a);
    }
}

// Applies to the magic bubble alone; other ids return at once. The size of the index table is
// checked because an entry of it is read below to find the launch base. The burst sound plays even
// if the launch then yields nothing.
void mbBulletBundle25::OnDestroyBullet(int, Vector3 pos, const Ref<mbInfo>&) {
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    if (m_ID != MAGIC_BUBBLE_ID || !man || man->m_BaseIndex.size() != mbBulletMan::BASE_INDEX_NUM ||
        m_BulletWork.empty())
        return;
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_MAGICSHABON_burst);
    const int base = man->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT] + mbBulletMan::WIZARD_MAGIC_BUBBLE_BOMB;
    const int u = m_BulletWork.front().m_EntryTableIndex;
    auto made =
        man->LaunchBullet(pos, base, 0, elementOf(u), mbBulletMan::eBulletType::PLAYER_SHOT, 0, u, 3, 0, 0);
    if (!made) return;
    if (auto info = made->getComponentInChildren<mbSkillInfo>()) {
        // The blast is credited to the unit that fired the bubble and counted as its first skill.
        info->m_PlayerIndex = u;
        info->m_AttackType = mbPlayerActionBase::eAttackType::SKILL1;
    }
    made->transform().setPosition(pos);
    // The unit's fifth action parameter sizes the blast; a bad unit index or a short list leaves
    // 1.
    float scale = 1;
    if (player && u >= 0 && u < static_cast<int>(player->m_PlayerInfo.size()) &&
        player->m_PlayerInfo[static_cast<size_t>(u)]) {
        const auto& p = player->m_PlayerInfo[static_cast<size_t>(u)]->actionParam;
        if (p.size() > 4) scale = p[4];
    }
    if (auto container = made->getComponentInChildren<mbBulletBase>()) {
        container->m_EmitRemain = 5000;
        // The parameter is a diameter, so a scale of 3 gives a radius of 1.5. The effect gets the
        // same number below, which keeps the visible blast and its collider in step.
        if (!container->m_Colliders.empty())
            container->m_Colliders.front() = cBulletCollider(Vector3(), scale * 0.5f);
    }
    SetObjectScale(made.get(), scale);
    setColor(made.get(), made.get(), elementOf(u));
}

// Called from onUpdate when the bubble's time is up. It fires a shot from the bubble's last place,
// using a different launch base from the burst, with the same guards and the same unit and
// element.
void mbBulletBundle25::OnAscensionBullet(int) {
    auto* man = mbBulletMan::Instance();
    if (m_ID != MAGIC_BUBBLE_ID || !man || man->m_BaseIndex.size() != mbBulletMan::BASE_INDEX_NUM ||
        m_BulletWork.empty())
        return;
    const int base =
        man->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT] + mbBulletMan::WIZARD_MAGIC_BUBBLE_RUPTURE;
    const int u = m_BulletWork.front().m_EntryTableIndex;
    const Vector3 one[] = {transform().position()};
    man->LaunchShot(one, {}, base, 0, elementOf(u), u, 3, 1000, 0);
}

}  // namespace Braxo::Play
