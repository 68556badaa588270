/*
 * Turns table rows into synthesised WAV clips and the templates that play them, in two stages.
 * planSounds() groups the rows by bundle and list, checks them, and records output paths and a
 * recipe hash without making any audio. Each planned item carries a closure that runs buildList()
 * later, which synthesises the clips and writes the template. The paths announced in the plan must
 * match those the build gives out, so both take them from the same List.
 */
#include "bake/sounds.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "bake/error.h"
#include "bake/md5.h"
#include "bake/name_format.h"
#include "bake/sources.h"
#include "engine/base/text.h"
#include "synth/synth.h"

namespace Braxo::Bake {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Columns that say where a sound goes rather than how it sounds.
const std::set<std::string> kPlacementColumns = {"name", "list", "bundle", "output", "gain", "score"};

std::vector<std::uint8_t> wavBytes(const Synth::Pcm& pcm) {
    return Synth::encodeWav(pcm);
}

// Either `effect` is set, or `scoreFile` names the score and `intro` picks the part; buildList()
// chooses the synthesiser by whether `effect` is set.
struct Player {
    std::string name;
    std::string clip;  // logical path
    double gain = 1;
    std::string output;
    // How its clip is made: an effect row, or one part of a score.
    std::optional<Synth::EffectParams> effect;
    std::string scoreFile;
    bool intro = false;  // the part of the score before its loop point
};

// One per pair of bundle and list name, filled from all the rows that share the pair. `where` is
// the first of those rows, and `recipe` gathers the text that is hashed once the rows are read.
struct List {
    std::string bundle;
    std::string path;  // logical path of the template
    std::string name;  // the template's object name
    std::vector<Player> players;
    std::string recipe;
    Where where;
};

// Whether a score's order line puts patterns before its loop point.
bool scoreHasIntro(const std::string& score) {
    // Looks at the first order line and stops at '#', so a bar in a comment does not count. "order
    // A | B C" has "A " before the bar and gives true; "order | B" has nothing there and gives
    // false.
    static const std::regex order("(^|\\n)\\s*order\\s+([^\\n#]*)");
    std::smatch match;
    if (!std::regex_search(score, match, order)) return false;
    const std::string line = match[2].str();
    const auto bar = line.find('|');
    if (bar == std::string::npos) return false;
    return line.substr(0, bar).find_first_not_of(" \t") != std::string::npos;
}

// An empty cell means full gain. The count of characters used must equal the cell's length, so
// "0.5x" is refused though its first three characters parse. Text that is no number makes stod
// throw, and ends in the same error.
double parseGain(const std::string& cell, const Where& where) {
    if (cell.empty()) return 1;
    try {
        size_t used = 0;
        double gain = std::stod(cell, &used);
        if (used == cell.size() && gain >= 0 && gain <= 1) return gain;
    } catch (const std::exception&) {
    }
    throw SourceError(where.file, where.line, "gain must be a number from 0 to 1, not '" + cell + "'");
}

// The three lists run in parallel: entry i of each belongs to player i. `audioList` links by name
// to the child objects made here, so names within a list must be unique, which planSounds()
// checks.
Json listTemplate(const List& list) {
    Json names = Json::array(), links = Json::array(), outputs = Json::array(), children = Json::array();
    for (const Player& player : list.players) {
        names.push_back(player.name);
        links.push_back(player.name);
        outputs.push_back(player.output);
        Json source = {{"class", kAudioSourceClass}, {"clip", player.clip}, {"volume", player.gain}};
        children.push_back({{"name", player.name}, {"components", Json::array({source})}});
    }
    Json component = {
        {"class", kAudioListClass}, {"nameList", names}, {"audioList", links}, {"outputList", outputs}};
    Json object = {{"name", list.name}, {"components", Json::array({component})}, {"children", children}};
    return {{"kind", "template"}, {"object", object}};
}

std::vector<BundleItem> buildList(const Sources& sources, const List& list) {
    std::vector<BundleItem> items;
    // Keeps both parts of a score by file name, so that the intro and loop players share one
    // synthesis.
    std::map<std::string, std::pair<Synth::Pcm, Synth::Pcm>> scores;
    for (const Player& player : list.players) {
        Synth::Pcm pcm;
        try {
            if (player.effect) {
                pcm = Synth::synthEffect(*player.effect);
            } else {
                auto found = scores.find(player.scoreFile);
                if (found == scores.end()) {
                    Synth::Pcm whole = Synth::synthMusic(readFile(sources.locate(player.scoreFile)));
                    // A negative loopStart means there is no loop point: the intro part stays
                    // empty and the whole piece becomes the loop.
                    auto parts = whole.loopStart >= 0 ? Synth::splitAtLoop(whole)
                                                      : std::make_pair(Synth::Pcm{}, std::move(whole));
                    found = scores.emplace(player.scoreFile, std::move(parts)).first;
                }
                pcm = player.intro ? found->second.first : found->second.second;
            }
        } catch (const Synth::SynthError& e) {
            // A fault in a score is reported at its own line in the score file, one in an effect
            // at the first row of the list.
            throw SourceError(player.effect ? list.where.file : player.scoreFile,
                              player.effect ? list.where.line : e.line(), e.what());
        }
        items.push_back({player.clip, AssetKind::Audio, wavBytes(pcm), true});
    }
    std::string text = listTemplate(list).dump();
    items.push_back(
        {list.path, AssetKind::Template, std::vector<std::uint8_t>(text.begin(), text.end()), true});
    return items;
}

}  // namespace

