// How the device keeps the player's options, device-local values and switches: the encodings of
// the preference store, the hashed keys, the defaults of a fresh device and the in-memory
// overrides of the launch reply.
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "core_fixture.h"
#include "engine/base/md5.h"
#include "engine/device/files.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

// Writes through the static settings classes and looks into the preference store directly, or the
// other way round, so that keys and encodings are fixed and not only the round trip. The developer
// switches and the tutorial mask answer from a copy in memory, which their Init loads again; tests
// that use them call it first, or values left by an earlier test would count. Setters of such
// cached values compare with the copy and not with the store, which the tests show by deleting a
// key behind their back. Server addresses come from the settings object instead and are put
// together at each call.
class Stores : public CoreTest {};

TEST_F(Stores, LongValuesAreDecimalTextAndUnreadableTextReadsMinusOne) {
    // The default given is used only when the key is missing. A key that is present but unreadable
    // gives -1 instead, as the loop below shows with a default of 0.
    EXPECT_EQ(cSettingBase::getLong("n", 42), 42);  // absent: the default
    cSettingBase::setLong("n", -5);
    EXPECT_EQ(prefs->getString("n"), "-5");
    EXPECT_EQ(cSettingBase::getLong("n", 0), -5);
    // In turn: no digits, empty text, a number beyond the 64-bit range (which ends near 9.2 *
    // 10^18), and more text after a valid number.
    for (const char* bad : {"abc", "", "99999999999999999999", "1 2"}) {
        prefs->setString("n", bad);
        EXPECT_EQ(cSettingBase::getLong("n", 0), -1) << '"' << bad << '"';
    }
}

TEST_F(Stores, FlagsAreIntegersAndArraysAreOneKeyAnElement) {
    cSettingBase::setBool("flag", true);
    // The odd default of -9 tells a stored 1 from a missing key.
    EXPECT_EQ(prefs->getInt("flag", -9), 1);
    // A stored integer other than 1 also reads as true.
    prefs->setInt("flag", 7);
    EXPECT_TRUE(cSettingBase::getBool("flag", false));

    // Four elements write the keys numbered 0 to 3 and no more. Reading back gives fourteen flags
    // all the same: the four stored ones, then ten at their default of true.
    cLocalValue::setIsUnitNarrowDownClass({false, true, false, true});
    EXPECT_TRUE(prefs->has("SORT_UNIT_CLASS3"));
    EXPECT_FALSE(prefs->has("SORT_UNIT_CLASS4"));
    // One flag a class, from the Knight to the Engineer: those not stored read as on.
    EXPECT_EQ(cLocalValue::isUnitNarrowDownClass(),
              (std::vector<bool>{false, true, false, true, true, true, true, true, true, true, true, true,
                                 true, true}));
}

TEST_F(Stores, OptionsAreClampedBothWays) {
    EXPECT_FLOAT_EQ(cGameSetting::bgmVolume(), 1.0f);
    // The setter clamps before it writes, so the store itself holds 1.0 and not 1.5.
    cGameSetting::setBgmVolume(1.5f);
    EXPECT_FLOAT_EQ(prefs->getFloat("BgmVol"), 1.0f);
    // Written past the setter, to show that the getter clamps as well: an out-of-range value
    // already in the store cannot get through.
    prefs->setFloat("SeVol", 2.0f);
    EXPECT_FLOAT_EQ(cGameSetting::seVolume(), 1.0f);
    EXPECT_EQ(cGameSetting::unitMoveSensitivity(), 50);
    // The lower end is 0. Reading with -1 as default proves that the 0 was written and is not just
    // a missing key.
    cGameSetting::setUnitMoveSensitivity(-5);
    EXPECT_EQ(prefs->getInt("UnitMoveSensitivity", -1), 0);
    EXPECT_TRUE(cGameSetting::isUntouchSlowPlay());
    EXPECT_EQ(cGameSetting::storyEventSetting(), eStoryEventSetting::OnlyFirst);
}

