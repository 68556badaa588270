// The gimmicks in the live battle, brought by the stage's own blocks and rows. What only scrolls past
// drifts with the ground, does the unit no harm and goes once it has left the screen; an enemy with
// an exploding rider leaves a blast where it falls, and one with a mine rider a mine that bursts when
// the unit comes near, each gone shortly after its blast; the heat, cold and acid waves hurt the unit
// every two seconds, and sealed shots leave the unit firing nothing. A cloaked host stays unseen
// but for a faint flash, and alter egos fade in see-through beside their host.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/collision/obstacle.h"
#include "battle/effects/barriers.h"
#include "battle/effects/effect_helpers.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/particle_switches.h"
#include "battle/effects/vortex.h"
#include "battle/enemies/character_fade.h"
#include "battle/enemies/enemy_action007.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action007.h"
#include "battle/enemies/monster_gimmick_action011.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_004.h"
#include "battle/gimmicks/gimmick_action_022.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "battle/runtime/test_main.h"
#include "content/asset_names.h"
#include "content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;
using Play::mbGimmickActionBase;
using eCategory = Play::mbEntryTable::eCategory;

namespace {

std::vector<Ref<GameObject>> broughtGimmicks;

std::set<int> actsOf(const Words& words) {
    std::set<int> acts;
    for (const std::string& w : words) {
        auto dash = w.find('-');
        int from = std::stoi(w.substr(0, dash)),
            to = dash == std::string::npos ? from : std::stoi(w.substr(dash + 1));
        for (int a = from; a <= to; ++a) acts.insert(a);
    }
    return acts;
}

// Fires every block of the stage script that has a member of `category` with one of `acts`.
void fireBlocksWith(Field& field, eCategory category, const std::set<int>& acts) {
    auto script = field.stage()->getComponent<Play::mbStageEntry>();
    auto table = field.entryMan().EntryTable();
    int fired = 0;
    for (size_t b = 0; b < script->m_Data.size(); ++b) {
        bool has = false;
        for (const auto& member : script->m_Data[b].m_One)
            if (table->GetCategory(member.m_Index) == category && acts.count(member.m_Act)) has = true;
        if (!has) continue;
        script->EntryObject(static_cast<int>(b));
        ++fired;
    }
    if (!fired) fail("the stage has no block with these gimmicks");
}

std::vector<Ref<mbGimmickActionBase>> mapGimmicks(const std::set<int>& acts) {
    std::vector<Ref<mbGimmickActionBase>> out;
    if (auto container = Field::layer(eCollisionLayer::MAP_GIMMICK))
        for (auto& g : container->getComponentsInChildren<mbGimmickActionBase>())
            if (acts.count(g->m_ActionTypeId)) out.push_back(g);
    return out;
}

Vector3 rootPosition(const mbGimmickActionBase& g) {
    return g.transform().position();
}

// `check map-enter ACT...`: the stage's blocks with these map gimmicks (ranges as 31-40), fired at
// once and scrolled onto the screen.
void mapEnterCheck(const Drive::BattleHost& host, const Words& words) {
    const std::set<int> acts = actsOf(words);
    Field field(host);
    field.waitForPlay();
    field.quiet();
    fireBlocksWith(field, eCategory::MapGimmick, acts);
    field.step();
    auto found = mapGimmicks(acts);
    std::set<int> seen;
    for (auto& g : found) seen.insert(g->m_ActionTypeId);
    for (int act : acts) expect(seen.count(act) == 1, format("no map gimmick of act {0} came", act));
    broughtGimmicks.clear();
    for (auto& g : found) broughtGimmicks.push_back(Ref<GameObject>(&g->gameObject()));
    // Scroll until all of them stand on the screen.
    field.until(
        [&] {
            for (auto& g : mapGimmicks(acts))
                if (rootPosition(*g).z > 18) return false;
            return true;
        },
        30, "the gimmicks to scroll onto the screen");
}

// The map gimmicks of these acts on every layer that holds map gimmicks.
std::vector<Ref<mbGimmickActionBase>> mapGimmicksOnAnyLayer(const std::set<int>& acts) {
    std::vector<Ref<mbGimmickActionBase>> out;
    std::set<const GameObject*> containers;
    for (auto layerId :
         {eCollisionLayer::MAP_GIMMICK, eCollisionLayer::DAMAGE_OBSTACLE, eCollisionLayer::DAMAGE_FLOOR,
          eCollisionLayer::ENERGY_EXPLOSION, eCollisionLayer::MONSTER_GIMMICK, eCollisionLayer::ENEMY_LASER,
          eCollisionLayer::BURNING_FIRE}) {
        auto container = Field::layer(layerId);
        if (!container || !containers.insert(container.get()).second) continue;
        for (auto& g : container->getComponentsInChildren<mbGimmickActionBase>())
            if (acts.count(g->m_ActionTypeId)) out.push_back(g);
    }
    return out;
}

// `check map-bring ACT...`: the stage's blocks with these map gimmicks, fired at once on a quiet field.
void mapBringCheck(const Drive::BattleHost& host, const Words& words) {
    const std::set<int> acts = actsOf(words);
    Field field(host);
    field.waitForPlay();
    field.quiet();
    fireBlocksWith(field, eCategory::MapGimmick, acts);
    field.step();
    std::set<int> seen;
    for (auto& g : mapGimmicksOnAnyLayer(acts)) seen.insert(g->m_ActionTypeId);
    for (int act : acts) expect(seen.count(act) == 1, format("no map gimmick of act {0} came", act));
}

// `check map-view ACT...`: waits until a gimmick of each of these acts stands well inside the screen,
// so that a picture shows them as a player meets them. A wall is seen by its moving part.
void mapViewCheck(const Drive::BattleHost& host, const Words& words) {
    const std::set<int> acts = actsOf(words);
    Field field(host);
    auto camera = Play::cCalc::GetMainCamera(false);
    expect(static_cast<bool>(camera), "no battle camera");
    auto viewOf = [&](const mbGimmickActionBase& g) {
        Vector3 at = g.transform().position();
        if (auto* wall = dynamic_cast<const Play::mbGimmickAction022*>(&g); wall && wall->m_PosObj)
            at = wall->m_PosObj->transform().position();
        return camera->worldToViewportPoint(at);
    };
    auto shownActs = [&] {
        std::set<int> shown;
        for (auto& g : mapGimmicksOnAnyLayer(acts)) {
            Vector3 v = viewOf(*g);
            if (v.x > 0.05f && v.x < 0.95f && v.y > 0.1f && v.y < 0.85f) shown.insert(g->m_ActionTypeId);
        }
        return shown;
    };
    for (int f = 0; f < 60 * 60; ++f) {
        if (shownActs().size() == acts.size()) return;
        field.step();
    }
    std::string where;
    const std::set<int> shown = shownActs();
    for (auto& g : mapGimmicksOnAnyLayer(acts)) {
        if (shown.count(g->m_ActionTypeId)) continue;
        Vector3 v = viewOf(*g);
        where += format(" {0} at ({1}, {2})", g->m_ActionTypeId, v.x, v.y);
    }
    fail("these gimmicks never came into view together:{0}",
         where.empty() ? std::string(" all gone") : where);
}

// For the checks that take one act: the first gimmick of that act that map-bring brought, and where
// the unit stands.
std::pair<Ref<mbGimmickActionBase>, Vector3> firstMapGimmickAndUnit(const Words& words, const char* usage) {
    if (words.size() != 1) fail(usage);
    auto found = mapGimmicksOnAnyLayer(actsOf(words));
    expect(!found.empty(), format("no map gimmick of act {0} on the field", words[0]));
    auto at = Field::unit();
    expect(at.has_value(), "no unit on the field");
    return {found.front(), *at};
}

// `check map-hurts ACT`: the first gimmick of this act that map-bring brought is set in the unit's
// column, and the unit, standing still, is hurt as it scrolls onto it.
void mapHurtsCheck(const Drive::BattleHost& host, const Words& words) {
    Field field(host);
    const auto [gimmick, at] = firstMapGimmickAndUnit(words, "check map-hurts ACT");
    Vector3 p = gimmick->transform().position();
    gimmick->transform().setPosition({at.x, p.y, p.z});
    auto party = Play::mbPlayerMan::Instance();
    expect(static_cast<bool>(party), "no party");
    const int64_t hp = party->HP();
    field.until([&] { return party->HP() < hp; }, 40, format("the unit to be hurt by act {0}", words[0]));
}

// `check map-blocks ACT`: the first gimmick of this act that map-bring brought is set in the unit's
// column, and the unit, standing still, is pushed along in front of it instead of being overrun: its
// centre never comes closer to the gimmick's than the two bodies allow.
void mapBlocksCheck(const Drive::BattleHost& host, const Words& words) {
    Field field(host);
    const auto [gimmick, start] = firstMapGimmickAndUnit(words, "check map-blocks ACT");
    auto sphere = gimmick->getComponentInChildren<SphereCollider>();
    auto box = gimmick->getComponentInChildren<BoxCollider>();
    expect(sphere || box, format("act {0} has no body", words[0]));
    // How near the two centres may come along the scroll: the gimmick's reach down the field and a
    // little of the unit's, which the movement keeps just inside its own contact sphere.
    const float reach = sphere ? sphere->radius() * sphere->transform().lossyScale().x
                               : box->size().z * 0.5f * box->transform().lossyScale().z;
    Vector3 p = gimmick->transform().position();
    gimmick->transform().setPosition({start.x, p.y, std::min(p.z, start.z + reach + 3)});
    float nearest = 1e9f;
    bool pushed = false;
    for (int f = 0; f < 20 * 60 && gimmick; ++f) {
        field.step();
        auto now = Field::unit();
        if (!now || !gimmick) break;
        const Vector3 g = gimmick->transform().position();
        const float gap = std::hypot(now->x - g.x, now->z - g.z);
        if (g.z < now->z + reach + 1) nearest = std::min(nearest, gap);
        if (now->z < start.z - 0.5f) pushed = true;
        if (now->z < start.z - 3 || g.z < now->z - reach - 1) break;  // pushed far enough, or gone by
    }
    expect(pushed, format("act {0} never pushed the unit", words[0]));
    expect(nearest > reach,
           format("act {0} overran the unit: centres {1} apart, its reach {2}", words[0], nearest, reach));
}

// The capsules of the map's own walls: the invisible obstacles that the floor navigation sets on the
// map gimmicks' layer, each a segment along x on the floor with its radius, in world space.
struct WallCapsule {
    float x0, x1, z, radius;
    // How far a point lies outside the capsule, on the floor.
    float gap(Vector3 p) const {
        const float x = std::clamp(p.x, x0, x1);
        return std::hypot(p.x - x, p.z - z) - radius;
    }
};

std::vector<WallCapsule> mapWalls() {
    std::vector<WallCapsule> out;
    auto container = Field::layer(eCollisionLayer::MAP_GIMMICK);
    if (!container) return out;
    for (auto& obstacle : container->getComponentsInChildren<Play::mbObstacle>())
        for (auto& capsule : obstacle->gameObject().getComponents<CapsuleCollider>()) {
            const Vector3 c = capsule->transform().transformPoint(capsule->center());
            const float half = std::max(capsule->height() * 0.5f - capsule->radius(), 0.0f);
            out.push_back({c.x - half, c.x + half, c.z, capsule->radius()});
        }
    return out;
}

// The unit's contact sphere, less what the movement lets it sink into a wall and a frame's scroll.
constexpr float kWallClosest = 0.3f;
// The columns that the screen frame lets the unit stand in.
constexpr float kWallReach = 8;

// How far the unit stands outside the nearest wall.
float unitOutsideWalls() {
    float closest = 1e9f;
    if (auto at = Field::unit())
        for (const WallCapsule& w : mapWalls()) closest = std::min(closest, w.gap(*at));
    return closest;
}

// Waits for the next wall that scrolls toward the unit and sets the unit in its column, clear of
// every wall around.
WallCapsule underNextWall(Field& field) {
    std::optional<WallCapsule> wall;
    float column = 0;
    field.until(
        [&] {
            auto at = Field::unit();
            if (!at) return false;
            const std::vector<WallCapsule> walls = mapWalls();
            for (const WallCapsule& w : walls) {
                if (w.z - w.radius < at->z + 2 || (wall && w.z > wall->z)) continue;
                for (float x : {(w.x0 + w.x1) * 0.5f, w.x0, w.x1}) {
                    x = std::clamp(x, -kWallReach, kWallReach);
                    const Vector3 p(x, at->y, at->z);
                    if (x < w.x0 || x > w.x1 ||
                        !std::all_of(walls.begin(), walls.end(), [&](auto& o) { return o.gap(p) > 2; }))
                        continue;
                    wall = w;
                    column = x;
                    break;
                }
            }
            return wall.has_value();
        },
        90, "a wall of the map to come toward the unit");
    auto unit = Play::mbBulletMan::Instance()->m_PlayerObj;
    Vector3 p = unit->transform().position();
    p.x = column;
    unit->transform().setPosition(p);
    return *wall;
}

// `check map-wall-push`: the map's own walls block the unit. On a quiet field the unit is set in
// the column of the next wall that scrolls toward it and stands still: the wall pushes it two units
// along instead of running over it.
void mapWallPushCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    field.quiet();
    underNextWall(field);
    const float startZ = Field::unit()->z;
    float closest = 1e9f;
    field.until(
        [&] {
            closest = std::min(closest, unitOutsideWalls());
            return Field::unit()->z < startZ - 2;
        },
        60, "the wall to push the unit");
    expect(closest > kWallClosest, format("a wall ran over the unit: {0} inside its edge", -closest));
}

