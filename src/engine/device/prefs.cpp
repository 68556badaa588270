/*
 * Loads a typed key-value map from a JSON file once, serves reads and changes from memory, and
 * writes the whole map back. Each change marks the store dirty and starts a clock; poll, save and
 * the destructor all write through save, which does nothing while the store is clean. A file that
 * cannot be read or understood is moved away before anything is written. When even that fails, the
 * file path is cleared, and an empty path turns off every later write.
 */
#include "engine/device/prefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <system_error>

#include "engine/base/log.h"
#include "engine/device/files.h"

namespace Braxo {
namespace {

using Json = nlohmann::json;

// File layout: {"format": 1, "values": {"key": ["i", 5], "volume": ["f", 0.5], "name": ["s", "x"]}}.
// Floats that JSON cannot hold are written as the texts "nan", "inf" and "-inf".
constexpr int kFormat = 1;
constexpr auto kSaveDelay = std::chrono::seconds(1);

Json floatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

// Accepts only whole numbers that fit an int. The parser stores 5 as unsigned and -5 as signed,
// hence two branches; 2147483648 fits neither and throws, as does 5.0, which is a floating-point
// value.
int intFromJson(const Json& json) {
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min(),
                           kHighest = std::numeric_limits<int>::max();
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHighest))
        return static_cast<int>(json.get<std::uint64_t>());
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        auto value = json.get<std::int64_t>();
        if (value >= kLowest && value <= kHighest) return static_cast<int>(value);
    }
    throw std::runtime_error("bad integer " + json.dump());
}

