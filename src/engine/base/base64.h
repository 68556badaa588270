// Base64 with the standard alphabet and '=' padding.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace Braxo {

std::string base64Encode(std::span<const uint8_t> data);
inline std::string base64Encode(std::string_view text) {
    return base64Encode(asBytes(text));
}
// White space is skipped; anything else outside the alphabet, or a length that is not a whole
// number of groups, gives nothing.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace Braxo
