/*
 * Stores device-local values in the preferences under fixed, hashed or built keys. Reads and
 * writes go to the store directly, except the tutorial flags, which are served from a static copy
 * that Init must load first. Account setters ask for a copy of the preferences before an existing
 * identity is replaced, and Clear deletes a chosen set of keys, building the story keys with the
 * same helpers that name them elsewhere.
 */
#include "core/local_value.h"

#include <regex>

#include "core/md5.h"
#include "core/platform.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/device/prefs.h"
#include "engine/device/system.h"

namespace Braxo::Sys {

int64_t cLocalValue::m_tutorialState = 0;

// The key is hashed once, on the first call. Changing the hashed text would leave values already
// stored under the old key unreachable.
const std::string& cLocalValue::PURCHASE_REGIST() {
    static const std::string key = cMd5::get("PURCHASE_REGIST");
    return key;
}

const std::string& cLocalValue::PURCHASE_RESULT() {
    static const std::string key = cMd5::get("PURCHASE_RESULT");
    return key;
}

// The hashed text has no PURCHASE_ prefix, unlike the method name; stored entries depend on that
// exact text.
const std::string& cLocalValue::PURCHASE_TRANSACTION_ID() {
    static const std::string key = cMd5::get("TRANSACTION_ID");
    return key;
}

const std::string& cLocalValue::PURCHASE_RECEIPT() {
    static const std::string key = cMd5::get("PURCHASE_RECEIPT");
    return key;
}

const std::string& cLocalValue::ACCEPT_RIYOU_KIYAKU() {
    static const std::string key = cMd5::get("ACCEPT_RIYOU_KIYAKU");
    return key;
}

const std::string& cLocalValue::CACHE_CLEAR_TIME() {
    static const std::string key = cMd5::get("CACHE_CLEAR_TIME");
    return key;
}

// Zero is ignored, so the last stage id stays stored.
void cLocalValue::setAdventureStageId(int v) {
    if (v != 0) setInt(KEY_ADV_STAGE_ID, v);
}

eSortMode cLocalValue::getSortMode(std::string_view key, eSortMode def) {
    return static_cast<eSortMode>(getInt(key, static_cast<int>(def)));
}

void cLocalValue::setSortMode(std::string_view key, eSortMode v) {
    setInt(key, static_cast<int>(v));
}

void cLocalValue::Init() {
    m_tutorialState = getLong(TUTORIAL_STATE, 0);
}

// The comparison is with the loaded copy, not the store, so Init has to come first; an unchanged
// value costs no write.
void cLocalValue::setTutorialState(int64_t v) {
    if (v == m_tutorialState) return;
    m_tutorialState = v;
    setLong(TUTORIAL_STATE, v);
}

// The type picks one bit, wrapping at 64: type 3 tests mask 8, and type 67 tests the same bit.
bool cLocalValue::checkClearTutorial(int64_t type) {
    const int bit = static_cast<int>(type % 64);
    return (m_tutorialState & shiftLeft(int64_t{1}, bit)) != 0;
}

std::vector<std::string> cLocalValue::shortcutUpdateTime() {
    return getStringArray(UPDATE_SHORTCUT_VIEW, s_shortcutUpdateTime);
}

// The default has one slot fewer than size, at most five: size 4 gives three zeros, size 9 gives
// five, and size 1 or less gives none.
std::vector<int> cLocalValue::GetHomeUnit(int size) {
    const int length = std::max(0, std::min(size, 6) - 1);
    return getIntArray(KEY_HOME_UNIT, std::vector<int>(static_cast<size_t>(length), 0));
}

// Zero marks a free slot, and the first one is filled. A full list drops its oldest entry at the
// front: adding 9 turns 3, 5, 8 into 5, 8, 9. The caller's list is changed as well as the stored
// one.
void cLocalValue::UpdateHomeUnit(int unitId, std::vector<int>& list) {
    if (list.empty()) return;
    auto empty = std::find(list.begin(), list.end(), 0);
    if (empty != list.end()) {
        *empty = unitId;
    } else {
        std::rotate(list.begin(), list.begin() + 1, list.end());
        list.back() = unitId;
    }
    setIntArray(KEY_HOME_UNIT, list);
}

void cLocalValue::keepAccountCopy() {
    if (userId() != 0 || !publisherUser().empty()) Platform::prefs().keepCopy();
}

void cLocalValue::setUserId(int v) {
    // The copy must come before the write, while the old id is still stored. A first id or an
    // unchanged one needs none.
    if (userId() != 0 && userId() != v) keepAccountCopy();
    setInt(USER_ID, v);
}

void cLocalValue::setPublisherUser(std::string_view v) {
    if (!publisherUser().empty() && publisherUser() != v) keepAccountCopy();
    setString(PUBLISHER_USER, v);
}

std::string cLocalValue::deviceId() {
    return Braxo::deviceId(Platform::dataFolder(), publisherUser());
}

// Twelve digits, padded with zeros: stage 1203 gives PRESTAGE_STORY_000000001203.
std::string cLocalValue::getKeyOfPreStageStory(int64_t stageId) {
    return format("PRESTAGE_STORY_{0:D12}", stageId);
}

std::string cLocalValue::getKeyOfStageStory(int64_t stageId) {
    return format("STAGE_STORY_{0:D12}", stageId);
}

std::string cLocalValue::getKeyOfUnitStory(int64_t unitId) {
    return format("UNIT_STORY_{0:D4}", unitId);
}

std::string cLocalValue::getGrowthbeatKey(std::string_view tag) {
    return format("GB_{0}", tag);
}

// A null value compares against the text SetGrowthbeatTag stores for null; a tag with nothing
// stored reads as GET_DEFAULT_VALUE.
bool cLocalValue::IsGrowthbeatTag(std::string_view tag, const std::string* value) {
    const std::string stored = getString(getGrowthbeatKey(tag), GET_DEFAULT_VALUE);
    return stored == (value ? std::string_view(*value) : SET_DEFAULT_VALUE);
}

void cLocalValue::SetGrowthbeatTag(std::string_view tag, const std::string* value) {
    setString(getGrowthbeatKey(tag), value ? std::string_view(*value) : SET_DEFAULT_VALUE);
}

void cLocalValue::Clear(const std::vector<std::string>& storyBundleNames) {
    std::vector<std::string> keys = {std::string(KEY_PARTY_ID),
                                     std::string(KEY_ADV_STAGE_ID),
                                     std::string(KEY_INFINITE_NEW_RECODE_FLAG),
                                     std::string(KEY_POINTRANKING_MAX_SCORE),
                                     std::string(SORT_MODE_PARTY),
                                     std::string(SORT_MODE_UNIT)};
    // Arrays are stored with one key per element, so each needs its full length here, or its last
    // elements would outlive the reset.
    auto elements = [&keys](std::string_view key, size_t n) {
        for (size_t i = 0; i < n; ++i) keys.push_back(elementKey(key, i));
    };
    elements(SORT_UNIT_CLASS, s_sortClassDef.size());
    elements(SORT_UNIT_ELEM, s_sortElemDef.size());
    elements(SORT_PARTY_CLASS, s_sortClassDef.size());
    elements(SORT_PARTY_ELEM, s_sortElemDef.size());
    for (auto key : {OPEN_UNIT_LIST, LOOK_ACCESSORY_WEAPON, LOOK_ACCESSORY_PROTECTER,
                     LOOK_ACCESSORY_ACCESSORY, TUTORIAL_STATE})
        keys.emplace_back(key);
    elements(UPDATE_SHORTCUT_VIEW, 6);
    elements(LOOK_SHORTCUT_VIEW, 6);
    elements(SORT_UNIT_RARITY, 6);
    elements(SORT_PARTY_RARITY, 6);

    static const std::regex preStage("st_prestage([0-9]{12})");
    static const std::regex stage("st_stage([0-9]{12})");
    for (const auto& name : storyBundleNames) {
        std::smatch match;
        // The search matches anywhere in the name, so st_prestage000000001203 yields 1203 and the
        // key is rebuilt from that number. Names matching neither pattern add no key.
        if (std::regex_search(name, match, preStage)) {
            keys.push_back(getKeyOfPreStageStory(parseLong(match[1].str()).value_or(0)));
        } else if (std::regex_search(name, match, stage)) {
            keys.push_back(getKeyOfStageStory(parseLong(match[1].str()).value_or(0)));
        }
    }
    deleteKeys(keys);
}

}  // namespace Braxo::Sys
