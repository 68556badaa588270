// The asset store: opening checked bundles, loading once a path, unloading with or without the
// assets, freeing what nothing uses, the boot set and the kind loader hook.
#include <gtest/gtest.h>

#include "assets_fixture.h"
#include "bake/bundle_writer.h"
#include "engine/scene/game_object.h"

namespace Braxo::Testing {
namespace {

using StoreTest = AssetTest;

// Sources are listed under their baked names: beacon.yaml as beacon.prefab and harbour.yaml as
// harbour.scene. The atlas props/Icons gives two entries, a .png and an .asset, both in lower
// case.
TEST_F(StoreTest, ABundleListsItsLowerCasePathsAndKinds) {
    Ref<LoadedBundle> props = openProps();
    EXPECT_EQ(props->name(), "props");
    EXPECT_EQ(store.find("props"), props);
    std::vector<std::string> paths = props->assetPaths();
    for (const char* path : {"assets/props/beacon.prefab", "assets/props/harbour.scene",
                             "assets/props/notes.txt", "assets/props/icons.png", "assets/props/icons.asset"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
    // Paths are stored in lower case, yet a question in capitals finds the same entry.
    EXPECT_EQ(props->kindOf("ASSETS/PROPS/NOTES.TXT"), AssetKind::Text);
    EXPECT_FALSE(props->load("assets/props/none.txt"));
}

// Two users that fetch one file each get the one open copy; it stays open, its assets alive, until
// the last of them lets go, and its assets outlive it when any of them let go keeping them.
TEST_F(StoreTest, TheSameFileOpenedTwiceIsSharedUntilBothLetGo) {
    struct Case {
        // assetsLive is true when either user keeps the assets, whichever of them lets go last.
        bool firstKeeps, secondKeeps, assetsLive;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.firstKeeps) + std::to_string(c.secondKeeps));
        Ref<LoadedBundle> first = openProps();
        Ref<TextAsset> notes = first->load<TextAsset>("assets/props/notes.txt");
        std::string error;
        Ref<LoadedBundle> second = store.open(BakedContent::get().props(), error);
        ASSERT_TRUE(second) << error;
        // Opening the same bytes again returns the bundle already open and adds a share to it, so
        // each open needs an unload of its own.
        EXPECT_EQ(second, first);
        EXPECT_EQ(store.bundles().size(), 1u);
        EXPECT_EQ(second->load<TextAsset>("assets/props/notes.txt"), notes) << "assets of a path once";

        // The argument of unload says whether the assets go too, hence the negation of "keeps".
        first->unload(!c.firstKeeps);
        EXPECT_TRUE(second && notes) << "still open for the other";
        second->unload(!c.secondKeeps);
        EXPECT_FALSE(store.find("props"));
        // In the case {true, false, true} the last unload asks for the assets to go, but the first
        // user's wish to keep them still wins.
        EXPECT_EQ(static_cast<bool>(notes), c.assetsLive);
        // Clears the kept assets so the next case starts from an empty store. The notes handle
        // does not hold them back, since a Ref does not own its object.
        store.freeUnreferenced();
    }
}

// The bundle name is the same but the bytes differ, so this is neither a second share nor a
// replacement.
TEST_F(StoreTest, ADifferentFileOfAnOpenBundlesNameIsRefused) {
    Ref<LoadedBundle> props = openProps();
    std::string error;
    std::string other = "another file";
    std::vector<Bake::BundleItem> items = {
        {"assets/props/notes.txt", AssetKind::Text, {other.begin(), other.end()}, true}};
    EXPECT_FALSE(store.open(Bake::writeBundle("props", {}, std::move(items)), error));
    EXPECT_NE(error.find("'props'"), std::string::npos) << error;
    // Had the refused open added a share, this single unload would leave the bundle open and the
    // handle below would still read true.
    props->unload(true);
    EXPECT_FALSE(props) << "the refused file took no share in it";
}

TEST_F(StoreTest, ADamagedBundleIsRefusedWithAReason) {
    std::vector<std::uint8_t> good = BakedContent::get().props();
    std::vector<std::uint8_t> flipped = good;
    // Changes a single bit in the middle of the file and leaves its length as it was, so a check
    // of the size alone would not notice.
    flipped[flipped.size() / 2] ^= 0x40;
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 3);
    // Three kinds of damage: a changed byte, a file three bytes short, and no bytes at all. Each
    // must give a reason, and none may leave a bundle behind in the store.
    for (const auto& bytes : {flipped, cut, std::vector<std::uint8_t>()}) {
        std::string error;
        EXPECT_FALSE(store.open(bytes, error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(store.bundles().empty());
}

TEST_F(StoreTest, UnloadingWithTheAssetsLeavesEveryHandleReadingNone) {
    Ref<LoadedBundle> props = openProps();
    Ref<TextAsset> notes = props->load<TextAsset>("assets/props/notes.txt");
    // A template is an asset like the text, so its handle too must read none after the unload.
    Ref<GameObject> beacon = props->load<GameObject>("assets/props/beacon.prefab");
    ASSERT_TRUE(notes && beacon);
    props->unload(true);
    EXPECT_FALSE(props);
    EXPECT_FALSE(notes);
    EXPECT_FALSE(beacon);
    EXPECT_FALSE(store.find("props"));
    // The helper has its own check that the open succeeds, so the returned handle is not needed.
    openProps();  // the name is free again
}

TEST_F(StoreTest, AssetsKeptPastTheirBundleLastUntilNothingUsesThem) {
    Ref<LoadedBundle> props = openProps();
    Ref<TextAsset> notes = props->load<TextAsset>("assets/props/notes.txt");
    // A Ref alone does not keep an asset alive. lock gives an owning pointer, which holds the
    // notes until it is reset below.
    std::shared_ptr<TextAsset> heldNotes = notes.lock();
    Ref<GameObject> beacon = props->load<GameObject>("assets/props/beacon.prefab");  // links to notes
    Ref<DataAsset> tuning = props->load<DataAsset>("assets/props/tuning.asset");
    props->unload(false);
    EXPECT_FALSE(props);
    ASSERT_TRUE(notes && beacon && tuning);

    // A live object that links to the template keeps it, and the template keeps what it links to.
    Ref<GameObject> spawner = GameObject::create("Spawner");
    Ref<Beacon> keeper = spawner->addComponent<Beacon>();
    // The link from a component of a live object is what makes the template count as used.
    keeper->m_Muzzle = beacon;
    // With the owning pointer gone, the notes depend on the chain from spawner to beacon to notes.
    heldNotes.reset();
    // The one freed asset is tuning, to which nothing links.
    EXPECT_EQ(store.freeUnreferenced(), 1u);
    EXPECT_FALSE(tuning);
    EXPECT_TRUE(beacon && notes);

    destroyImmediate(Ref<Object>(spawner));
    // Without the spawner nothing links to the beacon, and the notes were held just by the beacon.
    // Both go in one call, so the count is 2 and no second pass is needed.
    EXPECT_EQ(store.freeUnreferenced(), 2u);
    EXPECT_FALSE(beacon);
    EXPECT_FALSE(notes);
}

TEST_F(StoreTest, UnusedAssetsOfAnOpenBundleAreMadeAgainWhenAskedFor) {
    Ref<LoadedBundle> props = openProps();
    Ref<TextAsset> notes = props->load<TextAsset>("assets/props/notes.txt");
    // Nothing but a Ref points to the notes, so they are freed although their bundle is still
    // open. The bundle can then make them again from its bytes.
    store.freeUnreferenced();
    EXPECT_FALSE(notes);
    Ref<TextAsset> again = props->load<TextAsset>("assets/props/notes.txt");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), "keep the wick dry");
}

TEST_F(StoreTest, BuiltInResourcesAreFoundByPathWithoutExtension) {
    std::string error;
    ASSERT_TRUE(store.openBootSet(BakedContent::get().boot(), error)) << error;
    // The path may leave out the assets/resources/ prefix or carry it, in any letter case, but
    // must not have the extension.
    for (const char* path : {"Text/Greeting", "text/GREETING", "assets/resources/text/greeting"}) {
        Ref<TextAsset> greeting = store.loadBuiltIn<TextAsset>(path);
        ASSERT_TRUE(greeting) << path;
        EXPECT_EQ(greeting->text(), "hello");
    }
    // A path with the extension, a folder, and a type that does not match the asset all give none.
    EXPECT_FALSE(store.loadBuiltIn("Text/Greeting.txt"));
    EXPECT_FALSE(store.loadBuiltIn("Text"));
    EXPECT_FALSE(store.loadBuiltIn<GameObject>("Text/Greeting"));
    // Three bytes are no bundle, so opening a boot set from them must fail too.
    EXPECT_FALSE(store.openBootSet(std::vector<std::uint8_t>{1, 2, 3}, error));
}

TEST_F(StoreTest, ARegisteredLoaderGivesTheSpritesOfEveryAtlas) {
    // Loaders are registered for the whole program, not for one store. The original is saved here
    // so that the new one can call it and the test can put it back.
    AssetLoader sheets = assetLoader(AssetKind::SpriteAtlas);
    registerAssetLoader(AssetKind::Texture, [](std::span<const std::uint8_t> bytes, AssetLoadContext&) {
        return makeObject<TextAsset>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    });
    // Wraps the saved loader, which is captured by value: it makes the atlas first, then a named
    // part is added for each sprite rect. If the result is no sprite sheet, the cast gives null
    // and no parts are added.
    registerAssetLoader(AssetKind::SpriteAtlas,
                        [sheets](std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
                            std::shared_ptr<Object> atlas = sheets(bytes, context);
                            if (auto* sheet = dynamic_cast<SpriteSheetAsset*>(atlas.get()))
                                for (const SpriteRect& sprite : sheet->sheet().sprites) {
                                    auto part = makeObject<TextAsset>();
                                    part->setName(sprite.name);
                                    context.addPart(sprite.name, part);
                                }
                            return atlas;
                        });
    Ref<LoadedBundle> props = openProps();
    // Asks for the sprites while the replaced loaders are still in place, since it is this call
    // that has the atlas loaded.
    std::vector<AssetPart> sprites = props->sprites();
    // Restored ahead of the checks, because a failing ASSERT leaves the test early and the
    // replaced loaders would then reach later tests.
    registerAssetLoader(AssetKind::SpriteAtlas, sheets);
    registerAssetLoader(AssetKind::Texture, nullptr);

    std::vector<std::string> names;
    for (const AssetPart& sprite : sprites) names.push_back(sprite.name);
    // Sorted so that the check does not depend on the order in which the sprites are listed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"moon", "star"}));
    Ref<SpriteSheetAsset> sheet = props->load<SpriteSheetAsset>("assets/props/icons.asset");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->texture());
    // A part found through # must be the same object that sprites() listed. There are two sprites,
    // so if the first is not star, the second is.
    EXPECT_EQ(props->load("Assets/Props/Icons.asset#STAR"),
              sprites[0].name == "star" ? sprites[0].object : sprites[1].object);
}

}  // namespace
}  // namespace Braxo::Testing
