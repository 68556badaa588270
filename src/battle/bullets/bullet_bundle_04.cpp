// Bounding and rain-slash bullets: from target to target, with a bullet-erasing shield.
#include "battle/bullets/bullet_bundle_04.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/party/calc.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "engine/base/numbers.h"
#include "engine/base/sort.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;
using eAttackType = mbPlayerActionBase::eAttackType;

namespace {

// Zero counts as negative, so a bullet at coordinate 0 is sent to the minus side instead of
// standing still.
float signedSpeed(float coordinate, float s) {
    return coordinate > 0 ? s : -s;
}

}  // namespace

void mbBulletBundle04::describe(Type<mbBulletBundle04>& type) {
    type.field("BOUND_TARGET_NUM", &mbBulletBundle04::BOUND_TARGET_NUM);
    type.field("BOUND_MOVE_SPEED", &mbBulletBundle04::BOUND_MOVE_SPEED);
    type.field("OUT_SPEED_SCALE", &mbBulletBundle04::OUT_SPEED_SCALE);
}

void mbBulletBundle04::onStart() {
    startRoutine(InitAction());
    StartBase();
}

// The shield hangs under the manager's layer object, not under this container, so it has to be
// moved and destroyed separately. Without a manager or that layer it gets no parent.
void mbBulletBundle04::MakeShield(float radius) {
    auto* man = mbBulletMan::Instance();
    const size_t layer = static_cast<size_t>(eCollisionLayer::PLAYER_SHIELD);
    Transform* parent = man && layer < man->m_LayersObj.size() && man->m_LayersObj[layer]
                            ? &man->m_LayersObj[layer]->transform()
                            : nullptr;
    m_ShieldObj = GameObject::create("shield", parent);
    m_ShieldObj->transform().setPosition(man ? man->m_PlayerPos : Vector3());
    m_ShieldObj->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER_SHIELD;
    m_ShieldObj->addComponent<SphereCollider>()->setRadius(radius);
}

// Waits for the emission, then reads the skill's parameters, builds the shield and the target
// list, and binds the particles. On that path m_Initilized is set last, because onUpdate returns
// early until then.
Routine mbBulletBundle04::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    m_PlayerMan = mbPlayerMan::Instance();
    m_Shuriken = gameObject().getComponentInChildren<ParticleSystem>(true);
    // The two parameters change meaning with the skill: a rain slash takes its size from p0 and
    // its speed from p1, the bounding shot its speed from p0 and its target count from p1. A
    // missing one stays 0.
    float p0 = 0;
    float p1 = 0;
    if (m_PlayerMan && m_PlayerMan->Param()) {
        const auto& info = *m_PlayerMan->Param();
        m_ActionSkill = info.actionSkill;
        p0 = info.actionParam.size() > 0 ? info.actionParam[0] : 0;
        p1 = info.actionParam.size() > 1 ? info.actionParam[1] : 0;
    }
    if (m_ActionSkill == GM::eActionSkill::RainSlashing) {
        // The floor keeps the speed positive; at 0 the planned distance in onUpdate would not
        // shrink and the bullet would not arrive.
        BOUND_MOVE_SPEED = std::max(p1, 0.01f);
        if (m_PlayerMan && m_PlayerMan->samurai())
            OUT_SPEED_SCALE = m_PlayerMan->samurai()->RAIN_SLASHING_OUT_SPEED;
        // With a single target, m_CurrentIdx ends at 1, which differs from this 2, so the shot
        // flies off after its strike instead of fading in place.
        BOUND_TARGET_NUM = 2;
    } else if (m_ActionSkill == GM::eActionSkill::Bound) {
        BOUND_MOVE_SPEED = std::max(p0, 0.01f);
        BOUND_TARGET_NUM = static_cast<int>(std::max(p1, 1.0f));
    }
    auto* man = mbBulletMan::Instance();
    if (man && man->m_PlayerObj && m_PlayerMan) {
        m_PlayIndex = m_PlayerMan->PlayIndex();
        m_Element = m_PlayerMan->GetElement(m_PlayIndex);
    }
    // Bullets with a target list start at rest because onUpdate steers them; without one they go
    // straight along +z. m_Targets has to be settled before this is called.
    auto startVelocity = [&] {
        const Vector3 v = m_Targets ? Vector3() : Vector3(0, 0, 1) * BOUND_MOVE_SPEED;
        for (int i = 0; i < m_EmitNum && i < static_cast<int>(m_Particles.size()); ++i)
            m_Particles[static_cast<size_t>(i)].velocity = v;
    };
    if (m_ID == RAIN_SLASHING_ID) {
        const float erase =
            m_PlayerMan && m_PlayerMan->samurai() ? m_PlayerMan->samurai()->RAIN_SLASHING_ERASE_RADIUS : 0;
        if (erase > 0) MakeShield(p0 * erase);
        m_CurrentIdx = 0;
        if (m_Shuriken) {
            startVelocity();
            for (int i = 0; i < m_EmitNum && i < static_cast<int>(m_Particles.size()); ++i)
                m_Particles[static_cast<size_t>(i)].startSize = p0;
            for (const auto& system : gameObject().getComponentsInChildren<ParticleSystem>(true))
                system->main().startSize = p0;
        }
    } else if (m_Shuriken && m_PlayerMan) {
        MakeShield(SHIELD_RADIUS);
        const Vector3 from = man ? man->m_PlayerPos : Vector3();
        std::vector<Ref<GameObject>> parts;
        m_ValIdxArray.clear();
        for (const auto& part : cCalc::GetAliveTarget(31, 0)) {
            if (!part || !mbInfo::GetRootObject(part)) continue;
            const Vector3 d = part->transform().position() - from;
            // The index points into parts, not into the list of living targets, since entries can
            // be skipped above. If the second of three is skipped, the third gets index 1.
            m_ValIdxArray.emplace_back(Vector2(d.x, d.z).magnitude(), static_cast<int>(parts.size()));
            parts.push_back(part);
        }
        m_ValIdx = m_ValIdxArray;
        stableSort(m_ValIdx, [](const cValIdx& a, const cValIdx& b) { return a.value < b.value; });
        if (m_ValIdx.empty()) {
            m_Targets.reset();
        } else {
            m_Targets.emplace();
            // With 3 living targets and BOUND_TARGET_NUM 5 the list holds 3, and the bullet flies
            // off after the third; with 5 or more it stops and fades at the fifth.
            const int n = std::min(static_cast<int>(m_ValIdx.size()), BOUND_TARGET_NUM);
            for (int k = 0; k < n; ++k) {
                const auto& part = parts[static_cast<size_t>(m_ValIdx[static_cast<size_t>(k)].index)];
                cBoundEnemy target;
                target.m_TargetObj = mbInfo::GetRootObject(part);
                target.m_TargetID =
                    target.m_TargetObj ? static_cast<int>(target.m_TargetObj->instanceId()) : 0;
                target.m_Transform = part;
                m_Targets->push_back(target);
            }
        }
        m_CurrentIdx = 0;
        startVelocity();
    } else {
        m_Initilized = true;
        co_return;
    }
    Bind(*this, m_Shuriken);
    m_Initilized = true;
    co_await nextFrame();
}

