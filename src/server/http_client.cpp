/*
 * Carries a request to the game server and its reply back, as a routine that advances frame by
 * frame. A request first waits until none with the same controller and action is queued or in
 * flight, joins the shared queue, and is posted when the in-flight list and the requests ahead of
 * it allow. The opened reply is split in two: the trailer refreshes the session's token and the
 * server clock, and the rest becomes the response text that the error test and the reading methods
 * work on. The listener is told before the request leaves the in-flight list, and a failed request
 * can be sent again through the same path.
 */
#include "server/http_client.h"

#include <algorithm>
#include <deque>

#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/platform.h"
#include "engine/base/log.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/log_mask.h"
#include "server/network_listener_manager.h"
#include "server/server_time.h"
#include "server/wire.h"

namespace Braxo::Network {

namespace {

using Request = std::shared_ptr<cHttpClient>;

// The in-flight list (absent when empty) and the wait queue, shared by every request.
std::optional<std::vector<Request>> s_requestingList;
std::optional<std::deque<Request>> s_requestQueue;

// See cannotTalkToServer(): the last request was refused for the settings; the replies that could
// not be opened since the last one that could.
bool s_settingsRefused = false;
int s_unopenedInARow = 0;

// The trailer follows the payload without braces of its own: in {"a":1}"token":"x" it starts at
// offset 7. The first occurrence counts, so a payload must not have a member of this name.
constexpr std::string_view kTrailerStart = "\"token\":";
// What a reply that could not be opened reads as; the error test takes it for an error.
constexpr std::string_view kUndecodable = "error";

// The four characters that JSON counts as white space, whatever the locale.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// One past the closing quote of the string that starts at `quote`, or npos.
size_t stringEnd(std::string_view text, size_t quote) {
    for (size_t i = quote + 1; i < text.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote does not end the string:
        // for "a\"b" starting at 0 the result is 6.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

// The text of a JSON payload without its string values (member names are kept), so that a word in
// a user's name is not taken for an error member.
std::string withoutStringValues(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        size_t end = stringEnd(text, i);
        // A string that never closes ends the scan, and the rest of the text is left out of the
        // result.
        if (end == std::string_view::npos) break;
        size_t next = end;
        while (next < text.size() && isSpace(text[next])) ++next;
        // A string followed by a colon is a member name and stays; any other is a value and goes.
        // {"name":"error"} becomes {"name":}.
        if (next < text.size() && text[next] == ':') out.append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

// "N bytes: 3f 00 ..", the first 16 of them in hex.
std::string describeBytes(std::string_view bytes) {
    constexpr size_t kShown = 16;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = std::to_string(bytes.size()) + " bytes:";
    for (size_t i = 0; i < bytes.size() && i < kShown; ++i) {
        // Without the cast, a byte above 7f could be negative as a plain char and the shift would
        // give an index outside the digits.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    if (bytes.size() > kShown) text += " ..";
    return text;
}

}  // namespace

cHttpClient::~cHttpClient() = default;

// One reply that cannot be opened is tolerated, the second in a row is not. Both causes can pass:
// a request that gets by the settings check clears the first, a reply that opens clears the
// second.
bool cHttpClient::cannotTalkToServer() {
    return s_settingsRefused || s_unopenedInARow >= 2;
}

void cHttpClient::forgetAll() {
    s_requestingList.reset();
    s_requestQueue.reset();
    s_settingsRefused = false;
    s_unopenedInARow = 0;
}

// The same key encodes the parameters and opens the replies. It is read from the settings at each
// use and not kept here.
std::string cHttpClient::ProviderKey() {
    return Sys::Platform::settings().text("protocol_key");
}

std::shared_ptr<cHttpClient> cHttpClient::CreateWithJson(std::string_view controller, std::string_view action,
                                                         std::string json,
                                                         std::optional<cListenerParameter> listener,
                                                         bool exclusiveOtherRequest) {
    // The request has to be owned by a shared_ptr before start() runs, because start() calls
    // shared_from_this().
    auto request = std::shared_ptr<cHttpClient>(new cHttpClient());
    request->m_controllerName = controller;
    request->m_actionName = action;
    request->m_requestParam = std::move(json);
    request->m_listenerParameter = std::move(listener);
    request->m_exclusiveOtherRequest = exclusiveOtherRequest;
    request->m_tap = Input::pressCount();
    request->start();
    return request;
}

void cHttpClient::start() {
    // Without a game manager nothing can run the routine: the state stays as it was and the
    // listener hears nothing.
    auto* host = Sys::mbGameManager::instance();
    if (!host) {
        logWarning("no game manager: the request " + m_controllerName + "/" + m_actionName + " is not sent");
        return;
    }
    host->startRoutine(requestResponse(shared_from_this()));
}

// Acts on a request that ended in failure; one that is waiting for its reply or has succeeded is
// left alone. The resend goes through the checks and the queue again like a new request.
void cHttpClient::ReConnect() {
    if (m_requestState != eRequestResponseState::TimeOut && m_requestState != eRequestResponseState::Error &&
        m_requestState != eRequestResponseState::WWWError)
        return;
    logDebug("reconnect");
    start();
}

std::string cHttpClient::address() const {
    // No separator is put after the host part, so the configured host has to end with one.
    std::string base = Sys::cGameConfig::shouldRedirectServer ? Sys::cGameConfig::WEB_API_HOST_REDIRECTED()
                                                              : Sys::cGameConfig::WEB_API_HOST();
    return base + m_controllerName + "/" + m_actionName + "/";
}

// Static, with the request passed by value, so that the routine itself owns the request across
// every suspension, even if the caller has let go of it.
Routine cHttpClient::requestResponse(std::shared_ptr<cHttpClient> self) {
    if (!s_requestQueue) s_requestQueue.emplace();
    while (checkSameRequest(*self)) co_await nextFrame();
    // Joining comes after the wait for a same-named request: once queued, the request would match
    // itself in checkSameRequest and wait forever. No frame passes between the check and the push,
    // so two alike cannot both get in.
    s_requestQueue->push_back(self);
    while (!isAbleRunRequest(*self)) co_await nextFrame();

    // Those that stood ahead go to the back, in their old order.
    for (;;) {
        // With A, B, C queued and B allowed to run, A moves behind C and B is taken out, leaving
        // C, A. The loop ends because the request was queued above.
        Request head = s_requestQueue->front();
        s_requestQueue->pop_front();
        if (head == self) break;
        s_requestQueue->push_back(head);
    }

    // Settings that cannot reach the server send nothing: the request fails as one whose reply
    // could not be opened.
    if (std::string problem = Sys::cGameConfig::gameServerSettingsProblem(); !problem.empty()) {
        logWarning("[Http Client] " + self->m_controllerName + "/" + self->m_actionName +
                   " is not sent: " + problem);
        s_settingsRefused = true;
        // This text holds no error record, so the listener reads Error_Unknown from GetErrorCode.
        // The request is not yet in the in-flight list, and the removal in finish() finds nothing
        // to take out.
        self->m_responseText = kUndecodable;
        self->finish(eRequestResponseState::Error);
        co_return;
    }

    s_settingsRefused = false;
    auto& session = Sys::cGlobalValue::instance();
    auto param = Wire::encodeParam(self->m_requestParam, ProviderKey());
    HttpFields form = {{"controller", self->m_controllerName},
                       {"action", self->m_actionName},
                       {"param", param.value_or("")}};
    // A resend carries the token of its first sending, so that the server knows it for the same
    // request and answers a lost reply with the one it stored instead of running it twice.
    if (!self->m_sentToken) self->m_sentToken = session.token ? *session.token : std::string();
    // The first sending records its token even when the session had none. A resend then also goes
    // without one, instead of picking up a token that arrived in between.
    if (!self->m_sentToken->empty()) form.emplace_back("token", *self->m_sentToken);
    std::string url = self->address();
    logDebug(
        "<color=yellow>[Http Client] <<<<<< Sending Request</color>\n<color=#FF8800>Access URL : </color>" +
        url + "\n<color=#FF8800>Request Parameters : </color>" + maskSecrets(self->m_requestParam));

    // The list exists only while it has entries; isAbleRunRequest takes its absence to mean that
    // nothing is in flight. No frame passes between leaving the queue and entering the list, so
    // same-named requests find this one in one or the other.
    if (!s_requestingList) s_requestingList.emplace();
    s_requestingList->push_back(self);

    HttpRequest post = HttpRequest::postForm(url, form);
    if (session.sessionInfo && !session.sessionInfo->empty())
        post.headers.emplace_back("cookie", *session.sessionInfo);
    self->m_transfer = Sys::Platform::http().send(std::move(post));
    self->m_requestState = eRequestResponseState::WaitResponse;
    // The limit starts anew with each sending, and time spent in the queue does not count towards
    // it.
    self->m_countdown = TIME_OUT_LIMIT;

    // Unscaled: continue, retry and retire are sent while the game stands at time scale 0.
    while (!self->m_transfer->done() && self->m_countdown > 0) {
        self->m_countdown -= gameTime().unscaledDeltaTime();
        co_await nextFrame();
    }

    auto transfer = std::move(self->m_transfer);
    // The transport error is tested before the countdown, so a transfer that fails in the frame in
    // which the time runs out ends as WWWError and not as TimeOut.
    if (!transfer->error().empty()) {
        self->finish(eRequestResponseState::WWWError);
    } else if (self->m_countdown <= 0) {
        // The connection is let go with the request: left open, it would stand beside the resend.
        transfer->cancel();
        logError("time out");
        self->finish(eRequestResponseState::TimeOut);
    } else {
        // The reply is taken in first because checkError reads the text it leaves. The session
        // therefore gets the new token and cookie from an error reply too.
        self->takeReply(*transfer);
        self->finish(self->checkError() ? eRequestResponseState::Error : eRequestResponseState::Succeed);
    }
}

void cHttpClient::takeReply(const HttpTransfer& transfer) {
    openReply(transfer.body());
    // A reply without the header leaves the session's cookie as it is.
    if (auto cookie = transfer.header("SET-COOKIE")) Sys::cGlobalValue::instance().sessionInfo = *cookie;
}

void cHttpClient::openReply(std::string_view body) {
    std::string decoded;
    if (!body.empty()) {
        std::string error;
        auto text = Wire::decodeReply(body, ProviderKey(), &error);
        // An empty body does not get here: it neither adds to the count nor resets it.
        s_unopenedInARow = text ? 0 : s_unopenedInARow + 1;
        if (text) {
            decoded = std::move(*text);
        } else {
            // The body is bytes that may be anything: only its length and its first bytes in hex.
            logError("[Http Client] the reply could not be opened (" + error + "): " + describeBytes(body));
            decoded = kUndecodable;
        }
    }

    auto& session = Sys::cGlobalValue::instance();
    size_t trailer = decoded.find(kTrailerStart);
    if (trailer != std::string::npos) {
        // The braces make a JSON object of the trailer: "token":"x" is parsed as {"token":"x"}.
        auto json = Json::parse("{" + decoded.substr(trailer) + "}");
        cTokenInfo info;
        if (json.ok() && fromJson(json.value, info)) {
            session.token = info.token;
            Sys::mbServerTimeManager::setCurrentServerTime(info.time_stamp);
        } else {
            logError("[Http Client] the reply's trailer could not be read");
        }
        // The trailer is cut off even when it could not be read, since text after the payload
        // would keep the payload from parsing as JSON. Token and server time then keep their old
        // values.
        decoded.resize(trailer);
    }
    m_responseText = std::move(decoded);
}

void cHttpClient::finish(eRequestResponseState state) {
    // The state is set before the listener is called, because GetErrorCode and responseObject
    // depend on it.
    m_requestState = state;
    ++m_endedCount;
    auto self = shared_from_this();
    if (m_listenerParameter) {
        if (state == eRequestResponseState::Succeed)
            cNetworkListenerManager::Success(*m_listenerParameter, self);
        else
            cNetworkListenerManager::Failed(*m_listenerParameter, self);
    }
    // Removal comes after the listener. If the listener starts a request of the same name, or
    // reconnects this one, that routine waits in checkSameRequest until the entry is gone.
    removeByDictionary(*this);
}

// An empty reply passes as a success. Otherwise the words are searched, case-sensitively, in the
// text without its string values when it is JSON, and in the whole text when it is not.
bool cHttpClient::checkError() const {
    if (m_responseText.empty()) {
        logDebug("Response is null.");
        return false;
    }
    std::string_view payload = trimmed(m_responseText);
    bool json = !payload.empty() && (payload.front() == '{' || payload.front() == '[');
    std::string tested = json ? withoutStringValues(payload) : m_responseText;
    for (std::string_view word : {"warning", "error"}) {
        if (tested.find(word) != std::string::npos) {
            logError("Response has error!\n");
            // The word alone makes an error unless errorCode also appears: {"error_code":5} is an
            // error, {"errorCode":0} is not.
            return tested.find("errorCode") == std::string::npos;
        }
    }
    return false;
}

// Cuts out the outermost objects and copies those that contain the key anywhere in their text; an
// empty key takes them all. [{"a":{"b":1}},{"c":2}] gives {"a":{"b":1}} and {"c":2}. An object
// that is not closed gives nullopt, while a text without objects gives an empty list.
std::optional<std::vector<std::string>> cHttpClient::separateJson(std::string_view source,
                                                                  std::string_view includeKey) {
    std::vector<std::string> pieces;
    size_t i = 0;
    while (i < source.size()) {
        char c = source[i];
        if (c == '"') {
            size_t end = stringEnd(source, i);
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        if (c != '{') {
            ++i;
            continue;
        }
        size_t open = i;
        int depth = 0;
        size_t close = std::string_view::npos;
        while (i < source.size()) {
            char d = source[i];
            // Strings are jumped over whole, so a brace inside a value does not change the depth.
            if (d == '"') {
                size_t end = stringEnd(source, i);
                if (end == std::string_view::npos) return std::nullopt;
                i = end;
                continue;
            }
            if (d == '{') ++depth;
            if (d == '}' && --depth == 0) {
                close = i;
                break;
            }
            ++i;
        }
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view piece = source.substr(open, close - open + 1);
        if (includeKey.empty() || piece.find(includeKey) != std::string_view::npos)
            pieces.emplace_back(piece);
        i = close + 1;
    }
    return pieces;
}

std::optional<Json> cHttpClient::responseObject() {
    logDebug(
        "<color=yellow>[Http Client] >>>>>> Receiving Response</color>\n<color=#FF8800>Access URL : "
        "</color>" +
        address() + "\n<color=#FF8800>Response Text : </color>" + maskSecrets(m_responseText));
    // Only the Error state is turned away here; for the others the text itself decides.
    if (m_requestState == eRequestResponseState::Error) return std::nullopt;
    size_t brace = m_responseText.find('{');
    if (brace == std::string::npos) {
        logError("response isn't json. detail : \n" + maskSecrets(m_responseText));
        return std::nullopt;
    }
    if (brace > 0) m_responseText = std::string(trimmed(m_responseText));
    auto json = Json::parse(m_responseText);
    // An array such as [{"a":1}] gets past the brace search and parses, but is refused here
    // because it is not an object.
    if (!json.ok() || !json.value.isObject()) {
        logError("response isn't a json record. detail : \n" + maskSecrets(m_responseText));
        return std::nullopt;
    }
    return std::move(json.value);
}

std::optional<std::vector<Json>> cHttpClient::responsePieces() {
    logDebug(
        "<color=yellow>[Http Client] >>>>>> Receiving Response</color>\n<color=#FF8800>Access URL : "
        "</color>" +
        address() + "\n<color=#FF8800>Response Text : </color>" + maskSecrets(m_responseText));
    if (m_responseText.empty()) {
        logDebug("server response is empty");
        return std::nullopt;
    }
    // The bracket has to be the very first character, as nothing is trimmed here.
    if (m_responseText.front() != '[') {
        logError("response isn't json array. detail : \n" + maskSecrets(m_responseText));
        return std::nullopt;
    }
    auto pieces = separateJson(m_responseText, "");
    if (!pieces || pieces->empty()) return std::nullopt;
    std::vector<Json> records;
    for (const auto& piece : *pieces) {
        auto json = Json::parse(piece);
        // A piece that does not parse becomes an empty object, so the records keep the number and
        // order of the pieces. Array elements that are not objects have no piece: [1,{"a":2}]
        // gives one record.
        records.push_back(json.ok() ? std::move(json.value) : Json::object());
    }
    return records;
}

void cHttpClient::readResponse(const Json& json, const TypeInfo& type, void* record) const {
    std::string error;
    // A failed read is only logged; the caller gets no sign of it.
    if (!readRecord(json, type, record, &error))
        logWarning("[Http Client] " + m_controllerName + "/" + m_actionName + ": " + error);
}

int cHttpClient::GetErrorCode() const {
    // These two states are answered before the text is looked at, because no reply was taken in
    // for them and the text may be that of an earlier sending. front() is valid as GetErrorCodes
    // returns at least one code.
    if (m_requestState == eRequestResponseState::TimeOut) return cErrorCode::Error_HttpTimeOut;
    if (m_requestState == eRequestResponseState::WWWError) return cErrorCode::Error_WWWError;
    return GetErrorCodes().front();
}

std::vector<int> cHttpClient::GetErrorCodes() const {
    std::vector<int> codes;
    auto pieces = separateJson(m_responseText, "error_code");
    if (pieces) {
        for (const auto& piece : *pieces) {
            auto json = Json::parse(piece);
            cErrorState state;
            bool read = json.ok() && json.value.isObject() && fromJson(json.value, state);
            // A piece that mentions error_code but cannot be read still counts, as Error_Unknown.
            codes.push_back(read ? state.error_code : cErrorCode::Error_Unknown);
        }
    }
    if (codes.empty()) codes.push_back(cErrorCode::Error_Unknown);
    return codes;
}

std::optional<cErrorState> cHttpClient::GetErrorState() const {
    auto pieces = separateJson(m_responseText, "error_code");
    if (!pieces || pieces->empty()) return std::nullopt;
    // Only the first matching piece is tried; if it cannot be read, later ones are not consulted.
    auto json = Json::parse(pieces->front());
    cErrorState state;
    if (!json.ok() || !json.value.isObject() || !fromJson(json.value, state)) return std::nullopt;
    return state;
}

// Requests are alike when controller and action match; their parameters are not compared.
bool cHttpClient::checkSameRequest(const cHttpClient& request) {
    auto same = [&](const Request& other) {
        return other->m_controllerName == request.m_controllerName &&
               other->m_actionName == request.m_actionName;
    };
    if (s_requestingList && std::any_of(s_requestingList->begin(), s_requestingList->end(), same))
        return true;
    return s_requestQueue && std::any_of(s_requestQueue->begin(), s_requestQueue->end(), same);
}

bool cHttpClient::isAbleRunRequest(const cHttpClient& request) {
    // In this mode the place in the queue does not matter: whichever waiting routine first finds
    // the list absent goes.
    if (Sys::cGlobalValue::instance().waitAllRequest != 0) return !s_requestingList;
    return checkRequestingList(request) && checkQueue(request);
}

// An exclusive request in flight holds back all others. The asking request's own flag is not
// looked at, so an exclusive one can start beside plain ones already under way.
bool cHttpClient::checkRequestingList(const cHttpClient&) {
    if (!s_requestingList) return true;
    return std::none_of(s_requestingList->begin(), s_requestingList->end(),
                        [](const Request& r) { return r->m_exclusiveOtherRequest; });
}

// Plain requests may overtake each other, but none may pass an exclusive one. With A, exclusive B
// and C queued, A and B may go and C has to wait.
bool cHttpClient::checkQueue(const cHttpClient& request) {
    if (!s_requestQueue) return false;
    for (const auto& queued : *s_requestQueue) {
        if (queued.get() == &request) return true;
        if (queued->m_exclusiveOtherRequest) return false;
    }
    return false;
}

void cHttpClient::removeByDictionary(const cHttpClient& request) {
    if (!s_requestingList) return;
    auto& list = *s_requestingList;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Request& r) { return r.get() == &request; }),
        list.end());
    // Dropping the empty list is what lets a request through while waitAllRequest is set.
    if (list.empty()) s_requestingList.reset();
}

size_t cHttpClient::requestingCount() {
    return s_requestingList ? s_requestingList->size() : 0;
}

// A request still held back by a same-named one has not joined the queue and is not counted.
size_t cHttpClient::queuedCount() {
    return s_requestQueue ? s_requestQueue->size() : 0;
}

}  // namespace Braxo::Network
