// How every value the game keeps on the device is encoded in the preference store: booleans as
// the integers 1 and 0, 64-bit numbers as decimal text, arrays as one key an element (the key
// followed by the index). Every read and write reaches the store at once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo::Sys {

class cSettingBase {
  public:
    static bool getBool(std::string_view key, bool def);
    static void setBool(std::string_view key, bool flag);
    static int getInt(std::string_view key, int def);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key, float def);
    static void setFloat(std::string_view key, float value);
    static std::string getString(std::string_view key, std::string_view def);
    static void setString(std::string_view key, std::string_view value);
    // An absent key gives the default; an empty text, text that is no decimal integer or a number
    // beyond 64 bits gives -1, whatever the default.
    static int64_t getLong(std::string_view key, int64_t def);
    static void setLong(std::string_view key, int64_t value);
    static bool hasKey(std::string_view key);
    // Absent keys are skipped.
    static void deleteKeys(std::span<const std::string> keys);
    static void deleteAll();

    // Arrays: the length is the default's; element i is read with element i of the default.
    static std::vector<bool> getBoolArray(std::string_view key, const std::vector<bool>& def);
    static void setBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<int> getIntArray(std::string_view key, const std::vector<int>& def);
    static void setIntArray(std::string_view key, const std::vector<int>& values);
    static std::vector<std::string> getStringArray(std::string_view key, const std::vector<std::string>& def);
    static void setStringArray(std::string_view key, const std::vector<std::string>& values);
    // The key of element `index`.
    static std::string elementKey(std::string_view key, size_t index);
};

}  // namespace Braxo::Sys
