// Reaching the socket of the request being served, which the HTTP library keeps to itself: to
// drop a connection without a reply, and to notice when a client gives up on a held request.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Braxo::Local {

// The accepted socket on this process's local port whose peer is 127.0.0.1:remotePort; -1 when
// there is none.
int findConnection(int localPort, int remotePort);
// Ends every connection accepted on the local port, idle ones kept for reuse included.
void dropConnections(int localPort);
// Ends the connection both ways; the library's own close follows later.
void dropConnection(int socket);
// Whether the peer has closed or reset the connection.
bool peerGone(int socket);

// Ends the connections on a local port that take longer than a limit to send a request whole, so
// that a client that sends too slowly, or begins a request and sends no more, cannot hold a worker
// for long. A request counts from the connection's start, the next one on a kept connection from
// its answer; the answer itself takes what it takes.
//
// While connections wait for a worker (`crowded`), a connection that has gone quiet is ended at
// once: one that has sent nothing since it opened or since its last answer, and nothing for a
// moment, holds a worker, or a place in the line for one, that another client's request needs.
class SlowSenders {
  public:
    SlowSenders(int localPort, std::chrono::milliseconds limit, std::function<bool()> crowded);
    ~SlowSenders();
    SlowSenders(const SlowSenders&) = delete;
    SlowSenders& operator=(const SlowSenders&) = delete;

    // The request of the connection from the peer's port has come in whole.
    void serving(int remotePort);
    // Its answer has gone out; the next request counts from now.
    void answered(int remotePort);
    // Connections have begun to wait for a worker: the quiet ones are looked for now.
    void wake();

  private:
    struct Watched {
        std::chrono::steady_clock::time_point since;
        std::chrono::steady_clock::time_point quietSince;  // when a byte last came or stood unread
        uint64_t received = 0;                             // bytes that had come by then
        // Bytes the server had read when the connection was last at rest (opened, or answered),
        // and since when it has read more: a request being read and not yet served.
        uint64_t taken = 0;
        bool rest = false;  // answered: `taken` is counted again at the next look
        bool reading = false;
        std::chrono::steady_clock::time_point readingSince;
        bool serving = false;
        bool ended = false;
        bool seen = false;  // found open on the port
    };
    void watch();

    int m_Port;
    std::chrono::milliseconds m_Limit;
    std::function<bool()> m_Crowded;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    bool m_Woken = false;
    std::map<int, Watched> m_Connections;  // by the peer's port
    std::thread m_Thread;
};

}  // namespace Braxo::Local
