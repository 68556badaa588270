// The drone variants: each sets its branch of the drone base, its tuning pair and cast effect, and
// some add a routine that moves or turns the drones every frame.
#include <array>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/effects/rotate.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/skills/drone.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play {

namespace {

// Floor for the tuned gap between drones. Each drone's path length is a multiple of the gap, so a
// gap of 0 would put them right on the unit.
constexpr float kLeastFollowDistance = 0.1f;
constexpr float kTrailStepZ = 3;  // the trail starts as a line climbing ahead of the unit
constexpr float kRadToDeg = 57.29578f;

// Null when the player manager or its HUNTER table is absent; the callers then use the fallback
// written beside each value.
const cHunterEigenvalue* hunterTable() {
    auto* pm = SkillKit::playerMan();
    return pm && pm->HUNTER ? pm->HUNTER.get() : nullptr;
}

// The move routines test this at the top of each pass and simply end; they remove neither the
// skill nor its drones.
bool skillOver(float deleteTime) {
    return deleteTime <= 0 || SkillKit::unitHP() <= 0;
}

}  // namespace

void mbPlayerSkill012::FirstFrame() {
    m_FollowDrone = true;
    const auto* h = hunterTable();
    Start1(h ? h->FOLLOW_DRONE_WAIT_SHOT : 0, h ? h->FOLLOW_DRONE_COOL_DOWN_TIME : 0, false);
    startRoutine(DroneMoveAction());
    startRoutine(SkillAction2(LAUNCH_EFFECT_ID));
    BaseFirstFrame();
}

// The drones trail the unit: a ring of its past positions, recorded whenever it has moved far
// enough, and each drone placed its own path length behind the unit along it.
Routine mbPlayerSkill012::DroneMoveAction() {
    const auto* h = hunterTable();
    const float targetDist = std::max(h ? h->FOLLOW_DRONE_DISTANCE : 5.0f, kLeastFollowDistance);
    // The recorded points have to span the gaps of all the drones, so the sample spacing is the
    // whole trail length shared over the ring: 3 drones 5 apart give 15 / HISTORY_NUM.
    const float distanceMin = targetDist * static_cast<float>(m_DroneNum) / HISTORY_NUM;
    const float limitZ = h ? h->FOLLOW_DRONE_LIMIT_Z : 18.0f;
    std::array<Vector3, HISTORY_NUM> ring{};
    int write = 0;
    auto* bman = SkillKit::bulletMan();
    Vector3 p = bman ? bman->m_PlayerPos : Vector3();
    // Slot 0 takes the unit's position and the later slots lie ahead of it up to limitZ. With
    // write at 0 the last slot counts as the newest, so the backward walk has a path to place
    // drones on before the unit has moved.
    for (auto& entry : ring) {
        entry = p;
        p.z = std::min(p.z + kTrailStepZ, limitZ);
    }
    for (;;) {
        if (skillOver(m_DeleteTime)) co_return;
        bman = SkillKit::bulletMan();
        const Vector3 unit = bman ? bman->m_PlayerPos : Vector3();
        const Vector3& newest = ring[static_cast<size_t>((write + HISTORY_NUM - 1) % HISTORY_NUM)];
        // Nothing is recorded while the unit stays close to the newest point; otherwise a standing
        // unit would fill the ring with copies of one spot and the trail would collapse.
        if ((unit - newest).magnitude() >= distanceMin) {
            ring[static_cast<size_t>(write)] = unit;
            write = (write + 1) % HISTORY_NUM;
        }
        for (int i = 0; i < m_DroneNum; ++i) {
            auto drone = m_Obj[static_cast<size_t>(i)];
            if (!drone) continue;
            const float wanted = static_cast<float>(i + 1) * targetDist;
            Vector3 from = unit;
            float walked = 0;
            // The walk starts at the live unit position, not at the newest point, so the drones
            // glide between recordings. A drone whose wanted length exceeds the recorded path
            // stays where it is.
            for (int c = 1; c < HISTORY_NUM; ++c) {
                const Vector3& to = ring[static_cast<size_t>((write - c + 2 * HISTORY_NUM) % HISTORY_NUM)];
                const float length = (to - from).magnitude();
                // walked is still below wanted here, so the fraction stays between 0 and 1: wanted
                // 10, walked 8 and length 4 put the drone halfway along this leg.
                if (walked + length >= wanted && length > 0) {
                    drone->transform().setPosition(from + (to - from) * ((wanted - walked) / length));
                    break;
                }
                walked += length;
                from = to;
            }
        }
        co_await nextFrame();
    }
}

