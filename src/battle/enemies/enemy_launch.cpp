// The bullet-pattern routine of a small enemy: one merged launch pattern fired as a series of volleys
// timed in battle time, each launch keeping the aim of the pattern's first volley.
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/enemies/enemy_action006.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "engine/scene/engine.h"
#include "server/global_value.h"

namespace Braxo::Play {

namespace {

// Clears tiny x and y offsets: 0.005 becomes 0, while 0.01 itself stays. z is left alone.
Vector3 snapToAxis(Vector3 p) {
    if (p.x > -0.01f && p.x < 0.01f) p.x = 0;
    if (p.y > -0.01f && p.y < 0.01f) p.y = 0;
    return p;
}

}  // namespace

// Runs on its own clock of battle time: due is when the next volley falls, now is the time reached
// and before is the time one frame earlier. Volleys fire once now has passed due, and the routine
// ends when the launch number is reached or the enemy's health is 0.
Routine mbEnemyActionBase::LaunchAction(int idx) {
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (!bullets) co_return;
    const bool testPlay = Sys::cGlobalValue::instance().isTestPlay();
    const int p = idx >= 0 && idx < static_cast<int>(m_BulletPatternIndex.size())
                      ? m_BulletPatternIndex[static_cast<size_t>(idx)]
                      : -1;
    if (p < 0 || p >= static_cast<int>(bullets->m_BulletLaunchPattern.size()) ||
        !bullets->m_BulletLaunchPattern[static_cast<size_t>(p)]) {
        // Even an index without a usable pattern takes one frame to end.
        co_await nextFrame();
        co_return;
    }
    // Holding a shared pointer keeps the pattern alive across the waits, even if the manager's
    // table changes.
    const std::shared_ptr<cBulletLaunchPattern> pat = bullets->m_BulletLaunchPattern[static_cast<size_t>(p)];
    float due = 0, now = 0, before = 0;
    if (pat->m_WaitLaunch > 0) {
        due = pat->m_WaitLaunch;
        while (!(now > due)) {
            co_await nextFrame();
            before = now;
            now += BattleDeltaTime();
        }
    } else {
        // With no initial wait, due stays 0 and the first volley fires in this very frame,
        // provided that some battle time has passed.
        now = BattleDeltaTime();
    }
    const int lp = pat->m_LaunchPoint;
    // Only launch points from 300 up spread over several positions. The count is at least 1, so
    // positions[0] exists for the other kinds.
    const int n = lp >= 300 && pat->m_FiringCount > 1 ? pat->m_FiringCount : 1;
    std::vector<Vector3> positions(static_cast<size_t>(n));
    Vector3 launchVel;
    float startAngle = 0;
    Ref<GameObject> launchObject = object();
    // Refreshes the launch positions, velocity and start angle. Points 200 to 299 use the
    // pattern's special position, 300 and up a line of n positions, and lower ones index the
    // model's launch objects. If none applies, the earlier positions stay. Only a volley call may
    // change launchObject.
    auto place = [&](bool volley) {
        startAngle = 0;
        auto launch = getComponentInChildren<mbLaunchPosition>(true);
        if (lp >= 200 && lp < 300 && (volley || launch)) {
            positions[0] = cCalc::GetExtraPos(lp, pat->m_SpecialPos);
            return;
        }
        if (!launch) return;
        if (lp >= 300) {
            launchVel = cCalc::GetLaunchLine(*launch, *pat, n, 0, positions, startAngle);
        } else if (lp < 200 && lp >= 0 && lp < static_cast<int>(launch->m_PositionObject.size()) &&
                   launch->m_PositionObject[static_cast<size_t>(lp)]) {
            positions[0] = launch->m_PositionObject[static_cast<size_t>(lp)]->transform().position();
            launchVel = lp < static_cast<int>(launch->m_Vel.size()) ? launch->m_Vel[static_cast<size_t>(lp)]
                                                                    : Vector3();
            if (volley) launchObject = launch->m_PositionObject[static_cast<size_t>(lp)];
        }
    };
    place(false);
    // Grown on demand: alter egos may join while the pattern runs.
    std::vector<float> aim;
    // The returned reference is valid until the next call, because growing the vector can move its
    // elements. New slots start at 0.
    auto aimSlot = [&](size_t i) -> float& {
        if (aim.size() <= i) aim.resize(i + 1, 0);
        return aim[i];
    };
    for (int i = 0;;) {
        if (i >= pat->m_LaunchNumber) {
            co_await nextFrame();
            co_return;
        }
        if (m_Health == 0) co_return;
        place(true);
        // One long frame can owe several volleys: with now at 0.32, due at 0.05 and an interval of
        // 0.1, those at 0.05, 0.15 and 0.25 all fire, and 0.35 waits.
        while (due < now && i < pat->m_LaunchNumber) {
            // A volley skipped here still advances i and due below, so the pattern keeps its
            // timing and does not catch up later.
            if (WillRender() && !pat->m_BulletLaunchBaseTable.empty()) {
                // The part of the frame that had passed when the volley fell due: before 0.30 and
                // due 0.32 give 0.02. It moves the launch point along launchVel and goes to the
                // bullet, so spacing does not depend on frame rate.
                const float lead = due - before;
                size_t slot = 0;
                const bool first = i == 0;
                const mbUIMan* hud = mbUIMan::Instance();
                const bool allowed = !testPlay || (hud && hud->isTestroomShot());
                for (const Vector3& position : positions) {
                    const Vector3 point = snapToAxis(cCalc::GetFloorPos(m_c1, position + launchVel * lead));
                    for (int b : pat->m_BulletLaunchBaseTable) {
                        // The slot is taken before the test-play check, so a launch held back
                        // there still uses up its number.
                        float& a = aimSlot(slot++);
                        if (!allowed) continue;
                        const bool aimed =
                            b >= 0 && b < static_cast<int>(bullets->m_BulletLaunchBase.size()) &&
                            bullets->m_BulletLaunchBase[static_cast<size_t>(b)] &&
                            bullets->m_BulletLaunchBase[static_cast<size_t>(b)]->m_LaunchAimPlayer;
                        // Launches aimed at the player leave out the start angle but keep the
                        // rotation per volley. With a start angle of 90 and a rotation of 10,
                        // volley 3 gets 30 if aimed and 120 if not.
                        const float offset =
                            (aimed ? 0 : startAngle) + static_cast<float>(i) * pat->m_RotateAngle;
                        if (auto* origin = launchObject.get())
                            bullets->LaunchBullet(
                                a, first, *origin, point, b, offset, static_cast<int>(m_Element) - 1,
                                mbBulletMan::eBulletType::ENEMY_BULLET, 0, m_TableIndex, 10, 0, lead);
                        else
                            bullets->LaunchBullet(a, first, point, b, offset, static_cast<int>(m_Element) - 1,
                                                  mbBulletMan::eBulletType::ENEMY_BULLET, 0, m_TableIndex, 10,
                                                  0, lead);
                    }
                    // Living alter egos repeat the table from this position shifted by their own
                    // m_Offset, turning with each volley but without the start angle.
                    for (const auto& ego : m_AlterEgoObj) {
                        auto* egoObject = ego.get();
                        auto egoEnemy =
                            egoObject ? egoObject->getComponent<mbEnemyAction006>() : Ref<mbEnemyAction006>();
                        if (!egoEnemy || egoEnemy->m_Health == 0) continue;
                        const Vector3 egoPoint = snapToAxis(
                            cCalc::GetFloorPos(m_c1, position + egoEnemy->m_Offset + launchVel * lead));
                        for (int b : pat->m_BulletLaunchBaseTable) {
                            float& a = aimSlot(slot++);
                            bullets->LaunchBullet(
                                a, first, egoPoint, b, static_cast<float>(i) * pat->m_RotateAngle,
                                static_cast<int>(m_Element) - 1, mbBulletMan::eBulletType::ENEMY_BULLET, 0,
                                m_TableIndex, 10, 0, lead);
                        }
                    }
                }
            }
            // Every m_BreakCount-th volley is followed by the longer or shorter break: with a
            // count of 3, volleys 0 and 1 use m_LaunchInterval and volley 2 m_BreakInterval.
            // Testing the count first avoids a modulo by zero.
            const bool breakStep = pat->m_BreakCount >= 1 && (i % pat->m_BreakCount) + 1 == pat->m_BreakCount;
            due += breakStep ? pat->m_BreakInterval : pat->m_LaunchInterval;
            ++i;
        }
        if (i >= pat->m_LaunchNumber) continue;
        // Waits at least one frame, then until due has passed. Health is tested on each frame so
        // that a defeated enemy stops without waiting out the interval.
        do {
            co_await nextFrame();
            before = now;
            now += BattleDeltaTime();
            if (m_Health == 0) co_return;
        } while (!(due < now));
    }
}

}  // namespace Braxo::Play
