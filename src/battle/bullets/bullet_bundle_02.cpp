// The main-shot container: the common pass over the party's shots.
#include "battle/bullets/bullet_bundle_02.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;
using ShotType = mbBulletBase::eShotType;

namespace {

// Tells which shots the slow field acts on: those with attack index 0, and all shots of the three
// types named here.
bool slowable(ShotType type, const cBulletWork& w) {
    return w.m_AttackIndex == 0 || type == ShotType::NIGHTWALKER_SAW1 || type == ShotType::MAAIGIRI ||
           type == ShotType::NIGHTWALKER_STAB;
}

}  // namespace

// The upper bits are dropped before the cap, so a retired 0x23 still gives 3, while 0x0F gives 6.
int mbBulletBundle02::GetClassLevel(int value) {
    return std::min(value & 15, 6);
}

void mbBulletBundle02::describe(Type<mbBulletBundle02>& type) {
    type.link("m_ShadowObj", &mbBulletBundle02::m_ShadowObj);
    type.field("m_ShadowScale", &mbBulletBundle02::m_ShadowScale);
    type.field("m_ShadowPosY", &mbBulletBundle02::m_ShadowPosY);
    type.field("m_DeathCardSpeed", &mbBulletBundle02::m_DeathCardSpeed);
    type.field("m_ForkSize1", &mbBulletBundle02::m_ForkSize1);
    type.field("m_ForkSize2", &mbBulletBundle02::m_ForkSize2);
    type.field("m_ForkPower1", &mbBulletBundle02::m_ForkPower1);
    type.field("m_ForkPower2", &mbBulletBundle02::m_ForkPower2);
    type.field("m_MagicRingNum", &mbBulletBundle02::m_MagicRingNum);
}

// Both hooks are empty here; Update1 calls OnAscensionBullet when a shot's lifetime ends, so a
// derived container can act on it.
void mbBulletBundle02::OnDestroyBullet(int, Vector3, const Ref<mbInfo>&) {}
void mbBulletBundle02::OnAscensionBullet(int) {}

void mbBulletBundle02::onStart() {
    Start1();
}
void mbBulletBundle02::onUpdate() {
    Update1();
}

void mbBulletBundle02::Start1() {
    startRoutine(InitAction());
    StartBase();
    auto player = mbPlayerMan::Instance();
    // Without the party's parameters the flags and fork values keep what they already hold. The
    // same goes for the fork values when the table has no entry for the class level or fewer than
    // four numbers.
    if (!player || !player->Param()) return;
    const auto& param = *player->Param();
    if (m_ShotType == ShotType::MOUNTAIN1 && player->wizard()) {
        m_AllForward = cCalc::CheckPlayerShot(param.shotKind, player->wizard()->ALL_FORWARD_ID);
        m_Wizard005 = cCalc::CheckPlayerShot(param.shotKind, player->wizard()->WIZARD005_LIKE_ID);
    }
    if (m_ShotType == ShotType::KNIGHT_FORK1 && param.shotOptionParam) {
        const auto level = static_cast<size_t>(GetClassLevel(m_ClassLevel));
        if (level < param.shotOptionParam->size()) {
            const auto& p = (*param.shotOptionParam)[level].m_Params;
            if (p.size() >= 4) {
                m_ForkSize1 = p[0];
                m_ForkSize2 = p[1];
                m_ForkPower1 = p[2];
                m_ForkPower2 = p[3];
            }
        }
    }
}

// Waits for the first volley, because the shadow buffer is sized and filled from m_Particles.
// m_Initilized is set last, which keeps Update1 from running on a half-bound container.
Routine mbBulletBundle02::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    // The shadow system is looked up first so that the search for the main system below can pass
    // over it, as both may be children of this object.
    Ref<ParticleSystem> shadowSystem;
    if (m_ShadowObj) {
        shadowSystem = m_ShadowObj->getComponentInChildren<ParticleSystem>(true);
        m_Shuriken2 = shadowSystem;
        if (shadowSystem) {
            m_Particles2 = m_Particles;
            // The shadow emits nothing itself; its particles are copies written by this class.
            shadowSystem->emission().enabled = false;
            shadowSystem->setMaxParticles(static_cast<int>(m_Particles2.size()));
            shadowSystem->setParticles(std::span<const Particle>(m_Particles2),
                                       static_cast<size_t>(m_EmitNum));
        }
    }
    Ref<ParticleSystem> main;
    for (const auto& system : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
        if (system != shadowSystem) {
            main = system;
            break;
        }
    }
    Bind(*this, main);
    if (auto player = mbPlayerMan::Instance(); player && player->etc())
        SHOT_NON_ENTITY_ALPHA = player->etc()->SHOT_NON_ENTITY_ALPHA;
    m_Initilized = true;
    co_await nextFrame();
}