TEST_F(Stores, SomeKeysAreTheDigestsOfTheirNames) {
    // The key is computed here from the plain name. If the name in the code changed, values
    // already on a device would no longer be found, so the spelling is part of the stored format.
    cLocalValue::setHasAcceptedTermsOfService(3);
    EXPECT_EQ(prefs->getInt(md5Hex("ACCEPT_RIYOU_KIYAKU"), 0), 3);
    cLocalValue::setPurchaseTransactionID("t-1");
    EXPECT_EQ(prefs->getString(md5Hex("TRANSACTION_ID")), "t-1");
    cLocalValue::setCacheClearTime(123);
    // A number kept as decimal text, the encoding of setLong, so it has to be read as a string
    // here.
    EXPECT_EQ(prefs->getString(md5Hex("CACHE_CLEAR_TIME")), "123");
    cLocalValue::setPartyId(2);
    EXPECT_EQ(prefs->getInt("partyId", -1), 2);  // a plain key
    EXPECT_EQ(cLocalValue::purchaseTransactionID(), "t-1");
    cLocalValue::setPurchaseReceipt("r-9");
    EXPECT_EQ(prefs->getString(md5Hex("PURCHASE_RECEIPT")), "r-9");
    EXPECT_EQ(cLocalValue::purchaseReceipt(), "r-9");
    cLocalValue::setPurchaseHandle(4);
    EXPECT_EQ(prefs->getInt("purchaseHandle", -1), 4);
    EXPECT_EQ(cLocalValue::purchaseHandle(), 4);
    cLocalValue::setPointrankingMaxScore(880);
    EXPECT_EQ(prefs->getInt("pointrankingMaxScore", -1), 880);

    // The shortcut menu's two lists: one key an entry.
    EXPECT_EQ(cLocalValue::shortcutUpdateTime(), std::vector<std::string>(6, "2017-01-01 00:00:00"));
    EXPECT_EQ(cLocalValue::isLookShortcut(), std::vector<bool>(6, true));
    std::vector<std::string> times(6, "2017-01-01 00:00:00");
    times[2] = "2026-12-31 09:00:00";
    // The index is appended to the key: entry 2 lands in UPDATE_SHORTCUT_VIEW2, and the list reads
    // back whole and in order.
    cLocalValue::setShortcutUpdateTime(times);
    EXPECT_EQ(prefs->getString("UPDATE_SHORTCUT_VIEW2"), "2026-12-31 09:00:00");
    EXPECT_EQ(cLocalValue::shortcutUpdateTime(), times);
    cLocalValue::setIsLookShortcut({true, false, true, true, true, true});
    // The flag at index 1 is stored as the integer 0, which the default of -1 tells apart from a
    // missing key.
    EXPECT_EQ(prefs->getInt("LOOK_SHORTCUT_VIEW1", -1), 0);
    EXPECT_FALSE(cLocalValue::isLookShortcut()[1]);

    // Loads the copy in memory before the setters run, since a setter writes only when the value
    // differs from that copy.
    cDebugSetting::Init();
    cDebugSetting::setIsNoVoice(true);
    EXPECT_EQ(prefs->getInt(md5Hex("NO_VOICE"), -1), 1);
    // One call sets both the game and the HTML server. The store holds the number of the
    // enumerator, 5 for EXAMIN, so reordering the enumeration would change the meaning of stored
    // values.
    cDebugSetting::SetServer(eServerIs::EXAMIN);
    EXPECT_EQ(prefs->getInt(md5Hex("GAME_SERVER_IS"), -1), 5);
    EXPECT_EQ(prefs->getInt(md5Hex("HTML_SERVER_IS"), -1), 5);
    EXPECT_TRUE(cDebugSetting::isExamin());
}

