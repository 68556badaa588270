/*
 * Makes random hex strings, SHA-256 digests and PBKDF2 password hashes with OpenSSL. hashPassword
 * writes the round count and salt into the text beside the hash, and checkPassword takes them out
 * again to repeat the derivation and compare. A failing OpenSSL call throws, while a malformed
 * stored hash just counts as no match.
 */
#include "secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include "engine/base/md5.h"

namespace Braxo::Local {
namespace {

// For new hashes only: checkPassword reads the count from the stored text, so older hashes still
// match after a change here.
constexpr int kRounds = 120000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::vector<uint8_t> pbkdf2(std::string_view password, const std::vector<uint8_t>& salt, int rounds) {
    std::vector<uint8_t> out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(out.size()),
                          out.data()) != 1)
        throw std::runtime_error("password hashing failed");
    return out;
}

// Gives an empty vector for an odd length or a bad digit, upper case included; "2f" gives 2 * 16 +
// 15 = 47.
std::vector<uint8_t> fromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    if (hex.size() % 2) return {};
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return {};
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

}  // namespace

std::string randomHex(size_t bytes) {
    std::vector<uint8_t> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(data.size())) != 1)
        throw std::runtime_error("the random generator failed");
    return toHex(data);
}

std::string digest(std::string_view text) {
    uint8_t out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), out, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("hashing failed");
    return toHex(std::span<const uint8_t>(out, length));
}

std::string hashPassword(std::string_view password) {
    std::vector<uint8_t> salt = fromHex(randomHex(kSaltBytes));
    return "pbkdf2-sha256$" + std::to_string(kRounds) + "$" + toHex(salt) + "$" +
           toHex(pbkdf2(password, salt, kRounds));
}

bool checkPassword(std::string_view password, std::string_view stored) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one past the end so that the last part, which no '$' follows, is pushed too.
    for (size_t i = 0; i <= stored.size(); ++i) {
        if (i == stored.size() || stored[i] == '$') {
            parts.push_back(stored.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    int rounds = 0;
    for (char c : parts[1]) {
        // Tested before the digit is added, so rounds reaches at most 10,000,000 * 10 + 9 =
        // 100,000,009, which fits an int.
        if (c < '0' || c > '9' || rounds > 10'000'000) return false;
        rounds = rounds * 10 + (c - '0');
    }
    std::vector<uint8_t> salt = fromHex(parts[2]), expected = fromHex(parts[3]);
    // An empty count leaves rounds at 0 and ends here; the size test keeps the comparison below
    // inside expected.
    if (rounds < 1 || salt.empty() || expected.size() != kHashBytes) return false;
    std::vector<uint8_t> actual = pbkdf2(password, salt, rounds);
    // Takes the same time wherever the bytes differ.
    return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

}  // namespace Braxo::Local
