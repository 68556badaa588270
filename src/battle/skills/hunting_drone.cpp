/*
 * Places the drone and its cursor when the skill starts, then flies the drone from a coroutine on
 * the same component. FirstFrame calls Start1, which needs the managers to be taken first,
 * launches both objects and starts DroneAction. That routine searches for targets around the
 * cursor, holds the target's root in nearestTarget and the object it found in a local, and steers
 * with Measure, ParkPoint and StepToward. It ends by destroying the component, so the cursor is
 * cleaned up in onDestroy, along with a drone that is still held at that point.
 */
#include "battle/skills/hunting_drone.h"

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/calc.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/drone_start.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

namespace {

// Looks on the object itself and then one level up, no further. The result is null for a missing
// object, for one without a parent, and when neither holds a collider.
Ref<Collider> colliderOf(const Ref<GameObject>& obj) {
    if (!obj) return nullptr;
    if (auto own = obj->getComponent<Collider>()) return own;
    Transform* parent = obj->transform().parent();
    return parent ? parent->gameObject().getComponent<Collider>() : Ref<Collider>();
}

Vector3 floorOf(const Ref<Camera>& camera, Vector3 p) {
    return cCalc::GetFloorPos(camera, p);
}

void markActive(const Ref<GameObject>& cursor, bool active) {
    if (auto mark = SkillKit::first<Eff_HuntingDeone>(cursor)) mark->_markActive = active;
}

}  // namespace

void mbPlayerSkill016::describe(Type<mbPlayerSkill016>& type) {
    type.field("ANIM_ENTRY", &mbPlayerSkill016::ANIM_ENTRY);
    type.field("DAMAGE_INTERVAL", &mbPlayerSkill016::DAMAGE_INTERVAL);
    type.field("m_OffsetPos", &mbPlayerSkill016::m_OffsetPos);
    type.link("m_DroneObj", &mbPlayerSkill016::m_DroneObj);
    type.link("m_CursorObj", &mbPlayerSkill016::m_CursorObj);
    type.field("m_LaunchPosition", &mbPlayerSkill016::m_LaunchPosition);
    type.field("m_LaunchAngle", &mbPlayerSkill016::m_LaunchAngle);
    type.field("m_Elem", &mbPlayerSkill016::m_Elem);
    type.field("m_PlayerIndex", &mbPlayerSkill016::m_PlayerIndex);
    type.method("CancelThunder", &mbPlayerSkill016::CancelThunder);
}

// Spheres and capsules are measured by straight distance between floor points, with the radius
// scaled by the x scale. For example, a sphere of radius 0.5 at scale 2 and a drone radius of 2
// give a reach of 3. A box is measured along z alone, with its full unscaled size.
std::optional<mbPlayerSkill016::sReach> mbPlayerSkill016::Measure(const Collider& collider,
                                                                  Vector3 droneFloor, float radius) {
    auto camera = cCalc::GetMainCamera(false);
    const Vector3 centre = floorOf(camera, collider.worldCenter());
    const float scaleX = collider.transform().lossyScale().x;
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return sReach{(centre - droneFloor).magnitude(), radius + sphere->radius() * scaleX};
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return sReach{(centre - droneFloor).magnitude(), radius + capsule->radius() * scaleX};
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 diff = centre - droneFloor;
        // A box too far to the side yields no measurement, which DroneAction takes as "not
        // arrived", so the drone keeps flying.
        if (std::abs(diff.x) >= box->size().x + radius) return std::nullopt;
        return sReach{std::abs(diff.z), box->size().z + radius};
    }
    return std::nullopt;
}

// The point lies toward negative z from the collider's floor centre, by the scaled size plus the
// gap. With the centre at z 10, radius 0.5, scale 2 and gap 5.5 it is at z 3.5. For a shape
// without a known size the caller falls back to the object's own position.
std::optional<Vector3> mbPlayerSkill016::ParkPoint(const Collider& collider, float gap) {
    float r = 0;
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        r = sphere->radius();
    else if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        r = box->size().z;
    else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        r = capsule->radius();
    else
        return std::nullopt;
    Vector3 g = floorOf(cCalc::GetMainCamera(false), collider.worldCenter());
    g.z -= collider.transform().lossyScale().x * r + gap;
    return g;
}

Vector3 mbPlayerSkill016::StepToward(Vector3 from, Vector3 to, float step) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    // Returning the goal here avoids overshooting, and for a step of zero or more it also keeps a
    // length of 0 away from the division below. From (0,0,0) to (3,0,4) with step 1 the length is
    // 5 and the result is (0.6, 0, 0.8).
    if (length <= step) return to;
    return from + d * (step / length);
}

