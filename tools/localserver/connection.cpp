#include "connection.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace Braxo::Local {
namespace {

int portOf(const sockaddr_in& address) {
    return ntohs(address.sin_port);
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

SlowSenders::SlowSenders(int localPort, std::chrono::milliseconds limit)
    : m_Port(localPort), m_Limit(limit), m_Thread([this] { watch(); }) {}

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
    if (added) at->second.since = std::chrono::steady_clock::now();
    at->second.serving = true;
}

void SlowSenders::answered(int remotePort) {
    std::lock_guard lock(m_Mutex);
    Watched& connection = m_Connections[remotePort];
    connection.serving = false;
    connection.since = std::chrono::steady_clock::now();
}

void SlowSenders::watch() {
    // A tenth of the limit between looks, so that a connection is ended soon after its limit.
    const auto step = std::max(m_Limit / 10, std::chrono::milliseconds(10));
    std::unique_lock lock(m_Mutex);
    while (!m_Wake.wait_for(lock, step, [this] { return m_Stopping; })) {
        const auto now = std::chrono::steady_clock::now();
        std::set<int> open;
        eachConnection(m_Port, [&](int socket, int peerPort) {
            open.insert(peerPort);
            auto [at, added] = m_Connections.try_emplace(peerPort);
            Watched& connection = at->second;
            if (added) connection.since = now;
            connection.seen = true;
            if (!connection.serving && !connection.ended && now - connection.since > m_Limit) {
                dropConnection(socket);
                connection.ended = true;
            }
            return false;
        });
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
