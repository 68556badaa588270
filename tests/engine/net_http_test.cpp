/*
 * Runs HttpClient against a real server in the same process and checks replies, progress, errors,
 * cancelling and cached downloads. The server answers on threads of its own, while the client
 * moves only when the test calls poll() and wait(), so most tests send, poll until done and then
 * look at the transfer. What a route handler captures is declared before the server, so it is
 * still there when the server's destructor joins its thread.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/bundle_cache.h"
#include "engine/net/http.h"
#include "scratch_folder.h"

namespace Braxo {
namespace {

using namespace std::chrono_literals;

// A real HTTP server on a free loopback port, serving from its own thread.
class LoopbackServer {
  public:
    // The order matters: routes are set before any request can come, and the port is bound here so
    // that url() knows it before the thread starts. The wait for is_running() keeps a test from
    // sending, or the destructor from stopping, before the server listens.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        routes(m_Server);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // stop() makes listen_after_bind() return, which lets join() finish. Joining first would
        // wait forever, and destroying a thread that was not joined ends the program.
        m_Server.stop();
        m_Thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

  private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

// A loopback port that was free a moment ago: bound, read, and closed again.
int portNobodyListensOn() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system to choose a free one; getsockname() then reads
    // the choice back in network byte order, hence ntohs() below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Polls as a frame loop would, until the transfer ends or five seconds pass.
void pollUntilDone(HttpClient& client, const HttpTransfer& transfer,
                   const std::function<void()>& eachFrame = {}) {
    auto giveUp = std::chrono::steady_clock::now() + 5s;
    // Running out of time is not reported here, so callers check done() themselves afterwards.
    // eachFrame also runs after the poll that ends the transfer, so it sees the final state too.
    while (!transfer.done() && std::chrono::steady_clock::now() < giveUp) {
        client.poll();
        if (eachFrame) eachFrame();
        client.wait(5);
    }
}

TEST(Http, PostsAFormWithHeadersAndReadsTheReply) {
    std::string seenParam, seenCookie, seenType, seenMethod;
    LoopbackServer server([&](httplib::Server& s) {
        s.Post("/App/user/login/", [&](const httplib::Request& request, httplib::Response& response) {
            seenMethod = request.method;
            seenParam = request.get_param_value("param");
            seenCookie = request.get_header_value("cookie");
            seenType = request.get_header_value("Content-Type");
            response.set_header("Set-Cookie", "first=1");
            response.set_header("Set-Cookie", "session=abc; path=/");
            response.set_header("X-Server-Time", "1234");
            // The reply is built from two decoded form fields, so the body "user/login" shows that
            // both arrived apart and intact.
            response.set_content(
                request.get_param_value("controller") + "/" + request.get_param_value("action"),
                "text/plain");
        });
    });
    HttpClient client;
    // Holds characters with a meaning of their own in a form body: a bare & would split the field
    // and a bare + would be read as a space. The server must see exactly this string again.
    const std::string param = "q+/=a b&c=d%ブ\n";
    auto transfer = client.send([&] {
        auto request = HttpRequest::postForm(server.url("/App/user/login/"),
                                             {{"controller", "user"}, {"action", "login"}, {"param", param}});
        request.headers.emplace_back("cookie", "session=old");
        return request;
    }());
    // A transfer counts as in flight from send() on, before the first poll.
    EXPECT_EQ(client.inFlight(), 1);
    pollUntilDone(client, *transfer);

    ASSERT_TRUE(transfer->done());
    EXPECT_EQ(transfer->error(), "");
    EXPECT_EQ(transfer->status(), 200);
    EXPECT_EQ(transfer->body(), "user/login");
    EXPECT_EQ(transfer->progress(), 1.0f);
    EXPECT_EQ(client.inFlight(), 0);
    EXPECT_EQ(seenMethod, "POST");
    EXPECT_EQ(seenParam, param);
    EXPECT_EQ(seenCookie, "session=old");
    EXPECT_EQ(seenType, "application/x-www-form-urlencoded");
    // Names match whatever their case, and of the two Set-Cookie headers the later one is
    // returned.
    EXPECT_EQ(transfer->header("SET-COOKIE"), "session=abc; path=/");
    EXPECT_EQ(transfer->header("x-server-time"), "1234");
    EXPECT_EQ(transfer->header("X-Missing"), std::nullopt);
}

TEST(Http, ProgressGrowsWhileTheBodyArrives) {
    constexpr std::size_t kPiece = 64 * 1024, kPieces = 8;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/bundle", [&](const httplib::Request&, httplib::Response& response) {
            // The server calls this provider again with a growing offset until the whole length is
            // sent. Offset 131072 is piece 2 and is filled with 'c'; the last, piece 7, with 'h'.
            // Sleeping 20 ms for each of the 8 pieces spreads the body over at least 160 ms, so
            // the polling loop can catch it half arrived.
            response.set_content_provider(kPiece * kPieces, "application/octet-stream",
                                          [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(20ms);
                                              std::string piece(kPiece,
                                                                static_cast<char>('a' + offset / kPiece));
                                              return sink.write(piece.data(), piece.size());
                                          });
        });
    });
    HttpClient client;
    auto transfer = client.send(HttpRequest::get(server.url("/bundle")));
    std::vector<float> seen;
    pollUntilDone(client, *transfer, [&] { seen.push_back(transfer->progress()); });

    ASSERT_TRUE(transfer->done());
    EXPECT_EQ(transfer->error(), "");
    EXPECT_EQ(transfer->body().size(), kPiece * kPieces);
    EXPECT_EQ(transfer->body().back(), 'a' + kPieces - 1);
    // Sorted means progress never went back. The next check wants a value strictly between 0 and
    // 1, so a jump from nothing to finished does not pass.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 1; }));
    EXPECT_EQ(transfer->progress(), 1.0f);
}

TEST(Http, FailuresCarryAnErrorText) {
    int closedPort = portNobodyListensOn();
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such bundle", "text/plain");
        });
    });
    HttpClient client;
    auto refused = client.send(HttpRequest::get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    auto missing = client.send(HttpRequest::get(server.url("/missing")));
    pollUntilDone(client, *refused);
    pollUntilDone(client, *missing);

    ASSERT_TRUE(refused->done());
    // Leaving out the first letter lets the text say "Connect" or "connect". Status 0 means that
    // no reply came at all.
    EXPECT_NE(refused->error().find("onnect"), std::string::npos) << refused->error();
    EXPECT_EQ(refused->status(), 0);
    ASSERT_TRUE(missing->done());
    // An HTTP error status counts as a failure, yet the status and the body the server sent with
    // it stay readable.
    EXPECT_EQ(missing->error(), "404 Not Found");
    EXPECT_EQ(missing->status(), 404);
    EXPECT_EQ(missing->body(), "no such bundle");
}

TEST(Http, UnsafeRequestsEndAtOnce) {
    HttpClient client;
    auto badHeader = HttpRequest::get("http://127.0.0.1:1/");
    // A line break inside a header value would end that header and start another one in the
    // request.
    badHeader.headers.emplace_back("cookie", "a\r\nX-Injected: 1");
    const HttpRequest requests[] = {
        HttpRequest::get("file:///etc/passwd"),
        HttpRequest::get("ftp://127.0.0.1/"),
        HttpRequest::get("http://127.0.0.1/\r\nHost: other"),
        badHeader,
    };
    for (const auto& request : requests) {
        auto transfer = client.send(request);
        // No poll() comes between, so the refusal must happen within send() itself, and inFlight()
        // below shows that nothing was left queued.
        EXPECT_TRUE(transfer->done()) << request.url;
        EXPECT_FALSE(transfer->error().empty()) << request.url;
    }
    EXPECT_EQ(client.inFlight(), 0);
}

TEST(Http, CancelEndsATransferInFlight) {
    std::atomic<bool> release = false;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
            // Holds the reply back for up to 3 seconds (300 times 10 ms). Setting release at the
            // end of the test frees the handler early, so the server's destructor need not wait
            // that long.
            for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
    });
    HttpClient client;
    auto transfer = client.send(HttpRequest::get(server.url("/slow")));
    for (int i = 0; i < 5; ++i) {
        client.poll();
        client.wait(5);
    }
    EXPECT_FALSE(transfer->done());
    transfer->cancel();
    EXPECT_TRUE(transfer->done());
    EXPECT_EQ(transfer->error(), "cancelled");
    EXPECT_EQ(client.inFlight(), 0);
    // Cancelling a transfer that has already ended must do no harm.
    transfer->cancel();
    release = true;
}

// A caller may drop its handle; the client still sees the transfer through to its end.
TEST(Http, ATransferOutlivesItsCaller) {
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("pong", "text/plain");
        });
    });
    HttpClient client;
    // The handle send() returns is gone at the end of this statement, so from here on only the
    // client can keep the transfer alive.
    std::weak_ptr<HttpTransfer> watched = client.send(HttpRequest::get(server.url("/ping")));
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(client.inFlight(), 1);
    auto giveUp = std::chrono::steady_clock::now() + 5s;
    // pollUntilDone() needs a transfer to look at, and holding one would defeat the test, so this
    // loop watches inFlight() instead.
    while (client.inFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
        client.poll();
        client.wait(5);
    }
    EXPECT_EQ(client.inFlight(), 0);
    EXPECT_TRUE(watched.expired());
}

TEST(Http, DownloadOrLoadFromTheCache) {
    std::atomic<int> hits = 0;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/bundle", [&](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.set_content("bytes of the bundle", "application/octet-stream");
        });
        s.Get("/missing", [&](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.status = 404;
        });
    });
    Testing::ScratchFolder folder;
    auto cache = std::make_shared<BundleCache>(folder / "bundles");
    HttpClient client;

    auto first = client.fetchCached(server.url("/bundle"), 27, cache);
    pollUntilDone(client, *first);
    EXPECT_EQ(first->error(), "");
    EXPECT_TRUE(cache->isCached(server.url("/bundle"), 27));
    auto second = client.fetchCached(server.url("/bundle"), 27, cache);
    // Done without a single poll: the body came from the cache, and hits stays at 1.
    EXPECT_TRUE(second->done());
    EXPECT_EQ(second->body(), "bytes of the bundle");
    EXPECT_EQ(hits, 1);

    // Version 28 is not in the cache, so the server is asked again; storing the new body drops
    // version 27.
    auto newer = client.fetchCached(server.url("/bundle"), 28, cache);
    pollUntilDone(client, *newer);
    EXPECT_EQ(hits, 2);
    EXPECT_FALSE(cache->isCached(server.url("/bundle"), 27));

    auto missing = client.fetchCached(server.url("/missing"), 1, cache);
    pollUntilDone(client, *missing);
    EXPECT_EQ(missing->error(), "404 Not Found");
    // A failed download must not be stored, or the next fetch would take it for the bundle.
    EXPECT_FALSE(cache->isCached(server.url("/missing"), 1));
}

TEST(Http, FormEncoding) {
    // A space becomes %20 rather than +, and & and = inside a value are escaped, so the bare ones
    // only ever separate fields and names.
    EXPECT_EQ(encodeForm({{"a", "1"}, {"b c", "x&y=z"}}), "a=1&b%20c=x%26y%3Dz");
    EXPECT_EQ(encodeForm({{"k", "+/=~-._"}}), "k=%2B%2F%3D~-._");
    // Text outside ASCII is escaped byte by byte from its UTF-8 form, here three bytes for one
    // character.
    EXPECT_EQ(encodeForm({{"k", "ブ"}}), "k=%E3%83%96");
    EXPECT_EQ(encodeForm({{"empty", ""}}), "empty=");
    EXPECT_EQ(encodeForm({}), "");
}

}  // namespace
}  // namespace Braxo
