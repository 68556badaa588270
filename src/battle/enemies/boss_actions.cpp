// The five boss action patterns: two move-and-attack cycles to a random or a fixed point, the figure
// eight, the line-up with the unit, and the escape.
#include "battle/bullets/bullet_man.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/boss_action001.h"
#include "battle/enemies/boss_action002.h"
#include "battle/enemies/boss_action003.h"
#include "battle/enemies/boss_action004.h"
#include "battle/enemies/boss_action005.h"
#include "battle/enemies/boss_action_main.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

using Dir = mbBossActionBase::eDirType;

bool is(int type, Dir dir) {
    return type == static_cast<int>(dir);
}

// Height is left out, so distances and speeds are measured on the ground plane only.
float floorLength(Vector3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

}  // namespace

// Takes x from -288 to 288 and z from -512 to 512, with 0,0 at the middle of the view, and follows
// the camera ray to the ground at y = 0. With the eye at y 30 and the far point at y -70, the
// height is 100 and the ground lies 0.3 along the ray. The lerp is unclamped, so ground beyond the
// far clip is still found. A level ray gives the far point, and without a camera 24 screen units
// make one world unit.
Vector3 mbBossActionBase::ScreenToWorld(float x, float z) const {
    Camera* camera = m_c1.get();
    if (!camera) return {x / 24, 0, z / 24};
    const Vector3 eye = camera->transform().position();
    const Vector3 far = camera->viewportToWorldPoint({(x + 288) / 576, (z + 512) / 1024, camera->farClip()});
    const float height = eye.y - far.y;
    return height != 0 ? Vector3::lerpUnclamped(eye, far, eye.y / height) : far;
}

// Undoes ScreenToWorld for points at y = 0; a raised point maps to where it appears in the view,
// not to the ground below it.
Vector2 mbBossActionBase::WorldToScreen(Vector3 world) const {
    Camera* camera = m_c1.get();
    if (!camera) return {world.x * 24, world.z * 24};
    const Vector3 vp = camera->worldToViewportPoint(world);
    return {vp.x * 576 - 288, vp.y * 1024 - 512};
}

// Has no end of its own. Other stop types than DIR_PLAYER hold the last m_AimDegree, and a frame
// without battle time turns nothing.
Routine mbBossActionBase::AimAction() {
    for (;;) {
        if (BattleDeltaTime() > 0) {
            if (is(m_StopDirType, Dir::DIR_PLAYER)) AimPlayer();
            SetRotation(m_AimDegree);
        }
        co_await nextFrame();
    }
}

