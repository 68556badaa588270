// Volleys turned into bullets: fans, the front doors' guards, what a new container and an object
// bullet take from the launch, and items on a stage that hides them.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

#include "../party/party_fixture.h"
#include "bare_bullet_man.h"
#include "battle/bullets/bullet_bundle_01.h"
#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_bundle_30.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/effects/material_color.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/party/calc.h"
#include "battle/runtime/entry_man.h"
#include "core/game_setting.h"
#include "core/platform.h"
#include "engine/device/prefs.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

using BT = mbBulletMan::eBulletType;

constexpr int OBJECT_KIND = 1;  // an enemy-bullet kind made as one object per bullet
// Counted within the item type. The manager's per-kind tables are indexed by this plus
// GetKindHead(BT::ITEM).
constexpr int ITEM_KIND = 0;
// A row of the merged launch table, not a kind. SetUp leaves that row's fields at their defaults
// apart from the aiming flag, and the tests change its bullet count when they need to.
constexpr int SHOT_BASE = 3;  // a party shot of shot id 0

// Gives each test a bullet manager with one template for each way of launching used here: an enemy
// particle kind, an enemy object kind, an item and a party shot. A launch names a row of the
// merged table, the row gives the kind, and the kind gives the template and the layer. Tests
// therefore steer a launch by editing the row, the template or the per-kind flags beforehand. The
// engine is declared first so that it is constructed before the objects and destroyed after them.
class VolleyLaunch : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> host = GameObject::create("Bullets");
    Ref<mbBulletMan> man = host->addComponent<mbBulletMan>();
    Ref<GameObject> bulletLayer = GameObject::create("ENEMY_BULLET");
    Ref<GameObject> itemLayer = GameObject::create("ITEM");
    std::shared_ptr<GameObject> particleTemplate = GameObject::createTemplate("EnemyBullet000");
    std::shared_ptr<GameObject> objectTemplate = GameObject::createTemplate("EnemyBullet001");
    std::shared_ptr<GameObject> itemTemplate = GameObject::createTemplate("Item000");
    Ref<GameObject> shotLayer = GameObject::create("PLAYER_BULLET");
    std::shared_ptr<GameObject> shotTemplate = GameObject::createTemplate("Shot067");
    std::vector<Ref<GameObject>> tables;

    // Makes a template that holds its bullets as particles of one system. The id is the kind
    // within its own bullet type, without the type's head. The lifetime of 9999 keeps particles
    // from running out during a test.
    static void particleContainer(GameObject& made, int id) {
        made.addComponent<mbBulletBundle01>()->m_ID = id;
        auto system = made.addComponent<ParticleSystem>();
        system->main().startLifetime = 9999;
        system->main().startSize = 1;
        made.addComponent<ParticleRenderer>();
    }

    void SetUp() override {
        // Has to come before the assignments below, which write into the manager's per-layer and
        // per-kind tables by index.
        prepareBareBulletMan(*man);
        // A kind reaches its layer in two steps: m_CollisionLayer gives the layer for the kind,
        // and m_LayersObj gives the object for that layer. Both must be filled for the tests to
        // find the made containers as children of these objects.
        man->m_LayersObj[static_cast<size_t>(eCollisionLayer::ENEMY_BULLET)] = bulletLayer;
        man->m_LayersObj[static_cast<size_t>(eCollisionLayer::ITEM)] = itemLayer;

        particleContainer(*particleTemplate, 0);
        man->m_CollisionLayer[0] = eCollisionLayer::ENEMY_BULLET;
        man->m_UseShriken[0] = true;
        man->m_BulletOrgs[0] = Ref<GameObject>(particleTemplate);

        objectTemplate->addComponent<mbBulletBundle01>()->m_ID = OBJECT_KIND;
        // The attribute id given to the tint is one above the element passed to the launch, so the
        // ids 2 and 3 used by the tests both fall within these six colors.
        objectTemplate->addComponent<Eff_MaterialColor>()->_attributeColors.assign(6, Color(1, 1, 1, 1));
        objectTemplate->addComponent<mbFollow>();
        // Unlike the three particle kinds set up here, this one gets no m_UseShriken flag, and its
        // template has no particle system.
        man->m_CollisionLayer[OBJECT_KIND] = eCollisionLayer::ENEMY_BULLET;
        man->m_BulletOrgs[OBJECT_KIND] = Ref<GameObject>(objectTemplate);

        // All bullet types share the same per-kind tables, each type starting at its own head. The
        // template's m_ID below stays the bare kind, while the table index carries the head.
        const int item = ITEM_KIND + mbBulletMan::GetKindHead(BT::ITEM);
        particleContainer(*itemTemplate, ITEM_KIND);
        man->m_CollisionLayer[static_cast<size_t>(item)] = eCollisionLayer::ITEM;
        man->m_UseShriken[static_cast<size_t>(item)] = true;
        man->m_BulletOrgs[static_cast<size_t>(item)] = Ref<GameObject>(itemTemplate);

        // The shot kind of shot id 0 at shot class 0, a particle shot.
        const int shot =
            cCalc::GetShotKind(mbCollisionMan::ShotID(0), 0) + mbBulletMan::GetKindHead(BT::PLAYER_SHOT);
        particleContainer(*shotTemplate, 0);
        man->m_LayersObj[static_cast<size_t>(eCollisionLayer::PLAYER_BULLET)] = shotLayer;
        man->m_CollisionLayer[static_cast<size_t>(shot)] = eCollisionLayer::PLAYER_BULLET;
        man->m_UseShriken[static_cast<size_t>(shot)] = true;
        man->m_BulletOrgs[static_cast<size_t>(shot)] = Ref<GameObject>(shotTemplate);

        std::vector<const mbBulletData*> sources;
        // Ten sources are merged but only the first has rows, so the table's rows are 0 for the
        // enemy particle kind, 1 for the object kind, 2 for the item and 3 for the party shot.
        for (int k = 0; k < 10; ++k) {
            auto obj = GameObject::create("Data");
            auto data = obj->addComponent<mbBulletData>();
            if (k == 0) {
                for (int i = 0; i < 4; ++i) {
                    auto b = std::make_shared<cBulletLaunchBase>();
                    // With aiming off, the direction does not depend on where a player stands,
                    // which the fixed angles of the fan test rely on.
                    b->m_LaunchAimPlayer = false;
                    data->m_BulletLaunchBase.push_back(b);
                }
                data->m_BulletLaunchBase[1]->m_Kind = OBJECT_KIND;
                data->m_BulletLaunchBase[2]->m_Kind = ITEM_KIND;
            }
            tables.push_back(obj);
            sources.push_back(data.get());
        }
        man->MergeTables(sources);
    }

    // Returns the live row of the merged table, so a change made through it applies to the next
    // launch and stays until the test changes it again. The index is not checked.
    cBulletLaunchBase& base(int i) { return *man->m_BulletLaunchBase[static_cast<size_t>(i)]; }
    // Finds the bullet component on the layer's first child, or null when the layer is empty. The
    // pointer owns nothing and is good only while that child lives.
    static mbBulletBase* first(const Ref<GameObject>& layer) {
        auto children = layer->transform().children();
        return children.empty() ? nullptr : children.front()->gameObject().getComponent<mbBulletBase>().get();
    }
};