TEST_F(Stores, AFreshDeviceReadsTheDefaults) {
    EXPECT_EQ(cLocalValue::adventureStageId(), 1001001001);
    // -1 marks a value that was never stored, which keeps it apart from a stored 0.
    EXPECT_EQ(cLocalValue::hasAcceptedTermsOfService(), -1);
    EXPECT_EQ(cLocalValue::purchaseResult(), -1);
    EXPECT_EQ(cLocalValue::unitSortMode(), eSortMode::Level);
    EXPECT_EQ(cLocalValue::isPartyNarrowDownRarity(), std::vector<bool>(6, true));
    EXPECT_EQ(cLocalValue::shortcutUpdateTime()[5], "2017-01-01 00:00:00");
    // A stage id of 0 is not written at all, so it cannot replace the default read above.
    cLocalValue::setAdventureStageId(0);
    EXPECT_FALSE(prefs->has("advStageId"));

    // Loading from an empty store fills the copy with the defaults checked below. They differ by
    // switch: the four for shop, equipment, exchange and custom skill start on, while the voice
    // switch starts off.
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
    // Ignore leaves the switch as it was; only On or Off would be a decision. The Off below then
    // changes the copy but leaves no key in the store.
    cDebugSetting::SetNoGemShop(eSwitch::Ignore);
    EXPECT_TRUE(cDebugSetting::isNoGemShop());
    cDebugSetting::SetNoGemShop(eSwitch::Off);
    EXPECT_FALSE(cDebugSetting::isNoGemShop());
    EXPECT_FALSE(prefs->has(md5Hex("NO_GEMSHOP")));
    // Loading again drops the override, because the store never received it.
    cDebugSetting::Init();  // the next start
    EXPECT_TRUE(cDebugSetting::isNoGemShop());

    cDebugSetting::setIsFpsIndicate(true);
    // The setter did write: storedFlag finds the value on the next line. Only this getter is
    // fixed, so it cannot be used to check a write.
    EXPECT_FALSE(cDebugSetting::isFpsIndicate());  // always reads false
    EXPECT_TRUE(cDebugSetting::storedFlag("FPS_INDICATE"));
    // Removes the key without touching the copy, which still holds true. The next call then finds
    // nothing changed, and the missing key shows that it compared with the copy.
    prefs->deleteKey(md5Hex("FPS_INDICATE"));
    cDebugSetting::setIsFpsIndicate(true);  // equal to the copy: nothing written
    EXPECT_FALSE(prefs->has(md5Hex("FPS_INDICATE")));
}

TEST_F(Stores, VoiceVolumeIsOfferedUnlessVoicesAndBothStoriesAreOff) {
    cDebugSetting::Init();
    // The first four fields are the input, and shown is the expected answer.
    struct Case {
        bool noVoice, noStory1, noStory2, examin, shown;
    };
    // The EXAMIN server counts like a switched-off first story. The first and third cases differ
    // only in that field, and the volume is hidden in the first and shown in the third. In the
    // fourth the voices are on, in the fifth the second story is on; either is enough to show it.
    for (Case c : {Case{true, false, true, true, false}, Case{true, true, true, false, false},
                   Case{true, false, true, false, true}, Case{false, true, true, true, true},
                   Case{true, true, false, true, true}}) {
        // All four inputs are set for each case, since the values of the previous one would
        // otherwise remain.
        cDebugSetting::setIsNoVoice(c.noVoice);
        cDebugSetting::setIsNoStory1(c.noStory1);
        cDebugSetting::setIsNoStory2(c.noStory2);
        cDebugSetting::SetServer(c.examin ? eServerIs::EXAMIN : eServerIs::PRODUCT);
        EXPECT_EQ(cDebugSetting::isShowVoiceVolume(), c.shown)
            << c.noVoice << c.noStory1 << c.noStory2 << c.examin;
    }
}

TEST_F(Stores, TutorialMaskIsCachedAndTypesWrapAtSixtyFour) {
    // Loads the mask from the empty store, so that the write below counts as a change.
    cLocalValue::Init();
    // The mask 1 has only bit 0 set. Type 0 reads that bit; type 64 wraps to 64 - 64 = 0 and reads
    // it too; type 1 reads the next bit, which is clear.
    cLocalValue::setTutorialState(1);
    EXPECT_TRUE(cLocalValue::checkClearTutorial(0));
    EXPECT_TRUE(cLocalValue::checkClearTutorial(64));
    EXPECT_FALSE(cLocalValue::checkClearTutorial(1));
    // With the key gone but the cached mask still 1, setting 1 again writes nothing: the
    // comparison is with the cache.
    prefs->deleteKey("TUTORIAL_STATE");
    cLocalValue::setTutorialState(1);  // equal: not written again
    EXPECT_FALSE(prefs->has("TUTORIAL_STATE"));
}

