/*
 * Holds the developer flags, server choices and test values in memory and keeps most of them in
 * the settings store. Init loads the copies from the store, and the getters here then read memory
 * alone. The ordinary flag, server and test value setters change the copy and write it to the
 * store when the value differs. Launch overrides and the two content sources change memory only,
 * so the next Init replaces them. Store keys are the MD5 of a constant name, worked out once per
 * name by cachedKey.
 */
#include "core/debug_setting.h"

#include <map>

#include "core/debug.h"
#include "core/md5.h"

namespace Braxo::Sys {
namespace {

// One row of the flag table. The name serves both as the source of the store key and as the name
// storedFlag looks for.
struct Flag {
    const char* name;
    bool stored;  // the default of the store
    bool value;   // the in-memory copy
};

// Developer flags and feature switches, by constant name; `value` is loaded by Init.
enum F {
    fFpsIndicate,
    fMemIndicate,
    fGuiOnOff,
    fSkipLogo,
    fPlayerInvincible,
    fBombInfinity,
    fSkillCoolTimeMinmum,
    fCutin,
    fStory,
    fNoPlayerShot,
    fFakeStore,
    fShot055FromRes,
    fNoGemShop,
    fNoVoice,
    fNoEquip,
    fNoNotice,
    fNoHomeBanner,
    fNoInquiry,
    fNoMigrate,
    fNoOfficialSite,
    fNoHelp,
    fNoTracker,
    fNoLoginbonus,
    fNoTapjoy,
    fNoAdjust,
    fNoGrowthbeat,
    fNoStory1,
    fNoStory2,
    fNoExchange,
    fNoCustomSkill,
    // Must stay last: it sizes the table and bounds the loops over it.
    kFlagCount
};

// Rows stand in the order of F, because flag() uses the enum value as the index. A swapped row
// would make a setter change and store another flag, and an enum entry without a row would leave a
// null name at the end of the table, which Init would pass on as a key.
Flag* table() {
    static Flag all[kFlagCount] = {
        {"FPS_INDICATE", false, false},
        {"MEM_INDICATE", false, false},
        {"GUI_ON_OFF", false, false},
        {"SKIP_LOGO", false, false},
        {"PLAYER_INVINCIBLE", false, false},
        {"BOMB_INFINITY", false, false},
        {"SKILL_COOLTIME_MINMUM", false, false},
        {"CUTIN", true, true},
        {"STORY", false, false},
        {"NO_PLAYER_SHOT", false, false},
        {"FAKE_STORE", false, false},
        {"SHOT055_FROM_RES", true, true},
        {"NO_GEMSHOP", true, true},
        {"NO_VOICE", false, false},
        {"NO_EQUIP", true, true},
        {"NO_NOTICE", false, false},
        {"NO_HOMEBANNER", false, false},
        {"NO_INQUIRY", false, false},
        {"NO_MIGRATE", false, false},
        {"NO_OFFICIALSITE", false, false},
        {"NO_HELP", false, false},
        {"NO_TRACKER", false, false},
        {"NO_LOGINBONUS", false, false},
        {"NO_TAPJOY", false, false},
        {"NO_ADJUST", false, false},
        {"NO_GROWTHBEAT", false, false},
        {"NO_STORY1", false, false},
        {"NO_STORY2", false, false},
        {"NO_EXCHANGE", true, true},
        {"NO_CUSTOMSKILL", true, true},
    };
    return all;
}

Flag& flag(F id) {
    return table()[id];
}

// Init enters these names into the test value map, and setTestValue accepts no others.
const char* const kTestValues[] = {
    "LOAD_MODE_PARAM_ID", "KNIGHT_PARAM_ID",  "HUNTER_PARAM_ID",   "WIZARD_PARAM_ID",
    "UNIT4_PARAM_ID",     "SLOT1_UNIT_LEVEL", "SLOT1_SKILL_LEVEL", "SLOT1_LIMIT_BREAK",
    "SLOT1_SPECIAL_SPEC", "SLOT2_UNIT_LEVEL", "SLOT2_SKILL_LEVEL", "SLOT2_LIMIT_BREAK",
    "SLOT2_SPECIAL_SPEC", "SLOT3_UNIT_LEVEL", "SLOT3_SKILL_LEVEL", "SLOT3_LIMIT_BREAK",
    "SLOT3_SPECIAL_SPEC", "SLOT4_UNIT_LEVEL", "SLOT4_SKILL_LEVEL", "SLOT4_LIMIT_BREAK",
    "SLOT4_SPECIAL_SPEC",
};

// The initial values are what the getters return before Init has run.
struct Memory {
    eServerIs gameServer = eServerIs::PRODUCT;
    eServerIs dataServer = eServerIs::PRODUCT;
    eServerIs htmlServer = eServerIs::PRODUCT;
    eAssetBundleFrom assetBundleFrom = eAssetBundleFrom::DOWNLOAD;
    eAssetBundleFrom iconFrom = eAssetBundleFrom::DOWNLOAD;
    std::map<std::string, int, std::less<>> testValues;
};

Memory& memory() {
    static Memory m;
    return m;
}

// The returned reference stays good as more keys are added, since a std::map does not move its
// entries.
const std::string& cachedKey(const char* name) {
    static std::map<std::string, std::string, std::less<>> keys;
    auto found = keys.find(name);
    if (found == keys.end()) found = keys.emplace(name, cDebugSetting::keyOf(name)).first;
    return found->second;
}

// An unchanged value costs no write. The comparison is with the copy in memory, not with the
// store.
void setFlag(Flag& flag, bool v) {
    if (flag.value == v) return;
    flag.value = v;
    cSettingBase::setBool(cachedKey(flag.name), v);
}

void setServer(eServerIs& copy, const char* name, eServerIs v) {
    if (copy == v) return;
    copy = v;
    cSettingBase::setInt(cachedKey(name), static_cast<int>(v));
}

}  // namespace

// The spelling of a constant name decides its key, so renaming one leaves the value saved under
// the old name unread.
std::string cDebugSetting::keyOf(std::string_view constantName) {
    return cMd5::get(constantName);
}

// Overwrites each flag, server choice and test value in memory, so launch overrides have to be
// applied after this call. A flag missing from the store takes its row's default, a server PRODUCT
// and a test value 0.
void cDebugSetting::Init() {
    Flag* all = table();
    for (int i = 0; i < kFlagCount; ++i) all[i].value = getBool(cachedKey(all[i].name), all[i].stored);
    auto& m = memory();
    const int product = static_cast<int>(eServerIs::PRODUCT);
    m.gameServer = static_cast<eServerIs>(getInt(cachedKey("GAME_SERVER_IS"), product));
    m.dataServer = static_cast<eServerIs>(getInt(cachedKey("DATA_SERVER_IS"), product));
    m.htmlServer = static_cast<eServerIs>(getInt(cachedKey("HTML_SERVER_IS"), product));
    for (const char* name : kTestValues) m.testValues[name] = getInt(cachedKey(name), 0);
    (void)cachedKey("ASSET_BUNDLE_FROM");
    (void)cachedKey("ICON_FROM");
    // The content sources are not read from the store; each Init puts them back to DOWNLOAD.
    m.assetBundleFrom = eAssetBundleFrom::DOWNLOAD;
    m.iconFrom = eAssetBundleFrom::DOWNLOAD;
}

eServerIs cDebugSetting::gameServerIs() {
    return memory().gameServer;
}
void cDebugSetting::setGameServerIs(eServerIs v) {
    setServer(memory().gameServer, "GAME_SERVER_IS", v);
}
eServerIs cDebugSetting::dataServerIs() {
    return memory().dataServer;
}
void cDebugSetting::setDataServerIs(eServerIs v) {
    setServer(memory().dataServer, "DATA_SERVER_IS", v);
}
eServerIs cDebugSetting::htmlServerIs() {
    return memory().htmlServer;
}
void cDebugSetting::setHtmlServerIs(eServerIs v) {
    setServer(memory().htmlServer, "HTML_SERVER_IS", v);
}

// Each of the three setters checks for itself, so if only the data server differs, only that one
// is written.
void cDebugSetting::SetServer(eServerIs server) {
    setGameServerIs(server);
    setDataServerIs(server);
    setHtmlServerIs(server);
}

// Decides the form of address cWWW::GetUrl builds: a hashed download address or a packaged path.
eAssetBundleFrom cDebugSetting::assetBundleFrom() {
    return memory().assetBundleFrom;
}
void cDebugSetting::setAssetBundleFrom(eAssetBundleFrom v) {
    memory().assetBundleFrom = v;
}
eAssetBundleFrom cDebugSetting::iconFrom() {
    return memory().iconFrom;
}
void cDebugSetting::setIconFrom(eAssetBundleFrom v) {
    memory().iconFrom = v;
}

// Returns the copy in memory, launch overrides included. An unknown name reads as false.
bool cDebugSetting::storedFlag(std::string_view constantName) {
    Flag* all = table();
    for (int i = 0; i < kFlagCount; ++i)
        if (constantName == all[i].name) return all[i].value;
    return false;
}

void cDebugSetting::setTestValue(std::string_view constantName, int v) {
    auto& values = memory().testValues;
    auto found = values.find(constantName);
    // Unknown names are ignored, which before the first Init means all names, as the map is still
    // empty.
    if (found == values.end() || found->second == v) return;
    found->second = v;
    // The key is built from the map's own string, because a string_view need not end in a null
    // character as c_str() does.
    setInt(cachedKey(found->first.c_str()), v);
}

int cDebugSetting::storedTestValue(std::string_view constantName) {
    auto& values = memory().testValues;
    auto found = values.find(constantName);
    return found == values.end() ? 0 : found->second;
}

void cDebugSetting::setIsFpsIndicate(bool v) {
    setFlag(flag(fFpsIndicate), v);
}
void cDebugSetting::setIsMemIndicate(bool v) {
    setFlag(flag(fMemIndicate), v);
}
void cDebugSetting::setIsGuiOnOff(bool v) {
    setFlag(flag(fGuiOnOff), v);
}
void cDebugSetting::setSkipLogo(bool v) {
    setFlag(flag(fSkipLogo), v);
}
void cDebugSetting::setIsPlayerInvincible(bool v) {
    setFlag(flag(fPlayerInvincible), v);
}
void cDebugSetting::setIsBombInfinity(bool v) {
    setFlag(flag(fBombInfinity), v);
}
void cDebugSetting::setIsSkillCoolTimeMinmum(bool v) {
    setFlag(flag(fSkillCoolTimeMinmum), v);
}
void cDebugSetting::setIsCutin(bool v) {
    setFlag(flag(fCutin), v);
}
void cDebugSetting::setIsStory(bool v) {
    setFlag(flag(fStory), v);
}
void cDebugSetting::setIsNoPlayerShot(bool v) {
    setFlag(flag(fNoPlayerShot), v);
}
void cDebugSetting::setIsFakeStore(bool v) {
    setFlag(flag(fFakeStore), v);
}
bool cDebugSetting::isShot055FromRes() {
    return flag(fShot055FromRes).value;
}
void cDebugSetting::setIsShot055FromRes(bool v) {
    setFlag(flag(fShot055FromRes), v);
}

// Defines a getter and a storing setter for one flag: NoVoice with fNoVoice becomes isNoVoice()
// and setIsNoVoice(bool).
#define BRAXO_FEATURE_SWITCH(Name, member)    \
    bool cDebugSetting::is##Name() {          \
        return flag(member).value;            \
    }                                         \
    void cDebugSetting::setIs##Name(bool v) { \
        setFlag(flag(member), v);             \
    }
