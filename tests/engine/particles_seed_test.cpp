// Automatic seeds: a system's own random sequence starts from the game's seed and the order systems
// were seeded in, whatever else was made before them.
#include "engine/base/random.h"
#include "particles_fixture.h"

namespace Braxo::Testing {
namespace {

TEST_F(ParticleTest, AutomaticSeedsFollowTheGameSeedAndNotTheObjectsMadeBeforeThem) {
    auto seedOfNext = [&] {
        auto ps = quietSystem();
        ps->play();
        return ps->randomSeed();
    };
    Random::shared().reseed(42);
    const uint32_t first = seedOfNext(), second = seedOfNext();
    EXPECT_NE(first, second);

    // The same game seed after other objects were made (by drawing, a tool, earlier screens): the
    // same seeds in the same order, so the same effects.
    Random::shared().reseed(42);
    for (int i = 0; i < 3; ++i) GameObject::create("Other");
    EXPECT_EQ(seedOfNext(), first);
    EXPECT_EQ(seedOfNext(), second);

    // Another game seed gives other seeds; seeding a system draws nothing from the game's source.
    Random::shared().reseed(43);
    const Random::State before = Random::shared().state();
    EXPECT_NE(seedOfNext(), first);
    EXPECT_EQ(Random::shared().state(), before);
}

}  // namespace
}  // namespace Braxo::Testing
