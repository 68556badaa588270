// Every switch that changes what the game offers or how it runs: developer values (most of which
// read as fixed values, so they never change play), the three server choices and two asset
// sources, and the eighteen NO_ feature switches, which the launch reply can override for the
// running process without touching the store. Every key is the MD5 of the switch's name; the
// values are read into memory once, by Init.
#pragma once

#include <string>
#include <string_view>

#include "core/setting_base.h"
#include "engine/reflect/enum.h"

namespace Braxo::Sys {

enum class eServerIs {
    None = 0,
    LOCAL = 1,
    BAL = 2,
    SOL = 3,
    AWS = 4,
    EXAMIN = 5,
    PRODUCT = 6,
    PREPRO = 7,
    MEL = 8,
    Max = 9
};
BRAXO_ENUM(eServerIs, None, LOCAL, BAL, SOL, AWS, EXAMIN, PRODUCT, PREPRO, MEL, Max)

enum class eAssetBundleFrom { NONE = 0, INCLUSION = 1, DOWNLOAD = 2, Max = 3 };
BRAXO_ENUM(eAssetBundleFrom, NONE, INCLUSION, DOWNLOAD, Max)

enum class eSwitch { Ignore = -1, Off = 0, On = 1 };
BRAXO_ENUM(eSwitch, Ignore, Off, On)

class cDebugSetting : public cSettingBase {
  public:
    // The store key of a switch: the MD5 of its constant's name ("NO_GEMSHOP").
    static std::string keyOf(std::string_view constantName);

    // Reads every stored value into memory and sets both asset sources to DOWNLOAD.
    static void Init();

    // Server choices, stored as integers.
    static eServerIs gameServerIs();
    static void setGameServerIs(eServerIs v);
    static eServerIs dataServerIs();
    static void setDataServerIs(eServerIs v);
    static eServerIs htmlServerIs();
    static void setHtmlServerIs(eServerIs v);
    // All three at once, each stored.
    static void SetServer(eServerIs server);
    static int getServerIs(std::string_view key, int def) { return getInt(key, def); }
    static void setServerIs(std::string_view key, int value) { setInt(key, value); }
    static bool isExamin() { return gameServerIs() == eServerIs::EXAMIN; }

    // Asset sources: memory only.
    static eAssetBundleFrom assetBundleFrom();
    static void setAssetBundleFrom(eAssetBundleFrom v);
    static eAssetBundleFrom iconFrom();
    static void setIconFrom(eAssetBundleFrom v);
    static eAssetBundleFrom getAssetBundleFrom(std::string_view, eAssetBundleFrom) {
        return eAssetBundleFrom::DOWNLOAD;
    }
    static void setAssetBundleFrom(std::string_view, eAssetBundleFrom) {}
    static bool IsAssetBundle() { return assetBundleFrom() != eAssetBundleFrom::INCLUSION; }
    static bool IsDownload(std::string_view) { return isAssetBundleDownload(); }
    static bool isAssetBundleDownload() { return assetBundleFrom() == eAssetBundleFrom::DOWNLOAD; }

    // Developer flags. The getters marked "always" ignore what is stored.
    static bool isFpsIndicate() { return false; }  // always
    static void setIsFpsIndicate(bool v);
    static bool isMemIndicate() { return false; }  // always
    static void setIsMemIndicate(bool v);
    static bool isGuiOnOff() { return false; }  // always
    static void setIsGuiOnOff(bool v);
    static bool skipLogo() { return false; }  // always
    static void setSkipLogo(bool v);
    static bool isPlayerInvincible() { return false; }  // always
    static void setIsPlayerInvincible(bool v);
    static bool isBombInfinity() { return false; }  // always
    static void setIsBombInfinity(bool v);
    static bool isSkillCoolTimeMinmum() { return false; }  // always
    static void setIsSkillCoolTimeMinmum(bool v);
    static bool isCutin() { return true; }  // always
    static void setIsCutin(bool v);
    static bool isStory() { return false; }  // always
    static void setIsStory(bool v);
    static bool isNoPlayerShot() { return false; }  // always
    static void setIsNoPlayerShot(bool v);
    static bool isFakeStore() { return false; }  // always
    static void setIsFakeStore(bool v);
    static bool isShot055FromRes();
    static void setIsShot055FromRes(bool v);
    // What the store holds for a developer flag, for the switch editor.
    static bool storedFlag(std::string_view constantName);

