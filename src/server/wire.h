// The wire format of the game-server API, both ways, so that the client and the local server seal
// and open bodies alike:
//   request "param": Base64 of AES-128-ECB (zero padded) of the record's JSON;
//   reply body: AES-128-ECB of the raw-deflated text "payload" followed by the trailer members
//   "token" and "time_stamp" (no comma or braces round them).
// The key is the 16 characters of the protocol key, used as bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Braxo::Network::Wire {

// The most a reply may inflate to; a bigger one is refused like a damaged one.
inline constexpr size_t kReplyInflateLimit = 32u << 20;

// The "param" field: empty JSON gives an empty field. Nothing for a key that is not 16 bytes.
std::optional<std::string> encodeParam(std::string_view json, std::string_view key);
// The JSON text of a "param" field, its zero padding taken off. Nothing when it is not Base64 of
// whole blocks.
std::optional<std::string> decodeParam(std::string_view param, std::string_view key);

// A reply body from the decoded text. Nothing for a bad key.
std::optional<std::string> encodeReply(std::string_view text, std::string_view key);
// The decoded text of a reply body. Nothing, with the reason in `error`, when the body is not whole
// blocks, does not inflate, or inflates beyond the limit.
std::optional<std::string> decodeReply(std::string_view body, std::string_view key,
                                       std::string* error = nullptr);

// The trailer that ends every reply: "token":"..","time_stamp":".." with JSON escaping.
std::string trailer(std::string_view token, std::string_view timeStamp);

}  // namespace Braxo::Network::Wire
