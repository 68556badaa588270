/*
 * Turns numbered text-table values into a flat list of commands and runs that list on a player.
 * Create walks the keys and hands each value to Parse, which makes commands from its lines; Play
 * then awaits the player's routine for each command in order. NeedsZuze is shared static state:
 * Create clears it, Parse only ever sets it, so it describes the latest Create and is to be read
 * before the next one.
 */
#include "story/event_script.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace Braxo::GM {

namespace {
using C = cEventScriptCommands::eCommand;

// Empty pieces are kept and there is at least one piece: "a::b" gives "a", "", "b", and an empty
// string gives one empty piece. Parse relies on this when it reads fields[0].
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        size_t at = s.find(by, from);
        parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

// The value of a key, or none when the text table lacks it (a missing key reads as itself).
std::optional<std::string> value(const std::string& key) {
    std::string v = cLocalize::Get(key);
    if (v == key) return std::nullopt;
    return v;
}

// Pads to four digits and grows beyond that: "Zuze_Home_" with 10 gives "Zuze_Home_0010".
std::string keyOf(const std::string& prefix, int number) {
    return prefix + Braxo::format("{0:D4}", number);
}

// Keys are lower case because Parse lowers the keyword before the lookup. "$break" is missing on
// purpose of the lookup order: Parse handles it first. "$image", "$zuze" and "$comment" must be
// here to pass the lookup, though Parse then treats them by hand.
const std::unordered_map<std::string, C>& keywords() {
    static const std::unordered_map<std::string, C> table = {
        {"$image", C::ImageOn},
        {"$zuze", C::ZuzeOn},
        {"$comment", C::None},
        {"$pauseon", C::PauseOn},
        {"$pauseoff", C::PauseOff},
        {"$imageload", C::ImageLoad},
        {"$maskon", C::MaskOn},
        {"$maskoff", C::MaskOff},
        {"$messageoff", C::InformationOff},
        {"$voiceon", C::VoiceOn},
        {"$voiceoff", C::VoiceOff},
        {"$wait", C::Wait},
        {"$imageon", C::ImageOn},
        {"$imageoff", C::ImageOff},
        {"$uniton", C::UnitOn},
        {"$unitoff", C::UnitOff},
        {"$zuzevoiceon", C::ZuzeVoiceOn},
        {"$zuzevoiceoff", C::ZuzeVoiceOff},
        {"$bgmon", C::BgmOn},
        {"$bgmoff", C::BgmOff},
        {"$tap", C::Tap},
        {"$nameon", C::NameOn},
        {"$nameoff", C::NameOff},
    };
    return table;
}

// Several words may share one number, and 0 stands for taking the mascot away.
const std::unordered_map<std::string, int>& zuzeWords() {
    static const std::unordered_map<std::string, int> table = [] {
        const std::pair<const char*, int> words[] = {
            {"通常", 1},     {"基本", 1},     {"笑い", 2},    {"爆笑", 3},          {"楽しい", 3},
            {"怒り", 4},     {"悲しい", 5},   {"疑問", 6},    {"真面目", 7},        {"まじめ", 7},
            {"ビックリ", 8}, {"びっくり", 8}, {"不機嫌", 9},  {"怖い", 9},          {"悩む", 10},
            {"ドヤ顔", 11},  {"照れ", 12},    {"腹ペコ", 13}, {"ファイト一発", 13}, {"消す", 0},
        };
        std::unordered_map<std::string, int> t;
        for (auto& [word, n] : words) {
            t[word] = n;
            // The lookup does not trim, so a word followed by one space gets an entry of its own.
            t[std::string(word) + " "] = n;
        }
        return t;
    }();
    return table;
}

// Accepts surrounding white space and one sign, then digits only: " -12 " gives -12, while "", "+"
// and "1a" give none.
std::optional<int> parseInteger(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(s[n - 1]))) --n;
    if (i == n) return std::nullopt;
    size_t start = i;
    if (s[i] == '+' || s[i] == '-') ++i;
    if (i == n) return std::nullopt;
    long long v = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        v = v * 10 + (s[i] - '0');
        // Checked after each digit, so v is at most 1000000000 before the next multiplication and
        // cannot overflow, and the result fits an int.
        if (v > 1000000000) return std::nullopt;
    }
    return static_cast<int>(s[start] == '-' ? -v : v);
}
}  // namespace

