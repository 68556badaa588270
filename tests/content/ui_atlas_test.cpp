// The built-in UI atlas as the game ships it: each named icon of the icon manager, the rarity
// frames of the slates and the grey material of coins, gems and items, read from the baked boot set.
#include <gtest/gtest.h>

#include "content/asset_holders.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/resources.h"
#include "content/version.h"
#include "content/www.h"
#include "content_fixture.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_enums.h"
#include "engine/assets/asset_store.h"
#include "engine/base/md5.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"

namespace Braxo::Testing {
namespace {

using Common::cIconManager;
using GM::eElement;

class BuiltInAtlas : public ContentTest {
  protected:
    BuiltInAtlas() {
        std::string error;
        EXPECT_TRUE(
            m_Store->openBootSet(std::filesystem::path(BRAXO_BINARY_DIR) / "content" / "boot.bundle", error))
            << error;
        Sys::cResources::Instance();
        picture = GameObject::create("Icon")->addComponent<Picture>();
    }

    static std::string nameOf(const Ref<Sprite>& sprite) { return sprite ? sprite->name() : "(none)"; }
    std::string shown() const { return nameOf(picture->sprite()); }

    Ref<Picture> picture;
};

TEST_F(BuiltInAtlas, NamedIconsAreTheSpritesOfTheirTable) {
    const std::pair<Ref<Sprite>, std::string> sprites[] = {
        {cIconManager::GetElementIconSprite(eElement::Aqua), "job_ele02"},
        {cIconManager::GetElementIconSprite(eElement::Dark), "job_ele09"},
        {cIconManager::GetUnitClassIconSprite(GM::eUnitClass::Hunter), "job_ele06"},
        {cIconManager::GetUnitClassIconSprite(GM::eUnitClass::Nightwalker), "job_ele11"},
        {cIconManager::GetCutInBgSprite(eElement::Breeze), "unique0027"},
        {cIconManager::GetCutInBgSprite(eElement::Light), "unique0025"},
        {cIconManager::GetUnitLevelIconSprite(3), "Lv_Number_03"},
        {cIconManager::GetUserLevelIconSprite(4), "Home001A_TOP_Level_Number4"},
        {cIconManager::GetUnitLifeGaugeSprite(eElement::Flame), "thumbnail15"},
        {cIconManager::GetUnitLifeGaugeSprite(eElement::Aqua), "thumbnail13"},
        {cIconManager::GetUnitLifeGaugeSprite(eElement::Dark), "thumbnail18"},
        {cIconManager::GetUnitLifeGaugeSprite(eElement::Nothing), "(none)"},
        {Common::cSlateIcon::GetUnitBgSprite(GM::eRarity::_3), "icon_BG007"},
    };
    for (const auto& [sprite, expected] : sprites) EXPECT_EQ(nameOf(sprite), expected);
    EXPECT_EQ(cIconManager::GetNumberIconName(7), "Home001A_Ranking_Number7");
    EXPECT_TRUE(Common::cSlateIcon::GetUnitBgMaterial(GM::eRarity::_3));

    // The images take the atlas's material with the sprite.
    cIconManager::GetCutInBg(picture.get(), eElement::Aqua);
    EXPECT_EQ(shown(), "unique0026");
    EXPECT_EQ(picture->material().get(),
              cIconManager::instance().getIconMaterial(cIconManager::UI_ATLAS).get());
    cIconManager::GetNotEquipIcon(picture.get());
    EXPECT_EQ(shown(), "Unit010");
    cIconManager::GetDiffTextIcon(picture.get(), GM::eDifficulty::Hard);
    EXPECT_EQ(shown(), "StageSelect_021");
    cIconManager::GetDiffTextIcon(picture.get(), GM::eDifficulty::Normal);
    EXPECT_EQ(shown(), "StageSelect_022");
    cIconManager::GetDiffTextIcon(picture.get(), static_cast<GM::eDifficulty>(9));
    EXPECT_EQ(shown(), "StageSelect_020");
}

// Every clear rank shows its letter, D too, as the map writes it; "-" is for a stage not cleared.
TEST_F(BuiltInAtlas, EveryClearRankShowsItsLetter) {
    using GM::eResultRank;
    const std::pair<eResultRank, const char*> ranks[] = {
        {eResultRank::S, "Icon0022"},   {eResultRank::A, "Icon0023"}, {eResultRank::B, "Icon0024"},
        {eResultRank::C, "Icon0025"},   {eResultRank::D, "Icon0026"}, {eResultRank::None, "Icon0008"},
        {eResultRank::Max, "Icon0008"},
    };
    for (const auto& [rank, expected] : ranks) {
        cIconManager::GetResultClearRankIcon(picture.get(), rank);
        EXPECT_EQ(shown(), expected) << static_cast<int>(rank);
    }
}

// The top three ranks have a backdrop; any other rank leaves the image as it was.
TEST_F(BuiltInAtlas, OnlyTheFirstThreeRanksHaveABackdrop) {
    for (int64_t rank : {1, 2, 3}) {
        cIconManager::GetRankingBgIcon(picture.get(), rank);
        EXPECT_EQ(shown(), "StageSelect002_0" + std::to_string(14 + rank)) << rank;
    }
    for (int64_t rank : {0, 4, -1}) {
        cIconManager::GetRankingBgIcon(picture.get(), rank);
        EXPECT_EQ(shown(), "StageSelect002_017") << rank;
    }
    cIconManager::GetRankingBgIcon(nullptr, 1);
}

// Coins and gems shown as lacking take the grey copy of the atlas; a material item has no icon, and
// the other items keep their own material.
TEST_F(BuiltInAtlas, LackingCoinsAndGemsAreGrey) {
    const Ref<Material> grey = Common::cCoinIcon::GetMonoMaterial();
    ASSERT_TRUE(grey);
    EXPECT_NE(grey.get(), Common::cCoinIcon::GetMaterial().get());
    EXPECT_EQ(Common::cGemIcon::GetMonoMaterial().get(), grey.get());
    EXPECT_EQ(Common::cItemIcon::GetMonoMaterial(GM::eItemCategory::Gem, 1).get(), grey.get());
    EXPECT_EQ(Common::cItemIcon::GetMonoMaterial(GM::eItemCategory::Coin, 500).get(), grey.get());
    EXPECT_FALSE(Common::cMaterialIcon::GetMonoMaterial(3));
    EXPECT_FALSE(Common::cMaterialIcon::GetMaterial(3));
    EXPECT_FALSE(Common::cMaterialIcon::GetSprite(3));
    EXPECT_FALSE(Common::cItemIcon::GetMonoMaterial(static_cast<GM::eItemCategory>(99), 1));
}

}  // namespace
}  // namespace Braxo::Testing

