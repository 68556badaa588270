// The server under load from clients on this machine: whatever some clients do, the others are
// answered at once. Every connection goes to 127.0.0.1, and each test ends by itself in seconds.
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "server/error_code.h"
#include "server/user_actions.h"
#include "server_fixture.h"

namespace Braxo::Local::Testing {
namespace {

namespace A = Network::Actions;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRAXO_SANITIZED 1
#endif
#endif
// A request is answered within the first as a rule; on a machine busy with other work one now and
// then may take longer, never as long as the second. The sanitizers slow every request, the
// server's and the client's. A connection that takes a worker until the silent ones are cut at
// five seconds keeps every request beside them waiting that long.
#ifdef BRAXO_SANITIZED
constexpr auto kAnswerWithin = milliseconds(1000);
constexpr auto kAnswerAtMost = milliseconds(2500);
#else
constexpr auto kAnswerWithin = milliseconds(100);
constexpr auto kAnswerAtMost = milliseconds(1500);
#endif

milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

class LoadTest : public ServerTest {
  protected:
    int connect() const {
        int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(m_Server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket);
            return -1;
        }
        return socket;
    }
};

// Raises this process's limit of open files to what it may have; false when that is below `needed`.
bool allowOpenFiles(rlim_t needed) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur < needed && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur >= needed;
}

// A thousand connections that go quiet, each opened again as soon as the server ends it, take no
// worker from a game beside them: its requests are answered at once. They say nothing at all, or
// ask for one thing and then nothing more.
TEST_F(LoadTest, QuietConnectionsKeepNoRequestWaiting) {
    constexpr int kQuiet = 1000;
    // Both ends of each connection are in this process, and the game's own besides.
    constexpr rlim_t kFilesNeeded = 2 * kQuiet + 200;
    if (!allowOpenFiles(kFilesNeeded))
        GTEST_SKIP() << "this test needs " << kFilesNeeded
                     << " open files, above the hard limit of this process (ulimit -Hn)";

    Client game = client();
    int64_t user = game.signIn();
    struct Case {
        const char* what;
        std::string_view says;  // what each quiet connection sends before it falls silent
    };
    const Case cases[] = {
        {"connections that send nothing", ""},
        {"connections quiet after one request",
         "GET /ZarvokAssetBundle-live/Android/00000000000000000000000000000000 HTTP/1.1\r\n"
         "Host: 127.0.0.1\r\n\r\n"},
        {"connections quiet in the middle of a request", "POST /App/user/login/ HTTP/1.1\r\nHost: 12"},
    };
    for (const Case& c : cases) {
        std::vector<pollfd> quiet(kQuiet);
        for (pollfd& connection : quiet) {
            connection.fd = connect();
            if (connection.fd >= 0 && !c.says.empty())
                send(connection.fd, c.says.data(), c.says.size(), MSG_NOSIGNAL);
            connection.events = POLLIN;
            ASSERT_GE(connection.fd, 0) << c.what << ": cannot connect to the server";
        }
        std::atomic<bool> done{false};
        std::atomic<int> reopened{0};
        std::thread reopener([&] {
            const auto until = Clock::now() + std::chrono::seconds(30);
            char reply[4096];
            while (!done && Clock::now() < until) {
                if (poll(quiet.data(), quiet.size(), 10) <= 0) continue;
                for (pollfd& connection : quiet) {
                    if (!connection.revents) continue;
                    connection.revents = 0;
                    // An answer to what it asked is read and let be; the end of the connection is
                    // met with a new one, which says nothing.
                    if (recv(connection.fd, reply, sizeof reply, MSG_DONTWAIT) > 0) continue;
                    ::close(connection.fd);
                    connection.fd = connect();
                    ++reopened;
                }
            }
        });
        // Time for the server to take them in and give each what it gives a connection.
        std::this_thread::sleep_for(milliseconds(300));

        std::vector<milliseconds> took;
        for (int i = 0; i < 10; ++i) {
            const auto begun = Clock::now();
            Reply reply = game.send(A::getUserInfo, Network::cUserIdParam(user));
            took.push_back(since(begun));
            EXPECT_FALSE(reply.transportFailed) << c.what << ", request " << i;
            EXPECT_EQ(reply.code, 0) << c.what << ", request " << i;
            std::this_thread::sleep_for(milliseconds(20));
        }
        const auto begun = Clock::now();
        Client newcomer = client(std::string("newcomer beside ") + c.what);
        newcomer.signIn();
        const milliseconds signIn = since(begun);
        done = true;
        reopener.join();
        for (pollfd& connection : quiet)
            if (connection.fd >= 0) ::close(connection.fd);

        std::sort(took.begin(), took.end());
        const milliseconds median = took[took.size() / 2], slowest = took.back();
        EXPECT_LT(median, kAnswerWithin) << "requests waited behind " << c.what;
        EXPECT_LT(slowest, kAnswerAtMost) << "a request waited behind " << c.what;
        EXPECT_LT(signIn, kAnswerAtMost) << "a new client waited behind " << c.what;
        std::cout << c.what << ": requests took " << median.count() << " ms (median), " << slowest.count()
                  << " ms at most, a sign-in " << signIn.count() << " ms; " << reopened
                  << " ended and opened again\n";
    }
}

// Password checks are slow on purpose; players who check passwords over and over keep no other
// player waiting for the server.
TEST_F(LoadTest, PasswordChecksKeepNoOneElseWaiting) {
    constexpr int kCheckers = 8;
    std::deque<Client> checkers;
    std::vector<int64_t> users;
    for (int i = 0; i < kCheckers; ++i) {
        checkers.emplace_back(m_Server->address(), "checker-" + std::to_string(i));
        users.push_back(checkers.back().signIn());
        Network::cUserPasswordInfo password;
        password.user_id = users.back();
        password.password = "4821";
        ASSERT_EQ(checkers.back().send(A::updateUserPassword, password).code, 0);
    }
    auto check = [&](int i) {
        Network::cUserPasswordInfo password;
        password.user_id = users[i];
        password.password_old = password.password = "4821";
        return checkers[i].send(A::checkUserPassword, password).code;
    };
    // What one check takes with nothing else going on.
    auto begun = Clock::now();
    ASSERT_EQ(check(0), 0);
    const milliseconds oneCheck = since(begun);

    Client player = client("player");
    int64_t user = player.signIn();
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kCheckers; ++i)
        threads.emplace_back([&, i] {
            const auto until = Clock::now() + std::chrono::seconds(20);
            for (int n = 0; n < 200 && !done && Clock::now() < until; ++n) EXPECT_EQ(check(i), 0);
        });
    std::this_thread::sleep_for(oneCheck * 2);
    std::vector<milliseconds> waits;
    for (int i = 0; i < 20; ++i) {
        begun = Clock::now();
        EXPECT_EQ(player.send(A::getUserInfo, Network::cUserIdParam(user)).code, 0);
        waits.push_back(since(begun));
    }
    done = true;
    for (auto& thread : threads) thread.join();

    std::sort(waits.begin(), waits.end());
    const milliseconds median = waits[waits.size() / 2], slowest = waits.back();
    std::cout << "one check " << oneCheck.count() << " ms; the player's requests took " << median.count()
              << " ms (median), " << slowest.count() << " ms at most\n";
    EXPECT_LT(median, std::max(oneCheck / 2, milliseconds(5))) << "the player waited for the checks";
    EXPECT_LT(slowest, std::max(oneCheck * 2, kAnswerWithin)) << "the player waited for the checks";
}

}  // namespace
}  // namespace Braxo::Local::Testing
