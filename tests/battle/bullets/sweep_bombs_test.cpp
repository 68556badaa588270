// Every one of the thirteen bombs of the sample game, with the bomb parameters of its sample unit,
// on a unit standing on a battle pieced together from the baked content: the bomb starts, shows its
// look or fires its bullets, keeps the unit busy and out of harm for its own time, clears the enemy
// bullets where it should, and ends; afterwards the unit can shoot and be hurt again, and once the
// bomb's bullets have run their course nothing of it is left on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/launch_position.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_001.h"
#include "battle/controller/player_bomb_base.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/follow.h"
#include "battle/effects/material_color.h"
#include "battle/runtime/entry_man.h"
#include "content_fixture.h"
#include "engine/log_capture.h"
#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

using GM::eBombId;

// What a bomb must have done by its end: how long it may run at most, in seconds, whether it
// clears the enemy bullets itself, and which layers it shows something in while it runs.
struct BombCase {
    eBombId bomb;
    float longest;
    bool clearsBullets;
    std::vector<eCollisionLayer> shows;
    float peak;       // seconds after the start at which its picture is taken
    bool hitsOnBeat;  // deals its damage itself, on a beat, rather than through its bullets
};

const std::vector<BombCase>& bombCases() {
    using L = eCollisionLayer;
    static const std::vector<BombCase> cases = {
        {eBombId::Saint, 6, false, {L::PLAYER_SPECIAL}, 0.8, false},
        {eBombId::UncleanAnnihilator, 1, false, {L::PLAYER_LASER}, 0.6, false},
        {eBombId::GhoulsScareOff, 3, true, {L::EFFECT}, 0.4, true},
        {eBombId::ShootDisturbance, 6, false, {L::PLAYER_BULLET}, 1.0, false},
        {eBombId::CrazyShuriken, 9, false, {L::EFFECT}, 1.0, true},
        {eBombId::DroneGenocide, 8, false, {L::PLAYER_SPECIAL, L::PLAYER_BULLET}, 1.2, false},
        {eBombId::Carpet, 8, false, {L::PLAYER_SPECIAL}, 1.0, true},
        {eBombId::DeathCard, 8, false, {L::PLAYER_BULLET}, 0.8, false},
        {eBombId::DanceOfFlame, 10, false, {L::PLAYER_LASER}, 1.2, false},
        {eBombId::HolyLight, 8, false, {L::PLAYER_SPECIAL}, 1.2, false},
        {eBombId::CuttingInTwo, 8, false, {L::EFFECT}, 1.0, true},
        {eBombId::BloodSpray, 8, false, {L::EFFECT}, 1.6, true},
        {eBombId::DemonicMelody, 1, false, {L::PLAYER_LASER}, 0.6, false},
    };
    return cases;
}

