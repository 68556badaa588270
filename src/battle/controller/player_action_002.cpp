/*
 * Aims a unit's body and its shots at targets instead of along its movement. Each frame
 * CalculatePlayerAngle chooses a target angle and restarts m_moveTime when there is a target, and
 * UpdateAngle then blends from the current angle toward it and shifts the launch position to suit.
 * The kind flags read in onStart select the variant: fixed front, two separately aimed launchers,
 * or the laser. The laser is aimed by PreShot, which takes its targets from laserCandidates and
 * writes the launch angle and muzzle into the bullet manager's shared tables.
 */
#include "battle/controller/player_action_002.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/effects/rotate.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

constexpr int kEnemyLayer = 1;
constexpr int kMapGimmickLayer = 7;
constexpr int kAliveTargetAll = 31;
constexpr int kGimmickTarget = 11;        // the map gimmick that the laser aims at
constexpr int kMonsterGimmickTarget = 1;  // the monster gimmick that the laser aims at

// Degrees about the vertical axis of the turn from forward (+z) to `d`, 0 to 360.
float yawOf(Vector3 d) {
    // With x first and z second, +z gives 0 and +x gives 90. A direction toward -x gives -90,
    // which becomes 270.
    float a = std::atan2(d.x, d.z) * kRad2Deg;
    return a < 0 ? a + 360 : a;
}

}  // namespace

void mbPlayerAction002::describe(Type<mbPlayerAction002>& type) {
    type.field("m_MoveTimeMax", &mbPlayerAction002::m_MoveTimeMax);
}

void mbPlayerAction002::onStart() {
    mbPlayerActionBase::onStart();
    m_FrontPosition = transform().position();
    m_RotY = getComponentInChildren<mbRotateY>(true);
    // The body is the controller's while a unit change turns it; it is given back every frame after.
    if (m_RotY && !m_RotY->m_RotTarget.empty()) {
        m_RotBody = m_RotY->m_RotTarget.front();
        // The slot is emptied, not removed, because onUpdate recognises the pending body by an
        // empty front entry.
        m_RotY->m_RotTarget.front() = {};
    }
    auto* pm = m_PlayerMan.get();
    if (pm && pm->m_Param && pm->HUNTER) {
        auto kind = pm->m_Param->shotKind;
        m_ForceFront = cCalc::CheckPlayerShot(kind, pm->HUNTER->FORCE_FRONT_ID);
        m_Hunter004 = cCalc::CheckPlayerShot(kind, pm->HUNTER->HUNTER004_LIKE_ID);
        m_Hunter010 = cCalc::CheckPlayerShot(kind, pm->HUNTER->HUNTER010_LIKE_ID);
    }
}

void mbPlayerAction002::onUpdate() {
    if (hudTutorialPaused()) return;
    updateBase();
    auto* pm = m_PlayerMan.get();
    if (!pm) return;
    if (pm->m_HP < 1) {
        m_TargetAngle = 0;
        UpdateAngle();
        return;
    }
    CalculatePlayerAngle();
    if (m_UnitChangeTime > 0) {
        // Returning here leaves the rotator's slot as it is, so after the start the body is set
        // only by this line until the unit change is over.
        if (m_RotBody) m_RotBody->transform().setLocalEulerAngles(Vector3(0, 180, 0));
        return;
    }
    if (m_RotY && !m_RotY->m_RotTarget.empty() && !m_RotY->m_RotTarget.front())
        m_RotY->m_RotTarget.front() = m_RotBody;
    // m_HunterOpr is raised when a target is found, so a living unit doesn't start turning before
    // its first target.
    if (m_HunterOpr) UpdateAngle();
}

