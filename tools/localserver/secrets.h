// Session ids, tokens and passwords: random values, digests for what the store keeps, and salted
// slow hashes for passwords.
#pragma once

#include <string>
#include <string_view>

namespace Braxo::Local {

// `bytes` random bytes from the system's generator, as lower-case hexadecimal.
std::string randomHex(size_t bytes);
// SHA-256 of the text, as lower-case hexadecimal.
std::string digest(std::string_view text);

// "pbkdf2-sha256$<rounds>$<salt>$<hash>" with a fresh salt.
std::string hashPassword(std::string_view password);
// Whether the password matches a stored hash; false for a damaged one.
bool checkPassword(std::string_view password, std::string_view stored);

}  // namespace Braxo::Local
