#include "sessions.h"

#include "secrets.h"

namespace Braxo::Local {

std::optional<Session> findSession(Store& store, std::string_view cookieHeader) {
    // "name=value; name=value": the client sends back what the cookie said, attributes and all.
    size_t start = 0;
    while (start <= cookieHeader.size()) {
        size_t end = cookieHeader.find(';', start);
        if (end == std::string_view::npos) end = cookieHeader.size();
        std::string_view pair = cookieHeader.substr(start, end - start);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        if (pair.size() > kSessionCookie.size() && pair.starts_with(kSessionCookie) &&
            pair[kSessionCookie.size()] == '=') {
            std::string id(pair.substr(kSessionCookie.size() + 1));
            std::string hash = digest(id);
            auto user = store.integer("SELECT user_id FROM sessions WHERE digest = ?1", {hash});
            if (!user) return std::nullopt;
            return Session{hash, *user};
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool tokenKnown(Store& store, const Session& session, std::string_view token) {
    return store
        .integer("SELECT 1 FROM tokens WHERE digest = ?1 AND session = ?2", {digest(token), session.digest})
        .has_value();
}

std::string issueToken(Store& store, const std::string& sessionDigest, int64_t now) {
    std::string token = randomHex(16);
    // A token given without a session is asked for by nothing, and so kept by nothing: a client
    // without a session can make the server answer, not make it keep anything.
    if (sessionDigest.empty()) return token;
    store.run("INSERT INTO tokens (digest, session, issued) VALUES (?1, ?2, ?3)",
              {digest(token), sessionDigest, now});
    store.run(
        "DELETE FROM tokens WHERE session = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM tokens WHERE session = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {sessionDigest, static_cast<int64_t>(kTokensKept)});
    return token;
}

}  // namespace Braxo::Local
