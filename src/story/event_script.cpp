#include "story/event_script.h"

#include <cstdlib>
#include <map>

#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace Braxo::GM {
namespace {

using eCommand = cEventScriptCommands::eCommand;
using Com = cEventScriptCommands::Com;

std::string numberedKey(const std::string& prefix, int number) {
    return prefix + format("{0:D4}", number);
}

bool hasKey(const std::string& key) {
    return cLocalize::Get(key) != key;
}

const std::map<std::string, eCommand, std::less<>>& keywords() {
    static const std::map<std::string, eCommand, std::less<>> table = {
        {"$pauseon", eCommand::PauseOn},
        {"$pauseoff", eCommand::PauseOff},
        {"$imageload", eCommand::ImageLoad},
        {"$maskon", eCommand::MaskOn},
        {"$maskoff", eCommand::MaskOff},
        {"$messageoff", eCommand::InformationOff},
        {"$voiceon", eCommand::VoiceOn},
        {"$voiceoff", eCommand::VoiceOff},
        {"$wait", eCommand::Wait},
        {"$imageon", eCommand::ImageOn},
        {"$imageoff", eCommand::ImageOff},
        {"$uniton", eCommand::UnitOn},
        {"$unitoff", eCommand::UnitOff},
        {"$zuzevoiceon", eCommand::ZuzeVoiceOn},
        {"$zuzevoiceoff", eCommand::ZuzeVoiceOff},
        {"$bgmon", eCommand::BgmOn},
        {"$bgmoff", eCommand::BgmOff},
        {"$tap", eCommand::Tap},
        {"$nameon", eCommand::NameOn},
        {"$nameoff", eCommand::NameOff},
    };
    return table;
}

// The mascot's expression words; each also with one trailing blank. 0 hides the mascot.
std::optional<int> zuzeWord(const std::string& word) {
    static const std::map<std::string, int, std::less<>> table = [] {
        std::map<std::string, int, std::less<>> words;
        const std::pair<const char*, int> plain[] = {
            {"通常", 1},     {"基本", 1},     {"笑い", 2},    {"爆笑", 3},          {"楽しい", 3},
            {"怒り", 4},     {"悲しい", 5},   {"疑問", 6},    {"真面目", 7},        {"まじめ", 7},
            {"ビックリ", 8}, {"びっくり", 8}, {"不機嫌", 9},  {"怖い", 9},          {"悩む", 10},
            {"ドヤ顔", 11},  {"照れ", 12},    {"腹ペコ", 13}, {"ファイト一発", 13}, {"消す", 0},
        };
        for (auto [text, id] : plain) {
            words[text] = id;
            words[std::string(text) + " "] = id;
        }
        return words;
    }();
    auto found = table.find(toLower(word));
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::optional<int> parseInteger(std::string_view text) {
    std::string trimmed(trim(text));
    if (trimmed.empty()) return std::nullopt;
    char* end = nullptr;
    long value = std::strtol(trimmed.c_str(), &end, 10);
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

bool cEventScriptCommands::NeedsZuze = false;

std::vector<Com> cEventScriptCommands::Parse(const std::string& strCom) {
    std::vector<Com> commands;
    std::string block;
    bool pending = false;
    auto flush = [&] {
        if (!pending) return;
        commands.push_back({eCommand::InformationOn, std::vector<std::string>{"", block}});
        block.clear();
        pending = false;
    };
    for (const std::string& line : split(strCom, '\n')) {
        if (line.empty()) continue;
        if (line[0] != '$') {
            block += pending ? "\n" + line : line;
            pending = true;
            continue;
        }
        flush();
        std::vector<std::string> fields = split(line, ':');
        std::string keyword = toLower(fields[0]);
        if (keyword == "$break") break;
        if (keyword == "$comment") continue;
        if (keyword == "$image") {
            commands.push_back({eCommand::ImageOn, fields});
            commands.push_back({eCommand::ImageOff, std::nullopt});
            continue;
        }
        if (keyword == "$zuze") {
            NeedsZuze = true;
            std::string value = fields.size() > 1 ? fields[1] : std::string();
            std::optional<int> id = zuzeWord(value);
            if (!id) id = parseInteger(value);
            // A malformed expression is dropped with the line.
            if (!id) continue;
            if (*id > 0)
                commands.push_back({eCommand::ZuzeOn, std::vector<std::string>{"", format("{0:D3}", *id)}});
            else
                commands.push_back({eCommand::ZuzeOff, std::nullopt});
            continue;
        }
        auto found = keywords().find(keyword);
        if (found == keywords().end()) continue;
        if (found->second == eCommand::ZuzeVoiceOn) NeedsZuze = true;
        commands.push_back({found->second, fields});
    }
    flush();
    return commands;
}

std::optional<std::vector<std::string>> cEventScriptCommands::GetScripts(const std::string& prefix, int top) {
    std::vector<std::string> scripts;
    for (int n = top;; ++n) {
        std::string key = numberedKey(prefix, n);
        if (!hasKey(key)) break;
        scripts.push_back(cLocalize::Get(key));
    }
    if (scripts.empty()) return std::nullopt;
    return scripts;
}

std::vector<Com> cEventScriptCommands::Create(const std::string& prefix, int top) {
    NeedsZuze = false;
    std::vector<Com> commands;
    for (int n = top;; ++n) {
        std::string key = numberedKey(prefix, n);
        if (!hasKey(key)) break;
        for (auto& command : Parse(cLocalize::Get(key))) commands.push_back(std::move(command));
    }
    return commands;
}

std::vector<Com> cEventScriptCommands::Create(const std::vector<std::optional<std::string>>& scripts) {
    NeedsZuze = false;
    std::vector<Com> commands;
    for (const auto& script : scripts)
        if (script)
            for (auto& command : Parse(*script)) commands.push_back(std::move(command));
    return commands;
}

std::optional<std::vector<Com>> cEventScriptCommands::CreateHoneZuZe(bool IsWithVoice) {
    int base = IsWithVoice ? HOME_VOICED_BASE : HOME_SILENT_BASE;
    int count = 0;
    while (hasKey(numberedKey(HOME_PREFIX, base + HOME_TALK_STEP * count))) ++count;
    if (count == 0) return std::nullopt;
    int k = Random::shared().range(0, count);
    return Create(HOME_PREFIX, base + HOME_TALK_STEP * k);
}

Routine cEventScriptCommands::Play(void*, iEventScriptPlayerBase* player,
                                   std::optional<std::vector<Com>> commands) {
    auto* image = dynamic_cast<iEventScriptPlayerImage*>(player);
    auto* mask = dynamic_cast<iEventScriptPlayerMask*>(player);
    auto* zuze = dynamic_cast<iEventScriptPlayerZuze*>(player);
    auto* name = dynamic_cast<iEventScriptPlayerName*>(player);
    auto* unit = dynamic_cast<iEventScriptPlayerUnit*>(player);
    auto* bgm = dynamic_cast<iEventScriptPlayerBgm*>(player);
    if (commands) {
        for (const Com& com : *commands) {
            if (player->IsBreak()) break;
            const ScriptParam& p = com.param;
            switch (com.command) {
                case eCommand::InformationOn:
                    co_await player->InformationOn(p);
                    break;
                case eCommand::InformationOff:
                    co_await player->InformationOff(p);
                    break;
                case eCommand::Wait:
                    co_await player->Wait(p);
                    break;
                case eCommand::Tap:
                    co_await player->Tap(p);
                    break;
                case eCommand::VoiceOn:
                    co_await player->VoiceOn(p);
                    break;
                case eCommand::VoiceOff:
                    co_await player->VoiceOff(p);
                    break;
                case eCommand::MaskOn:
                    if (mask) co_await mask->MaskOn(p);
                    break;
                case eCommand::MaskOff:
                    if (mask) co_await mask->MaskOff(p);
                    break;
                case eCommand::ImageLoad:
                    if (image) co_await image->ImageLoad(p);
                    break;
                case eCommand::ImageOn:
                    if (image) co_await image->ImageOn(p);
                    break;
                case eCommand::ImageOff:
                    if (image) co_await image->ImageOff(p);
                    break;
                case eCommand::ZuzeOn:
                    if (zuze) co_await zuze->ZuzeOn(p);
                    break;
                case eCommand::ZuzeOff:
                    if (zuze) co_await zuze->ZuzeOff(p);
                    break;
                case eCommand::ZuzeVoiceOn:
                    if (zuze) co_await zuze->ZuzeVoiceOn(p);
                    break;
                case eCommand::ZuzeVoiceOff:
                    if (zuze) co_await zuze->ZuzeVoiceOff(p);
                    break;
                case eCommand::BgmOn:
                    if (bgm) co_await bgm->BgmOn(p);
                    break;
                case eCommand::BgmOff:
                    if (bgm) co_await bgm->BgmOff(p);
                    break;
                case eCommand::UnitOn:
                    if (unit) co_await unit->UnitOn(p);
                    break;
                case eCommand::UnitOff:
                    if (unit) co_await unit->UnitOff(p);
                    break;
                case eCommand::NameOn:
                    if (name) co_await name->NameOn(p);
                    break;
                case eCommand::NameOff:
                    if (name) co_await name->NameOff(p);
                    break;
                default:
                    break;
            }
        }
    }
    co_await player->ExitPlay();
}

}  // namespace Braxo::GM
