// The two block ciphers the game speaks: AES-128 in ECB mode with zero padding (the server
// protocol) and Triple DES in ECB mode with PKCS#7 padding (support-page parameters).
#pragma once

#include <optional>
#include <span>

#include "engine/base/bytes.h"

namespace Braxo {

// Pads with zero bytes up to a whole number of 16-byte blocks (nothing is added to a whole
// number, and empty input stays empty). Nothing for a key that is not 16 bytes.
std::optional<Bytes> aes128EcbEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);
// The padding stays on the result, as zero padding cannot be told from zero data. Nothing for a key
// that is not 16 bytes or input that is not whole blocks.
std::optional<Bytes> aes128EcbDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);

// Nothing for a key that is not 24 bytes.
std::optional<Bytes> tripleDesEcbEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);
// Nothing for a bad key, input that is not whole 8-byte blocks, or bad padding.
std::optional<Bytes> tripleDesEcbDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);

}  // namespace Braxo
