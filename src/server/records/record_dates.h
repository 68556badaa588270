// Dates in server records: "yyyy-MM-dd HH:mm:ss", month, day and hour with or without a leading
// zero.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/datetime.h"

namespace Braxo::Network {

inline std::optional<DateTime> parseRecordDate(std::string_view text) {
    if (auto exact = DateTime::parseExact(text, "yyyy-M-d H:m:s")) return exact;
    return DateTime::parseLenient(text);
}

// The date, or the minimum date for a text that is not one.
inline DateTime readRecordDate(std::string_view text) {
    return parseRecordDate(text).value_or(DateTime::minValue());
}

}  // namespace Braxo::Network
