// A number shown as a row of digit pictures, one picture a place: the shortcut bar's level, the home
// view's badges and weekly rank, and the unit cards' level all place their digits by these rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Braxo::View {

class cDigitRow {
  public:
    // The digit of each of `places` places, the highest place first, with no leading zeros: a
    // place above the value's highest digit holds -1 (its picture is hidden), and 0 shows one 0.
    // Empty when the value is negative or does not fit.
    static std::vector<int> Places(int64_t value, size_t places);
    // The value's digits from the first picture on, the highest first; the pictures after the
    // last digit hold -1. Empty when the value is negative or does not fit.
    static std::vector<int> FromLeft(int64_t value, size_t places);
};

}  // namespace Braxo::View