// The first bullet stands at the direction minus half the range. A full circle is divided by the
// number of bullets, so that the last does not land on the first; a narrower fan is divided by one
// less, so that both edges are filled.
TEST_F(VolleyLaunch, FansSpreadFromHalfTheRangeBeforeTheDirection) {
    struct Case {
        int n;
        float range;
        std::vector<float> angles;  // the volley direction is 270
    };
    // 5 over 360 starts at 270 - 180 = 90 and steps by 360 / 5 = 72. 5 over 90 starts at 270 - 45
    // = 225 and steps by 90 / 4 = 22.5. A single bullet stays at the starting edge, 225, and is
    // not centered on 270.
    const Case cases[] = {
        {5, 360, {90, 162, 234, 306, 378}}, {5, 90, {225, 247.5f, 270, 292.5f, 315}}, {1, 90, {225}}};
    for (const Case& c : cases) {
        base(0).m_BulletNum = c.n;
        base(0).m_LaunchRangeAngle = c.range;
        auto made = man->LaunchBullet(Vector3(), 0, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
        ASSERT_TRUE(made);
        auto box = made->getComponent<mbBulletBase>();
        ASSERT_GE(box->m_EmitNum, c.n);
        // The container may still hold the bullets of earlier cases, so this volley is its last n
        // records. If all three volleys share one container, they start at 0, 5 and 10.
        const int start = box->m_EmitNum - c.n;
        for (int j = 0; j < c.n; ++j) {
            const float angle = box->m_BulletWork[static_cast<size_t>(start + j)].m_Angle;
            // Angles are compared modulo 360, so 378 and 18 count as equal, and adding 720 keeps a
            // negative angle from giving a negative remainder. No case expects an angle at 0,
            // where a tiny error could turn 0 into nearly 360 and fail the comparison.
            EXPECT_NEAR(std::fmod(angle + 720, 360.0f), std::fmod(c.angles[static_cast<size_t>(j)], 360.0f),
                        1e-3)
                << c.n << " over " << c.range << ", bullet " << j;
        }
    }
}

TEST_F(VolleyLaunch, EveryDoorRefusesAnIndexOutsideTheTable) {
    auto unit = GameObject::create("Shooter");
    // The table's size is the first index past its end, so the loop tries the nearest wrong index
    // on either side and one far below zero.
    const int past = static_cast<int>(man->m_BulletLaunchBase.size());
    for (int idx : {-1, -100, past}) {
        EXPECT_FALSE(man->LaunchBullet(Vector3(), idx, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0)) << idx;
        EXPECT_FALSE(man->LaunchBullet(*unit, idx, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0)) << idx;
        EXPECT_FALSE(man->LaunchBullet(*unit, Vector3(), idx, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0)) << idx;
        EXPECT_FALSE(man->LaunchBulletType2(Vector3(), idx, 0, 0, BT::ENEMY_BULLET, 1)) << idx;
        man->SpawnBullet(*unit, Vector3(), idx, 0, 0, 0, 10);
        EXPECT_EQ(man->CountGroupShot(idx, BT::ENEMY_BULLET), 0) << idx;
    }
    // SpawnBullet's result is not looked at in the loop, so a bullet it made would show up only
    // here, as a child of the layer.
    EXPECT_EQ(bulletLayer->transform().childCount(), 0u);
}

TEST_F(VolleyLaunch, ANewContainerTakesTheElementAndItsDrawOrder) {
    // Set on the template before the first launch, because the order is taken when a container is
    // made from it.
    particleTemplate->getComponent<mbBulletBase>()->m_SortingOrder = 7;
    auto made = man->LaunchBullet(Vector3(), 0, 0, 2, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getComponent<ParticleRenderer>()->sortingOrder(), 7);

    // With an element tint the draw order goes to the tint instead.
    particleTemplate->addComponent<Eff_MaterialColor>()->_attributeColors.assign(6, Color(1, 1, 1, 1));
    // The tint was added to the template only, so the container already made does not have it. The
    // volley has to be too large for that container, or no new one would be made to carry the
    // tint.
    base(0).m_BulletNum = 200;  // no room left in the first container
    auto second = man->LaunchBullet(Vector3(), 0, 0, 2, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    ASSERT_TRUE(second);
    // Guards the checks below: the first container has no Eff_MaterialColor to read.
    ASSERT_NE(second, made);
    auto tint = second->getComponent<Eff_MaterialColor>();
    EXPECT_EQ(tint->_orderInLayer, 7);
    // Element 2 was passed to the launch, and the tint's id is one more.
    EXPECT_EQ(tint->_attributeID, static_cast<GM::eElement>(3));
    EXPECT_EQ(second->getComponent<ParticleRenderer>()->sortingOrder(), 0);
}

TEST_F(VolleyLaunch, AnObjectBulletTakesTheElementDrawOrderAndRidesOnItsShooter) {
    objectTemplate->getComponent<mbBulletBase>()->m_SortingOrder = 4;
    man->m_Follow[OBJECT_KIND] = true;
    auto shooter = GameObject::create("Boss");
    shooter->addComponent<mbInfo>();
    shooter->transform().setPosition(Vector3(3, 0, 8));
    // Row 1 launches the object kind, here with element 1, so the tint is expected to hold id 2.
    auto made = man->LaunchBullet(*shooter, Vector3(1, 0, 2), 1, 0, 1, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    ASSERT_TRUE(made);
    auto tint = made->getComponent<Eff_MaterialColor>();
    EXPECT_EQ(tint->_attributeID, static_cast<GM::eElement>(2));
    EXPECT_EQ(tint->_orderInLayer, 4);
    // The launch position is a carrier that follows the shooter, so the shot follows the shooter.
    EXPECT_EQ(made->getComponent<mbFollow>()->m_TargetObj, shooter);
    // The launch returns the shot and not its carrier, so the carrier is looked up by name: the
    // shooter's name, Boss, followed by pos.
    auto carrier = GameObject::find("Bosspos");
    ASSERT_TRUE(carrier);
    auto rider = carrier->getComponent<mbFollow>();
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->m_TargetObj, shooter);
    EXPECT_TRUE(rider->m_Floor);
}

// A kind that follows its shooter but whose template has no follower starts where it was fired,
// not at the origin it was made at.
TEST_F(VolleyLaunch, AFollowingKindWithoutAFollowerStartsAtItsLaunchPoint) {
    constexpr int PLAIN_KIND = 2;
    auto plain = GameObject::createTemplate("EnemyBullet002");
    plain->addComponent<mbBulletBundle01>()->m_ID = PLAIN_KIND;
    man->m_CollisionLayer[PLAIN_KIND] = eCollisionLayer::ENEMY_BULLET;
    man->m_BulletOrgs[PLAIN_KIND] = Ref<GameObject>(plain);
    man->m_Follow[PLAIN_KIND] = true;
    // Row 1 is pointed at the new kind, so the launch below makes this template and not the object
    // kind of SetUp, which does have a follower.
    base(1).m_Kind = PLAIN_KIND;
    // This overload takes a position and no shooter. The point is away from zero on both ground
    // axes, so a bullet left at the origin would fail the check.
    auto made = man->LaunchBullet(Vector3(5, 0, 7), 1, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform().position(), Vector3(5, 0, 7));
}

// The three-step thrust sizes its shot and the shot's first birth child, not whatever child comes
// first.
TEST_F(VolleyLaunch, TheThrustSizesTheFirstBirthChildOfItsShot) {
    auto partyObject = GameObject::create("PlayerMan");
    auto party = partyObject->addComponent<mbPlayerMan>();
    giveFreshTables(*party);
    cPlayerInformation& unit = addPlainUnit(*party);
    unit.actionSkill = GM::eActionSkill::ThreeStepThrust;
    // The third parameter is the size the thrust gives its shot. It differs from the shot's own 1
    // and the children's 0.3, so each size checked below tells whether it was replaced.
    unit.actionParam = {0, 0, 0.7f};
    // The skill and its size are set on this party's unit, so the party has to be the current
    // instance when the shot is launched.
    mbPlayerMan::SetInstance(party.get());

    auto thrust = GameObject::createTemplate("Shot067");
    thrust->addComponent<mbBulletBundle02>()->m_ID = 0;
    auto system = thrust->addComponent<ParticleSystem>();
    system->main().startLifetime = 9999;
    system->main().startSize = 1;
    thrust->addComponent<ParticleRenderer>();
    auto child = [&](const char* name) {
        auto sub = GameObject::create(name, &thrust->transform())->addComponent<ParticleSystem>();
        sub->main().startSize = 0.3f;
        return sub;
    };
    // The death child is listed first on purpose: choosing the child by position would resize
    // Burst, while choosing it by event reaches Trail.
    system->subEmitters().push_back({SubEmitterEvent::Death, child("Burst"), 1, false});
    system->subEmitters().push_back({SubEmitterEvent::Birth, child("Trail"), 1, false});
    const int shot =
        cCalc::GetShotKind(mbCollisionMan::ShotID(0), 0) + mbBulletMan::GetKindHead(BT::PLAYER_SHOT);
    // Replaces the shot template of SetUp for the same kind. This has to happen before the launch,
    // since the container is made from whatever template is in the table then.
    man->m_BulletOrgs[static_cast<size_t>(shot)] = Ref<GameObject>(thrust);

    auto made = man->LaunchShotOne(Vector3(), {}, SHOT_BASE, 0, 0, 0, 3, 0);
    // Cleared before the first ASSERT, which leaves the test at once on failure. The party object
    // belongs to this test, and the instance must not go on pointing to it afterwards.
    mbPlayerMan::SetInstance(nullptr);
    ASSERT_TRUE(made);
    auto subs = made->getComponent<ParticleSystem>()->subEmitters();
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_FLOAT_EQ(made->getComponent<ParticleSystem>()->main().startSize.constant(), 0.7f);
    EXPECT_FLOAT_EQ(subs[0].system->main().startSize.constant(), 0.3f) << "the death child keeps its size";
    EXPECT_FLOAT_EQ(subs[1].system->main().startSize.constant(), 0.7f);
}

// The containers of number popups and critical marks are made at their sorting order, and drawn
// not at all while the battle effects are off.
TEST_F(VolleyLaunch, NumbersAndCriticalMarksTakeTheirOrderAndHideWithTheEffectsOff) {
    auto numbers = GameObject::createTemplate("Item004");
    numbers->addComponent<mbBulletBundle30>()->m_SortingOrder = 6;
    numbers->addComponent<ParticleSystem>()->main().startLifetime = 9999;
    numbers->addComponent<ParticleRenderer>();
    auto marks = GameObject::createTemplate("Item023");
    particleContainer(*marks, mbBulletMan::ITEM_CRITICAL_KIND);
    marks->getComponent<mbBulletBase>()->m_SortingOrder = 3;
    for (auto [kind, original] : {std::pair{mbBulletMan::ITEM_DAMAGE_KIND, numbers},
                                  std::pair{mbBulletMan::ITEM_CRITICAL_KIND, marks}}) {
        // Both constants are kinds within the item type, so the head is added to index the shared
        // tables, as in SetUp.
        const size_t k = static_cast<size_t>(kind + mbBulletMan::GetKindHead(BT::ITEM));
        man->m_CollisionLayer[k] = eCollisionLayer::ITEM;
        man->m_BulletOrgs[k] = Ref<GameObject>(original);
    }
    // mkdtemp writes the folder's unique name over the X characters, so this has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/braxo-volley-test-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    auto prefs = std::make_unique<Prefs>(folder / "prefs.json");
    Sys::PlatformServices services;
    // The services hold a plain pointer, so prefs must outlive the time they are installed.
    services.prefs = prefs.get();
    services.dataFolder = folder;
    Sys::Platform::install(services);
    for (bool off : {false, true}) {
        Sys::cGameSetting::setIsEffectOff(off);
        // Emptying the layer makes both launches build new containers, so the renderer state
        // checked below comes from this pass's setting and not from the pass before.
        for (Transform* child : itemLayer->transform().children()) destroyImmediate(&child->gameObject());
        auto number = man->LaunchNumbers(Vector3(1, 0, 2), 1234, 1, 0, false, true);
        auto mark = man->LaunchCritical(Vector3(1, 0, 2));
        ASSERT_TRUE(number);
        ASSERT_TRUE(mark);
        // The order is expected in both passes. Switching the effects off changes only whether the
        // renderer is enabled.
        EXPECT_EQ(number->getComponent<ParticleRenderer>()->sortingOrder(), 6);
        EXPECT_EQ(mark->getComponent<ParticleRenderer>()->sortingOrder(), 3);
        EXPECT_EQ(number->getComponent<ParticleRenderer>()->enabled(), !off) << off;
        EXPECT_EQ(mark->getComponent<ParticleRenderer>()->enabled(), !off) << off;
    }
    // The order matters: the platform lets go of the prefs before they are destroyed, and the
    // folder is removed once the prefs that use a file in it are gone.
    Sys::Platform::install({});
    prefs.reset();
    std::filesystem::remove_all(folder);
}

TEST_F(VolleyLaunch, ItemsAreLaunchedUnseenOnAStageThatHidesThem) {
    auto entry = GameObject::create("Spawn")->addComponent<mbEntryMan>();
    // The entry manager becomes the current instance by running a frame, which the next line
    // confirms before the launches depend on it.
    engine.step();
    ASSERT_EQ(mbEntryMan::Instance(), entry.get());
    // Reads the newest particle, the one at m_EmitNum - 1, so the answer is right even when a
    // launch adds to a container that already holds earlier items. The container must have emitted
    // at least one.
    auto alphaOf = [&](const Ref<GameObject>& made) {
        auto box = made->getComponent<mbBulletBase>();
        return box->m_Particles[static_cast<size_t>(box->m_EmitNum - 1)].startColor.a;
    };
    auto seen = man->LaunchBullet(Vector3(), 2, 0, 0, BT::ITEM, 0, 0, 10, 0, 0);
    ASSERT_TRUE(seen);
    EXPECT_EQ(alphaOf(seen), 255);
    // Changed between two otherwise equal launches, so the alpha going from 255 to 0 can come only
    // from this flag. It stays on for the enemy bullet below.
    entry->m_StageGimmickInfo->m_ItemTransparency = true;
    auto unseen = man->LaunchBullet(Vector3(), 2, 0, 0, BT::ITEM, 0, 0, 10, 0, 0);
    ASSERT_TRUE(unseen);
    EXPECT_EQ(alphaOf(unseen), 0);
    // Enemy bullets are not items.
    auto bullet = man->LaunchBullet(Vector3(), 0, 0, 0, BT::ENEMY_BULLET, 0, 0, 10, 0, 0);
    EXPECT_EQ(alphaOf(bullet), 255);
}

TEST_F(VolleyLaunch, OnlyTheLastPartOfAMultiPartShotClosesAFullContainer) {
    // A single launch point, so each launch adds exactly m_BulletNum bullets: 59 here, then one
    // for each part.
    const Vector3 at[] = {Vector3()};
    base(SHOT_BASE).m_BulletNum = 59;
    man->LaunchShot(at, {}, SHOT_BASE, 0, 0, 0, 0, 1000, 0);
    auto* box = first(shotLayer);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->m_EmitNum, 59);
    base(SHOT_BASE).m_BulletNum = 1;
    for (int part = 0; part < 2; ++part) {
        man->LaunchPlayerShot(at, {}, SHOT_BASE, 0, 0, 0, 0, 1000, 0, part, 3);
        // Before these two parts the container holds 59 and then 60 bullets. With the 3 parts
        // added that gives 62 and 63, neither above 63, so it stays open.
        EXPECT_FALSE(box->m_EmitOver) << part;
    }
    // 3 parts + 61 bullets = 64 > 63: the last part closes it.
    man->LaunchPlayerShot(at, {}, SHOT_BASE, 0, 0, 0, 0, 1000, 0, 2, 3);
    EXPECT_EQ(box->m_EmitNum, 62);
    EXPECT_TRUE(box->m_EmitOver);

    // A plain shot is no part of a multi-part shot and leaves its container open.
    base(SHOT_BASE).m_BulletNum = 64;
    man->LaunchShot(at, {}, SHOT_BASE, 0, 0, 0, 0, 1000, 0);
    // The first container was closed by the last part, so this volley has to go into a second one.
    ASSERT_EQ(shotLayer->transform().childCount(), 2u);
    auto* plain = shotLayer->transform().children()[1]->gameObject().getComponent<mbBulletBase>().get();
    EXPECT_EQ(plain->m_EmitNum, 64);
    // Its 64 bullets are already above 63, yet it stays open, which shows that the count alone
    // does not close a container.
    EXPECT_FALSE(plain->m_EmitOver);
}

}  // namespace
}  // namespace Braxo::Play
