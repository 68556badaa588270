// Log lines never show a credential: the values of members that hold a password, a token or the
// account key are written as asterisks, wherever they stand in a JSON text (nested records too).
#pragma once

#include <string>
#include <string_view>

namespace Braxo::Network {

// Whether a member of this name holds a secret.
bool isSecretMember(std::string_view name);
// The text with the value of every secret member replaced by "****". Works on any text: a member is
// a quoted name followed by a colon; text that is not JSON passes unchanged.
std::string maskSecrets(std::string_view text);

}  // namespace Braxo::Network
