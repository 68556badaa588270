// Sessions and tokens. The sign-in gives a session, carried by a cookie; every reply carries a
// fresh token, and a request may come with any token that this session was given (requests in
// parallel share one, and a unit try-out goes back to an older one).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store.h"

namespace Braxo::Local {

inline constexpr std::string_view kSessionCookie = "braxo_session";
// Tokens a session keeps acceptable; older ones are forgotten.
inline constexpr int kTokensKept = 256;

struct Session {
    std::string digest;
    int64_t user = 0;
};

// The session named by a cookie header, or nothing.
std::optional<Session> findSession(Store& store, std::string_view cookieHeader);
// Whether the token was given to this session.
bool tokenKnown(Store& store, const Session& session, std::string_view token);
// A new token for the session, recorded; one for no session (an empty digest) is not.
std::string issueToken(Store& store, const std::string& sessionDigest, int64_t now);

}  // namespace Braxo::Local