// The first word forms the method names and the second picks the table row. A mismatched pair
// would still compile, but would switch another flag.
BRAXO_FEATURE_SWITCH(NoGemShop, fNoGemShop)
BRAXO_FEATURE_SWITCH(NoVoice, fNoVoice)
BRAXO_FEATURE_SWITCH(NoEquip, fNoEquip)
BRAXO_FEATURE_SWITCH(NoNotice, fNoNotice)
BRAXO_FEATURE_SWITCH(NoHomeBanner, fNoHomeBanner)
BRAXO_FEATURE_SWITCH(NoInquiry, fNoInquiry)
BRAXO_FEATURE_SWITCH(NoMigrate, fNoMigrate)
BRAXO_FEATURE_SWITCH(NoOfficialSite, fNoOfficialSite)
BRAXO_FEATURE_SWITCH(NoHelp, fNoHelp)
BRAXO_FEATURE_SWITCH(NoTracker, fNoTracker)
BRAXO_FEATURE_SWITCH(NoLoginbonus, fNoLoginbonus)
BRAXO_FEATURE_SWITCH(NoTapjoy, fNoTapjoy)
BRAXO_FEATURE_SWITCH(NoAdjust, fNoAdjust)
BRAXO_FEATURE_SWITCH(NoGrowthbeat, fNoGrowthbeat)
BRAXO_FEATURE_SWITCH(NoStory1, fNoStory1)
BRAXO_FEATURE_SWITCH(NoStory2, fNoStory2)
BRAXO_FEATURE_SWITCH(NoExchange, fNoExchange)
BRAXO_FEATURE_SWITCH(NoCustomSkill, fNoCustomSkill)
#undef BRAXO_FEATURE_SWITCH

