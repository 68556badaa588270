#include <gtest/gtest.h>

#include "content/caching.h"
#include "content/resources.h"
#include "content/version.h"
#include "content/www.h"
#include "content_fixture.h"
#include "core/local_value.h"

namespace Braxo::Testing {
namespace {

using Sys::cCaching;

class FirstDownload : public ContentTest {};

TEST_F(FirstDownload, TheFirstStageJoinsTheFixedSetUntilCleared) {
    std::vector<std::string> list = cCaching::makeCachingList();
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 22), cCaching::fixList());
    EXPECT_NE(std::find(list.begin(), list.end(), "stage001001001001"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "icutinunit0017"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "bgm0005"), list.end());
    Sys::cLocalValue::setTutorialState(1);
    EXPECT_EQ(cCaching::makeCachingList(), cCaching::fixList());
}

TEST_F(FirstDownload, FetchesThreeAtATimeWeighsProgressBySizeAndKeepsNothing) {
    Sys::cLocalValue::setTutorialState(1);
    for (const std::string& name : cCaching::fixList())
        serve(name, {{"assets/" + name + ".txt", AssetKind::Text, name}});
    for (const std::string& name : cCaching::fixList()) m_Sizes[name] = 200000;
    publish();
    Sys::cVersion::Startup();
    ASSERT_TRUE(frameUntil([] { return Sys::cVersion::IsDoneStartup(); }));
    cCaching caching;
    EXPECT_EQ(caching.amountSize(), 22 * 200000);
    EXPECT_TRUE(caching.isNeedCaching());
    float last = 0;
    for (int i = 0; i < 1200 && !caching.isDone(); ++i) {
        caching.Update();
        EXPECT_GE(caching.progress(), last);
        last = caching.progress();
        frame();
    }
    EXPECT_TRUE(caching.isDone());
    EXPECT_EQ(caching.progress(), 1.0f);
    for (const std::string& name : cCaching::fixList()) EXPECT_EQ(requests(name), 1) << name;
    EXPECT_FALSE(Sys::cResources::exists() && Sys::cResources::IsRegistAssetBundle("uiatlas4"));
}

}  // namespace
}  // namespace Braxo::Testing