void mbPlayerSkill016::FirstFrame() {
    auto* pm = SkillKit::playerMan();
    const auto* h = pm && pm->HUNTER ? pm->HUNTER.get() : nullptr;
    Start1(h ? h->HUNTING_DRONE_WAIT_SHOT : 0, h ? h->HUNTING_DRONE_COOL_DOWN_TIME : 0, false);
    startRoutine(SkillAction2(SKILL_ID2));
    BaseFirstFrame();
}

void mbPlayerSkill016::Start1(float busyTime, float coolTime, bool fixDrone) {
    // Everything below relies on this having succeeded: m_Bman and m_Eman are used without a
    // check.
    if (!DroneStart::Take(*this, fixDrone)) return;
    const auto* h = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER.get() : nullptr;
    auto original = m_Eman->GetSkillOrg(SKILL_ID);
    auto unit = m_Bman->m_PlayerObj;
    // Without the original object or a unit with an action component, neither drone nor cursor
    // appears, yet StandardSetUp at the end still sets the busy and cool-down times.
    if (original && unit && unit->getComponentInChildren<mbPlayerActionBase>(true)) {
        const Vector3 p = unit->transform().position() + Vector3(0, 0, h ? h->HUNTING_DRONE_POS_Z : 2);
        m_DroneObj = instantiate(*original, p, Quaternion());
        if (m_DroneObj) {
            SkillKit::removeShadows(m_DroneObj, SkillKit::kShadow);
            if (auto special = SkillKit::layerObject(SkillKit::PLAYER_SPECIAL_LAYER))
                m_DroneObj->transform().setParent(&special->transform(), true);
            Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_set);
            SkillKit::fireTrigger(m_DroneObj, ANIM_ENTRY);
            // Position and rotation are written again after the parent change and the entry
            // trigger, so the drone stands at p unrotated whatever those steps did to it.
            m_DroneObj->transform().setPosition(p);
            m_DroneObj->transform().setRotation(Quaternion());
            SkillKit::tintElement(m_DroneObj, m_Elem, true);
            // The damage interval travels on the drone as a named parameter, with 0.2 used when
            // there is no hunter table.
            auto info = m_DroneObj->addComponent<mbSkillInfo>();
            info->m_Params = {cSkillInfoOne{DAMAGE_INTERVAL, h ? h->HUNTING_DRONE_DAMAGE_INTERVAL : 0.2f}};
            info->m_PlayerIndex = m_PlayerMan ? m_PlayerMan->m_PlayIndex : 0;
            info->m_AttackType = mbPlayerActionBase::eAttackType::SKILL1;
            info->m_ActionSkill = GM::eActionSkill::HuntingDrone;
            startRoutine(DroneAction());
        }
        // The cursor starts on the same point as the drone, so the drone has no way to fly until
        // the cursor moves or a target is found.
        m_CursorObj = SkillKit::launchAt(p, MARKER_LAUNCH_BASE_ID, 0, m_Elem, 0, 0);
        markActive(m_CursorObj, true);
    }
    StandardSetUp(busyTime, coolTime);
}

