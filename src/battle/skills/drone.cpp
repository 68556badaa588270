/*
 * Places the drones, keeps them for their time and fires their volleys. Start1 settles the number
 * of drones, places them through PlaceDrone and sets the busy time and cool-down. The first drone
 * starts two routines that share m_DeleteTime: DroneAction counts it down and destroys the
 * component at the end, while LaunchAction fires a Volley at each interval as long as time is
 * left. onDestroy then stops the sound and releases the drones.
 */
#include "battle/skills/drone.h"

#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/rotate.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/drone_start.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

namespace {

constexpr std::string_view kBody = "body";

// Without an offset the follower keeps the one it already has; a follower without mbFollow is left
// alone.
void aimFollower(const Ref<GameObject>& follower, const Ref<GameObject>& target,
                 std::optional<Vector3> offset) {
    if (!follower) return;
    if (auto follow = follower->getComponentInChildren<mbFollow>(true)) {
        follow->m_TargetObj = target;
        if (offset) follow->m_OffsetPos = *offset;
    }
}

}  // namespace

void mbPlayerSkill011::describe(Type<mbPlayerSkill011>& type) {
    type.field("ANIM_ENTRY", &mbPlayerSkill011::ANIM_ENTRY);
    type.field("m_OffsetPos", &mbPlayerSkill011::m_OffsetPos);
    type.field("m_DroneNum", &mbPlayerSkill011::m_DroneNum);
    type.field("m_LaunchPosition", &mbPlayerSkill011::m_LaunchPosition);
    type.field("m_LaunchAngle", &mbPlayerSkill011::m_LaunchAngle);
    type.field("m_DeleteTime", &mbPlayerSkill011::m_DeleteTime);
    type.field("m_VDrone", &mbPlayerSkill011::m_VDrone);
    type.field("m_FollowDrone", &mbPlayerSkill011::m_FollowDrone);
    type.field("m_Crossfix", &mbPlayerSkill011::m_Crossfix);
    type.field("m_SearchDrone", &mbPlayerSkill011::m_SearchDrone);
    type.field("m_Elem", &mbPlayerSkill011::m_Elem);
    type.field("m_PlayerIndex", &mbPlayerSkill011::m_PlayerIndex);
}

void mbPlayerSkill011::FirstFrame() {
    m_VDrone = true;
    auto* pm = SkillKit::playerMan();
    const auto* hunter = pm && pm->HUNTER ? pm->HUNTER.get() : nullptr;
    Start1(hunter ? hunter->V_DRONE_WAIT_SHOT : 0, hunter ? hunter->V_DRONE_COOL_DOWN_TIME : 0, true);
    startRoutine(SkillAction2(SKILL_ID2));
    BaseFirstFrame();
}

// m_FollowDrone must be set before this call, since it decides between one drone and two; the
// exact class sets the search and crossfix flags here. When Take returns false, nothing is placed
// and neither busy time nor cool-down is set here.
void mbPlayerSkill011::Start1(float busyTime, float coolTime, bool fixDrone) {
    const auto& exact = type();
    if (&exact == &typeOf<mbPlayerSkill013>()) {
        m_SearchDrone = true;
        m_DroneNum = 1;
    } else if (&exact == &typeOf<mbPlayerSkill037>()) {
        m_DroneNum = 2;
        m_Crossfix = true;
    } else {
        m_DroneNum = m_FollowDrone ? 2 : 1;
    }
    if (!DroneStart::Take(*this, fixDrone)) return;
    m_FixDrone = fixDrone;
    auto positions = object()->getComponentInChildren<mbLaunchPosition>(true);
    m_LaunchPoint = positions && !positions->m_PositionObject.empty() ? positions->m_PositionObject[0]
                                                                      : Ref<GameObject>();
    auto original = m_Eman->GetSkillOrg(m_SearchDrone ? SKILL_ID_SEARCH : SKILL_ID);
    for (int i = 0; i < m_DroneNum; ++i) {
        auto unit = m_Bman->m_PlayerObj;
        // A missing original or unit skips the drone, but the code below still sets the busy time.
        if (!original || !unit || !unit->getComponentInChildren<mbPlayerActionBase>(true)) continue;
        PlaceDrone(i, original);
    }
    if (!m_SearchDrone) {
        StandardSetUp(busyTime, coolTime);
        return;
    }
    // A search drone may be used several times before its cool-down starts.
    m_SkillBusyCount = busyTime;
    if (!m_SkillIcon || !m_PlayerMan || SkillKit::skillUses() < 0) return;
    const int maxNum = m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER->SEARCH_DRONE_MAX_NUM : 2;
    // With a maximum of 2, the first use finds 0 + 1 < 2 and is only counted; the second finds 1 +
    // 1 >= 2 and starts the cool-down. The test already adds the present use, so the count must go
    // up after it.
    if (SkillKit::skillUses() + 1 >= maxNum) StandardSetUp(busyTime, coolTime);
    SkillKit::countUse();
}

