// The riders that enemies carry, in the live battle: an enemy with an exploding rider leaves a
// blast where it falls, and one with a mine rider a mine that bursts when the unit comes near, each
// gone shortly after its blast; a cloaked host stays unseen but for a faint flash, and alter egos
// fade in see-through beside their host.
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

namespace {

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

void addRiderChecks(Checks& checks) {
    checks["rider-blast"] = riderBlastCheck;
    checks["rider-mine"] = riderMineCheck;
    checks["rider-look"] = riderLookCheck;
    checks["rider-cloak"] = riderCloakCheck;
    checks["rider-egos"] = riderEgosCheck;
}

}  // namespace Braxo::Sweep
