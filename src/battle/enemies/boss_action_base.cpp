/*
 * Moves the boss, turns its model and runs its volleys for whichever pattern component is
 * attached. The start hook gathers the camera and managers and starts the pattern's BossAction
 * routine; each update turns m_SubVelocity into movement. LaunchMulch starts one LaunchAction per
 * filled slot, and LaunchDoneCheck reads the flags these routines set on each way out. Health at 0
 * or a running m_StopLaunch count cuts volleys short.
 */
#include "battle/enemies/boss_action_base.h"

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/effects/rotate.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_event.h"
#include "battle/party/calc.h"
#include "battle/runtime/map_entry.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbBossActionBase::describe(Type<mbBossActionBase>& type) {
    type.field("m_Speed", &mbBossActionBase::m_Speed);
    type.field("m_AimDegree", &mbBossActionBase::m_AimDegree);
}

void mbBossActionBase::SetParams(const std::vector<float>&) {}
void mbBossActionBase::Extrude(Transform*) {}
Routine mbBossActionBase::BossAction() {
    co_return;
}
float mbBossActionBase::BattleDeltaTime() {
    return battleDeltaTime();
}

// Toward -z the result is 0: atan2(-1, 0) is -90 degrees, negated to 90, less 90. Toward +x it is
// -90 and toward +z it is -180.
float mbBossActionBase::AimDegreeOf(float dx, float dz) {
    return std::atan2(dz, dx) * (-180.0f / static_cast<float>(M_PI)) - 90;
}

void mbBossActionBase::onStart() {
    m_Started = true;
    m_c1 = cCalc::GetMainCamera(false);
    m_BulletMan = Ref<mbBulletMan>(mbBulletMan::Instance());
    m_EntryMan = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_LaunchDone.fill(false);
    // A boss assigned by whoever added this component is kept; the lookup is only for when none
    // was given.
    if (!m_BossMain) m_BossMain = getComponent<mbBossActionMain>();
    startRoutine(BossAction());
}

void mbBossActionBase::onUpdate() {
    mbBossActionMain* boss = m_BossMain.get();
    if (!boss) return;
    // The velocity is rebuilt from m_SubVelocity every update, so the map speed taken off below
    // does not pile up. That speed still applies when the boss may not move.
    boss->m_Velocity = boss->health() != 0 && MovementPermission() ? m_SubVelocity : Vector3();
    if (boss->m_MapEntry && !boss->IsShinchu &&
        boss->m_BattleMode != mbBossActionMain::eBattleMode::MiddleBoss)
        boss->m_Velocity = boss->m_Velocity - boss->m_MapEntry->GetSpeed();
    const float dt = BattleDeltaTime();
    Transform& t = boss->transform();
    t.setPosition(t.position() + Vector3(boss->m_Velocity.x, 0, boss->m_Velocity.z) * dt);
    // The stop is counted in updates, so it runs down even while battle time stands still.
    if (m_StopLaunch > 0) --m_StopLaunch;
}

bool mbBossActionBase::MovementPermission() const {
    const mbBossActionMain* boss = m_BossMain.get();
    const mbEnemyEvent* event = boss ? boss->Event() : nullptr;
    return !(event && event->m_DoNotMove != 0);
}

void mbBossActionBase::AimPlayer() {
    mbBossActionMain* boss = m_BossMain.get();
    mbBulletMan* bullets = m_BulletMan.get();
    if (!boss || !bullets || boss->health() == 0) return;
    const Vector3 p = boss->transform().position();
    const float dx = bullets->m_PlayerPos.x - p.x, dz = bullets->m_PlayerPos.z - p.z;
    // Closer than 0.01 the direction is close to undefined, so the last aim angle stays.
    if (std::sqrt(dx * dx + dz * dz) > 0.01f) m_AimDegree = AimDegreeOf(dx, dz);
}

namespace {

// The angle of the model's rotation component, when it has one.
float* rotateAngle(const GameObject& boss) {
    auto rotate = boss.getComponentInChildren<mbRotate>(true);
    return rotate ? &rotate->m_RotAngle : nullptr;
}

}  // namespace

// The rotation component's angle is offset by 180 here and by -180 in SetRotation, so both sources
// read on the same scale.
float mbBossActionBase::GetRotation() const {
    const mbBossActionMain* boss = m_BossMain.get();
    if (!boss) return 0;
    if (float* angle = rotateAngle(boss->gameObject())) return *angle + 180;
    return boss->m_BodyObj ? boss->m_BodyObj->transform().localEulerAngles().y : 0;
}

