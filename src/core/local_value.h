// Values that belong to this device rather than to the account: the chosen party, sort modes and
// filters, new-item marks, the local copy of the tutorial progress, which stories were seen, the
// shortcut marks, recent home units, an unfinished purchase, the terms acceptance and once-only
// tracking flags. Static properties over the preference store; only the tutorial mask is cached.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/setting_base.h"
#include "engine/reflect/enum.h"

namespace Braxo::Sys {

enum class eSortMode {
    None = 0,
    Level = 1,
    Element = 2,
    Get = 3,
    Attack = 4,
    Life = 5,
    ScorePoint = 6,
    Rarity = 7,
    Class_ = 8,
    Family = 9,
    Skill = 10,
    Spec = 11,
    AscendingLevel = 12,
    AscendingElement = 13,
    GAscendinget = 14,
    AscendingAttack = 15,
    AscendingLife = 16,
    AscendingScorePoint = 17,
    AscendingRarity = 18,
    AscendingClass_ = 19,
    AscendingFamily = 20,
    AscendingSkill = 21,
    AscendingSpec = 22,
};
BRAXO_ENUM(eSortMode, None, Level, Element, Get, Attack, Life, ScorePoint, Rarity, Class_, Family, Skill,
           Spec, AscendingLevel, AscendingElement, GAscendinget, AscendingAttack, AscendingLife,
           AscendingScorePoint, AscendingRarity, AscendingClass_, AscendingFamily, AscendingSkill,
           AscendingSpec)

class cLocalValue : public cSettingBase {
  public:
    static constexpr int HOME_UNIT_SIZE = 5;
    static constexpr std::string_view SET_DEFAULT_VALUE = "YES";
    static constexpr std::string_view GET_DEFAULT_VALUE = "NO";

    static constexpr std::string_view KEY_PARTY_ID = "partyId";
    static constexpr std::string_view KEY_ADV_STAGE_ID = "advStageId";
    static constexpr std::string_view KEY_INFINITE_NEW_RECODE_FLAG = "infiniteNewRecodeFlag";
    static constexpr std::string_view KEY_POINTRANKING_MAX_SCORE = "pointrankingMaxScore";
    static constexpr std::string_view USER_ID = "userId";
    // The publisher user under whom the stored account last signed in, which on this device is also
    // its device id: the id comes back from here when its own file is lost.
    static constexpr std::string_view PUBLISHER_USER = "account_publisher_user";
    static constexpr std::string_view PURCHASE_HANDLE = "purchaseHandle";
    static constexpr std::string_view LAUNCH_DATE = "launchDate";
    static constexpr std::string_view SORT_MODE_PARTY = "SORT_MODE_PARTY";
    static constexpr std::string_view SORT_MODE_UNIT = "SORT_MODE_UNIT";
    static constexpr std::string_view SORT_UNIT_CLASS = "SORT_UNIT_CLASS";
    static constexpr std::string_view SORT_UNIT_ELEM = "SORT_UNIT_ELEM";
    static constexpr std::string_view SORT_UNIT_RARITY = "SORT_UNIT_RARITY";
    static constexpr std::string_view SORT_PARTY_CLASS = "SORT_PARTY_CLASS";
    static constexpr std::string_view SORT_PARTY_ELEM = "SORT_PARTY_ELEM";
    static constexpr std::string_view SORT_PARTY_RARITY = "SORT_PARTY_RARITY";
    static constexpr std::string_view OPEN_UNIT_LIST = "OPEN_UNIT_LIST";
    static constexpr std::string_view LOOK_ACCESSORY_WEAPON = "LOOK_ACCESSORY_WEAPON";
    static constexpr std::string_view LOOK_ACCESSORY_PROTECTER = "LOOK_ACCESSORY_PROTECTER";
    static constexpr std::string_view LOOK_ACCESSORY_ACCESSORY = "LOOK_ACCESSORY_ACCESSORY";
    static constexpr std::string_view TUTORIAL_STATE = "TUTORIAL_STATE";
    static constexpr std::string_view UPDATE_SHORTCUT_VIEW = "UPDATE_SHORTCUT_VIEW";
    static constexpr std::string_view LOOK_SHORTCUT_VIEW = "LOOK_SHORTCUT_VIEW";
    static constexpr std::string_view KEY_HOME_UNIT = "HOME_UNIT";
    static constexpr std::string_view DEFAULT_DATE = "2017-01-01 00:00:00";

