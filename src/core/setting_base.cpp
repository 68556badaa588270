/*
 * Maps typed values onto the integer, float and string entries of the platform's preference store.
 * The scalar methods make one store call each, and the array methods go through them element by
 * element with keys built by elementKey. Nothing is cached here, so a read reflects what the store
 * holds at that moment.
 */
#include "core/setting_base.h"

#include "core/misc.h"
#include "core/platform.h"
#include "engine/device/prefs.h"

namespace Braxo::Sys {

bool cSettingBase::getBool(std::string_view key, bool def) {
    // Any stored integer other than 0 reads as true.
    return Platform::prefs().getInt(key, def ? 1 : 0) != 0;
}

void cSettingBase::setBool(std::string_view key, bool flag) {
    Platform::prefs().setInt(key, flag ? 1 : 0);
}

int cSettingBase::getInt(std::string_view key, int def) {
    return Platform::prefs().getInt(key, def);
}

void cSettingBase::setInt(std::string_view key, int value) {
    Platform::prefs().setInt(key, value);
}

float cSettingBase::getFloat(std::string_view key, float def) {
    return Platform::prefs().getFloat(key, def);
}

void cSettingBase::setFloat(std::string_view key, float value) {
    Platform::prefs().setFloat(key, value);
}

std::string cSettingBase::getString(std::string_view key, std::string_view def) {
    return Platform::prefs().getString(key, def);
}

void cSettingBase::setString(std::string_view key, std::string_view value) {
    Platform::prefs().setString(key, value);
}

int64_t cSettingBase::getLong(std::string_view key, int64_t def) {
    // The default is passed as text, so with an absent key a default of 5 comes back as "5" and is
    // parsed to 5; the -1 is only for text that fails to parse.
    return cMisc::LongParse(Platform::prefs().getString(key, std::to_string(def)), -1);
}

void cSettingBase::setLong(std::string_view key, int64_t value) {
    Platform::prefs().setString(key, std::to_string(value));
}

bool cSettingBase::hasKey(std::string_view key) {
    return Platform::prefs().has(key);
}

void cSettingBase::deleteKeys(std::span<const std::string> keys) {
    auto& prefs = Platform::prefs();
    // Keys are matched exactly: deleting an array "a" of two elements takes "a0" and "a1", not
    // "a".
    for (const auto& key : keys) prefs.deleteKey(key);
}

void cSettingBase::deleteAll() {
    Platform::prefs().deleteAll();
}

std::string cSettingBase::elementKey(std::string_view key, size_t index) {
    // There is no separator or padding, so "a" and 3 give "a3". Changing this form would leave the
    // values already stored under the old keys unread.
    return std::string(key) + std::to_string(index);
}

std::vector<bool> cSettingBase::getBoolArray(std::string_view key, const std::vector<bool>& def) {
    std::vector<bool> values(def.size());
    // Each element falls back by itself: if the default has three elements and only the first two
    // are stored, the third is the default's.
    for (size_t i = 0; i < def.size(); ++i) values[i] = getBool(elementKey(key, i), def[i]);
    return values;
}

void cSettingBase::setBoolArray(std::string_view key, const std::vector<bool>& values) {
    // Only the given elements are written. Storing two values over three leaves the third key in
    // place, and a later read with a default of three still returns it.
    for (size_t i = 0; i < values.size(); ++i) setBool(elementKey(key, i), values[i]);
}

std::vector<int> cSettingBase::getIntArray(std::string_view key, const std::vector<int>& def) {
    std::vector<int> values(def.size());
    for (size_t i = 0; i < def.size(); ++i) values[i] = getInt(elementKey(key, i), def[i]);
    return values;
}

void cSettingBase::setIntArray(std::string_view key, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) setInt(elementKey(key, i), values[i]);
}

std::vector<std::string> cSettingBase::getStringArray(std::string_view key,
                                                      const std::vector<std::string>& def) {
    std::vector<std::string> values(def.size());
    for (size_t i = 0; i < def.size(); ++i) values[i] = getString(elementKey(key, i), def[i]);
    return values;
}

void cSettingBase::setStringArray(std::string_view key, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) setString(elementKey(key, i), values[i]);
}

}  // namespace Braxo::Sys