// `check map-wall-out`: after map-wall-push, the wall goes on pushing the standing unit until it has
// carried it past the bottom of the screen; the unit is then put back onto the field within a
// moment, never left off it, and the wall never ran over it.
void mapWallOutCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    auto camera = Play::cCalc::GetMainCamera(false);
    expect(static_cast<bool>(camera), "no battle camera");
    float closest = 1e9f, offFor = 0, longestOff = 0;
    bool wasOff = false, putBack = false;
    for (int f = 0; f < 60 * 60 && !putBack; ++f) {
        field.step();
        auto now = Field::unit();
        if (!now) continue;
        closest = std::min(closest, unitOutsideWalls());
        const Vector3 view = camera->worldToViewportPoint(*now);
        const bool off = view.x < -0.04f || view.x > 1.04f || view.y < -0.01f || view.y > 1.01f;
        offFor = off ? offFor + FRAME : 0;
        longestOff = std::max(longestOff, offFor);
        wasOff = wasOff || off;
        putBack = wasOff && view.y > 0.2f;
    }
    expect(closest > kWallClosest, format("a wall ran over the unit: {0} inside its edge", -closest));
    expect(wasOff, "the wall never carried the unit off the field");
    // The scroll-out check takes the unit back after a tenth of a second off the field, counted at
    // the slower pace of a field left alone, and looks only every tenth.
    expect(longestOff < 1, format("the unit was left off the field for {0} s", longestOff));
    expect(putBack, "the unit was never put back onto the field");
}

