// The launch object's count of what it rests against: solid map gimmicks only, a point each, and
// cleared when the touch ends or a tenth of a second after the last one counted.
#include <gtest/gtest.h>

#include "battle/bullets/launch_collider.h"
#include "battle/collision/info.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

class LaunchColliderTest : public ::testing::Test {
  protected:
    Engine engine;
    Ref<GameObject> launcher = GameObject::create("LaunchPos");
    Ref<mbLaunchCollider> counter = launcher->addComponent<mbLaunchCollider>();
    Ref<BoxCollider> own = launcher->addComponent<BoxCollider>();

    // A collider on a child of an object that carries the battle's record of it.
    Ref<BoxCollider> thing(eCollisionLayer layer, bool likeGate = false, bool trigger = false) {
        Ref<GameObject> root = GameObject::create("Thing");
        Ref<mbInfo> info = root->addComponent<mbInfo>();
        info->m_CollisionLayer = layer;
        info->m_LikeGate = likeGate;
        Ref<GameObject> part = GameObject::create("Part", &root->transform());
        Ref<BoxCollider> box = part->addComponent<BoxCollider>();
        box->setTrigger(trigger);
        return box;
    }
    Contact touch(const Ref<BoxCollider>& other, size_t points) const {
        Contact c;
        c.collider = own;
        c.otherCollider = other;
        c.points.resize(points);
        return c;
    }
};

TEST_F(LaunchColliderTest, CountsSolidMapGimmicksAPointEach) {
    engine.step();
    struct Case {
        eCollisionLayer layer;
        bool likeGate, trigger;
        int counted;
    };
    for (const Case& c : {Case{eCollisionLayer::MAP_GIMMICK, false, false, 2},
                          Case{eCollisionLayer::MAP_GIMMICK, true, false, 0},  // a gate lets it through
                          Case{eCollisionLayer::MAP_GIMMICK, false, true, 0},  // so does a trigger
                          Case{eCollisionLayer::ENEMY, false, false, 0}}) {
        counter->m_HitCount = 0;
        counter->m_HitWait = 0;
        counter->onContactEnter(touch(thing(c.layer, c.likeGate, c.trigger), 2));
        EXPECT_EQ(counter->m_HitCount, c.counted) << static_cast<int>(c.layer) << c.likeGate << c.trigger;
        EXPECT_FLOAT_EQ(counter->m_HitWait, c.counted ? mbLaunchCollider::HIT_TIMER : 0);
    }
    // The launch object's own trigger counts nothing.
    counter->m_HitCount = 0;
    own->setTrigger(true);
    counter->onContactStay(touch(thing(eCollisionLayer::MAP_GIMMICK), 1));
    EXPECT_EQ(counter->m_HitCount, 0);
}

TEST_F(LaunchColliderTest, TheCountClearsWhenTheTouchEndsOrGoesStale) {
    engine.step();
    Ref<BoxCollider> wall = thing(eCollisionLayer::MAP_GIMMICK);
    counter->onContactEnter(touch(wall, 1));
    counter->onContactStay(touch(wall, 1));
    EXPECT_EQ(counter->m_HitCount, 2);
    counter->onContactExit(touch(wall, 0));
    EXPECT_EQ(counter->m_HitCount, 0);

    counter->onContactStay(touch(wall, 1));
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_EQ(counter->m_HitCount, 1);
    for (int i = 0; i < 2; ++i) engine.step();
    EXPECT_EQ(counter->m_HitCount, 0);
    EXPECT_EQ(counter->m_HitWait, 0);
}

}  // namespace
}  // namespace Braxo::Play