float floatFromJson(const Json& json) {
    if (json.is_number()) return json.get<float>();
    // A value that is neither number nor text makes get throw, which load treats like any other
    // damage.
    auto text = json.get<std::string>();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    throw std::runtime_error("bad float " + text);
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : m_File(std::move(file)) {
    load();
}

Prefs::~Prefs() {
    save();
}

// Leaves the store empty and clean when there is no file. Runs from the constructor only, so there
// are no earlier values to merge with.
void Prefs::load() {
    std::error_code code;
    // A temporary file left beside the store is a save that never finished; the store itself
    // still holds the state before it.
    auto temporary = temporaryFileFor(m_File);
    if (std::filesystem::exists(temporary, code)) std::filesystem::remove(temporary, code);
    if (!std::filesystem::exists(m_File, code)) return;

    auto text = readWholeFile(m_File);
    if (!text) {
        setAside("it cannot be read");
        return;
    }
    // Filled apart from m_Values and moved in only after the last entry has passed, so a file that
    // breaks halfway contributes nothing.
    std::map<std::string, Value, std::less<>> values;
    try {
        Json root = Json::parse(*text);
        // at throws for a missing name, so a wrong layout, a wrong type and a parse error all end
        // in the one catch below.
        if (root.at("format").get<int>() != kFormat) throw std::runtime_error("unknown format");
        for (const auto& [key, entry] : root.at("values").items()) {
            if (!entry.is_array() || entry.size() != 2) throw std::runtime_error("bad entry " + key);
            auto kind = entry[0].get<std::string>();
            if (kind == "i")
                values.emplace(key, intFromJson(entry[1]));
            else if (kind == "f")
                values.emplace(key, floatFromJson(entry[1]));
            else if (kind == "s")
                values.emplace(key, entry[1].get<std::string>());
            else
                throw std::runtime_error("bad kind of " + key);
        }
    } catch (const std::exception& e) {
        setAside(e.what());
        return;
    }
    m_Values = std::move(values);
}

// Called only from load, while the store is still empty. On success m_File keeps its name, now
// free, and the next save creates a new file there.
void Prefs::setAside(const std::string& why) {
    auto copy = setAsideDamaged(m_File);
    if (!copy.empty()) {
        m_DamagedCopy = copy;
        logWarning("The preference file " + m_File.string() + " is damaged (" + why +
                   "); it was set aside as " + copy.string() + " and the preferences start empty.");
        return;
    }
    logWarning("The preference file " + m_File.string() + " is damaged (" + why +
               ") and could not be set aside; the preferences start empty and are not saved.");
    // Never write over a file that could not be moved out of the way.
    m_File.clear();
    // Set here without a failed write, so that saveFailing reports true from the start; save
    // returns before it could clear the text.
    m_SaveError = "the damaged file could not be set aside";
}

int Prefs::getInt(std::string_view key, int fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return fallback;
    // get_if gives null when the key holds another kind, so a stored 0.5 read as an int yields the
    // fallback and is not converted.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return fallback;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) {
    // Replaces the value together with its kind, so a key that held text can become an integer.
    m_Values.insert_or_assign(std::string(key), value);
    changed();
}

void Prefs::setFloat(std::string_view key, float value) {
    m_Values.insert_or_assign(std::string(key), value);
    changed();
}

void Prefs::setString(std::string_view key, std::string_view value) {
    m_Values.insert_or_assign(std::string(key), std::string(value));
    changed();
}

bool Prefs::has(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

void Prefs::deleteKey(std::string_view key) {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return;
    m_Values.erase(it);
    changed();
}

void Prefs::deleteAll() {
    m_Values.clear();
    changed();
}

// Only the first change since the last write sets the time. Changes at 0.0 s and 0.9 s are
// therefore written together at about 1.0 s, and a steady stream of changes cannot put the save
// off.
void Prefs::changed() {
    if (!m_Dirty) m_DirtySince = Clock::now();
    m_Dirty = true;
}

// Builds the text that load reads back. The kind letter beside each value matters: without it, a
// whole float such as 2.0 could not be told reliably from an integer.
std::string Prefs::fileText() const {
    Json values = Json::object();
    for (const auto& [key, value] : m_Values) {
        if (const int* i = std::get_if<int>(&value))
            values[key] = Json::array({"i", *i});
        else if (const float* f = std::get_if<float>(&value))
            values[key] = Json::array({"f", floatToJson(*f)});
        else
            values[key] = Json::array({"s", std::get<std::string>(value)});
    }
    Json root = {{"format", kFormat}, {"values", std::move(values)}};
    // Text that is not UTF-8 cannot be kept in the file as it is; its bad bytes become U+FFFD.
    std::string text = root.dump(1, '\t', false, Json::error_handler_t::replace);
    text += '\n';
    return text;
}

// Also returns true when there was nothing to write. The dirty mark goes only after a successful
// write, so a failed one loses no change.
bool Prefs::save() {
    if (!m_Dirty) return true;
    if (m_File.empty()) return false;
    std::string error;
    if (!writeFileAtomically(m_File, fileText(), &error)) {
        // Said once while it lasts: a folder that stays full or read-only fails every second.
        if (error != m_SaveError) logWarning("The preferences could not be saved: " + error);
        m_SaveError = error;
        // Restarting the clock makes poll wait another second before the next try, where the old
        // time would have it try every frame.
        m_DirtySince = Clock::now();
        return false;
    }
    if (!m_SaveError.empty()) logInfo("The preferences are saved again");
    m_SaveError.clear();
    m_Dirty = false;
    return true;
}

// Copies the map in memory, unsaved changes included, not the file on disk. The dirty mark is left
// alone, so the normal save still follows.
std::filesystem::path Prefs::keepCopy() {
    if (m_File.empty()) return {};
    std::error_code code;
    // Existing copies are never overwritten; after number 999 no further copy is made.
    for (int n = 1; n < 1000; ++n) {
        auto copy = m_File;
        copy += ".replaced-" + std::to_string(n);
        if (std::filesystem::exists(copy, code)) continue;
        std::string error;
        if (!writeFileAtomically(copy, fileText(), &error)) {
            logWarning("A copy of the preferences could not be kept: " + error);
            return {};
        }
        logInfo("A copy of the preferences was kept as " + copy.string());
        return copy;
    }
    return {};
}

// Costs only a flag test while nothing has changed, so it suits a call in every frame.
void Prefs::poll() {
    if (m_Dirty && Clock::now() - m_DirtySince >= kSaveDelay) save();
}

}  // namespace Braxo
