/*
 * Generates a repeatable sequence from four words of xorshift state. The float, integer and disc
 * draws go through nextBits and share that state, so the order of calls decides which values come
 * out. The number of draws varies too: an integer range with equal bounds takes none, and a disc
 * point takes two for each attempt.
 */
#include "engine/base/random.h"

namespace Braxo {

namespace {

// Spreads a 32-bit seed over the state so that nearby seeds give unrelated sequences.
uint32_t splitMix(uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// 23 bits fit a float exactly, so a draw with all of them set divides to exactly 1.
constexpr uint32_t kFloatMask = 0x7FFFFF;

}  // namespace

Random& Random::shared() {
    static Random instance(0x5EED);
    return instance;
}

void Random::reseed(uint32_t seed) {
    m_Seed = seed;
    ++m_Seedings;
    uint64_t x = seed;
    for (uint32_t& word : m_State.s) word = splitMix(x);
    if ((m_State.s[0] | m_State.s[1] | m_State.s[2] | m_State.s[3]) == 0) m_State.s[0] = 1;
}

void Random::setState(const State& s) {
    m_State = s;
    // xorshift never leaves the all-zero state; refuse it.
    if ((m_State.s[0] | m_State.s[1] | m_State.s[2] | m_State.s[3]) == 0) m_State.s[0] = 1;
}

uint32_t Random::nextBits() {
    // xorshift128
    uint32_t t = m_State.s[0] ^ (m_State.s[0] << 11);
    m_State.s[0] = m_State.s[1];
    m_State.s[1] = m_State.s[2];
    m_State.s[2] = m_State.s[3];
    m_State.s[3] = m_State.s[3] ^ (m_State.s[3] >> 19) ^ t ^ (t >> 8);
    return m_State.s[3];
}

float Random::value() {
    return static_cast<float>(nextBits() & kFloatMask) / static_cast<float>(kFloatMask);
}

float Random::range(float a, float b) {
    float t = value();
    // Rounding can make a + (b - a) miss b, so the top draw returns b itself.
    if (t == 1.0f) return b;
    float v = a + (b - a) * t;
    float lo = a < b ? a : b;
    float hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
}

int32_t Random::range(int32_t min, int32_t max) {
    if (min == max) return min;
    uint64_t span = min < max ? static_cast<uint64_t>(static_cast<int64_t>(max) - min)
                              : static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    // The upper half of the product scales the draw to the span: with span 6, 0x80000000 gives 3
    // and the largest draw gives 5, so max stays excluded.
    uint64_t offset = (static_cast<uint64_t>(nextBits()) * span) >> 32;
    return min < max ? static_cast<int32_t>(min + static_cast<int64_t>(offset))
                     : static_cast<int32_t>(min - static_cast<int64_t>(offset));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        // Braced initialisers run left to right, so x takes the first draw.
        Vector2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace Braxo
