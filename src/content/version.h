// The content server's catalogue of bundles: each bundle's version and size in bytes, read once
// at start-up from the file "version". Its sizes drive the registry's release accounting and the
// first download's progress; its play list names the battle bundles, its story list the stories.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo::Sys {

class cWWW;

class cVersion {
  public:
    static constexpr std::string_view VERSION_FILE = "version";

    struct sInfo {
        int32_t ver = 0;
        int32_t size = 0;  // bytes
    };

    // Starts over with an empty list and, when content is downloaded, fetches the file.
    static void Startup();
    static bool IsDoneStartup() { return s_done; }
    // Reads a received file; one that is damaged or holds no list counts as an empty list.
    static void OnSuccess(cWWW& www);
    static void Read(std::span<const uint8_t> bytes);

    static int32_t GetVersion(std::string_view name);
    static int32_t GetSize(std::string_view name);
    static bool IsExist(std::string_view name);
    // Every bundle whose name begins with "st_", in list order.
    static std::vector<std::string> GetStoryList();
    // The battle bundles without the ones given (all of them when none are given).
    static std::vector<std::string> GetUnloadPlayList(const std::vector<std::string>* keep = nullptr);
    static bool IsPlayListName(std::string_view name);

    // Forgets the list (as before the first start-up).
    static void Reset();

  private:
    static std::optional<std::map<std::string, sInfo, std::less<>>> s_version;
    static std::optional<std::vector<std::string>> s_playList;
    static std::vector<std::string> s_order;  // names in list order, for the story list
    static bool s_done;
};

}  // namespace Braxo::Sys
