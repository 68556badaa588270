// The sorts of items, gacha catalogues and challenges: hand-worked orders, and comparers that are
// not consistent orders still leave a permutation of what went in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/sort.h"
#include "server/records/challenge_records.h"
#include "server/records/gacha_records.h"
#include "server/records/item_records.h"

namespace Braxo::Network {
namespace {

// Takes category and rarity as plain numbers, so the expected orders can be worked out from the
// argument list.
cItemInfo item(int64_t id, int category, int rarity, int64_t price) {
    cItemInfo i;
    i.item_id = id;
    i.item_category = static_cast<GM::eItemCategory>(category);
    i.rarity = static_cast<GM::eRarity>(rarity);
    i.price = price;
    return i;
}

// Reduces a list to its ids, which are enough to compare an order.
std::vector<int64_t> ids(const std::vector<cItemInfo>& items) {
    std::vector<int64_t> out;
    for (const auto& i : items) out.push_back(i.item_id);
    return out;
}

TEST(ItemSort, AscendingNamesPutTheHigherValueFirst) {
    cItemInfoList list;
    list.item_list = {item(1, 3, 2, 10), item(3, 1, 5, 30), item(2, 3, 1, 20)};
    list.sortAscendingId();
    EXPECT_EQ(ids(list.item_list), (std::vector<int64_t>{3, 2, 1}));
    list.sortDescendingId();
    EXPECT_EQ(ids(list.item_list), (std::vector<int64_t>{1, 2, 3}));
    list.sortAscendingRarity();
    // The rarities are 5 for item 3, 2 for item 1 and 1 for item 2, highest first.
    EXPECT_EQ(ids(list.item_list), (std::vector<int64_t>{3, 1, 2}));
    list.sortDescendingSell();
    EXPECT_EQ(ids(list.item_list), (std::vector<int64_t>{1, 2, 3}));
    list.sortAscendingCategoryAndId();
    // Category 3 leads with ids 2 and 1, then category 1 with id 3. The descending form below
    // turns both keys round: 3, then 1 and 2.
    EXPECT_EQ(ids(list.item_list), (std::vector<int64_t>{2, 1, 3}));
    list.sortDescendingCategoryAndId();
    EXPECT_EQ(ids(list.item_list), (std::vector<int64_t>{3, 1, 2}));
    // The conditions are static and outlive the sort, so what is read here was left by the last
    // call. Code that uses the comparer directly has to set them first.
    EXPECT_EQ(
        cItemInfoSortComparer::SortCondition,
        (std::vector<eSortCondition>{eSortCondition::Category_Descending, eSortCondition::ID_Descending}));

    // Ids that differ only above 32 bits compare equal, as the sign of a 32-bit difference says.
    std::vector<cItemInfo> wide = {item(5, 0, 0, 0), item((int64_t{1} << 32) + 5, 0, 0, 0)};
    // The ids differ by exactly 2 to the power of 32, whose low 32 bits are zero. The condition 9
    // is not a known one and adds no difference, so the result stays 0.
    cItemInfoSortComparer::SortCondition = {eSortCondition::ID_Ascending, static_cast<eSortCondition>(9)};
    EXPECT_EQ(cItemInfoSortComparer().Compare(wide[0], wide[1]), 0);
}

// Each of the list's and the record's sorts from the same start; equal keys keep their order.
TEST(ItemSort, EverySortFromOneStart) {
    const std::vector<cItemInfo> start = {item(1, 3, 2, 10), item(3, 1, 5, 30), item(2, 3, 1, 20)};
    using Sort = void (cItemInfoList::*)();
    // Each sort gets a fresh copy of the start. Items 1 and 2 share category 3, and 1 stands first
    // in the start, so it stays ahead of 2 in both category orders.
    const std::pair<Sort, std::vector<int64_t>> cases[] = {
        {&cItemInfoList::sortAscendingCategory, {1, 2, 3}},
        {&cItemInfoList::sortDescendingCategory, {3, 1, 2}},
        {&cItemInfoList::sortDescendingRarity, {2, 1, 3}},
        {&cItemInfoList::sortAscendingSell, {3, 2, 1}},
    };
    for (const auto& [sort, order] : cases) {
        cItemInfoList list;
        list.item_list = start;
        (list.*sort)();
        EXPECT_EQ(ids(list.item_list), order);
    }
    std::vector<cItemInfo> items = start;
    // The sorts of the record take any vector and return it, with the same sense of ascending:
    // rarity 5 comes first.
    EXPECT_EQ(ids(cItemInfo::sortAscendingRarity(items)), (std::vector<int64_t>{3, 1, 2}));
    EXPECT_EQ(ids(cItemInfo::sortDescendingRarity(items)), (std::vector<int64_t>{2, 1, 3}));
}

TEST(ItemSort, ItemsBecomeRewardsFieldByField) {
    cItemInfo info = item(7, 5, 3, 0);
    info.item_count = 4;
    info.item_option = 2;
    GM::cRewardItem reward = cItemInfo::Convert(info);
    EXPECT_EQ(reward.category, GM::eItemCategory::Accessory);
    EXPECT_EQ(reward.id, 7);
    EXPECT_EQ(reward.count, 4);
    EXPECT_EQ(reward.option, 2);
    // The pointer form answers null with an empty optional, so a missing item does not become a
    // reward with zero fields.
    EXPECT_EQ(cItemInfo::Convert(nullptr), std::nullopt);
    std::vector<cItemInfo> two = {info, item(8, 3, 1, 0)};
    // The list form makes one reward for each item and keeps their order.
    auto rewards = cItemInfo::Convert(&two);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[1].id, 8);
}

cGachaInfo gacha(GM::eGachaType type, uint32_t id) {
    cGachaInfo g;
    g.gacha_type = type;
    g.gacha_id = id;
    return g;
}

TEST(GachaSort, CatalogueOrderByKindThenDescendingId) {
    using enum GM::eGachaType;
    std::vector<cGachaInfo> catalogue = {gacha(Normal, 10),  gacha(Unit, 3),  gacha(Event, 7),
                                         gacha(Newcomer, 1), gacha(Event, 9), gacha(Ticket, 2)};
    cGachaInfoComparer comparer;
    stableSortBy(catalogue, [&](const cGachaInfo& a, const cGachaInfo& b) { return comparer.Compare(a, b); });
    std::vector<std::pair<GM::eGachaType, uint32_t>> order;
    for (const auto& g : catalogue) order.emplace_back(g.gacha_type, g.gacha_id);
    // The kind outranks the id: Newcomer leads with id 1, and Normal is last in spite of its 10.
    // Within Event the higher id, 9, precedes 7.
    EXPECT_EQ(order, (std::vector<std::pair<GM::eGachaType, uint32_t>>{
                         {Newcomer, 1}, {Event, 9}, {Event, 7}, {Unit, 3}, {Ticket, 2}, {Normal, 10}}));
    EXPECT_EQ(comparer.Compare(nullptr, nullptr), 0);
    // A null entry sorts behind a real one, whichever side it is on, and two nulls are equal.
    EXPECT_EQ(comparer.Compare(nullptr, &catalogue[0]), 1);
    EXPECT_EQ(comparer.Compare(&catalogue[0], nullptr), -1);
    // Neither kind has a rank of its own, so ids 4 and 1 are not compared.
    EXPECT_EQ(comparer.Compare(gacha(Normal, 4), gacha(None, 1)), 0);
}

TEST(GachaSort, InconsistentKindsStillGiveAPermutation) {
    // Kinds outside the four named compare equal to each other whatever their ids, which breaks
    // transitivity against same-kind pairs.
    Random random(7);
    std::vector<cGachaInfo> catalogue;
    // At most 41 different ids are drawn for 200 entries, so ids are bound to repeat and ties do
    // occur.
    for (uint32_t id = 0; id < 200; ++id)
        catalogue.push_back(gacha(static_cast<GM::eGachaType>(random.range(0, 8)), random.range(0, 40)));
    auto sorted = catalogue;
    cGachaInfoComparer comparer;
    stableSortBy(sorted, [&](const cGachaInfo& a, const cGachaInfo& b) { return comparer.Compare(a, b); });
    const auto key = [](const cGachaInfo& g) {
        return std::pair(static_cast<int>(g.gacha_type), g.gacha_id);
    };
    std::vector<std::pair<int, uint32_t>> before, after;
    for (const auto& g : catalogue) before.push_back(key(g));
    for (const auto& g : sorted) after.push_back(key(g));
    // std::sort needs a consistent order, which the pairs of kind and id have and the catalogue
    // comparer does not. With both sides in that order, equality means that no entry was lost,
    // doubled or changed.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    // The named kinds lead in their order.
    EXPECT_EQ(sorted.front().gacha_type, GM::eGachaType::Newcomer);
}

// The challenge id is derived from the record id, so records with different ids also differ in
// challenge id.
cChallengeInfo challenge(int64_t id, cChallengeInfo::eClearState state, int type, int64_t current,
                         int64_t count, int64_t priority = 0) {
    cChallengeInfo c;
    c.id = id;
    c.is_cleared = state;
    c.challenge_type = static_cast<GM::eChallengeType>(type);
    c.challenge_id = static_cast<GM::eChallengeId>(1000000 + id);
    c.current_count = current;
    c.count = count;
    c.priority = priority;
    return c;
}

TEST(ChallengeSort, DropsKindlessZeroesPerPlayCountsAndOrders) {
    using State = cChallengeInfo::eClearState;
    cChallengeInfoList list;
    list.challenge_list = {
        challenge(1, State::NotClear, 0, 1, 2),       // no kind: dropped
        challenge(2, State::NotClear, 24, 9, 10),     // per-play count: shows 0
        challenge(3, State::NotClear, 27, 3, 10),     // 0.3
        challenge(4, State::NotClear, 27, 1, 2),      // 0.5
        challenge(5, State::Clear_All, 27, 2, 2, 9),  // received
        challenge(6, State::Clear_All_Not_Receive, 27, 2, 2),
        challenge(7, State::Clear, 27, 2, 2),        // a reward waits
        challenge(8, State::NotClear, 27, 0, 4, 5),  // 0, higher priority than 2
    };
    // This one call drops entries, rewrites counts and then orders the rest, so eight challenges
    // go in and seven come out.
    list.sort();
    std::vector<int64_t> order;
    for (const auto& c : list.challenge_list) order.push_back(c.id);
    // The waiting reward, 7, leads. The unfinished ones follow by progress: 4 with 0.5, 3 with
    // 0.3, then 8 and 2 with 0, where priority 5 beats 0. The priority 9 of 5 does not lift it
    // above them, since the state is compared first.
    EXPECT_EQ(order, (std::vector<int64_t>{7, 4, 3, 8, 2, 5, 6}));
    // Index 4 is challenge 2. Its 9 of 10 was set to 0 before the ordering, or its 0.9 would have
    // put it ahead of 4.
    EXPECT_EQ(list.challenge_list[4].current_count, 0);
    EXPECT_EQ(list.challenge_list[2].current_count, 3);

    // The same goal kind orders by count.
    cChallengeInfoComparer comparer;
    // Id, state and progress are the same in both, so the target count alone decides, and 5 comes
    // before 50.
    auto small = challenge(9, State::NotClear, 27, 0, 5);
    auto large = challenge(9, State::NotClear, 27, 0, 50);
    EXPECT_EQ(comparer.compare(small, large), -1);
    EXPECT_EQ(comparer.compare(large, small), 1);
    EXPECT_EQ(comparer.Compare(small, large), -1);
    EXPECT_EQ(comparer.Compare(small, small), 0);
}

}  // namespace
}  // namespace Braxo::Network
