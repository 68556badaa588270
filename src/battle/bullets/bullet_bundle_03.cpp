// Coins and orbs: thrown up, bounced, drawn in and picked up.
#include "battle/bullets/bullet_bundle_03.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;
using eCoinState = cCoinWork::eCoinState;

namespace {

// The pickup radius by item kind; none keeps the container's own.
std::optional<eRangeType> rangeOf(int kind) {
    // Kinds 3 to 5 return no range, so onUpdate leaves m_SuctionRadius as it is for them; unknown
    // kinds count as coins.
    switch (kind) {
        case 0:
        case 13:
            return eRangeType::COIN;
        case 1:
            return eRangeType::LIFE_ORB;
        case 2:
        case 6:
        case 7:
        case 8:
        case 9:
            return eRangeType::POWER_ORB;
        case 3:
        case 4:
        case 5:
            return std::nullopt;
        default:
            return eRangeType::COIN;
    }
}

// Height is ignored, so an item still in the air is as easy to reach as one on the ground.
float distanceXZ(Vector3 a, Vector3 b) {
    return Vector2(a.x - b.x, a.z - b.z).magnitude();
}

Color32 white(float alpha) {
    return Color32(255, 255, 255, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f));
}

}  // namespace

void cCoinWork::describe(Type<cCoinWork>& type) {
    type.field("m_Bounded", &cCoinWork::m_Bounded);
    type.field("m_Suction", &cCoinWork::m_Suction);
    type.field("m_Done", &cCoinWork::m_Done);
    type.field("m_Distance", &cCoinWork::m_Distance);
    type.field("m_Speed", &cCoinWork::m_Speed);
    type.field("m_WaitTime", &cCoinWork::m_WaitTime);
    type.field("m_Vel", &cCoinWork::m_Vel);
    type.field("m_Pos", &cCoinWork::m_Pos);
    type.field("m_V1", &cCoinWork::m_V1);
    type.field("m_HitPos", &cCoinWork::m_HitPos);
    type.field("m_HitCount", &cCoinWork::m_HitCount);
}

void mbBulletBundle03::describe(Type<mbBulletBundle03>& type) {
    type.field("m_DontSuction", &mbBulletBundle03::m_DontSuction);
    type.field("m_WallXLeft", &mbBulletBundle03::m_WallXLeft);
    type.field("m_WallXRight", &mbBulletBundle03::m_WallXRight);
    type.field("FLOOR_POS_Y", &mbBulletBundle03::FLOOR_POS_Y);
    type.field("m_StartVyMin", &mbBulletBundle03::m_StartVyMin);
    type.field("m_StartVyMax", &mbBulletBundle03::m_StartVyMax);
    type.field("m_Restitution", &mbBulletBundle03::m_Restitution);
    type.field("m_Gravity", &mbBulletBundle03::m_Gravity);
    type.field("m_ShadowPosY", &mbBulletBundle03::m_ShadowPosY);
    type.field("m_BoundPosY", &mbBulletBundle03::m_BoundPosY);
    type.field("m_SuctionRadius", &mbBulletBundle03::m_SuctionRadius);
    type.field("m_SuctionSpeed", &mbBulletBundle03::m_SuctionSpeed);
    type.field("m_InRadius", &mbBulletBundle03::m_InRadius);
    type.field("m_Resistance", &mbBulletBundle03::m_Resistance);
    type.field("m_TimeLimit", &mbBulletBundle03::m_TimeLimit);
    type.field("m_BlinkTime2", &mbBulletBundle03::m_BlinkTime2);
    type.field("m_FadeTime", &mbBulletBundle03::m_FadeTime);
    type.field("m_MoveLimit", &mbBulletBundle03::m_MoveLimit);
    type.field("m_ShadowScale", &mbBulletBundle03::m_ShadowScale);
    type.link("m_BodyObj", &mbBulletBundle03::m_BodyObj);
    type.link("m_ShadowObj", &mbBulletBundle03::m_ShadowObj);
}

