/*
 * Turns a flat JSON object into a map of texts and answers lookups from it. Each getter goes
 * through find(), which asks the environment at the moment of the call, so an override works even
 * for a name the file lacks. Numbers stay text in the map and are parsed when integer() asks for
 * them.
 */
#include "engine/device/settings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <system_error>

#include "engine/base/log.h"
#include "engine/device/files.h"

namespace Braxo {

Settings Settings::load(const std::filesystem::path& file) {
    Settings settings;
    std::error_code code;
    // A failed check counts as absence too: the error lands in `code`, nothing is thrown and no
    // problem is recorded.
    if (!std::filesystem::exists(file, code)) return settings;
    auto text = readWholeFile(file);
    try {
        if (!text) throw std::runtime_error("it cannot be read");
        auto root = nlohmann::json::parse(*text);
        if (!root.is_object()) throw std::runtime_error("it is not a JSON object");
        for (const auto& [name, value] : root.items()) {
            if (value.is_string())
                settings.m_Values[name] = value.get<std::string>();
            else if (value.is_number() || value.is_boolean())
                settings.m_Values[name] = value.dump();
            else
                throw std::runtime_error("the value of " + name + " is not a text or a number");
        }
    } catch (const std::exception& e) {
        logWarning("The settings file " + file.string() + " was ignored: " + e.what());
        // A fresh object drops the entries read before the bad one, so a file counts whole or not
        // at all.
        Settings ignored;
        ignored.m_FileProblem = e.what();
        return ignored;
    }
    return settings;
}

// "server.base-url" gives "BRAXO_SERVER_BASE_URL". Names that differ just in '.' and '-' share one
// variable.
std::string Settings::environmentName(std::string_view name) {
    std::string result = "BRAXO_";
    for (char c : name) {
        if (c == '.' || c == '-')
            result += '_';
        else if (c >= 'a' && c <= 'z')
            result += static_cast<char>(c - 'a' + 'A');
        else
            result += c;
    }
    return result;
}

std::optional<std::string> Settings::find(std::string_view name) const {
    // A variable set to empty text still counts as set and hides the file's value.
    if (const char* value = std::getenv(environmentName(name).c_str())) return std::string(value);
    auto it = m_Values.find(name);
    if (it != m_Values.end()) return it->second;
    return std::nullopt;
}

std::string Settings::text(std::string_view name, std::string_view fallback) const {
    auto value = find(name);
    return value ? *value : std::string(fallback);
}

long long Settings::integer(std::string_view name, long long fallback) const {
    auto value = find(name);
    if (!value) return fallback;
    long long result = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    // The end check refuses leftovers: "30s" and "1.5" parse a prefix, stop early and give the
    // fallback, as does a number too large for long long.
    if (error != std::errc{} || end != value->data() + value->size()) {
        logWarning("The setting " + std::string(name) + " is not a whole number: " + *value);
        return fallback;
    }
    return result;
}

bool Settings::has(std::string_view name) const {
    return find(name).has_value();
}

void Settings::set(std::string_view name, std::string_view value) {
    m_Values.insert_or_assign(std::string(name), std::string(value));
}

}  // namespace Braxo
