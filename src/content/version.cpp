/*
 * Keeps the version list in static memory and answers which bundles exist, with their versions and
 * sizes. Startup either starts the download or finishes at once; a finished download reaches Read
 * through OnSuccess, which fills the map, the list order and the play list. Lookups made before
 * Startup or Read, or after Reset, return empty, zero or false.
 */
#include "content/version.h"

#include <algorithm>

#include "content/www.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "engine/assets/version_list.h"

namespace Braxo::Sys {

std::optional<std::map<std::string, cVersion::sInfo, std::less<>>> cVersion::s_version;
std::optional<std::vector<std::string>> cVersion::s_playList;
std::vector<std::string> cVersion::s_order;
bool cVersion::s_done = false;

namespace {

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The battle bundles: enemies, bosses, maps, cut-in icons and gimmicks, each with four digits.
bool cVersion::IsPlayListName(std::string_view name) {
    for (std::string_view prefix : {"enemy", "boss", "map", "icutinunit", "mapgimmick", "mongimmick"}) {
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = name.substr(prefix.size());
        // A failed test moves on to the next prefix, which matters where one prefix begins
        // another: "mapgimmick0012" first matches "map" with "gimmick0012" left over, then passes
        // as "mapgimmick" with "0012".
        if (rest.size() == 4 && isDigits(rest)) return true;
    }
    return false;
}

void cVersion::Startup() {
    s_version.emplace();
    s_order.clear();
    s_done = false;
    if (cDebugSetting::assetBundleFrom() == eAssetBundleFrom::DOWNLOAD)
        cWWW::Create(std::string(VERSION_FILE), false, OnSuccess, false);
    else
        s_done = true;
}

void cVersion::OnSuccess(cWWW& www) {
    // The bytes are read before Dispose, while the transfer still holds them.
    Read(www.bytes());
    www.Dispose();
}

void cVersion::Read(std::span<const uint8_t> bytes) {
    if (!s_version) s_version.emplace();
    std::string error;
    auto records = readVersionList(bytes, error);
    std::vector<std::string> playList;
    if (!records) {
        cDebug::LogError("version list: " + error);
    } else {
        for (VersionRecord& record : *records) {
            if (IsPlayListName(record.name)) playList.push_back(record.name);
            // This test must precede the assignment below, which inserts the name. A repeated name
            // keeps its first place in s_order, while its last record supplies the version and
            // size.
            if (!s_version->contains(record.name)) s_order.push_back(record.name);
            (*s_version)[record.name] = {record.ver, record.size};
        }
    }
    s_playList = std::move(playList);
    // Set on a parse error too, so a wait for the list ends either way; the play list is then
    // empty.
    s_done = true;
}

int32_t cVersion::GetVersion(std::string_view name) {
    if (!s_version) return 0;
    auto it = s_version->find(name);
    if (it == s_version->end()) {
        cDebug::LogWarningFormat("GetVesion({0}):missing", name);
        return 0;
    }
    return it->second.ver;
}

int32_t cVersion::GetSize(std::string_view name) {
    if (!s_version) return 0;
    auto it = s_version->find(name);
    if (it == s_version->end()) {
        cDebug::LogWarningFormat("GetSize({0}):missing", name);
        return 0;
    }
    return it->second.size;
}

bool cVersion::IsExist(std::string_view name) {
    return s_version && s_version->contains(name);
}

std::vector<std::string> cVersion::GetStoryList() {
    std::vector<std::string> out;
    if (!s_version) return out;
    // Walks s_order because the map would give the names sorted, not in list order.
    for (const std::string& name : s_order)
        if (name.starts_with("st_")) out.push_back(name);
    return out;
}

std::vector<std::string> cVersion::GetUnloadPlayList(const std::vector<std::string>* keep) {
    if (!s_playList) return {};
    std::vector<std::string> out = *s_playList;
    if (!keep) return out;
    // Names in keep that are not battle bundles are ignored.
    for (const std::string& name : *keep)
        if (auto it = std::find(out.begin(), out.end(), name); it != out.end()) out.erase(it);
    return out;
}

void cVersion::Reset() {
    s_version.reset();
    s_playList.reset();
    s_order.clear();
    s_done = false;
}

}  // namespace Braxo::Sys
