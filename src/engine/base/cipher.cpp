/*
 * Encrypts and decrypts whole buffers with OpenSSL's EVP interface. The four public functions
 * check the key and data sizes and choose the cipher and padding, then hand over to run(), which
 * does the work in one pass and keeps no state between calls. A refused size or a failed OpenSSL
 * call comes back as an empty optional.
 */
#include "engine/base/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace Braxo {

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// The key is passed on as a bare pointer, so its length must already fit the cipher; the callers
// see to that.
std::optional<Bytes> run(const EVP_CIPHER* cipher, std::span<const uint8_t> data,
                         std::span<const uint8_t> key, bool encrypt, bool padding) {
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || !cipher) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding is a setting of the initialised context, so this comes after the init call and
    // before any data.
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
    // One spare block leaves room for the padding block that the final call may write.
    Bytes out(data.size() + static_cast<size_t>(EVP_CIPHER_block_size(cipher)));
    int written = 0, last = 0;
    if (!data.empty() &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

constexpr size_t kAesBlock = 16;
constexpr size_t kDesBlock = 8;

}  // namespace

std::optional<Bytes> aes128EcbEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    if (key.size() != 16) return std::nullopt;
    Bytes padded(data.begin(), data.end());
    // Rounds up to whole blocks: 17 bytes give (17 + 15) / 16 * 16 = 32, while 16 stay 16.
    padded.resize((data.size() + kAesBlock - 1) / kAesBlock * kAesBlock, 0);
    return run(EVP_aes_128_ecb(), padded, key, true, false);
}

std::optional<Bytes> aes128EcbDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    if (key.size() != 16 || data.size() % kAesBlock != 0) return std::nullopt;
    return run(EVP_aes_128_ecb(), data, key, false, false);
}

std::optional<Bytes> tripleDesEcbEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    if (key.size() != 24) return std::nullopt;
    return run(EVP_des_ede3_ecb(), data, key, true, true);
}

std::optional<Bytes> tripleDesEcbDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    // Padded output holds at least one block, even for empty input, so empty data cannot be valid
    // here.
    if (key.size() != 24 || data.size() % kDesBlock != 0 || data.empty()) return std::nullopt;
    return run(EVP_des_ede3_ecb(), data, key, false, true);
}

}  // namespace Braxo
