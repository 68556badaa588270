// The game's random source: seedable, with a state that can be saved and restored, so that the same
// seed and the same calls give the same battle.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Braxo {

class Random {
  public:
    struct State {
        uint32_t s[4] = {};
        bool operator==(const State&) const = default;
    };

    explicit Random(uint32_t seed = 0) { reseed(seed); }

    // The process's shared source; the game's boot seeds it from the device, harnesses and tests
    // reseed it.
    static Random& shared();

    void reseed(uint32_t seed);
    // The seed last given, and how many times the source has been seeded: sequences of their own
    // that should start over with the source's seed (and draw nothing from it) read these.
    uint32_t seed() const { return m_Seed; }
    uint32_t seedings() const { return m_Seedings; }
    State state() const { return m_State; }
    void setState(const State& s);

    // 32 random bits.
    uint32_t nextBits();
    // A float in [0, 1], both ends included.
    float value();
    // A float between the two bounds, both included; the bounds may come in either order.
    float range(float a, float b);
    // An integer in [min, max); an empty range gives min; with min > max, one in (max, min].
    int32_t range(int32_t min, int32_t max);
    // A point uniformly inside the unit disc (its edge included).
    Vector2 insideUnitCircle();

  private:
    State m_State;
    uint32_t m_Seed = 0;
    uint32_t m_Seedings = 0;
};

}  // namespace Braxo
