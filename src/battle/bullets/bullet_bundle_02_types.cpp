// The main-shot container: the motions and effects of the shot types.
#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action010.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

using namespace BulletKit;
using ShotType = mbBulletBase::eShotType;
using eAttackType = mbPlayerActionBase::eAttackType;

namespace {

// Both the ray in ShotReflect and its damage branch depend on this mask: a collider on another
// layer is passed through without a bounce.
uint32_t reflectMask() {
    return Layers::mask({"MapGimmick", "Obstacle", "Water", "Generator"});
}

// Gives the fallback for a negative index as well as one past the end, so tuning tables shorter
// than the class level read as 0 unless the caller names another value.
float floatAt(const std::vector<float>& list, int i, float fallback = 0) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

// The damage of a reflecting shot on a map gimmick, by its behaviour type.
void reflectDamage(mbGimmickActionBase& gimmick, Vector3 at) {
    auto player = mbPlayerMan::Instance();
    if (!player) return;
    const int index = player->PlayIndex();
    const GM::eElement element = player->GetElement(index);
    // Shared damage path: GetAttack2 fills pow, DamageSkillsEffect turns attack, pow and rate into
    // the final value and sets critical, and the gimmick takes the result. The updown value is
    // handed on to both the damage call and the hit effect. The effect flag is off for types 12
    // and 28, which are damaged without one.
    auto hit = [&](float rate, int updown, bool effect) {
        float pow = 0;
        const int64_t attack = player->GetAttack2(index, eAttackType::SHOT, pow);
        bool critical = false;
        const int64_t value =
            player->DamageSkillsEffect(eCollisionLayer::MAP_GIMMICK, gimmick.object(), index, attack, pow,
                                       rate, eAttackType::SHOT, critical, false);
        gimmick.Damage(value, updown, critical, index, eAttackType::SHOT);
        if (effect) {
            if (auto* entries = mbEntryMan::Instance()) entries->GenHitEffect(at, element, updown);
        }
    };
    // The rate and updown both come from matching the player's element against the gimmick's, so
    // the element decides the damage as well as the look of the effect.
    auto elementHit = [&] {
        int updown = 0;
        const float rate = player->ElementRatePlayerAttack(element, gimmick.m_Element, updown);
        hit(rate, updown, true);
    };
    // Types without a case here still turn the shot round, since ShotReflect bounces it after this
    // call whatever happened; they just take no damage.
    switch (gimmick.m_ActionTypeId) {
        case 2:
            if (player->HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1))
                elementHit();
            else
                Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_block_hit);
            break;
        case 5:
        case 24:
            elementHit();
            break;
        case 11:
            hit(1, 0, true);
            break;
        case 12:
            hit(1, 0, false);
            break;
        // The rate is looked up by the player's element. A missing table, an element past its end
        // or a rate of 0 gives only the block sound and no damage.
        case 28: {
            const auto gimmickTable = player->gimmick();
            const float rate =
                gimmickTable ? floatAt(gimmickTable->ICE_WALL_ATTACK_RATE, static_cast<int>(element)) : 0;
            if (rate > 0)
                hit(rate, 0, false);
            else
                Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_block_hit);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// Work done once per pass before the single shots are stepped. The reflect spheres are rebuilt on
// each pass because FinishShotType switches them off, while the MAAIGIRI gradient is set up a
// single time, guarded by its ready flag.
void mbBulletBundle02::PrepareShotType(PassState&) {
    if (m_ShotType == ShotType::MAAIGIRI && !m_MaaigiriReady) PrepareMaaigiri();
    if (m_ShotType == ShotType::REFLECT) PrepareReflect();
}

// Undoes PrepareReflect. The spheres are meant for the reflect rays alone, so they must not stay
// enabled once the pass is over; the null test covers colliders that have gone in the meantime.
void mbBulletBundle02::FinishShotType(PassState&) {
    for (const auto& sphere : m_ReflectSpheres)
        if (sphere) sphere->setEnabled(false);
    m_ReflectSpheres.clear();
}

// Chain chests, and arrow launchers while the party may break them, get a sphere the reflecting
// rays can hit; those on screen are listed to be switched off again after the pass.
void mbBulletBundle02::PrepareReflect() {
    m_ReflectSpheres.clear();
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    const size_t k = static_cast<size_t>(eCollisionLayer::MONSTER_GIMMICK);
    if (!man || k >= man->m_LayersObj.size() || !man->m_LayersObj[k]) return;
    const bool arrows = player && player->HaveSpecialSpec(GM::eSpecialSpec::ArrowLauncherInvalid, -1);
    const auto tuning = player ? player->gimmick() : nullptr;
    // Default tuning stands in when there is no player or no table, so the reference below is
    // valid in either case.
    const cGimmickEigenvalue fallback;
    const cGimmickEigenvalue& g = tuning ? *tuning : fallback;
    const Rect area = player && player->etc() ? player->etc()->UNIT_SEARCH_ENEMY_AREA
                                              : cEtcEigenvalue().UNIT_SEARCH_ENEMY_AREA;
    const Ref<Camera> camera = cCalc::GetMainCamera(false);
    for (Transform* child : man->m_LayersObj[k]->transform().children()) {
        GameObject& obj = child->gameObject();
        auto gimmick = obj.getComponent<mbGimmickActionBase>();
        if (!gimmick || gimmick->m_Health <= 0 || !gimmick->WillRender()) continue;
        const bool chest = gimmick->m_ActionTypeId == 24;
        if (!chest && !(gimmick->m_ActionTypeId == 5 && arrows)) continue;
        Ref<SphereCollider> sphere;
        // A gimmick that already has a body keeps it and merely has its sphere enabled again.
        // Otherwise a body and sphere are added on first sight, so later passes take the first
        // branch and do not stack up components.
        if (obj.getComponent<Body>()) {
            sphere = obj.getComponent<SphereCollider>();
            if (sphere) sphere->setEnabled(true);
        } else {
            auto body = obj.addComponent<Body>();
            // Kinematic, so that physics forces do not push the gimmick about now that it has a
            // body.
            body->setKinematic(true);
            sphere = obj.addComponent<SphereCollider>();
            sphere->setCenter(chest ? g.CHAIN_CHEST_COLLISION_CENTER : g.ARROW_COLLISION_CENTER);
            sphere->setRadius(chest ? g.CHAIN_CHEST_COLLISION_RADIUS : g.ARROW_COLLISION_RADIUS);
        }
        if (!sphere || !camera) continue;
        // The search area is compared in viewport coordinates, so it follows the camera's view and
        // not a fixed patch of the map.
        const Vector3 vp = camera->worldToViewportPoint(child->position());
        if (area.contains(Vector2(vp.x, vp.y))) m_ReflectSpheres.push_back(sphere);
    }
}

void mbBulletBundle02::PrepareMaaigiri() {
    // Set before the checks below, so a bundle that fails one of them is not tried again.
    m_MaaigiriReady = true;
    auto* system = m_Shuriken.get();
    if (!system || system->colorOverLifetime().enabled || m_BulletWork.empty()) return;
    const float S = system->main().startLifetime.constant();
    if (S <= 0) return;
    const float L0 = m_BulletWork.front().m_LifeTime;
    auto& gradient = system->colorOverLifetime();
    gradient.enabled = true;
    // Gradient times are fractions of the particle's life S, so seconds are divided by it. Alpha
    // holds at 1 until the first shot's lifetime L0, then falls to 0 over 1 / m_FadeOutSpeed
    // seconds. With S 4, L0 1 and a fade speed of 2 the keys lie at 0, 0.25, 0.375 and 1.
    gradient.gradient = ParticleGradient({{Color(1, 1, 1, 1), 0}, {Color(1, 1, 1, 1), 1}},
                                         {{1, 0}, {1, L0 / S}, {0, (L0 + 1 / m_FadeOutSpeed) / S}, {0, 1}});
}

// Picks the motion for one shot. Grenade, ring, saw and stab write the particle's position
// themselves on each step and report true. The default case reports false and leaves the particle
// untouched.
bool mbBulletBundle02::ShotTypeStep(int i, PassState& pass) {
    switch (m_ShotType) {
        case ShotType::REFLECT:
            ShotReflect(i, pass);
            return false;
        case ShotType::MOUNTAIN1:
            ShotMountain1(i, pass);
            return false;
        case ShotType::MOUNTAIN2:
            ShotMountain2(i, pass);
            return false;
        case ShotType::GRENADE:
            ShotGrenade(i, pass);
            return true;
        case ShotType::DEATH_CARD:
            ShotDeathCard(i, pass);
            return false;
        case ShotType::KNIGHT_FORK1:
            ShotKnightFork(i);
            return false;
        case ShotType::WIZARD_MAGIC_RING1:
            ShotMagicRing(i, pass);
            return true;
        case ShotType::NIGHTWALKER_SAW1:
            ShotSaw(i, pass);
            return true;
        case ShotType::NIGHTWALKER_STAB:
            ShotStab(i, pass);
            return true;
        default:
            return false;
    }
}

// Bounces one shot off the scenery. A ray finds the surface ahead, a sphere test finds when within
// this step the shot touches it, the thing hit is damaged, and then heading, velocity and position
// are rewritten for the rest of the step.
void mbBulletBundle02::ShotReflect(int i, PassState& pass) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    if (w.m_Age < w.m_SubstantiationTime) return;
    const Vector3 dir = Dir(w.m_Angle);
    const float r = std::max(p.startSize * 0.5f, 0.1f);
    // The distance covered in this step; the ray length, the contact test and the final move all
    // use it, so they have to agree on it.
    const float g = pass.dt * pass.u * w.m_LaunchSpeed;
    // A growing shot starts its ray one step further back and doubles the reach, so the far end
    // stays the same while a surface it already overlaps is still found.
    const Vector3 from = pass.growing ? p.position - dir * g : p.position;
    const float reach = pass.growing ? 2 * g : g;
    auto hit = Physics::raycast(from, dir, 2 * r + reach, reflectMask());
    // A normal that does not oppose the heading belongs to a surface the shot is already leaving.
    // Skipping it keeps a shot from bouncing again off the wall it has just left.
    if (!hit || Vector3::dot(dir, hit->normal) >= 0) return;
    // The contact time t is a fraction of this step: 0 is its start and 1 its end. Contacts
    // outside that range are left to a later step, so neither damage nor bounce happens early.
    float t = 0;
    if (!cCalc::TestMovingSpheres(hit->point, 0.1f, p.position, r, Vector3(), dir * g, t) || t < 0 || t > 1)
        return;
    if (auto root = mbInfo::GetRootObject(hit->object())) {
        if (auto gimmick = root->getComponent<mbGimmickActionBase>()) {
            reflectDamage(*gimmick, hit->point);
        } else if (auto monster = root->getComponent<mbMonsterGimmickAction010>()) {
            auto player = mbPlayerMan::Instance();
            if (player) {
                const int index = player->PlayIndex();
                int updown = 0;
                // Called just for updown here. The element rate it returns is dropped, and the
                // damage below uses a plain rate of 1.
                player->ElementRatePlayerAttack(player->GetElement(index), monster->m_Element, updown);
                float pow = 0;
                const int64_t attack = player->GetAttack2(index, eAttackType::SHOT, pow);
                bool critical = false;
                const int64_t value =
                    player->DamageSkillsEffect(eCollisionLayer::TOMB_STONE, root, index, attack, pow, 1,
                                               eAttackType::SHOT, critical, false);
                monster->Damage(value, updown, critical);
                if (auto* entries = mbEntryMan::Instance())
                    entries->GenHitEffect(hit->point, player->GetElement(index), updown);
            }
        }
    }
    const Vector3 n = hit->normal;
    // Mirrors the heading about the surface normal. Heading (0.6, 0, 0.8) against normal (-1, 0,
    // 0) has a dot product of -0.6 and becomes (-0.6, 0, 0.8), which turns the angle from about 53
    // to about 127 degrees. The y part is dropped afterwards so the shot stays in its plane.
    const Vector3 d2 = dir - n * (2 * Vector3::dot(dir, n));
    w.m_Angle = d2.x == 0 && d2.z == 0 ? 0 : wrapOnce360(std::atan2(d2.z, d2.x) * kRad2Deg);
    p.velocity = Vector3(d2.x, 0, d2.z) * (pass.u * w.m_LaunchSpeed);
    // Splits the step at the contact: with t 0.25, a quarter of g is travelled along the old
    // heading and three quarters along the new one, so the bounce costs no distance.
    p.position += Vector3::lerpUnclamped(Vector3(d2.x, 0, d2.z), dir, t) * g;
}

