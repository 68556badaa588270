// The version list "version" as the game reads it at start-up: the stream's records, and the
// catalogue built from them. A list that reads is written again and must read back the same.
#include <cstdlib>
#include <string>
#include <vector>

#include "bake/version_list_writer.h"
#include "content/version.h"
#include "engine/assets/version_list.h"
#include "fuzz_input.h"

using namespace Braxo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::quietLog();
    std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    auto records = readVersionList(bytes, error);
    if (records) {
        auto again = readVersionList(Bake::writeVersionList(*records), error);
        if (!again || again->size() != records->size()) std::abort();
        for (size_t i = 0; i < records->size(); ++i) {
            const VersionRecord &a = (*records)[i], &b = (*again)[i];
            if (a.name != b.name || a.ver != b.ver || a.size != b.size || a.hash != b.hash) std::abort();
        }
    }

    Sys::cVersion::Reset();
    Sys::cVersion::Read(bytes);
    for (const std::string& story : Sys::cVersion::GetStoryList()) Sys::cVersion::GetSize(story);
    auto play = Sys::cVersion::GetUnloadPlayList();
    if (!play.empty()) {
        std::vector<std::string> keep{play.front()};
        Sys::cVersion::GetUnloadPlayList(&keep);
    }
    if (records)
        for (const VersionRecord& record : *records)
            if (!record.name.empty() && Sys::cVersion::GetVersion(record.name) == 0 && record.ver != 0 &&
                !Sys::cVersion::IsExist(record.name))
                std::abort();  // a name the list holds must be found
    return 0;
}
