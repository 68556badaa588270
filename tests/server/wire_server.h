// A small game server for the client tests: it opens the sealed form, hands the request's JSON to
// the test's handler for "controller/action", and seals the handler's payload with the trailer.
// A handler may hold its reply until the test lets it go, to make requests overlap or stall.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/wire.h"

namespace Braxo::Testing {

struct WireRequest {
    std::string action;  // "controller/action"
    std::string json;    // the opened "param"
    std::string token;   // the "token" field, empty when absent
    std::string cookie;  // the "cookie" header
    bool formMatchesPath = false;
};

struct WireReply {
    std::string payload;
    bool trailer = true;
    std::string token = "next-token";
    std::string timeStamp = "2030-04-05 06:07:08";
    std::string cookie;   // a Set-Cookie header when not empty
    bool hold = false;    // wait until release() before answering
    std::string rawBody;  // when not empty, sent as it stands instead of a sealed reply
    int status = 200;     // 400 and above: a reply lost on the way, which the retry window takes
};

class WireServer {
  public:
    using Handler = std::function<WireReply(const WireRequest&)>;

    explicit WireServer(std::string key) : m_Key(std::move(key)) {
        m_Server.Post(R"(/App/([^/]+)/([^/]+)/)",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          answer(request, response);
                      });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~WireServer() {
        release();
        m_Server.stop();
        m_Thread.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

    void on(const std::string& action, Handler handler) {
        std::lock_guard lock(m_Mutex);
        m_Handlers[action] = std::move(handler);
    }
    // Lets every held reply go.
    void release() {
        std::lock_guard lock(m_Mutex);
        m_Released = true;
        m_Changed.notify_all();
    }
    void hold() {
        std::lock_guard lock(m_Mutex);
        m_Released = false;
    }
    std::vector<WireRequest> received() const {
        std::lock_guard lock(m_Mutex);
        return m_Received;
    }
    // Requests being answered at this moment (posted and not yet replied to).
    int open() const { return m_Open; }
    int mostOpen() const { return m_MostOpen; }

  private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        int now = ++m_Open;
        for (int most = m_MostOpen; now > most && !m_MostOpen.compare_exchange_weak(most, now);) {
        }
        WireRequest seen;
        seen.action = request.matches[1].str() + "/" + request.matches[2].str();
        seen.formMatchesPath = request.get_param_value("controller") == request.matches[1].str() &&
                               request.get_param_value("action") == request.matches[2].str();
        seen.json =
            Network::Wire::decodeParam(request.get_param_value("param"), m_Key).value_or("<unreadable>");
        seen.token = request.get_param_value("token");
        seen.cookie = request.get_header_value("cookie");
        Handler handler;
        {
            std::lock_guard lock(m_Mutex);
            m_Received.push_back(seen);
            auto it = m_Handlers.find(seen.action);
            if (it != m_Handlers.end()) handler = it->second;
        }
        WireReply reply;
        if (handler)
            reply = handler(seen);
        else
            reply.payload = R"({"error_code":3})";
        if (reply.hold) {
            std::unique_lock lock(m_Mutex);
            m_Changed.wait(lock, [this] { return m_Released; });
        }
        std::string text = reply.payload;
        if (reply.trailer) text += Network::Wire::trailer(reply.token, reply.timeStamp);
        if (!reply.cookie.empty()) response.set_header("Set-Cookie", reply.cookie);
        response.set_content(reply.rawBody.empty() ? *Network::Wire::encodeReply(text, m_Key) : reply.rawBody,
                             "application/octet-stream");
        response.status = reply.status;
        --m_Open;
    }

    std::string m_Key;
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Released = true;
    std::map<std::string, Handler> m_Handlers;
    std::vector<WireRequest> m_Received;
    std::atomic<int> m_Open{0};
    std::atomic<int> m_MostOpen{0};
};

}  // namespace Braxo::Testing