void mbBossActionBase::SetRotation(float aimDegree) {
    mbBossActionMain* boss = m_BossMain.get();
    if (!boss) return;
    if (m_DontChangeAngleBySpecialMotion && boss->m_MotionId > 3) return;
    float* angle = rotateAngle(boss->gameObject());
    float c = GetRotation();
    // Wraps into 0 to 360: -90 gives (-0.25 + 1) × 360 = 270.
    c = (c / 360 - std::floor(c / 360)) * 360;
    float t = boss->m_BodyRotOld.y + aimDegree;
    // Takes the shorter way round. From 350 to 10 the gap is 340, so the target becomes 370 and
    // this call turns to 352.
    if (c > t && c - t >= 180) t += 360;
    if (c < t && t - c >= 180) t -= 360;
    const float n = c + (t - c) * AIM_RATE;
    if (angle) {
        *angle = n - 180;
    } else if (boss->m_BodyObj) {
        Transform& body = boss->m_BodyObj->transform();
        const Vector3 e = body.localEulerAngles();
        body.setLocalEulerAngles({e.x, n, e.z});
    }
}

void mbBossActionBase::SetMotion(int idx) {
    if (auto* boss = m_BossMain.get()) boss->SetMotion(idx);
}

bool mbBossActionBase::LaunchMulch(int step, int sub, float time1, float time2) {
    // Counted per call even when no slot is filled; UnitBossVoices waits on this count.
    if (auto* boss = m_BossMain.get()) boss->AttackCount += 1;
    bool started = false;
    if (step < 1) step = 1;
    // With step 2 and sub 1 the slots 1, 3, 5 and 7 report to the done flags 0 to 3.
    for (int index = 0; index < LAUNCH_NUM; index += step) {
        const int slot = sub + index;
        const int done = index / step;
        if (slot >= LAUNCH_NUM || done >= LAUNCH_NUM) break;
        const int p = m_BulletPatternIndex[static_cast<size_t>(slot)];
        if (p < 0) {
            // An empty slot counts as finished at once, so it cannot hold up LaunchDoneCheck.
            m_LaunchDone[static_cast<size_t>(done)] = true;
        } else {
            m_LaunchDone[static_cast<size_t>(done)] = false;
            startRoutine(LaunchAction(done, p, time1, time2));
            started = true;
        }
    }
    return started;
}

// The number must cover only flags the last LaunchMulch wrote: after a step of 2 those are the
// first four, and the others keep older values.
bool mbBossActionBase::LaunchDoneCheck(int num) const {
    for (int i = 0; i < num && i < LAUNCH_NUM; ++i)
        if (!m_LaunchDone[static_cast<size_t>(i)]) return false;
    return true;
}