    // The hashed keys: the MD5 of each name.
    static const std::string& PURCHASE_REGIST();
    static const std::string& PURCHASE_RESULT();
    static const std::string& PURCHASE_TRANSACTION_ID();  // the digest of "TRANSACTION_ID"
    static const std::string& PURCHASE_RECEIPT();
    static const std::string& ACCEPT_RIYOU_KIYAKU();
    static const std::string& CACHE_CLEAR_TIME();

    static int partyId() { return getInt(KEY_PARTY_ID, 0); }
    static void setPartyId(int v) { setInt(KEY_PARTY_ID, v); }
    static int adventureStageId() { return getInt(KEY_ADV_STAGE_ID, 1001001001); }
    static void setAdventureStageId(int v);  // 0 is ignored
    static bool infiniteNewRecodeFlag() { return getBool(KEY_INFINITE_NEW_RECODE_FLAG, false); }
    static void setInfiniteNewRecodeFlag(bool v) { setBool(KEY_INFINITE_NEW_RECODE_FLAG, v); }
    static int pointrankingMaxScore() { return getInt(KEY_POINTRANKING_MAX_SCORE, 0); }
    static void setPointrankingMaxScore(int v) { setInt(KEY_POINTRANKING_MAX_SCORE, v); }
    static int userId() { return getInt(USER_ID, 0); }
    static std::string publisherUser() { return getString(PUBLISHER_USER, ""); }
    // A copy of the store is kept before another publisher user replaces a stored one.
    static void setPublisherUser(std::string_view v);
    // Keeps a copy of the store beside it ("prefs.json.replaced-N") when it names an account, before
    // the account is forgotten or replaced.
    static void keepAccountCopy();
    // The device id of the save (`deviceId` of the device layer), taken from `publisherUser` when its
    // own file is lost or damaged.
    static std::string deviceId();
    // A copy of the store is kept before a stored account's id is replaced.
    static void setUserId(int v);
    static int purchaseHandle() { return getInt(PURCHASE_HANDLE, 0); }
    static void setPurchaseHandle(int v) { setInt(PURCHASE_HANDLE, v); }
    static std::string launchDate() { return getString(LAUNCH_DATE, DEFAULT_DATE); }
    static void setLaunchDate(std::string_view v) { setString(LAUNCH_DATE, v); }
    static int64_t purchaseRegist() { return getLong(PURCHASE_REGIST(), -1); }
    static void setPurchaseRegist(int64_t v) { setLong(PURCHASE_REGIST(), v); }
    static int64_t purchaseResult() { return getLong(PURCHASE_RESULT(), -1); }
    static void setPurchaseResult(int64_t v) { setLong(PURCHASE_RESULT(), v); }
    static std::string purchaseTransactionID() { return getString(PURCHASE_TRANSACTION_ID(), ""); }
    static void setPurchaseTransactionID(std::string_view v) { setString(PURCHASE_TRANSACTION_ID(), v); }
    static std::string purchaseReceipt() { return getString(PURCHASE_RECEIPT(), ""); }
    static void setPurchaseReceipt(std::string_view v) { setString(PURCHASE_RECEIPT(), v); }

