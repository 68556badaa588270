/*
 * Puts colliders into a live scene and checks what raycasts, sphere casts and overlap queries
 * report about them. The fixture names the layers, a helper builds one object with one collider,
 * and the queries filter by masks made from the same names. No test steps the engine: a query runs
 * straight after an edit and must already see it. The expected distances follow from the default
 * shapes, a box one unit wide and a sphere of radius 0.5, both centred on their object.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace Braxo {
namespace {

class PhysicsQuery : public ::testing::Test {
  protected:
    void SetUp() override {
        // Names must be set before a test body runs, because both the placing helper and the masks
        // look layers up by name.
        Layers::setName(8, "MapGimmick");
        Layers::setName(9, "Obstacle");
        Layers::setName(10, "Hole");
        Layers::setName(11, "Generator");
    }

    template <class C>
    Ref<C> place(const char* name, const char* layer, Vector3 position) {
        auto object = GameObject::create(name);
        object->setLayer(Layers::fromName(layer));
        object->transform().setPosition(position);
        return object->addComponent<C>();
    }

    Engine engine;
};

TEST_F(PhysicsQuery, RaycastFindsTheNearestSurfaceOnTheMaskedLayers) {
    auto wall = place<BoxCollider>("wall", "Obstacle", {0, 0, 5});
    auto post = place<SphereCollider>("post", "MapGimmick", {0, 0, 8});
    post->setRadius(1);
    const uint32_t both = Layers::mask({"MapGimmick", "Obstacle"});

    struct Case {
        const char* what;
        Vector3 origin, direction;
        float reach;
        uint32_t mask;
        const char* hit;  // nullptr: no hit
        float distance;
        Vector3 normal;
    };
    // The default box at z 5 has its front face at 4.5, and the post, radius 1, begins at 7. A
    // direction of length 2 still yields 7, so distance is in world units, not multiples of the
    // direction. A ray that starts inside a collider passes out of it: from z 5 the first hit is
    // the post, 2 away.
    const Case cases[] = {
        {"box face first", {0, 0, 0}, {0, 0, 1}, 100, both, "wall", 4.5f, {0, 0, -1}},
        {"box not on the mask",
         {0, 0, 0},
         {0, 0, 2},
         100,
         Layers::mask({"MapGimmick"}),
         "post",
         7,
         {0, 0, -1}},
        {"too short", {0, 0, 0}, {0, 0, 1}, 4.4f, both, nullptr, 0, {}},
        {"sphere from the side", {-5, 0, 8}, {1, 0, 0}, 100, both, "post", 4, {-1, 0, 0}},
        {"from inside the box only the sphere", {0, 0, 5}, {0, 0, 1}, 100, both, "post", 2, {0, 0, -1}},
        {"unknown layer names give an empty mask",
         {0, 0, 0},
         {0, 0, 1},
         100,
         Layers::mask({"Nowhere"}),
         nullptr,
         0,
         {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, both, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics::raycast(c.origin, c.direction, c.reach, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->object()->name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(Vector3::distance(hit->normal, c.normal), 0, 1e-3f);
        Vector3 expected = c.origin + c.direction.normalized() * c.distance;
        EXPECT_NEAR(Vector3::distance(hit->point, expected), 0, 1e-3f);
    }
}

TEST_F(PhysicsQuery, DisabledInactiveAndTriggerCollidersAreSkippedAsAsked) {
    auto near = place<SphereCollider>("near", "Obstacle", {0, 0, 3});
    auto far = place<SphereCollider>("far", "Obstacle", {0, 0, 6});
    auto mask = Layers::mask({"Obstacle"});
    auto first = [&](TriggerHits triggers = TriggerHits::Include) {
        auto hit = Physics::raycast({}, {0, 0, 1}, 100, mask, triggers);
        return hit ? hit->object()->name() : std::string("none");
    };
    EXPECT_EQ(first(), "near");
    near->setEnabled(false);
    EXPECT_EQ(first(), "far");
    near->setEnabled(true);
    near->setTrigger(true);
    EXPECT_EQ(first(), "near");
    EXPECT_EQ(first(TriggerHits::Ignore), "far");
    far->gameObject().setActive(false);
    // Nothing is left: near is a trigger, which this call ignores, and far's object is inactive
    // although its collider is still enabled.
    EXPECT_EQ(first(TriggerHits::Ignore), "none");
}

TEST_F(PhysicsQuery, SphereCastStopsWhereTheSphereTouchesAndIgnoresWhatItStartsIn) {
    auto wall = place<BoxCollider>("wall", "Obstacle", {0, 0, 5});
    wall->setSize({10, 2, 1});
    auto mask = Layers::mask({"Obstacle", "MapGimmick"});

    auto hit = Physics::sphereCast({1, 0, 0}, 0.5f, {0, 0, 1}, 10, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), wall.get());
    // The wall's front at 4.5 less the sphere's radius 0.5 puts the centre at 4 on contact.
    // Distance measures the centre's travel, while the point lies on the wall's surface.
    EXPECT_NEAR(hit->distance, 4, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 1, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);

    EXPECT_FALSE(Physics::sphereCast({1, 0, 0}, 0.5f, {0, 0, 1}, 3.9f, mask));
    // Starting against the wall, the cast goes on to what lies beyond.
    auto behind = place<SphereCollider>("behind", "MapGimmick", {0, 0, 9});
    // At z 4.2 the sphere reaches 4.7, already past the wall's face at 4.5, so the wall is left
    // out and the cast runs on to the sphere behind.
    auto from = Physics::sphereCast({0, 0, 4.2f}, 0.5f, {0, 0, 1}, 10, mask);
    ASSERT_TRUE(from);
    EXPECT_EQ(from->collider.get(), behind.get());
    EXPECT_NEAR(from->distance, 9 - 0.5f - 0.5f - 4.2f, 1e-3f);
}

TEST_F(PhysicsQuery, OverlapsListCollidersOnTheMaskInEnableOrder) {
    auto hole = place<SphereCollider>("hole", "Hole", {0, 0, 1});
    auto rock = place<BoxCollider>("rock", "Obstacle", {1, 0, 0});
    auto gate = place<CapsuleCollider>("gate", "MapGimmick", {-1.8f, 0, 0});
    // Along X the capsule's near tip is at -0.8; upright, with radius 0.2, it would come no closer
    // than -1.6 and miss the 0.9 query.
    gate->setDirection(Axis::X);
    gate->setRadius(0.2f);
    gate->setHeight(2);  // reaches from x = -2.8 to -0.8
    auto names = [](const std::vector<Ref<Collider>>& found) {
        std::string out;
        for (auto& c : found) out += c->gameObject().name() + " ";
        return out;
    };
    const uint32_t all = Layers::mask({"MapGimmick", "Obstacle", "Hole"});
    EXPECT_EQ(names(Physics::overlapSphere({}, 0.9f, all)), "hole rock gate ");
    EXPECT_EQ(names(Physics::overlapSphere({}, 0.9f, Layers::mask({"MapGimmick", "Obstacle"}))),
              "rock gate ");
    EXPECT_EQ(names(Physics::overlapSphere({}, 0.15f, all)), "");
    EXPECT_TRUE(Physics::checkSphere({0, 0, 0.4f}, 0.15f, all));
    EXPECT_EQ(names(Physics::overlapBox({0, 0, 0}, {0.45f, 0.1f, 0.45f}, Quaternion::identity(), all)), "");
    // The size given is half extents. Square on, the box ends at 0.45, short of the surfaces at
    // 0.5; turned 45 degrees, its corners reach 0.45 x 1.414, about 0.64, which takes in hole and
    // rock but not gate at 0.8.
    EXPECT_EQ(names(Physics::overlapBox({0, 0, 0}, {0.45f, 0.1f, 0.45f}, Quaternion::euler(0, 45, 0), all)),
              "hole rock ");
}

TEST_F(PhysicsQuery, ChangesMadeJustBeforeAQueryAreSeenByIt) {
    const uint32_t blocking = Layers::mask({"MapGimmick", "Obstacle"});
    EXPECT_FALSE(Physics::checkSphere({}, 1, blocking));

    auto added = place<SphereCollider>("added", "Obstacle", {0, 0, 0});
    EXPECT_TRUE(Physics::checkSphere({}, 1, blocking));

    added->transform().setPosition({5, 0, 0});
    EXPECT_FALSE(Physics::checkSphere({}, 1, blocking));
    EXPECT_TRUE(Physics::checkSphere({5, 0, 0}, 1, blocking));

    added->setRadius(4);
    // Radius 4 around x 5 begins at x 1, just where the query sphere ends: touching counts as
    // overlap.
    EXPECT_TRUE(Physics::checkSphere({}, 1, blocking));

    // A generator moves to a layer the enemies do not look at.
    added->gameObject().setLayer(Layers::fromName("Generator"));
    EXPECT_FALSE(Physics::checkSphere({}, 1, blocking));
    EXPECT_TRUE(Physics::checkSphere({}, 1, Layers::mask({"Generator"})));

    // A collider on a child follows its parent's placement and scale.
    auto parent = GameObject::create("parent");
    parent->setLayer(Layers::fromName("Hole"));
    parent->transform().setPosition({0, 0, 20});
    parent->transform().setLocalScale({3, 3, 3});
    auto child = GameObject::create("child", &parent->transform());
    child->setLayer(Layers::fromName("Hole"));
    child->transform().setLocalPosition({1, 0, 0});
    child->addComponent<SphereCollider>()->setRadius(0.5f);
    // The child's world x is 1 x 3 = 3 and its radius 0.5 x 3 = 1.5, so a ray coming from x 10
    // meets it at 4.5.
    auto hit = Physics::raycast({10, 0, 20}, {-1, 0, 0}, 100, Layers::mask({"Hole"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 3 + 1.5f, 1e-3f);
}

// A query brings only what it can see up to date; what others left behind is found where it is now.
TEST_F(PhysicsQuery, QueriesOnOtherLayersLeaveNothingStale) {
    const uint32_t obstacles = Layers::mask({"Obstacle"}), generators = Layers::mask({"Generator"});
    auto rock = place<SphereCollider>("rock", "Obstacle", {0, 0, 0});
    auto gen = place<SphereCollider>("gen", "Generator", {10, 0, 0});
    // Both layers are queried once first, so the edits below change colliders that queries have
    // already taken in.
    EXPECT_TRUE(Physics::checkSphere({}, 1, obstacles));
    EXPECT_TRUE(Physics::checkSphere({10, 0, 0}, 1, generators));

    rock->transform().setPosition({5, 0, 0});
    rock->setRadius(0.5f);
    EXPECT_FALSE(Physics::checkSphere({5, 0, 0}, 1, generators));
    EXPECT_FALSE(Physics::checkSphere({}, 1, obstacles));
    // The query sphere begins at 5.4 and the moved rock ends at 5.5, so only the new place and
    // radius give a hit.
    EXPECT_TRUE(Physics::checkSphere({5.9f, 0, 0}, 0.5f, obstacles));

    // Switched onto a layer, and off it again, while only other layers were asked about.
    gen->gameObject().setLayer(Layers::fromName("Obstacle"));
    EXPECT_FALSE(Physics::checkSphere({}, 1, Layers::mask({"Hole"})));
    EXPECT_TRUE(Physics::checkSphere({10, 0, 0}, 1, obstacles));
    gen->gameObject().setLayer(Layers::fromName("Generator"));
    gen->transform().setPosition({20, 0, 0});
    EXPECT_FALSE(Physics::checkSphere({10, 0, 0}, 1, Layers::mask({"Hole"})));
    // Neither the old place nor the new one may answer for obstacles, though gen was on that layer
    // when last found.
    EXPECT_FALSE(Physics::checkSphere({10, 0, 0}, 1, obstacles));
    EXPECT_FALSE(Physics::checkSphere({20, 0, 0}, 1, obstacles));
    EXPECT_TRUE(Physics::checkSphere({20, 0, 0}, 1, generators));
}

}  // namespace
}  // namespace Braxo