// Shared cycle of three patterns: travel, turn to the stop direction, attack, then hand over
// through NextAction. m_Speed must be above 0, as it divides the distance: 12 units at speed 4
// take 3 seconds.
Routine mbBossActionBase::MoveAndAttack(Vector3 target, bool cutMoveVolleys) {
    mbBossActionMain* boss = m_BossMain.get();
    if (!boss) co_return;
    Transform& t = boss->transform();
    const Vector3 start = t.position();
    SetMotion(m_MoveMotion);
    const float travel = floorLength(target - start) / m_Speed;
    float timer = travel;
    // The fixed and travel headings are set once here, while DIR_PLAYER aims again on each moving
    // frame. A move of 0.01 or less has no usable heading, so the old aim stays.
    if (is(m_MoveDirType, Dir::DIR_FIX))
        m_AimDegree = -m_MoveDir;
    else if (is(m_MoveDirType, Dir::DIR_MOVE) && floorLength(target - start) > 0.01f)
        m_AimDegree = AimDegreeOf(target.x - start.x, target.z - start.z);
    const bool started = LaunchMulch(2, 0, 0, cutMoveVolleys ? 0 : m_WaitAfterMove);
    while (timer > 0) {
        const float dt = BattleDeltaTime();
        timer -= dt;
        if (dt > 0) {
            float r = travel > 0 ? std::clamp((travel - timer) / travel, 0.0f, 1.0f) : 1;
            // Eases out: halfway through the time, 0.5 becomes 0.75 of the way, and the speed
            // falls towards 0 at the target.
            if (m_Slow) r = 2 * r - r * r;
            // The velocity is the gap between the curve and the present position over dt, so drift
            // in one frame is made up in the next. It needs the dt > 0 test above.
            m_SubVelocity = (Vector3::lerpUnclamped(start, target, r) - t.position()) * (1 / dt);
            if (is(m_MoveDirType, Dir::DIR_PLAYER)) AimPlayer();
            SetRotation(m_AimDegree);
        }
        if (timer > 0) co_await nextFrame();
    }
    m_SubVelocity = Vector3();
    if (cutMoveVolleys) {
        // The stop request and the three frames of delay apply only if the first launch reported a
        // start.
        if (started) {
            m_StopLaunch = 2;
            for (int i = 0; i < 3; ++i) co_await nextFrame();
        }
        if (is(m_StopDirType, Dir::DIR_FIX)) m_AimDegree = -m_StopDir;
        startRoutine(AimAction());
        // Counts battle time, so frames where it stands still do not shorten the wait.
        for (float wait = m_WaitAfterMove; wait > 0; wait -= BattleDeltaTime()) co_await nextFrame();
        SetMotion(m_AttackMotion);
    } else {
        // AimAction is not running yet on this path, so the loop has to keep the rotation up
        // itself until the launch is done.
        while (!LaunchDoneCheck(4)) {
            if (is(m_MoveDirType, Dir::DIR_PLAYER) && BattleDeltaTime() > 0) AimPlayer();
            SetRotation(m_AimDegree);
            co_await nextFrame();
        }
        SetMotion(m_AttackMotion);
        // Both results are the same heading a full turn apart. With a stop direction of 90 and a
        // rotation of 300, -90 would be 390 degrees away, so 270 is used, which is 30 away.
        if (is(m_StopDirType, Dir::DIR_FIX))
            m_AimDegree = -m_StopDir - GetRotation() <= -360 ? 360 - m_StopDir : -m_StopDir;
        startRoutine(AimAction());
    }
    LaunchMulch(2, 1, 0, m_WaitAfterAttack);
    while (!LaunchDoneCheck(4)) co_await nextFrame();
    // The component is fetched again because frames have passed since the start and it may be
    // gone.
    if (auto* main = m_BossMain.get()) main->NextAction();
}

namespace {

// The fields the move-and-attack patterns share, from their record positions.
void readCycle(mbBossActionBase& a, const std::vector<float>& v, size_t motion, size_t slots, size_t slotMin,
               size_t keepAngle) {
    // Ten values in a row start at motion. With motion 4 they fill positions 4 to 13, and the
    // launch slots follow from 14.
    a.m_MoveMotion = static_cast<int>(paramAt(v, motion));
    a.m_MoveMotionLoop = paramAt(v, motion + 1) != 0;
    a.m_MoveDirType = static_cast<int>(paramAt(v, motion + 2, 2));
    a.m_MoveDir = paramAt(v, motion + 3);
    a.m_WaitAfterMove = paramAt(v, motion + 4, 1);
    a.m_AttackMotion = static_cast<int>(paramAt(v, motion + 5));
    a.m_AttackMotionLoop = paramAt(v, motion + 6) != 0;
    a.m_StopDirType = static_cast<int>(paramAt(v, motion + 7, 2));
    a.m_StopDir = paramAt(v, motion + 8);
    a.m_WaitAfterAttack = paramAt(v, motion + 9, 1);
    // A short record (the least is 16 values) leaves the slots beyond it empty.
    const bool full = v.size() >= slotMin;
    // In a record shorter than slotMin, only slots at positions below 16 count: with slots at 12
    // the first four are read, with slots at 14 the first two.
    for (size_t i = 0; i < 8; ++i)
        a.m_BulletPatternIndex[i] = full || slots + i < 16 ? static_cast<int>(paramAt(v, slots + i, -1)) : -1;
    // A record that ends before this position leaves the flag as it was.
    if (v.size() > keepAngle) a.m_DontChangeAngleBySpecialMotion = paramAt(v, keepAngle) != 0;
}

}  // namespace

void mbBossAction001::SetParams(const std::vector<float>& vals) {
    m_Slow = paramAt(vals, 0) != 0;
    m_Speed = std::max(paramAt(vals, 1, 1), 0.1f);
    readCycle(*this, vals, 2, 12, 20, 31);
    // Each area needs its four values complete; otherwise the rectangle already in the member
    // stays.
    if (vals.size() > 26) m_BossAreas[0] = Rect(vals[23], vals[24], vals[25], vals[26]);
    if (vals.size() > 30) m_BossAreas[1] = Rect(vals[27], vals[28], vals[29], vals[30]);
}

