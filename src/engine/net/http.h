// HTTP for the game, polled once a frame: no thread of the game waits on the network. A request
// is described by HttpRequest, started by HttpClient::send, and read through its HttpTransfer,
// which the client keeps alive until it ends even when the caller lets go of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Braxo {
class BundleCache;
namespace detail {
struct HttpEngine;
}

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::string body;  // bytes sent as they are
    HttpFields headers;

    static HttpRequest get(std::string url);
    // A POST of the fields as an URL-encoded form.
    static HttpRequest postForm(std::string url, const HttpFields& fields);
};

// The fields as "application/x-www-form-urlencoded" text: letters, digits and -._~ stay, every
// other byte becomes %XX.
std::string encodeForm(const HttpFields& fields);

class HttpTransfer {
  public:
    // True once the transfer ended, with success, an error, or cancelled.
    bool done() const { return m_Done; }
    // 0..1 of the reply body as far as its length is known; 1 once done.
    float progress() const { return m_Done ? 1.0f : m_Progress; }
    // Empty on success; otherwise what went wrong, also for a reply whose status is 400 or more
    // ("404 Not Found").
    const std::string& error() const { return m_Error; }
    int status() const { return m_Status; }  // 0 until a reply came
    // The last reply header of that name, in any case ("SET-COOKIE" finds "Set-Cookie").
    std::optional<std::string> header(std::string_view name) const;
    const std::string& body() const { return m_Body; }
    // Hands the body over and leaves it empty, for a caller that keeps it in another form.
    std::string takeBody() { return std::move(m_Body); }
    const std::string& url() const { return m_Url; }
    // Ends the transfer at once: done, with the error "cancelled". Harmless when already done.
    void cancel();

  private:
    friend struct detail::HttpEngine;
    friend class HttpClient;
    std::string m_Url;
    std::string m_Error;
    std::string m_Body;
    HttpFields m_Headers;
    int m_Status = 0;
    float m_Progress = 0;
    bool m_Done = false;
    std::weak_ptr<detail::HttpEngine> m_Engine;
};

struct HttpOptions {
    // Longest a whole transfer may take, seconds; the game counts its own shorter time-outs.
    long transportTimeoutSeconds = 600;
    long connectTimeoutSeconds = 30;
};

class HttpClient {
  public:
    explicit HttpClient(HttpOptions options = {});
    // Cancels what is still in flight.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a transfer. Only http and https addresses are fetched, and certificates are always
    // verified; anything else ends at once with an error.
    std::shared_ptr<HttpTransfer> send(HttpRequest request);
    // Download or load from the cache, keyed by the address and version: a transfer that is done
    // at once with the cached bytes, or a GET whose body is cached once it arrives whole and
    // without an error.
    std::shared_ptr<HttpTransfer> fetchCached(std::string url, std::uint32_t version,
                                              std::shared_ptr<BundleCache> cache);
    // Moves every transfer along without blocking and finishes those that ended. Once a frame.
    void poll();
    // Blocks until a transfer has something to do or the time passed; for a loop that steps
    // frames faster than real time and must wait for the network.
    void wait(int milliseconds);
    // Transfers started and not yet done.
    int inFlight() const;

  private:
    std::shared_ptr<HttpTransfer> start(HttpRequest request,
                                        std::function<void(const HttpTransfer&)> finished);

    std::shared_ptr<detail::HttpEngine> m_Engine;
};

}  // namespace Braxo