// `check map-wall-slide`: the unit is set under the next wall, and as the wall comes near a finger
// drags it toward a point above the wall and past its inner end: the unit slides along the wall's
// face and round its end, and never sinks into it.
void mapWallSlideCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    const WallCapsule wall = underNextWall(field);
    field.until([&] { return unitOutsideWalls() < 3; }, 60, "the wall to come near the unit");
    // Past the inner end of every row of this wall.
    const bool rightSide = wall.x0 + wall.x1 > 0;
    float past = rightSide ? wall.x0 : wall.x1;
    for (const WallCapsule& w : mapWalls())
        if (std::abs(w.z - wall.z) < 8 && (w.x0 + w.x1 > 0) == rightSide)
            past = rightSide ? std::min(past, w.x0) : std::max(past, w.x1);
    past += rightSide ? -wall.radius - 1.5f : wall.radius + 1.5f;
    const Vector3 target(past, Field::unit()->y, Field::unit()->z + 6);
    field.toward(target);
    float closest = 1e9f;
    bool reached = false, alongFace = false;
    for (int f = 0; f < 10 * 60 && !reached; ++f) {
        const Vector3 before = *Field::unit();
        field.step();
        auto now = Field::unit();
        expect(now && (*now - before).magnitude() < 2, "the unit was taken off the field under the wall");
        const float outside = unitOutsideWalls();
        closest = std::min(closest, outside);
        alongFace = alongFace || (outside < 0.6f && std::abs(now->x - before.x) > 0.01f);
        reached = Vector2(now->x - target.x, now->z - target.z).magnitude() < 1.5f;
    }
    field.lift();
    expect(closest > kWallClosest, format("the unit sank into a wall: {0} inside its edge", -closest));
    expect(alongFace, "the unit never slid along the wall's face");
    expect(reached, format("the unit never slid round the wall's end to ({0}, {1})", target.x, target.z));
}