// The bomb parameters of the sample units, by bomb, from the unit table.
std::map<std::string, std::vector<float>> sampleBombParams() {
    std::ifstream in(std::filesystem::path(BRAXO_SOURCE_DIR) / "assets/play/units/units.tsv");
    std::string line;
    std::getline(in, line);
    auto split = [](const std::string& text) {
        std::vector<std::string> cells;
        std::stringstream stream(text);
        for (std::string cell; std::getline(stream, cell, '\t');) cells.push_back(cell);
        return cells;
    };
    const auto header = split(line);
    auto column = [&](const std::string& name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const size_t bomb = column("bomb"), params = column("bombParam");
    std::map<std::string, std::vector<float>> out;
    while (std::getline(in, line)) {
        const auto cells = split(line);
        if (cells.size() <= params) continue;
        std::vector<float> values;
        std::stringstream list(cells[params].substr(1, cells[params].size() - 2));
        for (std::string v; std::getline(list, v, ',');) values.push_back(std::stof(v));
        out[cells[bomb]] = values;
    }
    return out;
}

class SweepBombs : public BattleContentFixture {
  protected:
    Ref<GameObject> entryHost = GameObject::create("EntryMan");
    Ref<mbEntryMan> entry;
    Ref<GameObject> unit;

    void SetUp() override {
        BattleContentFixture::SetUp();
        if (HasFatalFailure()) return;
        entry = entryHost->addComponent<mbEntryMan>();
        entry->m_BombOrgs.assign(9, Ref<GameObject>());
        for (int k = 0; k < 9; ++k) {
            const std::string path = format("Assets/ABResources/Play/Player/Bomb/Bomb{0:D3}.prefab", k + 1);
            if (play->contains(path))
                entry->m_BombOrgs[static_cast<size_t>(k)] = play->load<GameObject>(path);
        }
        entry->m_SkillOrgs.assign(39, Ref<GameObject>());
        for (int k = 0; k < 39; ++k) {
            const std::string path = format("Assets/ABResources/Play/Player/Skill/Skill{0:D3}.prefab", k + 1);
            if (play->contains(path))
                entry->m_SkillOrgs[static_cast<size_t>(k)] = play->load<GameObject>(path);
        }
        // The unit on the field, under the unit layer's container, with its two launch points.
        unit = GameObject::create("Player0001", &layer(eCollisionLayer::PLAYER).transform());
        unit->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER;
        auto points = unit->addComponent<mbLaunchPosition>();
        for (int i = 0; i < 2; ++i) {
            auto point = GameObject::create(format("LaunchPos{0}", i), &unit->transform());
            point->transform().setLocalPosition(Vector3(0.35f * float(i), 0.5f, 1.2f - 0.9f * float(i)));
            points->m_PositionObject.push_back(point);
        }
        unit->addComponent<mbPlayerAction001>();
        auto body = GameObject::create("Body", &unit->transform());
        body->transform().setLocalPosition(Vector3(0, 0.6f, 0));
        body->addComponent<Shape>()->setKind(ShapeKind::Capsule);
        body->getComponent<Shape>()->setSize(Vector3(0.8f, 1.2f, 0.8f));
        body->getComponent<Shape>()->setColor(Color(0.3f, 0.45f, 0.9f, 1));
        body->getComponent<Shape>()->apply();
        unit->transform().setPosition(kUnitAt);
        bman->m_PlayerObj = unit;
        bman->m_PlayerPos = kUnitAt;

        // A meadow under the battle camera, and an enemy up the field that the bombs' beats reach.
        auto ground = GameObject::create("Ground")->addComponent<Shape>();
        ground->setKind(ShapeKind::Plane);
        ground->setSize(Vector3(40, 1, 80));
        ground->setColor(Color(0.3f, 0.5f, 0.28f, 1));
        ground->apply();
        addEnemy(Vector3(0, 0, 6));
    }

    static constexpr Vector3 kUnitAt{0, 0, -8};

    // Draws the next frame into a portrait picture under the build tree.
    void stepAndSave(const std::string& name) {
        if (!world.ready) {
            engine.step();
            return;
        }
        auto target = RenderTexture::create(576, 1024, 4);
        world.graphics.setScreenSize(576, 1024);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
        engine.step();
        const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/bombs";
        std::filesystem::create_directories(dir);
        std::string problem;
        EXPECT_TRUE(savePng(world.graphics.capture(), dir + "/" + name + ".png", problem)) << problem;
        world.graphics.setScreenTarget(Ref<RenderTexture>());
    }

    mbPlayerBombBase* bombComponent() {
        auto bombs = layer(eCollisionLayer::PLAYER).getComponents<mbPlayerBombBase>();
        return bombs.empty() ? nullptr : bombs.front().get();
    }

    // Adds the bomb's component to the unit's parent with these bomb parameters, as the bomb start
    // does.
    Ref<mbPlayerBombBase> startBomb(eBombId id, std::vector<float> params,
                                    GM::eElement element = GM::eElement::Flame) {
        auto& record = *man->m_PlayerInfo[0];
        record.bomb = id;
        record.bombParam = std::move(params);
        record.element = element;
        man->m_Param = man->m_PlayerInfo[0];
        auto* type = TypeInfo::find(format("Braxo.Play.mbPlayerBomb{0:D3}", static_cast<int>(id)));
        if (!type) return nullptr;
        auto bomb = layer(eCollisionLayer::PLAYER).addComponent(*type).as<mbPlayerBombBase>();
        bomb->m_AttackIndex = static_cast<int>(eAttackType::BOMB);
        return bomb;
    }

    // Every element tint shown on the field.
    std::vector<Ref<Eff_MaterialColor>> tintsOnField() {
        std::vector<Ref<Eff_MaterialColor>> out;
        for (auto l :
             {eCollisionLayer::PLAYER_BULLET, eCollisionLayer::PLAYER_SPECIAL, eCollisionLayer::EFFECT})
            for (auto& tint : layer(l).getComponentsInChildren<Eff_MaterialColor>(true)) out.push_back(tint);
        return out;
    }

    int liveIn(eCollisionLayer l) { return static_cast<int>(layer(l).transform().childCount()); }

    // A ring of enemy bullets around the field's centre, from the stage's table.
    void launchEnemyRing() {
        auto& ring = *bman->m_BulletLaunchBase[2];
        ring.m_LifeTime = 60;
        bman->LaunchBullet(Vector3(0, 0, 8), 2, 0, 0, mbBulletMan::eBulletType::ENEMY_BULLET, 0, 0, 10, 0, 0);
    }
    int liveEnemyBullets() {
        int n = 0;
        for (Transform* child : layer(eCollisionLayer::ENEMY_BULLET).transform().children())
            if (auto base = child->gameObject().getComponentInChildren<mbBulletBase>(true))
                for (int i = 0; i < base->m_EmitNum; ++i)
                    if (base->m_BulletWork[static_cast<size_t>(i)].m_Life > 0 &&
                        base->m_BulletWork[static_cast<size_t>(i)].m_Fade == 0)
                        ++n;
        return n;
    }
};

TEST_F(SweepBombs, EveryBombRunsItsCourseAndLeavesTheUnitAsItWas) {
    const auto params = sampleBombParams();
    for (const BombCase& c : bombCases()) {
        const std::string name(enumName(c.bomb));
        SCOPED_TRACE(name);
        ASSERT_TRUE(params.contains(name)) << "no sample unit has the bomb";
        auto& record = *man->m_PlayerInfo[0];
        record.bomb = c.bomb;
        record.bombParam = params.at(name);
        man->m_Param = man->m_PlayerInfo[0];
        engine.step();
        launchEnemyRing();
        engine.run(5);
        const int bulletsBefore = liveEnemyBullets();
        ASSERT_GT(bulletsBefore, 0);

        auto* type = TypeInfo::find(format("Braxo.Play.mbPlayerBomb{0:D3}", static_cast<int>(c.bomb)));
        ASSERT_NE(type, nullptr);
        auto bomb = layer(eCollisionLayer::PLAYER).addComponent(*type).as<mbPlayerBombBase>();
        ASSERT_TRUE(bomb);
        bomb->m_AttackIndex = static_cast<int>(eAttackType::BOMB);

        // Something of the bomb shows while it runs.
        std::map<eCollisionLayer, int> seen;
        int frames = 0;
        const int limit = static_cast<int>(c.longest * 60) + 30;
        const int64_t healthBefore = enemy->m_Health;
        const int peakFrame = static_cast<int>(c.peak * 60);
        while ((bombComponent() || frames <= peakFrame) && frames < limit) {
            if (frames == peakFrame)
                stepAndSave(name);
            else
                engine.step();
            ++frames;
            for (eCollisionLayer l : c.shows) seen[l] = std::max(seen[l], liveIn(l));
        }
        EXPECT_EQ(bombComponent(), nullptr) << "still running after " << frames << " frames";
        for (eCollisionLayer l : c.shows) EXPECT_GT(seen[l], 0) << "nothing in " << enumName(l);
        if (c.clearsBullets) EXPECT_EQ(liveEnemyBullets(), 0);
        if (c.hitsOnBeat) EXPECT_LT(enemy->m_Health, healthBefore) << "the enemy on screen was not hit";

        // Afterwards: the unit shoots and can be hurt again.
        engine.run(120);
        auto info = unit->getComponent<mbInfo>();
        EXPECT_FALSE(info->Invincible());
        EXPECT_FALSE(unit->getComponent<mbPlayerAction001>()->CheckBusy());
        // Its bullets and looks run their course; then nothing of the bomb is left.
        engine.run(12 * 60);
        for (auto l : {eCollisionLayer::PLAYER_BULLET, eCollisionLayer::PLAYER_SPECIAL,
                       eCollisionLayer::EFFECT, eCollisionLayer::PLAYER_LASER})
            EXPECT_EQ(liveIn(l), 0) << enumName(l);
        clearField();
        unit = bman->m_PlayerObj;
    }
}

// A bomb that cannot start (no template, or a GhoulsScareOff of speed 0 that would last for ever)
// removes itself at once: left behind at age 0 it would keep every hit off the unit for the rest of
// the battle, and its busy time would keep the unit from shooting.
TEST_F(SweepBombs, ABombThatCannotStartRemovesItselfAndLeavesTheUnitFree) {
    struct Case {
        eBombId bomb;
        std::vector<float> params;
        bool templates;
    };
    const Case cases[] = {
        {eBombId::Saint, {3, 1, 0}, false},
        {eBombId::GhoulsScareOff, {1}, false},
        {eBombId::GhoulsScareOff, {0}, true},
        {eBombId::CrazyShuriken, {3}, false},
        {eBombId::DroneGenocide, {0.12f, 4, 4}, false},
        {eBombId::Carpet, {1}, false},
    };
    const auto bombs = entry->m_BombOrgs;
    const auto skills = entry->m_SkillOrgs;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.bomb)) + (c.templates ? "" : " without templates"));
        entry->m_BombOrgs = c.templates ? bombs : std::vector<Ref<GameObject>>(bombs.size());
        entry->m_SkillOrgs = c.templates ? skills : std::vector<Ref<GameObject>>(skills.size());
        ASSERT_TRUE(startBomb(c.bomb, c.params));
        engine.run(3);
        EXPECT_EQ(bombComponent(), nullptr);
        EXPECT_FALSE(unit->getComponent<mbPlayerAction001>()->CheckBusy());
        EXPECT_EQ(liveIn(eCollisionLayer::EFFECT) + liveIn(eCollisionLayer::PLAYER_SPECIAL), 0);
        engine.run(300);
    }
}

