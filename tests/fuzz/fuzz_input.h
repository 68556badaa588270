// What the fuzz targets share: a quiet log, and inputs that begin with a line of options so that
// the seeds stay readable text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/log.h"

namespace Braxo::Fuzz {

// Once a process: errors that hostile input provokes are expected, and printing them would slow
// every run down to the speed of the terminal.
inline void quietLog() {
    static const bool once = [] {
        setLogToTerminal(false);
        return true;
    }();
    (void)once;
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Splits off the first line (without its line break); the rest is what follows it.
inline std::string_view firstLine(std::string_view& rest) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

// The leading whole number of a text, at most `limit`; 0 when it has none.
inline unsigned leadingNumber(std::string_view text, unsigned limit) {
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > limit) return limit;
    }
    return value;
}

}  // namespace Braxo::Fuzz