// `check map-passive ACT...`: what map-enter brought drifts with the ground every frame, does the unit
// no harm while it passes and goes when it has scrolled off the screen.
void mapPassiveCheck(const Drive::BattleHost& host, const Words& words) {
    const std::set<int> acts = actsOf(words);
    Field field(host);
    auto party = Play::mbPlayerMan::Instance();
    expect(static_cast<bool>(party), "no party");
    const int64_t hp = party->HP();
    auto gimmicks = mapGimmicks(acts);
    expect(!gimmicks.empty(), "nothing to watch");
    for (int f = 0; f < 120 * 60; ++f) {
        Vector3 drift;
        if (auto* map = Play::mbMapEntry::Instance()) drift = -map->GetSpeed();
        std::vector<Vector3> before;
        for (auto& g : gimmicks) before.push_back(g ? rootPosition(*g) : Vector3());
        field.step();
        const float dt = Play::mbEnemyActionBase::BattleDeltaTime();
        bool any = false;
        for (size_t k = 0; k < gimmicks.size(); ++k) {
            auto& g = gimmicks[k];
            if (!g) continue;
            any = true;
            Vector3 step = rootPosition(*g) - before[k];
            expect((step - drift * dt).magnitude() < 1e-3f,
                   format("act {0} moved {1}, {2} in a frame where the ground moved {3}, {4}",
                          g->m_ActionTypeId, step.x, step.z, drift.x * dt, drift.z * dt));
        }
        expect(party->HP() == hp,
               format("the unit lost HP while only scrolling gimmicks passed ({0} to {1})", hp, party->HP()));
        if (!any) return;
    }
    for (auto& g : gimmicks)
        if (g) fail("act {0} stayed on the field at z {1}", g->m_ActionTypeId, rootPosition(*g).z);
}

// Brings the host with its rider into the line of fire and lets the party's shots beat it.
Field::Ridden beatRidden(Field& field, int kind) {
    field.waitForPlay();
    field.quiet();
    Field::Ridden r = field.bringRidden(kind);
    expect(static_cast<bool>(r.rider), "the rider was not put on its host");
    Ref<Play::mbEnemyActionBase> host = r.host->getComponent<Play::mbEnemyActionBase>();
    field.until([&] { return !host || host->m_Health == 0; }, 30, "the party's shots to beat the host");
    expect(static_cast<bool>(host), "the host went before it was beaten");
    return r;
}

Ref<GameObject> leftBehind(int kind) {
    if (auto container = Field::layer(eCollisionLayer::ENERGY_EXPLOSION))
        for (auto& g : container->getComponentsInChildren<Play::mbMonsterGimmickActionBase>())
            if (g->m_ActionTypeId == kind && !g->m_TargetObj) return Ref<GameObject>(&g->gameObject());
    return {};
}

// `check rider-blast`: a host with the exploding rider leaves a blast where it falls, which goes 0.6 s
// later; the rider goes with it.
void riderBlastCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    Field::Ridden r = beatRidden(field, 7);
    Ref<GameObject> blast;
    int waited = 0;
    for (; waited < 60 && !(blast = leftBehind(7)); ++waited) field.step();
    expect(static_cast<bool>(blast), "no blast came of the beaten host");
    expect(waited <= 16,
           format("the blast came {0} frames after the defeat (the rider looks every 0.1 s)", waited));
    expect(!r.rider, "the rider stayed after its blast");
    float lasted = 0;
    for (int f = 0; f < 240 && blast; ++f) {
        field.step();
        lasted += Play::mbEnemyActionBase::BattleDeltaTime();
    }
    expect(!blast, "the blast stayed for 2 s");
    expect(std::fabs(lasted - 0.6f) < 0.04f, format("the blast went after {0} s, not 0.6 s", lasted));
}

