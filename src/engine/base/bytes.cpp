/*
 * Turns integers, floats and length-prefixed text into bytes and back, lowest byte first whatever
 * order the host uses. Reads in ByteReader pass through take(), directly or by way of another
 * read, so once m_Error is set they give zero or empty and leave m_Pos alone. ByteWriter builds
 * its output from u8() and bytes(), and its methods mirror the reader's, so fields must be read in
 * the order they were written.
 */
#include "engine/base/bytes.h"

#include <bit>
#include <cstring>

namespace Braxo {

void ByteReader::fail(std::string message) {
    if (m_Error.empty()) m_Error = std::move(message);
}

// Only checks; the caller moves m_Pos itself after a true result. Comparing count with what is
// left, instead of adding it to m_Pos, keeps a huge count from wrapping round.
bool ByteReader::take(size_t count, const char* what) {
    if (failed()) return false;
    if (count > remaining()) {
        fail(std::string("truncated: ") + what + " at byte " + std::to_string(m_Pos) + " needs " +
             std::to_string(count) + " bytes, " + std::to_string(remaining()) + " left");
        return false;
    }
    return true;
}

uint8_t ByteReader::u8() {
    if (!take(1, "byte")) return 0;
    return m_Data[m_Pos++];
}

uint16_t ByteReader::u16() {
    if (!take(2, "16-bit integer")) return 0;
    uint16_t v = static_cast<uint16_t>(m_Data[m_Pos] | (m_Data[m_Pos + 1] << 8));
    m_Pos += 2;
    return v;
}

uint32_t ByteReader::u32() {
    if (!take(4, "32-bit integer")) return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | m_Data[m_Pos + i];
    m_Pos += 4;
    return v;
}

uint64_t ByteReader::u64() {
    if (!take(8, "64-bit integer")) return 0;
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | m_Data[m_Pos + i];
    m_Pos += 8;
    return v;
}

float ByteReader::f32() {
    return std::bit_cast<float>(u32());
}

double ByteReader::f64() {
    return std::bit_cast<double>(u64());
}

uint32_t ByteReader::length7(uint32_t limit) {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        uint8_t b = u8();
        if (failed()) return 0;
        // The fifth byte lands at bit 28, where a 32-bit value has room for four more bits, so a
        // bit in 0xF0 means overflow or a sixth byte.
        if (shift == 28 && (b & 0xF0) != 0) {
            fail("bad 7-bit length at byte " + std::to_string(m_Pos - 1));
            return 0;
        }
        value |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            if (value > limit) {
                fail("length " + std::to_string(value) + " too large at byte " + std::to_string(m_Pos));
                return 0;
            }
            return value;
        }
    }
    return 0;
}

std::string ByteReader::string() {
    uint32_t n = length7();
    auto b = bytes(n);
    return failed() ? std::string() : asText(b);
}

// The result is a view into the reader's data, not a copy, so it must not outlive that data.
std::span<const uint8_t> ByteReader::bytes(size_t count) {
    if (!take(count, "bytes")) return {};
    auto b = m_Data.subspan(m_Pos, count);
    m_Pos += count;
    return b;
}

void ByteReader::seek(size_t position) {
    if (position > m_Data.size()) {
        fail("seek to byte " + std::to_string(position) + " beyond the end at " +
             std::to_string(m_Data.size()));
        return;
    }
    m_Pos = position;
}

void ByteWriter::u16(uint16_t v) {
    u8(static_cast<uint8_t>(v));
    u8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::f32(float v) {
    u32(std::bit_cast<uint32_t>(v));
}

void ByteWriter::f64(double v) {
    u64(std::bit_cast<uint64_t>(v));
}

void ByteWriter::length7(uint32_t v) {
    // The high bit says that another group follows: 300 is written as AC 02, and the reader
    // rebuilds it as 0x2C + (2 << 7).
    while (v >= 0x80) {
        u8(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    u8(static_cast<uint8_t>(v));
}

void ByteWriter::string(std::string_view s) {
    length7(static_cast<uint32_t>(s.size()));
    bytes(asBytes(s));
}

}  // namespace Braxo