void mbPlayerAction002::CalculatePlayerAngle() {
    auto* pm = m_PlayerMan.get();
    auto skill = pm->m_ActionSkill;
    if (SkillBusy() &&
        (skill == GM::eActionSkill::ShurikenFire || skill == GM::eActionSkill::CleaveBoomerang)) {
        // m_moveTime isn't restarted, so the body turns toward the front only for as long as an
        // earlier turn still has time left.
        m_TargetAngle = 0;
        return;
    }
    // Neither the target nor the timer is touched, so no new turn begins.
    if (m_ForceFront) return;
    if (m_Hunter004) {
        CalculatePlayerAngle04();
        return;
    }
    if (!m_BulletMan) return;
    Vector3 offset;
    auto target = cCalc::GetNearestTarget(transform().position(), offset, 0);
    // A length of BIG_VAL or more counts as no target, even when an object was returned.
    if (target && offset.magnitude() < BIG_VAL) {
        // The timer and the starting angle are renewed on every frame that has a target, so each
        // step covers a share of the gap that remains and the turn follows a moving target.
        m_moveTime = m_MoveTimeMax;
        m_FrontAngle = GetRotateAngle();
        m_TargetAngle = yawOf(offset);
        m_HunterOpr = true;
    } else {
        m_TargetAngle = 0;
    }
}

void mbPlayerAction002::UpdateAngle() {
    // This also guards the division below: with m_MoveTimeMax at 0 a restarted timer is 0 as well,
    // and the method ends here.
    if (m_moveTime <= 0) return;
    m_moveTime = std::max(0.0f, m_moveTime - frameTime());
    // The ratio runs from 1 down to 0, hence the target comes first. With a maximum of 0.2, a
    // frame of 0.02, a front angle of 0 and a target of 90, the ratio is 0.9 and the angle 9.
    float angle = lerpAngle(m_TargetAngle, m_FrontAngle, m_moveTime / m_MoveTimeMax);
    if (m_RotY) m_RotY->m_RotYAngle = angle;
    // The sign flips because launch angles run opposite to the body's yaw. A unit forced to the
    // front always launches at 0.
    m_LaunchAngle = m_ForceFront ? 0 : -angle;
    Vector3 euler = transform().eulerAngles();
    SetLaunchPos(Vector3(euler.x, angle, euler.z));
}

void mbPlayerAction002::SetLaunchPos(Vector3 eulerAngles) {
    // With no tilt this is the cosine of the yaw: 1 to the front, 0 to the side, -1 to the back. A
    // yaw of 60 gives 0.5, halfway between LAUNCH_POS_SIDE and LAUNCH_POS_UP.
    float f = (Quaternion::euler(eulerAngles) * Vector3::forward()).z;
    float ahead =
        f >= 0 ? lerp(LAUNCH_POS_SIDE, LAUNCH_POS_UP, f) : lerp(LAUNCH_POS_SIDE, LAUNCH_POS_DOWN, -f);
    auto lp = getComponentInChildren<mbLaunchPosition>(true);
    if (!lp || lp->m_PositionObject.empty() || !lp->m_PositionObject[0]) return;
    Transform& t = lp->m_PositionObject[0]->transform();
    Vector3 local = t.localPosition();
    // Only the z of the first position object moves; its x and y are kept.
    t.setLocalPosition(Vector3(local.x, local.y, ahead));
}

