// Little-endian reading of untrusted bytes. A read past the end marks the reader failed and
// yields zeros, so that a parser can read a whole record and check once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Braxo::detail {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_ok ? m_bytes.size() - m_position : 0; }
    bool atEnd() const { return m_position == m_bytes.size(); }

    std::uint8_t u8() { return static_cast<std::uint8_t>(unsignedOf(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(unsignedOf(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(unsignedOf(4)); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint64_t u64() { return unsignedOf(8); }

    // The next n bytes, or an empty span (and failure) when fewer remain.
    std::span<const std::uint8_t> take(std::size_t n) {
        if (n > remaining()) {
            m_ok = false;
            return {};
        }
        auto part = m_bytes.subspan(m_position, n);
        m_position += n;
        return part;
    }
    std::string text(std::size_t n) {
        auto part = take(n);
        return std::string(reinterpret_cast<const char*>(part.data()), part.size());
    }

  private:
    std::uint64_t unsignedOf(std::size_t n) {
        auto part = take(n);
        std::uint64_t value = 0;
        for (std::size_t i = part.size(); i-- > 0;) value = value << 8 | part[i];
        return value;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};

}  // namespace Braxo::detail