    static eSortMode getSortMode(std::string_view key, eSortMode def);
    static void setSortMode(std::string_view key, eSortMode v);
    static eSortMode partySortMode() { return getSortMode(SORT_MODE_PARTY, eSortMode::Level); }
    static void setPartySortMode(eSortMode v) { setSortMode(SORT_MODE_PARTY, v); }
    static eSortMode unitSortMode() { return getSortMode(SORT_MODE_UNIT, eSortMode::Level); }
    static void setUnitSortMode(eSortMode v) { setSortMode(SORT_MODE_UNIT, v); }

    // Filters: six classes, three elements, six rarities; all true when never written.
    static std::vector<bool> isUnitNarrowDownClass() { return getBoolArray(SORT_UNIT_CLASS, s_sortClassDef); }
    static void setIsUnitNarrowDownClass(const std::vector<bool>& v) { setBoolArray(SORT_UNIT_CLASS, v); }
    static std::vector<bool> isUnitNarrowDownElem() { return getBoolArray(SORT_UNIT_ELEM, s_sortElemDef); }
    static void setIsUnitNarrowDownElem(const std::vector<bool>& v) { setBoolArray(SORT_UNIT_ELEM, v); }
    static std::vector<bool> isUnitNarrowDownRarity() {
        return getBoolArray(SORT_UNIT_RARITY, s_sortRarityDef);
    }
    static void setIsUnitNarrowDownRarity(const std::vector<bool>& v) { setBoolArray(SORT_UNIT_RARITY, v); }
    static std::vector<bool> isPartyNarrowDownClass() {
        return getBoolArray(SORT_PARTY_CLASS, s_sortClassDef);
    }
    static void setIsPartyNarrowDownClass(const std::vector<bool>& v) { setBoolArray(SORT_PARTY_CLASS, v); }
    static std::vector<bool> isPartyNarrowDownElem() { return getBoolArray(SORT_PARTY_ELEM, s_sortElemDef); }
    static void setIsPartyNarrowDownElem(const std::vector<bool>& v) { setBoolArray(SORT_PARTY_ELEM, v); }
    static std::vector<bool> isPartyNarrowDownRarity() {
        return getBoolArray(SORT_PARTY_RARITY, s_sortRarityDef);
    }
    static void setIsPartyNarrowDownRarity(const std::vector<bool>& v) { setBoolArray(SORT_PARTY_RARITY, v); }

    static bool isOpenUnitList() { return getBool(OPEN_UNIT_LIST, false); }
    static void setIsOpenUnitList(bool v) { setBool(OPEN_UNIT_LIST, v); }
    static bool isLookAccessoryWeapon() { return getBool(LOOK_ACCESSORY_WEAPON, false); }
    static void setIsLookAccessoryWeapon(bool v) { setBool(LOOK_ACCESSORY_WEAPON, v); }
    static bool isLookAccessoryProtecter() { return getBool(LOOK_ACCESSORY_PROTECTER, false); }
    static void setIsLookAccessoryProtecter(bool v) { setBool(LOOK_ACCESSORY_PROTECTER, v); }
    static bool isLookAccessoryAccessory() { return getBool(LOOK_ACCESSORY_ACCESSORY, false); }
    static void setIsLookAccessoryAccessory(bool v) { setBool(LOOK_ACCESSORY_ACCESSORY, v); }

    // Counts as accepted when it equals the launch reply's terms status; -1 when never written.
    static int hasAcceptedTermsOfService() { return getInt(ACCEPT_RIYOU_KIYAKU(), -1); }
    static void setHasAcceptedTermsOfService(int v) { setInt(ACCEPT_RIYOU_KIYAKU(), v); }
    static int64_t cacheClearTime() { return getLong(CACHE_CLEAR_TIME(), 0); }
    static void setCacheClearTime(int64_t v) { setLong(CACHE_CLEAR_TIME(), v); }

