#include "server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "calendar.h"
#include "call.h"
#include "connection.h"
#include "engine/base/md5.h"
#include "passwords.h"
#include "router.h"
#include "secrets.h"
#include "server/error_code.h"
#include "server/wire.h"
#include "sessions.h"
#include "store.h"
#include "tables.h"

namespace Braxo::Local {
namespace {

using Network::cErrorCode;
namespace Wire = Network::Wire;

constexpr size_t kMaxBody = 16u << 20;
// A worker serves one connection at a time, so there are as many as there are connections, up to
// this (beyond it, quiet connections give theirs up); and a connection has this long to send a
// request whole.
constexpr size_t kMostWorkers = 256;
constexpr auto kRequestLimit = std::chrono::seconds(5);
// A held request is let go at the latest after this, whatever the client does.
constexpr auto kLongestHold = std::chrono::seconds(150);
constexpr std::string_view kContentPrefix = "/ZarvokAssetBundle-live/Android/";
constexpr size_t kDroppedLength = 1024;
constexpr std::string_view kGarbledReply = "this is not a reply of the game server\n";
constexpr std::string_view kGarbledFile = "this is not a file of the content server\n";

struct Form {
    std::string controller, action, param, token;
};

// Workers started as connections come, so that connections held open by slow clients do not keep
// the others waiting for a worker; each stays for the next connection once its own is done. When
// every worker is taken and connections wait, `crowded` is set and `onCrowded` called, so that the
// quiet connections give theirs up.
class Workers : public httplib::TaskQueue {
  public:
    Workers(size_t most, std::atomic<bool>& crowded, std::function<void()> onCrowded)
        : m_Most(most), m_Crowded(crowded), m_OnCrowded(std::move(onCrowded)) {}

    void enqueue(std::function<void()> job) override {
        bool crowded;
        {
            std::lock_guard lock(m_Mutex);
            m_Jobs.push_back(std::move(job));
            if (m_Jobs.size() > m_Idle && m_Threads.size() < m_Most)
                m_Threads.emplace_back([this] { work(); });
            crowded = noteCrowding();
        }
        m_Wake.notify_one();
        if (crowded && m_OnCrowded) m_OnCrowded();
    }

    // Serves what is queued, then ends every worker.
    void shutdown() override {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        for (auto& thread : m_Threads) thread.join();
        m_Crowded = false;
    }

  private:
    void work() {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            ++m_Idle;
            m_Wake.wait(lock, [this] { return !m_Jobs.empty() || m_Stopping; });
            --m_Idle;
            if (m_Jobs.empty()) return;
            std::function<void()> job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            noteCrowding();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    // Whether connections wait that no worker will take soon; under the lock.
    bool noteCrowding() {
        bool crowded = m_Jobs.size() > m_Idle && m_Threads.size() >= m_Most;
        m_Crowded = crowded;
        return crowded;
    }

    const size_t m_Most;
    std::atomic<bool>& m_Crowded;
    std::function<void()> m_OnCrowded;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Threads;
    size_t m_Idle = 0;
    bool m_Stopping = false;
};

// The HTTP server, with a longer queue of connections waiting to be taken than the library's few:
// a burst of connections beyond those would wait a second or more each to be let in.
class HttpServer : public httplib::Server {
  public:
    bool lengthenQueue() { return ::listen(svr_sock_, SOMAXCONN) == 0; }
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<Form> parseForm(std::string_view body) {
    Form form;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        size_t equals = pair.find('=');
        auto name = urlDecode(pair.substr(0, equals));
        auto value =
            urlDecode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        if (*name == "controller")
            form.controller = *value;
        else if (*name == "action")
            form.action = *value;
        else if (*name == "param")
            form.param = *value;
        else if (*name == "token")
            form.token = *value;
    }
    return form;
}

bool isServedName(std::string_view name) {
    if (name.size() != 32) return false;
    for (char c : name)
        if (hexValue(c) < 0 || (c >= 'A' && c <= 'F')) return false;
    return true;
}

// Whether a fault's target names this served file: by its served name, a path ending in it, or
// the logical name it is the digest of.
bool namesFile(std::string_view target, std::string_view served) {
    if (target == served) return true;
    if (target.size() > served.size() && target.ends_with(served) &&
        target[target.size() - served.size() - 1] == '/')
        return true;
    if (md5Hex(target) == served) return true;
    size_t slash = target.rfind('/');
    return slash != std::string_view::npos && md5Hex(target.substr(slash + 1)) == served;
}

std::string describe(FaultKind kind) {
    switch (kind) {
        case FaultKind::Fail:
            return "fail";
        case FaultKind::DropBefore:
            return "drop before";
        case FaultKind::DropAfter:
            return "drop after";
        case FaultKind::Stall:
            return "stall";
        case FaultKind::Garble:
            return "garble";
        case FaultKind::Cut:
            return "cut";
        case FaultKind::Refuse:
            return "refuse";
    }
    return "fault";
}

}  // namespace

struct Server::Impl {
    Options options;
    std::unique_ptr<Store> store;
    Tables tables;
    std::shared_ptr<const Master> master;
    Router router;
    std::mutex stateMutex;  // one action at a time

