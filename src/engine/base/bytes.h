// Little-endian binary reading and writing for the game's file formats. The reader checks every
// read against the end: a read past it returns zero or empty, and the reader stays failed, so a
// format can read a whole record and test once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Braxo {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> asBytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
inline std::string asText(std::span<const uint8_t> b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> data) : m_Data(data) {}

    size_t position() const { return m_Pos; }
    size_t remaining() const { return m_Data.size() - m_Pos; }
    bool atEnd() const { return m_Pos >= m_Data.size(); }
    bool failed() const { return !m_Error.empty(); }
    const std::string& error() const { return m_Error; }
    // Marks the reader failed with a message of the format's own (the first one is kept).
    void fail(std::string message);

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    int16_t i16() { return static_cast<int16_t>(u16()); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    int64_t i64() { return static_cast<int64_t>(u64()); }
    float f32();
    double f64();
    bool boolean() { return u8() != 0; }
    // A length in 7-bit groups, low group first, at most five bytes; above `limit` is a failure.
    uint32_t length7(uint32_t limit = 0x7FFFFFFF);
    // UTF-8 bytes after a 7-bit length.
    std::string string();
    std::span<const uint8_t> bytes(size_t count);
    void skip(size_t count) { bytes(count); }
    void seek(size_t position);

  private:
    bool take(size_t count, const char* what);
    std::span<const uint8_t> m_Data;
    size_t m_Pos = 0;
    std::string m_Error;
};

class ByteWriter {
  public:
    const Bytes& data() const { return m_Data; }
    Bytes take() { return std::move(m_Data); }
    size_t size() const { return m_Data.size(); }

    void u8(uint8_t v) { m_Data.push_back(v); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void i64(int64_t v) { u64(static_cast<uint64_t>(v)); }
    void f32(float v);
    void f64(double v);
    void boolean(bool v) { u8(v ? 1 : 0); }
    void length7(uint32_t v);
    void string(std::string_view s);
    void bytes(std::span<const uint8_t> b) { m_Data.insert(m_Data.end(), b.begin(), b.end()); }

  private:
    Bytes m_Data;
};

}  // namespace Braxo
