// Items on the field: an orb keeps its throw when its first frame takes no time, and a drop item
// that drifts off the bottom of the field shrinks away and is removed.
#include <gtest/gtest.h>

#include "bare_bullet_man.h"
#include "battle/bullets/bullet_bundle_03.h"
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/party/calc.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

using BT = mbBulletMan::eBulletType;

class ItemContainers : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> host = GameObject::create("Bullets");
    Ref<mbBulletMan> man = host->addComponent<mbBulletMan>();
    Ref<GameObject> layer = GameObject::create("ITEM");
    std::shared_ptr<GameObject> orbTemplate = GameObject::createTemplate("Item001");
    std::vector<Ref<GameObject>> tables;

    void SetUp() override {
        prepareBareBulletMan(*man);
        man->m_LayersObj[static_cast<size_t>(eCollisionLayer::ITEM)] = layer;
        const int orb = 1 + mbBulletMan::GetKindHead(BT::ITEM);  // the life orb
        auto items = orbTemplate->addComponent<mbBulletBundle03>();
        items->m_ID = 1;
        auto system = orbTemplate->addComponent<ParticleSystem>();
        system->main().startLifetime = 9999;
        system->main().startSize = 1;
        man->m_CollisionLayer[static_cast<size_t>(orb)] = eCollisionLayer::ITEM;
        man->m_UseShriken[static_cast<size_t>(orb)] = true;
        man->m_BulletOrgs[static_cast<size_t>(orb)] = Ref<GameObject>(orbTemplate);
        std::vector<const mbBulletData*> sources;
        for (int k = 0; k < 10; ++k) {
            auto obj = GameObject::create("Data");
            auto data = obj->addComponent<mbBulletData>();
            // The item launch ids lie within the stage's table.
            if (k == 0)
                for (int i = 0; i < 40; ++i)
                    data->m_BulletLaunchBase.push_back(std::make_shared<cBulletLaunchBase>());
            tables.push_back(obj);
            sources.push_back(data.get());
        }
        man->MergeTables(sources);
    }
};

TEST_F(ItemContainers, AnOrbFirstHandledInAFrameOfNoTimeKeepsItsThrow) {
    auto made = man->LaunchBullet(Vector3(0, 0, 5), mbBulletMan::LIFE_ORB_ID, 0, 0, BT::ITEM, 0, 0, 0, 0, 0);
    ASSERT_TRUE(made);
    auto orb = made->getComponent<mbBulletBundle03>();
    engine.run(2);  // the container binds its particles
    engine.time().setTimeScale(0);
    engine.run(2);  // the orb's first frames take no time
    engine.time().setTimeScale(1);
    engine.run(2);
    ASSERT_FALSE(orb->m_CoinWork.empty());
    // Launched at speed 5 plus up to 6 at random: it slides on, whatever the first frames took.
    EXPECT_GE(orb->m_CoinWork[0].m_Speed, 5);
}

TEST_F(ItemContainers, ADropItemBelowTheFieldShrinksAwayOnce) {
    auto item = GameObject::create("Item003");
    item->transform().setPosition(Vector3(0, 0, -25));
    auto drop = item->addComponent<mbBulletBundle29>();
    drop->m_BulletWork.assign(1, cBulletWork());
    engine.run(3);
    ASSERT_TRUE(item);
    EXPECT_GT(drop->m_BulletWork[0].m_Fade, 0);
    EXPECT_LT(drop->m_BulletWork[0].m_Fade, 1);
    // Ten to a second: gone within a few frames more.
    engine.run(12);
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace Braxo::Play