// Flies straight for a length L, then makes one sharp turn. The path is kept in m_BasePos, with
// its y holding world z, and the particle is placed from it directly, which is why the velocity is
// zeroed. m_TargetLost serves as the flag that the turn is still to come.
void mbBulletBundle02::ShotMountain1(int i, PassState& pass) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    auto player = mbPlayerMan::Instance();
    const auto wizard = player ? player->wizard() : nullptr;
    // The low byte of the serial number is the shot's place within its volley; it decides which
    // shots turn.
    const int index = static_cast<int>(w.m_SerialNo & 0xFF);
    const int lvl = GetClassLevel(m_ClassLevel);
    const float v = w.m_LaunchSpeed;
    bool straight = true;
    float L = 0;
    if (wizard && m_Wizard005) {
        straight = index == 0;
        L = floatAt(wizard->MOUNTAIN1_LENGTH, lvl);
    } else if (wizard && m_AllForward) {
        straight = index == 2 || index >= 5;
        if (!straight) {
            // The outer shots 0 and 4 read the second column of each level's pair, the inner shots
            // 1 and 3 the first.
            const int a = index == 0 || index == 4 ? 1 : 0;
            const auto& table = wizard->MOUNTAIN1_WIZ24_LENGTH;
            float A = 0.5f, f = 20, phi = 0;
            // The table holds four blocks of 14 values: length, swing amplitude, swing frequency
            // and phase, two per level. At level 2, shot 4 reads entries 5, 19, 33 and 47. A
            // shorter table keeps the default swing above.
            if (table.size() >= 56) {
                A = floatAt(table, 2 * lvl + 14 + a);
                f = floatAt(table, 2 * lvl + 28 + a);
                phi = floatAt(table, 2 * lvl + 42 + a);
            }
            auto* man = mbBulletMan::Instance();
            // The turning length swings with the manager's clock, so shots launched at different
            // moments turn at different distances. The sine takes radians, unlike the angles
            // elsewhere in this method.
            L = floatAt(table, 2 * lvl + a) + A * std::sin(phi + f * (man ? man->m_Time : 0));
        }
    }
    p.velocity = Vector3();
    if (straight || w.m_Age * v < L || !w.m_TargetLost) {
        w.m_BasePos += Vector2(std::cos(Rad(w.m_Angle)), std::sin(Rad(w.m_Angle))) * (pass.u * v * pass.dt);
        p.position = Vector3(w.m_BasePos.x, 0, w.m_BasePos.y);
        return;
    }
    // Brings an angle of 360 or more back by one turn so that the sector tests below fit it.
    float a = w.m_Angle >= 360 ? w.m_Angle - 360 : w.m_Angle;
    // The new heading is 0, 90 or 180, chosen by sector; each test relies on the earlier ones
    // having failed. A heading of 30 turns to 90, 60 to 0, exactly 90 to 180, 135 to 90, 225 to
    // 180 and 300 to 0.
    float turned;
    if (a < 45)
        turned = 90;
    else if (a < 90)
        turned = 0;
    else if (a < 91)
        turned = 180;
    else if (a <= 180)
        turned = 90;
    else if (a <= 270)
        turned = 180;
    else
        turned = 0;
    p.rotation = 0;
    // Goes to the corner along the old heading, then spends the rest on the new one, so the corner
    // sits at L whatever the frame rate. With speed 10, L 5, and age going from 0.45 to 0.55, that
    // is 0.5 before the corner and 0.5 after. The first part must be added before m_Angle changes.
    w.m_BasePos += Vector2(std::cos(Rad(w.m_Angle)), std::sin(Rad(w.m_Angle))) * (L - pass.prev * v);
    w.m_Angle = turned;
    w.m_BasePos += Vector2(std::cos(Rad(turned)), std::sin(Rad(turned))) * (w.m_Age * v - L);
    p.position = Vector3(w.m_BasePos.x, 0, w.m_BasePos.y);
    w.m_TargetLost = false;
}

