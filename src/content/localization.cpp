/*
 * Reads a CSV of translations, one row per key and one column per language, and fills text
 * components from it. Startup either reads the CSV at once or downloads its bundle and leaves the
 * rest to onSuccess; both routes run _setup and then set s_isDone. A key the table lacks comes
 * back as itself, so a text filled too early shows its key and can be filled again later.
 */
#include "content/localization.h"

#include "content/resources.h"
#include "content/www.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/csv.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Braxo::Sys {

// Tells that startup has ended, not that texts are there: it also turns true when _setup finds no
// asset.
bool cLocalization::s_isDone = false;

namespace {

constexpr std::string_view kSelfKey = "KEY";

std::string withLineBreaks(std::string cell) {
    // Looks for a backslash followed by the letter n, two characters in the cell, and puts one
    // real line break in their place. The search goes on just after it.
    for (size_t at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at + 1))
        cell.replace(at, 2, "\n");
    return cell;
}

}  // namespace

bool cLocalizationTable::load(std::string_view text) {
    CsvTable csv = parseCsv(text);
    if (!csv.ok()) cDebug::LogError("Localization: " + csv.error);
    // A parse error is only logged, and the rows that were read are still used. Without a key
    // column and at least one language the load stops here, leaving the earlier table as it was.
    if (csv.rows.empty() || csv.rows.front().size() < 2) return false;
    std::vector<std::string> languages(csv.rows.front().begin() + 1, csv.rows.front().end());
    std::map<std::string, std::vector<std::string>, std::less<>> rows;
    for (size_t r = 1; r < csv.rows.size(); ++r) {
        const std::vector<std::string>& row = csv.rows[r];
        if (row.size() < 2 || row[0].empty()) continue;
        const std::string& key = row[0];
        // Sized to the header, so a short row leaves its last languages empty and get falls back
        // to the first column.
        std::vector<std::string> texts(languages.size());
        for (size_t c = 0; c < languages.size() && c + 1 < row.size(); ++c) {
            std::string cell = withLineBreaks(row[c + 1]);
            if (cell == kSelfKey) {
                cell = key;
            } else {
                // A cell may name an earlier language and take its text.
                for (size_t earlier = 0; earlier < c; ++earlier)
                    if (cell == languages[earlier]) {
                        // Columns are filled from left to right, so the earlier text is already
                        // resolved, even if it was itself a reference.
                        cell = texts[earlier];
                        break;
                    }
            }
            texts[c] = std::move(cell);
        }
        if (rows.contains(key)) cDebug::LogWarning("Localization key '" + key + "' is already present");
        rows[key] = std::move(texts);
    }
    m_languages = std::move(languages);
    m_rows = std::move(rows);
    // The column is worked out anew because a new file may order its languages differently.
    setLanguage(m_language.empty() ? m_languages.front() : m_language);
    return true;
}

void cLocalizationTable::setLanguage(std::string_view language) {
    // The name is kept even before a table exists or when it is not found, so the next load tries
    // it again.
    m_language = std::string(language);
    if (m_languages.empty()) return;
    for (size_t c = 0; c < m_languages.size(); ++c)
        if (m_languages[c] == language) {
            m_column = static_cast<int>(c);
            return;
        }
    cDebug::LogWarning("Language not found: " + std::string(language));
    m_column = 0;
}

std::string cLocalizationTable::get(std::string_view key) const {
    auto it = m_rows.find(key);
    if (it == m_rows.end()) return std::string(key);
    const std::vector<std::string>& texts = it->second;
    if (static_cast<size_t>(m_column) < texts.size() && !texts[m_column].empty()) return texts[m_column];
    return texts.empty() ? std::string() : texts.front();
}

cLocalizationTable& cLocalization::table() {
    static cLocalizationTable s_table;
    return s_table;
}

void cLocalization::Startup() {
    if (cDebugSetting::assetBundleFrom() != eAssetBundleFrom::INCLUSION) {
        s_isDone = false;
        cWWW::Create(std::string(ASSET_BUNDLE_NAME), true, onSuccess);
        return;
    }
    _setup();
    s_isDone = true;
}

void cLocalization::onSuccess(cWWW& www) {
    Ref<LoadedBundle> bundle = www.assetBundle();
    // Registered first so that _setup can find the CSV. The table holds its own strings, so the
    // bundle can be unloaded afterwards.
    cResources::RegistAssetBundle(bundle, ASSET_BUNDLE_NAME);
    _setup();
    cResources::RemoveAssetBundle(ASSET_BUNDLE_NAME, true);
    if (bundle) bundle->unload(true);
    www.Dispose();
    s_isDone = true;
}

void cLocalization::_setup() {
    Ref<TextAsset> text = cResources::Load<TextAsset>(RES_PATH);
    if (!text) {
        cDebug::Assert(false, RES_PATH);
        return;
    }
    table().load(text->text());
}

void cLocalization::LoadCSV(const Ref<TextAsset>& textAsset) {
    if (!textAsset || textAsset->bytes().empty()) return;
    table().load(textAsset->text());
}

void mbLocalize::describe(Type<mbLocalize>& type) {
    type.field("m_key", &mbLocalize::m_key);
    type.link("m_text", &mbLocalize::m_text);
    type.method("OnLocalize", &mbLocalize::OnLocalize);
}

void mbLocalize::fillWhileKey() {
    if (!m_text) m_text = gameObject().getComponent<Text>();
    // A text that is neither empty nor still the bare key is left alone.
    if (!m_text || m_text->text().empty() || m_text->text() == m_key) OnLocalize();
}

void mbLocalize::OnLocalize() {
    if (!m_text) m_text = gameObject().getComponent<Text>();
    if (m_text) m_text->setText(cLocalization::table().get(m_key));
}

}  // namespace Braxo::Sys
