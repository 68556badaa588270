// Whether a bolt keeps the target it holds: judged by the layer container of the target's root, on
// the health, the id and whether the camera sees it, and for a gimmick riding on a host, the host.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "battle/bullets/bullet_bundle_18.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "content_fixture.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

using eBoltTarget = mbBulletBundle18::eBoltTarget;

// Picks the behaviour component that is attached to the target root. Bare attaches none, so the
// verdict then rests on the container alone.
enum class Kind { Enemy, Boss, MapGimmick, MonsterGimmick, Bare };
enum class Host { None, Alive, Dead };

// One row of the table. The last two fields have defaults, so a row may end after the wanted
// verdict and then means id 1 and no host.
struct Case {
    const char* what;
    eCollisionLayer layer;
    Kind kind;
    int64_t health;
    bool seen;  // stands where the camera sees it
    eBoltTarget want;
    int id = 1;              // a small enemy's id; a monster gimmick's action type
    Host host = Host::None;  // the host a monster gimmick keeps
};

class BoltTarget : public BattleContentFixture, public ::testing::WithParamInterface<Case> {
  protected:
    // A body the camera sees (or not) under the layer's container.
    Ref<GameObject> place(eCollisionLayer l, bool seen, const char* name) {
        // The fixture's camera stands at height 40 and z -48.5, pitched about 44 degrees down. A
        // body at z 4 lies about 37 degrees below the horizon, close to the view axis, while one
        // at z 400 lies only about 5 degrees below it and falls above the picture.
        auto obj = GameObject::create(name, &layer(l).transform());
        obj->transform().setPosition(seen ? Vector3(0, 0, 4) : Vector3(0, 0, 400));
        auto body = GameObject::create("Body", &obj->transform());
        auto shape = body->addComponent<Shape>();
        shape->setKind(ShapeKind::Sphere);
        shape->setSize(Vector3(2, 2, 2));
        shape->apply();
        return obj;
    }
};

TEST_P(BoltTarget, KeepsOnlyATargetThatStillCounts) {
    const Case& c = GetParam();
    clearField();
    Ref<GameObject> root = place(c.layer, c.seen, "Target");
    // A monster gimmick follows a host, and is removed without one: each gets one to start with.
    Ref<GameObject> hostObj;
    if (c.kind == Kind::MonsterGimmick) {
        hostObj = place(eCollisionLayer::ENEMY, c.seen, "Host");
        auto host = hostObj->addComponent<mbEnemyActionBase>();
        // Id 1 and positive health make the host one that counts, since the rows for id 0 and for
        // health 0 are both lost.
        host->m_Id = 1;
        host->m_Life = host->m_Health = 1000;
    }
    engine.run(3);
    switch (c.kind) {
        case Kind::Enemy: {
            auto enemy = root->addComponent<mbEnemyActionBase>();
            engine.run(2);
            // The row's values go in after two frames, so they come last, over anything the
            // component sets up while it starts. The other kinds keep the same order.
            enemy->m_Id = c.id;
            enemy->m_Health = c.health;
            break;
        }
        case Kind::Boss: {
            auto boss = root->addComponent<mbBossActionMain>();
            engine.run(2);
            // Boss health is a list, here with a single entry, and form index 0 goes with that
            // entry.
            boss->m_Health = {c.health};
            boss->m_FormIdx = 0;
            break;
        }
        case Kind::MapGimmick: {
            auto g = root->addComponent<mbGimmickActionBase>();
            engine.run(2);
            g->m_Health = c.health;
            // A map gimmick is told directly whether it will be rendered, in agreement with where
            // the body was placed.
            g->m_ForceWillRender = c.seen;
            break;
        }
        case Kind::MonsterGimmick: {
            auto g = root->addComponent<mbMonsterGimmickActionBase>();
            // The host has to be in place before the next frames run, or the gimmick would be
            // removed before the verdict is asked for.
            g->m_TargetObj = hostObj;
            engine.run(2);
            g->m_Health = c.health;
            g->m_ActionTypeId = c.id;
            if (c.host == Host::None) {
                // Left behind by its host (a tombstone), it stands where it is.
                g->setEnabled(false);
                // Cleared only after the component is disabled. Were it still enabled, the frames
                // run below would find it without a host and remove it.
                g->m_TargetObj = {};
            }
            break;
        }
        case Kind::Bare:
            break;
    }
    // The host is beaten only now, after the gimmick has started on a living one. Host::Dead fits
    // only rows of kind MonsterGimmick, because hostObj is null for the others.
    if (c.host == Host::Dead) hostObj->getComponent<mbEnemyActionBase>()->m_Health = 0;
    engine.run(2);
    // Only the root is passed in. The layer is not an argument, so the row's layer reaches the
    // verdict through the container the root was placed under.
    EXPECT_EQ(mbBulletBundle18::JudgeBoltTarget(*root), c.want) << c.what;
}

