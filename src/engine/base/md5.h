// MD5 digests, used for content names and stored keys (not for security).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace Braxo {

std::array<uint8_t, 16> md5(std::span<const uint8_t> data);
// The digest in lower-case hexadecimal, 32 characters.
std::string md5Hex(std::span<const uint8_t> data);
inline std::string md5Hex(std::string_view text) {
    return md5Hex(asBytes(text));
}
std::string toHex(std::span<const uint8_t> data);  // lower case

}  // namespace Braxo
