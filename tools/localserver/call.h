// What an action's handler works with: the state (inside the action's one transaction), the
// tables, the time, and the session that came with the request. A handler refuses by throwing
// Refusal; the transaction then rolls back and the client gets the error reply. What must stand
// even so (a failed password counted) is written after the rollback, in a transaction of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "master.h"
#include "passwords.h"
#include "server/error_code.h"
#include "store.h"
#include "tables.h"

namespace Braxo::Local {

struct Refusal {
    int code = Network::cErrorCode::Error_InvalidParams;
};

[[noreturn]] inline void refuse(int code) {
    throw Refusal{code};
}

class Call {
  public:
    Call(Store& store, const Tables& tables, const Master& master, int64_t now,
         std::optional<int64_t> sessionUser)
        : store(store), tables(tables), master(master), now(now), m_SessionUser(sessionUser) {}

    Store& store;
    const Tables& tables;
    const Master& master;
    const int64_t now;  // seconds since 1970

    // The user of the request's session. Refused with a session time-out when the request came
    // without one, and as invalid when `claimed` names another account.
    int64_t user(int64_t claimed) const;
    int64_t user() const;
    std::optional<int64_t> sessionUser() const { return m_SessionUser; }

    // Starts a new session for the user (sign-in, transfer); the reply carries its cookie.
    void openSession(int64_t user);
    // Ends every session of the user (account deleted).
    void closeSessions(int64_t user);
    const std::string& newCookie() const { return m_NewCookie; }
    const std::string& newSessionHash() const { return m_NewSessionHash; }

    // The server's time as the client reads it, "yyyy-MM-dd HH:mm:ss".
    std::string timeText(int64_t seconds) const;
    std::string nowText() const { return timeText(now); }
    // Local midnight of today, of this week's Monday and of this month's first day.
    int64_t dayStart() const;
    int64_t weekStart() const;
    int64_t monthStart() const;

    // Password hashes, slow by design: worked out with the state's lock let go when the call was
    // given a PasswordWork (the action then stops short and runs again once they are there), in
    // place otherwise.
    bool passwordMatches(std::string_view password, const std::string& stored);
    std::string newPasswordHash(std::string_view password);
    void hashAway(PasswordWork& work) { m_Passwords = &work; }

    // A write that stands when the action is refused after it; it runs on the store then, and
    // never when the action succeeds.
    void keepWhenRefused(std::function<void(Store&)> write) { m_Kept.push_back(std::move(write)); }
    const std::vector<std::function<void(Store&)>>& keptWhenRefused() const { return m_Kept; }

  private:
    std::optional<int64_t> m_SessionUser;
    PasswordWork* m_Passwords = nullptr;
    std::vector<std::function<void(Store&)>> m_Kept;
    std::string m_NewCookie;
    std::string m_NewSessionHash;
};

}  // namespace Braxo::Local
