/*
 * Seals and opens the two body formats with mirrored steps: encodeParam encrypts and then encodes
 * as Base64, and decodeParam undoes that in reverse; encodeReply deflates and then encrypts, and
 * decodeReply decrypts and then inflates. A failing step ends the call with no value.
 */
#include "server/wire.h"

#include "engine/base/base64.h"
#include "engine/base/cipher.h"
#include "engine/base/deflate.h"
#include "engine/base/json.h"

namespace Braxo::Network::Wire {

std::optional<std::string> encodeParam(std::string_view json, std::string_view key) {
    if (json.empty()) return std::string();
    auto sealed = aes128EcbEncrypt(asBytes(json), asBytes(key));
    if (!sealed) return std::nullopt;
    return base64Encode(*sealed);
}

// Strips every zero byte at the end, not a counted padding, so text that itself ended in zero
// bytes would lose them; JSON text does not.
std::optional<std::string> decodeParam(std::string_view param, std::string_view key) {
    if (param.empty()) return std::string();
    auto sealed = base64Decode(param);
    if (!sealed) return std::nullopt;
    auto plain = aes128EcbDecrypt(*sealed, asBytes(key));
    if (!plain) return std::nullopt;
    while (!plain->empty() && plain->back() == 0) plain->pop_back();
    return asText(*plain);
}

std::optional<std::string> encodeReply(std::string_view text, std::string_view key) {
    // Deflating comes first because encrypted bytes hardly compress.
    auto packed = deflateRaw(asBytes(text));
    auto sealed = aes128EcbEncrypt(packed, asBytes(key));
    if (!sealed) return std::nullopt;
    return asText(*sealed);
}

std::optional<std::string> decodeReply(std::string_view body, std::string_view key, std::string* error) {
    auto plain = aes128EcbDecrypt(asBytes(body), asBytes(key));
    if (!plain) {
        if (error) *error = "the body is not whole cipher blocks under the protocol key";
        return std::nullopt;
    }
    // The padding zeros can stay: a raw deflate stream marks its own end.
    auto text = inflateRaw(*plain, error, kReplyInflateLimit);
    if (!text) return std::nullopt;
    return asText(*text);
}

std::string trailer(std::string_view token, std::string_view timeStamp) {
    return "\"token\":" + Json(token).dump() + ",\"time_stamp\":" + Json(timeStamp).dump();
}

}  // namespace Braxo::Network::Wire