void mbBulletBundle03::onStart() {
    // Read before the routine starts, because InitAction uses it to decide whether a shadow system
    // is set up at all.
    if (auto* map = mbMapEntry::Instance()) m_NoShadow = map->m_NoShadow;
    startRoutine(InitAction());
    StartBase();
}

// Waits until something has been emitted, then binds the particle system and sizes the records
// that run parallel to m_Particles. m_Initilized is set last, since onUpdate does nothing before
// it and relies on these lists afterwards.
Routine mbBulletBundle03::InitAction() {
    while (m_EmitNum == 0) co_await nextFrame();
    GameObject& body = m_BodyObj ? *m_BodyObj : gameObject();
    Bind(*this, body.getComponentInChildren<ParticleSystem>(true));
    if (!m_NoShadow && m_ShadowObj) {
        m_Shuriken2 = m_ShadowObj->getComponentInChildren<ParticleSystem>(true);
        if (m_Shuriken2) {
            m_Particles2.assign(m_Particles.size(), Particle());
            m_Shuriken2->emission().enabled = false;
            m_Shuriken2->setMaxParticles(static_cast<int>(m_Particles2.size()));
            EmitParams params;
            // The shadows are all born at the last item's position; onUpdate moves each one under
            // its own item.
            params.position = m_Particles[static_cast<size_t>(m_EmitNum - 1)].position;
            m_Shuriken2->emit(params, m_EmitNum);
        }
    }
    m_CoinWork.assign(m_Particles.size(), cCoinWork());
    m_Launched.assign(m_Particles.size(), false);
    m_Initilized = true;
    co_await nextFrame();
}

// Gathers wall contacts for onUpdate, which turns the item round and sets the count back to 0.
// Contacts are ignored for items being drawn in, so walls do not hold those back.
void mbBulletBundle03::Reflect(int idx, Vector3 hitPos) {
    if (m_DontSuction || idx < 0 || idx >= static_cast<int>(m_CoinWork.size())) return;
    cCoinWork& k = m_CoinWork[static_cast<size_t>(idx)];
    if (k.m_Suction) return;
    const Vector2 at(hitPos.x, hitPos.z);
    if (k.m_HitCount == 0) {
        k.m_HitPos = at;
        k.m_HitCount = 1;
    } else {
        ++k.m_HitCount;
        // Running mean of the contacts since the last update: x values 2, 4 and 9 give 2, then 3,
        // then 5. No list of contacts has to be kept.
        k.m_HitPos += (at - k.m_HitPos) / static_cast<float>(k.m_HitCount);
    }
}

// Turns the emitted velocity into a flat unit direction and a speed, and adds a random upward
// throw. onUpdate rebuilds the flat motion from that direction and speed, so it can slow or mirror
// the item without touching its height.
void mbBulletBundle03::LaunchItem(int i, Vector3 drift) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    cCoinWork& k = m_CoinWork[static_cast<size_t>(i)];
    const Vector2 flat(p.velocity.x, p.velocity.z);
    k.m_Speed = flat.magnitude();
    k.m_V1 = k.m_Speed > 0 ? flat / k.m_Speed : Vector2();
    const float vy0 = Random::shared().range(m_StartVyMin, m_StartVyMax);
    k.m_Vel = Vector3(p.velocity.x, vy0, p.velocity.z) - drift;
    if (m_ID != COIN_ID && m_ID != BIG_COIN_ID && !m_DontSuction && m_Gravity != 0) {
        // Flight time back to the starting height, with gravity negative: a throw of 10 under -20
        // gives T 1. The two branches then make the flat distance over T equal m_MoveLimit. With a
        // limit of 3, speed 2 is raised to 3 without resistance, while speed 5 gets resistance 4,
        // as 5 - 4 / 2 is 3.
        const float T = -2 * k.m_Vel.y / m_Gravity;
        if (T > 0) {
            if (m_MoveLimit > k.m_Speed * T) {
                k.m_Speed = m_MoveLimit / T;
                m_Resistance = 0;
            } else {
                m_Resistance = 2 * (k.m_Speed * T - m_MoveLimit) / (T * T);
            }
        }
    }
    k.m_Pos = p.position;
    // An item with a target object is drawn in from the first frame, so it gets no upward throw.
    if (w.m_TargetObj) k.m_Vel.y = 0;
    // The motion is integrated in onUpdate; a velocity left on the particle would move it a second
    // time.
    p.velocity = Vector3();
}

