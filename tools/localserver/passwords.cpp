/*
 * Keeps finished checks and hashes in maps keyed by their inputs and queues the missing ones, so
 * that a rerun asking with the same values finds its answer and gets past the throw.
 */
#include "passwords.h"

#include "secrets.h"

namespace Braxo::Local {

bool PasswordWork::matches(std::string_view password, const std::string& stored) {
    Check check{std::string(password), stored};
    // The stored hash is part of the key, so one that changed between runs misses here.
    if (auto known = m_Checked.find(check); known != m_Checked.end()) return known->second;
    if (m_InPlace) return m_Checked[check] = checkPassword(password, stored);
    m_Checks.push_back(std::move(check));
    throw Hashing{};
}

std::string PasswordWork::hash(std::string_view password) {
    std::string key(password);
    if (auto known = m_Hashed.find(key); known != m_Hashed.end()) return known->second;
    if (m_InPlace) return m_Hashed[key] = hashPassword(password);
    m_Hashes.push_back(std::move(key));
    throw Hashing{};
}

void PasswordWork::run() {
    for (Check& check : m_Checks) {
        bool matched = checkPassword(check.first, check.second);
        m_Checked[std::move(check)] = matched;
    }
    for (std::string& password : m_Hashes) {
        std::string hashed = hashPassword(password);
        m_Hashed[std::move(password)] = std::move(hashed);
    }
    // The queues now hold moved-from strings, which the next run would otherwise hash again.
    m_Checks.clear();
    m_Hashes.clear();
}

}  // namespace Braxo::Local
