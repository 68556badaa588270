// Reflected volleys: a defeated enemy, or a hurt boss, fires the reflect
// pattern of its entry row.
#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "content/master/enemy_data.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

// Nothing gates these volleys, so several can run side by side, each in its own routine. The boss
// variant drops calls while m_BossReflectBusy is set.
void mbBulletMan::ReflectEnemyBullet(Ref<GameObject> obj, int tblidx) {
    startRoutine(LaunchReflectEnemyBullet(std::move(obj), tblidx));
}

// A call that comes while the flag is up is dropped, not queued.
void mbBulletMan::ReflectBossBullet(Ref<GameObject> obj, int tblidx) {
    if (m_BossReflectBusy) return;
    startRoutine(LaunchReflectBossBullet(std::move(obj), tblidx));
}

Routine mbBulletMan::SetBossBusy(float wait) {
    m_BossReflectBusy = true;
    co_await seconds(wait);
    m_BossReflectBusy = false;
}

namespace {

// Holding the pattern by shared pointer keeps it alive across the waits of runReflect, even if the
// manager's table changes meanwhile. The attribute stays -1 when the entry has no parameter row.
struct ReflectVolley {
    std::shared_ptr<cBulletLaunchPattern> pattern;
    int attribute = -1;
};

// One reflected volley of either kind; `bossAlive` decides, launch by launch,
// whether bases fire.
Routine runReflect(mbBulletMan& man, Ref<GameObject> obj, int tblidx, ReflectVolley volley, bool boss) {
    const cBulletLaunchPattern& pattern = *volley.pattern;
    if (pattern.m_WaitLaunch > 0) co_await seconds(pattern.m_WaitLaunch);
    // Only launch points from POINT_ID_ENEMY upward spread over several positions; the others use
    // positions[0] alone.
    const int posNum = pattern.m_LaunchPoint >= mbBulletMan::POINT_ID_ENEMY && pattern.m_FiringCount > 1
                           ? pattern.m_FiringCount
                           : 1;
    // Declared outside the launch loop on purpose: if the firing object is gone at a later launch,
    // the positions found last are used again.
    std::vector<Vector3> positions(static_cast<size_t>(posNum));
    // One aim slot for each pair of base and position, kept from launch to launch. With 2 bases
    // and 3 positions there are 6 slots, and base 1 at position 2 uses slot 1 * 3 + 2 = 5.
    std::vector<float> aims(static_cast<size_t>(posNum) * pattern.m_BulletLaunchBaseTable.size(), 0.0f);
    float startAngle = 0;
    for (int i = 0; i < pattern.m_LaunchNumber; ++i) {
        if (!pattern.m_BulletLaunchBaseTable.empty()) {
            auto points = obj ? obj->getComponentInChildren<mbLaunchPosition>() : Ref<mbLaunchPosition>();
            const int point = pattern.m_LaunchPoint;
            if (point >= mbBulletMan::POINT_ID_ENEMY) {
                if (points) cCalc::GetLaunchLine(*points, pattern, posNum, 0, positions, startAngle);
            } else if (point >= mbBulletMan::POINT_ID_XUZU) {
                positions[0] = cCalc::GetExtraPos(point, pattern.m_SpecialPos);
            } else if (points && point < static_cast<int>(points->m_PositionObject.size())) {
                if (auto* at = points->m_PositionObject[static_cast<size_t>(point)].get())
                    positions[0] = at->transform().position();
            }
            // Asked anew at each launch. Once the boss is gone or has no health left, the
            // remaining launches fire nothing, though the routine still waits out their intervals.
            const bool fire =
                !boss || (mbBossActionMain::Instance() && mbBossActionMain::Instance()->health() > 0);
            for (size_t b = 0; fire && b < pattern.m_BulletLaunchBaseTable.size(); ++b) {
                const int base = pattern.m_BulletLaunchBaseTable[b];
                if (base < 0 || base >= static_cast<int>(man.m_BulletLaunchBase.size())) continue;
                const bool aims_ = man.m_BulletLaunchBase[static_cast<size_t>(base)]->m_LaunchAimPlayer;
                for (size_t j = 0; j < positions.size(); ++j) {
                    const Vector3 at = cCalc::GetFloorPos(man.m_c1, positions[j]);
                    // Aiming bases leave out the start angle but still turn with the launch
                    // number. With a start angle of 90 and a rotation of 15, launch i = 2 gives
                    // 120 for a plain base and 30 for an aiming one.
                    const float offset =
                        (aims_ ? 0 : startAngle) + static_cast<float>(i) * pattern.m_RotateAngle;
                    float& aim = aims[b * positions.size() + j];
                    man.LaunchBullet(aim, i == 0, at, base, offset, volley.attribute,
                                     mbBulletMan::eBulletType::ENEMY_BULLET, 0, tblidx, 0, 0, 0);
                }
            }
        }
        // Counted down by hand rather than with seconds() so that m_TimeStop can hold it. At 0.04
        // per frame an interval of 0.1 takes three frames, and the overshoot is not carried over.
        // An interval of zero puts the next launch in the same frame.
        float countdown = pattern.m_LaunchInterval;
        while (countdown > 0) {
            co_await nextFrame();
            auto* hud = mbUIMan::Instance();
            if (!(hud && hud->m_TimeStop)) countdown -= gameTime().deltaTime();
        }
    }
}

}  // namespace

Routine mbBulletMan::LaunchReflectEnemyBullet(Ref<GameObject> obj, int tblidx) {
    auto* entries = mbEntryMan::Instance();
    auto table = entries ? entries->EntryTable() : Ref<mbEntryTable>();
    if (!table) co_return;
    const int index = table->GetReflectPattern(tblidx);
    if (index < 0 || index >= static_cast<int>(m_BulletLaunchPattern.size())) co_return;
    ReflectVolley volley;
    volley.pattern = m_BulletLaunchPattern[static_cast<size_t>(index)];
    // Attributes sit one below the element number, so element 1 becomes attribute 0.
    if (auto param = table->GetEnemyParam(tblidx)) volley.attribute = static_cast<int>(param->element) - 1;
    co_await runReflect(*this, std::move(obj), tblidx, std::move(volley), false);
}

Routine mbBulletMan::LaunchReflectBossBullet(Ref<GameObject> obj, int tblidx) {
    auto* entries = mbEntryMan::Instance();
    auto table = entries ? entries->EntryTable() : Ref<mbEntryTable>();
    if (!table) co_return;
    const float interval = table->GetReflectInterval(tblidx);
    // The busy time starts before the pattern is checked, so it also runs for an entry without a
    // valid pattern. It covers the pattern's own start delay and does not wait for the volley's
    // end.
    if (interval > 0)
        startRoutine(SetBossBusy(interval));
    else
        m_BossReflectBusy = false;
    const int index = table->GetReflectPattern(tblidx);
    if (index < 0 || index >= static_cast<int>(m_BulletLaunchPattern.size())) co_return;
    ReflectVolley volley;
    volley.pattern = m_BulletLaunchPattern[static_cast<size_t>(index)];
    if (auto param = table->GetBossParam(tblidx)) volley.attribute = static_cast<int>(param->element) - 1;
    co_await runReflect(*this, std::move(obj), tblidx, std::move(volley), true);
}

}  // namespace Braxo::Play