    // Developer test values: every getter reads 0.
    static int LoadModeParamId() { return 0; }
    static int KnightParamId() { return 0; }
    static int HunterParamId() { return 0; }
    static int WizardParamId() { return 0; }
    static int Unit4ParamId() { return 0; }
    static int Slot1UnitLevel() { return 0; }
    static int Slot1SkillLevel() { return 0; }
    static int Slot1LimitBreak() { return 0; }
    static int Slot1SpecialSpec() { return 0; }
    static int Slot2UnitLevel() { return 0; }
    static int Slot2SkillLevel() { return 0; }
    static int Slot2LimitBreak() { return 0; }
    static int Slot2SpecialSpec() { return 0; }
    static int Slot3UnitLevel() { return 0; }
    static int Slot3SkillLevel() { return 0; }
    static int Slot3LimitBreak() { return 0; }
    static int Slot3SpecialSpec() { return 0; }
    static int Slot4UnitLevel() { return 0; }
    static int Slot4SkillLevel() { return 0; }
    static int Slot4LimitBreak() { return 0; }
    static int Slot4SpecialSpec() { return 0; }
    // Writes a test value ("KNIGHT_PARAM_ID", "SLOT2_UNIT_LEVEL", ...) when it changes.
    static void setTestValue(std::string_view constantName, int v);
    static int storedTestValue(std::string_view constantName);

    // Feature switches: the in-memory copy, which the launch reply may override.
    static bool isNoGemShop();
    static void setIsNoGemShop(bool v);
    static bool isNoVoice();
    static void setIsNoVoice(bool v);
    static bool isNoEquip();
    static void setIsNoEquip(bool v);
    static bool isNoNotice();
    static void setIsNoNotice(bool v);
    static bool isNoHomeBanner();
    static void setIsNoHomeBanner(bool v);
    static bool isNoInquiry();
    static void setIsNoInquiry(bool v);
    static bool isNoMigrate();
    static void setIsNoMigrate(bool v);
    static bool isNoOfficialSite();
    static void setIsNoOfficialSite(bool v);
    static bool isNoHelp();
    static void setIsNoHelp(bool v);
    static bool isNoTracker();
    static void setIsNoTracker(bool v);
    static bool isNoLoginbonus();
    static void setIsNoLoginbonus(bool v);
    static bool isNoTapjoy();
    static void setIsNoTapjoy(bool v);
    static bool isNoAdjust();
    static void setIsNoAdjust(bool v);
    static bool isNoGrowthbeat();
    static void setIsNoGrowthbeat(bool v);
    static bool isNoStory1();
    static void setIsNoStory1(bool v);
    static bool isNoStory2();
    static void setIsNoStory2(bool v);
    static bool isNoExchange();
    static void setIsNoExchange(bool v);
    static bool isNoCustomSkill();
    static void setIsNoCustomSkill(bool v);

    // Launch overrides: Off and On set the in-memory copy, anything else keeps it; nothing is
    // stored, so the next start reads the stored values again.
    static void SetNoGemShop(eSwitch s);
    static void SetNoVoice(eSwitch s);
    static void SetNoEquip(eSwitch s);
    static void SetNoNotice(eSwitch s);
    static void SetNoHomeBanner(eSwitch s);
    static void SetNoInquiry(eSwitch s);
    static void SetNoMigrate(eSwitch s);
    static void SetNoOfficialSite(eSwitch s);
    static void SetNoHelp(eSwitch s);
    static void SetNoTracker(eSwitch s);
    static void SetNoLoginbonus(eSwitch s);
    static void SetNoTapjoy(eSwitch s);
    static void SetNoAdjust(eSwitch s);
    static void SetNoGrowthbeat(eSwitch s);
    static void SetNoStory1(eSwitch s);
    static void SetNoStory2(eSwitch s);
    static void SetNoExchange(eSwitch s);
    static void SetNoCustomSkill(eSwitch s);
    static void setSwitch(bool& flag, eSwitch s);

    // Whether the settings window offers the voice volume.
    static bool isShowVoiceVolume();
};

}  // namespace Braxo::Sys