// Reads the particles, steps each item through fade, throw, phase, bounce and pickup, and writes
// them back through Finish. K.m_Pos is the simulated position with height, whereas p.position is
// where the item is drawn, so motion must be worked out from the former.
void mbBulletBundle03::onUpdate() {
    if (!m_Initilized) return;
    UpdateBase();
    const int n = Read(*this);
    if (n == 0) {
        destroy(object(), m_ID < 10 || m_ID == BIG_COIN_ID ? 0.0f : 1.5f);
        return;
    }
    const float dt = gameTime().deltaTime();
    auto camera = cCalc::GetMainCamera(false);
    const Vector3 C = camera ? camera->transform().position() : Vector3(0, 30, -10);
    auto* shadow = m_NoShadow ? nullptr : m_Shuriken2.get();
    if (shadow) {
        // Tops the shadows up to the item count, so that index i means the same item in both
        // lists.
        if (shadow->particleCount() < static_cast<size_t>(n))
            shadow->emit(n - static_cast<int>(shadow->particleCount()));
        m_Particles2.resize(std::max(m_Particles2.size(), static_cast<size_t>(n)));
        shadow->getParticles(std::span<Particle>(m_Particles2));
    }
    auto* map = mbMapEntry::Instance();
    // The reverse of the map's speed is added to the motion, so items lying still drift along with
    // the scrolling ground.
    const Vector3 D = map ? map->GetSpeed() * -1.0f : Vector3();
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    if (man && man->m_PlayerObj) {
        if (auto unit = man->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>()) {
            // Read again on each frame, so a change of the player's unit or of its pickup range
            // takes effect at once.
            if (auto range = rangeOf(m_ID)) m_SuctionRadius = unit->GetItemRange(*range);
        }
    }
    const Vector3 unitPos = man ? man->m_PlayerPos : Vector3();
    const bool unitAlive = player && player->HP() > 0;
    if (m_Launched.size() < m_CoinWork.size()) m_Launched.resize(m_CoinWork.size(), false);
    // Uses the shortest of the lists, so no index below runs past one that has not grown yet.
    const int records =
        std::min({n, static_cast<int>(m_BulletWork.size()), static_cast<int>(m_CoinWork.size())});
    const Vector3 park(m_WallXLeft, 0, OUT_VAL_Z_MINUS);
    bool counted = false;
    for (int i = 0; i < records; ++i) {
        Particle& p = m_Particles[static_cast<size_t>(i)];
        Particle* s = shadow ? &m_Particles2[static_cast<size_t>(i)] : nullptr;
        cBulletWork& W = m_BulletWork[static_cast<size_t>(i)];
        cCoinWork& K = m_CoinWork[static_cast<size_t>(i)];
        if (p.remainingLifetime < 0) continue;
        // m_Fade tells the item's state: 0 is live, above 0 is fading out, below 0 is finished. A
        // life of 0 marks an item just picked up; it is moved out of sight without fading.
        if (W.m_Fade >= 0 && W.m_Life == 0) {
            W.m_Fade = -1;
            Park(p, park);
            if (s) Park(*s, park);
            continue;
        }
        if (W.m_Fade > 0) {
            W.m_Fade = clamp01(W.m_Fade - dt / m_FadeTime);
            p.startColor = white(W.m_Fade * m_Alpha1);
            p.startSize = W.m_Scale;
            if (s) s->startSize = W.m_Scale * m_ShadowScale;
            if (W.m_Fade <= 0)
                W.m_Fade = -1;
            else
                counted = true;
            continue;
        }
        if (W.m_Fade < 0) continue;
        // Each item gets its throw once, on the first frame that handles it, whatever its age.
        if (!m_Launched[static_cast<size_t>(i)]) {
            m_Launched[static_cast<size_t>(i)] = true;
            LaunchItem(i, D);
        }
        W.m_Age += dt;
        auto end = [&] {
            W.m_Fade = 1;
            p.velocity = Vector3();
            if (s) s->velocity = Vector3();
            counted = true;
        };
        if (W.m_Age >= W.m_LifeTime) {
            end();
            continue;
        }
        Vector3 P = K.m_Pos;
        // Beyond a side wall the sideways motion is dropped for good, and the item goes on along z
        // alone.
        if (P.x < m_WallXLeft || P.x > m_WallXRight) K.m_V1.x = 0;
        auto* target = W.m_TargetObj.get();
        if (!K.m_Suction && !m_DontSuction) {
            if (!target) {
                const float d = distanceXZ(unitPos, P);
                // Without a target the item must have touched the ground once before it can be
                // drawn in, so a fresh throw is seen even right beside the player.
                if (K.m_Bounded && d < m_SuctionRadius) {
                    K.m_Suction = true;
                    K.m_Distance = d;
                }
            } else {
                K.m_Suction = true;
                K.m_Distance = distanceXZ(target->transform().position(), P);
            }
        }
        float speed = K.m_Speed;
        // The phases run START, STOP, BLINK, FADE, each wait being loaded when the phase before it
        // ends. FADE is empty because m_Fade is set to 1 on entry and the fade branch near the top
        // of the loop handles the item from the next frame.
        switch (K.m_Phase) {
            case eCoinState::START:
                if (speed <= 0 || (K.m_Bounded && m_DontSuction)) {
                    K.m_WaitTime = m_TimeLimit;
                    K.m_Phase = eCoinState::STOP;
                }
                p.startColor = white(m_Alpha1);
                if (s) s->startColor = white(m_Alpha1);
                break;
            case eCoinState::STOP:
                K.m_WaitTime -= dt;
                if (K.m_WaitTime <= 0) {
                    K.m_WaitTime = m_BlinkTime2;
                    K.m_Phase = eCoinState::BLINK;
                }
                p.startColor = white(m_Alpha1);
                if (s) s->startColor = white(m_Alpha1);
                break;
            case eCoinState::BLINK: {
                const float left = K.m_WaitTime - dt;
                if (left <= 0) {
                    W.m_Fade = 1;
                    K.m_WaitTime = m_FadeTime;
                    K.m_Phase = eCoinState::FADE;
                } else {
                    K.m_WaitTime = left;
                    // Blinks ten times a second, visible in the lower half of each tenth: 1.23
                    // seconds left gives 0.3 and shows the item, 1.27 gives 0.7 and hides it.
                    const float frac = 10 * left - std::floor(10 * left);
                    const float a = frac < 0.5f ? m_Alpha1 : 0;
                    p.startColor = white(a);
                    if (s) s->startColor = white(a);
                }
                break;
            }
            case eCoinState::FADE:
                break;
        }
        speed = std::max(speed - dt * m_Resistance, 0.0f);
        K.m_Speed = speed;
        Vector2 H = K.m_V1 * speed;
        if (K.m_HitCount > 0 && !K.m_Suction) {
            // Turns round only if the contact lies on the side the item is heading for, so one
            // already leaving a wall is not sent back into it. The last step is taken back as
            // well, to get clear of the wall.
            if ((H.x < 0 && K.m_HitPos.x < P.x) || (H.x > 0 && K.m_HitPos.x > P.x)) {
                K.m_V1.x = -K.m_V1.x;
                H.x = -H.x;
                P.x -= dt * K.m_Vel.x;
            }
            if ((H.y < 0 && K.m_HitPos.y < P.z) || (H.y > 0 && K.m_HitPos.y > P.z)) {
                K.m_V1.y = -K.m_V1.y;
                H.y = -H.y;
                P.z -= dt * K.m_Vel.z;
            }
        }
        K.m_HitCount = 0;
        const Vector3 V = Vector3(H.x, K.m_Vel.y, H.y) + D;
        float y;
        float vy;
        // Three cases: near the ground and slow, the item rests; falling below the bounce height,
        // it is set on that height and sent up; otherwise gravity acts. The rest test must come
        // first, or ever smaller bounces would go on. Falling at 8 with restitution 0.5 it leaves
        // at 4.
        if (P.y <= m_BoundPosY && std::abs(V.y) <= BOUND_MIN_Y) {
            y = 0;
            vy = 0;
        } else if (V.y < 0 && P.y < m_BoundPosY) {
            y = m_BoundPosY;
            vy = m_NoShadow ? 0 : -V.y * m_Restitution;
            K.m_Bounded = true;
            if (m_Restitution == 0) K.m_Speed = 0;
        } else {
            y = P.y;
            vy = V.y + dt * m_Gravity;
        }
        Vector3 U = Vector3(P.x, y, P.z) + Vector3(V.x, vy, V.z) * dt;
        if (K.m_Done) {
            p.startSize = 0;
            W.m_Scale = 0;
        } else if (K.m_Suction) {
            if (unitAlive || target) {
                // The allowed distance shrinks at a fixed rate and the item is pulled onto that
                // circle round the target, so it arrives even if the target runs away. At distance
                // 4 with 3 allowed, k is 0.75.
                K.m_Distance = std::max(K.m_Distance - dt * m_SuctionSpeed, 0.0f);
                const Vector3 T = target ? target->transform().position() : unitPos;
                const float d = distanceXZ(T, U);
                if (d <= m_InRadius) {
                    // The player is credited only for items without a target object; one drawn to
                    // an object just vanishes there.
                    if (!target && player) player->GetItem(m_ID, W.m_Life);
                    // For these kinds the other systems and the sub-emitters stop emitting, while
                    // particles already out may finish. m_Done hides the item and keeps this
                    // branch from running twice. Lower kinds are retired on the next frame through
                    // their life of 0.
                    if (m_ID > 9) {
                        K.m_Done = true;
                        GameObject& body = m_BodyObj ? *m_BodyObj : gameObject();
                        for (const auto& system : body.getComponentsInChildren<ParticleSystem>(true)) {
                            if (system == m_Shuriken) {
                                for (auto& sub : system->subEmitters())
                                    if (sub.system) sub.system->emission().enabled = false;
                            } else {
                                system->emission().enabled = false;
                            }
                        }
                    } else {
                        W.m_Fade = 1;
                        W.m_Life = 0;
                    }
                } else {
                    const float k = d > 0 ? K.m_Distance / d : 0;
                    U = Vector3(T.x + (U.x - T.x) * k, U.y, T.z + (U.z - T.z) * k);
                    p.position = Vector3(U.x, FLOOR_POS_Y, U.z);
                }
            } else {
                // With no living player and no target the item is let go and moves freely again.
                K.m_Suction = false;
            }
        } else {
            const float denom = U.y - C.y;
            // Slides the item along the line from the camera until it meets the floor plane, so it
            // looks raised on screen yet lies in that plane. Camera (0, 30, -10), item (6, 10, 0)
            // and floor 0 give a factor of 1.5 and the point (9, 0, 5). At camera height there is
            // no such point, so U is used.
            p.position = denom != 0 ? C + (U - C) * ((FLOOR_POS_Y - C.y) / denom) : U;
        }
        K.m_Pos = U;
        K.m_Vel = Vector3(V.x, vy, V.z);
        if (s) {
            s->velocity = Vector3();
            // Uses the unprojected x and z, so the shadow marks the spot beneath the item.
            s->position = Vector3(U.x, m_ShadowPosY, U.z);
            s->startSize = W.m_Scale * m_ShadowScale;
        }
        // Only z decides whether an item has left the field. One outside starts to fade, and that
        // still counts as live, so the bundle is kept until the fade is over.
        if (p.position.z >= OUT_VAL_Z_MINUS && p.position.z <= OUT_VAL_Z_PLUS) {
            counted = true;
            continue;
        }
        end();
    }
    Finish(*this, n, counted);
    if (shadow) {
        if (counted)
            shadow->setParticles(std::span<const Particle>(m_Particles2), static_cast<size_t>(n));
        else
            shadow->clear(false);
    }
}

}  // namespace Braxo::Play