// The pointer leads into the given param, so it is good only while that param lives unchanged.
const std::string* paramValue(const ScriptParam& param) {
    if (!param || param->size() < 2) return nullptr;
    return &(*param)[1];
}

// Field 0 is left empty where a parsed command has its keyword, so that paramValue finds the
// number in field 1: 7 becomes "007".
cEventScriptCommands::Com cEventScriptCommands::ZuzeOn(int zuze) {
    return {C::ZuzeOn, std::vector<std::string>{"", Braxo::format("{0:D3}", zuze)}};
}

// Words win over numbers. Negative numbers are returned as they are; Parse decides what they mean.
std::optional<int> cEventScriptCommands::zuzeNumber(const std::string& v) {
    auto& words = zuzeWords();
    if (auto it = words.find(lowerAscii(v)); it != words.end()) return it->second;
    return parseInteger(v);
}

// Gathers neighbouring text lines into one InformationOn and turns "$" lines into commands.
// "Hello", "World", "$tap" on three lines give InformationOn with "Hello\nWorld" in field 1, then
// Tap.
std::vector<cEventScriptCommands::Com> cEventScriptCommands::Parse(const std::string& strCom) {
    std::vector<Com> out;
    std::string block;
    bool hasBlock = false;
    auto flush = [&] {
        if (!hasBlock) return;
        out.push_back(InfoOn(std::vector<std::string>{"", block}));
        block.clear();
        hasBlock = false;
    };
    for (const std::string& line : split(strCom, '\n')) {
        // Keeps line[0] valid below. An empty line does not end a text block, so "A", "", "B"
        // still make one block "A\nB".
        if (line.empty()) continue;
        if (line[0] != '$') {
            block = hasBlock ? block + "\n" + line : line;
            hasBlock = true;
            continue;
        }
        // Pending text goes out before the command, which keeps the script's order. This happens
        // for any "$" line, so even a "$comment" or an unknown keyword splits the text around it
        // into two blocks.
        flush();
        std::vector<std::string> fields = split(line, ':');
        std::string keyword = lowerAscii(fields[0]);
        // Ends this value only: text gathered before it is already out, and Create goes on with
        // the next key.
        if (keyword == "$break") break;
        auto it = keywords().find(keyword);
        if (it == keywords().end()) continue;
        if (keyword == "$comment") continue;
        // Shorthand for showing an image and taking it off again; the off command follows directly
        // and carries no fields.
        if (keyword == "$image") {
            out.push_back(ImageOn(fields));
            out.push_back(ImageOff());
            continue;
        }
        if (keyword == "$zuze") {
            // Set before the expression is checked, so a skipped line still counts as using the
            // mascot.
            NeedsZuze = true;
            std::optional<int> n = fields.size() > 1 ? zuzeNumber(fields[1]) : std::nullopt;
            if (!n) {
                // A mascot line without a usable expression is a script fault: report and go on.
                Sys::cDebug::LogError("script: \"" + line + "\" names no mascot expression; skipped");
                continue;
            }
            // Zero and below hide the mascot. A word reaches the player as its number: "笑い"
            // becomes ZuzeOn with "002".
            out.push_back(*n > 0 ? ZuzeOn(*n) : ZuzeOff());
            continue;
        }
        if (keyword == "$wait") {
            out.push_back(Wait(fields));
            continue;
        }
        if (keyword == "$zuzevoiceon") NeedsZuze = true;
        // The fields go along whole, with the keyword in field 0 as the script wrote it, not
        // lowered.
        out.push_back({it->second, fields});
    }
    flush();
    return out;
}

