// The three particle movers: by the launch base's motion rules, with their own homing choices.
#include "battle/bullets/bullet_movers.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/enemy_action_base.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

namespace {

// Read afresh for each turn, so homing bullets follow the current position. Without a manager they
// head for a default-constructed point.
Vector3 moverUnitPos() {
    auto* man = mbBulletMan::Instance();
    return man ? man->m_PlayerPos : Vector3();
}

// The pass the three share: free slots, fading and parking; `alive` moves a live bullet and says
// whether the container's child volleys and blink apply.
template <class Alive>
void moverPass(mbBulletBase& c, float dt, Alive alive) {
    const int n = Read(c);
    // An empty container removes itself, and the pass ends before any record is touched.
    if (n == 0) {
        destroy(c.object());
        return;
    }
    bool counted = false;
    // Particles may outnumber the work records, and only those with a record are moved.
    const int records = std::min(n, static_cast<int>(c.m_BulletWork.size()));
    for (int i = 0; i < records; ++i) {
        Particle& p = c.m_Particles[static_cast<size_t>(i)];
        cBulletWork& w = c.m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        // m_Fade tells the state: 0 is alive, above 0 is fading, below 0 is finished. A record
        // whose life has dropped to 0 skips the fade and is parked at once.
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p);
            continue;
        }
        if (w.m_Fade > 0) {
            // A fading bullet counts only as long as FadeStep says so. Finish is told at the end
            // whether anything still counted.
            if (FadeStep(w, p, dt * c.m_FadeOutSpeed)) counted = true;
            continue;
        }
        if (w.m_Fade < 0) continue;
        counted = true;
        alive(i, p, w);
    }
    Finish(c, n, counted);
}

// Starts the fade instead of removing the particle; the following passes carry it out through
// FadeStep.
void death(mbBulletBase& c, int i, Particle& p, cBulletWork& w) {
    w.m_Fade = 1;
    p.velocity = c.GetDeathVelocity(i);
}

}  // namespace

void mbBulletBundle05::describe(Type<mbBulletBundle05>&) {}
void mbBulletBundle06::describe(Type<mbBulletBundle06>&) {}
void mbBulletBundle13::describe(Type<mbBulletBundle13>&) {}

void mbBulletBundle05::onStart() {
    startRoutine(InitAction());
    StartBase();
}
void mbBulletBundle06::onStart() {
    startRoutine(InitAction());
    StartBase();
}
void mbBulletBundle13::onStart() {
    startRoutine(InitAction());
    StartBase();
}

// Waits until something has been emitted before binding. m_Initilized is raised only after Bind,
// and onUpdate does nothing until then, so no pass runs on an unbound container.
Routine mbBulletBundle05::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    Bind(*this);
    m_Initilized = true;
    co_await nextFrame();
}

Routine mbBulletBundle06::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    Bind(*this);
    // One target slot per particle, parallel to m_Particles. onUpdate fills the slots as bullets
    // appear.
    m_targetEnemy.assign(m_Particles.size(), Ref<GameObject>());
    m_emitCountMemo = 0;
    m_Initilized = true;
    co_await nextFrame();
}

Routine mbBulletBundle13::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    Bind(*this);
    m_Initilized = true;
    co_await nextFrame();
}

void mbBulletBundle05::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const float dt = gameTime().deltaTime();
    moverPass(*this, dt, [&](int i, Particle& p, cBulletWork& w) {
        const float t = w.m_Age + dt;
        w.m_Age = t;
        if (t >= w.m_LifeTime) {
            death(*this, i, p, w);
            return;
        }
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        // Simple bullets and those without a launch base fly on with the velocity they have; only
        // age, blink and the field border still apply to them.
        if (!w.m_Simple && B) {
            bool changed = false;
            const float speed = Accelerate(*B, B->m_LaunchSpeed, t, changed);
            bool due = false;
            float h = 0;
            float ahead = 0;
            if (TurnWindow(w, *B, t, dt, due, h)) {
                if (due) {
                    const float step = TurnStep(*B, dt);
                    // With guidance the bullet turns towards the player position by at most what
                    // Home allows for this step. Without it the angle just spins on, and the comma
                    // expression reports a turn each time.
                    const bool turned = B->m_GuidanceSwitch
                                            ? Home(w.m_Angle, AngleTo(p.position, moverUnitPos()), step)
                                            : (w.m_Angle = WrapOnce(w.m_Angle + step), true);
                    if (turned) {
                        // Particle rotation runs against the flight angle: an angle of 90 gives 0
                        // and an angle of 0 gives 90.
                        if (!m_IgnoreRotation) p.rotation = 90 - w.m_Angle;
                        changed = true;
                    }
                    // For bases that turn at intervals shorter than a frame, the velocity leads by
                    // one step. The lead is not stored in m_Angle, so it does not add up.
                    if (B->m_TurningRate < ONE_FRAME) ahead = step;
                }
                EndTurn(w, *B, h, due);
            }
            // Velocity is rewritten only after a change of speed or angle; otherwise the particle
            // keeps its own.
            if (changed) p.velocity = Dir(w.m_Angle + ahead) * speed;
            ChildSeries(*this, w, p.position, t, dt, false);
        }
        BlinkAlpha(*this, p, t);
        if (OffField(p.position)) death(*this, i, p, w);
    });
}