TEST_F(Stores, HomeUnitsFillTheFirstGapOrMoveUp) {
    // The result is one shorter than the argument and stops at five: 10 gives 5, 3 gives 2, and 1
    // gives an empty list.
    EXPECT_EQ(cLocalValue::GetHomeUnit(10).size(), 5u);
    EXPECT_EQ(cLocalValue::GetHomeUnit(3).size(), 2u);
    EXPECT_TRUE(cLocalValue::GetHomeUnit(1).empty());
    std::vector<int> gap{4, 0, 0};
    // The list is changed in place. A 0 is a free place, and the unit goes into the first one,
    // index 1; the later gap stays.
    cLocalValue::UpdateHomeUnit(9, gap);
    EXPECT_EQ(gap, (std::vector<int>{4, 9, 0}));
    std::vector<int> full{4, 5, 6};
    // Without a gap the first entry, 4, falls out, the others move up and the new unit goes last.
    cLocalValue::UpdateHomeUnit(9, full);
    EXPECT_EQ(full, (std::vector<int>{5, 6, 9}));
    // Updating also stores the list, one key an index: 9 now stands at index 2.
    EXPECT_EQ(prefs->getInt("HOME_UNIT2", 0), 9);
}

TEST_F(Stores, ClearResetsChoicesAndListedStoriesButKeepsTheRest) {
    // Switches all fourteen classes off, away from their default, so that the reset by Clear can
    // be seen.
    cLocalValue::setIsUnitNarrowDownClass(std::vector<bool>(14, false));
    cLocalValue::setUserId(77);
    cLocalValue::SetPreStageStory(1001001001);
    cLocalValue::SetStageStory(1001001002);
    cLocalValue::SetUnitStory(12);
    // Ids are padded with zeros, a stage id to twelve digits and a unit id to four. The names
    // passed to Clear below use the same padding, and would not match the keys without it.
    EXPECT_TRUE(prefs->has("PRESTAGE_STORY_001001001001"));
    EXPECT_TRUE(prefs->has("UNIT_STORY_0012"));
    // The list names the stories to forget. The unit's story is named as well, yet stays marked as
    // seen, as checked below: only the two stage kinds are removed.
    cLocalValue::Clear({"st_prestage001001001001", "st_stage001001001002", "unit0012"});
    EXPECT_EQ(cLocalValue::isUnitNarrowDownClass(), std::vector<bool>(14, true));
    EXPECT_FALSE(cLocalValue::IsPreStageStory(1001001001));
    EXPECT_FALSE(cLocalValue::IsStageStory(1001001002));
    EXPECT_TRUE(cLocalValue::IsUnitStory(12));
    EXPECT_EQ(cLocalValue::userId(), 77);
}

