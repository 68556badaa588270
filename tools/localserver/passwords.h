// Password hashes are slow by design, so they are worked out with the state's lock let go: an action
// asks its call for a check or a new hash, and when the answer is not at hand the action stops short
// (it throws Hashing, and its transaction rolls back), the server works out what was asked without
// the lock, and runs the action again from its start, when the answer is there.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Braxo::Local {

// Thrown by an action that waits for a hash; not an error.
struct Hashing {};

class PasswordWork {
  public:
    // Whether the password matches a stored hash.
    bool matches(std::string_view password, const std::string& stored);
    // A new salted hash of the password; the same one each time it is asked for in one request.
    std::string hash(std::string_view password);

    // Works out what the last run asked for; called without the lock.
    void run();
    // From now on a hash is worked out where it is asked for: an action whose stored hash changes
    // under it each time it runs again must still come to an end.
    void workInPlace() { m_InPlace = true; }

  private:
    using Check = std::pair<std::string, std::string>;  // password, stored hash
    std::map<Check, bool> m_Checked;
    std::map<std::string, std::string> m_Hashed;
    std::vector<Check> m_Checks;
    std::vector<std::string> m_Hashes;
    bool m_InPlace = false;
};

}  // namespace Braxo::Local
