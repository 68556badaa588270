// The movement of the unit on the field: relative drag, the screen frame, the floor, walls, wind and
// movement gimmicks, the heading, and scripted moves.
#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_input.h"
#include "battle/gimmicks/gimmick_action_019.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/map_entry.h"
#include "core/game_setting.h"
#include "core/text_util.h"
#include "engine/base/numbers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Seconds between two position samples in updateHeading, so the heading history advances at up to
// 30 samples a second whatever the frame rate.
constexpr float kHistoryStep = 1.0f / 30.0f;
constexpr float kNearestTouchStart = 10000;
constexpr int kMapGimmickLayerIndex = 7;

}  // namespace

// Scales a viewport point about m_InputCenter and keeps z. With the centre at 0.5 and a scale of
// 2, x = 0.6 becomes 0.5 + 0.1 * 2 = 0.7, so finger travel counts double.
Vector3 mbPlayerInput::GetScaledPos(Vector3 v) const {
    float cx = m_InputCenter.x, cy = m_InputCenter.y;
    return Vector3(cx + (v.x - cx) * m_InputScale, cy + (v.y - cy) * m_InputScale, v.z);
}

// Both results are indices into this frame's touch list, or -1 when nothing fits or multi-touch is
// off. The current touch is the one nearest to currentPos, the last known finger position, which
// keeps a drag on the same finger when the list changes.
void mbPlayerInput::CheckTouch(int& liftID, int& currentID) {
    liftID = currentID = -1;
    if (!Input::multiTouchEnabled()) return;
    Rect pause =
        m_PlayerMan ? Sys::Helper::ConvertRectOnWideScreen(m_PlayerMan->m_PauseRect, "m_PauseRect") : Rect();
    float nearest = kNearestTouchStart;
    auto touches = Input::touches();
    for (int i = 0; i < static_cast<int>(touches.size()); ++i) {
        const Touch& touch = touches[i];
        if (touch.phase == TouchPhase::Ended) liftID = i;
        if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved &&
            touch.phase != TouchPhase::Stationary)
            continue;
        Vector3 vp = m_Camera
                         ? m_Camera->screenToViewportPoint(Vector3(touch.position.x, touch.position.y, 0))
                         : Vector3();
        // A finger on the pause button must not steer the unit. An ended touch is passed over
        // above as well, after its index went to liftID.
        if (pause.contains(Vector2(vp.x, vp.y))) continue;
        float d = (touch.position - currentPos).magnitude();
        if (d < nearest) {
            nearest = d;
            currentID = i;
        }
    }
}

// Works from the velocity left on the unit before this step, because playerMoveRelative calls it
// ahead of setting the new one. Factors of several hit winds multiply, and a dot product within
// 0.01 of zero, a wind blowing across the movement, changes nothing.
float mbPlayerInput::CheckWindEffect() {
    float factor = 1;
    auto* bman = mbBulletMan::Instance();
    auto* pm = m_PlayerMan.get();
    if (!bman || !pm || !pm->GIMMICK || !m_ActionBase) return factor;
    auto layer = bman->m_LayersObj.size() > kMapGimmickLayerIndex ? bman->m_LayersObj[kMapGimmickLayerIndex]
                                                                  : Ref<GameObject>();
    if (!layer) return factor;
    for (auto& wind : layer->getComponentsInChildren<mbGimmickAction019>()) {
        if (!wind || !wind->m_Hit) continue;
        Vector3 w = -wind->transform().forward();
        float s = Vector3::dot(w, m_ActionBase->m_Velocity);
        if (s > 0.01f) factor *= pm->GIMMICK->WINDMILL_TAIL_WIND_SPEED;
        if (s < -0.01f) factor *= pm->GIMMICK->WINDMILL_HEAD_WIND_SPEED;
    }
    return factor;
}

