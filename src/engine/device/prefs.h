// The key-value preference store of the device: each text key holds one 32-bit integer, 32-bit
// float or text. Changes are kept in memory and reach the file on save(), which the frame loop
// also calls when the application pauses or quits, and by poll() soon after any change.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Braxo {

class Prefs {
  public:
    // Reads the store kept in file. A missing file is an empty store. A damaged file is renamed
    // aside (see damagedCopy()) with a warning, and the store starts empty.
    explicit Prefs(std::filesystem::path file);
    // Saves what is not saved yet.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A key that is absent, or holds a value of another kind, reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool has(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the store when it changed since the last write. False when the write failed; the
    // changes are then kept and written again later.
    bool save();
    // True while the store's changes cannot reach its file (a folder full or read-only): its last
    // write failed.
    bool saveFailing() const { return !m_SaveError.empty(); }
    // Called once a frame: saves changes that have waited a second.
    void poll();
    // Writes what the store holds now to "<file>.replaced-N" (the first N from 1 that is free), so
    // that values about to be replaced can still be found. The copy's path, or empty when none
    // could be written.
    std::filesystem::path keepCopy();

    // Where a damaged file found on opening was set aside; empty when none was.
    const std::filesystem::path& damagedCopy() const { return m_DamagedCopy; }

  private:
    using Value = std::variant<int, float, std::string>;
    using Clock = std::chrono::steady_clock;

    void load();
    void setAside(const std::string& why);
    void changed();
    std::string fileText() const;

    std::filesystem::path m_File;
    std::filesystem::path m_DamagedCopy;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_Dirty = false;
    Clock::time_point m_DirtySince;
    std::string m_SaveError;  // why the last write failed; empty once one succeeds
};

}  // namespace Braxo
