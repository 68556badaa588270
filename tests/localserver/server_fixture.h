// A local server on a free port with a fresh state folder, and a client that speaks to it as the
// game does: the wire functions of the game's server client, the game's HTTP transport, the
// cookie and the token carried from reply to request.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/reflect/record.h"
#include "server.h"
#include "server/action.h"
#include "server/request_param_base.h"

namespace Braxo::Local::Testing {

inline constexpr const char* kKey = "0123456789abcdef";

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return m_Path; }

  private:
    std::filesystem::path m_Path;
};

// What came back for one request.
struct Reply {
    bool transportFailed = false;  // no reply at all (a refused or dropped connection)
    int status = 0;
    int code = 0;         // the error code of an error reply; 0 for a success
    std::string payload;  // the decoded text before the trailer
    std::string token;    // the trailer's token
    std::string timeStamp;
    std::string body;  // the raw bytes
};

class Client {
  public:
    explicit Client(std::string address, std::string deviceKey = "device-1");

    std::string deviceKey;
    std::string cookie;
    std::string token;

    // Posts the form as the game does and takes the cookie and token of the reply.
    Reply post(std::string_view controller, std::string_view action, const std::string& json);
    // Posts a body of the caller's making.
    Reply postRaw(std::string_view path, const std::string& body);
    Reply get(std::string_view path);

    template <class Request, class Response>
    Reply send(const Network::cAction<Request, Response>& row, Request record) {
        if constexpr (std::is_base_of_v<Network::cRequestParamBase, Request>)
            record.device_unique_identifier = deviceKey;
        return post(row.controller, row.action, toJson(record).dump());
    }
    template <class T>
    static T read(const Reply& reply) {
        T record;
        auto parsed = Json::parse(reply.payload);
        EXPECT_TRUE(parsed.ok()) << reply.payload;
        std::string error;
        fromJson(parsed.value, record, &error);
        EXPECT_EQ(error, "") << reply.payload;
        return record;
    }
    // The elements of a reply that is a bare array.
    template <class T>
    static std::vector<T> readList(const Reply& reply) {
        auto parsed = Json::parse(reply.payload);
        EXPECT_TRUE(parsed.ok() && parsed.value.isArray()) << reply.payload;
        std::vector<T> list;
        for (size_t i = 0; parsed.ok() && i < parsed.value.size(); ++i) {
            T element;
            fromJson(parsed.value[i], element);
            list.push_back(element);
        }
        return list;
    }
    // Signs in as the game does; returns the user id.
    int64_t signIn();

  private:
    Reply finish(std::shared_ptr<HttpTransfer> transfer);

    std::string m_Address;
    HttpClient m_Http;
};

class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or starts again) on the same state folder.
    void start();
    void stopServer();
    Client client(std::string deviceKey = "device-1") {
        return Client(m_Server->address(), std::move(deviceKey));
    }
    std::string logText();

    TempFolder m_Folder;
    std::filesystem::path m_Content;
    std::filesystem::path m_Tables;
    std::atomic<int64_t> m_Now{1'714'557'600};  // 2024-05-01 10:00 UTC
    bool m_Developer = false;
    int m_Port = 0;
    std::unique_ptr<Server> m_Server;
    std::mutex m_LogMutex;
    std::vector<std::string> m_Log;
};

}  // namespace Braxo::Local::Testing
