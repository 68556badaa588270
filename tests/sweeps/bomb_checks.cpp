// The bombs of the party on the real battle scene, set off through the bomb button: `check bomb
// fire PEAK` quiets the field, brings an enemy into the unit's line of fire, charges the bomb and
// taps the button; the bomb must start and keep the unit busy, and the check lets it run to its
// peak, PEAK seconds after it started (or its end, if sooner), for the script to picture.
// `check bomb ends LONGEST [hits]` lets it run out: within LONGEST seconds of its start it is gone
// (with `hits`, the enemy took damage); afterwards the unit shoots and can be hurt again, and once
// its looks and bullets have run their course nothing of the bomb is left on the field.
#include <cmath>

#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_bomb_base.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle_step.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shape.h"
#include "engine/scene/engine.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

using Play::eCollisionLayer;

namespace {

// What a running bomb check keeps between its two halves.
struct BombRun {
    Ref<GameObject> enemy;
    int64_t enemyLife = 0;
    float age = 0;  // seconds since the bomb started
    std::map<eCollisionLayer, int> before;
};
BombRun s_Run;

constexpr eCollisionLayer kLookLayers[] = {eCollisionLayer::PLAYER_SPECIAL, eCollisionLayer::PLAYER_LASER,
                                           eCollisionLayer::EFFECT};

// What stays on the effect layer and is not the bomb's: the holders of the pooled hit effects, made
// at the first hit and kept for the battle, and the charge glows, which go on a clock of their own.
bool lastsPastTheBomb(const GameObject& object) {
    const std::string& name = object.name();
    return name.starts_with("HitEffect") || name == "BombCharge(Clone)" || name == "BombFullCharge(Clone)";
}

int childrenOf(eCollisionLayer layer) {
    auto container = Field::layer(layer);
    if (!container) return 0;
    int count = 0;
    for (Transform* child : container->transform().children())
        if (!lastsPastTheBomb(child->gameObject())) ++count;
    return count;
}

Ref<Play::mbPlayerBombBase> runningBomb() {
    auto players = Field::layer(eCollisionLayer::PLAYER);
    return players ? players->getComponentInChildren<Play::mbPlayerBombBase>(true)
                   : Ref<Play::mbPlayerBombBase>();
}

// The objects of a name under the game space, wherever the effect containers keep them.
std::vector<Ref<GameObject>> objectsNamed(std::string_view name) {
    std::vector<Ref<GameObject>> found;
    auto space = GameObject::find("/GameSpace");
    std::vector<Transform*> open;
    if (space) open.push_back(&space->transform());
    while (!open.empty()) {
        Transform* at = open.back();
        open.pop_back();
        if (at->gameObject().name() == name) found.emplace_back(&at->gameObject());
        for (Transform* child : at->children()) open.push_back(child);
    }
    return found;
}

// The glow that a bomb lights at its start.
Ref<GameObject> chargeGlow() {
    auto glows = objectsNamed("BombCharge(Clone)");
    return glows.empty() ? Ref<GameObject>() : glows.front();
}

// The part of an effect that is still drawn (a shape that is switched on, or live motes), or none.
std::string shownPart(const Ref<GameObject>& effect) {
    std::vector<Transform*> open{&effect->transform()};
    while (!open.empty()) {
        Transform* at = open.back();
        open.pop_back();
        GameObject& object = at->gameObject();
        if (object.activeInHierarchy()) {
            if (object.getComponent<Shape>()) return object.name();
            if (auto motes = object.getComponent<ParticleSystem>(); motes && motes->particleCount() > 0)
                return object.name();
        }
        for (Transform* child : at->children()) open.push_back(child);
    }
    return {};
}

Ref<GameObject> unitObject() {
    auto players = Field::layer(eCollisionLayer::PLAYER);
    if (!players || players->transform().childCount() == 0) return {};
    return Ref<GameObject>(&players->transform().child(0).gameObject());
}

void fireCheck(const Drive::BattleHost& host, const Words& words) {
    const float peak = words.size() > 1 ? std::stof(words[1]) : 1;
    Field field(host);
    field.waitForPlay();
    field.quiet();
    field.seconds(1);
    auto party = Play::mbPlayerMan::Instance();
    expect(static_cast<bool>(party), "no party");
    // An enemy that stands in the unit's line of fire, for the bomb to hit.
    const int row = field.row(static_cast<int>(Play::mbEntryTable::eCategory::Enemy));
    s_Run = {};
    // Walking down the screen so slowly that it stands, and firing nothing.
    s_Run.enemy = field.entryMan().EntryEnemy(1, row, inFire(10), Quaternion::identity(), field.stage(),
                                              {0, 0.1f, 60, -1, 0, 0}, Play::mbEntryMan::eBorder::NONE, 0,
                                              false, -1, 0);
    expect(static_cast<bool>(s_Run.enemy), "the spawn manager made no enemy");
    field.seconds(1);
    if (auto enemy = s_Run.enemy ? s_Run.enemy->getComponent<Play::mbEnemyActionBase>() : nullptr)
        s_Run.enemyLife = enemy->m_Health;
    for (auto layer : kLookLayers) s_Run.before[layer] = childrenOf(layer);

    party->BombFullCharge();
    field.step(2);
    Drive::tapBombButton(host);
    field.until([] { return static_cast<bool>(runningBomb()); }, 3, "the bomb to start");
    // The unit is busy with its bomb: it does not shoot its own shots while the bomb runs.
    auto unit = unitObject();
    auto action =
        unit ? unit->getComponentInChildren<Play::mbPlayerActionBase>(true) : Ref<Play::mbPlayerActionBase>();
    expect(action && action->CheckBusy(), "the unit is not busy with its bomb");
    // The charge glow that the bomb lights rides with the unit: moved aside, the unit takes it along.
    if (Ref<GameObject> glow = chargeGlow(); glow && unit) {
        const Vector3 glowAt = glow->transform().position();
        const Vector3 unitAt = unit->transform().position();
        unit->transform().setPosition(unitAt + Vector3(1.5f, 0, 0));
        field.step();
        s_Run.age += gameTime().deltaTime();
        const float moved = glow->transform().position().x - glowAt.x;
        expect(std::fabs(moved - 1.5f) < 0.2f,
               format("the bomb's charge glow moved {0} when the unit moved 1.5 aside", moved));
    } else {
        expect(static_cast<bool>(glow), "the bomb lit no charge glow at the unit");
    }
    while (s_Run.age < peak && runningBomb()) {
        field.step();
        s_Run.age += gameTime().deltaTime();
    }
}

void endsCheck(const Drive::BattleHost& host, const Words& words) {
    const float longest = words.size() > 1 ? std::stof(words[1]) : 10;
    const bool hits = words.size() > 2 && words[2] == "hits";
    Field field(host);
    while (runningBomb() && s_Run.age < longest) {
        field.step();
        s_Run.age += gameTime().deltaTime();
    }
    expect(!runningBomb(), format("the bomb still runs {0} s after it started", s_Run.age));
    if (hits) {
        auto enemy = s_Run.enemy ? s_Run.enemy->getComponent<Play::mbEnemyActionBase>() : nullptr;
        expect(!enemy || enemy->m_Health < s_Run.enemyLife, "the enemy in the line of fire was not hurt");
    }
    // Afterwards the unit shoots and can be hurt again.
    field.seconds(2);
    auto unit = unitObject();
    expect(static_cast<bool>(unit), "no unit on the field after the bomb");
    // A bomb's time out of harm adds to what the unit had left from a hit, so it may outlast the bomb.
    if (auto info = unit->getComponent<Play::mbInfo>())
        field.until([info] { return !info->Invincible(); }, 3, "the unit to be open to harm after its bomb");
    if (auto action = unit->getComponentInChildren<Play::mbPlayerActionBase>(true))
        expect(!action->CheckBusy(), "the unit is still busy after its bomb");
    // The glows of the charge are a flash, not a disc left under the unit while their objects wait
    // out their ten seconds.
    for (const char* name : {"BombCharge(Clone)", "BombFullCharge(Clone)"})
        for (const auto& glow : objectsNamed(name))
            if (std::string part = shownPart(glow); !part.empty())
                fail("{0} still shows its {1} 2 s after the bomb ended", name, part);
    // Its looks and bullets run their course; then nothing of it is left.
    field.until(
        [] {
            for (auto layer : kLookLayers)
                if (childrenOf(layer) > s_Run.before[layer]) return false;
            return true;
        },
        12, "the bomb's looks and bullets to go");
    if (s_Run.enemy) destroy(s_Run.enemy);
    s_Run = {};
}

void bombCheck(const Drive::BattleHost& host, const Words& words) {
    if (words.empty()) fail("check bomb fire PEAK | check bomb ends LONGEST [hits]");
    if (words[0] == "fire")
        fireCheck(host, words);
    else if (words[0] == "ends")
        endsCheck(host, words);
    else
        fail("check bomb fire or ends, not {0}", words[0]);
}

}  // namespace

void addBombChecks(Checks& checks) {
    checks["bomb"] = bombCheck;
}

}  // namespace Braxo::Sweep
