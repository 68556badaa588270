/*
 * Hashes a byte span in one call to OpenSSL's EVP interface and writes bytes as hexadecimal text,
 * two characters per byte with the high nibble first, so 0x0F becomes "0f".
 */
#include "engine/base/md5.h"

#include <openssl/evp.h>

namespace Braxo {

std::array<uint8_t, 16> md5(std::span<const uint8_t> data) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

std::string toHex(std::span<const uint8_t> data) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

std::string md5Hex(std::span<const uint8_t> data) {
    auto digest = md5(data);
    return toHex(digest);
}

}  // namespace Braxo