// The push on a unit that gets no movement input. Directions of all hit winds are added before
// scaling, so two opposite winds cancel to zero while inWind still reports true.
Vector3 mbPlayerInput::CheckStaticWindEffect(bool& inWind) {
    inWind = false;
    Vector3 sum;
    auto* bman = mbBulletMan::Instance();
    auto* pm = m_PlayerMan.get();
    if (!bman || !pm || !pm->GIMMICK) return sum;
    auto layer = bman->m_LayersObj.size() > kMapGimmickLayerIndex ? bman->m_LayersObj[kMapGimmickLayerIndex]
                                                                  : Ref<GameObject>();
    if (!layer) return sum;
    for (auto& wind : layer->getComponentsInChildren<mbGimmickAction019>()) {
        if (!wind || !wind->m_Hit) continue;
        sum += -wind->transform().forward();
        inWind = true;
    }
    return sum * pm->GIMMICK->WINDMILL_STATIC_SPEED;
}

void mbPlayerInput::CheckVelAngle() {
    auto* pm = m_PlayerMan.get();
    if (!m_ActionBase || !pm) return;
    bool ninja = pm->m_Param && pm->m_Param->playerClass == GM::eUnitClass::Ninja;
    // Starts the countdown after which playerMoveRelative turns the unit back to angle 0. The test
    // for a zero timer keeps repeated calls from restarting it, and ninja units keep their last
    // heading.
    if (!ninja && m_ActionBase->m_VelAngle != 0 && m_FrontTimer == 0)
        m_FrontTimer = pm->ETC ? pm->ETC->UNIT_TURN_FRONT_TIME : 0.5f;
}