Routine mbBossActionBase::LaunchAction(int doneIdx, int patIndex, float time1, float time2) {
    auto markDone = [this, doneIdx] {
        if (doneIdx >= 0 && doneIdx < LAUNCH_NUM) m_LaunchDone[static_cast<size_t>(doneIdx)] = true;
    };
    mbBossActionMain* boss = m_BossMain.get();
    mbBulletMan* bullets = m_BulletMan.get();
    float T = 0, T0 = 0;
    auto tick = [&] {
        T0 = T;
        T += BattleDeltaTime();
    };
    auto ended = [&] { return !m_BossMain || m_BossMain->health() == 0 || m_StopLaunch > 0; };
    // At least one frame passes before anything fires, even when time1 is 0.
    do {
        co_await nextFrame();
        tick();
        if (ended()) {
            markDone();
            co_return;
        }
    } while (T <= time1);
    if (!bullets || !boss || patIndex < 0 ||
        patIndex >= static_cast<int>(bullets->m_BulletLaunchPattern.size()) ||
        !bullets->m_BulletLaunchPattern[static_cast<size_t>(patIndex)]) {
        markDone();
        co_return;
    }
    const auto pat = bullets->m_BulletLaunchPattern[static_cast<size_t>(patIndex)];
    // T runs from the start of the routine, so the two waits overlap: time1 of 1 and m_WaitLaunch
    // of 3 fire at 3, not 4.
    while (pat->m_WaitLaunch > 0 && T <= pat->m_WaitLaunch) {
        co_await nextFrame();
        tick();
    }
    auto lp = boss->getComponentInChildren<mbLaunchPosition>(true);
    // Launch points from 300 up spread over a line of m_FiringCount positions; the others use
    // positions[0] alone.
    const int n = pat->m_LaunchPoint >= 300 && pat->m_FiringCount > 1 ? pat->m_FiringCount : 1;
    std::vector<Vector3> positions(static_cast<size_t>(n));
    std::vector<float> aim(static_cast<size_t>(n) * std::max<size_t>(pat->m_BulletLaunchBaseTable.size(), 1),
                           0);
    float s = 0;
    float D = pat->m_WaitLaunch > 0 ? pat->m_WaitLaunch : time1;
    for (int i = 0; i < pat->m_LaunchNumber;) {
        if (!m_BossMain || m_BossMain->health() == 0) {
            markDone();
            co_return;
        }
        // Catches up on volleys due within one long frame. With D 1.0, T0 0.95, T 1.25 and an
        // interval of 0.1, it fires for 1.0, 1.1 and 1.2, with w 0.05, 0.15 and 0.25.
        while (D < T && i < pat->m_LaunchNumber) {
            // Volleys due while the boss is not drawn are used up without firing, since D and i
            // advance either way.
            if (boss->WillRender()) {
                const float w = D - T0;
                if (lp) {
                    const int point = pat->m_LaunchPoint;
                    if (point >= 300) {
                        cCalc::GetLaunchLine(*lp, *pat, n, w, positions, s);
                    } else if (point >= 200) {
                        positions[0] = cCalc::GetExtraPos(point, pat->m_SpecialPos);
                    } else if (point >= 0 && point < static_cast<int>(lp->m_PositionObject.size()) &&
                               lp->m_PositionObject[static_cast<size_t>(point)]) {
                        const Vector3 vel = point < static_cast<int>(lp->m_Vel.size())
                                                ? lp->m_Vel[static_cast<size_t>(point)]
                                                : Vector3();
                        Vector3 f = cCalc::GetFloorPos(
                            m_c1, lp->m_PositionObject[static_cast<size_t>(point)]->transform().position() +
                                      vel * w);
                        if (f.x > -0.01f && f.x < 0.01f) f.x = 0;
                        if (f.y > -0.01f && f.y < 0.01f) f.y = 0;
                        positions[0] = f;
                    }
                }
                size_t slot = 0;
                for (int b : pat->m_BulletLaunchBaseTable) {
                    const bool aimed = b >= 0 && b < static_cast<int>(bullets->m_BulletLaunchBase.size()) &&
                                       bullets->m_BulletLaunchBase[static_cast<size_t>(b)] &&
                                       bullets->m_BulletLaunchBase[static_cast<size_t>(b)]->m_LaunchAimPlayer;
                    // Bullets aimed at the player leave out the line's angle s but still turn by
                    // volley: at m_RotateAngle 10 the third volley is offset by 20.
                    const float offset = (aimed ? 0 : s) + static_cast<float>(i) * pat->m_RotateAngle;
                    for (const Vector3& position : positions) {
                        if (slot >= aim.size()) aim.resize(slot + 1, 0);
                        // Slots restart at 0 for each volley, so a bullet finds the same aim entry
                        // again; i == 0 marks the first volley.
                        bullets->LaunchBullet(aim[slot++], i == 0, boss->gameObject(), position, b, offset,
                                              static_cast<int>(boss->element()) - 1,
                                              mbBulletMan::eBulletType::ENEMY_BULLET, 0, boss->m_TableIndex,
                                              10, 0, w);
                    }
                }
            }
            // With m_BreakCount 3, the volleys with i 2, 5 and 8 are followed by the longer break
            // interval.
            const bool breakStep = pat->m_BreakCount >= 1 && i % pat->m_BreakCount == pat->m_BreakCount - 1;
            D += breakStep ? pat->m_BreakInterval : pat->m_LaunchInterval;
            ++i;
        }
        if (i >= pat->m_LaunchNumber) break;
        if (ended()) {
            markDone();
            co_return;
        }
        co_await nextFrame();
        tick();
    }
    // The flag is set only after this rest, so a pattern waiting on LaunchDoneCheck waits through
    // time2 too.
    for (float wait = time2; wait > 0;) {
        co_await nextFrame();
        wait -= BattleDeltaTime();
        if (ended()) break;
    }
    markDone();
    co_await nextFrame();
}

}  // namespace Braxo::Play
