/*
 * Packs and unpacks raw DEFLATE streams through zlib. Packing sizes its output once and finishes
 * in a single call, while unpacking grows its output chunk by chunk and checks after each step for
 * cut, damaged or oversized data. Both directions share one window setting, because a mismatch
 * would make zlib expect or write a header.
 */
#include "engine/base/deflate.h"

#include <zlib.h>

#include <algorithm>

namespace Braxo {

namespace {

constexpr int kRawWindowBits = -15;
constexpr size_t kChunk = 64 * 1024;

std::optional<Bytes> failWith(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

Bytes deflateRaw(std::span<const uint8_t> data, int level) {
    if (level < 0 || level > 9) level = 9;
    z_stream zs{};
    deflateInit2(&zs, level, Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case for this size and level, so one call with Z_FINISH can
    // complete the stream.
    Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())));
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::optional<Bytes> inflateRaw(std::span<const uint8_t> data, std::string* error, size_t limit) {
    z_stream zs{};
    if (inflateInit2(&zs, kRawWindowBits) != Z_OK) return failWith(error, "inflate could not start");
    // Releases zlib's state on each return below, early failures included.
    struct End {
        z_stream* zs;
        ~End() { inflateEnd(zs); }
    } end{&zs};

    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    Bytes out;
    for (;;) {
        // Room for one byte past the limit is enough to tell output of exactly `limit` bytes from
        // longer output.
        size_t room = std::min(kChunk, limit + 1 - out.size());
        size_t used = out.size();
        out.resize(used + room);
        zs.next_out = out.data() + used;
        zs.avail_out = static_cast<uInt>(room);
        int rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(used + (room - zs.avail_out));
        if (out.size() > limit)
            return failWith(error, "inflated data exceeds the limit of " + std::to_string(limit) + " bytes");
        if (rc == Z_STREAM_END) break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) return failWith(error, "compressed data is truncated");
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return failWith(error,
                            std::string("compressed data is damaged: ") + (zs.msg ? zs.msg : "unknown"));
        // Input ran out while room was left, so the stream has no end marker. With the room full,
        // output may still be pending and the loop goes on.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            return failWith(error, "compressed data is truncated");
    }
    const uint8_t* rest = zs.next_in;
    if (!std::all_of(rest, rest + zs.avail_in, [](uint8_t b) { return b == 0; }))
        return failWith(error, "unexpected bytes after the end of the compressed data");
    return out;
}

}  // namespace Braxo
