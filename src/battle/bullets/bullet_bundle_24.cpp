/*
 * Moves a single bullet forward and, while m_Step is 0, looks each frame for something level with
 * it on its chosen side. Search walks five layers and offers candidates to TryTurn, which compares
 * an aim point with the bullet's place and, on a match, rewrites the angle in the shared work
 * record and sets m_Step to 1. The search runs before the velocity is computed, so the new heading
 * applies in the same frame. The turn happens once, because nothing here sets m_Step back after
 * onStart. m_Fade holds the end of life: 0 is flying, above 0 is shrinking and -1 is waiting for
 * destruction.
 */
#include "battle/bullets/bullet_bundle_24.h"

#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/info.h"
#include "battle/enemies/boss_action_base.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;

namespace {

// Returns the first match in hierarchy order, not the nearest, and an empty Ref when none fits.
// With withoutBody set, a collider is passed over if its own object carries a Body; a Body on a
// parent does not count.
Ref<Collider> firstCollider(const GameObject& obj, bool enabledOnly, bool withoutBody) {
    for (const auto& collider : obj.getComponentsInChildren<Collider>()) {
        if (enabledOnly && !collider->enabled()) continue;
        if (withoutBody && collider->gameObject().getComponent<Body>()) continue;
        return collider;
    }
    return {};
}

}  // namespace

void mbBulletBundle24::describe(Type<mbBulletBundle24>& type) {
    type.field("m_Side", &mbBulletBundle24::m_Side);
    type.field("AIM_OUT", &mbBulletBundle24::AIM_OUT);
    type.field("AIM_IN", &mbBulletBundle24::AIM_IN);
    type.field("m_StartScale", &mbBulletBundle24::m_StartScale);
}

void mbBulletBundle24::onStart() {
    StartBase();
    if (!mbBulletMan::Instance() || m_BulletWork.empty()) return;
    const cBulletWork& w = m_BulletWork.front();
    if (const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx)) m_LaunchSpeed = B->m_LaunchSpeed;
    m_Step = 0;
    m_c1 = cCalc::GetMainCamera(false);
    // Just the bullet whose serial number has a zero low byte speaks for its group: 0x300 gives 1,
    // 0x301 gives 0. onUpdate relies on this to report the end of the group once.
    m_GroupAlive = (w.m_SerialNo & 0xFF) == 0 ? 1 : 0;
}

// The aim point is the first enabled sphere without an mbColliderEvent, projected to the floor, or
// the object's own position if there is none.
bool mbBulletBundle24::TryTurn(const GameObject& aim, float dt, cBulletWork& w) {
    Vector3 point = aim.transform().position();
    for (const auto& sphere : aim.getComponentsInChildren<SphereCollider>()) {
        if (!sphere->enabled() || sphere->gameObject().getComponent<mbColliderEvent>()) continue;
        point = cCalc::GetFloorPos(m_c1, sphere->transform().transformPoint(sphere->center()));
        break;
    }
    const Vector3 own = transform().position();
    const float dz = point.z - own.z;
    const float dx = point.x - own.x;
    // The forward window grows by one frame of travel, so a fast bullet cannot step over a target
    // between two frames. With the default limits, a speed of 10 and dt of 0.02, dz must lie
    // between 0 and 0.7.
    if (dz < AIM_OUT || dz > dt * m_LaunchSpeed + AIM_IN || w.m_Life < 1) return false;
    // A target straight ahead, with dx exactly 0, counts for side 1 and not for side 0.
    if (m_Side == 0 && dx < 0)
        w.m_Angle = 180;
    else if (m_Side == 1 && dx >= 0)
        w.m_Angle = 0;
    else
        return false;
    m_Step = 1;
    return true;
}

