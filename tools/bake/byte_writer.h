// Appends little-endian numbers and bytes to a growing buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Braxo::Bake {

// Bytes are produced by shifting, so the output is the same whatever the byte order of the
// machine.
class ByteWriter {
  public:
    // Gives out the buffer itself, not a copy; callers can change it or move it away.
    std::vector<std::uint8_t>& bytes() { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v) { little(v, 2); }
    void u32(std::uint32_t v) { little(v, 4); }
    // Negative numbers go out in two's complement: -2 becomes fe ff ff ff.
    void i32(std::int32_t v) { little(static_cast<std::uint32_t>(v), 4); }
    void u64(std::uint64_t v) { little(v, 8); }
    void raw(std::span<const std::uint8_t> part) { m_bytes.insert(m_bytes.end(), part.begin(), part.end()); }
    void raw(std::string_view part) { m_bytes.insert(m_bytes.end(), part.begin(), part.end()); }
    // Overwrites four bytes written earlier.
    void patch32(std::size_t at, std::uint32_t v) {
        // The four bytes must exist already, usually as a u32 placeholder; the range is not
        // checked.
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }

  private:
    // Writes the lowest n bytes, n being at most 8: 0x1234 with n 2 gives 34 12.
    void little(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    std::vector<std::uint8_t> m_bytes;
};

}  // namespace Braxo::Bake