// The Saint laser keeps the unit out of harm for its laser time (position 0 of its parameters).
TEST_F(SweepBombs, TheSaintLaserHoldsTheUnitOutOfHarmForItsLaserTime) {
    ASSERT_TRUE(startBomb(eBombId::Saint, {3, 1, 0}));
    auto info = unit->getComponent<mbInfo>();
    engine.run(2);
    EXPECT_TRUE(info->Invincible());
    engine.run(160);
    EXPECT_TRUE(info->Invincible()) << "2.7 s into a laser of 3 s";
    engine.run(30);
    EXPECT_FALSE(info->Invincible());
}

// The bombs' looks take the element of the unit that fired them.
TEST_F(SweepBombs, BombLooksTakeTheUnitsElement) {
    const auto params = sampleBombParams();
    for (eBombId bomb : {eBombId::Saint, eBombId::GhoulsScareOff, eBombId::Carpet, eBombId::HolyLight,
                         eBombId::CuttingInTwo}) {
        SCOPED_TRACE(enumName(bomb));
        const auto own = params.find(enumName(bomb));
        ASSERT_TRUE(startBomb(bomb, own != params.end() ? own->second : std::vector<float>{1, 1, 0},
                              GM::eElement::Breeze));
        engine.run(3);
        const auto tints = tintsOnField();
        ASSERT_FALSE(tints.empty());
        for (auto& tint : tints) EXPECT_EQ(tint->_attributeID, GM::eElement::Breeze);
        engine.run(12 * 60);
        clearField();
    }
}