std::vector<PlannedSound> planSounds(const Sources& sources, const std::string& file, const Node& doc,
                                     const Table& table, const std::string& defaultBundle) {
    // Reads a text key of the sounds node: a missing optional key gives "", while a value that is
    // not text is an error either way.
    auto pattern = [&](const char* key, bool required) -> std::string {
        const Node* value = doc.find(key);
        if (!value) {
            if (required) throw SourceError(file, doc.where().line, std::string("sounds need '") + key + "'");
            return {};
        }
        if (!value->isString())
            throw SourceError(file, value->where().line, std::string(key) + " must be text");
        return value->asString();
    };
    const std::string listPattern = pattern("list", true);
    const std::string clipPattern = pattern("clip", true);
    std::string bundlePattern = pattern("bundle", false);
    const std::string outputPattern = pattern("output", false);
    if (bundlePattern.empty()) bundlePattern = defaultBundle;
    // With neither a pattern nor a default bundle there is nowhere to put the sounds, so nothing
    // is planned and the rows are not checked.
    if (bundlePattern.empty()) return {};

    std::vector<List> lists;
    std::map<std::string, size_t> listIndex;  // bundle|path -> index
    std::map<std::string, std::string> scoreTexts;
    for (const Table::Row& row : table.rows) {
        Where where{table.file, row.line};
        std::map<std::string, std::string> cells;
        // Cells are looked up by column name, so a column the table lacks reads as "" further
        // down, just like an empty cell.
        for (size_t c = 0; c < table.header.size(); ++c) cells[table.header[c]] = table.cell(row, c);
        const std::string name = cells["name"];
        const std::string listName = formatName(listPattern, cells, where);
        const std::string bundle = formatName(bundlePattern, cells, where);
        const std::string key = bundle + "|" + listName;
        // Does nothing if the key is known, and `at` then gives the existing index. Indexes are
        // kept because pointers into `lists` would break when it grows.
        auto [at, added] = listIndex.emplace(key, lists.size());
        if (added) {
            List list;
            list.bundle = bundle;
            list.path = lowerAscii("assets/" + listName + ".prefab");
            // "Ui/Sounds" gives the object name "Sounds" with its case kept, while the path
            // becomes "assets/ui/sounds.prefab". Without a slash, npos + 1 wraps to 0 and the
            // whole name is used.
            list.name = listName.substr(listName.rfind('/') + 1);
            list.where = where;
            lists.push_back(std::move(list));
        }
        List& list = lists[at->second];
        // The raw cells of all columns go into the recipe, so editing any of them changes the
        // hash.
        std::string rowText;
        for (const auto& cell : row.cells) rowText += cell + "\t";
        list.recipe += rowText + "\n";

        Player player;
        player.output = outputPattern.empty() ? cells["output"] : formatName(outputPattern, cells, where);
        player.gain = parseGain(cells["gain"], where);
        const std::string clip = formatName(clipPattern, cells, where);
        const std::string scoreFile = cells["score"];
        if (!scoreFile.empty()) {
            if (!sources.contains(scoreFile))
                throw SourceError(where.file, where.line, "no score '" + scoreFile + "'");
            auto& text = scoreTexts[scoreFile];
            if (text.empty()) text = readFile(sources.locate(scoreFile));
            // The table holds just the score's file name, so its content is hashed in too;
            // otherwise an edited score would leave the recipe as it was.
            list.recipe += md5Hex(text) + "\n";
            player.scoreFile = scoreFile;
            if (scoreHasIntro(text)) {
                // Copied after output, gain and score file are set, so the intro shares them with
                // the loop.
                Player intro = player;
                intro.name = "intro";
                intro.intro = true;
                intro.clip = lowerAscii("assets/" + clip + "_intro.wav");
                list.players.push_back(intro);
            }
            // The name is fixed, so a second score in the same list is stopped by the duplicate
            // check below.
            player.name = "loop";
            player.clip = lowerAscii("assets/" + clip + "_loop.wav");
        } else {
            if (name.empty()) throw SourceError(where.file, where.line, "a sound needs a name");
            Synth::EffectParams params;
            params.name = name;
            for (size_t c = 0; c < table.header.size(); ++c) {
                const std::string& column = table.header[c];
                const std::string cell = table.cell(row, c);
                // An empty cell leaves the parameter at its default. Any other column that is not
                // about placement is handed to the synthesiser, whose complaint is reported at
                // this row.
                if (kPlacementColumns.contains(column) || cell.empty()) continue;
                try {
                    Synth::setParam(params, column, cell);
                } catch (const Synth::SynthError& e) {
                    throw SourceError(where.file, where.line, e.what());
                }
            }
            player.name = name;
            player.effect = params;
            player.clip = lowerAscii("assets/" + clip + ".wav");
        }
        for (const Player& other : list.players)
            if (other.name == player.name)
                throw SourceError(where.file, where.line,
                                  "list '" + listName + "' already has '" + player.name + "'");
        list.players.push_back(std::move(player));
    }

    std::vector<PlannedSound> planned;
    for (const List& list : lists) {
        PlannedItem item;
        item.paths.push_back(list.path);
        for (const Player& player : list.players) item.paths.push_back(player.clip);
        item.recipe = md5Hex(list.recipe);
        item.where = list.where;
        // Captures copies, because the build runs after this function has returned and its local
        // lists are gone.
        item.build = [sources, list] { return buildList(sources, list); };
        planned.push_back({list.bundle, std::move(item)});
    }
    return planned;
}

}  // namespace Braxo::Bake
