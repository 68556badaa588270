// The map-gimmick base: its bullet-pattern routine, angles and the floor-navigation step.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/effects/rotate.h"
#include "battle/gimmicks/gimmick_action_011.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {

constexpr int EXTRA_POINT_FIRST = 200;  // launch points from here on are computed, not authored

// Saturates where a plain cast could change the value: 3000000000 becomes 2147483647.
int clampToInt(int64_t v) {
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The gimmick angle toward `to` from `from` on the floor; 0 when they share x and z.
float angleTo(Vector3 from, Vector3 to) {
    float dx = to.x - from.x, dz = to.z - from.z;
    if (dx == 0 && dz == 0) return 0;
    // The quarter turn makes 0 point along negative z: a target at -z gives 0, at +x 90, at +z 180
    // and at -x 270. Results run from just above -90 up to 270.
    return std::atan2(dz, dx) / kDeg2Rad + 90;
}

}  // namespace

// The inverse of angleTo, since 270 and -90 are the same turn: angle 0 moves along -z and angle 90
// along +x.
Vector3 mbGimmickActionBase::GetVelocity(float angle, float speed) {
    float a = (angle + 270) * kDeg2Rad;
    return {std::cos(a) * speed, 0, std::sin(a) * speed};
}

// Fires m_LaunchNumber volleys, each made of one launch per entry of the pattern's base table. It
// ends early when health reaches 0 or the bullet manager goes away.
Routine mbGimmickActionBase::LaunchAction(int patIndex, float offsetAngle) {
    auto bullets = mbBulletMan::Instance();
    if (!bullets) co_return;
    // A negative index still costs one frame before the routine ends, whereas an index past the
    // table ends it at once.
    if (patIndex < 0) {
        co_await nextFrame();
        co_return;
    }
    if (size_t(patIndex) >= bullets->m_BulletLaunchPattern.size()) co_return;
    // The shared pointer keeps the pattern alive across the waits below, even if the manager's
    // table changes meanwhile.
    std::shared_ptr<cBulletLaunchPattern> pattern = bullets->m_BulletLaunchPattern[size_t(patIndex)];
    if (!pattern) co_return;
    if (pattern->m_WaitLaunch > 0) co_await seconds(pattern->m_WaitLaunch);
    auto positions = getComponentInChildren<mbLaunchPosition>();
    // One aim value per base entry, declared outside the volley loop so that it lasts from one
    // volley to the next.
    std::vector<float> aims(pattern->m_BulletLaunchBaseTable.size(), 0.0f);
    const auto attack = int(eAttackType::GIMMICK_BODY_SHOT);
    for (int i = 0; i < pattern->m_LaunchNumber; ++i) {
        // Checked again before each volley because health can run out during the interval.
        if (m_Health == 0) co_return;
        bullets = mbBulletMan::Instance();
        if (!bullets) co_return;
        // A volley that falls while the gimmick is not rendered is skipped, not postponed: it
        // still counts towards m_LaunchNumber and its interval is still waited.
        if (WillRender()) {
            // The gimmick itself is the launch point unless the pattern names a usable one, so a
            // bad index does not stop the volley.
            Ref<GameObject> from = object();
            if (auto lp = positions.get()) {
                int point = pattern->m_LaunchPoint;
                if (point < EXTRA_POINT_FIRST) {
                    if (point >= 0 && size_t(point) < lp->m_PositionObject.size()) {
                        if (auto obj = lp->m_PositionObject[size_t(point)]) from = obj;
                    }
                } else if (auto extra = cCalc::GetExtraTransform(point, pattern->m_SpecialPos, object(),
                                                                 "launchPos" + std::to_string(patIndex))) {
                    from = extra;
                }
            }
            for (size_t j = 0; j < pattern->m_BulletLaunchBaseTable.size(); ++j) {
                int base = pattern->m_BulletLaunchBaseTable[j];
                bool aimsAtUnit = base >= 0 && size_t(base) < bullets->m_BulletLaunchBase.size() &&
                                  bullets->m_BulletLaunchBase[size_t(base)] &&
                                  bullets->m_BulletLaunchBase[size_t(base)]->m_LaunchAimPlayer;
                // offsetAngle is left out for bases that aim at the unit, but the turn per volley
                // applies to both kinds. With an offsetAngle of 30 and an m_RotateAngle of 15, the
                // third volley gets 60 for a fixed base and 30 for an aiming one.
                float offset = aimsAtUnit ? 0 : offsetAngle;
                bool first = i == 0;
                if (!first) offset += float(i) * pattern->m_RotateAngle;
                int attribute = int(m_Element) - 1;
                bullets->LaunchBullet(aims[j], first, *from, base, offset, attribute,
                                      mbBulletMan::eBulletType::ENEMY_BULLET, 0, m_TableIndex, attack,
                                      clampToInt(m_Attack), 0);
            }
        }
        float wait = pattern->m_LaunchInterval;
        // Counts down in battle time, so the interval follows whatever BattleDeltaTime returns
        // each frame. An interval of 0 or less lets the next volley follow in the same frame.
        while (wait > 0) {
            co_await nextFrame();
            wait -= BattleDeltaTime();
        }
    }
}