// `check rider-mine`: a host with the mine rider leaves a mine where it falls; its blast is off until
// the unit comes near and the fuse has burnt, then it bursts, hurts for half a second and goes 0.6 s
// after the burst.
void riderMineCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    beatRidden(field, 11);
    Ref<GameObject> mine;
    for (int f = 0; f < 60 && !(mine = leftBehind(11)); ++f) field.step();
    expect(static_cast<bool>(mine), "no mine came of the beaten host");
    auto component = mine->getComponent<Play::mbMonsterGimmickAction011>();
    const float fuse = component->m_BombTimer, sensor = component->m_SensorRadius;
    auto blastOn = [&] {
        for (auto& c : mine->getComponentsInChildren<Collider>(true))
            if (c->enabled()) return true;
        return false;
    };
    expect(!blastOn(), "the mine's blast is on before it burst");
    // The mine drifts down the line of fire onto the unit; the fuse starts as it comes within the
    // sensor's reach.
    float clock = 0, near = -1, burst = -1, over = -1, gone = -1;
    for (int f = 0; f < 120 * 20; ++f) {
        field.step();
        clock += Play::mbEnemyActionBase::BattleDeltaTime();
        if (!mine) {
            gone = clock;
            break;
        }
        // The unit's floor position, as the bullet manager keeps it for aiming.
        auto* bullets = Play::mbBulletMan::Instance();
        Vector3 d = bullets ? bullets->m_PlayerPos - mine->transform().position() : Vector3(1e9f, 0, 0);
        d.y = 0;
        if (near < 0 && d.magnitude() < sensor) near = clock;
        const bool on = blastOn();
        if (burst < 0 && on) burst = clock;
        if (burst >= 0 && over < 0 && !on) over = clock;
        expect(!on || over < 0, "the blast went off again before the mine went");
    }
    expect(near >= 0, "the unit never came near the mine");
    expect(burst >= 0, "the mine never burst");
    expect(std::fabs(burst - near - fuse) < 0.05f,
           format("the mine burst {0} s after the unit came near, for a fuse of {1} s", burst - near, fuse));
    expect(over >= 0 && std::fabs(over - burst - 0.5f) < 0.05f,
           format("the blast hurt for {0} s, not half a second", over - burst));
    expect(gone >= 0, "the burst mine stayed");
    expect(std::fabs(gone - burst - 0.6f) < 0.05f,
           format("the burst mine went {0} s after its burst", gone - burst));
}

// The map mine that map-mine-near walked the unit onto, and when it burst.
Ref<Play::mbGimmickAction004> walkedMine;
float walkedBurst = 0;

Play::Eff_MineBase* mineLook(const Play::mbGimmickAction004& mine) {
    return mine.MineEffect();
}

bool mineBlastOn(const Play::mbGimmickAction004& mine) {
    for (auto& c : mine.gameObject().getComponentsInChildren<SphereCollider>(true))
        if (c->enabled()) return true;
    return false;
}

float localScaleOf(const Ref<GameObject>& object) {
    return object ? object->transform().localScale().x : -1;
}

// `check map-mine-near [hidden]`: the stage's mines come down the field onto the unit, which walks
// over to the first visible one (or the hidden one) if it passes by: its sign is unseen and its blast off
// until the unit is within the sensor's reach; then the sign shows the blast's reach, and the hidden mine's
// body rises into view.
void mapMineNearCheck(const Drive::BattleHost& host, const Words& words) {
    const bool hidden = !words.empty() && words[0] == "hidden";
    Field field(host);
    field.waitForPlay();
    field.quiet();
    fireBlocksWith(field, eCategory::MapGimmick, {4});
    field.step(2);
    walkedMine = {};
    if (auto container = Field::layer(eCollisionLayer::ENERGY_EXPLOSION))
        for (auto& g : container->getComponentsInChildren<Play::mbGimmickAction004>())
            if (!walkedMine && static_cast<bool>(g->m_Mine2) == hidden &&
                static_cast<bool>(g->m_Mine) != hidden)
                walkedMine = g;
    expect(static_cast<bool>(walkedMine), hidden ? "no hidden mine came" : "no visible mine came");
    Play::Eff_MineBase* look = mineLook(*walkedMine);
    expect(look && look->_mineGameObject, "the mine's effect has no body");
    expect(look->_mineGameObject->activeSelf() != hidden,
           hidden ? "the hidden mine shows its body before the unit came near"
                  : "the visible mine hides its body before the unit came near");
    const float sensor = walkedMine->m_SensorRadius;
    float distance = 1e9f;
    for (int f = 0; f < 120 * 20 && walkedMine && !look->_contact; ++f) {
        expect(localScaleOf(look->_signObject) == 0, "the mine's sign showed before the unit came near");
        expect(!mineBlastOn(*walkedMine), "the mine's blast is on before it burst");
        // The mine scrolls down toward the unit; once it is level with it, the unit walks over.
        if (walkedMine->transform().position().z < Play::mbBulletMan::Instance()->m_PlayerPos.z + 1)
            field.toward(walkedMine->transform().position());
        field.step();
        if (!walkedMine) break;
        // Where the mine senses the unit: the unit's floor position as the bullet manager keeps it.
        Vector3 d = Play::mbBulletMan::Instance()->m_PlayerPos - walkedMine->transform().position();
        d.y = 0;
        distance = d.magnitude();
    }
    field.lift();
    expect(walkedMine && look->_contact, "the unit never set the mine off");
    expect(distance < sensor,
           format("the mine went off with the unit {0} away, beyond its sensor's {1}", distance, sensor));
    field.step(2);
    expect(std::fabs(localScaleOf(look->_signObject) - look->_explotionScale) < 1e-4f,
           format("the sign is {0} across, not the blast's {1}", localScaleOf(look->_signObject),
                  look->_explotionScale));
    expect(look->_mineGameObject->activeSelf(), "the mine's body is unseen while its fuse burns");
}

