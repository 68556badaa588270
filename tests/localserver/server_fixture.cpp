#include "server_fixture.h"

#include <stdlib.h>

#include <chrono>

#include "engine/base/md5.h"
#include "server/wire.h"

namespace Braxo::Local::Testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "braxo-localserver-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

Client::Client(std::string address, std::string key)
    : deviceKey(std::move(key)), m_Address(std::move(address)) {}

Reply Client::finish(std::shared_ptr<HttpTransfer> transfer) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!transfer->done() && std::chrono::steady_clock::now() < until) {
        m_Http.poll();
        if (!transfer->done()) m_Http.wait(10);
    }
    m_Http.poll();
    Reply reply;
    reply.status = transfer->status();
    reply.body = transfer->body();
    // An error with a status (404 and the like) is still a reply; one without is none.
    bool broken = !transfer->error().empty() && (reply.status == 0 || reply.status < 400);
    if (!transfer->done() || reply.status == 0 || broken) {
        transfer->cancel();
        reply.transportFailed = true;
        return reply;
    }
    if (auto set = transfer->header("SET-COOKIE")) cookie = *set;
    return reply;
}

Reply Client::post(std::string_view controller, std::string_view action, const std::string& json) {
    auto param = Network::Wire::encodeParam(json, kKey);
    HttpFields fields = {
        {"controller", std::string(controller)}, {"action", std::string(action)}, {"param", *param}};
    if (!token.empty()) fields.emplace_back("token", token);
    auto request = HttpRequest::postForm(
        m_Address + "App/" + std::string(controller) + "/" + std::string(action) + "/", fields);
    if (!cookie.empty()) request.headers.emplace_back("cookie", cookie);
    Reply reply = finish(m_Http.send(std::move(request)));
    if (reply.transportFailed || reply.status != 200) return reply;
    auto text = Network::Wire::decodeReply(reply.body, kKey);
    EXPECT_TRUE(text) << "the reply did not open";
    if (!text) return reply;
    size_t trailer = text->find("\"token\":");
    EXPECT_NE(trailer, std::string::npos) << *text;
    if (trailer == std::string::npos) return reply;
    reply.payload = text->substr(0, trailer);
    auto parsed = Json::parse("{" + text->substr(trailer) + "}");
    EXPECT_TRUE(parsed.ok()) << *text;
    reply.token = parsed.value["token"].asString();
    reply.timeStamp = parsed.value["time_stamp"].asString();
    token = reply.token;
    auto payload = Json::parse(reply.payload);
    if (payload.ok() && payload.value.isObject() && payload.value.contains("error_code"))
        reply.code = static_cast<int>(payload.value["error_code"].asInt());
    return reply;
}

Reply Client::postRaw(std::string_view path, const std::string& body) {
    HttpRequest request;
    request.url = m_Address + std::string(path);
    request.method = "POST";
    request.body = body;
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    if (!cookie.empty()) request.headers.emplace_back("cookie", cookie);
    Reply reply = finish(m_Http.send(std::move(request)));
    if (auto text = Network::Wire::decodeReply(reply.body, kKey)) {
        reply.payload = text->substr(0, text->find("\"token\":"));
        auto payload = Json::parse(reply.payload);
        if (payload.ok() && payload.value.isObject())
            reply.code = static_cast<int>(payload.value["error_code"].asInt());
    }
    return reply;
}

Reply Client::get(std::string_view path) {
    return finish(m_Http.send(HttpRequest::get(m_Address + std::string(path))));
}

void ServerTest::SetUp() {
    m_Content = m_Folder.path() / "content";
    m_Tables = m_Folder.path() / "tables";
    std::filesystem::create_directories(m_Content);
    // The master data of this build's content, which the server reads as the game does.
    for (const char* bundle :
         {"munitdata", "mexpdata", "msettingdata", "mactionskilldata", "mpassiveskilldata", "mbombdata",
          "mitemdata", "mstagedata", "menemydata", "mbossdata", "mrunedata", "mloginbonusdata", "mgachadata",
          "mspritedata", "maccessorydata", "mcarddata", "mcustomskilldata", "mchallengedata",
          "mweeklyrankingdata"}) {
        std::string name = md5Hex(std::string_view(bundle));
        std::filesystem::copy_file(defaultContent() / name, m_Content / name);
    }
    std::filesystem::copy(defaultTables(), m_Tables, std::filesystem::copy_options::recursive);
    start();
}

void ServerTest::TearDown() {
    stopServer();
}

void ServerTest::start() {
    Options options;
    // A server started again comes back on its port, as a restarted one would.
    options.port = m_Port;
    options.data = m_Folder.path() / "state";
    options.content = m_Content;
    options.tables = m_Tables;
    options.protocolKey = kKey;
    options.developer = m_Developer;
    options.clock = [this] { return m_Now.load(); };
    options.log = [this](std::string_view line) {
        std::lock_guard lock(m_LogMutex);
        m_Log.emplace_back(line);
    };
    std::string error;
    m_Server = Server::start(options, error);
    ASSERT_TRUE(m_Server) << error;
    m_Port = m_Server->port();
}

void ServerTest::stopServer() {
    if (m_Server) m_Server->stop();
    m_Server.reset();
}

std::string ServerTest::logText() {
    std::lock_guard lock(m_LogMutex);
    std::string text;
    for (const auto& line : m_Log) text += line + "\n";
    return text;
}

}  // namespace Braxo::Local::Testing

#include "server/user_actions.h"

namespace Braxo::Local::Testing {

int64_t Client::signIn() {
    Network::cSystemInfo device;
    device.device_model = "desktop";
    Reply reply = send(Network::Actions::login, device);
    EXPECT_EQ(reply.code, 0) << reply.payload;
    EXPECT_FALSE(cookie.empty());
    return read<Network::cUserInfo>(reply).user_id;
}

}  // namespace Braxo::Local::Testing