namespace Braxo::Testing {
namespace {

class Transfers : public ContentTest {};

// A file that is no bundle arrives as bytes: a picture reads as a texture; its request carries the
// hashed name and the cache version; a user that cannot take it fails it after the fact.
TEST_F(Transfers, AFileArrivesAsBytesUnderItsHashedNameAndCanStillBeFailed) {
    serveRaw("banner", picture(6, 4));
    serve("stageinfo", {{"assets/stageinfo.txt", AssetKind::Text, "stage"}});
    Sys::cVersion::Startup();
    ASSERT_TRUE(frameUntil([] { return Sys::cVersion::IsDoneStartup(); }));
    EXPECT_EQ(Sys::cWWW::Encode("banner"), md5Hex("banner"));
    EXPECT_GT(Sys::cWWW::getVersion("stageinfo"), 0);
    EXPECT_EQ(Sys::cWWW::getVersion("banner"), Sys::cVersion::GetVersion("banner"));

    bool arrived = false;
    auto www = Sys::cWWW::Create("banner", false, [&](Sys::cWWW&) { arrived = true; }, false);
    EXPECT_TRUE(www->onSuccess());
    EXPECT_FALSE(www->onError());
    EXPECT_EQ(www->version(), Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION);
    EXPECT_NE(www->url().find(md5Hex("banner")), std::string::npos);
    ASSERT_TRUE(frameUntil([&] { return www->isDone(); }));
    EXPECT_TRUE(arrived);
    auto texture = www->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 6);

