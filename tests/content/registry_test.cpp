#include <gtest/gtest.h>

#include "content/asset_holders.h"
#include "content/icon_atlas.h"
#include "content/icon_manager.h"
#include "content/manager_steps.h"
#include "content/resources.h"
#include "content/version.h"
#include "content/www.h"
#include "content_fixture.h"
#include "core/game_manager.h"
#include "core/platform.h"
#include "core/sound/voice.h"
#include "engine/assets/asset_types.h"
#include "engine/device/system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"

namespace Braxo::Testing {
namespace {

using Sys::cResources;

class Registry : public ContentTest {
  protected:
    void startUp() {
        cResources::Startup();
        ASSERT_TRUE(frameUntil([] { return cResources::IsDoneStartup(); }));
    }
    bool loaded() {
        bool done = frameUntil([] { return !cResources::IsLoading(); });
        if (!done) ADD_FAILURE() << m_Log.text();
        return done;
    }
    // The game manager hosts the downloads and keeps the failed ones for its retry alert.
    // The one retry alert: it says why, and its button retries every failed download.
    void pressRetry() {
        ASSERT_TRUE(m_Alerts->waiting());
        EXPECT_EQ(m_Alerts->waiting()->title, "Error_Title");
        EXPECT_TRUE(m_Alerts->answer(0));
        frame();
    }
    Sys::mbGameManager& manager() {
        if (!Sys::mbGameManager::instance())
            GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
        return *Sys::mbGameManager::instance();
    }
};

TEST_F(Registry, RegistersEveryAssetOfABundleAndCountsSharedOnes) {
    serve("alpha",
          {{"assets/data/own.txt", AssetKind::Text, "a"}, {"assets/data/shared.txt", AssetKind::Text, "s"}});
    serve("beta", {{"assets/data/shared.txt", AssetKind::Text, "s"},
                   {"assets/data/other.txt", AssetKind::Text, "b"}});
    startUp();
    cResources::PreloadAssetBundles({"alpha", "beta"});
    ASSERT_TRUE(loaded());

    ASSERT_TRUE(cResources::IsRegistAssetBundle("alpha"));
    ASSERT_TRUE(cResources::Load<TextAsset>("Assets/Data/OWN.txt"));
    EXPECT_EQ(cResources::Instance().entry("assets/data/shared.txt")->ReferenceCount, 2);

    Ref<TextAsset> own = cResources::Load<TextAsset>("assets/data/own.txt");
    Ref<TextAsset> shared = cResources::Load<TextAsset>("assets/data/shared.txt");
    cResources::RemoveAssetBundle("alpha", true);
    EXPECT_FALSE(own) << "an asset no other bundle holds is destroyed";
    EXPECT_TRUE(shared);
    EXPECT_EQ(cResources::Instance().entry("assets/data/shared.txt")->ReferenceCount, 1);
    cResources::RemoveAssetBundle("beta", true);
    EXPECT_FALSE(shared);
    EXPECT_FALSE(cResources::Load("assets/data/shared.txt"));
    EXPECT_TRUE(m_Log.contains("Remove AssetBundle - No Registed") == false);
    cResources::RemoveAssetBundle("beta", true);
    EXPECT_TRUE(m_Log.contains("Remove AssetBundle - No Registed : beta"));
}

TEST_F(Registry, AsksOnceAndOnlyForWhatIsNotThere) {
    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    startUp();
    cResources::PreloadAssetBundles({"alpha", "alpha"});
    EXPECT_EQ(cResources::Instance().queued(), 1u);
    ASSERT_TRUE(loaded());
    cResources::PreloadAssetBundles({"alpha"});
    EXPECT_TRUE(cResources::IsLoading()) << "the buffer lives until the next frame";
    EXPECT_TRUE(loaded());
    EXPECT_EQ(requests("alpha"), 1);
}

TEST_F(Registry, StartsOneDownloadAFrameAndRegistersOnlyWhenIdle) {
    for (int i = 0; i < 12; ++i)
        serve("b" + std::to_string(i), {{"assets/b" + std::to_string(i) + ".txt", AssetKind::Text, "x"}});
    startUp();
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("b" + std::to_string(i));
    cResources::PreloadAssetBundles(names);
    size_t most = 0;
    for (int i = 0; i < 600 && cResources::IsLoading(); ++i) {
        size_t started = cResources::Instance().busySlots();
        size_t registered = cResources::Instance().registeredBundles().size();
        frame();
        size_t busy = cResources::Instance().busySlots();
        most = std::max(most, busy);
        EXPECT_LE(busy, started + 1) << "one new download a frame";
        size_t now = cResources::Instance().registeredBundles().size();
        EXPECT_LE(now, registered + 1) << "one registration a frame";
        if (now > registered)
            EXPECT_TRUE(busy == 0 && cResources::Instance().queued() == 0)
                << "registered while transfers ran";
    }
    EXPECT_LE(most, size_t(cResources::SLOT_COUNT));
    EXPECT_EQ(cResources::Instance().registeredBundles().size(), 12u);
}

TEST_F(Registry, KeysSpritesBesideTheirFileOrUnderTheBundle) {
    std::string png = picture(4, 4);
    serve("iunit0001",
          {{"assets/abresources/icon/unit/un0001.mat", AssetKind::Data, R"({"kind":"data","data":{}})"},
           {"assets/abresources/icon/unit/sheet.png", AssetKind::Texture, png},
           {"assets/abresources/icon/unit/sheet.asset", AssetKind::SpriteAtlas,
            sheet("assets/abresources/icon/unit/sheet.png", 4, 4, {"Un0001", "Extra"})}});
    startUp();
    cResources::PreloadAssetBundles({"iunit0001"});
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(cResources::Load<Sprite>("Assets/ABResources/Icon/Unit/un0001.spr"));
    EXPECT_TRUE(cResources::Load<Sprite>("iunit0001#extra"));
    EXPECT_TRUE(cResources::Load<Material>("Assets/ABResources/Icon/Unit/un0001.mat"));
}

// Each kind of per-id icon is asked for by its own bundle, and its material and sprite are then found
// at the paths that bundle holds.
TEST_F(Registry, EachKindOfIdIconLoadsFromItsOwnBundle) {
    using M = Common::cIconManager;
    struct Kind {
        void (*load)(int);
        Ref<Material> (*material)(int);
        Ref<Sprite> (*sprite)(int);
        std::string bundle, folder, stem;
    };
    const Kind kinds[] = {
        {M::LoadAccessoryIcon, M::GetAcccesoryIcon, M::GetAccessorySprite, "iaccessory0012", "accessory",
         "ac0012"},
        {M::LoadFollowerIcon, M::GetFollowerIcon, M::GetFollowerSprite, "ifollower0012", "follower",
         "fo0012"},
        {M::LoadEnemyIcon, M::GetEnemyIcon, M::GetEnemySprite, "ienemy0012", "enemy", "en0012"},
        {M::LoadBossIcon, M::GetBossIcon, M::GetBossSprite, "iboss0012", "boss", "bs0012"},
        {M::LoadUnitLargeIcon, M::GetUnitLargeIcon, M::GetUnitLargeSprite, "ihomeunit0012", "homeunit",
         "hu0012"},
        {M::LoadUnitIcon, M::GetUnitIcon, M::GetUnitSprite, "iunit0012", "unit", "un0012"},
    };
    std::string png = picture(4, 4);
    for (const Kind& kind : kinds) {
        const std::string dir = "assets/abresources/icon/" + kind.folder + "/";
        serve(kind.bundle,
              {{dir + kind.stem + ".mat", AssetKind::Data, R"({"kind":"data","data":{}})"},
               {dir + "sheet.png", AssetKind::Texture, png},
               {dir + "sheet.asset", AssetKind::SpriteAtlas, sheet(dir + "sheet.png", 4, 4, {kind.stem})}});
    }
    startUp();
    for (const Kind& kind : kinds) {
        EXPECT_FALSE(kind.material(12)) << kind.bundle << " before its download";
        kind.load(12);
        ASSERT_TRUE(loaded());
        EXPECT_TRUE(kind.material(12)) << kind.bundle;
        EXPECT_TRUE(kind.sprite(12)) << kind.bundle;
        EXPECT_EQ(requests(kind.bundle), 1);
    }
}

// A material item has no atlas icon, only one in a bundle of its own: the picture stays off, not
// a blank square, until the bundle it asked for is in, then shows the material's own icon; an item
// of any other kind, or a material whose bundle the manifest does not list, waits for nothing.
TEST_F(Registry, AMaterialItemsIconWaitsOffForItsOwnBundle) {
    using M = Common::cIconManager;
    using GM::eItemCategory;
    const std::string dir = "assets/abresources/icon/material/";
    std::string png = picture(4, 4);
    serve("imaterial0003",
          {{dir + "ma0003.mat", AssetKind::Data, R"({"kind":"data","data":{}})"},
           {dir + "sheet.png", AssetKind::Texture, png},
           {dir + "sheet.asset", AssetKind::SpriteAtlas, sheet(dir + "sheet.png", 4, 4, {"ma0003"})}});
    startUp();
    auto picture = GameObject::create("Icon")->addComponent<Picture>();
    EXPECT_TRUE(M::RequestMaterialItemIcon(eItemCategory::Coin, 0));
    EXPECT_TRUE(M::RequestMaterialItemIcon(eItemCategory::Material, 0));
    EXPECT_FALSE(M::RequestMaterialItemIcon(eItemCategory::Material, 3));
    EXPECT_TRUE(M::RequestMaterialItemIcon(eItemCategory::Material, 99));  // no such bundle to wait for
    M::PutItemIcon(picture.get(), eItemCategory::Material, 3);
    EXPECT_FALSE(picture->enabled());
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(M::RequestMaterialItemIcon(eItemCategory::Material, 3));
    M::PutItemIcon(picture.get(), eItemCategory::Material, 3);
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(picture->material().get(), M::GetMaterialIcon(3).get());
    EXPECT_TRUE(picture->sprite());
    EXPECT_EQ(requests("imaterial0003"), 1);
}

// An atlas is one for all: let go by another after a screen asked for it (a battle that frees the
// unit icons as the next screen comes in), nothing brings it back by itself, and a plain wait would
// last for ever. The wait's `Arrived` asks for it again, and only when it is neither in nor on its
// way.
TEST_F(Registry, AnAtlasLetGoAfterAScreenAskedForItIsAskedForAgainByItsWait) {
    serve("iatlas", {{"assets/atlas/icons.asset", AssetKind::Data,
                      R"({"kind":"data","data":{"class":"Braxo.Common.soIconAtlas","count":0,"icon":[]}})"}});
    startUp();
    Common::cIconAtlas atlas("iatlas", "assets/atlas/icons.asset");
    atlas.Download();
    EXPECT_FALSE(atlas.Arrived());
    ASSERT_TRUE(frameUntil([&] { return atlas.Arrived(); }));
    EXPECT_EQ(requests("iatlas"), 1) << "asked for again while on its way";

    atlas.Download();  // a screen asks while it is in: nothing to fetch
    atlas.Unload();    // and another lets it go
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(atlas.IsDownloaded());
    EXPECT_EQ(requests("iatlas"), 1);
    ASSERT_TRUE(frameUntil([&] { return atlas.Arrived(); }));
    EXPECT_TRUE(cResources::IsRegistAssetBundle("iatlas"));
}

TEST_F(Registry, ABundleReleasedWhileDownloadingIsThrownAwayUnlessAskedForAgain) {
    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    serve("beta", {{"assets/b.txt", AssetKind::Text, "b"}});
    startUp();
    cResources::PreloadAssetBundles({"alpha", "beta"});
    ASSERT_TRUE(frameUntil([] { return cResources::Instance().busySlots() == 2; }));
    cResources::RemoveAssetBundle("alpha", true);
    cResources::RemoveAssetBundle("beta", true);
    cResources::PreloadAssetBundles({"beta"});
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(cResources::IsRegistAssetBundle("alpha"));
    EXPECT_TRUE(cResources::IsRegistAssetBundle("beta")) << "asked for again while it downloaded";
    EXPECT_EQ(requests("beta"), 1);
}

// Released and asked for again before it is registered (as two screens that share an atlas let it
// go and take it up in turn), a bundle is not fetched a second time: the copy on its way stays
// open until it is registered.
TEST_F(Registry, ABundleReleasedAndAskedForAgainOnItsWayIsFetchedOnce) {
    manager();
    serve("queued", {{"assets/q.txt", AssetKind::Text, "q"}});
    serve("buffered", {{"assets/b.txt", AssetKind::Text, "b"}});
    serve("slow", {{"assets/s.txt", AssetKind::Text, "s"}});
    startUp();

    SCOPED_TRACE("released while queued");
    cResources::PreloadAssetBundles({"queued"});
    cResources::RemoveAssetBundle("queued", true);
    cResources::PreloadAssetBundles({"queued"});
    EXPECT_EQ(cResources::Instance().queued(), 1u);
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(cResources::IsRegistAssetBundle("queued"));
    EXPECT_EQ(requests("queued"), 1);

    SCOPED_TRACE("released while it waits to be registered behind a stalled transfer");
    stall("slow", true);
    cResources::PreloadAssetBundles({"slow", "buffered"});
    ASSERT_TRUE(frameUntil([this] { return m_Log.contains("[cResources]downLoad Succeed : buffered"); }));
    ASSERT_FALSE(cResources::IsRegistAssetBundle("buffered"));
    cResources::RemoveAssetBundle("buffered", true);
    cResources::PreloadAssetBundles({"buffered"});
    EXPECT_EQ(cResources::Instance().queued(), 0u);
    for (int i = 0; i < 10; ++i) frame();
    stall("slow", false);
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(cResources::IsRegistAssetBundle("buffered"));
    EXPECT_TRUE(cResources::Load<TextAsset>("assets/b.txt"));

    EXPECT_FALSE(m_Log.contains("is open already")) << m_Log.text();
    EXPECT_EQ(manager().pendingRetries(), 0u);
    EXPECT_FALSE(m_Alerts->waiting());
}

TEST_F(Registry, ReleasesOf50MiBStartOneUnloadOfUnusedAssets) {
    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    serve("beta", {{"assets/b.txt", AssetKind::Text, "b"}});
    m_Sizes["alpha"] = 30 * 1024 * 1024;
    m_Sizes["beta"] = 20 * 1024 * 1024;
    publish();
    Sys::cVersion::Startup();
    ASSERT_TRUE(frameUntil([] { return Sys::cVersion::IsDoneStartup(); }));
    startUp();
    cResources::PreloadAssetBundles({"alpha", "beta"});
    ASSERT_TRUE(loaded());
    cResources::RemoveAssetBundle("alpha", true);
    EXPECT_EQ(cResources::Instance().unloadCount(), 0);
    EXPECT_EQ(cResources::Instance().removeSize(), 30 * 1024 * 1024);
    cResources::RemoveAssetBundle("beta", true);
    EXPECT_EQ(cResources::Instance().unloadCount(), 1);
    EXPECT_EQ(cResources::Instance().removeSize(), 0);
}

TEST_F(Registry, DependenciesComeAlongWithoutBeingAskedFor) {
    serve("base", {{"assets/base.txt", AssetKind::Text, "b"}});
    serve("top", {{"assets/top.txt", AssetKind::Text, "t"}}, {"base"});
    startUp();
    cResources::PreloadAssetBundles({"top"});
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(cResources::IsRegistAssetBundle("top"));
    EXPECT_EQ(requests("base"), 1) << "fetched once, with the bundle that needs it";
    EXPECT_TRUE(cResources::IsRegistAssetBundle("base"))
        << "kept, so that links into it resolve when the bundle that needs it is loaded";
}

// A sheet whose picture lives in the bundle it needs: its sprites resolve only when that bundle is
// registered, and still open, by the time the sheet loads.
TEST_F(Registry, ABundleLoadsOnlyOnceTheBundlesItNeedsAreThere) {
    serve("kit", {{"assets/kit/sheet.png", AssetKind::Texture, picture(4, 4)}});
    serve("top",
          {{"assets/top/sheet.asset", AssetKind::SpriteAtlas, sheet("assets/kit/sheet.png", 4, 4, {"Mark"})}},
          {"kit"});
    serve("late",
          {{"assets/late/sheet.asset", AssetKind::SpriteAtlas, sheet("assets/kit/sheet.png", 4, 4, {"Dot"})}},
          {"kit"});
    startUp();
    struct Case {
        const char* what;
        std::vector<std::string> asked;
        const char* sprite;
    };
    for (const Case& c : {Case{"the needed bundle asked for first", {"kit", "top"}, "top#mark"},
                          Case{"the needing bundle asked for first", {"top", "kit"}, "top#mark"},
                          Case{"the needed bundle already registered", {"late"}, "late#dot"}}) {
        SCOPED_TRACE(c.what);
        cResources::PreloadAssetBundles(c.asked);
        ASSERT_TRUE(loaded());
        Ref<Sprite> sprite = cResources::Load<Sprite>(c.sprite);
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->texture()) << "the picture of the bundle it needs";
        EXPECT_EQ(sprite->texture(), cResources::Load<Texture>("assets/kit/sheet.png"));
        EXPECT_FALSE(m_Log.contains("which neither the bundle nor an open bundle it needs holds"))
            << m_Log.text();
        if (std::string(c.what) != "the needed bundle asked for first") continue;
        // Released, everything goes; asked for again, the same files open afresh.
        cResources::RemoveAssetBundles({"top", "kit"}, true);
        EXPECT_FALSE(cResources::Load("assets/kit/sheet.png"));
        EXPECT_FALSE(cResources::IsRegistAssetBundle("kit"));
    }
    // Asked for again after its release, the kit came back from the bundle cache, whose transfer
    // ends inside its own start: its slot is free all the same.
    EXPECT_TRUE(cResources::IsRegistAssetBundle("kit"));
    EXPECT_EQ(cResources::Instance().busySlots(), 0u);
    EXPECT_FALSE(m_Alerts->waiting());
}

TEST_F(Registry, BuiltInPathsAreCutAtARealExtensionOnly) {
    EXPECT_FALSE(cResources::Load("Assets/Resources/Window/WINDOW_Loading"));
    EXPECT_FALSE(cResources::Load(""));
    EXPECT_TRUE(m_Log.contains("load : "));
}

// ---- failures: every one is offered for a retry, and a retry that works ends the wait

TEST_F(Registry, ABrokenBundleIsAFailedDownloadThatARetryMends) {
    manager();
    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    startUp();
    std::string good = "x";
    serveRaw("alpha", "not a bundle");
    cResources::PreloadAssetBundles({"alpha"});
    EXPECT_FALSE(cResources::IsFailedAssetBundle("alpha")) << "still on its way";
    ASSERT_TRUE(frameUntil([&] { return manager().pendingRetries() == 1; }));
    EXPECT_TRUE(cResources::IsLoading()) << "the slot stays busy until the retry";
    // Those who wait for it alone may learn that it will not come for now.
    EXPECT_TRUE(cResources::IsFailedAssetBundle("alpha"));
    EXPECT_TRUE(cResources::IsFailedAssetBundle("omega")) << "the manifest does not list it";
    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    pressRetry();
    EXPECT_FALSE(cResources::IsFailedAssetBundle("alpha")) << "retried";
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(cResources::IsRegistAssetBundle("alpha"));
    EXPECT_FALSE(cResources::IsFailedAssetBundle("alpha"));
}

// A mascot line preloaded for a screen whose download failed does not hold the screen while the
// retry alert waits, and a line played meanwhile ends unheard; once retried it is there.
TEST_F(Registry, AVoiceWhoseDownloadFailedIsNotWaitedFor) {
    Sys::nameContentSteps();  // the sounds load through the content, as the start-up names it
    manager();
    const std::string prefab = "assets/abresources/sound/voice/vo_zuze_home_0001.prefab";
    serve("pvoice0001", {{prefab, AssetKind::Text, "v"}});
    serveRaw("pvoice0001", "not a bundle");
    startUp();
    Sys::cVoice::PreloadZuze({1});
    EXPECT_FALSE(Sys::cVoice::IsDonePreload());
    ASSERT_TRUE(frameUntil([] { return Sys::cVoice::IsDonePreload(); }));
    EXPECT_EQ(manager().pendingRetries(), 1u);
    Sys::cVoice::PlayZuze(1);
    ASSERT_TRUE(frameUntil([] {
        Sys::cVoice::Update();
        return Sys::cVoice::activeCount() == 0;
    }));

    serve("pvoice0001", {{prefab, AssetKind::Text, "v"}});
    pressRetry();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(cResources::Load(prefab));
    Sys::cVoice::Unload();
}

// A download that a screen asked for fails into the screens' retry window, where the player can
// give it up: no alert comes beside that window. Giving it up lets go of everything on its way,
// which would only fail into the window one after the other; nothing of it is asked for again by
// itself (an atlas's wait, a retry offered meanwhile), and the next request, from a screen or the
// model cache, fetches it afresh.
TEST_F(Registry, ADownloadGivenUpLetsGoOfAllOnTheirWayUntilAskedForAgain) {
    manager();
    std::vector<std::shared_ptr<Sys::iRetryDownload>> offered;
    Sys::cManagerSteps::downloadFailed() = [&](const std::shared_ptr<Sys::iRetryDownload>& download) {
        if (!download->canGiveUp()) return false;
        offered.push_back(download);
        return true;
    };
    const char* atlasData =
        R"({"kind":"data","data":{"class":"Braxo.Common.soIconAtlas","count":0,"icon":[]}})";
    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    serve("beta", {{"assets/b.txt", AssetKind::Text, "b"}});
    serve("iatlas", {{"assets/atlas/icons.asset", AssetKind::Data, atlasData}});
    startUp();
    forget("alpha");
    stall("beta", true);
    forget("iatlas");
    Common::cIconAtlas atlas("iatlas", "assets/atlas/icons.asset");
    const int before = cResources::GivenUpCount();
    Sys::cCacheManager::Instance(Sys::eCacheType::Unit)->download("alpha");
    cResources::PreloadAssetBundles({"beta"});
    atlas.Download();
    ASSERT_TRUE(frameUntil([&] { return offered.size() == 2; }));
    EXPECT_EQ(m_Alerts->waiting(), nullptr) << "the screens' window took them";
    EXPECT_EQ(manager().pendingRetries(), 0u);
    EXPECT_TRUE(cResources::IsLoading()) << "beta is still on its way";

    offered.front()->giveUp();
    EXPECT_EQ(cResources::GivenUpCount(), before + 1);
    for (int i = 0; i < 30; ++i) {
        offered.back()->giveUp();  // the window gives up each it holds: once counts
        EXPECT_FALSE(atlas.Arrived());
        frame();
    }
    EXPECT_EQ(cResources::GivenUpCount(), before + 1);
    EXPECT_FALSE(cResources::IsLoading()) << "nothing is left on its way, beta included";
    for (const char* name : {"alpha", "beta", "iatlas"}) {
        EXPECT_TRUE(cResources::IsGivenUp(name)) << name;
        EXPECT_TRUE(cResources::IsFailedAssetBundle(name)) << name;
    }
    EXPECT_EQ(requests("iatlas"), 1) << "its wait did not ask again";
    offered.front()->retry();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(requests("alpha"), 1) << "a download given up is not retried";
    EXPECT_EQ(manager().pendingRetries(), 0u);

    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    serve("iatlas", {{"assets/atlas/icons.asset", AssetKind::Data, atlasData}});
    stall("beta", false);
    Sys::cCacheManager::Instance(Sys::eCacheType::Unit)->download("alpha");
    cResources::PreloadAssetBundles({"beta"});
    atlas.Download();
    ASSERT_TRUE(loaded());
    for (const char* name : {"alpha", "beta", "iatlas"}) {
        EXPECT_TRUE(cResources::IsRegistAssetBundle(name)) << name;
        EXPECT_FALSE(cResources::IsGivenUp(name)) << name;
    }
    EXPECT_TRUE(atlas.Arrived());
    Sys::cCacheManager::Unload();
    Sys::cCacheManager::Clear();
    Sys::cManagerSteps::downloadFailed() = nullptr;
}

// A download that cannot be given up (those of start-up) keeps the one retry alert, whatever the
// screens would take.
TEST_F(Registry, ADownloadThatCannotBeGivenUpKeepsTheAlert) {
    manager();
    int asked = 0;
    Sys::cManagerSteps::downloadFailed() = [&](const std::shared_ptr<Sys::iRetryDownload>& download) {
        ++asked;
        return download->canGiveUp();
    };
    serveRaw("alpha", "not a bundle");
    auto www = Sys::cWWW::Create("alpha", true);
    ASSERT_TRUE(frameUntil([&] { return manager().pendingRetries() == 1; }));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(www->canGiveUp());
    EXPECT_NE(m_Alerts->waiting(), nullptr);
    Sys::cManagerSteps::downloadFailed() = nullptr;
}

// 60 seconds of frames without progress fail a transfer; a retry with a fresh timer gets it.
TEST_F(Registry, ATransferThatStallsForAMinuteFailsAndIsRetried) {
    manager();
    serve("alpha", {{"assets/a.txt", AssetKind::Text, "a"}});
    stall("alpha", true);
    auto www = Sys::cWWW::Create("alpha", true);
    for (int i = 0; i < 59 * 60; ++i) frame();
    EXPECT_EQ(manager().pendingRetries(), 0u);
    ASSERT_TRUE(frameUntil([&] { return manager().pendingRetries() == 1; }, 120));
    EXPECT_TRUE(www->isTimeOut());
    EXPECT_EQ(www->error(), "TimeOut!");
    stall("alpha", false);
    pressRetry();
    EXPECT_TRUE(frameUntil([&] { return www->isDone(); }));
}

}  // namespace
}  // namespace Braxo::Testing
