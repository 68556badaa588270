// Settings of a deployment, such as server addresses and keys: read from a JSON file of names and
// values, each overridden by the environment variable BRAXO_<NAME> (the name upper-cased, with
// '.' and '-' as '_'). None of these values belongs in the code.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Braxo {

class Settings {
  public:
    Settings() = default;
    // Reads the file; a missing file gives no settings, a damaged one a warning and no settings.
    static Settings load(const std::filesystem::path& file);

    // The environment's value first, then the file's, then the fallback.
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    // As text(), read as a whole number; a value that is not one gives the fallback and a warning.
    long long integer(std::string_view name, long long fallback) const;
    bool has(std::string_view name) const;
    std::optional<std::string> find(std::string_view name) const;

    // Sets a value as if the file held it; the environment still wins.
    void set(std::string_view name, std::string_view value);

    static std::string environmentName(std::string_view name);

    // Why the file was not used, when it was there and damaged; empty when it was read or absent.
    const std::string& fileProblem() const { return m_FileProblem; }

  private:
    std::map<std::string, std::string, std::less<>> m_Values;
    std::string m_FileProblem;
};

}  // namespace Braxo
