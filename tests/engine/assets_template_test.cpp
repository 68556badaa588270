// Templates and scenes baked by the real bake, loaded, copied and run.
#include <gtest/gtest.h>

#include "assets_fixture.h"
#include "bake/bundle_writer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"

namespace Braxo::Testing {
namespace {

using TemplateTest = AssetTest;

// Passing the two iterators picks the vector's range constructor, so each character becomes one
// byte. The view of a literal stops before the terminating zero, so the entry holds the text
// alone.
std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_F(TemplateTest, CopiesOfATemplateHaveItsFieldsPlacementAndLinksIntoThemselves) {
    Ref<LoadedBundle> props = openProps();
    Ref<GameObject> beacon = props->load<GameObject>("Assets/Props/Beacon.prefab");
    ASSERT_TRUE(beacon);
    // The two paths differ in letter case, so finding the same object also shows that the lookup
    // ignores case.
    EXPECT_EQ(beacon, props->load("assets/props/beacon.prefab"));  // one object a path
    EXPECT_FALSE(beacon->activeInHierarchy());                     // nothing in a template runs

    Ref<GameObject> holder = GameObject::create("Holder");
    // The holder stands away from the origin so that a mistaken placement shows. The template's
    // (1, 2, 3) must stay local to the parent, which puts each copy at (11, 2, 3) in the world.
    holder->transform().setLocalPosition({10, 0, 0});
    Ref<GameObject> first = instantiate(*beacon, &holder->transform());
    Ref<GameObject> second = instantiate(*beacon, &holder->transform());
    for (const Ref<GameObject>& copy : {first, second}) {
        SCOPED_TRACE(copy->name());
        EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
        EXPECT_NEAR(copy->transform().localEulerAngles().z, 90, 1e-3);
        Ref<Beacon> b = copy->getComponent<Beacon>();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->m_Range, 2.5f);
        EXPECT_EQ(b->m_Offset, Vector3(4, 5, 6));
        Transform* muzzle = copy->transform().find("Body/Muzzle");
        ASSERT_TRUE(muzzle);
        // Addresses are compared, not names: a link still pointing at the template's own muzzle
        // would have the right name and values, and only the identity tells it apart.
        EXPECT_EQ(b->m_Muzzle.get(), &muzzle->gameObject());
        EXPECT_EQ(muzzle->localPosition(), Vector3(0, 0, 2));
        // The nested template, its parameter applied, found by the node's name.
        Transform* glow = copy->transform().find("m_Glow");
        ASSERT_TRUE(glow);
        // This link is to a component inside the nested template, where m_Muzzle is to an object,
        // so both sorts of reference have to be moved over to the copy.
        EXPECT_EQ(b->m_Glow.get(), glow->gameObject().getComponent<Glow>().get());
        EXPECT_EQ(b->m_Glow->m_Size, 3.0f);
        EXPECT_EQ(glow->localScale(), Vector3(3, 3, 3));
        ASSERT_TRUE(b->m_Notes);
        EXPECT_EQ(b->m_Notes->text(), "keep the wick dry");
        EXPECT_EQ(b->m_OnLit.method, "OnLit");
    }
    EXPECT_NE(first->getComponent<Beacon>()->m_Muzzle, second->getComponent<Beacon>()->m_Muzzle);

    // The handler calls the method by name in the copy it belongs to.
    first->getComponent<Beacon>()->Light();
    Ref<Signal> firstSignal = first->transform().find("Body")->gameObject().getComponent<Signal>();
    Ref<Signal> secondSignal = second->transform().find("Body")->gameObject().getComponent<Signal>();
    EXPECT_EQ(firstSignal->m_Calls, 1);
    EXPECT_EQ(firstSignal->m_Last, 7);
    // The two copies hang under the same holder and have the same paths inside, so a handler that
    // looked up its target from anywhere but its own copy could reach the wrong Signal.
    EXPECT_EQ(secondSignal->m_Calls, 0);