// The drone is created at the unit and moved to its place only near the end; muzzle and barrier
// are launched at the first point and tied to the drone through their followers.
void mbPlayerSkill011::PlaceDrone(int i, const Ref<GameObject>& original) {
    auto unit = m_Bman->m_PlayerObj;
    auto drone = instantiate(*original, unit->transform().position(), Quaternion());
    m_Obj[static_cast<size_t>(i)] = drone;
    if (!drone) return;
    SkillKit::removeShadows(drone, SkillKit::kShadow);
    SkillKit::fireTrigger(drone, ANIM_ENTRY);
    const Vector3 at = drone->transform().position();
    auto shotPosition = SkillKit::findNamed(drone, SkillKit::kShotPosition);
    if (!m_SearchDrone) {
        auto muzzle = SkillKit::launchAt(at, MUZZLE_LAUNCH_BASE_ID, 0, m_Elem, m_PlayerIndex);
        m_MuzzleObj[static_cast<size_t>(i)] = muzzle;
        aimFollower(muzzle, shotPosition, std::nullopt);
    } else {
        const float gap =
            m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER->SEARCH_DRONE_SHOT_X_GAP : 0;
        // The one search drone takes both muzzle entries, half the gap to each side: a gap of 1
        // gives -0.5 and 0.5.
        for (size_t m = 0; m < m_MuzzleObj.size(); ++m) {
            m_MuzzleObj[m] = SkillKit::launchAt(at, MUZZLE_LAUNCH_BASE_ID, 0, m_Elem, m_PlayerIndex);
            aimFollower(m_MuzzleObj[m], shotPosition, Vector3(m == 0 ? -gap / 2 : gap / 2, 0, 0));
        }
    }
    if (m_FollowDrone || m_SearchDrone) {
        auto barrier = SkillKit::launchAt(at, m_SearchDrone ? BARRIER_BASE_ID2 : BARRIER_BASE_ID1, 0, m_Elem,
                                          m_PlayerIndex);
        if (barrier) {
            if (auto shields = SkillKit::layerObject(SkillKit::PLAYER_SHIELD_LAYER))
                barrier->transform().setParent(&shields->transform(), true);
            aimFollower(barrier, SkillKit::findNamed(drone, kBody), std::nullopt);
        }
    }
    if (auto special = SkillKit::layerObject(SkillKit::PLAYER_SPECIAL_LAYER))
        drone->transform().setParent(&special->transform(), true);
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_set);

    const Vector3 unitPos = unit->transform().position();
    const Vector3 middle = (m_LaunchPosition + (unitPos + m_OffsetPos)) / 2;
    auto rotate = drone->getComponentInChildren<mbRotate>(true);
    if (m_Crossfix) {
        const float spacing = SkillKit::actionParam(2);
        const float angle = SkillKit::actionParam(3);
        const float coolZ = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER->CROSSFIX_COOL_Z : 0;
        // A spacing of 4 puts drone 0 at x -2 and drone 1 at x +2 from the middle. The follower's
        // offset is measured from the unit, so the drone holds this place as the unit moves.
        const Vector3 pos = middle + Vector3(i == 0 ? -spacing / 2 : spacing / 2, 0, coolZ);
        drone->transform().setPosition(pos);
        auto follow = drone->addComponent<mbFollow>();
        follow->m_TargetObj = unit;
        follow->m_OffsetPos = pos - unitPos;
        // Volley uses the opposite sign for the same drone (drone 0 turns by `angle` and fires at
        // -`angle`), so the two places must change together.
        if (rotate) rotate->m_RotAngle = i == 0 ? angle : -angle;
    } else {
        drone->transform().setPosition(middle);
        const float pointYaw = m_LaunchPoint ? m_LaunchPoint->transform().eulerAngles().y : 0;
        // The heading goes to mbRotate where the drone has one and straight to the transform
        // otherwise; a fixed drone or a missing launch point gives 0.
        if (rotate)
            rotate->m_RotAngle = m_FixDrone ? 0 : pointYaw;
        else
            drone->transform().setRotation(
                m_FixDrone || !m_LaunchPoint ? Quaternion() : m_LaunchPoint->transform().rotation());
    }
    if (m_SearchDrone) PlaceSafely(*drone);
    // Once per component, not per drone: a second DroneAction would take m_DeleteTime down twice
    // as fast, and a Volley already covers both drones.
    if (i == 0) {
        startRoutine(DroneAction());
        startRoutine(LaunchAction());
    }
}

