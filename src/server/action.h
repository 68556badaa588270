// One row of the action table: which controller and action a request goes to, its listener type,
// whether it holds back every other request, and the record types that travel each way. The rows
// live in the groups' "*_actions.h" headers; the facade sends a row with its typed request, and
// the local server answers a row with its typed reply.
//
//   inline constexpr cAction<cUserIdParam, cStaminaInfo> getStaminaInfo{
//       "user", "getStaminaInfo", eListenerType::GetUserStamina};
#pragma once

#include <string_view>

#include "engine/reflect/type.h"
#include "server/listener_type.h"

namespace Braxo::Network {

// The reply type of an action whose reply carries no record.
struct cNoReply {
    static void describe(Type<cNoReply>&) {}
};
// The reply type of an action whose reply is a JSON array of records.
template <class T>
struct cArrayOf {
    using Element = T;
};

inline constexpr bool kExclusive = true;

struct cActionInfo {
    std::string_view controller;
    std::string_view action;
    eListenerType type = eListenerType::None;
    bool exclusive = false;
};

template <class Request, class Reply = cNoReply>
struct cAction : cActionInfo {
    using RequestRecord = Request;
    using ReplyRecord = Reply;

    constexpr cAction(std::string_view controller, std::string_view action, eListenerType type,
                      bool exclusive = false)
        : cActionInfo{controller, action, type, exclusive} {}
};

}  // namespace Braxo::Network
