// How the device keeps the player's options, device-local values and switches: the encodings of
// the preference store, the hashed keys, the defaults of a fresh device and the in-memory
// overrides of the launch reply.
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "core_fixture.h"
#include "engine/base/md5.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

class Stores : public CoreTest {};

TEST_F(Stores, LongValuesAreDecimalTextAndUnreadableTextReadsMinusOne) {
    EXPECT_EQ(cSettingBase::getLong("n", 42), 42);  // absent: the default
    cSettingBase::setLong("n", -5);
    EXPECT_EQ(prefs->getString("n"), "-5");
    EXPECT_EQ(cSettingBase::getLong("n", 0), -5);
    for (const char* bad : {"abc", "", "99999999999999999999", "1 2"}) {
        prefs->setString("n", bad);
        EXPECT_EQ(cSettingBase::getLong("n", 0), -1) << '"' << bad << '"';
    }
}

TEST_F(Stores, FlagsAreIntegersAndArraysAreOneKeyAnElement) {
    cSettingBase::setBool("flag", true);
    EXPECT_EQ(prefs->getInt("flag", -9), 1);
    prefs->setInt("flag", 7);
    EXPECT_TRUE(cSettingBase::getBool("flag", false));

    cLocalValue::setIsUnitNarrowDownClass({false, true, false, true});
    EXPECT_TRUE(prefs->has("SORT_UNIT_CLASS3"));
    EXPECT_FALSE(prefs->has("SORT_UNIT_CLASS4"));
    EXPECT_EQ(cLocalValue::isUnitNarrowDownClass(),
              (std::vector<bool>{false, true, false, true, true, true}));
}

TEST_F(Stores, OptionsAreClampedBothWays) {
    EXPECT_FLOAT_EQ(cGameSetting::bgmVolume(), 1.0f);
    cGameSetting::setBgmVolume(1.5f);
    EXPECT_FLOAT_EQ(prefs->getFloat("BgmVol"), 1.0f);
    prefs->setFloat("SeVol", 2.0f);
    EXPECT_FLOAT_EQ(cGameSetting::seVolume(), 1.0f);
    EXPECT_EQ(cGameSetting::unitMoveSensitivity(), 50);
    cGameSetting::setUnitMoveSensitivity(-5);
    EXPECT_EQ(prefs->getInt("UnitMoveSensitivity", -1), 0);
    EXPECT_TRUE(cGameSetting::isUntouchSlowPlay());
    EXPECT_EQ(cGameSetting::storyEventSetting(), eStoryEventSetting::OnlyFirst);
}

TEST_F(Stores, SomeKeysAreTheDigestsOfTheirNames) {
    cLocalValue::setHasAcceptedTermsOfService(3);
    EXPECT_EQ(prefs->getInt(md5Hex("ACCEPT_RIYOU_KIYAKU"), 0), 3);
    cLocalValue::setPurchaseTransactionID("t-1");
    EXPECT_EQ(prefs->getString(md5Hex("TRANSACTION_ID")), "t-1");
    cLocalValue::setCacheClearTime(123);
    EXPECT_EQ(prefs->getString(md5Hex("CACHE_CLEAR_TIME")), "123");
    cLocalValue::setPartyId(2);
    EXPECT_EQ(prefs->getInt("partyId", -1), 2);  // a plain key

    cDebugSetting::Init();
    cDebugSetting::setIsNoVoice(true);
    EXPECT_EQ(prefs->getInt(md5Hex("NO_VOICE"), -1), 1);
    cDebugSetting::SetServer(eServerIs::EXAMIN);
    EXPECT_EQ(prefs->getInt(md5Hex("GAME_SERVER_IS"), -1), 5);
    EXPECT_EQ(prefs->getInt(md5Hex("HTML_SERVER_IS"), -1), 5);
    EXPECT_TRUE(cDebugSetting::isExamin());
}

TEST_F(Stores, AFreshDeviceReadsTheDefaults) {
    EXPECT_EQ(cLocalValue::adventureStageId(), 1001001001);
    EXPECT_EQ(cLocalValue::hasAcceptedTermsOfService(), -1);
    EXPECT_EQ(cLocalValue::purchaseResult(), -1);
    EXPECT_EQ(cLocalValue::unitSortMode(), eSortMode::Level);
    EXPECT_EQ(cLocalValue::isPartyNarrowDownRarity(), std::vector<bool>(6, true));
    EXPECT_EQ(cLocalValue::shortcutUpdateTime()[5], "2017-01-01 00:00:00");
    cLocalValue::setAdventureStageId(0);
    EXPECT_FALSE(prefs->has("advStageId"));

    cDebugSetting::Init();
    EXPECT_TRUE(cDebugSetting::isNoGemShop());
    EXPECT_TRUE(cDebugSetting::isNoEquip());
    EXPECT_TRUE(cDebugSetting::isNoExchange());
    EXPECT_TRUE(cDebugSetting::isNoCustomSkill());
    EXPECT_FALSE(cDebugSetting::isNoVoice());
    EXPECT_EQ(cDebugSetting::gameServerIs(), eServerIs::PRODUCT);
    EXPECT_EQ(cDebugSetting::assetBundleFrom(), eAssetBundleFrom::DOWNLOAD);
}

