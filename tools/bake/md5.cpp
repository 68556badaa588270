/*
 * Hashes bytes with OpenSSL's one-shot digest call and spells the 16-byte result as 32 lower-case
 * hex digits; the text overload passes its characters on as bytes without copying them.
 */
#include "bake/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Braxo::Bake {

std::string md5Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 failed");
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The high half goes first, so byte 0x0f becomes "0f".
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string md5Hex(std::string_view text) {
    return md5Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Braxo::Bake