// Layer order decides between candidates: the first one that triggers the turn ends the search,
// even if a later one is closer. The manager is used unchecked here, so the caller must have
// tested it.
void mbBulletBundle24::Search(float dt, cBulletWork& w) {
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    auto children = [&](eCollisionLayer layer) {
        const size_t k = static_cast<size_t>(layer);
        std::vector<Transform*> out;
        // A layer that is out of range or has no object yields an empty list, and its loop is
        // simply skipped.
        if (k < man->m_LayersObj.size() && man->m_LayersObj[k])
            out = man->m_LayersObj[k]->transform().children();
        return out;
    };
    for (Transform* c : children(eCollisionLayer::ENEMY)) {
        GameObject& obj = c->gameObject();
        auto enemy = obj.getComponent<mbEnemyActionBase>();
        // An ordinary enemy needs health, an id of at least 1 and WillRender. An object with
        // mbBossActionBase is accepted without those tests.
        const bool ok = (enemy && enemy->m_Health >= 1 && enemy->m_Id >= 1 && enemy->WillRender()) ||
                        obj.getComponent<mbBossActionBase>();
        if (ok && TryTurn(obj, dt, w)) return;
    }
    for (Transform* c : children(eCollisionLayer::MAP_GIMMICK)) {
        auto g = c->gameObject().getComponent<mbGimmickActionBase>();
        if (!g || g->m_Health < 1 || !g->WillRender()) continue;
        if (g->m_ActionTypeId == 11 && TryTurn(c->gameObject(), dt, w)) return;
        if (g->m_ActionTypeId == 14) {
            if (auto collider = firstCollider(c->gameObject(), true, true);
                collider && TryTurn(collider->gameObject(), dt, w))
                return;
        }
    }
    for (Transform* c : children(eCollisionLayer::TOMB_STONE)) {
        auto g = c->gameObject().getComponent<mbMonsterGimmickActionBase>();
        // An object with no monster gimmick behaviour is still a candidate; the health and render
        // tests apply when there is one.
        if ((!g || (g->m_Health > 0 && g->WillRender())) && TryTurn(c->gameObject(), dt, w)) return;
    }
    for (Transform* c : children(eCollisionLayer::MONSTER_GIMMICK)) {
        if (auto g = c->gameObject().getComponent<mbGimmickActionBase>()) {
            const bool kind = g->m_ActionTypeId == 24 ||
                              (g->m_ActionTypeId == 5 && player &&
                               player->HaveSpecialSpec(GM::eSpecialSpec::ArrowLauncherInvalid, -1));
            if (kind && g->m_Health >= 1 && g->WillRender()) {
                if (auto collider = firstCollider(c->gameObject(), true, false);
                    collider && TryTurn(collider->gameObject(), dt, w))
                    return;
            }
        } else if (auto m = c->gameObject().getComponent<mbMonsterGimmickActionBase>()) {
            if (m->m_ActionTypeId == 1 && m->m_Health >= 1 && m->WillRender()) {
                // Disabled colliders are accepted here. TryTurn then falls back to the collider
                // object's position unless it finds an enabled sphere below it.
                if (auto collider = firstCollider(c->gameObject(), false, false);
                    collider && TryTurn(collider->gameObject(), dt, w))
                    return;
            }
        }
    }
    for (Transform* c : children(eCollisionLayer::DAMAGE_OBSTACLE)) {
        auto g = c->gameObject().getComponent<mbGimmickActionBase>();
        if (!g || g->m_ActionTypeId != 2 || g->m_Health <= 0 || !g->WillRender()) continue;
        if (!player || !player->HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1)) continue;
        if (auto collider = firstCollider(c->gameObject(), true, true);
            collider && TryTurn(collider->gameObject(), dt, w))
            return;
    }
}

void mbBulletBundle24::onUpdate() {
    UpdateBase();
    auto* man = mbBulletMan::Instance();
    if (!man || !mbPlayerMan::Instance() || m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    const float dt = gameTime().deltaTime();
    const float f =
        w.m_AttackIndex == 0 && B && !B->m_PierceSwitch && w.m_EnterSlow >= 2 ? SLOW_FIELD_SPEED : 1;
    // Age runs on slowed time, so a bullet held back by a slow field also lives longer in real
    // time.
    w.m_Age += dt * f;
    if (w.m_Fade > 0) {
        w.m_Fade = clamp01(w.m_Fade - dt * m_FadeOutSpeed);
        transform().setLocalScale(Vector3(1, 1, 1) * (w.m_Fade * m_StartScale));
        if (w.m_Fade <= 0) {
            w.m_Fade = -1;
            destroy(object(), 0.01f);
        }
    } else if (w.m_Fade >= 0 && (w.m_Age >= w.m_LifeTime || w.m_Life == 0)) {
        w.m_Fade = 1;
        for (const auto& collider : gameObject().getComponentsInChildren<Collider>(true))
            collider->setEnabled(false);
        // Clearing m_GroupAlive after the report keeps it to one call per group speaker.
        if (m_GroupAlive) {
            man->ChangeGroupAssignment(static_cast<int>(eCollisionLayer::PLAYER_LASER), m_ID, w.Group());
            m_GroupAlive = 0;
        }
    }
    if (m_Step == 0) Search(dt, w);
    float v = f * m_LaunchSpeed;
    // Speed ramps up with age: at a grow speed of 2 and an age of 0.25 the bullet flies at half
    // speed. From a product of 1 onward the factor is 1, so skipping it at 4 changes nothing.
    if (m_Grow && w.m_Age * m_GrowSpeed < 4) v *= clamp01(w.m_Age * m_GrowSpeed);
    if (w.m_EnterSlow > 0) --w.m_EnterSlow;
    // A bullet with no life left shrinks where it stands, while one that ran out of time keeps
    // flying as it fades.
    const Vector3 velocity = w.m_Life > 0 ? Dir(w.m_Angle) * v : Vector3();
    transform().setPosition(transform().position() + velocity * dt);
}

}  // namespace Braxo::Play