TEST_F(Stores, LaunchOverridesChangeOnlyTheRunningCopy) {
    cDebugSetting::Init();
    cDebugSetting::SetNoGemShop(eSwitch::Ignore);
    EXPECT_TRUE(cDebugSetting::isNoGemShop());
    cDebugSetting::SetNoGemShop(eSwitch::Off);
    EXPECT_FALSE(cDebugSetting::isNoGemShop());
    EXPECT_FALSE(prefs->has(md5Hex("NO_GEMSHOP")));
    cDebugSetting::Init();  // the next start
    EXPECT_TRUE(cDebugSetting::isNoGemShop());

    cDebugSetting::setIsFpsIndicate(true);
    EXPECT_FALSE(cDebugSetting::isFpsIndicate());  // always reads false
    EXPECT_TRUE(cDebugSetting::storedFlag("FPS_INDICATE"));
    prefs->deleteKey(md5Hex("FPS_INDICATE"));
    cDebugSetting::setIsFpsIndicate(true);  // equal to the copy: nothing written
    EXPECT_FALSE(prefs->has(md5Hex("FPS_INDICATE")));
}

TEST_F(Stores, VoiceVolumeIsOfferedUnlessVoicesAndBothStoriesAreOff) {
    cDebugSetting::Init();
    struct Case {
        bool noVoice, noStory1, noStory2, examin, shown;
    };
    for (Case c : {Case{true, false, true, true, false}, Case{true, true, true, false, false},
                   Case{true, false, true, false, true}, Case{false, true, true, true, true},
                   Case{true, true, false, true, true}}) {
        cDebugSetting::setIsNoVoice(c.noVoice);
        cDebugSetting::setIsNoStory1(c.noStory1);
        cDebugSetting::setIsNoStory2(c.noStory2);
        cDebugSetting::SetServer(c.examin ? eServerIs::EXAMIN : eServerIs::PRODUCT);
        EXPECT_EQ(cDebugSetting::isShowVoiceVolume(), c.shown)
            << c.noVoice << c.noStory1 << c.noStory2 << c.examin;
    }
}

TEST_F(Stores, TutorialMaskIsCachedAndTypesWrapAtSixtyFour) {
    cLocalValue::Init();
    cLocalValue::setTutorialState(1);
    EXPECT_TRUE(cLocalValue::checkClearTutorial(0));
    EXPECT_TRUE(cLocalValue::checkClearTutorial(64));
    EXPECT_FALSE(cLocalValue::checkClearTutorial(1));
    prefs->deleteKey("TUTORIAL_STATE");
    cLocalValue::setTutorialState(1);  // equal: not written again
    EXPECT_FALSE(prefs->has("TUTORIAL_STATE"));
}

TEST_F(Stores, HomeUnitsFillTheFirstGapOrMoveUp) {
    EXPECT_EQ(cLocalValue::GetHomeUnit(10).size(), 5u);
    EXPECT_EQ(cLocalValue::GetHomeUnit(3).size(), 2u);
    EXPECT_TRUE(cLocalValue::GetHomeUnit(1).empty());
    std::vector<int> gap{4, 0, 0};
    cLocalValue::UpdateHomeUnit(9, gap);
    EXPECT_EQ(gap, (std::vector<int>{4, 9, 0}));
    std::vector<int> full{4, 5, 6};
    cLocalValue::UpdateHomeUnit(9, full);
    EXPECT_EQ(full, (std::vector<int>{5, 6, 9}));
    EXPECT_EQ(prefs->getInt("HOME_UNIT2", 0), 9);
}

TEST_F(Stores, ClearResetsChoicesAndListedStoriesButKeepsTheRest) {
    cLocalValue::setIsUnitNarrowDownClass(std::vector<bool>(6, false));
    cLocalValue::setUserId(77);
    cLocalValue::SetPreStageStory(1001001001);
    cLocalValue::SetStageStory(1001001002);
    cLocalValue::SetUnitStory(12);
    EXPECT_TRUE(prefs->has("PRESTAGE_STORY_001001001001"));
    EXPECT_TRUE(prefs->has("UNIT_STORY_0012"));
    cLocalValue::Clear({"st_prestage001001001001", "st_stage001001001002", "unit0012"});
    EXPECT_EQ(cLocalValue::isUnitNarrowDownClass(), std::vector<bool>(6, true));
    EXPECT_FALSE(cLocalValue::IsPreStageStory(1001001001));
    EXPECT_FALSE(cLocalValue::IsStageStory(1001001002));
    EXPECT_TRUE(cLocalValue::IsUnitStory(12));
    EXPECT_EQ(cLocalValue::userId(), 77);
}

TEST_F(Stores, GrowthbeatTagsCompareWithYesForNoValue) {
    EXPECT_FALSE(cLocalValue::IsGrowthbeatTag("Beginner1", nullptr));
    cLocalValue::SetGrowthbeatTag("Beginner1", nullptr);
    EXPECT_TRUE(cLocalValue::IsGrowthbeatTag("Beginner1", nullptr));
    std::string value = "True";
    EXPECT_FALSE(cLocalValue::IsGrowthbeatTag("Beginner1", &value));
}

TEST_F(Stores, ServerAddressesComeFromTheSettings) {
    EXPECT_EQ(cGameConfig::GetGameServerUrl(eTargetServer::LOCALHOST), "");
    EXPECT_EQ(cGameConfig::GetGameServerUrl(static_cast<eTargetServer>(9)), "");
    settings.set("game_server", "http://127.0.0.1:5000");
    settings.set("content_server", "http://127.0.0.1:5000/");
    EXPECT_EQ(cGameConfig::WEB_API_HOST(), "http://127.0.0.1:5000/App/");
    EXPECT_EQ(cGameConfig::GetDataServerUrl(), "http://127.0.0.1:5000/ZarvokAssetBundle-live/Android/");
    EXPECT_EQ(cGameConfig::GetServerString(), ".live");
    EXPECT_EQ(cGameConfig::GetVersionString(), "1.3.2");
}

}  // namespace
}  // namespace Braxo::Testing