void mbPlayerSkill013::FirstFrame() {
    const auto* h = hunterTable();
    Start1(h ? h->SEARCH_DRONE_WAIT_SHOT : 0, h ? h->SEARCH_DRONE_COOL_DOWN_TIME : 0, false);
    startRoutine(DroneMoveAction());
    startRoutine(SkillAction2(LAUNCH_EFFECT_ID));
    BaseFirstFrame();
}

// Turns the short way round by at most step degrees. One wrap of diff is enough because both
// angles lie within 0 to 360: heading 350, yaw 10 and step 5 give -340, wrapped to 20, so the
// heading becomes 355. Once the rest is within step it snaps to yaw, which prevents jitter around
// the target.
float mbPlayerSkill013::TurnToward(float heading, float yaw, float step) {
    float diff = yaw - heading;
    if (diff > 180)
        diff -= 360;
    else if (diff < -180)
        diff += 360;
    if (diff > step) {
        heading += step;
        if (heading >= 360) heading -= 360;
    } else if (diff < -step) {
        heading -= step;
        if (heading <= 0) heading += 360;
    } else {
        heading = yaw;
    }
    return heading;
}

Routine mbPlayerSkill013::DroneMoveAction() {
    auto rotate = m_Obj[0] ? m_Obj[0]->getComponentInChildren<mbRotate>(true) : Ref<mbRotate>();
    for (;;) {
        if (skillOver(m_DeleteTime)) co_return;
        if (m_Obj[0] && rotate) {
            Vector3 dist;
            // Without a target both angles keep their last values, so the drone goes on facing
            // where it last aimed.
            if (cCalc::GetNearestTarget(m_Obj[0]->transform().position(), dist, 0)) {
                // With x first, 0 degrees points along +z and 90 along +x; the shift of negative
                // results gives TurnToward the range it needs.
                float yaw = std::atan2(dist.x, dist.z) * kRadToDeg;
                if (yaw < 0) yaw += 360;
                const auto* h = hunterTable();
                const float step = (h ? h->SEARCH_DRONE_ROT_SPEED : 500.0f) * SkillKit::frameTime();
                rotate->m_RotAngle = TurnToward(rotate->m_RotAngle, yaw, step);
                // The launch angle runs the opposite way to the drone's rotation: a drone at 90
                // shoots at 270.
                m_LaunchAngle = 360 - rotate->m_RotAngle;
            }
        }
        co_await nextFrame();
    }
}

void mbPlayerSkill014::FirstFrame() {
    const auto* h = hunterTable();
    Start1(h ? h->FIX_DRONE_WAIT_SHOT : 0, h ? h->FIX_DRONE_COOL_DOWN_TIME : 0, true);
    startRoutine(SkillAction2(LAUNCH_EFFECT_ID));
    BaseFirstFrame();
}

void mbPlayerSkill036::FirstFrame() {
    const auto* h = hunterTable();
    Start1(h ? h->SPRINKLE_DRONE_WAIT_SHOT : 0, h ? h->SPRINKLE_DRONE_COOL_DOWN_TIME : 0, false);
    startRoutine(DroneMoveAction());
    startRoutine(SkillAction2(LAUNCH_EFFECT_ID));
    BaseFirstFrame();
}

// Folds the offset back at the limit without a jump in offset * direction. With a limit of 30, an
// offset of 31 becomes -29 and the direction -1, so the swing stands at 29, the overshoot
// reflected. One fold suffices only while advance is below twice the limit.
void mbPlayerSkill036::SweepStep(float& offset, float& direction, float limit, float advance) {
    offset += advance;
    if (offset >= limit) {
        direction = -direction;
        offset -= 2 * limit;
    }
}

Routine mbPlayerSkill036::DroneMoveAction() {
    auto rotate = m_Obj[0] ? m_Obj[0]->getComponentInChildren<mbRotate>(true) : Ref<mbRotate>();
    if (!rotate) co_return;
    // Read once, before the first sweep; m_RotAngle is overwritten below, so reading it again
    // would make the centre drift.
    const float centre = rotate->m_RotAngle;
    const float limit = SkillKit::actionParam(2);
    const float speed = SkillKit::actionParam(3);
    float offset = 0, direction = 1;
    for (;;) {
        if (skillOver(m_DeleteTime)) co_return;
        SweepStep(offset, direction, limit, speed * SkillKit::frameTime());
        if (rotate) {
            rotate->m_RotAngle = centre + offset * direction;
            m_LaunchAngle = 360 - rotate->m_RotAngle;
        }
        co_await nextFrame();
    }
}

void mbPlayerSkill037::FirstFrame() {
    const auto* h = hunterTable();
    Start1(h ? h->CROSSFIX_WAIT_SHOT : 0, h ? h->CROSSFIX_COOL_DOWN_TIME : 0, false);
    startRoutine(SkillAction2(LAUNCH_EFFECT_ID));
    BaseFirstFrame();
}

}  // namespace Braxo::Play