void mbBulletBundle02::Update1() {
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        destroy(object());
        return;
    }
    auto* shadow = m_Shuriken2.get();
    if (shadow) {
        // Each pass starts the shadows as copies of the particles just read, so every later change
        // to a shot that should show in its shadow has to be made to both. The buffer grows when
        // needed and is never shrunk.
        m_Particles2.resize(std::max(m_Particles2.size(), static_cast<size_t>(n)));
        std::copy_n(m_Particles.begin(), n, m_Particles2.begin());
    }
    PassState pass;
    pass.dt = gameTime().deltaTime();
    PrepareShotType(pass);
    const int records = std::min(n, static_cast<int>(m_BulletWork.size()));
    bool anyLive = false;
    for (int i = 0; i < records; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        Particle* s = shadow ? &m_Particles2[static_cast<size_t>(i)] : nullptr;
        cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        // A shot with no life left skips the fade: its slot is freed and both its particle and its
        // shadow are parked.
        if (w.m_Fade >= 0 && w.m_Life == 0) {
            w.m_Fade = -1;
            Park(p);
            if (s) Park(*s);
            continue;
        }
        if (w.m_Fade > 0) {
            // The fade follows frame time: at speed 10 it lasts a tenth of a second. Fading shots
            // leave the loop here, so they are not counted as part of a live volley.
            w.m_Fade = clamp01(w.m_Fade - pass.dt * m_FadeOutSpeed);
            if (m_ShotType != ShotType::MAAIGIRI) {
                p.startSize = w.m_Fade * w.m_Scale;
                if (s) s->startSize = w.m_Scale * m_ShadowScale;
            }
            if (w.m_Fade <= 0)
                w.m_Fade = -1;
            else
                anyLive = true;
            continue;
        }
        if (w.m_Fade < 0) continue;

        // Counts changes of group between neighbouring live shots, which relies on a volley's
        // shots lying next to each other: groups 3, 3, 5 count as two volleys, but 3, 5, 3 would
        // count as three.
        if (w.Group() != pass.lastVolley) {
            pass.lastVolley = w.Group();
            ++pass.volleys;
        }
        pass.u = slowable(m_ShotType, w) && w.m_EnterSlow > 1 ? SLOW_FIELD_SPEED : 1;
        pass.growing = false;
        // At m_GrowSpeed 20 a shot has its full size and speed after 0.05 s, yet this block goes
        // on rewriting them until 0.2 s, when the product reaches 4.
        if (m_Grow && w.m_Age * m_GrowSpeed < 4) {
            const float g = clamp01(w.m_Age * m_GrowSpeed);
            p.startSize = g * w.m_Scale;
            if (s) s->startSize = p.startSize * m_ShadowScale;
            if (m_ShotType != ShotType::DEATH_CARD) {
                p.velocity = Dir(w.m_Angle) * (g * pass.u * w.m_LaunchSpeed);
                if (s) s->velocity = p.velocity;
            }
            pass.growing = true;
        }
        // A ring flies at one speed: the shot with index 0 scans the ring's m_MagicRingNum
        // records, and if one of them is slowed, all take the slow factor. The later shots read it
        // from pass.ringU, so the ring's records must be adjacent and in order.
        if (m_ShotType == ShotType::WIZARD_MAGIC_RING1) {
            const int index = static_cast<int>(w.m_SerialNo & 0xFF);
            if (index == 0) {
                pass.ringU = 1;
                if (slowable(m_ShotType, w)) {
                    for (int r = 0; r < m_MagicRingNum && i + r < records; ++r)
                        if (m_BulletWork[static_cast<size_t>(i + r)].m_EnterSlow > 1)
                            pass.ringU = SLOW_FIELD_SPEED;
                }
            }
            pass.u = pass.ringU;
        }
        pass.prev = w.m_Age;
        // Age advances by the slowed time, so a slowed shot also lives longer in real time.
        w.m_Age += pass.dt * pass.u;
        if (m_ShotType == ShotType::MAAIGIRI) {
            // The particle's remaining lifetime is derived from the shot's own age, so whatever
            // the particle system plays over that lifetime slows down with the shot.
            p.startLifetime = m_Shuriken ? m_Shuriken->main().startLifetime.constant() : p.startLifetime;
            p.remainingLifetime = p.startLifetime - w.m_Age;
        }
        anyLive = true;
        // The drift velocity is set before the hook is called, so an override sees the shot
        // already ending. The shot's last flight step is skipped.
        if (w.m_Age >= w.m_LifeTime) {
            w.m_Fade = 1;
            if (m_ShotType != ShotType::MAAIGIRI) {
                p.velocity = GetDeathVelocity(i);
                if (s) s->velocity = p.velocity;
            }
            OnAscensionBullet(i);
            continue;
        }
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        const bool curved = B && B->HasCurve();
        const bool ownSteps = ShotTypeStep(i, pass);
        // A type that handles the shot itself also skips the colour, the slow countdown and the
        // field test below, unless the shot has a curve, which still needs CurveFlight.
        if (ownSteps && !curved) continue;
        if (curved) {
            CurveFlight(i);
        } else {
            StraightFlight(i, pass);
        }
        if (m_ShotType != ShotType::NIGHTWALKER_BAT) {
            // Two separate signals go into the colour: green tells whether the shot is solid yet,
            // alpha carries the blink.
            p.startColor.g = static_cast<uint8_t>(
                (w.m_Age < w.m_SubstantiationTime ? SHOT_NON_ENTITY_ALPHA : 1.0f) * 255.0f + 0.5f);
            p.startColor.a =
                static_cast<uint8_t>(std::clamp(Blink(*this, w.m_Age), 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        if (w.m_EnterSlow > 0) --w.m_EnterSlow;
        // Death cards are tested on z alone, so they may leave at the sides without ending.
        const bool out = m_ShotType == ShotType::DEATH_CARD
                             ? p.position.z < OUT_VAL_Z_MINUS || p.position.z > DEATH_CARD_OUT_VAL_Z_PLUS
                             : OffField(p.position);
        if (out) {
            w.m_Fade = 1;
            p.velocity = GetDeathVelocity(i);
            if (s) s->velocity = p.velocity;
        }
    }
    Finish(*this, n, anyLive);
    if (shadow) {
        // With no live shot left the shadows are cleared at once instead of being written back.
        if (anyLive)
            shadow->setParticles(std::span<const Particle>(m_Particles2), static_cast<size_t>(m_EmitNum));
        else
            shadow->clear(false);
    }
    m_GroupAlive = pass.volleys;
    FinishShotType(pass);
}

// Computes the position afresh from the launch point and the age rather than adding to the last
// one, so errors do not build up. Needs a launch base with a curve, which Update1 checks before
// the call.
void mbBulletBundle02::CurveFlight(int i) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    const cBulletLaunchBase& B = *BaseOf(w.m_BaseIdx);
    // After a lost target the path is measured from where the shot is now.
    if (w.m_TargetLost) {
        w.m_BasePos = Vector2(p.position.x, p.position.z);
        w.m_TargetLost = false;
        p.velocity = Vector3();
    }
    const Vector3 d = Dir(w.m_Angle);
    const Vector3 side(d.z, 0, -d.x);
    auto at = [&](float age) {
        // The curve repeats every m_CurveCycle seconds: with a cycle of 2, ages 0.5 and 2.5 both
        // read it at 0.25.
        const float c = B.m_Curve.evaluate(Braxo::repeat(age, B.m_CurveCycle) / B.m_CurveCycle);
        return Vector3(w.m_BasePos.x, 0, w.m_BasePos.y) + d * (age * w.m_LaunchSpeed) +
               side * (c * B.m_CurveScale);
    };
    const Vector3 now = at(w.m_Age);
    p.position = Vector3(now.x, 0, now.z);
    // The velocity stays zero because the position is already final; the particle system would
    // otherwise move the shot a second time.
    p.velocity = Vector3();
    // The heading comes from the point the shot will reach 1/60 s later, so it follows the bend of
    // the curve.
    if (!m_IgnoreRotation) p.rotation = 90 - AngleTo(now, at(w.m_Age + 1.0f / 60.0f));
}

void mbBulletBundle02::StraightFlight(int i, PassState& pass) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    // This tests for more than 0, while the slow factor in Update1 needs more than 1. On the last
    // count the factor is back to 1 but the velocity is still written, and that gives the shot its
    // full speed again.
    const bool slowing = slowable(m_ShotType, w) && w.m_EnterSlow > 0;
    if (w.m_Simple) {
        if (slowing) p.velocity = Dir(w.m_Angle) * (pass.u * w.m_LaunchSpeed);
        return;
    }
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    if (!B) return;
    bool changed = false;
    const float speed = Accelerate(*B, w.m_LaunchSpeed, w.m_Age, changed);
    const float s = slowable(m_ShotType, w) && w.m_EnterSlow >= 1 ? pass.dt * pass.u : pass.dt;
    bool due = false;
    float h = 0;
    float ahead = 0;
    if (TurnWindow(w, *B, w.m_Age, s, due, h)) {
        float r = B->m_TurningRotation;
        // The extra rotation is added only in the first step after the turn begins.
        if (w.m_Age - B->m_TimeChangeDirection < s) r += B->m_TurningAddRotation;
        if (due) {
            // For a turning rate below ONE_FRAME the rotation is taken per 1/60 s and scaled to
            // the step: 3 degrees over 1/30 s turns the shot by 6. Otherwise the full rotation is
            // applied each time a turn is due.
            const float amount = B->m_TurningRate < ONE_FRAME ? s * 60 * r : r;
            bool turned = false;
            if (!B->m_GuidanceSwitch) {
                w.m_Angle = WrapOnce(w.m_Angle + amount);
                turned = true;
            } else {
                // A target is searched for only while none is held, so a homing shot does not
                // switch to a nearer one in flight.
                if (!w.m_TargetObj) {
                    Vector3 offset;
                    auto target = cCalc::GetNearestTarget(p.position, offset, 0);
                    if (target) {
                        w.m_TargetObj = target;
                        w.m_TargetLost = false;
                    } else {
                        w.m_TargetLost = true;
                    }
                }
                if (!w.m_TargetLost && w.m_TargetObj) {
                    auto root = mbInfo::GetRootObject(w.m_TargetObj);
                    // A target whose root has less than 1 HP is no longer steered at, and the shot
                    // keeps its heading.
                    if (root && cCalc::GetHP(root) >= 1)
                        turned = Home(w.m_Angle, AngleTo(p.position, w.m_TargetObj->transform().position()),
                                      amount);
                }
            }
            if (turned) {
                if (!m_IgnoreRotation) p.rotation = 90 - w.m_Angle;
                changed = true;
                // In a continuous turn the velocity points one more turn ahead of m_Angle.
                if (B->m_TurningRate < ONE_FRAME) ahead = amount;
            }
        }
        EndTurn(w, *B, h, due);
    }
    // A slowed shot needs its velocity written every pass because the factor can change; otherwise
    // it is written only after a change of speed or angle.
    if (slowing)
        p.velocity = Dir(w.m_Angle + ahead) * (speed * pass.u);
    else if (changed)
        p.velocity = Dir(w.m_Angle + ahead) * speed;
    ChildVolley(i, pass);
}

// Reached only from the end of StraightFlight, so curved shots, simple shots and shots without a
// launch base fire no children through it. The time step handed on is the unslowed one.
void mbBulletBundle02::ChildVolley(int i, PassState& pass) {
    const Particle& p = m_Particles[static_cast<size_t>(i)];
    ChildSeries(*this, m_BulletWork[static_cast<size_t>(i)], p.position,
                m_BulletWork[static_cast<size_t>(i)].m_Age, pass.dt, false);
}

}  // namespace Braxo::Play