// Picks the enemy nearest to the player object, not to the bullet, so bullets that appear in the
// same frame share one target.
Ref<GameObject> mbBulletBundle06::getTargetEnemy() const {
    auto* man = mbBulletMan::Instance();
    if (!man || !man->m_PlayerObj) return {};
    const size_t layer = static_cast<size_t>(eCollisionLayer::ENEMY);
    if (layer >= man->m_LayersObj.size() || !man->m_LayersObj[layer]) return {};
    const Vector3 from = man->m_PlayerObj->transform().position();
    Ref<GameObject> best;
    // Also the reach of the search: an enemy at a distance of 52 or more is never chosen.
    float nearest = 52;
    for (Transform* child : man->m_LayersObj[layer]->transform().children()) {
        GameObject& obj = child->gameObject();
        auto enemy = obj.getComponent<mbEnemyActionBase>();
        // Ordinary enemies need health and an id of at least 1, while an object with a boss
        // component below it qualifies without these checks.
        const bool ok = (enemy && enemy->m_Health >= 1 && enemy->m_Id >= 1) ||
                        obj.getComponentInChildren<mbBossActionBase>();
        if (!ok) continue;
        const float d = (child->position() - from).magnitude();
        if (d < nearest) {
            nearest = d;
            best = Ref<GameObject>(&obj);
        }
    }
    return best;
}