// Each pass steers, tests the remaining time and then waits a frame. The first pass skips the
// steering, so with a duration of 0 the drone goes straight to its release.
Routine mbPlayerSkill016::DroneAction() {
    while (SkillKit::tutorialPaused()) co_await nextFrame();
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_HUNTING_saw_loop, true);
    auto camera = cCalc::GetMainCamera(false);
    Ref<GameObject> found;
    const float speed = SkillKit::actionParam(1);
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    float remaining = SkillKit::actionParam(0);
    const auto* h = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER.get() : nullptr;
    const float radius = h ? h->HUNTING_DRONE_RADIUS : 2;
    const float gap = h ? h->HUNTING_DRONE_OFFSET_SIZE : 5.5f;
    const float xMin = h ? h->HUNTING_DRONE_DAMAGE_XMIN : 0, xMax = h ? h->HUNTING_DRONE_DAMAGE_XMAX : 1;
    const float yMin = h ? h->HUNTING_DRONE_DAMAGE_YMIN : 0.1f,
                yMax = h ? h->HUNTING_DRONE_DAMAGE_YMAX : 0.9f;
    nearestTarget = nullptr;

    for (bool first = true;; first = false) {
        if (!first) {
            // When another unit has taken the field, everything goes at once. Because m_DroneObj
            // is cleared below, onDestroy skips the release look and sound and just removes the
            // cursor.
            if (SkillKit::playIndex() != m_PlayerIndex) {
                nearestTarget = nullptr;
                StopLoop();
                destroy(Ref<Component>(this));
                if (m_DroneObj) destroy(m_DroneObj);
                m_DroneObj = nullptr;  // gone with the component, without the release
                co_return;
            }
            // A dead unit ends the flight through the normal release after the loop.
            if (SkillKit::unitHP() < 1) break;
            const float step = speed * SkillKit::frameTime();
            if (nearestTarget && m_DroneObj) {
                // The found object is gone while its root lives: let go and search again.
                if (!found) {
                    nearestTarget = nullptr;
                } else if (cCalc::GetHP(nearestTarget) == 0) {
                    // Letting go uses up this pass. The search sits in the other branch and so
                    // runs on the next frame.
                    nearestTarget = nullptr;
                } else {
                    // Without a camera the drone counts as being in the middle of the view, which
                    // lies inside the default band.
                    const Vector3 v = camera
                                          ? camera->worldToViewportPoint(m_DroneObj->transform().position())
                                          : Vector3(0.5f, 0.5f, 0);
                    // This floor point is both what gets measured and where the step starts, so
                    // the first step toward a target also brings the drone onto the floor.
                    const Vector3 drone = floorOf(camera, m_DroneObj->transform().position());
                    auto collider = colliderOf(found);
                    // Being outside the band matters once the drone has arrived, so one still
                    // flying in from the edge is not cut off. With reach 3 and gap 5.5 it has
                    // arrived below a distance of 8.5. Parked in front of a sphere of scaled
                    // radius 1 it stands at 6.5, which counts.
                    bool left = false;
                    if (collider)
                        if (auto reach = Measure(*collider, drone, radius))
                            left = reach->dist < reach->reach + gap &&
                                   (v.x < xMin || v.x > xMax || v.y < yMin || v.y > yMax);
                    if (left) {
                        nearestTarget = nullptr;
                    } else {
                        Vector3 goal = found->transform().position();
                        if (collider)
                            if (auto park = ParkPoint(*collider, gap)) goal = *park;
                        m_DroneObj->transform().setPosition(StepToward(drone, goal, step));
                    }
                }
            } else if (!nearestTarget) {
                // The search is centred on the cursor, not on the drone, so a drone far behind
                // still picks what the cursor points at.
                if (m_CursorObj) {
                    Vector3 offset;
                    if (auto target =
                            cCalc::GetNearestTarget(m_CursorObj->transform().position(), offset, 0)) {
                        found = target;
                        nearestTarget = mbInfo::GetRootObject(target);
                    }
                }
                // On the frame a target is found the drone stays put; the flight toward it begins
                // on the next pass.
                if (!nearestTarget && m_CursorObj && m_DroneObj)
                    m_DroneObj->transform().setPosition(StepToward(
                        m_DroneObj->transform().position(), m_CursorObj->transform().position(), step));
            }
        }
        if (remaining <= 0) break;
        remaining -= SkillKit::frameTime();
        co_await nextFrame();
    }

    nearestTarget = nullptr;
    StopLoop();
    SkillKit::releaseLook(m_DroneObj);
    markActive(m_CursorObj, false);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_release);
    // Clearing the reference after scheduling the removal keeps onDestroy from releasing the same
    // drone a second time.
    if (m_DroneObj) destroy(m_DroneObj, RELEASE_TIME);
    m_DroneObj = nullptr;
    // The component outlives the flight by the release time, and the cursor, removed in onDestroy,
    // fades for another 1.5 seconds after that.
    co_await seconds(RELEASE_TIME);
    destroy(Ref<Component>(this));
}

Routine mbPlayerSkill016::SkillAction2(int id) {
    SkillKit::showCastEffect(id, LIFE_TIME);
    co_return;
}

void mbPlayerSkill016::Update1() {
    DroneStart::OwnPerFrame(*this);
}

// Clearing the reference makes repeated calls harmless, which matters because DroneAction and
// onDestroy both call this.
void mbPlayerSkill016::StopLoop() {
    if (m_AudioSource) {
        m_AudioSource->stop();
        m_AudioSource = nullptr;
    }
}

void mbPlayerSkill016::onDestroy() {
    // While the application quits, no sound, look or delayed removal is started.
    if (onQuit) {
        nearestTarget = nullptr;
        return;
    }
    // A drone still held here means the component was removed in mid-flight, so it gets the short
    // removal time instead of RELEASE_TIME.
    if (m_DroneObj) {
        SkillKit::releaseLook(m_DroneObj);
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_release);
        destroy(m_DroneObj, DRONE_REMOVE_TIME);
    }
    if (m_CursorObj) {
        markActive(m_CursorObj, false);
        destroy(m_CursorObj, CURSOR_REMOVE_TIME);
    }
    nearestTarget = nullptr;
    StopLoop();
}

}  // namespace Braxo::Play
