/*
 * Moves bullets in fixed steps that catch up with each bullet's age, so a flight does not depend
 * on the frame rate. InitAction waits for the first volley and sets m_Initilized, and until then
 * onUpdate does nothing. Each pass then reads the particles, runs Step as often as a bullet's age
 * needs, sets its alpha and hands the buffer to Finish. Step in turn calls ChildVolley, which
 * launches further bullets through the bullet manager.
 */
#include "battle/bullets/bullet_bundle_01.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

namespace {

constexpr float STEP = 1.0f / 60.0f;

}  // namespace

void mbBulletBundle01::describe(Type<mbBulletBundle01>&) {}

void mbBulletBundle01::onStart() {
    startRoutine(InitAction());
    StartBase();
}

Routine mbBulletBundle01::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    Bind(*this);
    if (auto player = mbPlayerMan::Instance(); player && player->etc()) {
        const auto& etc = *player->etc();
        // The reciprocal is stored so that onUpdate can multiply for each hit bullet; a time of 0
        // keeps the default and avoids a division by zero.
        if (etc.BREAKABLE_BULLET_DAMAGE_TIME > 0) R_BULLET_DAMAGE_TIME = 1 / etc.BREAKABLE_BULLET_DAMAGE_TIME;
        SHOT_NON_ENTITY_ALPHA = etc.ENEMY_SHOT_NON_ENTITY_ALPHA;
    }
    m_Initilized = true;
    co_await nextFrame();
}

void mbBulletBundle01::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        destroy(object());
        return;
    }
    auto* hud = mbUIMan::Instance();
    const bool timeStop = hud && hud->m_TimeStop;
    const float dt = timeStop ? 0 : gameTime().deltaTime();
    const int records = static_cast<int>(m_BulletWork.size());
    bool anyLive = false;
    for (int i = 0; i < n && i < records; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        // Velocities change only on the two edges of a time stop: the first stopped pass saves and
        // clears them, the first running pass puts them back. m_LastTimeStop must therefore be
        // updated after the loop, once for all bullets.
        if (timeStop && !m_LastTimeStop) {
            w.m_StopVel = Vector2(p.velocity.x, p.velocity.z);
            p.velocity = Vector3();
        } else if (!timeStop && m_LastTimeStop) {
            p.velocity = Vector3(w.m_StopVel.x, 0, w.m_StopVel.y);
        }
        // A bullet whose life has reached 0 is removed at once, without a fade, together with its
        // target object.
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            if (w.m_TargetObj) destroy(w.m_TargetObj);
            w.m_TargetObj.reset();
            w.m_Fade = -1;
            Park(p);
            continue;
        }
        bool ending = false;
        if (w.m_Fade > 0) {
            // The fade counts passes, not seconds, and goes on during a time stop. At the default
            // m_FadeOutSpeed of 10 it drops by 1/6 a pass, so a bullet is gone after about six.
            w.m_Fade = clamp01(w.m_Fade - m_FadeOutSpeed / 60);
            p.startSize = w.m_Fade * w.m_Scale;
            if (w.m_Fade <= 0)
                w.m_Fade = -1;
            else
                anyLive = true;
            ending = true;
        } else if (w.m_Fade < 0) {
            continue;
        } else {
            anyLive = true;
        }
        w.m_Age += dt;
        // Runs the whole steps that fit before the new age and leaves the rest for the next pass.
        // With m_BaseAge 0 and m_Age 0.04 it steps at 0.0167 and 0.0333, and Step leaves m_BaseAge
        // at 0.0333. In a time stop the age stands still, so no step is due.
        for (float t = w.m_BaseAge + STEP; t < w.m_Age; t += STEP) Step(i, t, ending);

        float alpha = Blink(*this, w.m_Age);
        if (w.m_DamageCount > 0) {
            w.m_DamageCount = std::max(w.m_DamageCount - dt, 0.0f);
            // A fresh hit dims the bullet most and it recovers as the count runs out: with 0.05 s
            // left and a factor of 10, alpha is halved.
            alpha *= 1 - std::min(w.m_DamageCount * R_BULLET_DAMAGE_TIME, 1.0f);
        }
        if (w.m_Age < w.m_SubstantiationTime) alpha *= SHOT_NON_ENTITY_ALPHA;
        p.startColor.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);

        if (w.m_Fade == 0 && !cCalc::IsInCamera(Vector2(p.position.x, p.position.z), BULLET_RADIUS)) {
            w.m_Fade = 1;
            p.velocity = Vector3();
            if (w.m_TargetObj) destroy(w.m_TargetObj);
            w.m_TargetObj.reset();
        }
    }
    Finish(*this, n, anyLive);
    m_LastTimeStop = timeStop;
}