// Shot 0 keeps its course. The others run sideways for a length L and then turn forward at an
// angle; here the velocity is set and the position is not touched.
void mbBulletBundle02::ShotMountain2(int i, PassState& pass) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    const int index = static_cast<int>(w.m_SerialNo & 0xFF);
    if (index == 0) return;
    auto player = mbPlayerMan::Instance();
    const auto wizard = player ? player->wizard() : nullptr;
    if (!wizard) return;
    const int lvl = GetClassLevel(m_ClassLevel);
    const float L = floatAt(wizard->MOUNTAIN2_LENGTH, lvl);
    const float alpha = floatAt(wizard->MOUNTAIN2_ANGLE, lvl);
    const float v = w.m_LaunchSpeed;
    if (w.m_Age * v < L) return;
    if (pass.prev * v < L) {
        // The share of this step that lies before the turn. The tests above ensure that L is past
        // the old distance and not past the new one, so the divisor is above zero. Speed 10, L 5
        // and age 0.45 to 0.55 give 0.5.
        const float f = (L - pass.prev * v) / (w.m_Age * v - pass.prev * v);
        w.m_Angle = index == 1 ? 90 - alpha : 90 + alpha;
        const float side = index == 1 ? -f : f;
        // Blends the two legs into one velocity for the crossing step: shot 1 spends the share f
        // moving towards -x, the other shots towards +x, and the remainder goes along the new
        // heading.
        p.velocity =
            Vector3(side + (1 - f) * std::cos(Rad(w.m_Angle)), 0, (1 - f) * std::sin(Rad(w.m_Angle))) * v;
    } else {
        p.velocity = Dir(w.m_Angle) * v;
    }
    // The sprite's rotation is counted from straight up the field, so heading 90 is rotation 0 and
    // heading 60 is rotation 30.
    p.rotation = 90 - w.m_Angle;
}

