// The localisation table: every text the user sees, by key, one column a language. The boot table
// built into the application serves until the full table arrives in the bundle "localize"; each
// load replaces the whole table. A key the table lacks is its own text, which is how callers find
// the end of numbered keys (script lines, notice pages).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Text;
class TextAsset;
}  // namespace Braxo

namespace Braxo::Sys {

class cWWW;

// The table itself: comma-separated text with a header of a key column and language names.
class cLocalizationTable {
  public:
    // Replaces the table; false (and the table unchanged) when the text has no usable header.
    bool load(std::string_view text);
    void setLanguage(std::string_view language);
    const std::string& language() const { return m_language; }
    // The text of a key in the selected language, the first language when that cell is empty,
    // and the key itself when the table has no such key.
    std::string get(std::string_view key) const;
    bool has(std::string_view key) const { return m_rows.contains(key); }
    size_t size() const { return m_rows.size(); }

  private:
    std::vector<std::string> m_languages;
    std::map<std::string, std::vector<std::string>, std::less<>> m_rows;
    std::string m_language;
    int m_column = 0;
};

class cLocalization {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "localize";
    static constexpr std::string_view RES_PATH = "Assets/ABResources/Text/Localize.txt";
    static constexpr std::string_view BOOT_PATH = "Text/LocalizeBoot";

    static cLocalizationTable& table();
    // Loads the full table: downloads "localize" with content from the server, else at once.
    static void Startup();
    static bool IsDoneStartup() { return s_isDone; }
    static void onSuccess(cWWW& www);
    // Loads a text asset into the table when it holds anything.
    static void LoadCSV(const Ref<TextAsset>& textAsset);
    static std::string language() { return table().language(); }
    static void setLanguage(std::string_view language) { table().setLanguage(language); }

  private:
    static void _setup();
    static bool s_isDone;
};

// Fills the text widget of its object with the text of one key.
class mbLocalize final : public Component {
    BRAXO_OBJECT(mbLocalize, Component)
  public:
    std::string m_key;
    Ref<Text> m_text;

    void OnLocalize();
    // As soon as it is shown, and again at its start, while it still reads as its key (or
    // nothing), so that a text shown later never reads as its key for a frame; a text that a
    // screen has written since, even before the first frame, is kept.
    void onStart() override { fillWhileKey(); }
    void onEnable() override { fillWhileKey(); }

    static void describe(Type<mbLocalize>& type);

  private:
    void fillWhileKey();
};

}  // namespace Braxo::Sys