// A search drone keeps away from the first drones of the other drone components of this series;
// the list holds only those whose first drone is still there.
void mbPlayerSkill011::PlaceSafely(GameObject& drone) {
    if (!m_PlayerMan) return;
    const size_t slot =
        static_cast<size_t>(std::clamp(m_PlayerMan->PlayIndex(), 0, mbPlayerMan::PARTY_MAX_NUM - 1));
    if (m_PlayerMan->m_SkillCount[slot] <= 0) return;
    const auto& hunter = m_PlayerMan->HUNTER;
    const float minLength = hunter ? hunter->SEARCH_DRONE_MIN_LENGTH : 2.5f;
    std::vector<Vector3> ngPos;
    for (auto& other : object()->getComponents<mbPlayerSkill011>()) {
        if (!other || other.get() == this || !other->m_Obj[0]) continue;
        const Vector3 p = other->m_Obj[0]->transform().position();
        // The y of an entry holds the keep-out radius, not a height; IsSafePos reads it that way.
        ngPos.emplace_back(p.x, minLength, p.z);
    }
    const Rect safeArea =
        m_PlayerMan->GIMMICK ? m_PlayerMan->GIMMICK->WORMHOLE_SAFE_AREA : Rect(0.1f, 0.2f, 0.8f, 0.7f);
    Vector3 pos = drone.transform().position();
    // True means the place was already free. False also covers a search that found nothing; pos is
    // then unchanged and the drone stays where it is.
    if (!GetNearestSafePos(pos, &ngPos, safeArea, minLength, SAFE_RING_NUM))
        drone.transform().setPosition(pos);
}

bool mbPlayerSkill011::IsSafePos(Vector3 pos, const std::vector<Vector3>* ngPos, Rect safeArea) {
    auto camera = cCalc::GetMainCamera(false);
    if (camera) {
        const Vector3 v = camera->worldToViewportPoint(pos);
        const float xMax = safeArea.x + safeArea.width, yMax = safeArea.y + safeArea.height;
        // The lower edges belong to the area and the upper ones do not: an area from 0.25 with a
        // width of 0.5 takes 0.25 but not 0.75. Without a main camera only the keep-out list
        // counts.
        if (!(v.x >= safeArea.x && v.x < xMax && v.y >= safeArea.y && v.y < yMax)) return false;
    }
    if (!ngPos) return true;
    // The entry's height is taken as 0 while pos keeps its own y, so height adds to the distance.
    // A distance equal to the radius passes.
    for (const Vector3& entry : *ngPos)
        if ((Vector3(entry.x, 0, entry.z) - pos).magnitude() < entry.y) return false;
    return true;
}

