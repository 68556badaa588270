/*
 * Drives the running battle for the checks, one host frame at a time. Waiting, clearing and
 * dragging go through step, which lets steer add touch events before the frame runs; lift alone
 * hands its event to the host itself. The finger's state lives in the Field, while the battle's
 * state is read afresh from the game's managers, so a unit or layer that comes or goes is noticed
 * on the next call. A check normally waits for the play, quiets the field and then brings its own
 * objects. Failures are thrown, which ends a wait at its limit.
 */
#include "sweep_battle.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/stage_entry.h"
#include "battle/runtime/test_main.h"
#include "engine/scene/engine.h"
#include "live_shots.h"
#include "touch.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;

void Field::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        std::vector<DeviceEvent> events;
        // Steering comes before the frame so that its events are part of that same frame; without
        // a drag the list stays empty and the frame still runs.
        if (m_IntoFire) steer(events);
        m_Host.frame(events);
    }
}

void Field::steer(std::vector<DeviceEvent>& events) {
    auto at = unit();
    // With no unit left the finger is lifted once, and a unit that appears later starts with a new
    // press.
    if (!at) {
        if (m_Down) events.push_back(Drive::touchEvent(EventKind::PointerUp, m_Finger));
        m_Down = false;
        return;
    }
    const Vector2 screen = m_Host.screen();
    if (!m_Down) {
        m_Finger = Vector2(screen.x * 0.5f, screen.y * 0.35f);
        events.push_back(Drive::touchEvent(EventKind::PointerDown, m_Finger));
        m_Down = true;
        // The press has a frame to itself; dragging starts on the next one, from this point.
        return;
    }
    // The point asked for, else the nearest live enemy bullet.
    std::optional<Vector3> nearest = m_Toward;
    float best = 1e9f;
    for (auto layerId : {eCollisionLayer::ENEMY_BULLET, eCollisionLayer::BREAKABLE_BULLET}) {
        // A point asked for is already in nearest, so the bullets are not searched and cannot
        // replace it.
        if (m_Toward) break;
        Drive::forEachLiveShotUnder(layer(layerId).get(), [&](const Play::mbBulletBase& bullets, size_t i) {
            Vector3 p = bullets.m_Particles[i].position;
            // Distance is measured on the ground plane, x and z; height plays no part.
            float d = Vector2(p.x - at->x, p.z - at->z).magnitude();
            if (d < best) {
                best = d;
                nearest = p;
            }
        });
    }
    if (!nearest) return;
    Vector2 gap(nearest->x - at->x, nearest->z - at->z);
    // Within 0.1 of the target the finger rests, which also keeps normalized away from a
    // zero-length gap.
    if (gap.sqrMagnitude() < 0.01f) return;
    // A drag of a few pixels a frame, y up as the events count it.
    const Vector2 next = m_Finger + gap.normalized() * std::min(12.0f, gap.magnitude() * 8);
    // The finger keeps to the middle 80% of the width and from 10% to 70% of the height. The step
    // that would leave this box is dropped, so the lift happens at the last point inside it.
    if (next.x < screen.x * 0.1f || next.x > screen.x * 0.9f || next.y < screen.y * 0.1f ||
        next.y > screen.y * 0.7f) {
        // Lifted at the edge, and set down again in the middle at the next frame.
        events.push_back(Drive::touchEvent(EventKind::PointerUp, m_Finger));
        m_Down = false;
        return;
    }
    m_Finger = next;
    events.push_back(Drive::touchEvent(EventKind::PointerMove, m_Finger));
}

void Field::lift() {
    m_IntoFire = false;
    m_Toward.reset();
    // With no finger down there is nothing to lift, and no frame is spent.
    if (!m_Down) return;
    DeviceEvent up = Drive::touchEvent(EventKind::PointerUp, m_Finger);
    m_Down = false;
    // Runs one frame directly rather than through step, so the release is the only event in it.
    m_Host.frame(std::span(&up, 1));
}

void Field::until(const std::function<bool()>& done, float limit, const std::string& what) {
    // The condition is tested before each step, so one that already holds costs no frame. A limit
    // of 10 allows 1200 frames, twice what seconds(10) would run.
    for (int f = 0; !done(); ++f) {
        // Frames of the slower pace of a field left alone.
        if (f > static_cast<int>(limit * 120)) fail("waited {0} s for {1}", limit, what);
        step();
    }
}

void Field::waitForPlay() {
    for (int f = 0;; ++f) {
        auto* main = Play::mbTestMain::Instance();
        // Both are needed: the play can only be used by a check once its unit also stands on the
        // field.
        if (main && main->IsPlay() && unit()) return;
        if (f > 120 * 30)
            fail("waited 30 s for the play (status {0}, {1} unit on the field)",
                 main ? static_cast<int>(main->m_status) : -1, unit() ? "a" : "no");
        step();
    }
}