void cDebugSetting::setSwitch(bool& flag, eSwitch s) {
    // A value other than Off or On leaves the flag as it was, so a launch that gives no choice
    // keeps what Init loaded.
    if (s == eSwitch::Off) flag = false;
    if (s == eSwitch::On) flag = true;
}

// Writes the copy directly instead of going through setFlag, so the override lasts for this run
// and the stored choice stays as it was.
#define BRAXO_LAUNCH_OVERRIDE(Name, member)    \
    void cDebugSetting::Set##Name(eSwitch s) { \
        setSwitch(flag(member).value, s);      \
    }
BRAXO_LAUNCH_OVERRIDE(NoGemShop, fNoGemShop)
BRAXO_LAUNCH_OVERRIDE(NoVoice, fNoVoice)
BRAXO_LAUNCH_OVERRIDE(NoEquip, fNoEquip)
BRAXO_LAUNCH_OVERRIDE(NoNotice, fNoNotice)
BRAXO_LAUNCH_OVERRIDE(NoHomeBanner, fNoHomeBanner)
BRAXO_LAUNCH_OVERRIDE(NoInquiry, fNoInquiry)
BRAXO_LAUNCH_OVERRIDE(NoMigrate, fNoMigrate)
BRAXO_LAUNCH_OVERRIDE(NoOfficialSite, fNoOfficialSite)
BRAXO_LAUNCH_OVERRIDE(NoHelp, fNoHelp)
BRAXO_LAUNCH_OVERRIDE(NoTracker, fNoTracker)
BRAXO_LAUNCH_OVERRIDE(NoLoginbonus, fNoLoginbonus)
BRAXO_LAUNCH_OVERRIDE(NoTapjoy, fNoTapjoy)
BRAXO_LAUNCH_OVERRIDE(NoAdjust, fNoAdjust)
BRAXO_LAUNCH_OVERRIDE(NoGrowthbeat, fNoGrowthbeat)
BRAXO_LAUNCH_OVERRIDE(NoStory1, fNoStory1)
BRAXO_LAUNCH_OVERRIDE(NoStory2, fNoStory2)
BRAXO_LAUNCH_OVERRIDE(NoExchange, fNoExchange)
BRAXO_LAUNCH_OVERRIDE(NoCustomSkill, fNoCustomSkill)
#undef BRAXO_LAUNCH_OVERRIDE

bool cDebugSetting::isShowVoiceVolume() {
    cDebug::LogFormat("isNoVoice:{0},isNoStory1:{1},isNoStory2:{2},isExamin:{3}", isNoVoice(), isNoStory1(),
                      isNoStory2(), isExamin());
    // The volume is hidden only when voice and story 2 are both off and, besides, story 1 is off
    // or isExamin() holds. With isNoVoice and isNoStory2 true but isNoStory1 and isExamin false,
    // the middle part is false and the volume shows; isExamin turning true hides it.
    return !(isNoVoice() && (isNoStory1() || isExamin()) && isNoStory2());
}

}  // namespace Braxo::Sys
