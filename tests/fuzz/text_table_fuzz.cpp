// The text table as the game loads it from the bundle "localize": the comma-separated text, its
// header of languages, and every text as the game then uses it, looked up by key and filled in as
// a composite format.
#include <string>
#include <vector>

#include "content/localization.h"
#include "engine/base/csv.h"
#include "engine/base/format.h"
#include "fuzz_input.h"

using namespace Braxo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::quietLog();
    std::string_view text = Fuzz::text(data, size);
    // The tab-separated form the master tables use, and a reading that keeps empty lines.
    parseCsv(text, {.separator = '\t', .skipEmptyLines = false});

    Sys::cLocalizationTable table;
    if (!table.load(text)) return 0;
    CsvTable csv = parseCsv(text);
    if (csv.rows.empty()) return 0;
    const std::vector<std::string>& header = csv.rows.front();
    for (size_t language = 0; language < header.size(); ++language) {
        table.setLanguage(header[language]);
        for (size_t r = 1; r < csv.rows.size() && r < 64; ++r) {
            if (csv.rows[r].empty()) continue;
            std::string shown = table.get(csv.rows[r][0]);
            format(shown, 12, 3.5f, "text", -7);
        }
    }
    return 0;
}