// Throws the shot along a parabola that peaks at H halfway through its life and comes down at the
// end. Height is computed from age and not accumulated, so uneven frames do not change the arc.
void mbBulletBundle02::ShotGrenade(int i, PassState& pass) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    auto player = mbPlayerMan::Instance();
    const auto hunter = player ? player->hunter() : nullptr;
    const float topY = hunter ? hunter->BOMB_THROWING_TOP_Y : 5;
    const float topScale = hunter ? hunter->BOMB_THROWING_TOP_SCALE : 1.3f;
    const float T = w.m_LifeTime / 2;
    const float H = std::max(topY, 0.01f);
    const float a = T > 0 ? 2 * H / (T * T) : 0;
    // With a lifetime of 2 and H 5, T is 1 and a is 10: y is 3.75 at age 0.5, 5 at age 1 and back
    // to the 0.01 floor at age 2. The size follows the height, so at 3.75 with a top scale of 1.3
    // it is 1.225 times the base.
    const float y = std::max(a * T * w.m_Age - a * w.m_Age * w.m_Age / 2, 0.01f);
    p.startSize = w.m_Scale * lerp(1, topScale, clamp01(y / H));
    p.position = Vector3(p.position.x, y, p.position.z + pass.dt * w.m_LaunchSpeed);
    p.velocity = Vector3();
    if (m_Shuriken2 && static_cast<size_t>(i) < m_Particles2.size()) {
        Particle& s = m_Particles2[static_cast<size_t>(i)];
        s.velocity = Vector3();
        // The shadow shares the shot's index and ground position but keeps a fixed height and
        // size, which makes the shot look as if it rises.
        s.position = Vector3(p.position.x, m_ShadowPosY, p.position.z);
        s.startSize = w.m_Scale * m_ShadowScale;
    }
}