// Numbers must run without a gap: with 0010, 0011 and 0013 present, a start at 10 reads two values
// and stops at 0012.
std::vector<cEventScriptCommands::Com> cEventScriptCommands::Create(const std::string& prefix, int top) {
    NeedsZuze = false;
    std::vector<Com> out;
    for (int n = top;; ++n) {
        auto v = value(keyOf(prefix, n));
        if (!v) break;
        auto part = Parse(*v);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// The same walk as Create, but it returns the raw values and leaves NeedsZuze alone. Finding
// nothing gives none, not an empty list.
std::optional<std::vector<std::string>> cEventScriptCommands::GetScripts(const std::string& prefix, int top) {
    std::vector<std::string> out;
    for (int n = top;; ++n) {
        auto v = value(keyOf(prefix, n));
        if (!v) break;
        out.push_back(*v);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// An absent entry is passed over and the rest still parsed, unlike a missing key in the other
// Create, which ends the walk.
std::vector<cEventScriptCommands::Com> cEventScriptCommands::Create(
    const std::vector<std::optional<std::string>>& scripts) {
    NeedsZuze = false;
    std::vector<Com> out;
    for (const auto& s : scripts) {
        if (!s) continue;
        auto part = Parse(*s);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Counts the talks by probing the first key of each, ten numbers apart, up to the first missing
// one. With silent keys 5000, 5010 and 5020 present, n is 3, and a pick of k = 1 reads from 5010.
// A talk has to leave a gap before the next start, since Create reads on until a key is missing.
std::optional<std::vector<cEventScriptCommands::Com>> cEventScriptCommands::CreateHoneZuZe(bool isWithVoice) {
    int base = isWithVoice ? HOME_VOICED_BASE : HOME_SILENT_BASE;
    int n = 0;
    while (value(keyOf(HOME_PREFIX, base + HOME_TALK_STEP * n))) ++n;
    if (n == 0) return std::nullopt;
    const int k = Random::shared().range(0, n);
    return Create(HOME_PREFIX, base + HOME_TALK_STEP * k);
}

// The command list is taken by value as a shared pointer, so the coroutine keeps it alive, and
// with it the reference p, across every await. The player is a bare pointer and must outlive the
// routine.
Routine cEventScriptCommands::Play(iEventScriptPlayerBase* player, Commands commands) {
    // These casts give null for an ability that the player's class does not implement; its
    // commands are then skipped and the script goes on.
    auto* image = dynamic_cast<iEventScriptPlayerImage*>(player);
    auto* mask = dynamic_cast<iEventScriptPlayerMask*>(player);
    auto* zuze = dynamic_cast<iEventScriptPlayerZuze*>(player);
    auto* name = dynamic_cast<iEventScriptPlayerName*>(player);
    auto* unit = dynamic_cast<iEventScriptPlayerUnit*>(player);
    auto* bgm = dynamic_cast<iEventScriptPlayerBgm*>(player);
    if (commands) {
        for (const Com& c : *commands) {
            // Looked at between commands, so a break set while one is running takes effect after
            // that command has finished.
            if (player->IsBreak()) break;
            const ScriptParam& p = c.param;
            switch (c.command) {
                case C::InformationOn:
                    co_await player->InformationOn(p);
                    break;
                case C::InformationOff:
                    co_await player->InformationOff(p);
                    break;
                case C::Wait:
                    co_await player->Wait(p);
                    break;
                case C::Tap:
                    co_await player->Tap(p);
                    break;
                case C::VoiceOn:
                    co_await player->VoiceOn(p);
                    break;
                case C::VoiceOff:
                    co_await player->VoiceOff(p);
                    break;
                case C::MaskOn:
                    if (mask) co_await mask->MaskOn(p);
                    break;
                case C::MaskOff:
                    if (mask) co_await mask->MaskOff(p);
                    break;
                case C::ImageLoad:
                    if (image) co_await image->ImageLoad(p);
                    break;
                case C::ImageOn:
                    if (image) co_await image->ImageOn(p);
                    break;
                case C::ImageOff:
                    if (image) co_await image->ImageOff(p);
                    break;
                case C::ZuzeOn:
                    if (zuze) co_await zuze->ZuzeOn(p);
                    break;
                case C::ZuzeOff:
                    if (zuze) co_await zuze->ZuzeOff(p);
                    break;
                case C::ZuzeVoiceOn:
                    if (zuze) co_await zuze->ZuzeVoiceOn(p);
                    break;
                case C::ZuzeVoiceOff:
                    if (zuze) co_await zuze->ZuzeVoiceOff(p);
                    break;
                case C::BgmOn:
                    if (bgm) co_await bgm->BgmOn(p);
                    break;
                case C::BgmOff:
                    if (bgm) co_await bgm->BgmOff(p);
                    break;
                case C::UnitOn:
                    if (unit) co_await unit->UnitOn(p);
                    break;
                case C::UnitOff:
                    if (unit) co_await unit->UnitOff(p);
                    break;
                case C::NameOn:
                    if (name) co_await name->NameOn(p);
                    break;
                case C::NameOff:
                    if (name) co_await name->NameOff(p);
                    break;
                // None, PauseOn and PauseOff end up here and do nothing.
                default:
                    break;
            }
        }
    }
    // Reached after a full run, after a break and with no commands at all, so a player can rely on
    // it for its closing work.
    co_await player->ExitPlay();
}

}  // namespace Braxo::GM
