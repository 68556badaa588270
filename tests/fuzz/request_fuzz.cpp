// The local server's handling of an API request, as a hostile client on the loopback interface
// sends it: the form, the sealed parameter, the session cookie and the token, each action's
// request record and its handler against the state. One server serves the whole run, so that the
// state that earlier inputs left is what later ones meet; it starts with one signed-in account.
//
// Input: a first line "CONTROLLER ACTION [cookie] [token] [raw]", then the request. Without
// "raw" the rest is the JSON of the parameter, sealed as the game seals it; with "raw" it is the
// whole form body as sent. "cookie" sends the signed-in session's cookie and "token" the last
// token a reply gave.
#include <httplib.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "fuzz_input.h"
#include "server.h"
#include "server/wire.h"

using namespace Braxo;
namespace Wire = Braxo::Network::Wire;

namespace {

constexpr std::string_view kKey = "0123456789abcdef";

struct Session {
    std::filesystem::path folder;
    std::unique_ptr<Local::Server> server;
    std::unique_ptr<httplib::Client> http;
    std::string cookie, token;

    Session() {
        Fuzz::quietLog();
        std::string pattern = (std::filesystem::temp_directory_path() / "braxo-fuzz-server-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        Local::Options options;
        options.data = folder / "state";
        options.content = Local::defaultContent();
        options.tables = Local::defaultTables();
        options.protocolKey = kKey;
        options.clock = [] { return int64_t{1'714'557'600}; };
        options.log = [](std::string_view) {};
        std::string error;
        server = Local::Server::start(options, error);
        if (!server) {
            std::cerr << "the local server did not start: " << error << "\n";
            std::abort();
        }
        http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        http->set_keep_alive(true);
        http->set_tcp_nodelay(true);
        post("user", "login", R"({"device_unique_identifier":"fuzz-device","device_model":"desktop"})", true,
             true, false);
        if (cookie.empty()) {
            std::cerr << "the sign-in gave no session\n";
            std::abort();
        }
    }
    ~Session() {
        http.reset();
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void post(std::string_view controller, std::string_view action, std::string_view rest, bool withCookie,
              bool withToken, bool raw) {
        std::string body;
        if (raw) {
            body = rest;
        } else {
            HttpFields form = {{"controller", std::string(controller)},
                               {"action", std::string(action)},
                               {"param", Wire::encodeParam(rest, kKey).value_or("")}};
            if (withToken && !token.empty()) form.emplace_back("token", token);
            body = encodeForm(form);
        }
        httplib::Headers headers;
        if (withCookie && !cookie.empty()) headers.emplace("Cookie", cookie);
        std::string path = "/App/" + std::string(controller) + "/" + std::string(action) + "/";
        auto result = http->Post(path, headers, body, "application/x-www-form-urlencoded");
        if (!result) return;
        if (result->status != 200 && result->status != 404) {
            std::cerr << "status " << result->status << " for " << path << "\n";
            std::abort();  // errors travel with status 200; anything else reads as a broken connection
        }
        if (result->status != 200) return;
        // Every reply, an error reply too, opens and ends with the trailer.
        auto text = Wire::decodeReply(result->body, kKey);
        size_t trailer = text ? text->find("\"token\":") : std::string::npos;
        if (trailer == std::string::npos) {
            std::cerr << "a reply without its trailer for " << path << "\n";
            std::abort();
        }
        auto parsed = Json::parse("{" + text->substr(trailer) + "}");
        if (parsed.ok()) token = parsed.value["token"].asString();
        if (result->has_header("Set-Cookie")) {
            std::string set = result->get_header_value("Set-Cookie");
            cookie = set.substr(0, set.find(';'));
        }
    }
};

// A name the address can carry: letters and underscores only, as the server's routes match them.
bool routable(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    std::string_view rest = Fuzz::text(data, size);
    std::string_view options = Fuzz::firstLine(rest);
    std::string_view words[5];
    int count = 0;
    while (!options.empty() && count < 5) {
        size_t space = options.find(' ');
        words[count++] = options.substr(0, space);
        options = space == std::string_view::npos ? std::string_view() : options.substr(space + 1);
    }
    if (count < 2 || !routable(words[0]) || !routable(words[1])) return -1;
    bool cookie = false, token = false, raw = false;
    for (int i = 2; i < count; ++i) {
        cookie |= words[i] == "cookie";
        token |= words[i] == "token";
        raw |= words[i] == "raw";
    }
    session.post(words[0], words[1], rest, cookie, token, raw);
    return 0;
}