// Turns the visible model and leaves m_Angle alone, even when it faces the unit.
void mbGimmickActionBase::SetAngle() {
    float angle = m_Angle;
    if (m_LookAtPlayer) {
        if (auto bullets = mbBulletMan::Instance()) {
            Vector3 self = transform().position();
            Vector3 unit = bullets->m_PlayerPos;
            // When the unit shares x and z with the gimmick there is no direction, so m_Angle is
            // kept where angleTo would give 0.
            if (unit.x != self.x || unit.z != self.z) angle = angleTo(self, unit);
        }
    }
    if (auto rotator = getComponentInChildren<mbRotate>(true)) {
        // The angle is subtracted because gimmick angles and model rotation run in opposite
        // senses. A child rotator takes the value in place of the gimmick's own transform.
        rotator->m_RotAngle = m_CenterAngle - angle;
    } else {
        transform().setRotation(Quaternion::euler(0, m_CenterAngle - angle, 0));
    }
}

// Unlike SetAngle this leaves out m_CenterAngle and drives all the rotators found below the
// object, or the local rotation when there are none.
void mbGimmickActionBase::TurnTo(float ang) {
    auto rotators = gameObject().getComponentsInChildren<mbRotate>(true);
    if (rotators.empty()) {
        transform().setLocalRotation(Quaternion::euler(0, -ang, 0));
        return;
    }
    for (auto& rotator : rotators) {
        if (auto r = rotator.get()) {
            r->m_RotAngle = -ang;
            r->onUpdate();  // at once, not on its next frame
        }
    }
}

// Moves target towards angle2 by at most maxAngle, the short way round. The gap is measured from
// m_Angle, not from target. Nothing moves while the HUD is paused.
void mbGimmickActionBase::AimAngle(float& target, float angle2, float maxAngle) const {
    auto hud = mbUIMan::Instance();
    if (hud && hud->isPaused()) return;
    // For angle2 270 and m_Angle 170 the gap is -90 - 170 = -260, corrected to 100, so the turn
    // goes upwards through 180.
    float d = (angle2 >= 180 ? angle2 - 360 : angle2) - m_Angle;
    if (d >= 180) {
        d -= 360;
    } else if (d <= -180) {
        d += 360;
    }
    if (d > 0) {
        target += std::min(maxAngle, d);
        // Wraps past the half turn: 178 plus a step of 5 becomes -177.
        if (target >= 180) target -= 360;
    } else if (d < 0) {
        target -= std::min(maxAngle, -d);
        if (target <= -180) target += 360;
    }
}

// Returns the full angle to the unit, not the limited step put into target. Without a bullet
// manager it aims at 0.
float mbGimmickActionBase::AimToPlayer(float& target, float maxAngle) const {
    float angle = 0;
    if (auto bullets = mbBulletMan::Instance()) angle = angleTo(transform().position(), bullets->m_PlayerPos);
    AimAngle(target, angle, maxAngle);
    return angle;
}

