/*
 * Checks what instantiate() makes of live objects and of templates: which handles it redirects,
 * which hooks run inside the call, and where the copy ends up. The tests build small hierarchies,
 * copy them and compare the copy's components and transforms with the source. Where hook order
 * matters, Recorder components write to the shared journal; take() empties it, so each expectation
 * covers just the lines since the take() before. The last test runs a Lantern through its whole
 * life, frame by frame.
 */
#include "engine/scene/game_object.h"
#include "lantern.h"
#include "scene_fixture.h"

namespace Braxo::Testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(SceneTest, AClonesInnerLinksPointIntoTheCloneAndOuterOnesAreKept) {
    auto outside = GameObject::create("outside")->addComponent<Lantern>();
    auto root = GameObject::create("Lamp");
    root->transform().setLocalPosition({1, 2, 3});
    // Flame hangs under root and so is part of what gets copied, while the neighbour's object
    // stands apart; the two links on lamp cover both cases.
    auto flame = GameObject::create("Flame", &root->transform());
    auto lamp = root->addComponent<Lantern>();
    lamp->m_Fuse = 2;
    lamp->m_Flame = flame;
    lamp->m_Neighbour = outside;

    auto copy = instantiate(*root);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Lamp(Clone)");
    EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
    auto copied = copy->getComponent<Lantern>();
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, lamp);
    EXPECT_EQ(copied->m_Fuse, 2);
    ASSERT_EQ(copy->transform().childCount(), 1u);
    // Compares addresses, because a link still aimed at the original Flame would pass a check by
    // name.
    EXPECT_EQ(copied->m_Flame.get(), &copy->transform().child(0).gameObject());
    EXPECT_EQ(copied->m_Flame->name(), "Flame");  // children keep their names
    EXPECT_EQ(copied->m_Neighbour, outside);
}

TEST_F(SceneTest, ACloneIsCreatedInsideTheCallAndStartsLater) {
    auto original = recorded("A");
    step();
    // Drops the original's create, enable and first-frame lines, so what follows the copy comes
    // from the copy alone.
    take();
    auto copy = instantiate(original->gameObject());
    EXPECT_EQ(take(), (Lines{"A(Clone):create", "A(Clone):enable"}));
    step();
    // The clone's start comes before every update of the frame, even that of the older A. Its
    // label is empty, so its lines carry the object's name with the suffix.
    EXPECT_EQ(take(), (Lines{"A(Clone):start", "A:update", "A(Clone):update", "A:late", "A(Clone):late"}));
}

TEST_F(SceneTest, TemplatesRunNothingAndInactiveCopiesWaitForActivation) {
    std::shared_ptr<GameObject> shape = GameObject::createTemplate("T");
    auto r = shape->addComponent<Recorder>();
    r->m_Label = "T";
    auto inner = GameObject::create("inner", &shape->transform());
    inner->setActive(false);
    inner->addComponent<Recorder>()->m_Label = "inner";
    step();
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(shape->activeInHierarchy());

    auto copy = instantiate(*shape);
    // The label is a described field and is copied as "T", so these lines lack the "(Clone)" that
    // the object's name has.
    EXPECT_EQ(take(), (Lines{"T:create", "T:enable"}));  // the inactive child waits
    copy->transform().child(0).gameObject().setActive(true);
    EXPECT_EQ(take(), (Lines{"inner:create", "inner:enable"}));
    EXPECT_FALSE(GameObject::find("T"));  // the template is in no scene
    EXPECT_TRUE(GameObject::find("T(Clone)"));
}

TEST_F(SceneTest, InstantiateUnderAParentKeepsLocalOrWorldPlacement) {
    auto parent = GameObject::create("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    auto original = GameObject::create("thing");
    original->transform().setLocalPosition({1, 0, 0});

    // The local position is kept, so the parent's scale and offset apply: 10 + 2 * 1 = 12.
    auto local = instantiate(*original, &parent->transform());
    EXPECT_EQ(local->transform().position(), Vector3(12, 0, 0));
    // With true the world placement is kept instead: x stays 1, and the local scale becomes 1 / 2
    // = 0.5 to cancel the parent's.
    auto world = instantiate(*original, &parent->transform(), true);
    EXPECT_EQ(world->transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(world->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    auto placed = instantiate(*original, Vector3(0, 5, 0), Quaternion::identity(), &parent->transform());
    EXPECT_EQ(placed->transform().position(), Vector3(0, 5, 0));
}

TEST_F(SceneTest, TheStyleExampleBurnsForItsFuseAndTakesItsObjectAway) {
    auto flame = GameObject::create("Flame");
    flame->setActive(false);
    auto lantern = GameObject::create("Lantern")->addComponent<Lantern>();
    lantern->m_Flame = flame;
    lantern->m_Fuse = 0.5f;
    step();
    EXPECT_TRUE(flame->activeSelf());
    // The first frame lights the flame, and a fuse of 0.5 lasts 30 frames more. After 1 + 29
    // frames the lantern still lives; the next one ends it.
    step(29);
    EXPECT_TRUE(lantern);
    step();
    EXPECT_FALSE(lantern);

    // Without its flame the routine ends at the empty handle; the object stays.
    auto unlit = GameObject::create("Unlit")->addComponent<Lantern>();
    LogCapture log;
    // Longer than the 31 frames the lit lantern took, so a routine that had carried on would have
    // removed the object by now.
    step(40);
    EXPECT_TRUE(unlit);
    EXPECT_FALSE(unlit->m_BurntOut);
    EXPECT_TRUE(log.contains("Braxo.Testing.Lantern")) << log.text();
}

}  // namespace
}  // namespace Braxo::Testing