// The account the store names is never replaced without a copy of the store beside it: a new user
// id or publisher user over a stored one, and the wipe of a reset, each keep one; the first sign-in
// and the same values again keep none. A lost device-id file takes the remembered publisher user.
TEST_F(Stores, AStoredAccountIsCopiedBeforeItIsReplaced) {
    const std::string kept = "0123456789abcdef0123456789abcdef";
    // Copies lie beside the store and are numbered from 1, so the highest number present tells how
    // many replacements took place.
    auto copy = [this](int n) { return folder / ("prefs.json.replaced-" + std::to_string(n)); };
    cLocalValue::setUserId(77);
    cLocalValue::setPublisherUser(kept);
    // The same values again replace nothing, so there is still no copy.
    cLocalValue::setUserId(77);
    cLocalValue::setPublisherUser(kept);
    EXPECT_FALSE(std::filesystem::exists(copy(1)));

    EXPECT_EQ(cLocalValue::deviceId(), kept) << "no device-id file: the remembered one";
    // Falling back also writes the device-id file, with a line break at the end, so the next read
    // finds a file.
    EXPECT_EQ(readWholeFile(folder / "device-id"), kept + "\n");

    // The copy is taken before the new id is written, so it holds the old 77. Taken afterwards it
    // would hold 78 and the old account would be lost.
    cLocalValue::setUserId(78);
    ASSERT_TRUE(std::filesystem::exists(copy(1)));
    // Opening the copy as a store of its own shows that it is complete and readable, not just
    // present.
    EXPECT_EQ(Prefs(copy(1)).getInt("userId"), 77);
    cLocalValue::setPublisherUser("fedcba9876543210fedcba9876543210");
    ASSERT_TRUE(std::filesystem::exists(copy(2)));
    EXPECT_EQ(Prefs(copy(2)).getString("account_publisher_user"), kept);
    // deleteAll takes no copy of its own, or a fourth file would appear below. The caller has to
    // keep one first, since after the wipe there is no account left to copy.
    cLocalValue::keepAccountCopy();
    cSettingBase::deleteAll();
    EXPECT_EQ(Prefs(copy(3)).getInt("userId"), 78);
    cLocalValue::keepAccountCopy();  // nothing left to keep
    EXPECT_FALSE(std::filesystem::exists(copy(4)));
}

TEST_F(Stores, GrowthbeatTagsCompareWithYesForNoValue) {
    // Null does not mean an unset tag: before anything is set the answer is false, and only after
    // setting with null is it true.
    EXPECT_FALSE(cLocalValue::IsGrowthbeatTag("Beginner1", nullptr));
    cLocalValue::SetGrowthbeatTag("Beginner1", nullptr);
    EXPECT_TRUE(cLocalValue::IsGrowthbeatTag("Beginner1", nullptr));
    std::string value = "True";
    EXPECT_FALSE(cLocalValue::IsGrowthbeatTag("Beginner1", &value));
}

TEST_F(Stores, ServerAddressesComeFromTheSettings) {
    // Without a setting the address is empty, and so it is for a number outside the enumeration on
    // the next line.
    EXPECT_EQ(cGameConfig::GetGameServerUrl(eTargetServer::LOCALHOST), "");
    EXPECT_EQ(cGameConfig::GetGameServerUrl(static_cast<eTargetServer>(9)), "");
    // One address is given without a closing slash and the other with one; the results below have
    // exactly one slash before the path in both cases.
    settings.set("game_server", "http://127.0.0.1:5000");
    settings.set("content_server", "http://127.0.0.1:5000/");
    EXPECT_EQ(cGameConfig::WEB_API_HOST(), "http://127.0.0.1:5000/App/");
    EXPECT_EQ(cGameConfig::GetDataServerUrl(), "http://127.0.0.1:5000/ZarvokAssetBundle-live/Android/");
    EXPECT_EQ(cGameConfig::GetServerString(), ".live");
    EXPECT_EQ(cGameConfig::GetVersionString(), "1.3.2");

    // Each other server has a setting of its own; the content server serves both folders.
    settings.set("game_server_dev", "http://dev.example");
    settings.set("game_server_review", "http://review.example/");
    settings.set("game_server_korea", "http://korea.example");
    EXPECT_EQ(cGameConfig::GetGameServerUrl(eTargetServer::DEV), "http://dev.example/");
    EXPECT_EQ(cGameConfig::GetGameServerUrl(eTargetServer::REVIEW), "http://review.example/");
    EXPECT_EQ(cGameConfig::GetGameServerUrl(eTargetServer::KOREA), "http://korea.example/");
    // The redirected host is built from the review server, while the address for development
    // content below still comes from content_server.
    EXPECT_EQ(cGameConfig::WEB_API_HOST_REDIRECTED(), "http://review.example/App/");
    EXPECT_EQ(cGameConfig::CDN_HOST_DEV(), "http://127.0.0.1:5000/ZarvokAssetBundle-dev/");
}

