// MD5 as lower-case hexadecimal: bundle file names on the content server and content stamps.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Braxo::Bake {

std::string md5Hex(std::span<const std::uint8_t> bytes);
std::string md5Hex(std::string_view text);

}  // namespace Braxo::Bake