// `check map-mine-burst`: the mine that map-mine-near set off bursts once its fuse has burnt: the
// body goes, the sign too, and the blast's sphere is on with the blast's radius.
void mapMineBurstCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    expect(static_cast<bool>(walkedMine), "no mine was set off");
    Play::Eff_MineBase* look = mineLook(*walkedMine);
    float clock = 0;
    while (!mineBlastOn(*walkedMine)) {
        expect(clock < walkedMine->m_BombTimer + 0.2f, format("the mine has not burst {0} s on", clock));
        field.step();
        clock += Play::mbEnemyActionBase::BattleDeltaTime();
        expect(static_cast<bool>(walkedMine), "the mine went before it burst");
    }
    expect(!look->_mineGameObject->activeSelf(), "the mine's body stayed through its burst");
    // The sign goes on the frame after the burst.
    field.step();
    walkedBurst = Play::mbEnemyActionBase::BattleDeltaTime();
    expect(localScaleOf(look->_signObject) == 0, "the sign stayed through the burst");
    auto sphere = walkedMine->gameObject().getComponentInChildren<SphereCollider>(true);
    const float reach = sphere->radius() * sphere->transform().lossyScale().x;
    expect(std::fabs(reach - look->_explotionScale / 2) < 1e-3f,
           format("the blast reaches {0}, not half its diameter of {1}", reach, look->_explotionScale));
    for (int f = 0; f < 8; ++f) {
        field.step();
        walkedBurst += Play::mbEnemyActionBase::BattleDeltaTime();
    }
}

// `check map-mine-spent`: the burst mine's blast hurts for half a second, and the spent mine goes a
// second after its burst.
void mapMineSpentCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    float off = -1;
    for (int f = 0; f < 240 && walkedMine; ++f) {
        if (off < 0 && !mineBlastOn(*walkedMine)) off = walkedBurst;
        expect(off < 0 || !mineBlastOn(*walkedMine), "the mine's blast came on again");
        field.step();
        walkedBurst += Play::mbEnemyActionBase::BattleDeltaTime();
    }
    expect(!walkedMine, "the spent mine stayed");
    expect(std::fabs(off - 0.5f) < 0.05f, format("the blast hurt for {0} s, not half a second", off));
    expect(std::fabs(walkedBurst - 1) < 0.05f,
           format("the spent mine went {0} s after its burst", walkedBurst));
}

// `check stage-ticks KIND`: the stage's wave of this kind hurts the unit every two seconds, and only
// then, while nothing else is on the field.
void stageTicksCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 1) fail("check stage-ticks KIND");
    Field field(host);
    field.waitForPlay();
    field.quiet();
    field.seconds(1);
    auto party = Play::mbPlayerMan::Instance();
    std::vector<float> hurts;
    int64_t hp = party->HP();
    float clock = 0;
    for (int f = 0; f < 120 * 9; ++f) {
        field.step();
        clock += Play::mbEnemyActionBase::BattleDeltaTime();
        if (party->HP() < hp) hurts.push_back(clock);
        hp = party->HP();
    }
    expect(hurts.size() >= 3, format("the unit was hurt {0} times in {1} s", hurts.size(), clock));
    for (size_t i = 1; i < hurts.size(); ++i)
        expect(std::fabs(hurts[i] - hurts[i - 1] - 2) < 0.05f,
               format("ticks {0} s apart rather than 2 s", hurts[i] - hurts[i - 1]));
}

// `check stalker-lives SECONDS`: the stalker that the stage gimmick sends comes onto the field and,
// set straight up the field from the unit in the path of its shots every frame, loses no life for
// that long: the party's shots never take it, so it can never be beaten for its rewards.
void stalkerLivesCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 1) fail("check stalker-lives SECONDS");
    Field field(host);
    field.waitForPlay();
    auto stalker = [] {
        Ref<Play::mbEnemyAction007> found;
        if (auto enemies = Field::layer(eCollisionLayer::ENEMY))
            for (auto& e : enemies->getComponentsInChildren<Play::mbEnemyAction007>()) found = e;
        return found;
    };
    auto* man = Play::mbEntryMan::Instance();
    auto party = Play::mbPlayerMan::Instance();
    expect(party && !party->HaveSpecialSpec(GM::eSpecialSpec::StalkerInvalid),
           "the party counters the stalker");
    expect(man && !man->EnemyOrgs().empty() && man->EnemyOrgs()[0],
           format("the stalker's template is not loaded (registry has it: {0})",
                  static_cast<bool>(
                      Sys::cResources::Load<GameObject>(Sys::cAssetNameManager::GetEnemyAssetPath(0)))));
    // One that is not holding the unit: a stalker goes of its own accord once it has held it.
    Ref<Play::mbEnemyAction007> s;
    field.until(
        [&] {
            s = stalker();
            return s && s->m_Health > 0 && !party->StalkerBusy;
        },
        40, "a stalker to come");
    const int64_t life = s->m_Health;
    for (int f = 0; f < int(std::stof(words[0]) * 60); ++f) {
        auto at = Field::unit();
        expect(s && at.has_value(), "the stalker or the unit left the field");
        s->transform().setPosition({at->x, s->transform().position().y, at->z + 6});
        field.step();
        expect(static_cast<bool>(s), "the stalker was taken off the field");
        expect(s->m_Health == life, format("the stalker lost life: {0} to {1}", life, s->m_Health));
    }
}