void mbPlayerInput::playerMoveRelative() {
    auto* pm = m_PlayerMan.get();
    auto* unit = m_ActionBase.get();
    if (!pm || !unit || !m_Camera) return;
    float dt = frameTime();

    float h = Sys::cGameSetting::unitMoveSensitivity() * 0.01f;
    float sMin = pm->ETC ? pm->ETC->UNIT_SENSITIVITY_MIN : 0.5f;
    float sMax = pm->ETC ? pm->ETC->UNIT_SENSITIVITY_MAX : 2.0f;
    // Two linear halves meet at scale 1 for a sensitivity of 50. With the fallback limits, 25
    // gives lerp(0.5, 1, 0.5) = 0.75 and 75 gives lerp(1, 2, 0.5) = 1.5.
    m_InputScale = h < 0.5f ? lerp(sMin, 1, 2 * h) : lerp(1, sMax, 2 * (h - 0.5f));

    if (m_FrontTimer > 0) {
        m_FrontTimer -= dt;
        if (m_FrontTimer <= 0) {
            m_FrontTimer = 0;
            unit->m_VelAngle = 0;
        }
    }

    int index = -1, lift = -1;
    if (Input::touchSupported()) CheckTouch(lift, index);
    auto pointerScreen = [&]() -> Vector2 {
        auto touches = Input::touches();
        if (index >= 0 && index < static_cast<int>(touches.size())) return touches[index].position;
        return Input::mousePosition();
    };
    auto toViewport = [&](Vector2 screen) {
        return m_Camera->screenToViewportPoint(Vector3(screen.x, screen.y, 0));
    };

    // Anchors a drag: mousePos holds the scaled finger position and playerPos the unit's, both in
    // viewport space. Later frames add the finger's travel since then to playerPos, so the unit
    // doesn't jump under the finger.
    if ((m_mouseDown && (index < 0 || m_CurrentID < 0 || index == m_CurrentID)) || m_ForceButtonDown) {
        if (index >= 0) m_CurrentID = index;
        mousePos = GetScaledPos(toViewport(pointerScreen()));
        nowPos = mousePos;
        playerPos = viewportOf(transform().position());
        currentPos = Input::mousePosition();
        m_ForceButtonDown = false;
    }

    Vector3 pos = transform().position();
    auto* map = mbMapEntry::Instance();
    Vector3 S = map ? map->GetSpeed() : Vector3();
    float k = 1 + pm->GetCustomSkillRate(GM::eCustomSkillType::NMoveSpeed, -1);
    Vector3 start, goal;
    float speed = 0;

    if (m_mouseMove || m_MoveZan > 0) {
        nowPos = m_MoveZan > 0 ? m_TargetPos : toViewport(pointerScreen());
        Vector3 delta = GetScaledPos(nowPos) - mousePos;
        if (Input::touchSupported() && m_MoveZan <= 0) {
            // The finger is gone, so the drag ends and the rest of the step is skipped. An x of -1
            // in nowPos stands for no pointer, which SetTarget tests.
            if (index < 0) {
                resetDrag();
                nowPos = Vector3(-1, 0, 0);
                m_CurrentID = -1;
                return;
            }
            auto touches = Input::touches();
            currentPos = touches[index].position;
            nowPos = toViewport(currentPos);
            if (index == m_CurrentID || m_CurrentID < 0) {
                delta = GetScaledPos(nowPos) - mousePos;
            } else {
                // Another touch took over. Anchoring again at its position with a zero delta keeps
                // the unit in place instead of jumping by the distance between the two fingers.
                mousePos = GetScaledPos(nowPos);
                playerPos = viewportOf(pos);
                delta = Vector3();
            }
            m_CurrentID = index;
        }
        Vector3 target = playerPos + delta;
        target.x = clamp(target.x, m_LeftWall, m_RightWall);
        target.y = clamp(target.y, m_BackWall, m_ForwardWall);
        goal = floorUnder(target);
        start = pos;
        speed = CheckWindEffect() * (k * m_MaxSpeed + pm->SpiritMoveSpeedUp);
    } else {
        // Without input the step is the map's scroll over this frame, so the floor and wall checks
        // still run. With S.z = 5 and dt = 0.02 the step is 0.1 long, and at full speed the
        // velocity below comes out as 0.1 / 0.02 = 5 again.
        start = pos - S * dt;
        goal = pos;
        bool inWind = false;
        Vector3 wind = CheckStaticWindEffect(inWind);
        if (inWind) {
            goal += wind * (k * m_MaxSpeed * dt);
        } else {
            unit->m_VelAngle = 0;
            unit->m_VelAngleLast = 0;
        }
        speed = k * m_MaxSpeed + pm->SpiritMoveSpeedUp;
    }

    // The effects stack: slow and speed-up magic together leave m_SpeedRate at 0.5 * 1.5 = 0.75,
    // while the real speed uses the factors from GIMMICK.
    m_SpeedRate = 1;
    if (pm->GIMMICK) {
        if (pm->m_SlowMagicCount > 0) {
            speed *= pm->GIMMICK->SLOW_MAGIC_SPEED;
            m_SpeedRate *= 0.5f;
        }
        if (pm->m_SpeedupMagicCount > 0) {
            speed *= pm->GIMMICK->SPEEDUP_MAGIC_SPEED;
            m_SpeedRate *= 1.5f;
        }
        if (pm->StalkerBusy) {
            speed *= pm->GIMMICK->STALKER_CAUGHT_SPEED;
            m_SpeedRate *= 0.5f;
        }
    }

    m_OnWater = false;
    if (auto* navi = mbFloorNavi::Instance()) {
        goal = navi->GetFloor(start, goal, mbFloorNavi::eCheckType::WALKING_TYPE, 1, m_CacheMap, m_CacheTri);
        if (m_CacheTri >= 0) {
            Color32 c = navi->GetFloorAttribute(m_CacheMap, m_CacheTri);
            // Pure red in the floor attribute marks water. m_WaterPos takes the goal on the floor
            // before the walls push it.
            if (c.r == 255 && c.g == 0 && c.b == 0) {
                m_OnWater = true;
                m_WaterPos = goal;
            }
        }
    }

    slideAlongWalls(start, goal);

    Vector3 d = goal - start;
    if (d.magnitude() < 0.001f) {
        unit->m_Velocity = Vector3();
        goal = start;
    } else {
        // Limits the step to speed * dt. For a goal 10 away, speed 100 and dt 0.02, rate is 10 and
        // the unit covers 0.2 of the way, 2 units. A goal within reach is taken whole, with the
        // velocity lowered to match.
        float rate = speed / d.magnitude();
        if (dt > 0 && rate * dt >= 1) {
            rate = 1 / dt;
        } else {
            goal = Vector3::lerpUnclamped(start, goal, rate * dt);
        }
        unit->m_Velocity = d * rate;
        m_FrontTimer = 0;
    }

    if (m_MoveZan > 0) {
        unit->m_Velocity = Vector3();
        Vector3 a = viewportOf(pos), b = viewportOf(goal);
        float step = Vector2(a.x - b.x, a.y - b.y).magnitude();
        // The remaining length is in viewport units, as SetTarget stored it. A step below 0.01
        // ends the move, so a unit held by a wall doesn't stay in it.
        m_MoveZan = step < 0.01f ? 0 : std::max(m_MoveZan - step, 0.0f);
        if (m_MoveZan == 0) {
            // A finger still down gets a new anchor at the unit's present place, otherwise the
            // drag would pull the unit back towards its old anchor.
            if (m_mouseMove) {
                mousePos = GetScaledPos(m_Camera->screenToViewportPoint(Vector3(inputPos.x, inputPos.y, 0)));
                playerPos = viewportOf(goal);
                currentPos = inputPos;
                m_TapTimer = 0;
            } else {
                nowPos = Vector3(-1, 0, 0);
                m_CurrentID = -1;
            }
        }
    }

    Vector3 vp = viewportOf(goal);
    Vector3 clamped = vp;
    // Clamps the viewport axis across the scroll, with z scroll taking precedence over x. A map
    // that stands still needs no clamp here.
    if (S.z != 0)
        clamped.x = clamp(vp.x, m_LeftWall, m_RightWall);
    else if (S.x != 0)
        clamped.y = clamp(vp.y, m_BackWall, m_ForwardWall);
    if (clamped.x != vp.x || clamped.y != vp.y) goal = floorUnder(clamped);

    transform().setPosition(goal);
    // Must follow setPosition, since the heading is measured from the transform.
    updateHeading();

    if (Input::mouseButtonUp(0)) {
        resetDrag();
        nowPos = Vector3(-1, 0, 0);
        m_CurrentID = -1;
    }
}

