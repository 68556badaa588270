/*
 * Checks how ids become bundle names, asset paths and content addresses, and how the icon, cache
 * and home-switch classes behave on top of them. The name tests are pure calls with no fixture,
 * while the cache and picture tests run on ContentTest. Names are compared as whole strings
 * because the digit count, the folder and the extension all take part in finding the content. The
 * cache keeps static state, so its test clears it before and after use.
 */
#include <gtest/gtest.h>

#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/caching.h"
#include "content/icon_atlas.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/resources.h"
#include "content/version.h"
#include "content/www.h"
#include "content_fixture.h"
#include "core/game_config.h"
#include "engine/base/md5.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/ui_event.h"

namespace Braxo::Testing {
namespace {

using Sys::cAssetNameManager;

TEST(Names, BundlesAndPathsOfIds) {
    // A stage id is padded to twelve digits and read in groups of three, so 1001001001 becomes 001
    // 001 001 001.
    EXPECT_EQ(cAssetNameManager::GetStageAssetBundleName(1001001001), "stage001001001001");
    EXPECT_EQ(cAssetNameManager::GetStageAssetPath(1001001001),
              "Assets/ABResources/Play/Stage/001/Stage001001001001.prefab");
    // The first group picks the folder. Stages of group 001 lie directly in it, while 004 adds the
    // second group as a subfolder. This id is above 2147483647, so a signed 32-bit type cannot
    // hold it.
    EXPECT_EQ(cAssetNameManager::GetStageAssetPath(4002003001),
              "Assets/ABResources/Play/Stage/004/002/Stage004002003001.prefab");
    EXPECT_EQ(cAssetNameManager::GetBossAssetPath(53), "Assets/ABResources/Play/Enemy/Boss053.prefab");
    // The three digits are a minimum width: 53 is padded to 053, and 1200 keeps all four digits.
    // Bundle names pad bosses to four digits instead, as in boss0002.
    EXPECT_EQ(cAssetNameManager::GetBossAssetPath(1200), "Assets/ABResources/Play/Enemy/Boss1200.prefab");
    EXPECT_EQ(cAssetNameManager::getAssetBundleName(1, 3), "enemy0003");
    EXPECT_EQ(cAssetNameManager::getAssetBundleName(7, 2), "boss0002");
    EXPECT_EQ(cAssetNameManager::getAssetBundleName(6, 4), "mapgimmick0004");
    // A kind without bundles and the id 0 both give an empty name, so callers have to test for it
    // before they ask for a bundle.
    EXPECT_EQ(cAssetNameManager::getAssetBundleName(5, 3), "");
    EXPECT_EQ(cAssetNameManager::getAssetBundleName(1, 0), "");
    EXPECT_EQ(cAssetNameManager::GetAssetBundleName(Sys::eAssetCategory::UnitLargeIcon, 7), "ihomeunit0007");
    EXPECT_EQ(cAssetNameManager::GetPreStageStoryVoicePath(1001001000),
              "Assets/ABResources/Sound/Voice/vo_story_pre_001001001000.prefab");
}

// The icon, banner, voice and fallback names by their formats: a wrong digit count or prefix makes
// the game ask for a bundle the content server does not have.
TEST(Names, IconBannerVoiceAndFallbackNames) {
    using N = cAssetNameManager;
    // Each pair holds the built name and the expected one. Widths differ between neighbours, so
    // they cannot be inferred from one another: under Resources an enemy is En_0005 but a boss is
    // Boss005. The last argument of GetAssetPath shows only in the map path, where it is the part
    // number.
    const std::pair<std::string, std::string> cases[] = {
        {N::GetAccessoryIconAssetBundleName(12), "iaccessory0012"},
        {N::GetEnemyIconAssetBundleName(3), "ienemy0003"},
        {N::GetBossIconAssetBundleName(41), "iboss0041"},
        {N::GetFollowerIconAssetBundleName(7), "ifollower0007"},
        {N::GetPlayerAssetBundleName(5), "unit0005"},
        {N::GetStageBannerIconAssetBundleName(1002003001), "istagebanner001002003001"},
        {N::GetUnitLargeIconAssetPath(9), "Assets/ABResources/Icon/HomeUnit/hu0009.mat"},
        {N::GetUnitLargeIconSpritePath(9), "Assets/ABResources/Icon/HomeUnit/hu0009.spr"},
        {N::GetStageBannerIconAssetPath(1002003001),
         "Assets/ABResources/Icon/StageBanner/StageBanner001002003001.mat"},
        {N::GetStageBannerIconSpritePath(1002003001),
         "Assets/ABResources/Icon/StageBanner/StageBanner001002003001.spr"},
        {N::GetStageButtonIconAssetPath(1002003001),
         "Assets/ABResources/Icon/StageBanner/StageButton001002003001.mat"},
        {N::GetStageButtonIconSpritePath(1002003001),
         "Assets/ABResources/Icon/StageBanner/StageButton001002003001.spr"},
        {N::GetUnitIconSpritePath(17), "Assets/ABResources/Icon/Unit/un0017.spr"},
        {N::GetAccessoryIconAssetPath(12), "Assets/ABResources/Icon/Accessory/ac0012.mat"},
        {N::GetAccessoryIconSpritePath(12), "Assets/ABResources/Icon/Accessory/ac0012.spr"},
        {N::GetEnemyIconAssetPath(3), "Assets/ABResources/Icon/Enemy/en0003.mat"},
        {N::GetEnemyIconSpritePath(3), "Assets/ABResources/Icon/Enemy/en0003.spr"},
        {N::GetBossIconAssetPath(41), "Assets/ABResources/Icon/Boss/bs0041.mat"},
        {N::GetBossIconSpritePath(41), "Assets/ABResources/Icon/Boss/bs0041.spr"},
        {N::GetFollowerIconAssetPath(7), "Assets/ABResources/Icon/Follower/fo0007.mat"},
        {N::GetFollowerIconSpritePath(7), "Assets/ABResources/Icon/Follower/fo0007.spr"},
        {N::GetUnitDebugParamPath(4), "Play/Player/DebugParam/DebugParam0004"},
        // voice kind 2 is the level-up voice (suffix b); the mascot's voices are kind 9
        {N::GetVoiceAssetBundleName(7, 2), "voice0007b"},
        {N::GetVoiceAssetPath(7, 2), "Assets/ABResources/Sound/Voice/vo_unit_0007_levelup.prefab"},
        {N::GetZuzeVoiceAssetBundleName(3), "pvoice0003"},
        {N::GetZuzeVoiceAssetPath(3), "Assets/ABResources/Sound/Voice/vo_zuze_home_0003.prefab"},
        {N::GetResourcesAssetName(1, 5), "Assets/Resources/Play/Enemy/En_0005.prefab"},
        {N::GetResourcesAssetName(2, 5), "Assets/Resources/Play/Enemy/Boss005.prefab"},
        {N::GetResourcesAssetName(3, 12), "Assets/Resources/Play/MapGimmick/Gimmick012.prefab"},
        {N::GetResourcesAssetName(4, 12), "Assets/Resources/Play/MonsterGimmick/MonsterGimmick012.prefab"},
        {N::GetResourcesAssetName(6, 12), ""},
        {N::GetAssetPath(Sys::eAssetCategory::Enemy, 3, 0), "Assets/ABResources/Play/Enemy/En_0003.prefab"},
        {N::GetAssetPath(Sys::eAssetCategory::Map, 2, 4),
         "Assets/ABResources/Play/Map/Stage002/Part004.prefab"},
        {N::GetAssetPath(Sys::eAssetCategory::Unit, 5, 0),
         "Assets/ABResources/Play/Player/Player0005.prefab"},
        {N::GetAssetPath(Sys::eAssetCategory::UnitLargeIcon, 9, 0),
         "Assets/ABResources/Icon/HomeUnit/hu0009.mat"},
    };
    // EXPECT goes through the whole table, so one run shows all the names that a changed format
    // breaks.
    for (const auto& [built, name] : cases) EXPECT_EQ(built, name);
}

TEST(Names, TheContentAddressHashesTheNameAndPadsTheVersion) {
    // The address is the base, the hash of the name, a question mark and the version padded to ten
    // digits. Only the name is hashed, so a new version changes the query and leaves the path as
    // it is.
    EXPECT_EQ(Sys::cWWW::GetUrl("version", "https://cdn/ZarvokAssetBundle-live/Android/", 27),
              "https://cdn/ZarvokAssetBundle-live/Android/" + md5Hex("version") + "?0000000027");
    EXPECT_EQ(Sys::cWWW::GetUrl("x", "u/", 1234567890), "u/" + md5Hex("x") + "?1234567890");
    // Ten digits is the full width of an unsigned 32-bit number. -1 wraps to 4294967295, and a
    // signed format would print a minus sign instead.
    EXPECT_EQ(Sys::cWWW::GetUrl("x", "u/", static_cast<uint32_t>(-1)), "u/" + md5Hex("x") + "?4294967295");
}

TEST(Icons, TheAtlasFindsIdsByBinarySearchWithAOneEntryCache) {
    auto atlas = makeObject<Common::soIconAtlas>();
    // The binary search needs the icons in ascending id order, so they are added that way.
    for (int id : {1, 3, 7, 9}) atlas->icon.push_back({id, {}, {}});
    // The first probe lands on index 2 of the four, which is id 7, so one probe is enough.
    EXPECT_TRUE(atlas->GetIcon(7));
    EXPECT_EQ(atlas->lastProbes(), 1);
    EXPECT_FALSE(atlas->GetIcon(2));
    // Looking for 2 probes 7, then 3, then 1, and gives up. The entry probed last is remembered
    // even though the search failed.
    EXPECT_EQ(atlas->lastProbes(), 3);
    EXPECT_TRUE(atlas->GetIcon(1));
    // Icon 1 was the last one probed by the failed search, so the cache answers without a new
    // probe.
    EXPECT_EQ(atlas->lastProbes(), 0) << "the icon probed last";
    EXPECT_TRUE(atlas->IsExist(9));
    EXPECT_FALSE(atlas->IsExist(8));
    // A handle's atlas is named by its path; a downloaded one has its bundle too, a built-in one none.
    Common::cIconAtlas downloaded("iunit", "Assets/ABResources/Atlas/Unit.asset");
    Common::cIconAtlas builtIn("Assets/Resources/Atlas/UIAtlasIcon.asset");
    EXPECT_EQ(downloaded.bundleName(), std::optional<std::string>("iunit"));
    EXPECT_EQ(downloaded.assetPath(), "Assets/ABResources/Atlas/Unit.asset");
    EXPECT_FALSE(builtIn.bundleName());
    // Asking an unloaded handle is allowed and answers no, so a caller cannot tell a missing icon
    // from an atlas that is not loaded yet.
    EXPECT_FALSE(downloaded.IsExist(1)) << "an atlas not loaded holds nothing";
    EXPECT_EQ(Common::cIconAtlas::pageOf("atlas_2"), 2);
    // A sprite name whose ending is not a number falls back to page 0.
    EXPECT_EQ(Common::cIconAtlas::pageOf("atlas_x"), 0);
    // Element backgrounds have negative ids, from -5 for Flame to -1 for Dark, and 0 means no
    // element.
    EXPECT_EQ(Common::elementBgId(GM::eElement::Flame), -5);
    EXPECT_EQ(Common::elementBgId(GM::eElement::Dark), -1);
    EXPECT_EQ(Common::elementBgId(GM::eElement::Nothing), 0);
    EXPECT_EQ(Common::cSlateIcon::slateSpriteId(17001, GM::eRarity::_3), 3);
    // The next slate id adds ten to the sprite id while the rarity stays the last digit: rarity 3
    // gives 3 for 17001 and 13 for 17002.
    EXPECT_EQ(Common::cSlateIcon::slateSpriteId(17002, GM::eRarity::_3), 13);
    // Shop banners pad to six digits and stage buttons to twelve, so the two formats cannot share
    // a width.
    EXPECT_EQ(Common::cShopBanner::getBannerName(12), "ShopBanner000012");
    EXPECT_EQ(Common::cStageBanner::getButtonName(1001001001), "StageButton001001001001");
    EXPECT_EQ(Common::cIconManager::GetDiffIconName(1), "Icon0014");
}

class Caches : public ContentTest {};

TEST_F(Caches, TheRecentlyUsedListEvictsTheOldest) {
    // The caches are kept by name in static state, so one left from before would bring its old
    // contents and capacity along.
    Sys::cCacheManager::Clear();
    Sys::cCacheManager* cache = Sys::cCacheManager::Instance("test", 3);
    cache->download(std::vector<std::string>{"a", "b", "c"});
    // Asking for a name already held moves it to the back. The front of the list is the oldest
    // entry and goes first when room is needed.
    cache->download("a");
    EXPECT_EQ(cache->cached(), (std::vector<std::string>{"b", "c", "a"}));
    // The cache is full with b, c and a, so adding d drops b from the front.
    cache->download("d");
    EXPECT_EQ(cache->cached(), (std::vector<std::string>{"c", "a", "d"}));
    // The list holds c, a and d. First a is refreshed, giving c, d, a; then e pushes out c, giving
    // d, a, e. Taking the names in the order given would end with d, e, a, and could evict a name
    // that the same request still needs.
    cache->download(std::vector<std::string>{"e", "a"});
    EXPECT_EQ(cache->cached(), (std::vector<std::string>{"d", "a", "e"})) << "cached names refresh first";
    // The capacity counts only when the named cache is first made; the 9 is ignored for one that
    // exists.
    EXPECT_EQ(Sys::cCacheManager::Instance("test", 9)->capacity(), 3);
    Sys::cCacheManager::Clear();
}

class IconPictures : public ContentTest {};

// A name the built-in atlas cannot have takes the sprite off the image; the rank icons alone keep
// the image as it was when the rank has no sprite.
TEST_F(IconPictures, AnEmptyNameTakesTheSpriteOffButARankWithoutOneLeavesTheImage) {
    // A real sprite is set first, so that a removed sprite and an untouched one can be told apart.
    auto texture = Texture::create(4, 4);
    auto sprite = Sprite::create(Ref<Texture>(texture), 4);
    auto picture = GameObject::create("Icon")->addComponent<Picture>();
    picture->setSprite(Ref<Sprite>(sprite));
    Common::cIconManager::GetRankLight(picture.get(), GM::eResultRank::C);
    EXPECT_EQ(picture->sprite().get(), sprite.get());
    Common::cIconManager::GetDailyIcon(picture.get(), GM::eDayOfWeek::Sun);
    EXPECT_FALSE(picture->sprite());
    // The call before took the sprite off, so it is put back; otherwise the next check would pass
    // without the call doing anything.
    picture->setSprite(Ref<Sprite>(sprite));
    // The cast makes a category that has no background name, which leads to the empty name.
    Common::cIconManager::GetAccTypeBg(picture.get(), static_cast<GM::eAccessoryCategory>(4));
    EXPECT_FALSE(picture->sprite());
}

// The home switch, as a template's handlers call it by name: one of its two objects shows.
TEST_F(IconPictures, TheHomeSwitchShowsEitherTheHomeOrTheUnit) {
    Ref<GameObject> root = GameObject::create("HomeUnit");
    Ref<GameObject> home = GameObject::create("Home", &root->transform());
    Ref<GameObject> unit = GameObject::create("Unit", &root->transform());
    auto homeUnit = root->addComponent<Common::mbHomeUnit>();
    // The two handles are set by hand here, and the switch changes nothing but these two objects.
    homeUnit->m_home = home;
    homeUnit->m_unit = unit;
    const struct {
        const char* method;
        bool on, homeShown;
    } cases[] = {{"SelectHome", true, true},
                 {"SelectHome", false, false},
                 {"SelectUnit", true, false},
                 {"SelectUnit", false, true}};
    // SelectUnit is the mirror of SelectHome: passing false to either shows the other object. The
    // handler is found by its text name, so renaming the method breaks this call at run time and
    // not when compiling.
    for (const auto& c : cases) {
        const Value argument(c.on);
        // The argument is a named Value because the span only points at it and it has to live
        // through the call.
        ASSERT_TRUE(invokeByName(*homeUnit, c.method, std::span<const Value>(&argument, 1)));
        EXPECT_EQ(home->activeSelf(), c.homeShown) << c.method << " " << c.on;
        EXPECT_EQ(unit->activeSelf(), !c.homeShown) << c.method << " " << c.on;
    }
    // Without its objects it does nothing (and throws no empty handle).
    auto bare = GameObject::create("Bare")->addComponent<Common::mbHomeUnit>();
    EXPECT_NO_THROW(bare->SelectHome(false));
    // Home is still shown from the last case, so the call on the bare switch touched no object but
    // its own.
    EXPECT_TRUE(home->activeSelf());
}

}  // namespace
}  // namespace Braxo::Testing