// `check shots-sealed`: the unit on the field fires no shot.
void shotsSealedCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    auto* man = Play::mbEntryMan::Instance();
    expect(man && (man->m_StageGimmickFlag & (1 << 13)), "the stage's shots are not sealed");
    int most = 0;
    for (int f = 0; f < 120 * 4; ++f) {
        field.step();
        auto* main = Play::mbTestMain::Instance();
        expect(main && main->IsPlay() && Field::unit(), "the battle did not go on");
        most = std::max(most, Field::liveBullets(eCollisionLayer::PLAYER_BULLET));
    }
    expect(most == 0, format("{0} shots flew with shots sealed", most));
}

// How a figure shows: the highest opacity among its character materials (its own "Shadow" aside)
// and whether any of them is still on the opaque or already on the transparent character shader.
struct Looks {
    float alpha = 0;
    bool opaque = false;
    bool transparent = false;
    int materials = 0;
};

Looks looksOf(GameObject& figure) {
    Looks looks;
    for (const auto& renderer : figure.getComponentsInChildren<Renderer>(true)) {
        if (renderer->gameObject().name() == "Shadow") continue;
        for (const auto& material : renderer->sharedMaterials()) {
            const std::string shader = material && material->shader() ? material->shader()->name() : "";
            const bool opaque = shader == Play::CHARA_SHADER_OPAQUE,
                       transparent = shader == Play::CHARA_SHADER_TRANSPARENT;
            if (!opaque && !transparent) continue;
            ++looks.materials;
            looks.opaque |= opaque;
            looks.transparent |= transparent;
            looks.alpha = std::max(looks.alpha, material->color("_Color").a);
        }
    }
    return looks;
}

// The host with its rider, brought beside the line of fire so that the party's shots leave it be.
Field::Ridden bringAside(Field& field, int kind) {
    field.waitForPlay();
    field.quiet();
    Field::Ridden r = field.bringRidden(kind);
    expect(static_cast<bool>(r.rider), "the rider was not put on its host");
    const Vector3 at = r.host->transform().position();
    r.host->transform().setPosition({at.x + 2.5f, at.y, at.z - 5});
    return r;
}

// The components of that class under a layer's container.
template <class T>
std::vector<Ref<T>> onLayer(eCollisionLayer id) {
    auto container = Field::layer(id);
    return container ? container->getComponentsInChildren<T>() : std::vector<Ref<T>>{};
}

bool closeTo(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// `check rider-look KIND`: a host with a shield (1), slow field (3), pain trail (4) or vortex (5) in
// sight for a while, its gimmick's look as its effect makes it: shields the size of their host that
// keep their hit sphere on the turning plate, a field whose look and sphere take its size, puddles
// spread on the trail, swirls sent out the size of the reach.
void riderLookCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.size() != 1) fail("check rider-look KIND");
    const int kind = std::stoi(words[0]);
    Field field(host);
    Field::Ridden r = bringAside(field, kind);
    // Frames of a field left alone, which runs at half pace: the trail and the second swirl take longer.
    field.seconds(kind == 4 || kind == 5 ? 3.2f : 1.5f);
    expect(static_cast<bool>(r.host), "the host went");
    switch (kind) {
        case 1: {
            auto enemy = r.host->getComponent<Play::mbEnemyActionBase>();
            expect(enemy && !enemy->m_Shields.empty(), "the host has no shields");
            for (auto& shield : enemy->m_Shields) {
                auto barrier = shield ? shield->getComponentInChildren<Play::Eff_EnemyBarrier>() : nullptr;
                expect(static_cast<bool>(barrier), "a shield has no barrier effect");
                expect(barrier->transform().localScale().x > 0, "a shield never took its host's size");
                expect(barrier->_radiusObj && closeTo(barrier->_radiusObj->transform().localPosition().z,
                                                      barrier->_radiusLingth),
                       "a shield's plate is off its orbit");
                expect(barrier->_colObj && (barrier->_colObj->transform().position() -
                                            barrier->_radiusObj->transform().position())
                                                   .magnitude() < 1e-3f,
                       "a shield's hit sphere is not on its plate");
            }
            break;
        }
        case 3: {
            auto fields = onLayer<Play::Eff_SlowField>(eCollisionLayer::MONSTER_GIMMICK);
            expect(fields.size() == 1, format("{0} slow fields, not one", fields.size()));
            auto& f = fields[0];
            expect(f->_collider && closeTo(f->_collider->radius(), f->_size * 0.5f),
                   "the field's sphere is not half its size");
            expect(f->_object && closeTo(localScaleOf(f->_object), f->_size * f->_adjustmentScale),
                   "the field's look does not take its size");
            break;
        }
        case 4: {
            int spread = 0;
            for (auto& puddle : onLayer<Play::Eff_PoisonPuddle>(eCollisionLayer::PAIN_TRAIL))
                if (closeTo(puddle->transform().localScale().x, 1)) ++spread;
            expect(spread >= 2, format("{0} puddles spread on the trail", spread));
            break;
        }
        case 5: {
            auto spawners = onLayer<Play::Eff_Vortex>(eCollisionLayer::MONSTER_GIMMICK);
            expect(spawners.size() == 1, format("{0} vortexes, not one", spawners.size()));
            int swirls = 0;
            for (auto& timer : onLayer<Play::mbDestroy>(eCollisionLayer::MONSTER_GIMMICK))
                if (closeTo(timer->transform().localScale().x, spawners[0]->_effScale)) ++swirls;
            expect(swirls >= 1, "the vortex sent out no swirl the size of its reach");
            break;
        }
        default:
            fail("no look to check for kind {0}", kind);
    }
}