bool mbPlayerSkill011::GetNearestSafePos(Vector3& pos1, const std::vector<Vector3>* ngPos, Rect safeArea,
                                         float step, int ringNum) {
    if (IsSafePos(pos1, ngPos, safeArea)) return true;
    const float x = pos1.x, z = pos1.z;
    // Rings go from the inside outward and the first safe candidate wins. With a step of 2.5, ring
    // 1 tests z + 2.5, x + 2.5, z - 2.5 and x - 2.5 in turn, then goes on with b = -2.5.
    // Candidates have y 0, so a moved point loses its height.
    for (int r = 1; r <= ringNum; ++r) {
        const float d = static_cast<float>(r) * step;
        for (int j = 0; j < r; ++j) {
            for (float b : {static_cast<float>(j) * step, -static_cast<float>(j + 1) * step}) {
                const Vector3 candidates[] = {Vector3(x + b, 0, z + d), Vector3(x + d, 0, z + b),
                                              Vector3(x - b, 0, z - d), Vector3(x - d, 0, z - b)};
                for (const Vector3& c : candidates) {
                    if (IsSafePos(c, ngPos, safeArea)) {
                        pos1 = c;
                        return false;
                    }
                }
            }
        }
    }
    return false;
}

Routine mbPlayerSkill011::SkillAction2(int id) {
    SkillKit::showCastEffect(id, LIFE_TIME);
    co_return;
}

Routine mbPlayerSkill011::DroneAction() {
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_DeleteTime = SkillKit::actionParam(0);
    for (bool first = true;; first = false) {
        // The check of unit and life starts with the second pass; a duration of 0 or less already
        // ends the first. Destroying the component leads to onDestroy, which releases the drones.
        if (!first && (SkillKit::playIndex() != m_PlayerIndex || SkillKit::unitHP() < 1)) {
            destroy(Ref<Component>(this));
            co_return;
        }
        if (m_DeleteTime <= 0) {
            destroy(Ref<Component>(this));
            co_return;
        }
        m_DeleteTime -= SkillKit::frameTime();
        co_await nextFrame();
    }
}

Routine mbPlayerSkill011::LaunchAction() {
    co_await nextFrame();
    while (SkillKit::tutorialPaused()) co_await nextFrame();
    // The floor keeps `due` moving in the volley loop below; with an interval of 0 that loop would
    // never end.
    const float interval = std::max(SkillKit::actionParam(1), LEAST_INTERVAL);
    if (interval < SMALL_INTERVAL)
        m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_BOWMACHINE_shot_loop, true);
    const int shotBase = m_SearchDrone ? BULLET_LAUNCH_BASE_ID2 : BULLET_LAUNCH_BASE_ID;
    // `due` is the time of the next volley within `window`, the frame time gathered so far. Frames
    // of 0.05 and an interval of 0.02 fire at 0, 0.02 and 0.04, which leaves `due` at 0.06. The
    // next frame makes the window 0.1, and the 0.04 left over gives volleys at 0 and 0.02.
    // Carrying the rest over holds the rate on uneven frames.
    float due = 0, window = SkillKit::frameTime();
    while (m_DeleteTime > 0 && SkillKit::unitHP() != 0) {
        // A window of 0, from a frame without time or a remainder of exactly 0, must wait here:
        // both loops below would be skipped and the routine would spin without yielding.
        while (window <= 0) {
            co_await nextFrame();
            window = SkillKit::frameTime();
        }
        while (due < window) {
            Volley(due, shotBase);
            if (interval >= SMALL_INTERVAL) Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_shot);
            due += interval;
        }
        while (window < due) {
            co_await nextFrame();
            window += SkillKit::frameTime();
        }
        window -= due;
        due = 0;
    }
    // onDestroy stops the loop sound as well, for a component that ends before this point;
    // whichever comes first clears m_AudioSource.
    if (m_AudioSource) {
        m_AudioSource->stop();
        m_AudioSource = nullptr;
    }
}