// Keeps the bullet's own heading if it is moving, else heads away from the player, else takes a
// diagonal from the signs of its position. A velocity of (3, 0, 4) has length 5 and becomes (0.6,
// 0, 0.8) times S.
Vector3 mbBulletBundle04::GetRainSlashVelecity(Vector3 p, Vector3 v) const {
    const float S = BOUND_MOVE_SPEED * OUT_SPEED_SCALE;
    if (v.magnitude() > 0.1f) return v.normalized() * S;
    auto* man = mbBulletMan::Instance();
    const Vector3 unit = man ? man->m_PlayerPos : Vector3();
    const Vector3 d(p.x - unit.x, 0, p.z - unit.z);
    if (d.magnitude() > 0.1f) return d.normalized() * S;
    return Vector3(signedSpeed(p.x, S), 0, signedSpeed(p.z, S));
}

void mbBulletBundle04::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        if (m_ShieldObj) destroy(m_ShieldObj);
        destroy(object());
        return;
    }
    auto* man = mbBulletMan::Instance();
    const float dt = gameTime().deltaTime();
    auto shieldTo = [&](Vector3 at) {
        if (m_ShieldObj) m_ShieldObj->transform().setPosition(at);
    };
    auto shieldOff = [&] {
        if (m_ShieldObj)
            if (auto c = m_ShieldObj->getComponent<SphereCollider>()) c->setEnabled(false);
    };
    bool counted = false;
    for (int i = 0; i < std::min(n, static_cast<int>(m_BulletWork.size())); ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        cBulletWork& W = m_BulletWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        // m_Fade is 0 for a live bullet, above 0 while fading and negative once finished. An ended
        // bullet is parked even in mid-fade, and the -1 stops this from repeating.
        if (W.m_Fade >= 0 && W.m_Life == 0) {
            W.m_Fade = -1;
            Park(p);
            shieldTo(PARK);
            continue;
        }
        if (W.m_Fade > 0) {
            if (FadeStep(W, p, dt * m_FadeOutSpeed)) counted = true;
            continue;
        }
        if (W.m_Fade < 0) continue;
        counted = true;
        const cBulletLaunchBase* B = BaseOf(W.m_BaseIdx);
        // Slowing needs m_AttackIndex 0, no piercing base and m_EnterSlow of at least 2. The
        // counter drops by one a frame below, so a value of 3 slows this frame and the next unless
        // it is raised again.
        const float f =
            W.m_AttackIndex != 0 || (B && B->m_PierceSwitch) || W.m_EnterSlow < 2 ? 1 : SLOW_FIELD_SPEED;
        bool approached = false;
        auto flyOff = [&] {
            if (m_ID == RAIN_SLASHING_ID) {
                p.velocity = GetRainSlashVelecity(p.position, p.velocity);
            } else {
                const float S = f * BOUND_MOVE_SPEED * OUT_SPEED_SCALE;
                p.velocity = Vector3(signedSpeed(p.position.x, S), 0, signedSpeed(p.position.z, S));
            }
        };
        if (m_Targets) {
            const int count = static_cast<int>(m_Targets->size());
            if (m_CurrentIdx < count) {
                cBoundEnemy& T = (*m_Targets)[static_cast<size_t>(m_CurrentIdx)];
                auto* root = T.m_TargetObj.get();
                const bool alive =
                    root && root->getComponentInChildren<mbInfo>() && cCalc::GetHP(T.m_TargetObj) > 0;
                if (alive) {
                    const Vector3 A =
                        T.m_Transform ? T.m_Transform->transform().position() : p.position + Vector3(0, 0, 1);
                    const Vector3 V(A.x - p.position.x, 0, A.z - p.position.z);
                    const float D = V.magnitude();
                    if (T.m_Phase == 0) {
                        T.m_Phase = 1;
                        T.m_Distance = D;
                    }
                    // m_Distance is the planned distance left; it shrinks steadily, so the strike
                    // comes even if the target runs. At speed 80, f 1 and dt 0.02 the step is 1.6:
                    // a start of 4 leaves 2.4, then 0.8, then 0.
                    const float R = std::max(T.m_Distance - f * dt * BOUND_MOVE_SPEED, 0.0f);
                    const Vector3 dir = D > 0 ? V / D : Vector3();
                    if (R > 0) {
                        // The velocity closes the gap between real and planned distance, which
                        // makes up for a moving target: with f 1, D 3.4, R 0.8 and dt 0.02 it is
                        // 130, not 80. A dt of 0 keeps the old velocity.
                        if (dt > 0) p.velocity = dir * (f * (D - R) / dt);
                        shieldTo(p.position);
                        T.m_Distance = R;
                        approached = true;
                    } else {
                        cCalc::ExecDamage(T.m_TargetObj, p.position, false, eAttackType::SKILL1, 1,
                                          m_PlayIndex);
                        // Covers the whole remaining distance within one frame, so that the bullet
                        // lands on the target it has just struck.
                        if (dt > 0) p.velocity = dir * (D / dt);
                        shieldTo(p.position);
                        ++m_CurrentIdx;
                        if (man && man->m_BaseIndex.size() == mbBulletMan::BASE_INDEX_NUM)
                            man->LaunchBullet(p.position,
                                              man->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT] + BOUND_HIT_ID,
                                              0, static_cast<int>(m_Element) - 1,
                                              mbBulletMan::eBulletType::EFFECT, 0, 0, 0, 0, 0);
                        if (auto* entries = mbEntryMan::Instance())
                            entries->GenHitEffect(p.position, m_Element, 0);
                        T.m_Phase = 2;
                    }
                } else {
                    // A dead or vanished target is passed over without damage. The next one is
                    // aimed at from the following frame, as one entry is handled a frame.
                    ++m_CurrentIdx;
                }
                if (!approached && m_CurrentIdx >= count) {
                    if (m_CurrentIdx == BOUND_TARGET_NUM) {
                        W.m_Fade = 1;
                        p.velocity = Vector3();
                        shieldOff();
                    } else {
                        flyOff();
                    }
                }
            } else {
                flyOff();
            }
        } else {
            p.velocity = Vector3(0, 0, 1) * (f * BOUND_MOVE_SPEED);
        }
        if (!approached) shieldTo(p.position);
        // Growth replaces the steering above with flight along m_Angle. With m_GrowSpeed 2 the
        // size is full at age 0.5, but this heading is held until age 2.
        if (m_Grow && W.m_Age * m_GrowSpeed < 4) {
            const float g = clamp01(W.m_Age * m_GrowSpeed);
            p.startSize = g * W.m_Scale;
            p.velocity = Dir(W.m_Angle) * (f * g * BOUND_MOVE_SPEED);
        }
        if (W.m_EnterSlow > 0) --W.m_EnterSlow;
        // Age runs at the slowed rate too, so a slowed bullet lives longer in real time.
        W.m_Age += dt * f;
        // A bullet that ended on its last target above still blinks in this frame.
        if (W.m_Age < W.m_LifeTime) {
            if (m_BlinkTime != 0)
                p.startColor.a =
                    static_cast<uint8_t>(std::clamp(Blink(*this, W.m_Age), 0.0f, 1.0f) * 255.0f + 0.5f);
            if (!OffField(p.position)) continue;
        }
        // Reached when the lifetime is over or the bullet has left the field; the fade starts from
        // 1 and FadeStep takes over in the next frame.
        W.m_Fade = 1;
        p.velocity = Vector3();
        shieldOff();
    }
    Finish(*this, n, counted);
}

}  // namespace Braxo::Play
