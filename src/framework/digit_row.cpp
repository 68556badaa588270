/*
 * Splits a number into decimal digits for a fixed row of places; FromLeft takes the result of
 * Places and moves the digits to the front.
 */
#include "framework/digit_row.h"

namespace Braxo::View {

std::vector<int> cDigitRow::Places(int64_t value, size_t places) {
    int64_t limit = 1;
    for (size_t i = 0; i < places; ++i) limit *= 10;
    if (places == 0 || value < 0 || value >= limit) return {};
    std::vector<int> digits(places, -1);
    bool shown = false;
    int64_t place = limit / 10;
    for (size_t i = 0; i < places; ++i, place /= 10) {
        // With 3 places, 45 gives 0, 4, 5 and is kept as -1, 4, 5.
        int digit = static_cast<int>(value / place % 10);
        shown = shown || digit != 0 || i + 1 == places;
        if (shown) digits[i] = digit;
    }
    return digits;
}

std::vector<int> cDigitRow::FromLeft(int64_t value, size_t places) {
    std::vector<int> digits = Places(value, places);
    if (digits.empty()) return digits;
    std::vector<int> left;
    for (int d : digits)
        if (d >= 0) left.push_back(d);
    left.resize(places, -1);
    return left;
}

}  // namespace Braxo::View