// Settings that cannot reach the servers are named, one at a time, in the order the game needs
// them: the key, the game server in use, the content server.
TEST_F(Stores, SettingsThatCannotReachTheServersAreNamed) {
    settings.set("protocol_key", "0123456789abcdef");
    // The scheme is accepted in capitals too.
    settings.set("game_server", "HTTPS://game.example");
    settings.set("content_server", "http://127.0.0.1:5000/");
    EXPECT_EQ(cGameConfig::serverSettingsProblem(), "");
    settings.set("content_server", "cdn.example");
    // The check of the game server alone does not look at the content server, which is already
    // wrong here.
    EXPECT_EQ(cGameConfig::gameServerSettingsProblem(), "");
    EXPECT_EQ(cGameConfig::serverSettingsProblem(),
              "The setting content_server is not an http or https address");
    // Now two settings are wrong, and only the earlier one in the order is named.
    settings.set("game_server", "");
    EXPECT_EQ(cGameConfig::serverSettingsProblem(),
              "The setting game_server is not an http or https address");
    // Redirected, the review server is the one in use.
    cGameConfig::shouldRedirectServer = true;
    EXPECT_EQ(cGameConfig::gameServerSettingsProblem(),
              "The setting game_server_review is not an http or https address");
    // The flag is static and would carry over into later tests.
    cGameConfig::shouldRedirectServer = false;
    // The line break at the end is counted and not trimmed: 16 + 1 = 17 bytes. Both addresses are
    // still wrong as well, so this also shows that the key is checked first.
    settings.set("protocol_key", "0123456789abcdef\n");
    EXPECT_EQ(cGameConfig::serverSettingsProblem(),
              "The setting protocol_key has 17 bytes where 16 are needed");
    for (const char* address : {"http://a", "https://a.example:8443/x/", "HTTP://127.0.0.1:1/"})
        EXPECT_TRUE(cGameConfig::isServerAddress(address)) << address;
    // Refused are a missing scheme, a missing host (also where only a path or a port follows), a
    // space or control character inside, and a scheme other than http or https.
    for (const char* address : {"", "a.example", "http://", "http:///x", "http://:80/", "http://a b/",
                                "file:///etc", "http://a\x7f/"})
        EXPECT_FALSE(cGameConfig::isServerAddress(address)) << address;
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

// Each developer flag's setter writes its hashed key only when the value changes; the store's own
// getter then reports the new value, whatever the fixed getter of this build says.
TEST_F(Stores, DeveloperFlagsAndTestValuesAreWrittenOnlyWhenTheyChange) {
    // The first step of the loop relies on the copy holding the defaults, and this call provides
    // them.
    cDebugSetting::Init();
    // One row for each switch: the plain name of its key, its setter, and the value a fresh device
    // holds.
    struct Flag {
        const char* name;
        void (*set)(bool);
        bool stored;
    };
    const Flag flags[] = {
        {"FPS_INDICATE", &cDebugSetting::setIsFpsIndicate, false},
        {"MEM_INDICATE", &cDebugSetting::setIsMemIndicate, false},
        {"GUI_ON_OFF", &cDebugSetting::setIsGuiOnOff, false},
        {"SKIP_LOGO", &cDebugSetting::setSkipLogo, false},
        {"PLAYER_INVINCIBLE", &cDebugSetting::setIsPlayerInvincible, false},
        {"BOMB_INFINITY", &cDebugSetting::setIsBombInfinity, false},
        {"SKILL_COOLTIME_MINMUM", &cDebugSetting::setIsSkillCoolTimeMinmum, false},
        {"CUTIN", &cDebugSetting::setIsCutin, true},
        {"STORY", &cDebugSetting::setIsStory, false},
        {"NO_PLAYER_SHOT", &cDebugSetting::setIsNoPlayerShot, false},
        {"FAKE_STORE", &cDebugSetting::setIsFakeStore, false},
    };
    for (const Flag& f : flags) {
        const std::string key = md5Hex(f.name);
        f.set(f.stored);
        EXPECT_FALSE(prefs->has(key)) << f.name << ": the stored default writes nothing";
        // Going against the default is a change, so it is written: 0 for CUTIN, which starts on,
        // and 1 for the others.
        f.set(!f.stored);
        EXPECT_EQ(prefs->getInt(key, -1), f.stored ? 0 : 1) << f.name;
        EXPECT_EQ(cDebugSetting::storedFlag(f.name), !f.stored) << f.name;
        // Deleting the key makes a second write visible. The copy already holds the new value, so
        // none may happen.
        prefs->deleteKey(key);
        f.set(!f.stored);
        EXPECT_FALSE(prefs->has(key)) << f.name << ": an equal value writes nothing";
    }
    // The fixed getters stay as they are.
    EXPECT_FALSE(cDebugSetting::isGuiOnOff());
    EXPECT_FALSE(cDebugSetting::isBombInfinity());
    // An unknown name reads false and does not fail.
    EXPECT_FALSE(cDebugSetting::storedFlag("NO_SUCH_FLAG"));

    cDebugSetting::setTestValue("SLOT2_LIMIT_BREAK", 3);
    EXPECT_EQ(cDebugSetting::storedTestValue("SLOT2_LIMIT_BREAK"), 3);
    EXPECT_EQ(prefs->getInt(md5Hex("SLOT2_LIMIT_BREAK"), -1), 3);
    // The value in use stays 0 although 3 is stored: only storedTestValue reports what was
    // written.
    EXPECT_EQ(cDebugSetting::Slot2LimitBreak(), 0);
    // A name that is not known is ignored: nothing is kept in the copy and no key appears.
    cDebugSetting::setTestValue("NO_SUCH_VALUE", 3);
    EXPECT_EQ(cDebugSetting::storedTestValue("NO_SUCH_VALUE"), 0);
    EXPECT_FALSE(prefs->has(md5Hex("NO_SUCH_VALUE")));

    // A key without a stored value gives the default passed in, here 1.
    cDebugSetting::setServerIs("server-key", 4);
    EXPECT_EQ(cDebugSetting::getServerIs("server-key", 1), 4);
    EXPECT_EQ(cDebugSetting::getServerIs("other-key", 1), 1);
}

// The asset sources live in memory only: nothing reaches the store, and a start sets both back.
TEST_F(Stores, AssetSourcesAreKeptInMemoryOnly) {
    cDebugSetting::Init();
    EXPECT_TRUE(cDebugSetting::IsAssetBundle());
    EXPECT_TRUE(cDebugSetting::IsDownload("masterdata"));
    cDebugSetting::setIconFrom(eAssetBundleFrom::INCLUSION);
    cDebugSetting::setAssetBundleFrom(eAssetBundleFrom::INCLUSION);
    // The overload with a key has no visible effect of its own: its getter below answers DOWNLOAD
    // although INCLUSION was both set and passed as the default.
    cDebugSetting::setAssetBundleFrom("ASSET_BUNDLE_FROM", eAssetBundleFrom::INCLUSION);
    EXPECT_EQ(cDebugSetting::iconFrom(), eAssetBundleFrom::INCLUSION);
    // Both questions follow the source set two lines earlier, and are true only while it is
    // DOWNLOAD.
    EXPECT_FALSE(cDebugSetting::IsAssetBundle());
    EXPECT_FALSE(cDebugSetting::IsDownload("masterdata"));
    EXPECT_EQ(cDebugSetting::getAssetBundleFrom("ASSET_BUNDLE_FROM", eAssetBundleFrom::INCLUSION),
              eAssetBundleFrom::DOWNLOAD);
    EXPECT_FALSE(prefs->has(md5Hex("ASSET_BUNDLE_FROM")));
    EXPECT_FALSE(prefs->has(md5Hex("ICON_FROM")));
    cDebugSetting::Init();
    EXPECT_EQ(cDebugSetting::iconFrom(), eAssetBundleFrom::DOWNLOAD);
    EXPECT_EQ(cDebugSetting::assetBundleFrom(), eAssetBundleFrom::DOWNLOAD);
}

}  // namespace
}  // namespace Braxo::Testing