// Moves through four phases by age: fly out for A seconds, brake during the wait W, choose a
// target once, then speed up towards it. The one-time steps are found by comparing the previous
// age with the present one.
void mbBulletBundle02::ShotDeathCard(int i, PassState& pass) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    auto player = mbPlayerMan::Instance();
    const auto wizard = player ? player->wizard() : nullptr;
    if (!wizard || m_DeathCardSpeed <= 0) return;
    const float A = wizard->DEATH_CARD_AREA_LENGTH / m_DeathCardSpeed;
    const float W = wizard->DEATH_CARD_WAIT;
    const float age = w.m_Age;
    if (age < A) return;
    if (pass.prev < A) {
        // m_SubTimer holds a speed here, not a time: the speed at the moment braking begins, which
        // the braking phase scales down. A down speed of 4 leaves 0.6 of it after 0.1 seconds.
        w.m_SubTimer = p.velocity.magnitude();
        return;
    }
    if (age < A + W) {
        p.velocity =
            Dir(w.m_Angle) * ((1 - clamp01(wizard->DEATH_CARD_DOWN_SPEED * (age - A))) * w.m_SubTimer);
        return;
    }
    if (pass.prev < A + W) {
        std::vector<Vector3> candidates;
        auto* man = mbBulletMan::Instance();
        auto layer = [&](eCollisionLayer l) -> GameObject* {
            const size_t k = static_cast<size_t>(l);
            return man && k < man->m_LayersObj.size() ? man->m_LayersObj[k].get() : nullptr;
        };
        if (auto* enemies = layer(eCollisionLayer::ENEMY)) {
            for (Transform* c : enemies->transform().children()) {
                auto enemy = c->gameObject().getComponent<mbEnemyActionBase>();
                const bool alive = enemy && enemy->m_Health > 0 && enemy->m_Id > 0 && enemy->WillRender();
                // A boss is accepted through its child component even if the enemy test fails, so
                // the health and visibility checks do not apply to it.
                if (!alive && !c->gameObject().getComponentInChildren<mbBossActionBase>()) continue;
                // The enemy's part nearest to the card; its origin when no part is on screen.
                Ref<GameObject> part;
                Vector3 dist;
                float nearest = cCalc::BIG_VAL;
                cCalc::GetNearestEnemyPos(Ref<GameObject>(&c->gameObject()), p.position, part, dist, nearest,
                                          0, cCalc::CHECK_SIDE_NONE);
                candidates.push_back(part ? p.position + dist : c->position());
            }
        }
        if (auto* gimmicks = layer(eCollisionLayer::MAP_GIMMICK)) {
            for (Transform* c : gimmicks->transform().children()) {
                auto g = c->gameObject().getComponent<mbGimmickActionBase>();
                if (g && g->m_ActionTypeId == 11 && g->m_Health > 0 && g->WillRender())
                    candidates.push_back(c->position());
            }
        }
        if (auto* stones = layer(eCollisionLayer::TOMB_STONE)) {
            for (Transform* c : stones->transform().children()) {
                auto g = c->gameObject().getComponent<mbMonsterGimmickActionBase>();
                if (g && g->m_Health >= 1 && g->WillRender()) candidates.push_back(c->position());
            }
        }
        if (candidates.empty()) {
            // Without a target the card goes straight up the field, towards +z.
            w.m_Angle = 90;
        } else {
            // The pick is random and ignores distance. It happens on this one step, and m_Angle
            // then stays fixed, so the card does not home in on a target that moves.
            const int pick = Random::shared().range(0, static_cast<int>(candidates.size()));
            w.m_Angle = AngleTo(p.position, candidates[static_cast<size_t>(pick)]);
        }
        p.velocity = Dir(w.m_Angle) * m_DeathCardSpeed;
        return;
    }
    // The speed climbs in a straight line and is capped at the full card speed: with an up speed
    // of 2 that takes 0.5 seconds from the end of the wait.
    p.velocity =
        Dir(w.m_Angle) * (std::min(wizard->DEATH_CARD_UP_SPEED * (age - A - W), 1.0f) * m_DeathCardSpeed);
}

