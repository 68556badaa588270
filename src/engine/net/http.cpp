/*
 * Runs web transfers on libcurl's multi interface without threads of its own: start checks a
 * request and adds it to the engine, and poll moves the transfers forward on the caller's thread.
 * While curl works, callbacks copy headers, body and progress into the HttpTransfer that the
 * caller also holds. Completion, cancellation and shutdown of the engine all end in
 * HttpEngine::finish, which sets the result, frees the curl handle and then calls the completion
 * function. Without calls to poll no transfer advances.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/net/bundle_cache.h"

namespace Braxo {
namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A bare scheme with nothing after it is refused, hence the strict comparison of sizes.
bool isWebAddress(std::string_view url) {
    return (url.size() > 7 && sameLetters(url.substr(0, 7), "http://")) ||
           (url.size() > 8 && sameLetters(url.substr(0, 8), "https://"));
}

// A zero byte counts as well: curl takes C strings, so text after it would be lost, while a line
// break would split a header in two.
bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

namespace detail {

struct HttpEngine {
    // One transfer in flight, with the buffers the transport reads from while it runs.
    struct Active {
        std::shared_ptr<HttpTransfer> transfer;
        std::function<void(const HttpTransfer&)> finished;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        // curl does not copy the body, so it must stay unchanged here until the handle is cleaned
        // up.
        std::string body;
        std::string reason;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    CURLM* multi = nullptr;
    HttpOptions options;
    // Held by pointer because curl keeps the address of each Active and of its error buffer;
    // growing the vector must not move them.
    std::vector<std::unique_ptr<Active>> active;

    explicit HttpEngine(HttpOptions chosen) : options(chosen) {
        globalInit();
        multi = curl_multi_init();
    }

    // Each finish erases the front entry, so the loop ends; handles must leave the multi handle
    // before it is cleaned up. Completion functions still run here, with the error "cancelled".
    ~HttpEngine() {
        while (!active.empty()) finish(*active.front(), "cancelled");
        curl_multi_cleanup(multi);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto& active = *static_cast<Active*>(user);
        active.transfer->m_Body.append(data, size * count);
        return size * count;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        auto& active = *static_cast<Active*>(user);
        std::string_view line(data, size * count);
        auto& transfer = *active.transfer;
        if (line.starts_with("HTTP/")) {
            // Every reply of a redirect chain, and an interim "100 Continue", starts afresh.
            transfer.m_Headers.clear();
            // "HTTP/1.1 404 Not Found" gives the reason "Not Found"; with no second space it is
            // empty.
            auto space = line.find(' ');
            auto reasonAt = space == std::string_view::npos ? space : line.find(' ', space + 1);
            active.reason =
                reasonAt == std::string_view::npos ? "" : std::string(trim(line.substr(reasonAt + 1)));
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Split at the first colon, so a value may hold more of them; the blank line that ends
            // the headers has none and is skipped.
            transfer.m_Headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                            std::string(trim(line.substr(colon + 1))));
        }
        return size * count;
    }

    static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto& transfer = *static_cast<Active*>(user)->transfer;
        // The total is zero while the length is unknown; progress then keeps its last value.
        if (total > 0)
            transfer.m_Progress = std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
        return 0;
    }

    void start(const std::shared_ptr<HttpTransfer>& transfer, HttpRequest& request,
               std::function<void(const HttpTransfer&)> finished) {
        auto entry = std::make_unique<Active>();
        entry->transfer = transfer;
        entry->finished = std::move(finished);
        entry->body = std::move(request.body);
        CURL* easy = curl_easy_init();
        entry->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->m_Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, entry.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, entry->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes, so a reply cannot lead to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, options.transportTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Braxo");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpEngine::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, entry.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpEngine::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, entry.get());
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpEngine::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, entry.get());
        // Progress is off by default in curl, and onProgress would not be called without this.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

        const std::string& method = request.method;
        if (method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            // CUSTOMREQUEST replaces just the verb: a PUT with a body is set up as a POST under
            // the name PUT, while a DELETE with none goes out without a body. A body given with
            // GET or HEAD is not sent.
            if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
            if (method == "POST" || !entry->body.empty()) {
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, entry->body.data());
                // The length is given so that a body containing zero bytes is not cut at the
                // first.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(entry->body.size()));
            }
        }
        // The server answers at once; waiting for "100 Continue" would only cost a second.
        entry->headers = curl_slist_append(entry->headers, "Expect:");
        for (const auto& [name, value] : request.headers)
            entry->headers = curl_slist_append(entry->headers, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, entry->headers);

        curl_multi_add_handle(multi, easy);
        active.push_back(std::move(entry));
    }

    // Ends a transfer: the reply's state, or the given error when there is one.
    void finish(Active& entry, std::string error) {
        auto& transfer = *entry.transfer;
        long status = 0;
        // Read before the handle is cleaned up; it stays 0 if no reply came.
        curl_easy_getinfo(entry.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.m_Status = static_cast<int>(status);
        // A transfer that curl finished well still fails on 400 and above: status 404 with reason
        // Not Found gives "404 Not Found". An error passed in wins.
        if (error.empty() && status >= 400)
            error = std::to_string(status) + (entry.reason.empty() ? "" : " " + entry.reason);
        transfer.m_Error = std::move(error);
        transfer.m_Done = true;
        transfer.m_Progress = 1;
        curl_multi_remove_handle(multi, entry.easy);
        curl_easy_cleanup(entry.easy);
        curl_slist_free_all(entry.headers);
        // Erasing the entry destroys it, so its function and a share of the transfer are taken out
        // first. The function runs last, when the result is set and the list no longer holds this
        // transfer.
        auto finished = std::move(entry.finished);
        auto ended = entry.transfer;
        auto it =
            std::find_if(active.begin(), active.end(), [&](const auto& a) { return a.get() == &entry; });
        if (it != active.end()) active.erase(it);
        if (finished) finished(*ended);
    }

    void poll() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Active* entry = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&entry));
            if (!entry) continue;
            // Copied now, since finish removes the handle and the message does not outlive that.
            CURLcode result = message->data.result;
            std::string error;
            if (result != CURLE_OK)
                error = entry->errorBuffer[0] ? entry->errorBuffer : curl_easy_strerror(result);
            finish(*entry, std::move(error));
        }
    }

    void cancel(HttpTransfer& transfer) {
        for (auto& entry : active) {
            if (entry->transfer.get() == &transfer) {
                finish(*entry, "cancelled");
                // The erase in finish invalidates the loop, so it must stop here.
                return;
            }
        }
    }
};

}  // namespace detail

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::postForm(std::string url, const HttpFields& fields) {
    HttpRequest request;
    request.url = std::move(url);
    request.method = "POST";
    request.body = encodeForm(fields);
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

std::string encodeForm(const HttpFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, std::string_view text) {
        // Unsigned, so that bytes from 0x80 up index the table correctly: 0xC3 becomes %C3. A
        // space becomes %20, not a plus sign.
        for (unsigned char c : text) {
            bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                         c == '-' || c == '.' || c == '_' || c == '~';
            if (plain) {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        encode(out, name);
        out += '=';
        encode(out, value);
    }
    return out;
}

std::optional<std::string> HttpTransfer::header(std::string_view name) const {
    // Searched from the back, so the last of several fields with one name wins.
    for (auto it = m_Headers.rbegin(); it != m_Headers.rend(); ++it)
        if (sameLetters(it->first, name)) return it->second;
    return std::nullopt;
}

void HttpTransfer::cancel() {
    if (m_Done) return;
    if (auto engine = m_Engine.lock()) engine->cancel(*this);
    // Still open if the engine is already gone or no longer lists this transfer.
    if (!m_Done) {
        m_Done = true;
        m_Error = "cancelled";
    }
}

HttpClient::HttpClient(HttpOptions options) : m_Engine(std::make_shared<detail::HttpEngine>(options)) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::send(HttpRequest request) {
    return start(std::move(request), nullptr);
}

std::shared_ptr<HttpTransfer> HttpClient::start(HttpRequest request,
                                                std::function<void(const HttpTransfer&)> finished) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->m_Url = request.url;
    transfer->m_Engine = m_Engine;
    // A refused request comes back as a finished transfer with an error; the completion function
    // is not called for it.
    auto refuse = [&](std::string why) {
        transfer->m_Done = true;
        transfer->m_Error = std::move(why);
        return transfer;
    };
    if (!isWebAddress(request.url) || hasLineBreak(request.url))
        return refuse("not an http or https address: " + request.url.substr(0, 200));
    for (const auto& [name, value] : request.headers) {
        bool badName = name.empty() || name.find_first_of(":\r\n ") != std::string::npos;
        if (badName || hasLineBreak(value)) return refuse("bad request header " + name);
    }
    if (request.method.empty() ||
        request.method.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
        return refuse("bad request method " + request.method);
    m_Engine->start(transfer, request, std::move(finished));
    return transfer;
}

std::shared_ptr<HttpTransfer> HttpClient::fetchCached(std::string url, std::uint32_t version,
                                                      std::shared_ptr<BundleCache> cache) {
    // A hit makes no request: the transfer is already done, with status 200 and no headers.
    if (auto bytes = cache->load(url, version)) {
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->m_Url = std::move(url);
        transfer->m_Body = std::move(*bytes);
        transfer->m_Status = 200;
        transfer->m_Done = true;
        return transfer;
    }
    auto get = HttpRequest::get(url);
    // The function owns a share of the cache, which therefore lives until the transfer ends.
    // Replies with an error, including any status from 400 up and cancelled transfers, are not
    // stored.
    return start(std::move(get), [url = std::move(url), version, cache](const HttpTransfer& done) {
        if (done.error().empty()) cache->store(url, version, done.body());
    });
}

void HttpClient::poll() {
    m_Engine->poll();
}

// Returns at the timeout, or earlier when a socket is ready; it moves no data, so poll must
// follow.
void HttpClient::wait(int milliseconds) {
    curl_multi_poll(m_Engine->multi, nullptr, 0, milliseconds, nullptr);
}

// Refused requests and cache hits are never counted.
int HttpClient::inFlight() const {
    return static_cast<int>(m_Engine->active.size());
}

}  // namespace Braxo
