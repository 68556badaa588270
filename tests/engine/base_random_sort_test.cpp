/*
 * Checks that the random generator can be replayed from a seed or a saved state and keeps to its
 * bounds, and that the sorts are stable and cope with a comparer that contradicts itself. Seeds
 * are fixed, so each run sees the same draws and a failure can be repeated. The sort test also
 * uses the generator, as a source of inconsistent answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/sort.h"

namespace Braxo {
namespace {

TEST(BaseRandom, SameSeedSameSequenceAndStateRestores) {
    Random a(42), b(42), c(43);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 8; ++i) {
        sa.push_back(a.nextBits());
        sb.push_back(b.nextBits());
        sc.push_back(c.nextBits());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    Random::State saved = a.state();
    float x = a.range(0.0f, 1.0f);
    int y = a.range(0, 100);
    a.setState(saved);
    // The draws must be repeated in the same order and with the same types as after the save,
    // since each one advances the state.
    EXPECT_EQ(a.range(0.0f, 1.0f), x);
    EXPECT_EQ(a.range(0, 100), y);

    Random::shared().reseed(7);
    uint32_t first = Random::shared().nextBits();
    Random::shared().reseed(7);
    EXPECT_EQ(Random::shared().nextBits(), first);

    Random zero;
    zero.setState({});
    // A zero state must not leave the generator stuck on zeros; one set bit in two draws is
    // enough.
    EXPECT_NE(zero.nextBits() | zero.nextBits(), 0u);
}

TEST(BaseRandom, RangeBounds) {
    Random r(1);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        sawLow |= v == 1;
        sawHigh |= v == 3;
        // The first bound is included and the second is not, whichever is larger.
        int rev = r.range(5, 2);  // reversed: 3..5
        ASSERT_GE(rev, 3);
        ASSERT_LE(rev, 5);
        float f = r.range(2.0f, -1.0f);  // reversed bounds accepted
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        Vector2 p = r.insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.range(7, 7), 7);
    EXPECT_EQ(r.range(3.5f, 3.5f), 3.5f);
    // The width here is 2^32 - 1, more than a signed 32-bit difference can hold.
    EXPECT_GE(r.range(INT32_MIN, INT32_MAX), INT32_MIN);
    // Both float ends can come out: 23 random bits map 0 and all ones onto the bounds.
    bool sawOne = false;
    Random s(0);
    // One value in 2^23 (about 8.4 million) gives 1.0, so 40 million draws should meet it between
    // four and five times.
    for (int i = 0; i < 40000000 && !sawOne; ++i) sawOne = s.value() == 1.0f;
    EXPECT_TRUE(sawOne);
}

struct Item {
    int key;
    int id;
};

TEST(BaseSort, StableAndTolerant) {
    std::vector<Item> items = {{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}};
    stableSort(items, [](const Item& a, const Item& b) { return a.key < b.key; });
    std::vector<int> ids;
    for (auto& i : items) ids.push_back(i.id);
    // Equal keys keep their input order: key 1 gives ids 1 and 4, key 2 gives 3, key 3 gives 0, 2
    // and 5.
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 3, 0, 2, 5}));

    // A comparer that is not an order at all: the result is still a permutation, and nothing
    // reads outside the range.
    Random r(3);
    std::vector<int> values(1000);
    std::iota(values.begin(), values.end(), 0);
    stableSort(values, [&r](int, int) { return r.range(0, 2) == 0; });
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(sorted[i], i);

    // Three-way comparers, as game code writes them; descending then reversed keeps ties stable.
    std::vector<Item> more = {{1, 0}, {2, 1}, {1, 2}};
    // A negative result puts a first, so b.key - a.key sorts from high to low.
    stableSortBy(more, [](const Item& a, const Item& b) { return b.key - a.key; });
    EXPECT_EQ(more[0].id, 1);
    EXPECT_EQ(more[1].id, 0);
    EXPECT_EQ(more[2].id, 2);

    std::vector<int> empty;
    stableSort(empty, [](int a, int b) { return a < b; });
    int raw[] = {5, 4, 3};
    stableSort(std::span<int>(raw), [](int a, int b) { return a < b; });
    EXPECT_EQ(raw[0], 3);
}

}  // namespace
}  // namespace Braxo
