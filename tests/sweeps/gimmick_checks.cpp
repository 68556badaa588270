// The gimmicks in the live battle, brought by the stage's own blocks and rows. What only scrolls past
// drifts with the ground, does the unit no harm and goes once it has left the screen; the heat, cold
// and acid waves hurt the unit every two seconds, and sealed shots leave the unit firing nothing.
// The riders that enemies carry are checked in rider_checks.cpp.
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
#include "battle/gimmicks/generate.h"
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
// so that a picture shows them as a player meets them. A wall is seen by its moving part, a tile hole
// by the middle of its cells.
void mapViewCheck(const Drive::BattleHost& host, const Words& words) {
    const std::set<int> acts = actsOf(words);
    Field field(host);
    auto camera = Play::cCalc::GetMainCamera(false);
    expect(static_cast<bool>(camera), "no battle camera");
    auto viewOf = [&](const mbGimmickActionBase& g) {
        Vector3 at = g.transform().position();
        if (auto* wall = dynamic_cast<const Play::mbGimmickAction022*>(&g); wall && wall->m_PosObj)
            at = wall->m_PosObj->transform().position();
        // A tile hole stands at the corner of its grid of cells; its pits lie around the middle.
        if (g.m_ActionTypeId == 26)
            if (auto grid = g.getComponentInChildren<Play::mbGenerate>(true))
                at += Vector3(4 * grid->m_Size.x, 0, 4 * grid->m_Size.z);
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

// `check map-holes`: every tile hole on the field stands on the left edge of the tile area of a map
// part, on one of its rows, and has taken tiles out of that part's floor.
void mapHolesCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    auto holes = mapGimmicksOnAnyLayer({26});
    expect(!holes.empty(), "no tile hole on the field");
    auto* map = Play::mbMapEntry::Instance();
    expect(map && map->m_MapRoot, "no map");
    int cutParts = 0;
    for (Transform* part : map->m_MapRoot->transform().children()) {
        Transform* floor = part->find("Mesh");
        auto holder = floor ? floor->gameObject().getComponent<MeshHolder>() : Ref<MeshHolder>();
        if (!holder || !holder->ownsMesh()) continue;
        if (holder->sharedMesh()->triangles(0).size() < 320 * 3) ++cutParts;
    }
    expect(cutParts > 0, "no map part's floor lost a tile");
    for (auto& hole : holes) {
        const Vector3 at = hole->transform().position();
        bool onGrid = false;
        for (Transform* part : map->m_MapRoot->transform().children()) {
            const Vector3 m = part->position();
            const float row = (at.z - (m.z - 25)) / 3.125f;
            if (std::fabs(at.x - (m.x - 10.75f)) < 0.05f && std::fabs(row - std::round(row)) < 0.02f &&
                row >= 0 && row <= 16)
                onGrid = true;
        }
        expect(onGrid, format("a tile hole at ({0}, {1}) is off every part's tile grid", at.x, at.z));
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

}  // namespace

void addGimmickChecks(Checks& checks) {
    checks["map-enter"] = mapEnterCheck;
    checks["map-passive"] = mapPassiveCheck;
    checks["map-bring"] = mapBringCheck;
    checks["map-view"] = mapViewCheck;
    checks["map-holes"] = mapHolesCheck;
    checks["map-hurts"] = mapHurtsCheck;
    checks["map-blocks"] = mapBlocksCheck;
    checks["map-wall-push"] = mapWallPushCheck;
    checks["map-wall-out"] = mapWallOutCheck;
    checks["map-wall-slide"] = mapWallSlideCheck;
    checks["map-mine-near"] = mapMineNearCheck;
    checks["map-mine-burst"] = mapMineBurstCheck;
    checks["map-mine-spent"] = mapMineSpentCheck;
    checks["stage-ticks"] = stageTicksCheck;
    checks["shots-sealed"] = shotsSealedCheck;
    checks["stalker-lives"] = stalkerLivesCheck;
}

}  // namespace Braxo::Sweep