std::vector<Ref<GameObject>> alterEgos;
Ref<GameObject> egosHost;

// `check rider-cloak`: a cloaked host is drawn with the transparent character shader and stays
// unseen but for a faint flash of a few frames once a cycle.
void riderCloakCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    Field::Ridden r = bringAside(field, 8);
    field.step(3);
    const Looks before = looksOf(*r.host);
    expect(before.materials > 0, "the host's figure has no character materials");
    float brightest = 0, clock = 0;
    int shown = 0;
    const float cycle = Play::GimmickTable().TRANSPARENCY_CYCLE;
    while (clock < cycle + 0.1f) {
        field.step();
        clock += Play::mbEnemyActionBase::BattleDeltaTime();
        expect(static_cast<bool>(r.host), "the cloaked host went");
        const Looks now = looksOf(*r.host);
        expect(now.transparent && !now.opaque,
               format("the cloaked host is drawn with the opaque shader {0} s in", clock));
        brightest = std::max(brightest, now.alpha);
        if (now.alpha > 0) ++shown;
    }
    const float flash = Play::GimmickTable().TRANSPARENCY_ALPHA;
    expect(brightest > 0 && brightest <= flash + 1e-4f,
           format("the cloaked host showed at most {0}, not its flash of {1}", brightest, flash));
    expect(shown >= 1 && shown <= 12, format("the cloaked host showed on {0} frames of a cycle", shown));
}

// `check rider-egos`: the alter egos come out of their host drawn see-through and stop half-way
// through their fade in (the picture after shows them so); `check rider-egos-whole` then sees them
// whole, back on the opaque character shader, while the host was never touched.
void riderEgosCheck(const Drive::BattleHost& host, const Words& words) {
    Field field(host);
    const bool whole = !words.empty() && words[0] == "whole";
    if (!whole) {
        Field::Ridden r = bringAside(field, 9);
        auto enemy = r.host->getComponent<Play::mbEnemyActionBase>();
        field.until([&] { return enemy && !enemy->m_AlterEgoObj.empty() && enemy->m_AlterEgoObj[0]; }, 6,
                    "the first alter egos");
        alterEgos.clear();
        egosHost = r.host;
        for (auto& ego : enemy->m_AlterEgoObj)
            if (ego) alterEgos.push_back(ego);
        expect(alterEgos.size() == 3, format("{0} alter egos came, not 3", alterEgos.size()));
        expect(!looksOf(*r.host).transparent, "the host itself turned see-through");
        field.until(
            [&] {
                const Looks l = looksOf(*alterEgos[0]);
                return l.alpha >= 0.4f;
            },
            2, "the alter egos to fade half-way in");
        for (auto& ego : alterEgos) {
            const Looks l = looksOf(*ego);
            expect(l.transparent && !l.opaque && l.alpha < 1,
                   format("an alter ego fading in shows {0} on the {1} shader", l.alpha,
                          l.opaque ? "opaque" : "transparent"));
        }
        return;
    }
    field.seconds(0.5f);
    for (auto& ego : alterEgos) {
        if (!ego) continue;
        const Looks l = looksOf(*ego);
        expect(l.opaque && !l.transparent && l.alpha == 1,
               format("an alter ego ends at {0} on the {1} shader", l.alpha,
                      l.opaque ? "opaque" : "transparent"));
        // It has slid out from its host and follows it.
        if (egosHost) {
            Vector3 gap = ego->transform().position() - egosHost->transform().position();
            gap.y = 0;
            expect(gap.magnitude() > 1, format("an alter ego stands {0} from its host", gap.magnitude()));
        }
    }
}

}  // namespace

void addGimmickChecks(Checks& checks) {
    checks["rider-cloak"] = riderCloakCheck;
    checks["rider-egos"] = riderEgosCheck;
    checks["map-enter"] = mapEnterCheck;
    checks["map-passive"] = mapPassiveCheck;
    checks["map-bring"] = mapBringCheck;
    checks["map-view"] = mapViewCheck;
    checks["map-hurts"] = mapHurtsCheck;
    checks["map-blocks"] = mapBlocksCheck;
    checks["map-wall-push"] = mapWallPushCheck;
    checks["map-wall-out"] = mapWallOutCheck;
    checks["map-wall-slide"] = mapWallSlideCheck;
    checks["rider-blast"] = riderBlastCheck;
    checks["rider-mine"] = riderMineCheck;
    checks["map-mine-near"] = mapMineNearCheck;
    checks["rider-look"] = riderLookCheck;
    checks["map-mine-burst"] = mapMineBurstCheck;
    checks["map-mine-spent"] = mapMineSpentCheck;
    checks["stage-ticks"] = stageTicksCheck;
    checks["shots-sealed"] = shotsSealedCheck;
    checks["stalker-lives"] = stalkerLivesCheck;
}

}  // namespace Braxo::Sweep