bool mbPlayerSkill011::IsFlareContainer(const Ref<GameObject>& muzzle) {
    auto container = muzzle ? muzzle->getComponent<mbBulletBase>() : Ref<mbBulletBase>();
    return container && container->m_UseShriken;
}

// A drone without a muzzle of its own (none came, it has ended, or the launch gave a shared flare
// container) fires from where the drone is.
Vector3 mbPlayerSkill011::MuzzlePoint(const Ref<GameObject>& muzzle, const Ref<GameObject>& drone) {
    // `drone` must be there; Volley skips empty entries before it asks.
    if (muzzle && !IsFlareContainer(muzzle)) return muzzle->transform().position();
    return drone->transform().position();
}

void mbPlayerSkill011::Volley(float wait, int shotBase) {
    auto* bman = m_Bman.get();
    if (!bman) return;
    const int index = SkillKit::mergedBase(shotBase);
    const int attribute = static_cast<int>(m_Elem) - 1;
    const auto* hunter = m_PlayerMan && m_PlayerMan->HUNTER ? m_PlayerMan->HUNTER.get() : nullptr;
    auto fireFrom = [&](const Ref<GameObject>& muzzle, const Ref<GameObject>& drone, float angle,
                        std::span<const Vector2> rates) {
        const Vector3 at = MuzzlePoint(muzzle, drone);
        auto shot = bman->LaunchBullet(at, index, angle, attribute, mbBulletMan::eBulletType::PLAYER_SHOT, 0,
                                       m_PlayerIndex, SkillKit::SKILL1, 0, wait, rates);
        if (muzzle && !IsFlareContainer(muzzle))
            if (auto flash = muzzle->getComponentInChildren<ParticleSystem>(true)) flash->emit(1);
        if (auto info = SkillKit::tagSkillInfo(shot, true); info && m_PlayerMan)
            info->m_PlayerIndex = m_PlayerMan->m_PlayIndex;
    };
    for (int i = 0; i < m_DroneNum; ++i) {
        auto drone = m_Obj[static_cast<size_t>(i)];
        if (!drone) continue;
        std::vector<float> angles;
        // Crossfix goes before the V, and the V before the single angle. A V of 20 fires at -10
        // and 10.
        if (m_Crossfix) {
            const float a = SkillKit::actionParam(3);
            angles.push_back(i == 0 ? -a : a);
        } else if (m_VDrone) {
            const float v = hunter ? hunter->V_DRONE_ANGLE : 20;
            angles = {-v / 2, v / 2};
        } else {
            angles.push_back(m_LaunchAngle);
        }
        if (!m_SearchDrone) {
            for (float angle : angles) fireFrom(m_MuzzleObj[static_cast<size_t>(i)], drone, angle, {});
        } else {
            const Vector2 rate[] = {Vector2(hunter ? hunter->SEARCH_DRONE_SHOT_SCALE : 0.7f, 1)};
            // Both muzzle entries fire, with the first angle only; a missing muzzle still gives a
            // shot, from the drone itself.
            for (const auto& muzzle : m_MuzzleObj) fireFrom(muzzle, drone, angles.front(), rate);
        }
    }
}

void mbPlayerSkill011::onDestroy() {
    if (m_AudioSource) {
        m_AudioSource->stop();
        m_AudioSource = nullptr;
    }
    // When the application quits, only the sound is stopped; no release look or delayed destroy is
    // started.
    if (onQuit) return;
    for (int i = 0; i < m_DroneNum && i < static_cast<int>(m_Obj.size()); ++i) {
        // A drone that others have ended takes its muzzle with it through the muzzle's follower.
        auto& drone = m_Obj[static_cast<size_t>(i)];
        if (!drone) continue;
        SkillKit::releaseLook(drone);
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_BOWMACHINE_release);
        destroy(drone, RELEASE_TIME);
        drone = nullptr;
        auto& muzzle = m_MuzzleObj[static_cast<size_t>(i)];
        if (muzzle) destroy(muzzle, RELEASE_TIME);
        muzzle = nullptr;
    }
}

}  // namespace Braxo::Play