// Size and power slide from their first to their second value over the shot's life. Power is
// scaled from m_Power0, not from its own last value, so the change does not compound from frame to
// frame. A lifetime of 0 gives the end values.
void mbBulletBundle02::ShotKnightFork(int i) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    const float s = w.m_LifeTime > 0 ? w.m_Age / w.m_LifeTime : 1;
    p.startSize = lerp(m_ForkSize1, m_ForkSize2, s) * w.m_Scale;
    w.m_Power = lerp(m_ForkPower1, m_ForkPower2, s) * w.m_Power0;
}

void mbBulletBundle02::ShotMagicRing(int i, PassState& pass) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    const int index = static_cast<int>(w.m_SerialNo & 0xFF);
    // m_BasePos is the centre of the ring, not the shot. It moves up the field while the shot
    // circles it at a radius growing with age.
    w.m_BasePos.y += pass.dt * pass.u * w.m_LaunchSpeed;
    // Spreads the shots evenly round the circle: in a ring of 8, shot 2 starts at 90 degrees. The
    // lower bound of 1 prevents a division by zero.
    const float theta = w.m_Age * m_dRot +
                        static_cast<float>(index) * 360.0f / static_cast<float>(std::max(m_MagicRingNum, 1));
    const float R = w.m_Age * m_dRadius;
    p.position =
        Vector3(w.m_BasePos.x + R * std::cos(Rad(theta)), 0, w.m_BasePos.y + R * std::sin(Rad(theta)));
    p.velocity = Vector3();
    // The colour channels carry separate values: green holds whether the shot is solid yet, alpha
    // holds the blink. Adding 0.5 rounds to the nearest byte.
    p.startColor.g = static_cast<uint8_t>(
        (w.m_Age < w.m_SubstantiationTime ? SHOT_NON_ENTITY_ALPHA : 1.0f) * 255.0f + 0.5f);
    p.startColor.a = static_cast<uint8_t>(std::clamp(Blink(*this, w.m_Age), 0.0f, 1.0f) * 255.0f + 0.5f);
    if (w.m_EnterSlow > 0) --w.m_EnterSlow;
    // Tests the lowest point of the circle, centre minus R, so shots of the same age and launch
    // point end together once the whole ring is past the top edge and not one by one.
    if (w.m_BasePos.y > R + OUT_VAL_Z_PLUS) {
        w.m_Fade = 1;
        p.velocity = GetDeathVelocity(i);
    }
}

