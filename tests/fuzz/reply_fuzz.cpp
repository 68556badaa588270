// The game's reading of a game-server reply, from the bytes that arrived to the records that reach
// the listeners: the body opened under the protocol key, the trailer taken off, the error test and
// codes, and the reply route of a listener type reading its records.
//
// Input: a first line "TYPE MODE", then the reply. TYPE is the listener type whose reply route reads
// it (another number picks a route by its place); MODE says what the rest is:
//   body    the body as the network delivered it
//   stream  a deflate stream, sealed under the key as a server would seal one
//   text    (or anything else) the decoded text, sealed as the server seals it; it must open to the
//           very same text
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform.h"
#include "engine/base/bytes.h"
#include "engine/base/cipher.h"
#include "engine/device/prefs.h"
#include "engine/device/settings.h"
#include "engine/scene/engine.h"
#include "fuzz_input.h"
#include "server/http_client.h"
#include "server/reply_routes.h"
#include "server/wire.h"

using namespace Braxo;
using namespace Braxo::Network;

namespace {

constexpr std::string_view kKey = "0123456789abcdef";

std::filesystem::path scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "braxo-fuzz-reply-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// The engine that the session's objects (the server clock) live in, and the device's preferences
// that the routes keep records in; no game manager, so that no request is ever sent.
struct Setup {
    std::filesystem::path folder = scratchFolder();
    Engine engine;
    Settings settings;
    Prefs prefs{folder / "prefs.json"};
    std::vector<eListenerType> routed;
    Setup() {
        Fuzz::quietLog();
        settings.set("protocol_key", kKey);
        Sys::Platform::install({&prefs, &settings, nullptr, nullptr, nullptr, folder});
        for (int32_t type = 0; type < 100000; ++type)
            if (auto* route = cReplyRoutes::all().find(static_cast<eListenerType>(type));
                route && route->success)
                routed.push_back(static_cast<eListenerType>(type));
    }
    ~Setup() {
        Sys::Platform::install({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

std::string sealStream(std::string_view stream) {
    auto sealed = aes128EcbEncrypt(asBytes(stream), asBytes(kKey));
    return sealed ? std::string(asText(*sealed)) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    std::string_view rest = Fuzz::text(data, size);
    std::string_view options = Fuzz::firstLine(rest);
    unsigned pick = Fuzz::leadingNumber(options, 1u << 30);
    std::string_view mode = options.substr(std::min(options.find(' '), options.size()));
    if (!mode.empty()) mode.remove_prefix(1);

    std::string body;
    if (mode == "body") {
        body = rest;
    } else if (mode == "stream") {
        body = sealStream(rest);
    } else {
        auto sealed = Wire::encodeReply(rest, kKey);
        if (!sealed) std::abort();
        auto opened = Wire::decodeReply(*sealed, kKey);
        if (!opened || *opened != rest) std::abort();  // sealing must not change the text
        body = std::move(*sealed);
    }

    auto type = static_cast<eListenerType>(pick);
    if (std::find(setup.routed.begin(), setup.routed.end(), type) == setup.routed.end())
        type = setup.routed[pick % setup.routed.size()];
    auto request =
        cHttpClient::CreateWithJson("fuzz", "reply", "{}", cListenerParameter(type, nullptr), false);
    request->openReply(body);
    if (request->checkError()) {
        request->GetErrorCodes();
        request->GetErrorState();
    } else {
        cReplyRoutes::all().find(type)->success(*request->listenerParameter(), *request);
    }
    return 0;
}