// Aims the two launchers of the current pattern at separate targets and turns the body between
// them. The two jobs are independent: when the pattern doesn't fit, the body still turns.
void mbPlayerAction002::CalculatePlayerAngle04() {
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    if (!bman || bman->m_BulletLaunchPattern.empty()) return;
    m_TargetAngle = 0;
    Vector3 from = transform().position();
    auto targets = cCalc::GetAliveTarget(kAliveTargetAll, 0);
    Vector3 d0, d1;
    auto left = cCalc::GetNearestTargetSub(targets, from, d0, 0, 0);
    auto right = cCalc::GetNearestTargetSub(targets, from, d1, 0, 1);

    int level = pm->m_ShotClass[std::clamp(pm->m_PlayIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    // Shot kinds count from 1 within a level's block: a block starting at 10 and kind 3 give
    // pattern 12. The -1 for a missing level or parameter fails the range test below.
    int patIndex = level >= 0 && level < static_cast<int>(bman->m_PatIndex.size()) && pm->m_Param
                       ? bman->m_PatIndex[level] + static_cast<int>(pm->m_Param->shotKind) - 1
                       : -1;
    if (patIndex >= 0 && patIndex < static_cast<int>(bman->m_BulletLaunchPattern.size())) {
        auto& pat = *bman->m_BulletLaunchPattern[patIndex];
        const auto& table = pat.m_BulletLaunchBaseTable;
        if (table.size() == 2) {
            float z = pm->HUNTER ? pm->HUNTER->LEFT_AND_RIGHT_POS_Z : 0;
            for (size_t k = 0; k < 2 && k < pat.m_LaunchPos.size(); ++k)
                if (!pat.m_LaunchPos[k].m_Pos.empty()) pat.m_LaunchPos[k].m_Pos[0] = Vector3(0, 0, z);
            // Launch angles have 180 as the front and run against the yaw. A yaw of 90 gives 450,
            // the same direction as 90, and a yaw of 0 gives 540, the same as 180.
            auto a = [](Vector3 d) { return 540 - yawOf(d); };
            float spread = pm->HUNTER ? pm->HUNTER->LEFT_AND_RIGHT_ANGLE : 0;
            // Without targets the two launchers spread evenly about the front: a spread of 30
            // gives 210 and 150.
            float first = 180 + spread, second = 180 - spread;
            if (left && right) {
                first = a(d0);
                second = a(d1);
            } else if (left || right) {
                first = second = a(left ? d0 : d1);
            }
            int b0 = table[0], b1 = table[1];
            if (b0 >= 0 && b0 < static_cast<int>(bman->m_BulletLaunchBase.size()))
                bman->m_BulletLaunchBase[b0]->m_LaunchCenterAngle = first;
            if (b1 >= 0 && b1 < static_cast<int>(bman->m_BulletLaunchBase.size()))
                bman->m_BulletLaunchBase[b1]->m_LaunchCenterAngle = second;
        }
    }
    if (left || right) {
        m_moveTime = m_MoveTimeMax;
        m_FrontAngle = GetRotateAngle();
        // Adding the offsets points the body between both targets, closer to the farther one.
        // Offsets (-3, 0, 3) and (3, 0, 3) add up to (0, 0, 6), a yaw of 0.
        m_TargetAngle = yawOf(left && right ? d0 + d1 : left ? d0 : d1);
        m_HunterOpr = true;
    }
}

// Aims the next laser volley and returns the distance from muzzle to target. BIG_VAL with a null
// target means that nothing was aimed at. The result is also left in the launcher's centre angle
// and the pattern's first muzzle position, so it has to run before the volley reads them.
float mbPlayerAction002::PreShot(Ref<GameObject>& target) {
    target = nullptr;
    auto* bman = m_BulletMan.get();
    auto* pm = m_PlayerMan.get();
    if (!m_Hunter010 || !bman || !pm || !pm->m_Param) return BIG_VAL;
    int level = pm->m_ShotClass[std::clamp(pm->m_PlayIndex, 0, mbPlayerMan::PARTY_MAX_NUM - 1)];
    if (level < 0 || level >= static_cast<int>(bman->m_PatIndex.size())) return BIG_VAL;
    int patIndex = bman->m_PatIndex[level] + static_cast<int>(pm->m_Param->shotKind) - 1;
    if (patIndex < 0 || patIndex >= static_cast<int>(bman->m_BulletLaunchPattern.size())) return BIG_VAL;
    auto& pat = *bman->m_BulletLaunchPattern[patIndex];
    if (pat.m_BulletLaunchBaseTable.size() != 1) return BIG_VAL;
    int b = pat.m_BulletLaunchBaseTable[0];
    if (b < 0 || b >= static_cast<int>(bman->m_BulletLaunchBase.size())) return BIG_VAL;
    auto& base = *bman->m_BulletLaunchBase[b];
    auto childrenOf = [&](int layer) {
        // A layer that is out of range or has no object counts as having no children.
        return layer < static_cast<int>(bman->m_LayersObj.size()) && bman->m_LayersObj[layer]
                   ? bman->m_LayersObj[layer]->transform().childCount()
                   : 0;
    };
    if (childrenOf(kEnemyLayer) + childrenOf(kMapGimmickLayer) == 0) {
        base.m_LaunchCenterAngle = 180;
        return BIG_VAL;
    }
    // Fetched again before laserCandidates, which reads the body's yaw from it.
    m_RotY = getComponentInChildren<mbRotateY>(true);
    if (!m_RotY) return BIG_VAL;

    auto candidates = laserCandidates();
    const float z1 = pm->HUNTER ? pm->HUNTER->TXZ_LASER_POS_Z1 : -2;
    const float z2 = pm->HUNTER ? pm->HUNTER->TXZ_LASER_POS_Z2 : 2;
    Vector3* muzzle = !pat.m_LaunchPos.empty() && !pat.m_LaunchPos[0].m_Pos.empty()
                          ? &pat.m_LaunchPos[0].m_Pos[0]
                          : nullptr;
    if (candidates.empty()) {
        // The same place the formula for start gives at an angle of 0, so an untargeted beam
        // leaves from straight ahead.
        if (muzzle) *muzzle = Vector3(0, 0, z1 + z2);
        base.m_LaunchCenterAngle = 180;
        return BIG_VAL;
    }
    // Nearest first; equal lengths keep the order in which they were found.
    std::sort(candidates.begin(), candidates.end(), [](const LaserCandidate& a, const LaserCandidate& b) {
        return a.value != b.value ? a.value < b.value : a.order < b.order;
    });
    // Successive volleys take the candidates in turn, nearest first.
    m_LastIndex = m_LastIndex < 0 ? 0 : m_LastIndex + 1;
    // The list is rebuilt for each volley while the index persists. Three candidates are taken as
    // 0, 1, 2, 0, and a list that has shrunk below the index starts again at the nearest.
    if (m_LastIndex >= static_cast<int>(candidates.size())) m_LastIndex = 0;
    const LaserCandidate& chosen = candidates[static_cast<size_t>(m_LastIndex)];

    Ref<GameObject> from = object();
    if (auto lp = getComponentInChildren<mbLaunchPosition>(true)) {
        // Values from 200 up are resolved by GetExtraTransform, lower ones index the launch
        // position's objects. If neither yields an object, the unit itself is the origin.
        if (pat.m_LaunchPoint >= 200) {
            if (auto extra =
                    cCalc::GetExtraTransform(pat.m_LaunchPoint, pat.m_SpecialPos, object(), "launchPos"))
                from = extra;
        } else if (pat.m_LaunchPoint >= 0 &&
                   pat.m_LaunchPoint < static_cast<int>(lp->m_PositionObject.size()) &&
                   lp->m_PositionObject[pat.m_LaunchPoint]) {
            from = lp->m_PositionObject[pat.m_LaunchPoint];
        }
    }
    target = chosen.object;
    Transform& t = from->transform();
    auto yawFromTo = [](Vector3 a, Vector3 b) { return Quaternion::fromToRotation(a, b).eulerAngles().y; };
    float a = yawFromTo(t.forward(), chosen.position - t.transformPoint(Vector3(0, 0, z2))) * kDeg2Rad;
    // The muzzle lies on a circle of radius z2 around (0, 0, z1). With z1 = -2 and z2 = 2, an
    // angle of 0 gives (0, 0, 0) and 90 degrees gives (2, 0, -2).
    Vector3 start(z2 * std::sin(a), 0, z1 + z2 * std::cos(a));
    if (muzzle) *muzzle = start;
    // Measured again from the final muzzle, because moving it changes the direction that the first
    // angle was based on.
    Vector3 v = chosen.position - t.transformPoint(start);
    base.m_LaunchCenterAngle = 180 - yawFromTo(Vector3::forward(), v);
    return v.magnitude();
}

// The targets of the laser in front of the body, each with the length from the unit to its point
// on the floor.
std::vector<mbPlayerAction002::LaserCandidate> mbPlayerAction002::laserCandidates() const {
    std::vector<LaserCandidate> out;
    auto* pm = m_PlayerMan.get();
    auto* bman = m_BulletMan.get();
    auto camera = cCalc::GetMainCamera(false);
    if (!bman || !camera) return out;
    // Without the manager's values the area comes from a default-constructed cEtcEigenvalue.
    const Rect area =
        pm && pm->ETC ? pm->ETC->UNIT_SEARCH_ENEMY_AREA : cEtcEigenvalue().UNIT_SEARCH_ENEMY_AREA;
    const float yaw = m_RotY ? m_RotY->m_RotYAngle * kDeg2Rad : 0;
    const Vector3 facing(std::sin(yaw), 0, std::cos(yaw));
    const Vector3 unitPos = transform().position();
    auto consider = [&](const Ref<GameObject>& obj, Vector3 seenAt, Vector3 at) {
        // The visibility test uses seenAt, while the distance and the later aim use at. The two
        // differ only for monster gimmicks.
        Vector3 vp = camera->worldToViewportPoint(seenAt);
        if (!area.contains(Vector2(vp.x, vp.y))) return;
        Vector3 d = cCalc::GetPlaneYPos(camera, at, 0) - unitPos;
        d.y = 0;
        // Drops targets beside or behind the body: facing (0, 0, 1), an offset of (4, 0, -1) has a
        // dot product of -1.
        if (Vector3::dot(d, facing) <= 0) return;
        // The running number settles ties in PreShot's sort, as std::sort doesn't keep equal
        // entries in order.
        out.push_back({obj, at, d.magnitude(), static_cast<int>(out.size())});
    };
    auto children = [&](eCollisionLayer layer) {
        std::vector<GameObject*> list;
        int k = static_cast<int>(layer);
        if (k < static_cast<int>(bman->m_LayersObj.size()) && bman->m_LayersObj[k])
            for (Transform* child : bman->m_LayersObj[k]->transform().children())
                list.push_back(&child->gameObject());
        return list;
    };
    for (GameObject* child : children(eCollisionLayer::ENEMY)) {
        auto enemy = child->getComponent<mbEnemyActionBase>();
        auto boss = child->getComponent<mbBossActionMain>();
        // The boss component is consulted only when there is no enemy component. The render test
        // applies to enemies alone.
        bool live = enemy ? enemy->m_Health >= 1 && enemy->m_Id >= 1 && enemy->WillRender()
                          : boss && boss->health() >= 1;
        if (!live) continue;
        // Each enabled sphere is a candidate of its own, so an enemy with several spheres can take
        // several turns in the volley order. Spheres that carry an mbColliderEvent are left out.
        for (auto& sphere : child->getComponentsInChildren<SphereCollider>(true)) {
            if (!sphere || !sphere->enabled() || sphere->gameObject().getComponent<mbColliderEvent>())
                continue;
            Vector3 centre = sphere->transform().transformPoint(sphere->center());
            consider(Ref<GameObject>(&sphere->gameObject()), centre, centre);
        }
    }
    for (GameObject* child : children(eCollisionLayer::MAP_GIMMICK)) {
        auto gimmick = child->getComponent<mbGimmickActionBase>();
        if (gimmick && gimmick->m_Health > 0 && gimmick->m_ActionTypeId == kGimmickTarget &&
            gimmick->WillRender())
            consider(Ref<GameObject>(child), child->transform().position(), child->transform().position());
    }
    for (GameObject* child : children(eCollisionLayer::TOMB_STONE)) {
        auto stone = child->getComponent<mbMonsterGimmickActionBase>();
        if (stone && stone->m_Health >= 1 && stone->WillRender())
            consider(Ref<GameObject>(child), child->transform().position(), child->transform().position());
    }
    for (GameObject* child : children(eCollisionLayer::MONSTER_GIMMICK)) {
        auto monster = child->getComponent<mbMonsterGimmickActionBase>();
        if (!monster || monster->m_Health <= 0 || !monster->WillRender() ||
            monster->m_ActionTypeId != kMonsterGimmickTarget)
            continue;
        auto collider = child->getComponentInChildren<Collider>(true);
        // The collider's position decides only whether the gimmick is in view; the beam is still
        // aimed at the object's own position.
        Vector3 seenAt = collider ? collider->transform().position() : child->transform().position();
        consider(Ref<GameObject>(child), seenAt, child->transform().position());
    }
    return out;
}

}  // namespace Braxo::Play