bool mbGimmickActionBase::CheckCollision(Vector3 pos) const {
    uint32_t mask = Layers::mask({"MapGimmick", "Obstacle"});
    for (auto& collider : Physics::overlapSphere(pos, SENSOR_RADIUS, mask)) {
        auto c = collider.get();
        if (!c || !c->enabled()) continue;
        // Colliders whose root object carries mbGimmickAction011 do not block; other enabled ones
        // on the two layers do.
        if (!c->transform().root().gameObject().getComponent<mbGimmickAction011>()) return true;
    }
    return false;
}

// Moves the gimmick if the way ahead is free or the probe point is out of the camera; otherwise it
// stays put relative to the map and turns until a way opens.
void mbGimmickActionBase::NaviUpdate(bool ignoreMap, bool forceMove) {
    float dt = gameTime().deltaTime();
    m_NaviRotWait = std::max(0.0f, m_NaviRotWait - dt);
    auto map = m_MapEntry.get();
    Vector3 drift = ignoreMap || !map ? Vector3{} : Vector3{} - map->GetSpeed();
    auto navi = mbFloorNavi::Instance();
    Vector3 position = transform().position();
    // Without floor navigation the gimmick moves by its velocity alone, with neither map drift nor
    // collision test.
    if (!navi) {
        transform().setPosition(position + m_Velocity * dt);
        return;
    }
    float scale = m_GimmickInfo ? m_GimmickInfo->m_EntryScale : 1.0f;
    // The floor is tested one scale length ahead of the centre, so the same probe must be
    // subtracted again when the position is set.
    Vector3 probe = m_Velocity.normalized() * scale;
    Vector3 target = position + (drift + m_Velocity) * dt + probe;
    Vector3 floor = navi->GetFloor(position + probe, target, mbFloorNavi::eCheckType::FLOATING_TYPE, scale,
                                   m_CacheMap, m_CacheTri);
    // A floor point exactly equal to the target is taken as an unhindered step. forceMove accepts
    // whatever point GetFloor returned, even a blocked one.
    if ((floor == target && !CheckCollision(floor)) || forceMove) {
        transform().setPosition(floor - probe);
        if (m_NaviRotDirection != 0) m_NaviRotWait = NAVI_ROT_WAIT;
        // Clearing the direction here lets the next obstacle start a fresh search.
        m_NaviRotDirection = 0;
        return;
    }
    Vector3 probePoint = position + probe;
    if (!cCalc::IsInCamera({probePoint.x, probePoint.z}, -0.1f * scale)) {
        transform().setPosition(floor - probe);
        return;
    }
    // The side is chosen once and kept until a free step, so the gimmick does not waver between
    // left and right while it turns.
    if (m_NaviRotDirection == 0) {
        // Tries headings ever further from the current one, the lower angle first: a step of 30
        // would test -15, +15, -45, +45 and so on up to 165.
        for (float offset = AVOID_ROT_STEP / 2; offset < 180 && m_NaviRotDirection == 0;
             offset += AVOID_ROT_STEP) {
            for (float side : {-1.0f, 1.0f}) {
                Vector3 p = probePoint + GetVelocity(m_Angle + side * offset, scale);
                // The trials use copies of the floor cache, so points that are merely tested leave
                // the gimmick's own cache as it was.
                int cacheMap = m_CacheMap, cacheTri = m_CacheTri;
                if (!CheckCollision(p) &&
                    navi->GetFloorOne(p, mbFloorNavi::eCheckType::FLOATING_TYPE, 0.1f, cacheMap, cacheTri)) {
                    m_NaviRotDirection = side;
                    break;
                }
            }
        }
        m_NaviDone = true;
    }
    transform().setPosition(position + drift * dt);
    // m_Velocity is not changed here, so the next probe follows the new heading only once the
    // velocity is rebuilt from m_Angle. If the search found no side, the direction is 0 and the
    // angle holds.
    m_Angle += m_NaviRotDirection * AVOID_ROT_SPEED * m_Speed * dt;
    if (m_Angle >= 360) {
        m_Angle -= 360;
    } else if (m_Angle < 0) {
        m_Angle += 360;
    }
    // A gimmick that looks at the unit does not take its facing from m_Angle, so the turn needs no
    // update of the model.
    if (!m_LookAtPlayer) SetAngle();
}

}  // namespace Braxo::Play