// A flame dance with a swing speed of 0 keeps the built-in speed of 180 degrees a second: four
// half-sweeps of 60 degrees take 4/3 s.
TEST_F(SweepBombs, AFlameDanceWithoutASwingSpeedKeepsTheBuiltInOne) {
    auto bomb = startBomb(eBombId::DanceOfFlame, {0, 6, 60, 2, 0.8f, 0.6f});
    ASSERT_TRUE(bomb);
    engine.step();
    EXPECT_NEAR(bomb->m_BombBusyCount, 4.0f / 3, 0.02f);
    engine.run(4 * 60);
    EXPECT_EQ(bombComponent(), nullptr) << "the dance ends a second after its sweeps";
}

// The flames of the dance ride on the unit at the offsets of the bomb's parameters (positions 4 to
// 7: the first pair at (-p4, p5) and (p4, p5), the second at (-p6, p7) and (p6, p7)). The sample
// flame has no follower of its own; given one, each flame keeps its offset as the unit moves.
TEST_F(SweepBombs, TheFlamesOfTheDanceRideAtTheirOffsets) {
    constexpr int kFlame = 52;  // the dance's shot id
    auto isFlame = [](const Ref<GameObject>& object) {
        auto base = object ? object->getComponentInChildren<mbBulletBase>(true) : Ref<mbBulletBase>();
        return base && base->m_ID == kFlame;
    };
    auto bomb = startBomb(eBombId::DanceOfFlame, {180, 50, 60, 4, 1.5f, 0.5f, 3, 1});
    ASSERT_TRUE(bomb);
    engine.step();
    const Vector3 moved = kUnitAt + Vector3(2, 0, 1);
    unit->transform().setPosition(moved);
    bman->m_PlayerPos = moved;
    engine.run(3);
    std::vector<Vector3> offsets;
    for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children()) {
        if (!isFlame(Ref<GameObject>(&child->gameObject()))) continue;
        // Each jet is as long as the bomb's flame length, a hundredth of it in seconds of flame, and
        // stops after the four half-sweeps of its swing.
        auto fire = child->gameObject().getComponentInChildren<Eff_FireDance>(true);
        EXPECT_TRUE(fire) << "a flame without its jet";
        if (fire) {
            EXPECT_FLOAT_EQ(fire->_lifeTime, 0.5f);
            EXPECT_FLOAT_EQ(fire->_durationTime, 60 * 4 / 180.0f);
            if (fire->_particleSystem) EXPECT_FLOAT_EQ(fire->_particleSystem->main().startLifetime.max, 0.5f);
        }
        const Vector3 at = child->position() - moved;
        offsets.push_back(Vector3(std::round(at.x * 10) / 10, 0, std::round(at.z * 10) / 10));
    }
    ASSERT_EQ(offsets.size(), 4u);
    for (const Vector3 want :
         {Vector3(-1.5f, 0, 0.5f), Vector3(1.5f, 0, 0.5f), Vector3(-3, 0, 1), Vector3(3, 0, 1)})
        EXPECT_NE(std::find(offsets.begin(), offsets.end(), want), offsets.end())
            << "no flame at (" << want.x << ", " << want.z << ")";
    engine.run(12 * 60);
}

