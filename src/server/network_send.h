// The one typed send behind every facade operation: a row of the action table, its request record
// and the listener. The row fixes the controller, the action, the listener type and the exclusive
// flag; the compiler checks that the record is the row's request type.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "server/action.h"
#include "server/http_client.h"
#include "server/listener.h"

namespace Braxo::Network {

template <class Request, class Reply>
std::shared_ptr<cHttpClient> send(const cAction<Request, Reply>& action, Request record,
                                  iNetworkListenerBase* listener) {
    return cHttpClient::Create(action.controller, action.action, std::move(record),
                               cListenerParameter(action.type, holdListener(listener)), action.exclusive);
}

// Sends without a listener parameter: neither the reply nor a failure reaches anyone, and no error
// reaction runs.
template <class Request, class Reply>
std::shared_ptr<cHttpClient> sendUnheard(const cAction<Request, Reply>& action, Request record) {
    return cHttpClient::Create(action.controller, action.action, std::move(record), std::nullopt,
                               action.exclusive);
}

// The user id of the session's user record, which most requests carry.
int64_t sessionUserId();

// The request of the session's user that most actions send.
inline cUserIdParam ofUser() {
    return cUserIdParam(sessionUserId());
}

}  // namespace Braxo::Network
