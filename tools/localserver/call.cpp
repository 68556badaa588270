/*
 * Ties a request to the account of its session, replaces that account's sessions on a new sign-in,
 * and turns instants into local text and day, week and month starts. Password work goes to the
 * PasswordWork when one was given, otherwise it is done in place. openSession leaves the cookie
 * and the digest on the Call and makes the new user the one that user() returns.
 */
#include "call.h"

#include <ctime>

#include "secrets.h"
#include "sessions.h"

namespace Braxo::Local {

int64_t Call::user() const {
    if (!m_SessionUser) refuse(Network::cErrorCode::Error_SessionTimeOut);
    return *m_SessionUser;
}

int64_t Call::user(int64_t claimed) const {
    int64_t own = user();
    if (claimed != own) refuse(Network::cErrorCode::Error_InvalidParams);
    return own;
}

bool Call::passwordMatches(std::string_view password, const std::string& stored) {
    return m_Passwords ? m_Passwords->matches(password, stored) : checkPassword(password, stored);
}

std::string Call::newPasswordHash(std::string_view password) {
    return m_Passwords ? m_Passwords->hash(password) : hashPassword(password);
}

void Call::openSession(int64_t userId) {
    std::string id = randomHex(32);
    // Must come before the insert: it deletes by user and would take the new row with it.
    closeSessions(userId);
    m_NewSessionHash = digest(id);
    store.run("INSERT INTO sessions (digest, user_id, created) VALUES (?1, ?2, ?3)",
              {m_NewSessionHash, userId, now});
    m_NewCookie = std::string(kSessionCookie) + "=" + id;
    m_SessionUser = userId;
}

void Call::closeSessions(int64_t userId) {
    store.run("DELETE FROM replies WHERE session IN (SELECT digest FROM sessions WHERE user_id = ?1)",
              {userId});
    store.run("DELETE FROM tokens WHERE session IN (SELECT digest FROM sessions WHERE user_id = ?1)",
              {userId});
    // Last, because both deletes above find their rows through this table.
    store.run("DELETE FROM sessions WHERE user_id = ?1", {userId});
}

std::string Call::timeText(int64_t seconds) const {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

namespace {

int64_t midnight(int64_t seconds, int daysBack, bool monthStart) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    if (monthStart)
        local.tm_mday = 1;
    else
        local.tm_mday -= daysBack;
    // Lets mktime decide on summer time for the target day. It also normalises the day: 2 March
    // less 5 gives day -3, which is 25 February in a 28-day month.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

}  // namespace

int64_t Call::dayStart() const {
    return midnight(now, 0, false);
}

int64_t Call::weekStart() const {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_wday counts from Sunday as 0, so Monday gives 0 days back and Sunday 6.
    return midnight(now, (local.tm_wday + 6) % 7, false);
}

int64_t Call::monthStart() const {
    return midnight(now, 0, true);
}

}  // namespace Braxo::Local
