// Raw DEFLATE streams (no zlib or gzip header), as the server's replies and the play record use.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/bytes.h"

namespace Braxo {

inline constexpr size_t kInflateLimit = 64u << 20;

// Level 0 (stored) to 9 (smallest); other levels are taken as 9.
Bytes deflateRaw(std::span<const uint8_t> data, int level = 9);

// Zero bytes after the end of the stream are ignored (block padding of the cipher). A truncated or
// damaged stream, other bytes after its end, or output beyond `limit` bytes give nothing, with the
// reason in `error` when given.
std::optional<Bytes> inflateRaw(std::span<const uint8_t> data, std::string* error = nullptr,
                                size_t limit = kInflateLimit);

}  // namespace Braxo