void mbBulletBundle06::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const float dt = gameTime().deltaTime();
    if (m_Shuriken) {
        const int n = static_cast<int>(m_Shuriken->particleCount());
        // Targets are picked once, when a bullet appears. If the count goes from 3 to 5, slots 3
        // and 4 get the current target and slots 0 to 2 keep theirs. When the count falls, only
        // the memo follows, so slots used again later get a new target.
        if (n != m_emitCountMemo) {
            const auto target = getTargetEnemy();
            if (m_targetEnemy.size() < static_cast<size_t>(n)) m_targetEnemy.resize(static_cast<size_t>(n));
            for (int k = m_emitCountMemo; k < n; ++k) m_targetEnemy[static_cast<size_t>(k)] = target;
            m_emitCountMemo = n;
        }
    }
    moverPass(*this, dt, [&](int i, Particle& p, cBulletWork& w) {
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        if (!B) return;
        // The slow field touches only bullets with attack index 0 whose base does not pierce.
        const bool slowApplies = w.m_AttackIndex == 0 && !B->m_PierceSwitch;
        const float f = slowApplies && w.m_EnterSlow > 1 ? SLOW_FIELD_SPEED : 1;
        // Size and speed grow together and are full when age times grow speed reaches 1. The
        // window runs on to 4 so that a later frame surely writes the full values: with a grow
        // speed of 2, growth ends at age 0.5 and the writes at age 2.
        if (m_Grow && w.m_Age * m_GrowSpeed < 4) {
            const float g = clamp01(w.m_Age * m_GrowSpeed);
            p.startSize = g * w.m_Scale;
            p.velocity = Dir(w.m_Angle) * (g * B->m_LaunchSpeed);
        }
        // Age itself runs at the slowed pace, so a bullet in the field also lives longer and
        // accelerates and turns later.
        const float t = w.m_Age + dt * f;
        w.m_Age = t;
        if (t >= w.m_LifeTime) {
            death(*this, i, p, w);
            return;
        }
        if (w.m_Simple) {
            // m_EnterSlow counts down once per frame. At 2 the bullet is slowed, at 1 the factor
            // is back to 1 and this line restores the full speed, and at 0 the velocity is left
            // alone.
            if (slowApplies && w.m_EnterSlow > 0) p.velocity = Dir(w.m_Angle) * (f * B->m_LaunchSpeed);
        } else {
            bool changed = false;
            float speed = Accelerate(*B, B->m_LaunchSpeed, t, changed);
            bool due = false;
            float h = 0;
            if (TurnWindow(w, *B, t, dt, due, h)) {
                if (due) {
                    bool turned = false;
                    if (B->m_GuidanceSwitch) {
                        auto* target = i < static_cast<int>(m_targetEnemy.size())
                                           ? m_targetEnemy[static_cast<size_t>(i)].get()
                                           : nullptr;
                        if (!target) return;
                        // The whole turning rotation is applied per turn here, not scaled by frame
                        // time through TurnStep as in the other two movers.
                        turned = Home(w.m_Angle, AngleTo(p.position, target->transform().position()),
                                      B->m_TurningRotation);
                    } else {
                        w.m_Angle = WrapOnce(w.m_Angle + B->m_TurningRotation);
                        turned = true;
                    }
                    if (turned) {
                        if (!m_IgnoreRotation) p.rotation = 90 - w.m_Angle;
                        changed = true;
                    }
                    // In the slow field the time between turns is rescaled as well. A rate of zero
                    // can't be scaled, so one frame is used instead.
                    float rate = B->m_TurningRate;
                    if (slowApplies && w.m_EnterSlow > 1)
                        rate = rate > 0 ? rate * SLOW_FIELD_RSPEED : ONE_FRAME;
                    w.m_SubTimer = h + rate;
                } else {
                    w.m_SubTimer = h;
                }
            }
            // As for simple bullets, the value 1 is the frame that puts the normal speed back,
            // even if neither speed nor angle changed.
            if (w.m_EnterSlow >= 1) {
                if (slowApplies && w.m_EnterSlow > 1) speed *= SLOW_FIELD_SPEED;
                p.velocity = Dir(w.m_Angle) * speed;
            } else if (changed) {
                p.velocity = Dir(w.m_Angle) * speed;
            }
            ChildSeries(*this, w, p.position, t, dt, true);
        }
        BlinkAlpha(*this, p, t);
        if (OffField(p.position)) death(*this, i, p, w);
        // Lowered last, so that the whole pass of this frame sees the same value.
        if (w.m_EnterSlow > 0) --w.m_EnterSlow;
    });
}

void mbBulletBundle13::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const float dt = gameTime().deltaTime();
    moverPass(*this, dt, [&](int, Particle& p, cBulletWork& w) {
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        if (!B) return;
        if (m_Grow && w.m_Age * m_GrowSpeed < 4) {
            const float g = clamp01(w.m_Age * m_GrowSpeed);
            p.startSize = g * w.m_Scale;
            p.velocity = Dir(w.m_Angle) * (g * B->m_LaunchSpeed);
        }
        const float t = w.m_Age + dt;
        w.m_Age = t;
        if (t >= w.m_LifeTime) {
            // Does not go through death(): the bullet stops where it is and fades there, instead
            // of taking the velocity from GetDeathVelocity.
            w.m_Fade = 1;
            p.velocity = Vector3();
            return;
        }
        bool changed = false;
        const float speed = Accelerate(*B, B->m_LaunchSpeed, t, changed);
        bool due = false;
        float h = 0;
        float ahead = 0;
        if (TurnWindow(w, *B, t, dt, due, h)) {
            if (due) {
                const float step = TurnStep(*B, dt);
                const Vector3 q = p.position;
                // Homing works only outside the central box. Inside it the angle stays as it is,
                // so the bullet crosses the middle in a straight line.
                const bool outside =
                    q.x < CENTER_X_MIN || q.x > CENTER_X_MAX || q.z < CENTER_Z_MIN || q.z > CENTER_Z_MAX;
                if (outside && Home(w.m_Angle, AngleTo(q, moverUnitPos()), step)) {
                    if (!m_IgnoreRotation) p.rotation = 90 - w.m_Angle;
                    changed = true;
                }
                if (B->m_TurningRate < ONE_FRAME) ahead = step;
            }
            // Called whether or not the bullet turned, so the turn timing also advances inside the
            // box.
            EndTurn(w, *B, h, due);
        }
        // The lead counts only when something changed; a bullet inside the box at constant speed
        // keeps its velocity.
        if (changed) p.velocity = Dir(w.m_Angle + ahead) * speed;
        BlinkAlpha(*this, p, t);
    });
}

}  // namespace Braxo::Play
