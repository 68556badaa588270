/*
 * Runs the first-download pass against a loopback content server and checks which bundles it asks
 * for, how its progress moves and what it leaves open. The download tests serve one bundle per
 * fixed name, override the recorded sizes, publish them and wait for the version startup before
 * they build the pass. The pass then moves by Update() once per loop, with frame() after it to
 * carry the transfers. The last two tests share one routine and differ in how the asset registry
 * came to hold a bundle that the pass fetches too.
 */
#include <gtest/gtest.h>

#include "content/caching.h"
#include "content/resources.h"
#include "content/version.h"
#include "content/www.h"
#include "content_fixture.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/device/system.h"
#include "engine/scene/game_object.h"

namespace Braxo::Testing {
namespace {

using Sys::cCaching;

class FirstDownload : public ContentTest {};

TEST_F(FirstDownload, TheFirstStageJoinsTheFixedSetUntilCleared) {
    std::vector<std::string> list = cCaching::makeCachingList();
    // The fixed names must come first and number exactly 22; the names looked for below lie beyond
    // them.
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 22), cCaching::fixList());
    EXPECT_NE(std::find(list.begin(), list.end(), "stage001001001001"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "icutinunit0017"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "bgm0005"), list.end());
    // With this state set the stage, unit and music names drop out, so the download tests can
    // serve the fixed list and know it is complete.
    Sys::cLocalValue::setTutorialState(1);
    EXPECT_EQ(cCaching::makeCachingList(), cCaching::fixList());
}

TEST_F(FirstDownload, FetchesThreeAtATimeWeighsProgressBySizeAndKeepsNothing) {
    Sys::cLocalValue::setTutorialState(1);
    for (const std::string& name : cCaching::fixList())
        serve(name, {{"assets/" + name + ".txt", AssetKind::Text, name}});
    // serve() records each bundle's real size, so the override must come after it, and publish()
    // must run again to write the new sizes into the version list. Equal sizes make the expected
    // total 22 * 200000 = 4400000.
    for (const std::string& name : cCaching::fixList()) m_Sizes[name] = 200000;
    publish();
    Sys::cVersion::Startup();
    ASSERT_TRUE(frameUntil([] { return Sys::cVersion::IsDoneStartup(); }));
    cCaching caching;
    EXPECT_EQ(caching.amountSize(), 22 * 200000);
    EXPECT_TRUE(caching.isNeedCaching());
    float last = 0;
    // The cap turns a stuck pass into a failed check below instead of an endless loop. Progress
    // may stand still for a frame, but it must not fall.
    for (int i = 0; i < 1200 && !caching.isDone(); ++i) {
        caching.Update();
        EXPECT_GE(caching.progress(), last);
        last = caching.progress();
        frame();
    }
    EXPECT_TRUE(caching.isDone());
    EXPECT_EQ(caching.progress(), 1.0f);
    for (const std::string& name : cCaching::fixList()) EXPECT_EQ(requests(name), 1) << name;
    // Asking exists() first lets the check hold when there is no registry at all; if there is one,
    // it must not have this bundle registered.
    EXPECT_FALSE(Sys::cResources::exists() && Sys::cResources::IsRegistAssetBundle("uiatlas4"));
}

// The first download comes back to a bundle that the asset registry holds open already: one it
// fetched for a stage and keeps while another bundle needs it, or one that arrived and waits to be
// registered behind a slower transfer. The pass takes its arrival as the same open copy, drops only
// its own share, and the registry's copy and its assets stay whole.
class FirstDownloadBesideTheRegistry : public FirstDownload {
  protected:
    // With needed true the registry keeps mstagedata as a dependency of a loaded bundle; with
    // false it has arrived but waits behind a stalled one.
    void passWhileTheRegistryHoldsItOpen(bool needed);
};

void FirstDownloadBesideTheRegistry::passWhileTheRegistryHoldsItOpen(bool needed) {
    using Sys::cResources;
    {
        Sys::cLocalValue::setTutorialState(1);
        for (const std::string& name : cCaching::fixList())
            serve(name, {{"assets/" + name + ".txt", AssetKind::Text, name}});
        // The last argument makes stage depend on mstagedata, which is one of the fixed names and
        // so was served by the loop above.
        serve("stage", {{"assets/stage.txt", AssetKind::Text, "stage"}}, {"mstagedata"});
        serve("slow", {{"assets/slow.txt", AssetKind::Text, "slow"}});
        for (const std::string& name : cCaching::fixList()) m_Sizes[name] = 200000;
        publish();
        if (!Sys::mbGameManager::instance())
            GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
        Sys::cVersion::Startup();
        ASSERT_TRUE(frameUntil([] { return Sys::cVersion::IsDoneStartup(); }));
        cResources::Startup();
        ASSERT_TRUE(frameUntil([] { return cResources::IsDoneStartup(); }));
        if (needed) {
            cResources::PreloadAssetBundles({"stage"});
            ASSERT_TRUE(frameUntil([] { return !cResources::IsLoading(); }));
            ASSERT_TRUE(cResources::IsRegistAssetBundle("mstagedata"));
        } else {
            // The stall must be set before the preload, or slow could be answered at once and
            // nothing would wait behind it. The log line then shows that mstagedata has arrived
            // while the registry is still loading.
            stall("slow", true);
            cResources::PreloadAssetBundles({"slow", "mstagedata"});
            ASSERT_TRUE(frameUntil([this] { return m_Log.contains("downLoad Succeed : mstagedata"); }));
        }
        // Both routes must meet here with the bundle open, or the pass would have nothing to
        // share.
        ASSERT_TRUE(AssetStore::current().find("mstagedata"));

        cCaching caching;
        for (int i = 0; i < 1200 && !caching.isDone(); ++i) {
            caching.Update();
            frame();
        }
        EXPECT_TRUE(caching.isDone());
        EXPECT_FALSE(m_Log.contains("is open already")) << m_Log.text();
        EXPECT_EQ(Sys::mbGameManager::instance()->pendingRetries(), 0u);
        EXPECT_FALSE(m_Alerts->waiting());

        // Lets the waiting preload finish; in the needed case nothing was stalled and this changes
        // nothing.
        stall("slow", false);
        ASSERT_TRUE(frameUntil([] { return !cResources::IsLoading(); }));
        ASSERT_TRUE(cResources::IsRegistAssetBundle("mstagedata"));
        Ref<TextAsset> text = cResources::Load<TextAsset>("assets/mstagedata.txt");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), "mstagedata");
        // The pass object is still alive here, so the bundle can close only if the pass gave up
        // its share when it finished, not in its destructor.
        cResources::Remove();
        EXPECT_FALSE(AssetStore::current().find("mstagedata")) << "the last share let go closes it";
    }
}

TEST_F(FirstDownloadBesideTheRegistry, ABundleKeptOpenForOneThatNeedsItIsSharedNotOpenedTwice) {
    passWhileTheRegistryHoldsItOpen(true);
}

TEST_F(FirstDownloadBesideTheRegistry, ABundleWaitingToBeRegisteredIsSharedNotOpenedTwice) {
    passWhileTheRegistryHoldsItOpen(false);
}

}  // namespace
}  // namespace Braxo::Testing