void mbPlayerInput::slideAlongWalls(Vector3 start, Vector3& goal) {
    if (m_HitWallCount <= 0) return;
    m_HitWallCount = std::max(m_HitWallCount - frameTime(), 0.0f);
    // With no contact recorded, the walls of the last confirmed push are used again until the wait
    // runs out.
    if (m_HitCount == 0) m_HitCount = m_LastHitCount;
    float slide = m_HitCount < 2 ? 1.0f : 0.5f;
    int count = std::min(m_HitCount, static_cast<int>(m_CollisionPoint.size()));
    for (int i = 0; i < count; ++i) {
        Vector3 c = m_CollisionPoint[i], n = m_CollisionNormal[i];
        Vector3 t(n.z, 0, -n.x);
        float d0 = Vector3::dot(n, start - c);
        float d1 = Vector3::dot(n, goal - c);
        if (d1 < m_PlayerRadius || (d1 == m_PlayerRadius && d0 > m_PlayerRadius)) {
            // Keeps the offset along the wall and sets the distance to radius plus RADIUS_OFFSET.
            // For a wall at the origin with normal (1, 0, 0), goal (1, 0, 3) becomes (1.4, 0, 3),
            // just inside the radius of 1.5, so contact holds. With two or more contacts the
            // offset along the wall is halved.
            goal = c + t * (slide * Vector3::dot(t, goal - c)) + n * (m_PlayerRadius + RADIUS_OFFSET);
            // Just a contact reported since the last step renews the wait; without one the wall is
            // forgotten after m_HitWait.
            if (m_HitWallCountSub > 0) {
                m_HitWallCount = m_HitWait;
                m_LastHitCount = m_HitCount;
            }
        }
    }
    m_HitWallCountSub = 0;
}