    // Loads the tutorial mask from the store (start-up).
    static void Init();
    static int64_t tutorialState() { return m_tutorialState; }
    // Writes the store only when the value changes.
    static void setTutorialState(int64_t v);
    // Bit (type mod 64) of the mask loaded at start-up or last written.
    static bool checkClearTutorial(int64_t type);
    template <class E>
        requires std::is_enum_v<E>
    static bool checkClearTutorial(E type) {
        return checkClearTutorial(static_cast<int64_t>(type));
    }

    static std::vector<std::string> shortcutUpdateTime();
    static void setShortcutUpdateTime(const std::vector<std::string>& v) {
        setStringArray(UPDATE_SHORTCUT_VIEW, v);
    }
    static std::vector<bool> isLookShortcut() { return getBoolArray(LOOK_SHORTCUT_VIEW, s_shortcutFlag); }
    static void setIsLookShortcut(const std::vector<bool>& v) { setBoolArray(LOOK_SHORTCUT_VIEW, v); }

    // Recently shown home units: min(size, 6) - 1 slots, 0 for an empty one.
    static std::vector<int> GetHomeUnit(int size);
    // The first empty slot takes the id; with none, the list moves up one and the id goes last.
    // The list is written back whole.
    static void UpdateHomeUnit(int unitId, std::vector<int>& list);

    static std::string getKeyOfPreStageStory(int64_t stageId);
    static std::string getKeyOfStageStory(int64_t stageId);
    static std::string getKeyOfUnitStory(int64_t unitId);
    static bool IsPreStageStory(int64_t stageId) { return getBool(getKeyOfPreStageStory(stageId), false); }
    static void SetPreStageStory(int64_t stageId, bool v = true) {
        setBool(getKeyOfPreStageStory(stageId), v);
    }
    static bool IsStageStory(int64_t stageId) { return getBool(getKeyOfStageStory(stageId), false); }
    static void SetStageStory(int64_t stageId, bool v = true) { setBool(getKeyOfStageStory(stageId), v); }
    static bool IsUnitStory(int64_t unitId) { return getBool(getKeyOfUnitStory(unitId), false); }
    static void SetUnitStory(int64_t unitId, bool v = true) { setBool(getKeyOfUnitStory(unitId), v); }

    static bool IsSendTracker(int eventId) { return getBool(std::to_string(eventId), false); }
    static void SetSendTracker(int eventId, bool v = true) { setBool(std::to_string(eventId), v); }
    static bool IsSendTracker(std::string_view key) { return getBool(key, false); }
    static void SetSendTracker(std::string_view key, bool v = true) { setBool(key, v); }

    static std::string getGrowthbeatKey(std::string_view tag);
    // A null value stands for "YES".
    static bool IsGrowthbeatTag(std::string_view tag, const std::string* value);
    static void SetGrowthbeatTag(std::string_view tag, const std::string* value);

    // Resets the device-local choices (sort modes, filters, marks, the stored tutorial mask, the
    // shortcut marks) and the seen flags of the given story bundles, which come from the version
    // list. Leaves the user id, purchase state, launch date, terms, cache-clear time, home units,
    // unit stories, tracking flags and tags, and the cached tutorial mask.
    static void Clear(const std::vector<std::string>& storyBundleNames);

  private:
    // The defaults of the arrays, whose lengths are the arrays' lengths.
    // One flag for each class from the Knight to the Engineer, one for each element from Flame to
    // Dark: every unit the game can hold can be filtered out. A store written with fewer reads on
    // with the later flags switched on.
    static inline const std::vector<bool> s_sortClassDef = std::vector<bool>(14, true);
    static inline const std::vector<bool> s_sortElemDef = std::vector<bool>(5, true);
    static inline const std::vector<bool> s_sortRarityDef = std::vector<bool>(6, true);
    static inline const std::vector<bool> s_shortcutFlag = std::vector<bool>(6, true);
    static inline const std::vector<std::string> s_shortcutUpdateTime =
        std::vector<std::string>(6, std::string(DEFAULT_DATE));
    static int64_t m_tutorialState;
};

}  // namespace Braxo::Sys
