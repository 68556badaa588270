// One request of the game-server API. It waits for its turn in the process-wide queue, posts the
// sealed form, counts down its time limit, opens the reply, takes the trailer (next token and server
// time) and the session cookie, decides whether the reply is an error, and hands itself to the
// dispatcher. The dispatcher reads the reply record or the error code back out of it. The request
// routine runs on the persistent game manager, so a request outlives every screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/json.h"
#include "engine/reflect/record.h"
#include "engine/scene/routine.h"
#include "server/listener.h"
#include "server/request_param_base.h"

namespace Braxo {
class HttpTransfer;
}  // namespace Braxo

namespace Braxo::Network {

// One error record of an error reply.
struct cErrorState {
    int32_t error_code = 0;
    std::string error_text;
    static void describe(Type<cErrorState>& type) {
        type.field("error_code", &cErrorState::error_code);
        type.field("error_text", &cErrorState::error_text);
    }
};

class cHttpClient : public std::enable_shared_from_this<cHttpClient> {
  public:
    enum class eRequestResponseState { None, WaitResponse, TimeOut, Error, WWWError, Succeed };

    // The reply trailer.
    struct cTokenInfo {
        std::string token;
        std::string time_stamp;
        static void describe(Type<cTokenInfo>& type) {
            type.field("token", &cTokenInfo::token);
            type.field("time_stamp", &cTokenInfo::time_stamp);
        }
    };

    // Seconds of unscaled game time that a posted request waits for its reply.
    static constexpr float TIME_OUT_LIMIT = 60.0f;

    // The protocol key: a deployment setting, never a constant.
    static std::string ProviderKey();

    // Makes the request and starts it: the base fields of the record are filled, the record is
    // written as JSON once, and the request routine starts on the persistent game manager (its first
    // steps run inside this call). Without a game manager nothing is sent, ever.
    template <class Request>
    static std::shared_ptr<cHttpClient> Create(std::string_view controller, std::string_view action,
                                               Request record, std::optional<cListenerParameter> listener,
                                               bool exclusiveOtherRequest) {
        if constexpr (std::is_base_of_v<cRequestParamBase, Request>) record.setDeviceUniqueId();
        return CreateWithJson(controller, action, toJson(record).dump(), std::move(listener),
                              exclusiveOtherRequest);
    }
    static std::shared_ptr<cHttpClient> CreateWithJson(std::string_view controller, std::string_view action,
                                                       std::string json,
                                                       std::optional<cListenerParameter> listener,
                                                       bool exclusiveOtherRequest);

    // Sends a failed request again (after a time-out, an error or a transport failure) with the same
    // JSON text; does nothing in any other state.
    void ReConnect();
    bool isDone() const { return m_requestState > eRequestResponseState::WaitResponse; }
    // How many times the request has ended, sent the first time or again: a resend keeps the state
    // of the attempt before it until it is posted, so this tells when the resend itself has ended.
    int endedCount() const { return m_endedCount; }
    // The player's act that it was made after (Input::pressCount when it was made).
    uint64_t tap() const { return m_tap; }

    eRequestResponseState state() const { return m_requestState; }
    const std::string& controllerName() const { return m_controllerName; }
    const std::string& actionName() const { return m_actionName; }
    const std::optional<cListenerParameter>& listenerParameter() const { return m_listenerParameter; }
    bool exclusiveOtherRequest() const { return m_exclusiveOtherRequest; }
    std::string address() const;

    // The payload as a record of type T; none for an error, or a payload that is not a JSON object.
    template <class T>
    cReply<T> GetResponse() {
        auto json = responseObject();
        if (!json) return nullptr;
        auto record = std::make_shared<T>();
        readResponse(*json, typeOf<T>(), record.get());
        return record;
    }
    // The payload as an array of T; none for an empty payload, one that is not an array, or no
    // elements.
    template <class T>
    cReplyArray<T> GetResponseArray() {
        auto pieces = responsePieces();
        if (!pieces) return nullptr;
        auto records = std::make_shared<std::vector<T>>(pieces->size());
        for (size_t i = 0; i < pieces->size(); ++i) readResponse((*pieces)[i], typeOf<T>(), &(*records)[i]);
        return records;
    }

    // The error of a failed request: 35 for a time-out, 36 for a transport failure, else the first
    // code of the error records (5 when none can be read).
    int GetErrorCode() const;
    std::vector<int> GetErrorCodes() const;
    std::optional<cErrorState> GetErrorState() const;

    // Opens a reply body as it arrived: decoded under the protocol key (a body that does not open
    // reads as an error), its trailer (the next token and the server time) taken off into the
    // session; what is left is the response text that the readers below work on.
    void openReply(std::string_view body);

    // Whether the payload is an error reply.
    bool checkError() const;
    // The top-level "{...}" pieces of a text, those containing `includeKey` when it is not empty;
    // none when a piece is not closed. Braces inside JSON strings do not count.
    static std::optional<std::vector<std::string>> separateJson(std::string_view source,
                                                                std::string_view includeKey);

    // Queue rules, over the process-wide in-flight list and wait queue.
    static bool checkSameRequest(const cHttpClient& request);
    static bool isAbleRunRequest(const cHttpClient& request);
    static bool checkRequestingList(const cHttpClient& request);
    static bool checkQueue(const cHttpClient& request);
    static void removeByDictionary(const cHttpClient& request);
    static size_t requestingCount();
    static size_t queuedCount();
    // Whether the game cannot talk to its server for its settings: the last request was not sent,
    // for settings that cannot reach the server (`cGameConfig::gameServerSettingsProblem`), or the
    // last two replies could not be opened, as with a protocol key other than the server's (one
    // alone may be a reply garbled on its way). A reply that opens clears it.
    static bool cannotTalkToServer();
    // Forgets every request in flight or waiting, as the end of the process does: for a game stopped
    // and started again in the same process, whose old requests would otherwise hold back new ones
    // of the same action for good.
    static void forgetAll();

    ~cHttpClient();

  private:
    cHttpClient() = default;
    static Routine requestResponse(std::shared_ptr<cHttpClient> self);
    void start();
    void takeReply(const HttpTransfer& transfer);
    void finish(eRequestResponseState state);
    std::optional<Json> responseObject();
    std::optional<std::vector<Json>> responsePieces();
    void readResponse(const Json& json, const TypeInfo& type, void* record) const;

    std::string m_controllerName;
    std::string m_actionName;
    std::string m_requestParam;
    std::optional<std::string> m_sentToken;  // the token it first went out with; a resend keeps it
    std::optional<cListenerParameter> m_listenerParameter;
    std::string m_responseText;
    bool m_exclusiveOtherRequest = false;
    eRequestResponseState m_requestState = eRequestResponseState::None;
    std::shared_ptr<HttpTransfer> m_transfer;
    float m_countdown = 0;
    int m_endedCount = 0;
    uint64_t m_tap = 0;
};

}  // namespace Braxo::Network