    www->Fail("");
    EXPECT_FALSE(www->isDone());
    EXPECT_EQ(www->error(), "unusable content");
    EXPECT_TRUE(m_Log.contains("[cWWW-err]unusable content"));
    www->Dispose();
    EXPECT_FALSE(www->texture());
    EXPECT_EQ(www->url(), "");

    // Content packaged with the application is read by its path under the platform's folder.
    Sys::cDebugSetting::setAssetBundleFrom(Sys::eAssetBundleFrom::INCLUSION);
    EXPECT_EQ(Sys::cWWW::GetUrl("banner", "http://unused/", 1), "StreamingAssets/Android/banner");
    Sys::cDebugSetting::setAssetBundleFrom(Sys::eAssetBundleFrom::DOWNLOAD);
    EXPECT_EQ(Sys::cWWW::AddAppVer("banner"), "banner");
}

// The three holders download their one bundle through the bundle cache: once done, each has its
// bundle open and its transfer complete.
TEST_F(Transfers, EachHolderDownloadsItsBundleAndAsksTheCacheAtTheListedVersion) {
    for (const char* name : {"playasset", "gameasset", "seasset"})
        serve(name, {{std::string("assets/") + name + "/mark.txt", AssetKind::Text, name}});
    Sys::cVersion::Startup();
    ASSERT_TRUE(frameUntil([] { return Sys::cVersion::IsDoneStartup(); }));
    EXPECT_FALSE(Sys::cGameAsset::IsVersionCached());
    EXPECT_EQ(Sys::cGameAsset::progress(), 0.0f);
    Sys::cPlayAsset::Download();
    Sys::cGameAsset::Download();
    Sys::cSeAsset::Download();
    ASSERT_TRUE(frameUntil([] {
        return Sys::cPlayAsset::isDownloaded() && Sys::cGameAsset::isDownloaded() &&
               Sys::cSeAsset::isDownloaded();
    }));
    EXPECT_TRUE(Sys::cPlayAsset::assetBundle());
    EXPECT_TRUE(Sys::cGameAsset::assetBundle());
    EXPECT_TRUE(Sys::cSeAsset::assetBundle());
    EXPECT_EQ(Sys::cGameAsset::progress(), 1.0f);
    EXPECT_EQ(Sys::cSeAsset::progress(), 1.0f);
    // The download is cached under the cache version; the question asks at the file's own listed
    // version, so it holds only where the two agree.
    const auto cachedAsListed = [](std::string_view name) {
        return static_cast<uint32_t>(Sys::cVersion::GetVersion(name)) ==
               Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION;
    };
    EXPECT_EQ(Sys::cPlayAsset::IsVersionCached(), cachedAsListed("playasset"));
    EXPECT_EQ(Sys::cGameAsset::IsVersionCached(), cachedAsListed("gameasset"));
    EXPECT_EQ(Sys::cSeAsset::IsVersionCached(), cachedAsListed("seasset"));
    const uint32_t saved = Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION;
    Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION =
        static_cast<uint32_t>(Sys::cVersion::GetVersion("gameasset"));
    Sys::cGameAsset::Download(true);
    ASSERT_TRUE(frameUntil([] { return Sys::cGameAsset::isDownloaded(); }));
    EXPECT_TRUE(Sys::cGameAsset::IsVersionCached());
    Sys::cGameConfig::ASSETBUNDLE_CACHE_VERSION = saved;
    EXPECT_EQ(Sys::cGameAsset::holder().name(), "gameasset");
    Sys::cPlayAsset::Unload();
    Sys::cGameAsset::Unload();
    Sys::cSeAsset::Unload();
    EXPECT_FALSE(Sys::cGameAsset::assetBundle());
}

}  // namespace
}  // namespace Braxo::Testing
