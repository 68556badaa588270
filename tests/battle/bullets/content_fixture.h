// A battle pieced together from the baked content: the party manager with its tuning tables, the
// bullet manager with every layer container under "GameSpace", the bullet templates of the
// playasset bundle and the ten launch tables merged as a battle merges them. For the sweeps of the
// sample game's shots and bombs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle/battle_types.h"
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/info.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/party_fixture.h"
#include "battle/party/player_man.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/base/md5.h"
#include "engine/physics/collider.h"
#include "engine/reflect/enum.h"
#include "engine/render/camera.h"
#include "engine/render/shape.h"
#include "offscreen.h"

namespace Braxo::Play {

// Reads one bundle as the content server stores it, in a file named by the MD5 of the bundle's
// name. A file that can't be opened yields an empty vector instead of an error, so a failure shows
// up only when the bytes are opened as a bundle.
inline std::vector<std::uint8_t> servedBytes(const std::string& name) {
    std::ifstream in(
        std::filesystem::path(BRAXO_BINARY_DIR) / "content/server" / md5Hex(std::string_view(name)),
        std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class BattleContentFixture : public ::testing::Test {
  protected:
    // The engine below is a reference into this member, so it must be declared first. The objects
    // that follow are then made after the engine and released before it.
    Shot::OffscreenWorld world;  // draws when a picture is asked for; the engine of the test
    Engine& engine = world.engine;
    Ref<GameObject> partyHost = GameObject::create("PlayerMan");
    // Not an owner: the component belongs to partyHost, and the pointer is null until SetUp has
    // run.
    mbPlayerMan* man = nullptr;
    AssetStore store;
    Ref<LoadedBundle> effects, play;
    Ref<GameObject> host = GameObject::create("Bullets");
    Ref<mbBulletMan> bman;
    // Indexed by the numeric value of eCollisionLayer, which layer() relies on.
    std::vector<Ref<GameObject>> layers;
    // Keeps the table copies alive for the whole test, since the merge is given plain pointers
    // into them.
    std::vector<Ref<GameObject>> tables;

    // Builds the battle in order of dependence: statics, party manager, bundles, bullet manager,
    // camera, layers, templates, tables, unit. A failed ASSERT leaves this method early.
    // GoogleTest then skips the test body but still calls TearDown.
    void SetUp() override {
        ::Braxo::Testing::registerBattleAndBelowTypes();
        cCalc::ResetStatics();
        // A fixed seed makes the random draws the same on each run of a test.
        Random::shared().reseed(12345);
        man = partyHost->addComponent<mbPlayerMan>().get();
        giveFreshTables(*man);
        mbPlayerMan::SetInstance(man);
        std::string error;
        effects = store.open(servedBytes("kiteffect"), error);
        ASSERT_TRUE(effects) << error;
        play = store.open(servedBytes("playasset"), error);
        ASSERT_TRUE(play) << error;

        bman = host->addComponent<mbBulletMan>();
        mbBulletMan::SetInstance(bman.get());
        // The four corners of the world area: x from -40 to 40 and z from -40 to 50.
        cCalc::m_wp00 = Vector3(-40, 0, -40);
        cCalc::m_wp10 = Vector3(40, 0, -40);
        cCalc::m_wp01 = Vector3(-40, 0, 50);
        cCalc::m_wp11 = Vector3(40, 0, 50);
        // The battle camera of the battle scene.
        auto cameraObj = GameObject::create("Main Camera");
        cameraObj->setTag("MainCamera");
        cameraObj->transform().setPosition(Vector3(0, 40, -48.5283f));
        cameraObj->transform().setLocalEulerAngles(Vector3(44.0417f, 0, 0));
        auto camera = cameraObj->addComponent<Camera>();
        camera->setFieldOfView(31.0022f);
        camera->setNearClip(1);
        camera->setFarClip(1000);
        camera->setBackgroundColor(Color(0.11f, 0.09f, 0.25f, 1));
        // Comes after the camera has its tag and its component, so that the lookup can find a
        // finished camera.
        cCalc::GetMainCamera(true);
        bman->m_c1 = camera;  // as the manager takes it when it starts
        auto space = GameObject::create("GameSpace");
        bman->m_LayersObj.assign(COLLISION_LAYER_NUM, Ref<GameObject>());
        // Creates one container per layer value in ascending order, so the index in both lists
        // equals the enum value. The object's name is the enum's name, which clearField compares
        // against.
        for (int layer = 0; layer < COLLISION_LAYER_NUM; ++layer) {
            auto obj = GameObject::create(enumName(static_cast<eCollisionLayer>(layer)), &space->transform());
            bman->m_LayersObj[static_cast<size_t>(layer)] = obj;
            obj->addComponent<mbCollisionInfo>()->m_CollisionLayer = static_cast<eCollisionLayer>(layer);
            layers.push_back(obj);
        }
        // The lists kept per bullet kind get their full length before any template is handed over
        // by kind index. A kind without a prefab keeps these defaults: no template, all flags
        // false and layer NONE.
        bman->m_BulletOrgs.assign(mbBulletMan::TOTAL_KIND, Ref<GameObject>());
        bman->m_UseShriken.assign(mbBulletMan::TOTAL_KIND, false);
        bman->m_Follow.assign(mbBulletMan::TOTAL_KIND, false);
        bman->m_IgnoreRotation.assign(mbBulletMan::TOTAL_KIND, false);
        bman->m_CollisionLayer.assign(mbBulletMan::TOTAL_KIND, eCollisionLayer::NONE);
        for (int kind = 0; kind < mbBulletMan::TOTAL_KIND; ++kind) {
            const std::string path = "Assets/ABResources/" + mbBulletMan::KindPath(kind) + ".prefab";
            // Not every kind needs a prefab in this bundle, so a missing one is passed over here,
            // while a missing launch table below fails the test.
            if (play->contains(path)) bman->TakeTemplate(kind, play->load<GameObject>(path));
        }

        std::vector<const mbBulletData*> sources;
        std::vector<std::string> names = {"MainBullet"};
        // Gives PlayerBullet00 to PlayerBullet06. With MainBullet, ActionSkillBullet and
        // BombBullet that makes ten tables, merged in the order of this list.
        for (int i = 0; i < 7; ++i) names.push_back(format("PlayerBullet{0:D2}", i));
        names.push_back("ActionSkillBullet");
        names.push_back("BombBullet");
        for (const auto& name : names) {
            auto original = play->load<GameObject>("Assets/ABResources/Play/Player/Etc/" + name + ".prefab");
            ASSERT_TRUE(original) << name;
            // The merge works on instances, not on the prefabs held by the bundle.
            auto copy = instantiate(*original);
            tables.push_back(copy);
            sources.push_back(copy->getComponent<mbBulletData>().get());
            ASSERT_TRUE(sources.back()) << name;
        }
        bman->MergeTables(sources);
        // The party starts with this one unit at index 0, so a unit that a test adds itself takes
        // index 1.
        addPlainUnit(*man);
    }

    // The managers were registered by plain pointer and are owned by members of this fixture.
    // Unregistering them here, before those members go, keeps the next test from reaching a
    // destroyed manager.
    void TearDown() override {
        mbBulletMan::SetInstance(nullptr);
        mbPlayerMan::SetInstance(nullptr);
        cCalc::ResetStatics();
    }

    // A sturdy enemy standing at `at`: a body that the camera sees and a hit sphere of radius 1.
    void addEnemy(Vector3 at) {
        // A second call makes these members point to the new enemy, while the earlier one stays in
        // the layer, which clearField does not empty.
        enemyObj = GameObject::create("Enemy", &layer(eCollisionLayer::ENEMY).transform());
        enemyObj->transform().setPosition(at);
        enemyObj->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::ENEMY;
        auto body = GameObject::create("Body", &enemyObj->transform());
        // Raised by its own radius, so a sphere of diameter 2 rests on the ground at the given
        // point.
        body->transform().setLocalPosition(Vector3(0, 1, 0));
        auto shape = body->addComponent<Shape>();
        shape->setKind(ShapeKind::Sphere);
        shape->setSize(Vector3(2, 2, 2));
        shape->setColor(Color(0.75f, 0.25f, 0.35f, 1));
        shape->apply();
        body->addComponent<SphereCollider>()->setRadius(1);
        enemy = enemyObj->addComponent<mbEnemyActionBase>();
        enemy->m_Id = 1;
        // Enough health to outlast a long sweep of hits. A test that wants a defeat lowers it
        // afterwards.
        enemy->m_Life = enemy->m_Health = 1000000000;
    }
    Ref<GameObject> enemyObj;
    Ref<mbEnemyActionBase> enemy;

    // The unit's object on the player layer at `at`, with its collision info, made the battle's
    // player.
    Ref<GameObject> placeUnit(const std::string& name, Vector3 at) {
        auto made = GameObject::create(name, &layer(eCollisionLayer::PLAYER).transform());
        made->transform().setPosition(at);
        made->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER;
        // The manager holds both the object and a position. Setting the two together keeps them in
        // agreement before any frame has run.
        bman->m_PlayerObj = made;
        bman->m_PlayerPos = at;
        return made;
    }

    // Empties every layer but the unit's and the enemies'.
    void clearField() {
        for (auto& layer : layers)
            if (layer->name() != "PLAYER" && layer->name() != "ENEMY")
                for (Transform* child : layer->transform().children())
                    destroy(Ref<GameObject>(&child->gameObject()));
        // This moves the whole world on by one frame, including the enemies and the unit that were
        // spared.
        engine.step();
    }

    // Valid only once SetUp has filled the list. The index is not checked, so the value must be
    // one of the layers below COLLISION_LAYER_NUM.
    GameObject& layer(eCollisionLayer l) { return *layers[static_cast<size_t>(l)]; }
};

}  // namespace Braxo::Play