// The nightwalker's blood spray tints its looks, the blood on the unit and the spray itself, by the
// element of the unit that fired it, as the other bombs do.
TEST_F(SweepBombs, TheBloodSprayTakesTheUnitsElement) {
    const auto params = sampleBombParams();
    ASSERT_TRUE(startBomb(eBombId::BloodSpray, params.at("BloodSpray"), GM::eElement::Dark));
    engine.run(60);
    const auto tints = tintsOnField();
    ASSERT_EQ(tints.size(), 2u) << "the blood on the unit and the spray";
    for (auto& tint : tints) EXPECT_EQ(tint->_attributeID, GM::eElement::Dark);
    engine.run(12 * 60);
}

// The holy light's beam rides on its unit: moved aside while it shines, the unit takes it along.
TEST_F(SweepBombs, TheHolyLightFollowsItsUnit) {
    ASSERT_TRUE(startBomb(eBombId::HolyLight, sampleBombParams().at("HolyLight")));
    Ref<GameObject> beam;
    for (int f = 0; f < 120 && !beam; ++f) {
        engine.step();
        for (Transform* child : layer(eCollisionLayer::PLAYER_SPECIAL).transform().children())
            if (child->gameObject().getComponent<mbFollow>()) beam = Ref<GameObject>(&child->gameObject());
    }
    ASSERT_TRUE(beam) << "no beam came";
    const Vector3 before = beam->transform().position();
    unit->transform().setPosition(kUnitAt + Vector3(2, 0, 1));
    bman->m_PlayerPos = kUnitAt + Vector3(2, 0, 1);
    engine.run(3);
    ASSERT_TRUE(beam);
    EXPECT_NEAR(beam->transform().position().x - before.x, 2, 0.01f);
    EXPECT_NEAR(beam->transform().position().z - before.z, 1, 0.01f);
    engine.run(12 * 60);
}