// Moves between two screen areas: from inside one it goes to a random point in the other, and from
// outside both either may be chosen. Area 0 is tested first, so a boss standing in an overlap
// heads for area 1.
Routine mbBossAction001::BossAction() {
    mbBossActionMain* boss = m_BossMain.get();
    if (!boss) co_return;
    const Vector2 p = WorldToScreen(boss->transform().position());
    auto inside = [&](const Rect& r) {
        return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
    };
    Random& random = Engine::current().random();
    int target;
    if (inside(m_BossAreas[0]))
        target = 1;
    else if (inside(m_BossAreas[1]))
        target = 0;
    else
        target = random.range(0, 2);
    const Rect& area = m_BossAreas[target];
    const float x = random.range(area.x, area.x + area.width);
    const float z = random.range(area.y, area.y + area.height);
    co_await MoveAndAttack(ScreenToWorld(x, z), false);
}

// A speed that is not above 0 would make the travel time endless; it moves at 0.1.
void mbBossAction002::SetParams(const std::vector<float>& vals) {
    m_Slow = paramAt(vals, 0) != 0;
    m_Speed = paramAt(vals, 1, 1);
    // Written as a negated test so that NaN is replaced too. Small positive speeds such as 0.05
    // are kept, unlike in mbBossAction001, which raises them to 0.1.
    if (!(m_Speed > 0)) m_Speed = 0.1f;
    m_PosX = paramAt(vals, 2, 0);
    m_PosZ = paramAt(vals, 3, 256);
    readCycle(*this, vals, 4, 14, 22, 25);
}

Routine mbBossAction002::BossAction() {
    co_await MoveAndAttack(ScreenToWorld(m_PosX, m_PosZ), false);
}

// This record has its own layout and does not go through readCycle. The speed is taken as it is,
// since OrbitAction multiplies by it and never divides by it.
void mbBossAction003::SetParams(const std::vector<float>& vals) {
    m_Speed = paramAt(vals, 0, 1);
    m_CenterPosZ = paramAt(vals, 1, 190);
    m_CenterPosX = paramAt(vals, 2, 0);
    m_OrbitWZ = paramAt(vals, 3, 100);
    m_OrbitWX = paramAt(vals, 4, 200);
    m_MoveMotion = static_cast<int>(paramAt(vals, 5));
    m_MoveMotionLoop = paramAt(vals, 6) != 0;
    m_MoveDirType = static_cast<int>(paramAt(vals, 7, 2));
    m_MoveDir = paramAt(vals, 8);
    m_WaitAfterMove = paramAt(vals, 9, 1);
    // The last two slots count only when the record holds all eight, that is 18 values or more.
    for (size_t i = 0; i < 8; ++i)
        m_BulletPatternIndex[i] =
            i >= 6 && vals.size() < 18 ? -1 : static_cast<int>(paramAt(vals, 10 + i, -1));
    if (vals.size() >= 22) m_DontChangeAngleBySpecialMotion = paramAt(vals, 21) != 0;
}