    std::mutex faultMutex;
    std::vector<Fault> faults;

    std::mutex serveMutex;
    std::unique_ptr<httplib::Server> http;
    std::unique_ptr<SlowSenders> senders;
    std::thread thread;
    int port = 0;
    std::atomic<bool> down{false};
    std::atomic<bool> stopping{false};
    std::atomic<int> held{0};
    std::atomic<bool> crowded{false};  // connections wait for a worker
    // Takes the server down after a cut, off the worker that serves the cut reply: stopping waits
    // for every worker.
    std::mutex downerMutex;
    std::thread downer;

    // What an API request is answered with.
    struct Answer {
        std::string payload;
        int code = 0;         // an error reply when not 0
        std::string cookie;   // a new session's cookie
        std::string session;  // the digest of the session the reply's token belongs to
        bool replayed = false;
    };

    int64_t now() const {
        if (options.clock) return options.clock();
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void log(std::string_view line) const {
        if (options.log) {
            options.log(line);
        } else {
            std::cout << line << std::endl;
        }
    }

    std::optional<Fault> takeFault(const std::function<bool(const Fault&)>& matches) {
        std::lock_guard lock(faultMutex);
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (!matches(*it)) continue;
            if (it->after > 0) {
                --it->after;
                return std::nullopt;
            }
            Fault fault = *it;
            if (--it->times <= 0) faults.erase(it);
            return fault;
        }
        return std::nullopt;
    }