// Keeps the blade at an offset from the player and swings it out and back along its heading. The
// first step, marked by m_TargetLost, only records that offset and who is in play.
void mbBulletBundle02::ShotSaw(int i, PassState&) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    const Vector3 P = man ? man->m_PlayerPos : Vector3();
    const int play = player ? player->PlayIndex() : 0;
    p.velocity = Vector3();
    if (w.m_TargetLost) {
        w.m_BasePos = Vector2(p.position.x - P.x, p.position.z - P.z);
        w.m_TargetLost = false;
        m_PlayIndex = play;
    } else {
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        // The swing runs out and back: with a change time of 0.5 and speed 8 the blade is 4 units
        // out at age 0.5, 2 at age 0.75 and back at age 1. No base or a change time of 0 means no
        // swing.
        const float s =
            (B && B->m_TimeChangeDirection > 0 ? pingPong(w.m_Age, B->m_TimeChangeDirection) : 0) *
            w.m_LaunchSpeed;
        const Vector2 offset = w.m_BasePos + Vector2(std::cos(Rad(w.m_Angle)), std::sin(Rad(w.m_Angle))) * s;
        // After a change of player the anchor stays at the last position stored for the one who
        // launched the blade, so it does not jump to the newcomer.
        Vector3 anchor = m_LastPlayerPos;
        if (m_PlayIndex == play) {
            anchor = P;
            m_LastPlayerPos = P;
        }
        p.position = Vector3(anchor.x + offset.x, p.position.y, anchor.z + offset.y);
    }
    p.startColor.g = 255;
    p.startColor.a = 255;
    if (w.m_EnterSlow > 0) --w.m_EnterSlow;
}

// Anchored to the player like the saw, but the recording step also places the shot, and the stored
// player position is set at once so that the anchor is valid from the start.
void mbBulletBundle02::ShotStab(int i, PassState&) {
    Particle& p = m_Particles[static_cast<size_t>(i)];
    cBulletWork& w = m_BulletWork[static_cast<size_t>(i)];
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    const Vector3 P = man ? man->m_PlayerPos : Vector3();
    const int play = player ? player->PlayIndex() : 0;
    if (w.m_TargetLost) {
        w.m_BasePos = Vector2(p.position.x - P.x, p.position.z - P.z);
        w.m_TargetLost = false;
        m_PlayIndex = play;
        m_LastPlayerPos = P;
    }
    Vector3 anchor = m_LastPlayerPos;
    if (m_PlayIndex == play) {
        anchor = P;
        m_LastPlayerPos = P;
    }
    Vector2 offset = w.m_BasePos;
    if (w.m_Age >= w.m_SubstantiationTime) {
        const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
        // The thrust grows evenly with time once the shot is solid, so the launch value acts as a
        // speed: 20 with a solid time of 0.3 gives 4 units at age 0.5.
        const float thrust = B ? B->m_AccelValAfterLaunch * (w.m_Age - w.m_SubstantiationTime) : 0;
        offset += Vector2(std::cos(Rad(w.m_Angle)), std::sin(Rad(w.m_Angle))) * thrust;
    }
    p.position = Vector3(anchor.x + offset.x, p.position.y, anchor.z + offset.y);
    p.velocity = Vector3();
    p.startColor.g = static_cast<uint8_t>(
        (w.m_Age < w.m_SubstantiationTime ? SHOT_NON_ENTITY_ALPHA : 1.0f) * 255.0f + 0.5f);
    p.startColor.a = 255;
    if (w.m_EnterSlow > 0) --w.m_EnterSlow;
}

}  // namespace Braxo::Play