using L = eCollisionLayer;
using T = eBoltTarget;
// Most rows change one thing from a row that is followed. The Bare rows show that the container
// decides when there is no behaviour: followed under MAP_GIMMICK, lost under TOMB_STONE, Stay
// under MONSTER_GIMMICK. The last row is followed although it is out of view with health 0.
INSTANTIATE_TEST_SUITE_P(
    Layers, BoltTarget,
    ::testing::Values(
        Case{"a small enemy in view", L::ENEMY, Kind::Enemy, 50, true, T::Follow},
        Case{"a small enemy beaten", L::ENEMY, Kind::Enemy, 0, true, T::Lost},
        Case{"a small enemy of id 0", L::ENEMY, Kind::Enemy, 50, true, T::Lost, 0},
        Case{"a small enemy out of view", L::ENEMY, Kind::Enemy, 50, false, T::Lost},
        Case{"a boss with life", L::ENEMY, Kind::Boss, 50, true, T::Follow},
        Case{"a boss out of view still counts", L::ENEMY, Kind::Boss, 50, false, T::Follow},
        Case{"a beaten boss", L::ENEMY, Kind::Boss, 0, true, T::Lost},
        Case{"a map gimmick in view", L::MAP_GIMMICK, Kind::MapGimmick, 50, true, T::Follow},
        Case{"a map gimmick out of view", L::MAP_GIMMICK, Kind::MapGimmick, 50, false, T::Lost},
        Case{"a broken map gimmick", L::MAP_GIMMICK, Kind::MapGimmick, 0, true, T::Lost},
        Case{"a map object with no behaviour", L::MAP_GIMMICK, Kind::Bare, 0, true, T::Follow},
        Case{"a tombstone in view", L::TOMB_STONE, Kind::MonsterGimmick, 50, true, T::Follow, 10},
        Case{"a tombstone out of view", L::TOMB_STONE, Kind::MonsterGimmick, 50, false, T::Lost, 10},
        Case{"a tomb object with no behaviour", L::TOMB_STONE, Kind::Bare, 0, true, T::Lost},
        Case{"a map gimmick among the monster gimmicks", L::MONSTER_GIMMICK, Kind::MapGimmick, 0, true,
             T::Lost},
        Case{"a gimmick riding on a live host", L::MONSTER_GIMMICK, Kind::MonsterGimmick, 50, true, T::Follow,
             1, Host::Alive},
        Case{"a gimmick whose host is beaten", L::MONSTER_GIMMICK, Kind::MonsterGimmick, 50, true, T::Lost, 1,
             Host::Dead},
        Case{"a gimmick of its own kind with no host", L::MONSTER_GIMMICK, Kind::MonsterGimmick, 50, true,
             T::Follow, 2},
        Case{"a beaten monster gimmick", L::MONSTER_GIMMICK, Kind::MonsterGimmick, 0, true, T::Lost, 2},
        Case{"a monster-gimmick object with no behaviour", L::MONSTER_GIMMICK, Kind::Bare, 0, true, T::Stay},
        Case{"anything under another layer", L::ITEM, Kind::Bare, 0, false, T::Follow}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must be unique. "a boss with life" becomes "a_boss_with_life", so two texts that
        // differ only in punctuation would collide.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace Braxo::Play
