#include "connection.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace Braxo::Local {
namespace {

int portOf(const sockaddr_in& address) {
    return ntohs(address.sin_port);
}

// Bytes the connection has received so far, read or not.
uint64_t bytesReceived(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
    return info.tcpi_bytes_received;
}

int peerPortOf(int socket) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET)
        return -1;
    return portOf(peer);
}

// Bytes that have come and that the server has not read yet.
uint64_t unreadBytes(int socket) {
    int unread = 0;
    return ioctl(socket, FIONREAD, &unread) == 0 && unread > 0 ? static_cast<uint64_t>(unread) : 0;
}

}  // namespace

namespace {

// Calls `visit` with each accepted socket on the local port whose peer is 127.0.0.1 and the
// peer's port, until it answers true.
template <class Visit>
int eachConnection(int localPort, Visit visit) {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return -1;
    int found = -1;
    while (dirent* entry = readdir(folder)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(folder)) continue;
        struct stat info{};
        if (fstat(static_cast<int>(fd), &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            local.sin_family != AF_INET || portOf(local) != localPort)
            continue;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 ||
            peer.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
            continue;
        if (visit(static_cast<int>(fd), portOf(peer))) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(folder);
    return found;
}

}  // namespace

int findConnection(int localPort, int remotePort) {
    return eachConnection(localPort, [&](int, int peerPort) { return peerPort == remotePort; });
}

void dropConnections(int localPort) {
    eachConnection(localPort, [](int socket, int) {
        dropConnection(socket);
        return false;
    });
}

void dropConnection(int socket) {
    if (socket >= 0) shutdown(socket, SHUT_RDWR);
}

SlowSenders::SlowSenders(int localPort, std::chrono::milliseconds limit, std::function<bool()> crowded)
    : m_Port(localPort), m_Limit(limit), m_Crowded(std::move(crowded)), m_Thread([this] { watch(); }) {}

SlowSenders::~SlowSenders() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void SlowSenders::serving(int remotePort) {
    std::lock_guard lock(m_Mutex);
    auto [at, added] = m_Connections.try_emplace(remotePort);
    if (added) at->second.since = at->second.quietSince = std::chrono::steady_clock::now();
    at->second.serving = true;
}

void SlowSenders::answered(int remotePort) {
    std::lock_guard lock(m_Mutex);
    Watched& connection = m_Connections[remotePort];
    connection.serving = false;
    connection.rest = true;
    connection.since = std::chrono::steady_clock::now();
}

void SlowSenders::wake() {
    {
        std::lock_guard lock(m_Mutex);
        m_Woken = true;
    }
    m_Wake.notify_all();
}

void SlowSenders::watch() {
    // A tenth of the limit between looks, so that a connection is ended soon after its limit; while
    // connections wait for a worker, a look every few milliseconds.
    const auto step = std::max(m_Limit / 10, std::chrono::milliseconds(10));
    constexpr auto kCrowdedStep = std::chrono::milliseconds(2);
    // How long a connection may be quiet while others wait: a client that has just connected sends
    // its request well within it.
    constexpr auto kQuietWhileCrowded = std::chrono::milliseconds(10);
    // A request that the server has read is left to be served, a worker being slow to begin it when
    // the machine is busy; a client that has begun a request and gone quiet is ended after this.
    constexpr auto kReadingAtMost = std::chrono::milliseconds(50);
    struct Found {
        int socket;
        int peerPort;
        uint64_t received;
        uint64_t unread;
    };
    std::vector<Found> found;
    std::unique_lock lock(m_Mutex);
    bool crowded = false;
    for (;;) {
        m_Wake.wait_for(lock, crowded ? kCrowdedStep : step, [this] { return m_Stopping || m_Woken; });
        if (m_Stopping) return;
        m_Woken = false;
        // The look goes through every open file: the workers are not kept waiting for it.
        lock.unlock();
        crowded = m_Crowded && m_Crowded();
        found.clear();
        eachConnection(m_Port, [&](int socket, int peerPort) {
            found.push_back({socket, peerPort, bytesReceived(socket), unreadBytes(socket)});
            return false;
        });
        lock.lock();
        const auto now = std::chrono::steady_clock::now();
        std::set<int> open;
        for (const Found& f : found) {
            open.insert(f.peerPort);
            auto [at, added] = m_Connections.try_emplace(f.peerPort);
            Watched& connection = at->second;
            if (added) connection.since = connection.quietSince = now;
            connection.seen = true;
            if (f.received != connection.received || f.unread) {
                connection.received = f.received;
                connection.quietSince = now;
            }
            const uint64_t taken = f.received - std::min(f.unread, f.received);
            if (connection.rest) {
                connection.taken = taken;
                connection.rest = connection.reading = false;
            } else if (taken > connection.taken && !connection.reading) {
                connection.reading = true;
                connection.readingSince = now;
            }
            const bool tooSlow = now - connection.since > m_Limit;
            const bool quiet = crowded && now - connection.quietSince > kQuietWhileCrowded &&
                               !(connection.reading && now - connection.readingSince < kReadingAtMost);
            // The socket may have been closed since the look and its number given to another
            // connection, or a request may have come in since: neither is ended.
            if (!connection.serving && !connection.ended && (tooSlow || quiet) &&
                peerPortOf(f.socket) == f.peerPort && (tooSlow || bytesReceived(f.socket) == f.received)) {
                dropConnection(f.socket);
                connection.ended = true;
            }
        }
        // A connection that is gone is forgotten; one told of before it was first seen open, once
        // it has had its time.
        for (auto it = m_Connections.begin(); it != m_Connections.end();) {
            const bool gone = !open.count(it->first) && (it->second.seen || now - it->second.since > m_Limit);
            it = gone ? m_Connections.erase(it) : std::next(it);
        }
    }
}

bool peerGone(int socket) {
    if (socket < 0) return true;
    pollfd p{socket, static_cast<short>(POLLIN | POLLRDHUP), 0};
    if (poll(&p, 1, 0) <= 0) return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return true;
    // Readable: a closed peer reads as end of stream; anything else is a new request queued
    // behind the held one, which does not count as giving up.
    char byte;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace Braxo::Local
