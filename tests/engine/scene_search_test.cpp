#include "engine/scene/game_object.h"
#include "scene_fixture.h"

namespace Braxo::Testing {
namespace {

class Marker : public Recorder {
    BRAXO_OBJECT(Marker, Recorder)
  public:
    static void describe(Type<Marker>&) {}
};

// root(Recorder) -> a(Marker) -> a1(Marker, inactive) ; root -> b(Marker) -> b1(Marker)
class SearchTest : public SceneTest {
  protected:
    SearchTest() {
        root = GameObject::create("root");
        root->addComponent<Recorder>()->m_Label = "root";
        a = child("a", *root);
        a1 = child("a1", *a);
        a1->setActive(false);
        b = child("b", *root);
        b1 = child("b1", *b);
    }
    Ref<GameObject> child(const char* name, GameObject& parent) {
        auto o = GameObject::create(name, &parent.transform());
        o->addComponent<Marker>()->m_Label = name;
        return o;
    }
    static std::vector<std::string> labels(const std::vector<Ref<Recorder>>& found) {
        std::vector<std::string> out;
        for (auto& r : found) out.push_back(r->m_Label);
        return out;
    }
    Ref<GameObject> root, a, a1, b, b1;
};

TEST_F(SearchTest, SelfFirstThenDepthFirstInChildOrder) {
    using L = std::vector<std::string>;
    EXPECT_EQ(labels(root->getComponentsInChildren<Recorder>()), (L{"root", "a", "b", "b1"}));
    EXPECT_EQ(labels(root->getComponentsInChildren<Recorder>(true)), (L{"root", "a", "a1", "b", "b1"}));
    EXPECT_EQ(root->getComponentInChildren<Marker>()->m_Label, "a");
    EXPECT_EQ(b->getComponentInChildren<Marker>()->m_Label, "b");  // "under b" includes b
    EXPECT_FALSE(a1->getComponentInChildren<Marker>());
    EXPECT_EQ(a1->getComponentInChildren<Marker>(true)->m_Label, "a1");
    EXPECT_EQ(b1->getComponentInParent<Recorder>()->m_Label, "b1");
    EXPECT_EQ(b1->getComponentInParent<Marker>()->m_Label, "b1");
    EXPECT_FALSE(root->getComponent<Marker>());  // is-a: a Recorder is no Marker
    std::vector<Ref<Recorder>> everywhere;
    for (auto& c : findComponents(typeOf<Marker>())) everywhere.push_back(c.as<Recorder>());
    EXPECT_EQ(labels(everywhere), (L{"a", "b", "b1"}));
}

TEST_F(SearchTest, FindByNameAndPathSeesActiveObjectsOnly) {
    EXPECT_EQ(GameObject::find("b1"), b1);
    EXPECT_EQ(GameObject::find("/root/b/b1"), b1);
    EXPECT_EQ(GameObject::find("root/b"), b);
    EXPECT_FALSE(GameObject::find("a1"));
    EXPECT_FALSE(GameObject::find("/root/a/a1"));
    EXPECT_FALSE(GameObject::find("/root/missing"));
    EXPECT_EQ(root->transform().find("a/a1"), &a1->transform());  // a relative path sees all
    EXPECT_EQ(root->transform().find("b/b1/none"), nullptr);
}

TEST_F(SearchTest, ReparentingKeepsWorldOrLocalPlacementAndOrder) {
    b->transform().setLocalPosition({5, 0, 0});
    a->transform().setLocalScale({0, 1, 1});
    b1->transform().setLocalPosition({1, 0, 0});
    b1->transform().setParent(&a->transform());
    EXPECT_EQ(b1->transform().parent(), &a->transform());
    EXPECT_EQ(b1->transform().siblingIndex(), 1);     // appended after a1
    EXPECT_EQ(b1->transform().localPosition().x, 1);  // a scale of 0 keeps the local value
    EXPECT_FALSE(std::isnan(b1->transform().position().x));
    a->transform().setLocalScale({1, 1, 1});
    b1->transform().setParent(&b->transform(), false);
    EXPECT_EQ(b1->transform().position(), Vector3(6, 0, 0));
    b1->transform().setParent(&root->transform());
    EXPECT_EQ(b1->transform().position(), Vector3(6, 0, 0));
    b1->transform().setAsFirstSibling();
    EXPECT_EQ(&root->transform().child(0), &b1->transform());
    EXPECT_THROW(root->transform().child(9), std::out_of_range);
    LogCapture log;
    root->transform().setParent(&b1->transform());  // into its own descendant: refused
    EXPECT_EQ(root->transform().parent(), nullptr);
}

// Moves and turns in an object's own frame or the world's, worked out by hand for a parent turned a
// quarter about y (which takes +z to +x), and children let go where they stand.
TEST_F(SearchTest, MovesAndTurnsInTheOwnOrTheWorldFrameAndChildrenLetGoWhereTheyStand) {
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-5f; };
    Transform &r = root->transform(), &tb = b->transform(), &tb1 = b1->transform();
    r.setLocalPosition({1, 0, 0});
    r.setLocalRotation(Quaternion::euler({0, 90, 0}));
    EXPECT_TRUE(near(tb.position(), {1, 0, 0}));
    tb.translate({0, 0, 1});  // forward in its own frame is +x in the world's
    EXPECT_TRUE(near(tb.position(), {2, 0, 0}));
    EXPECT_TRUE(near(tb.localPosition(), {0, 0, 1}));
    tb.translate({0, 0, 1}, true);
    EXPECT_TRUE(near(tb.position(), {2, 0, 1}));
    EXPECT_TRUE(near(tb.inverseTransformDirection({1, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(
        near(tb.inverseTransformDirection(tb.transformDirection({0.3f, 0.5f, -2})), {0.3f, 0.5f, -2}));

    tb.lookAt(tb.position() + Vector3(0, 0, -3));
    EXPECT_TRUE(near(tb.transformDirection({0, 0, 1}), {0, 0, -1}));
    EXPECT_TRUE(near(tb.transformDirection({0, 1, 0}), {0, 1, 0}));
    const Quaternion turned = tb.rotation();
    tb.lookAt(tb.position());  // no direction to look in: left as it was
    EXPECT_EQ(tb.rotation(), turned);

    tb1.setLocalPosition({0, 0, 2});
    auto b2 = child("b2", *b);
    b2->transform().setLocalPosition({1, 0, 0});
    const Vector3 at1 = tb1.position(), at2 = b2->transform().position();
    EXPECT_TRUE(near(at1, {2, 0, -1}));  // two along the way it looks
    tb.detachChildren();
    EXPECT_EQ(tb.childCount(), 0u);
    EXPECT_EQ(tb1.parent(), nullptr);
    EXPECT_EQ(b2->transform().parent(), nullptr);
    EXPECT_TRUE(near(tb1.position(), at1));
    EXPECT_TRUE(near(b2->transform().position(), at2));
    EXPECT_TRUE(near(tb1.transformDirection({0, 0, 1}), {0, 0, -1}));  // it keeps its world turn too
}

// World matrices are worked out when read: whatever was read last, and in whatever order, a read
// must see every change above it made since.
TEST_F(SearchTest, TheWorldPlacementFollowsEveryChangeAboveItWhenRead) {
    Transform &r = root->transform(), &tb = b->transform(), &tb1 = b1->transform();
    b1->transform().setLocalPosition({0, 0, 1});
    EXPECT_EQ(tb1.position(), Vector3(0, 0, 1));
    const uint64_t stamp = tb1.worldStamp();
    a->transform().setLocalPosition({7, 0, 0});  // a sibling's branch moves: b1 stays as it was
    EXPECT_EQ(a1->transform().position(), Vector3(7, 0, 0));
    EXPECT_EQ(tb1.worldStamp(), stamp);
    tb1.setLocalPosition({0, 0, 1});  // the same value changes nothing
    EXPECT_EQ(tb1.worldStamp(), stamp);

    r.setLocalPosition({1, 0, 0});
    EXPECT_EQ(tb1.position(), Vector3(1, 0, 1));
    EXPECT_NE(tb1.worldStamp(), stamp);
    // Only the middle is read after the next move; the part below must still follow it.
    r.setLocalPosition({2, 0, 0});
    EXPECT_EQ(tb.position(), Vector3(2, 0, 0));
    EXPECT_EQ(tb1.position(), Vector3(2, 0, 1));
    tb.setLocalScale({2, 2, 2});
    r.setLocalRotation(Quaternion::euler({0, 90, 0}));
    EXPECT_LT((tb1.position() - Vector3(4, 0, 0)).magnitude(), 1e-5f);
    EXPECT_LT((tb1.transformPoint({0, 0, 1}) - Vector3(6, 0, 0)).magnitude(), 1e-5f);

    // A new parent, keeping the local placement: the world one is the new parent's.
    r.setLocalRotation(Quaternion::identity());
    r.setLocalPosition({});
    tb1.setParent(&a->transform(), false);
    EXPECT_EQ(tb1.position(), Vector3(7, 0, 1));
    a->transform().setLocalPosition({8, 0, 0});
    EXPECT_EQ(tb1.localToWorld().multiplyPoint3x4({}), Vector3(8, 0, 1));
    tb1.setParent(nullptr, false);
    EXPECT_EQ(tb1.position(), Vector3(0, 0, 1));
}

TEST_F(SearchTest, ActivatingAParentEnablesWhatItHides) {
    step();
    take();
    b->setActive(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"b:disable", "b1:disable"}));
    a1->transform().setParent(&b->transform());  // inactive under inactive: nothing
    b->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"b:enable", "b1:enable"}));
    a1->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"a1:enable"}));  // created when it was made
}

}  // namespace
}  // namespace Braxo::Testing