// Each drone's muzzle flash rides on the drone's gun, its "shotPosition", as the drones move in, and
// flashes there at each volley.
TEST_F(SweepBombs, TheDronesMuzzleFlashesRideOnTheirGuns) {
    ASSERT_TRUE(startBomb(eBombId::DroneGenocide, sampleBombParams().at("DroneGenocide")));
    engine.run(40);
    std::vector<Ref<mbFollow>> followers;
    for (auto& l : layers)
        for (auto& follow : l->getComponentsInChildren<mbFollow>(true))
            if (follow->m_TargetObj && follow->m_TargetObj->name() == "shotPosition")
                followers.push_back(follow);
    ASSERT_FALSE(followers.empty()) << "no muzzle flash follows a drone's gun";
    for (auto& follow : followers) {
        const Vector3 gun = follow->m_TargetObj->transform().position();
        const Vector3 flash = follow->transform().position();
        EXPECT_NEAR(flash.x, gun.x, 0.05f);
        EXPECT_NEAR(flash.z, gun.z, 0.05f);
    }
    bool flashed = false;
    for (int f = 0; f < 120 && !flashed; ++f) {
        engine.step();
        for (auto& follow : followers)
            if (follow)
                if (auto glow = follow->gameObject().getComponentInChildren<ParticleSystem>(true))
                    flashed = flashed || glow->particleCount() > 0;
    }
    EXPECT_TRUE(flashed) << "no muzzle flashed at a volley";
    engine.run(12 * 60);
    for (auto& follow : followers) EXPECT_FALSE(follow) << "a muzzle flash outlived its drone";
}

// The rapid-fire bomb aims each shot by the unit on the field at that moment: after a unit change
// the stream turns with the new unit.
TEST_F(SweepBombs, TheRapidFireAimsEachShotByTheUnitOnTheField) {
    auto params = sampleBombParams().at("ShootDisturbance");
    params[0] = 0;  // no fan: every shot flies along the aim
    ASSERT_TRUE(startBomb(eBombId::ShootDisturbance, params));
    auto newShotAngles = [this] {
        std::vector<float> out;
        for (auto& base : layer(eCollisionLayer::PLAYER_BULLET).getComponentsInChildren<mbBulletBase>(true))
            for (int i = 0; i < base->m_EmitNum; ++i) {
                const cBulletWork& w = base->m_BulletWork[static_cast<size_t>(i)];
                if (w.m_Life > 0 && w.m_Age < 0.05f) out.push_back(w.m_Angle);
            }
        return out;
    };
    engine.run(40);
    const auto first = newShotAngles();
    ASSERT_FALSE(first.empty()) << "no shot flew";
    // The unit changes: another takes the field, turned 40 degrees.
    destroyImmediate(unit->getComponent<mbPlayerAction001>());
    auto next = GameObject::create("Player0002", &layer(eCollisionLayer::PLAYER).transform());
    next->transform().setPosition(kUnitAt);
    next->addComponent<mbPlayerAction001>()->m_LaunchAngle = 40;
    engine.run(10);
    const auto later = newShotAngles();
    ASSERT_FALSE(later.empty()) << "the stream stopped with the unit change";
    for (float angle : later) EXPECT_NEAR(angle - first.front(), 40, 0.01f);
    engine.run(12 * 60);
}

}  // namespace
}  // namespace Braxo::Play