    // A widget's event takes handlers as its authored calls, bound to the component with the method.
    second->getComponent<Button>()->onClick().invoke();
    EXPECT_EQ(secondSignal->m_Calls, 2);  // once by the click, once by the beacon it lit
    EXPECT_EQ(firstSignal->m_Calls, 1);
    EXPECT_FALSE(log.contains("error")) << log.text();
}

TEST_F(TemplateTest, ASceneLoadsAsCopiesOfItsRootsWithLinksBetweenThem) {
    // The returned reference is dropped here, yet the scene is found by its bare name below, so
    // loading it does not depend on this test holding the bundle.
    openProps();
    // The builder is installed before the load is asked for, as it is what makes scene objects out
    // of the store's assets.
    AssetStore::installSceneBuilder(engine.scenes());
    auto operation = engine.scenes().load("Harbour");
    // Loading is not checked until a step has run. One step has to be enough to finish it, and the
    // log is printed if it was not.
    engine.step();
    ASSERT_TRUE(operation->done && !operation->failed) << log.text();

    std::vector<Ref<GameObject>> roots = engine.scenes().active().rootObjects();
    // An ASSERT, since the lines below index both roots and would read past the end of a shorter
    // list.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Camera");
    EXPECT_EQ(roots[1]->name(), "World");
    Ref<GameObject> lighthouse = GameObject::find("/World/Lighthouse");
    ASSERT_TRUE(lighthouse);
    Ref<Beacon> beacon = lighthouse->getComponent<Beacon>();
    // The camera is a root of its own, outside the tree that holds the beacon. The link can hold
    // only if references are resolved across all the copied roots and not within each one alone.
    EXPECT_EQ(beacon->m_Camera, roots[0]);
    EXPECT_EQ(beacon->m_Muzzle.get(), &lighthouse->transform().find("Body/Muzzle")->gameObject());
    EXPECT_FALSE(log.contains("error")) << log.text();

    engine.scenes().load("no such scene");
    engine.step();
    EXPECT_TRUE(log.contains("no such scene"));
    // The very same object is still found, so a load that fails neither unloads nor rebuilds the
    // scene that was active.
    EXPECT_EQ(GameObject::find("/World/Lighthouse"), lighthouse);
}

TEST_F(TemplateTest, UnknownClassesFieldsAndTargetsAreLoggedWithTheAssetPath) {
    std::vector<Bake::BundleItem> items;
    // Each oddity here has its own message to look for below: a class that does not exist, a field
    // the class lacks, a link and a handler target that lead nowhere, an unknown key on a child,
    // and two values of the wrong type.
    items.push_back({"assets/odd.prefab", AssetKind::Template, bytesOf(R"({"kind": "template", "object": {
        "name": "Odd",
        "components": [{"class": "Braxo.Testing.Missing"},
                       {"class": "Braxo.Testing.Beacon", "m_Range": 4, "m_Colour": 1, "m_Muzzle": "Nowhere",
                        "m_OnLit": {"method": "OnLit", "target": "Gone"}}],
        "children": [{"name": "Kid", "flavour": "sour"}, {"name": "Odd2", "active": 3, "layer": "top"}]}})"),
                     true});
    std::string error;
    Ref<LoadedBundle> bundle = store.open(Bake::writeBundle("odd", {}, std::move(items)), error);
    ASSERT_TRUE(bundle) << error;
    Ref<GameObject> odd = bundle->load<GameObject>("assets/odd.prefab");
    ASSERT_TRUE(odd);  // what is known still loads
    // m_Range sits in the same component as the unknown m_Colour and the broken links, so one bad
    // entry does not cost its neighbours their values.
    EXPECT_EQ(odd->getComponent<Beacon>()->m_Range, 4.0f);
    for (const char* named :
         {"assets/odd.prefab", "Braxo.Testing.Missing", "m_Colour", "Nowhere", "Gone", "flavour",
          "active of 'Odd2' must be true or false", "layer of 'Odd2' must be a whole number"})
        EXPECT_TRUE(log.contains(named)) << named << " in\n" << log.text();
    // activeSelf is asked because activeInHierarchy is false throughout a template, whatever the
    // object's own flag says.
    EXPECT_TRUE(odd->transform().find("Odd2")->gameObject().activeSelf());  // the wrong value is left out
}