// Flies to the centre first, then follows the figure eight without end. m_OrbitRate is the share
// of the loop done, from 0 to 1, and moves the target point that the boss chases.
Routine mbBossAction003::OrbitAction() {
    mbBossActionMain* boss = m_BossMain.get();
    if (!boss) co_return;
    m_OrbitRate = 0;
    const float d1 = floorLength(ScreenToWorld(m_CenterPosX + m_OrbitWX / 2, m_CenterPosZ) -
                                 ScreenToWorld(m_CenterPosX - m_OrbitWX / 2, m_CenterPosZ));
    const float d2 = floorLength(ScreenToWorld(m_CenterPosX, m_CenterPosZ + m_OrbitWZ / 2) -
                                 ScreenToWorld(m_CenterPosX, m_CenterPosZ - m_OrbitWZ / 2));
    // An orbit without size would divide by zero: the boss then holds at the centre.
    const float loop = 2 * d1 + 2 * d2;
    // The loop length is estimated from the orbit's width and depth in world units. With 8 and 4
    // it is 24, so speed 6 gives 0.25 loops per second.
    m_OrbitSpeed = loop > 0 ? m_Speed / loop : 0;
    if (is(m_MoveDirType, Dir::DIR_FIX)) m_AimDegree = -m_MoveDir;
    bool reached = false;
    for (;;) {
        const float dt = BattleDeltaTime();
        const float a = m_OrbitRate * 2 * static_cast<float>(M_PI);
        // The depth swings twice per sideways swing, which draws the eight. With width 200, depth
        // 100 and centre 0,190, a rate of 0.125 gives about 71,240 and a rate of 0.25 gives
        // 100,190.
        m_TargetPos = ScreenToWorld(m_CenterPosX + m_OrbitWX / 2 * std::sin(a),
                                    m_CenterPosZ + m_OrbitWZ / 2 * std::sin(2 * a));
        Vector3 diff = m_TargetPos - boss->transform().position();
        diff.y = 0;
        const float len = diff.magnitude();
        if (dt > 0) {
            if (len < 0.01f) {
                m_SubVelocity = Vector3();
                reached = true;
            } else if (len < dt * m_Speed) {
                // The target is less than one step away, so the speed is cut to arrive exactly
                // instead of overshooting.
                m_SubVelocity = diff * (1 / dt);
                reached = true;
            } else {
                m_SubVelocity = diff * (m_Speed / len);
            }
            if (is(m_MoveDirType, Dir::DIR_PLAYER)) AimPlayer();
            if (is(m_MoveDirType, Dir::DIR_MOVE) && floorLength(m_SubVelocity) > 0.01f)
                m_AimDegree = AimDegreeOf(m_SubVelocity.x, m_SubVelocity.z);
        }
        SetRotation(m_AimDegree);
        // The rate stays at 0 until the centre is first reached. The flag is never cleared, so the
        // target then moves on even if the boss falls behind.
        if (reached) {
            m_OrbitRate += dt * m_OrbitSpeed;
            if (m_OrbitRate >= 1) m_OrbitRate -= 1;
        }
        co_await nextFrame();
    }
}

Routine mbBossAction003::BossAction() {
    // The orbit runs beside this routine and keeps the boss moving during the launch and the wait
    // after it.
    startRoutine(OrbitAction());
    co_await nextFrame();
    SetMotion(m_MoveMotion);
    LaunchMulch(1, 0, 0, 0);
    while (!LaunchDoneCheck(8)) co_await nextFrame();
    co_await seconds(m_WaitAfterMove);
    if (auto* main = m_BossMain.get()) main->NextAction();
}

void mbBossAction004::SetParams(const std::vector<float>& vals) {
    m_Slow = paramAt(vals, 0) != 0;
    m_Speed = paramAt(vals, 1, 1);
    if (!(m_Speed > 0)) m_Speed = 0.1f;
    m_MovePosZ = paramAt(vals, 2, 256);
    readCycle(*this, vals, 3, 13, 21, 24);
}

Routine mbBossAction004::BossAction() {
    Vector3 target = ScreenToWorld(0, m_MovePosZ);
    // The player's x is read once, so the boss does not follow later sidesteps. Without a bullet
    // manager it goes to the middle of the screen.
    if (auto* bullets = m_BulletMan.get()) target.x = bullets->m_PlayerPos.x;
    co_await MoveAndAttack(target, true);
}

void mbBossAction005::SetParams(const std::vector<float>& vals) {
    m_Speed = std::max(paramAt(vals, 0, 1), 0.1f);
    m_MoveDir = paramAt(vals, 1);
}

Routine mbBossAction005::BossAction() {
    // Direction 0 leads towards -z, 90 towards +x and 180 towards +z.
    const float theta = (m_MoveDir - 90) * static_cast<float>(M_PI) / 180.0f;
    m_SubVelocity = Vector3(std::cos(theta), 0, std::sin(theta)) * m_Speed;
    for (;;) {
        mbBossActionMain* boss = m_BossMain.get();
        if (!boss) co_return;
        // Visibility is tested from the first frame on, so a boss already out of view escapes at
        // once. This pattern ends in BossEscape and does not call NextAction.
        if (!boss->WillRender()) {
            boss->BossEscape();
            co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