// Once `ending` is set, the remaining steps of the pass neither accelerate nor turn the bullet,
// but it still drifts along m_DeltaPos.
void mbBulletBundle01::Step(int i, float t, bool& ending) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    w.m_BaseAge = t;
    if (!ending && t >= w.m_LifeTime) {
        w.m_Fade = 1;
        ending = true;
    }
    // A simple bullet gets only a velocity here; its position is not written, and it returns
    // before the child volley.
    if (w.m_Simple) {
        p.velocity = Dir(w.m_Angle) * w.m_LaunchSpeed;
        return;
    }
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    if (!B) return;
    bool changed = false;
    float speed = B->m_LaunchSpeed;
    if (!ending) speed = Accelerate(*B, B->m_LaunchSpeed, t, changed);
    bool due = false;
    float h = 0;
    if (!ending && TurnWindow(w, *B, t, STEP, due, h)) {
        if (due) {
            bool turned;
            if (B->m_GuidanceSwitch) {
                auto* man = mbBulletMan::Instance();
                const Vector3 unit = man ? man->m_PlayerPos : Vector3();
                turned = Home(w.m_Angle, AngleTo(Vector3(w.m_BasePos.x, 0, w.m_BasePos.y), unit),
                              B->m_TurningRotation);
            } else {
                w.m_Angle = WrapOnce(w.m_Angle + B->m_TurningRotation);
                turned = true;
            }
            if (turned) {
                if (!m_IgnoreRotation) p.rotation = 90 - w.m_Angle;
                changed = true;
            }
        }
        EndTurn(w, *B, h, due);
    }
    // Kept before the velocity is overwritten below, because ChildVolley traces the parent's path
    // backwards with it.
    const Vector3 parentVel = p.velocity;
    // The base moves by the old displacement first, so a new speed or angle counts from this step
    // time onwards. m_DeltaPos is the way covered in one step: a speed of 6 gives 0.1.
    w.m_BasePos += w.m_DeltaPos;
    if (changed) w.m_DeltaPos = Vector2(std::cos(Rad(w.m_Angle)), std::sin(Rad(w.m_Angle))) * (speed / 60);
    // Only the last step of the pass writes to the particle, placing it ahead by the part of a
    // step still open: for m_Age 0.04 and t 0.0333 that is 0.4 of m_DeltaPos.
    if (t + STEP >= w.m_Age) {
        const Vector2 at = w.m_BasePos + w.m_DeltaPos * ((w.m_Age - t) * 60);
        p.position = Vector3(at.x, 0, at.y);
        p.velocity = Vector3(w.m_DeltaPos.x, 0, w.m_DeltaPos.y) * 60;
    }
    ChildVolley(i, t, parentVel);
}

// Finds the shot due in this step from the time alone, so no launch counter is kept in the record.
// For an interval of 0.1, a break count of 3 and a break interval of 0.5, a group cycle L lasts
// 0.7 and shots fall at 0, 0.1, 0.2, 0.7 and so on. At tau 0.81, c is 1, k is 1 and u is 0.01,
// which makes s 4, the fifth shot.
void mbBulletBundle01::ChildVolley(int i, float t, Vector3 parentVel) {
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    const cBulletLaunchPattern* P = B ? ChildPattern(*B) : nullptr;
    auto* man = mbBulletMan::Instance();
    if (!P || !man) return;
    const float tau = t - B->m_SpawnTime - P->m_WaitLaunch;
    const float I = P->m_LaunchInterval > 0 ? P->m_LaunchInterval : 1;
    const bool groups = P->m_BreakCount >= 1;
    const int G = groups ? P->m_BreakCount : P->m_LaunchNumber;
    // A pattern of no launches fires nothing.
    if (P->m_LaunchNumber < 1 || G < 1) return;
    // Groups whose cycle takes no time follow each other at the launch interval.
    float J = groups ? P->m_BreakInterval : I;
    if (J + I * static_cast<float>(G - 1) <= 0) J = I;
    const float L = J + I * static_cast<float>(G - 1);
    float limit = B->m_SpawnTime + P->m_WaitLaunch + I * static_cast<float>(P->m_LaunchNumber);
    if (groups) limit += (J - I) * static_cast<float>((P->m_LaunchNumber - 1) / P->m_BreakCount);
    if (tau < 0 || tau > limit) return;
    const int c = static_cast<int>(tau / L);
    int k = std::min(static_cast<int>((tau - static_cast<float>(c) * L) / I), G - 1);
    float u = tau - (static_cast<float>(c) * L + static_cast<float>(k) * I);
    if (u < 0 || u >= STEP) return;
    int s = c * G + k;
    // Every further shot moves u on by a positive interval or wraps to the next group, so the loop
    // ends once u leaves the step; the shot count bounds it as well.
    for (int guard = 0; s < P->m_LaunchNumber && guard <= P->m_LaunchNumber; ++guard) {
        if (!P->m_BulletLaunchBaseTable.empty()) {
            // The shot fell due u seconds ago, so it starts where the parent was then.
            const Vector3 q = Vector3(w.m_BasePos.x, 0, w.m_BasePos.y) - parentVel * u;
            if (man->IsInViewport(q)) {
                for (int base : P->m_BulletLaunchBaseTable) {
                    const cBulletLaunchBase* child = BaseOf(base);
                    if (!child) continue;
                    float offset = static_cast<float>(s) * P->m_RotateAngle;
                    if (child->m_SpawnRelative) offset += w.m_Angle + 90;
                    man->SpawnBullet(w.m_AimAngle, s == 0, gameObject(), q, base, offset, w.m_Element - 1,
                                     w.m_EntryTableIndex, w.m_AttackIndex);
                }
            }
        }
        ++k;
        u += P->m_LaunchInterval;
        if (k >= G) {
            k -= G;
            u += J - P->m_LaunchInterval;
        }
        if (u < 0 || u >= STEP) break;
        ++s;
    }
}

}  // namespace Braxo::Play