// An entry of a kind that no loader reads loads as nothing, and the log names the kind.
TEST_F(TemplateTest, AnEntryOfAKindWithoutALoaderLoadsAsNothing) {
    // Loaders are registered through free functions and not in this test's store, so the change
    // reaches beyond the test. The old one is kept here and registered again after the load, or
    // later tests in this process would find no font loader.
    const AssetLoader kept = assetLoader(AssetKind::Font);
    // An empty loader counts as none, which gives an entry of a known kind that nothing can read.
    registerAssetLoader(AssetKind::Font, {});
    std::vector<Bake::BundleItem> items;
    items.push_back({"assets/face.ttf", AssetKind::Font, bytesOf("not a font"), true});
    std::string error;
    Ref<LoadedBundle> bundle = store.open(Bake::writeBundle("faces", {}, std::move(items)), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_FALSE(bundle->load("assets/face.ttf"));
    registerAssetLoader(AssetKind::Font, kept);
    EXPECT_TRUE(log.contains("faces: assets/face.ttf: no loader for font entries")) << log.text();
}

TEST_F(TemplateTest, AnAuthoredCallPassesAnObjectOfTheTemplateOrTheComponentItsMethodTakes) {
    std::vector<Bake::BundleItem> items;
    // The button makes three calls on Body, in this order: Aim with Lamp, Hold with Lamp, Aim with
    // Body. Lamp has a Glow and Body has none, so the same method gets one argument that fits and
    // one that does not.
    items.push_back({"assets/panel.prefab", AssetKind::Template, bytesOf(R"({"kind": "template", "object": {
        "name": "Panel",
        "components": [{"class": "Braxo.Button", "onClick": [
            {"method": "Aim", "target": "Body", "args": [{"object": "Lamp"}]},
            {"method": "Hold", "target": "Body", "args": [{"object": "Lamp"}]},
            {"method": "Aim", "target": "Body", "args": [{"object": "Body"}]}]}],
        "children": [{"name": "Body", "components": [{"class": "Braxo.Testing.Signal"}]},
                     {"name": "Lamp", "components": [{"class": "Braxo.Testing.Glow"}]}]}})"),
                     true});
    items.push_back({"assets/wrong.prefab", AssetKind::Template, bytesOf(R"({"kind": "template", "object": {
        "name": "Wrong",
        "components": [{"class": "Braxo.Button", "onClick": {"method": "Aim", "args": [{"thing": "Lamp"}]}}]}})"),
                     true});
    std::string error;
    Ref<LoadedBundle> bundle = store.open(Bake::writeBundle("panel", {}, std::move(items)), error);
    ASSERT_TRUE(bundle) << error;
    // The call is made on a copy, since nothing in the template itself runs.
    Ref<GameObject> panel = instantiate(*bundle->load<GameObject>("assets/panel.prefab"));
    ASSERT_TRUE(panel) << log.text();
    Ref<Signal> signal = panel->transform().find("Body")->gameObject().getComponent<Signal>();
    GameObject& lamp = panel->transform().find("Lamp")->gameObject();
    EXPECT_FALSE(log.contains("error")) << log.text();

    // The last call names an object without the component its method takes.
    panel->getComponent<Button>()->onClick().invoke();
    // All three calls count. The first Aim sets m_Aimed to the lamp's Glow, Hold keeps the lamp
    // itself, and the last Aim passes nothing, which empties m_Aimed again.
    EXPECT_EQ(signal->m_Calls, 3);
    EXPECT_EQ(signal->m_Held.get(), &lamp);
    EXPECT_FALSE(signal->m_Aimed);
    // Calls are numbered from 0 in authored order, so 2 is the Aim with Body. With it off, the
    // next click adds two calls, 3 + 2 = 5, and the Glow from the first Aim stays.
    panel->getComponent<Button>()->onClick().setPersistentEnabled(2, false);
    panel->getComponent<Button>()->onClick().invoke();
    EXPECT_EQ(signal->m_Calls, 5);
    EXPECT_EQ(signal->m_Aimed.get(), lamp.getComponent<Glow>().get());

    // This template is first loaded here, after the log was checked for errors. Its argument has
    // the key "thing" where "object" is expected: the template still loads, and the message shows
    // the right form.
    EXPECT_TRUE(bundle->load<GameObject>("assets/wrong.prefab"));
    EXPECT_TRUE(log.contains("{object: PATH}")) << log.text();
}

TEST_F(TemplateTest, DataRecordsAreReadIntoTheirClass) {
    Ref<DataAsset> data = openProps()->load<DataAsset>("assets/props/tuning.asset");
    ASSERT_TRUE(data) << log.text();
    std::shared_ptr<Tuning> tuning = data->record<Tuning>();
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->speed, 3);
    EXPECT_EQ(tuning->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(tuning->label, "quick");
    // Asking for a class other than the one the record was read into gives nothing, not a wrongly
    // cast pointer.
    EXPECT_FALSE(data->record<Glow>());
}

TEST(HandlerBinding, ReadsItsTargetAsAPathFromTheOwner) {
    Engine engine;
    Ref<GameObject> root = GameObject::create("Root");
    Ref<GameObject> a = GameObject::create("A", &root->transform());
    Ref<GameObject> b = GameObject::create("B", &a->transform());
    // A null expected value means that the path must find nothing. All paths start at A: "../A/B"
    // climbs to Root and comes down again, "../.." climbs past the top and fails, and a leading
    // slash starts from the scene's roots, whose own name comes first. Single dots and the empty
    // path stay where they are.
    struct Case {
        const char* path;
        GameObject* expected;
    } cases[] = {{"", a.get()},         {".", a.get()},       {"..", root.get()}, {"B", b.get()},
                 {"../A/B", b.get()},   {"/Root/A", a.get()}, {"C", nullptr},     {"../..", nullptr},
                 {"/Root", root.get()}, {"./B/.", b.get()}};
    for (const Case& c : cases) EXPECT_EQ(findRelative(*a, c.path).get(), c.expected) << c.path;

    // The three strings are the target path, the method and the argument as text. The text decides
    // the type: 12 reads as an integer, a quoted word as a string without its quotes, and no text
    // as no value.
    HandlerBinding binding{"B", "OnLit", "12"};
    EXPECT_EQ(binding.argumentValue(), Value(int64_t{12}));
    EXPECT_EQ((HandlerBinding{"", "m", "\"text\""}.argumentValue()), Value("text"));
    EXPECT_TRUE(HandlerBinding{}.argumentValue().isNone());
    LogCapture log;
    EXPECT_FALSE(binding.invoke(*a));  // B has no component with the method
    Ref<Signal> signal = b->addComponent<Signal>();
    EXPECT_TRUE(binding.invoke(*a));
    // A value given by the caller takes the place of the authored 12, so m_Last ends at 5. The
    // failed attempt before the Signal was added is not among the two calls.
    EXPECT_TRUE(binding.invoke(*a, Value(5)));
    EXPECT_EQ(signal->m_Calls, 2);
    EXPECT_EQ(signal->m_Last, 5);
    EXPECT_TRUE(log.contains("OnLit"));
}

}  // namespace
}  // namespace Braxo::Testing