    // Holds a request without a reply until its client gives up, the server goes down, or the
    // longest hold has passed; then ends the connection.
    void hold(const httplib::Request& request) {
        int socket = findConnection(request.local_port, request.remote_port);
        ++held;
        auto until = std::chrono::steady_clock::now() + kLongestHold;
        while (!down && !stopping && !peerGone(socket) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --held;
        dropConnection(socket);
    }

    // Ends the connection without a reply. The status line goes out first, so that the client
    // takes it for a lost reply: a connection closed before any byte looks to it like a stale
    // kept-alive one, and it would send the request again on its own.
    static void drop(httplib::Response& response) {
        response.status = 200;
        response.set_content_provider(kDroppedLength, "application/octet-stream",
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
    }

    // Sends the first half of the reply and goes down before the rest: the connection ends in the
    // middle of the body, and from then on connections are refused.
    void cut(httplib::Response& response, std::string bytes, const std::string& what) {
        response.status = 200;
        const size_t length = bytes.size();
        response.set_content_provider(
            length, "application/octet-stream",
            [this, bytes = std::move(bytes), what](size_t, size_t, httplib::DataSink& sink) {
                sink.write(bytes.data(), bytes.size() / 2);
                goDown(what + ": went down in the middle of the reply (injected); connections are refused");
                return false;
            });
    }

    // Goes down from a worker: nothing more is accepted from now on, and the rest of stopping, which
    // waits for every worker, runs on a thread of its own.
    // A second request that takes the server away while it is going (or gone) only says so: waiting
    // for the first one's stopping would wait, through it, for this very worker.
    void goDown(std::string notice) {
        if (down.exchange(true)) {
            log(notice + " (already going down)");
            return;
        }
        std::lock_guard lock(downerMutex);
        if (serveMutex.try_lock()) {
            if (http) http->stop();
            serveMutex.unlock();
        }
        if (downer.joinable()) downer.join();
        downer = std::thread([this, notice = std::move(notice)] {
            std::lock_guard serving(serveMutex);
            halt();
            log(notice);
        });
    }

    void joinDowner() {
        std::lock_guard lock(downerMutex);
        if (downer.joinable()) downer.join();
    }

    // ---- the API

    void serveApi(const httplib::Request& request, httplib::Response& response,
                  const httplib::ContentReader& reader) {
        // A request that came in while the server was going away ends as the refused one did:
        // until the listener has stopped, the client's own resend of a refused request reaches here.
        if (down) {
            dropConnection(findConnection(request.local_port, request.remote_port));
            return;
        }
        auto started = std::chrono::steady_clock::now();
        std::string controller = request.matches[1], action = request.matches[2];
        std::string body;
        bool tooBig = false;
        bool whole = reader([&](const char* data, size_t length) {
            if (body.size() + length > kMaxBody) {
                tooBig = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        // A body that ended short (the client went, or sent too slowly) is no request: nothing of
        // it runs, and the connection ends without an answer.
        if (!whole && !tooBig) {
            log(controller + "/" + action + ": the request's body ended short");
            dropConnection(findConnection(request.local_port, request.remote_port));
            return;
        }
        // The request has come whole; its answer, however long, is not held against it.
        senders->serving(request.remote_port);

        auto fault = takeFault([&](const Fault& f) { return f.target == action; });
        std::string what = controller + "/" + action;
        if (fault && fault->kind == FaultKind::Refuse) {
            goDown(what + ": went away as the request came (injected); connections are refused");
            dropConnection(findConnection(request.local_port, request.remote_port));
            return;
        }
        if (fault && (fault->kind == FaultKind::DropBefore || fault->kind == FaultKind::Stall)) {
            log(what + ": " + describe(fault->kind) + " (injected)");
            if (fault->kind == FaultKind::Stall)
                hold(request);
            else
                drop(response);
            return;
        }
        if (fault && fault->kind == FaultKind::Garble) {
            response.set_content(std::string(kGarbledReply), "application/octet-stream");
            log(what + ": garbled (injected)");
            return;
        }

        Answer answer;
        std::string cookieHeader = request.get_header_value("Cookie");
        if (tooBig) {
            answer = refusal(cErrorCode::Error_InvalidParams, cookieHeader);
        } else if (fault && fault->kind == FaultKind::Fail) {
            answer = refusal(fault->code.value_or(cErrorCode::Error_Unknown), cookieHeader);
        } else {
            answer = answerAction(controller, action, body, cookieHeader);
        }

        auto sealed = seal(answer);
        if (!sealed) {
            response.status = 500;
            log(what + ": the reply could not be sealed");
            return;
        }
        if (fault && fault->kind == FaultKind::DropAfter) {
            drop(response);
        } else if (fault && fault->kind == FaultKind::Cut) {
            cut(response, *sealed, what);
        } else {
            response.set_content(*sealed, "application/octet-stream");
            if (!answer.cookie.empty())
                response.set_header("Set-Cookie", answer.cookie + "; Path=/; HttpOnly");
        }

        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::string outcome = answer.code       ? "error " + std::to_string(answer.code)
                              : answer.replayed ? "resent"
                                                : "ok";
        if (fault) outcome += " (" + describe(fault->kind) + ", injected)";
        log(what + ": " + outcome + " in " + std::to_string(ms.count()) + " ms");
    }

    std::optional<std::string> seal(const Answer& answer) {
        std::string token;
        {
            std::lock_guard lock(stateMutex);
            try {
                token = issueToken(*store, answer.session, now());
            } catch (const std::exception& e) {
                log(std::string("cannot record a token: ") + e.what());
                return std::nullopt;
            }
        }
        std::string payload = answer.code ? errorPayload(answer.code) : answer.payload;
        Call clock(*store, tables, *master, now(), std::nullopt);
        return Wire::encodeReply(payload + Wire::trailer(token, clock.nowText()), options.protocolKey);
    }

    // {"error_code":N}, with the code's text from the error-text table when it has one.
    std::string errorPayload(int code) const {
        Json error = Json::object();
        error.set("error_code", code);
        if (auto row = tables.table("error_texts").find("code", code))
            error.set("error_text", row->text("text"));
        return error.dump();
    }

    // An error reply, with the token of the request's session when it had one.
    Answer refusal(int code, std::string_view cookieHeader) {
        Answer answer;
        answer.code = code;
        std::lock_guard lock(stateMutex);
        try {
            if (auto session = findSession(*store, cookieHeader)) answer.session = session->digest;
            noteErrorCode(code);
        } catch (const std::exception& e) {
            log(std::string("the state could not be read: ") + e.what());
        }
        return answer;
    }

    // After an asset-update error the launch check must report a version other than the last.
    void noteErrorCode(int code) {
        if (code != cErrorCode::Error_UpdateAssetBundle) return;
        int64_t version = std::stoll(store->meta("content_version").value_or("0"));
        store->setMeta("content_version", std::to_string(version + 1));
    }

    // Runs the action under the state's lock. An action that asks for a password hash stops short
    // the first time: the hash is worked out with the lock let go, so that other players' actions
    // go on meanwhile, and the action runs again from its start with the hash at hand.
    Answer answerAction(const std::string& controller, const std::string& action, std::string_view body,
                        std::string_view cookieHeader) {
        // An action asks for a check and a new hash at most; a stored hash that changes under it
        // each time it runs again (another request setting a password) is hashed in place at last.
        constexpr int kHashingRounds = 4;
        PasswordWork passwords;
        for (int round = 1;; ++round) {
            if (round == kHashingRounds) passwords.workInPlace();
            try {
                std::lock_guard lock(stateMutex);
                return answerLocked(controller, action, body, cookieHeader, passwords);
            } catch (const Hashing&) {
            }
            try {
                passwords.run();
            } catch (const std::exception& e) {
                log(controller + "/" + action + ": the action failed: " + e.what());
                Answer failed;
                failed.code = cErrorCode::Error_AssertionFailed;
                return failed;
            }
        }
    }

    Answer answerLocked(const std::string& controller, const std::string& action, std::string_view body,
                        std::string_view cookieHeader, PasswordWork& passwords) {
        Answer answer;
        try {
            auto session = findSession(*store, cookieHeader);
            if (session) answer.session = session->digest;
            auto fail = [&](int code) {
                answer.code = code;
                noteErrorCode(code);
                return answer;
            };

            auto form = parseForm(body);
            if (!form) return fail(cErrorCode::Error_Parse);
            if ((!form->controller.empty() && form->controller != controller) ||
                (!form->action.empty() && form->action != action))
                return fail(cErrorCode::Error_InvalidParams);

            const Router::Route* route = router.find(controller, action);
            if (!route ||
                ((route->access == Access::Developer || route->access == Access::Tool) && !options.developer))
                return fail(cErrorCode::Error_File_NotFound);

            auto text = Wire::decodeParam(form->param, options.protocolKey);
            if (!text) return fail(cErrorCode::Error_Parse);
            Json param;
            if (!text->empty()) {
                auto parsed = Json::parse(*text);
                if (!parsed.ok() || !parsed.value.isObject()) return fail(cErrorCode::Error_Parse);
                param = std::move(parsed.value);
            }

            bool needsSession = route->access != Access::Open && route->access != Access::Tool;
            // A resend is known by its token: a request without one is always new.
            bool resendable = needsSession && !form->token.empty();
            if (needsSession) {
                if (!session) return fail(cErrorCode::Error_SessionTimeOut);
                if (!form->token.empty() && !tokenKnown(*store, *session, form->token))
                    return fail(cErrorCode::Error_TokenDiscordance);
            }
            if (resendable) {
                Statement stored = store->prepare(
                    "SELECT payload FROM replies WHERE session = ?1 AND controller = ?2 AND action = ?3 "
                    "AND param = ?4 AND token = ?5");
                stored.bind({session->digest, controller, action, form->param, digest(form->token)});
                if (stored.step()) {
                    answer.payload = stored.text(0);
                    answer.replayed = true;
                    return answer;
                }
            }

            // The world's season begins with its first request, whatever that request meets.
            beginSeason(*store, now());
            Transaction transaction(*store);
            Call call(*store, tables, *master, now(), session ? std::optional(session->user) : std::nullopt);
            call.hashAway(passwords);
            try {
                answer.payload = route->run(call, param);
            } catch (const Refusal& refused) {
                if (!call.keptWhenRefused().empty()) {
                    transaction.rollback();
                    Transaction kept(*store);
                    for (const auto& write : call.keptWhenRefused()) write(*store);
                    kept.commit();
                }
                return fail(refused.code);
            }
            if (!call.newSessionHash().empty()) {
                answer.session = call.newSessionHash();
                answer.cookie = call.newCookie();
            }
            if (resendable) {
                store->run(
                    "INSERT INTO replies (session, controller, action, param, token, payload) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (session, controller, action) DO UPDATE SET "
                    "param = excluded.param, token = excluded.token, payload = excluded.payload",
                    {session->digest, controller, action, form->param, digest(form->token), answer.payload});
            }
            transaction.commit();
            return answer;
        } catch (const std::exception& e) {
            log(controller + "/" + action + ": the action failed: " + e.what());
            answer.code = cErrorCode::Error_AssertionFailed;
            answer.payload.clear();
            answer.cookie.clear();
            return answer;
        }
    }

    // ---- content

    void serveContent(const httplib::Request& request, httplib::Response& response) {
        if (down) {
            dropConnection(findConnection(request.local_port, request.remote_port));
            return;
        }
        senders->serving(request.remote_port);
        std::string name = request.matches[1];
        auto fault = takeFault(
            [&](const Fault& f) { return !router.knowsAction(f.target) && namesFile(f.target, name); });
        std::string what = "content " + name;
        if (fault) log(what + ": " + describe(fault->kind) + " (injected)");
        if (fault && (fault->kind == FaultKind::DropBefore || fault->kind == FaultKind::Refuse)) {
            if (fault->kind == FaultKind::Refuse) goDown(what + ": went away (injected)");
            return drop(response);
        }
        if (fault && fault->kind == FaultKind::Stall) return hold(request);
        if (fault && fault->kind == FaultKind::Fail) {
            response.status = 500;
            return;
        }
        if (fault && fault->kind == FaultKind::Garble) {
            response.set_content(std::string(kGarbledFile), "application/octet-stream");
            return;
        }
        std::ifstream in;
        if (isServedName(name)) in.open(options.content / name, std::ios::binary);
        if (!in.is_open() || !in) {
            response.status = 404;
            log(what + ": not found");
            return;
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (fault && fault->kind == FaultKind::DropAfter) return drop(response);
        if (fault && fault->kind == FaultKind::Cut) return cut(response, bytes.str(), what);
        response.set_content(bytes.str(), "application/octet-stream");
    }

    // ---- serving

    bool listen(int wanted, std::string& error) {
        auto server = std::make_unique<HttpServer>();
        // The workers are made once the server runs, when the watch of the connections is there.
        server->new_task_queue = [this] {
            return new Workers(kMostWorkers, crowded, [this] { senders->wake(); });
        };
        // A reply goes out as its header and then its body; with Nagle's rule the body would wait
        // for the client's delayed acknowledgement of the header, some 40 ms a request.
        server->set_tcp_nodelay(true);
        // The library logs each request once its answer has gone out (or failed to).
        server->set_logger([this](const httplib::Request& request, const httplib::Response&) {
            senders->answered(request.remote_port);
        });
        server->Post(R"(/App/([A-Za-z_]+)/([A-Za-z_]+)/?)",
                     [this](const httplib::Request& q, httplib::Response& r,
                            const httplib::ContentReader& c) { serveApi(q, r, c); });
        server->Get(std::string(kContentPrefix) + "([^/]+)",
                    [this](const httplib::Request& q, httplib::Response& r) { serveContent(q, r); });
        server->set_exception_handler(
            [this](const httplib::Request&, httplib::Response& r, std::exception_ptr e) {
                try {
                    if (e) std::rethrow_exception(e);
                } catch (const std::exception& x) {
                    log(std::string("a request failed: ") + x.what());
                } catch (...) {
                    log("a request failed");
                }
                r.status = 500;
            });
        int bound = wanted;
        if (wanted == 0) {
            bound = server->bind_to_any_port("127.0.0.1");
        } else if (!server->bind_to_port("127.0.0.1", wanted)) {
            bound = -1;
        }
        if (bound <= 0 || !server->lengthenQueue()) {
            error = "cannot listen on 127.0.0.1:" + std::to_string(wanted);
            return false;
        }
        port = bound;
        senders = std::make_unique<SlowSenders>(port, kRequestLimit, [this] { return crowded.load(); });
        http = std::move(server);
        thread = std::thread([s = http.get()] { s->listen_after_bind(); });
        // A stop before the loop runs would be lost, and the loop would then never end.
        while (!http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }

    void halt() {
        if (!http) return;
        http->stop();
        // Connections kept open for reuse would hold the workers until they time out.
        dropConnections(port);
        if (thread.joinable()) thread.join();
        http.reset();
        senders.reset();
    }
};

std::filesystem::path defaultTables() {
    return BRAXO_SERVER_TABLES;
}

std::filesystem::path defaultContent() {
    return BRAXO_SERVED_CONTENT;
}

Server::Server(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}

Server::~Server() {
    stop();
}

std::unique_ptr<Server> Server::start(Options options, std::string& error) {
    if (options.protocolKey.size() != 16) {
        error = "the protocol key must be 16 characters";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = std::move(options);
    try {
        std::filesystem::create_directories(impl->options.data);
        impl->tables = Tables::load(impl->options.tables);
        impl->master = Master::load(impl->options.content);
        impl->store = std::make_unique<Store>(impl->options.data / "state.sqlite");
        addAllActions(impl->router);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    if (!impl->listen(impl->options.port, error)) return nullptr;
    return std::unique_ptr<Server>(new Server(std::move(impl)));
}

int Server::port() const {
    return m_Impl->port;
}

std::string Server::address() const {
    return "http://127.0.0.1:" + std::to_string(m_Impl->port) + "/";
}

bool Server::inject(const Fault& fault, std::string& error) {
    if (fault.times < 1) {
        error = "a fault needs at least one request";
        return false;
    }
    bool isAction = m_Impl->router.knowsAction(fault.target);
    bool isFile = false;
    if (!isAction) {
        std::error_code ignored;
        std::string_view target = fault.target;
        size_t slash = target.rfind('/');
        std::string last(slash == std::string_view::npos ? target : target.substr(slash + 1));
        isFile =
            isServedName(last) || std::filesystem::exists(m_Impl->options.content / md5Hex(last), ignored);
    }
    if (!isAction && !isFile) {
        error = "the local server has no action or file '" + fault.target + "'";
        return false;
    }
    std::lock_guard lock(m_Impl->faultMutex);
    m_Impl->faults.push_back(fault);
    return true;
}

bool Server::setDown(bool down, std::string* error) {
    m_Impl->joinDowner();
    std::lock_guard lock(m_Impl->serveMutex);
    if (down == m_Impl->down) return true;
    m_Impl->down = down;
    if (down) {
        m_Impl->halt();
        m_Impl->log("down: connections are refused");
        return true;
    }
    std::string reason;
    if (!m_Impl->listen(m_Impl->port, reason)) {
        m_Impl->down = true;
        if (error) *error = reason;
        return false;
    }
    m_Impl->log("up again on 127.0.0.1:" + std::to_string(m_Impl->port));
    return true;
}

int Server::heldRequests() const {
    return m_Impl->held;
}

void Server::setSetting(const std::string& key, int64_t value) {
    std::lock_guard lock(m_Impl->stateMutex);
    m_Impl->store->run("INSERT OR REPLACE INTO account_settings (key, value) VALUES (?1, ?2)", {key, value});
}

std::string Server::ledger() {
    std::lock_guard lock(m_Impl->stateMutex);
    Store& store = *m_Impl->store;
    std::ostringstream out;
    // Each query gives the words of a line; the account's own id stays out, so that two servers
    // compare by what their accounts hold.
    auto lines = [&](std::string_view sql, int64_t user, const char* label) {
        Statement rows = store.prepare(sql);
        rows.bind({user});
        while (rows.step()) out << label << " " << rows.text(0) << "\n";
    };
    Statement users = store.prepare(
        "SELECT user_id, name, level, exp, coin, free_gem, charge_gem, stamina, tutorial_flag FROM users "
        "WHERE deleted = 0 ORDER BY user_id");
    int account = 0;
    while (users.step()) {
        int64_t user = users.integer(0);
        out << "account " << ++account << " \"" << users.text(1) << "\"\n"
            << "level " << users.integer(2) << " exp " << users.integer(3) << "\n"
            << "coins " << users.integer(4) << "\n"
            << "gems " << users.integer(5) << " free, " << users.integer(6) << " bought\n"
            << "stamina " << users.integer(7) << " as last counted\n"
            << "tutorial " << users.integer(8) << "\n";
        lines(
            "SELECT unit_id || ' level ' || level || ' exp ' || exp || ' skill ' || skill_level || ' skill "
            "exp ' || "
            "skill_exp || ' over limit ' || overlimit_count || ' rarity up ' || rarityup_count || ' grade ' "
            "|| "
            "grade_up FROM units WHERE user_id = ?1 ORDER BY unit_id",
            user, "unit");
        lines(
            "SELECT unit_id || ' slot ' || slot || ' wears ' || accessory_id FROM unit_accessories "
            "WHERE user_id = ?1 ORDER BY unit_id, slot",
            user, "equip");
        lines(
            "SELECT unit_id || ' slot ' || slot || ' skill ' || skill_id || ' type ' || type || ' grade ' || "
            "grade || "
            "' value ' || printf('%.2f', value) FROM unit_custom_skills WHERE user_id = ?1 ORDER BY unit_id, "
            "slot",
            user, "custom skill");
        lines("SELECT skill_id FROM waiting_custom_skills WHERE user_id = ?1 ORDER BY id", user,
              "waiting custom skill");
        lines(
            "SELECT category || '/' || item_id || ' x' || count FROM items WHERE user_id = ?1 AND count > 0 "
            "ORDER BY category, item_id",
            user, "item");
        lines("SELECT event_id || ' x' || point FROM event_points WHERE user_id = ?1 ORDER BY event_id", user,
              "event points");
        lines(
            "SELECT category || '/' || item_id || ' x' || count || ' ' || "
            "(CASE WHEN received IS NULL THEN 'in the box' ELSE 'received' END) || ': ' || message "
            "FROM gifts WHERE user_id = ?1 ORDER BY category, item_id, count, received IS NULL, message",
            user, "present");
        lines(
            "SELECT stage_id || ' cleared ' || clear_count FROM stage_clears WHERE user_id = ?1 "
            "ORDER BY stage_id",
            user, "stage");
        lines("SELECT stage_id || ' continued ' || continue_count FROM plays WHERE user_id = ?1", user,
              "playing");
        lines("SELECT bonus_id || ' day ' || days FROM login_bonus WHERE user_id = ?1 ORDER BY bonus_id",
              user, "login bonus");
    }
    return out.str();
}

void Server::stop() {
    if (!m_Impl) return;
    m_Impl->joinDowner();
    std::lock_guard lock(m_Impl->serveMutex);
    m_Impl->stopping = true;
    m_Impl->halt();
}

}  // namespace Braxo::Local