void mbPlayerInput::updateHeading() {
    auto* unit = m_ActionBase.get();
    if (m_PosHists.empty()) return;
    m_LastDelta += frameTime();
    if (m_LastDelta < kHistoryStep) return;
    int n = std::min(HIST_NUM, static_cast<int>(m_PosHists.size()));
    if (n <= 0) return;
    // Index of the sample OLD_POS_IDX steps back in the ring. The second modulo handles negatives:
    // index 3 with 64 entries gives 3 - 10 = -7, then 57.
    int back = ((m_HistIdx - OLD_POS_IDX) % n + n) % n;
    Vector3 v = transform().position() - m_PosHists[back];
    if (v.magnitude() > STOP_RADIUS) {
        // Converts to degrees with 0 along +z and 90 along +x.
        unit->m_VelAngle = std::atan2(v.z, v.x) * -57.29578f + 90;
        unit->m_VelAngleLast = unit->m_VelAngle;
    } else {
        CheckVelAngle();
    }
    m_PosHists[m_HistIdx % n] = transform().position();
    m_HistIdx = (m_HistIdx + 1) % n;
    // Keeps the excess time, so a slow frame is made up by later calls, one sample per call.
    m_LastDelta -= kHistoryStep;
}

void mbPlayerInput::HitWall(Vector3 point, Vector3 n, bool enter, bool otherIsBox) {
    // Steep normals belong to floors or ceilings, not walls. The rest are flattened to unit
    // length, which the distances in slideAlongWalls rely on.
    if (std::abs(n.y) > 0.9f) return;
    m_HitWallCount = m_HitWait;
    n = Vector3(n.x, 0, n.z).normalized();
    // Box walls snap to the nearer axis: (0.6, 0, -0.8) becomes (0, 0, -1).
    if (otherIsBox) {
        if (std::abs(n.x) > 0.7f)
            n = Vector3(n.x > 0 ? 1.0f : -1.0f, 0, 0);
        else
            n = Vector3(0, 0, n.z > 0.7f ? 1.0f : -1.0f);
    }
    if (m_HitCount < COLL_NUM && m_HitCount < static_cast<int>(m_CollisionPoint.size())) {
        m_CollisionPoint[m_HitCount] = Vector3(point.x, 0, point.z);
        m_CollisionNormal[m_HitCount] = n;
        ++m_HitCount;
    }
    m_HitWallCountSub = enter ? 0.1f : 0.2f;
}

void mbPlayerInput::SetTarget(Vector3 target, float zan) {
    if (m_MoveZan > 0) return;
    Vector3 pos = transform().position();
    Vector3 v = target - pos;
    float len = v.magnitude();
    if (len < 0.001f) {
        m_MoveZan = 0;
        return;
    }
    // Caps the move at the target: with a distance of 5, zan 8 becomes 5, while zan 2 goes 2/5 of
    // the way.
    if (zan > 0) zan = std::min(zan, len);
    Vector3 dest = pos + v * (zan / len);
    if (!m_Camera) m_Camera = Camera::main();
    Vector3 a = viewportOf(pos), b = viewportOf(dest);
    m_MoveZan = Vector2(a.x - b.x, a.y - b.y).magnitude();
    m_TargetPos = Vector3(b.x, b.y, 0);
    // Cancels the drag anchor that playerMoveRelative applies: at input scale 1, playerPos +
    // (m_TargetPos - mousePos) gives b again.
    if (nowPos.x > -1) m_TargetPos += mousePos - playerPos;
}

}  // namespace Braxo::Play