void Field::quiet() {
    Ref<GameObject> stageObj = stage();
    if (!stageObj) fail("no stage on the field");
    // The script is disabled before the clearing, or it could bring new enemies while the old ones
    // go.
    if (auto script = stageObj->getComponent<Play::mbStageEntry>()) script->setEnabled(false);
    if (auto enemies = layer(eCollisionLayer::ENEMY)) {
        // Ordinary enemies are killed and may take some frames to leave, hence the wait below;
        // boss objects are destroyed outright.
        for (auto& enemy : enemies->getComponentsInChildren<Play::mbEnemyActionBase>(true)) enemy->Kill();
        for (auto& boss : enemies->getComponentsInChildren<Play::mbBossActionMain>(true))
            destroy(Ref<GameObject>(&boss->gameObject()));
    }
    for (auto layerId : {eCollisionLayer::MAP_GIMMICK, eCollisionLayer::MONSTER_GIMMICK}) {
        if (auto container = layer(layerId))
            for (Transform* child : container->transform().children())
                destroy(Ref<GameObject>(&child->gameObject()));
    }
    until(
        [] {
            auto enemies = layer(eCollisionLayer::ENEMY);
            // A layer that does not exist counts as clear.
            return !enemies || enemies->transform().childCount() == 0;
        },
        10, "the field to clear");
}

Play::mbEntryMan& Field::entryMan() const {
    auto* man = Play::mbEntryMan::Instance();
    if (!man) fail("no spawn manager");
    return *man;
}

Ref<GameObject> Field::stage() const {
    return entryMan().GetStageObj();
}

int Field::row(int category, int kind) const {
    auto table = entryMan().EntryTable();
    if (!table) fail("no entry table");
    for (size_t i = 0; i < table->m_Table.size(); ++i) {
        const auto& r = table->m_Table[i];
        // Kind 0 matches any kind, and the first match wins. The index returned is the row number
        // the spawn calls take.
        if (static_cast<int>(r.m_Category) == category && (kind == 0 || r.m_Kind == kind))
            return static_cast<int>(i);
    }
    fail("the stage's entry table has no row of category {0} and kind {1}", category, kind);
}

// The container the bullet manager made for the layer; none before the battle has one.
Ref<GameObject> Field::layer(eCollisionLayer layerId) {
    auto* bullets = Play::mbBulletMan::Instance();
    const auto index = static_cast<size_t>(layerId);
    // The layer's enum value is its index in the manager's list. Callers must test the result,
    // since an empty reference stands for a layer that is not there.
    if (!bullets || index >= bullets->m_LayersObj.size()) return {};
    return bullets->m_LayersObj[index];
}

int Field::liveBullets(eCollisionLayer layerId, int entryRow) {
    int live = 0;
    Drive::forEachLiveShotUnder(layer(layerId).get(), [&](const Play::mbBulletBase& bullets, size_t i) {
        const auto& work = bullets.m_BulletWork[i];
        // A negative row turns the filter off, so bullets of every row count.
        if (work.IsDead() || (entryRow >= 0 && work.m_EntryTableIndex != entryRow)) return;
        ++live;
    });
    return live;
}

std::optional<Vector3> Field::unit() {
    auto* bullets = Play::mbBulletMan::Instance();
    if (!bullets || !bullets->m_PlayerObj) return std::nullopt;
    return bullets->m_PlayerObj->transform().position();
}

Vector3 inFire(float z) {
    return {0, Play::mbStageEntry::LINE_POS_Y2, z};
}

float localScaleOf(const Ref<GameObject>& object) {
    return object ? object->transform().localScale().x : -1;
}

// Call it with the stage, its script and the entry table already in place. The first member that
// matches in block order is used.
Field::Ridden Field::bringRidden(int kind) {
    auto script = stage()->getComponent<Play::mbStageEntry>();
    auto table = entryMan().EntryTable();
    for (size_t b = 0; b < script->m_Data.size(); ++b) {
        const auto& members = script->m_Data[b].m_One;
        for (const auto& member : members) {
            // The member's table row tells whether it is a monster gimmick, and its m_Act which
            // kind.
            if (table->GetCategory(member.m_Index) != Play::mbEntryTable::eCategory::MonsterGimmick ||
                member.m_Act != kind)
                continue;
            // The record's first value names the host among the block's members.
            const size_t parent = member.m_Params.empty() ? 0 : static_cast<size_t>(member.m_Params[0]);
            if (parent >= members.size()) fail("the block's gimmick names no host");
            const auto& hostMember = members[parent];
            Ridden r;
            r.host =
                entryMan().EntryEnemy(hostMember.m_Act, hostMember.m_Index, inFire(), Quaternion::identity(),
                                      stage(), hostMember.m_Params, Play::mbEntryMan::eBorder::NONE, 0, false,
                                      static_cast<int>(b), static_cast<int>(parent));
            if (!r.host) fail("the spawn manager made no host");
            // The host must exist first, because the gimmick is attached to it by reference.
            entryMan().EntryMonsterGimmick(kind, member.m_Index, r.host, stage(), member.m_Params,
                                           Play::mbEntryMan::eBorder::NONE, static_cast<int>(b));
            // The rider is looked up in its layer by kind and host, so a gimmick of the same kind
            // on another enemy is not taken. It stays empty if none matches.
            if (auto container = layer(eCollisionLayer::MONSTER_GIMMICK))
                for (auto& g : container->getComponentsInChildren<Play::mbMonsterGimmickActionBase>(true))
                    if (g->m_ActionTypeId == kind && g->m_TargetObj == r.host)
                        r.rider = Ref<GameObject>(&g->gameObject());
            return r;
        }
    }
    fail("the stage brings no monster gimmick {0}", kind);
}

}  // namespace Braxo::Sweep
