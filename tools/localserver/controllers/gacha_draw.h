// How the local server draws a gacha's prize: first the group (a unit rarity, or the other items)
// by the rates the catalogue shows, then a prize of that group by its weight.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace Braxo::Local {

inline constexpr int kGachaRarities = 7;
inline constexpr int kGachaItemGroup = 7;  // the group of prizes that are no unit
inline constexpr int kGachaGroups = 8;

struct GachaPrize {
    int group = kGachaItemGroup;  // unit rarity - 1, or the item group
    int64_t weight = 0;
};

// The chance of each group in percent, as the prize list shows it: the rarity probabilities of the
// groups that have prizes, the other items taking what is left of 100 (never for a ticket gacha),
// scaled so that they add up to 100.
inline std::array<double, kGachaGroups> gachaGroupRates(const std::array<float, kGachaRarities>& percent,
                                                        bool ticket, const std::vector<GachaPrize>& prizes) {
    std::array<bool, kGachaGroups> filled{};
    for (const auto& prize : prizes)
        if (prize.weight > 0 && prize.group >= 0 && prize.group < kGachaGroups) filled[prize.group] = true;
    std::array<double, kGachaGroups> rates{};
    double total = 0;
    for (int r = 0; r < kGachaRarities; ++r)
        if (percent[r] > 0 && filled[r]) {
            rates[r] = percent[r];
            total += percent[r];
        }
    if (!ticket && filled[kGachaItemGroup] && 100 - total > 0) {
        rates[kGachaItemGroup] = 100 - total;
        total = 100;
    }
    if (total > 0)
        for (double& rate : rates) rate = rate / total * 100;
    return rates;
}

// The index of the prize drawn; none (the size) when nothing can be drawn.
inline size_t pickGachaPrize(const std::vector<GachaPrize>& prizes,
                             const std::array<double, kGachaGroups>& rates, std::mt19937_64& random) {
    double sum = 0;
    for (double rate : rates) sum += rate;
    if (sum <= 0) return prizes.size();
    double roll = std::uniform_real_distribution<double>(0, sum)(random);
    int group = kGachaGroups - 1;
    for (int g = 0; g < kGachaGroups; ++g) {
        if (rates[g] <= 0) continue;
        if (roll < rates[g]) {
            group = g;
            break;
        }
        roll -= rates[g];
        group = g;
    }
    int64_t total = 0;
    for (const auto& prize : prizes)
        if (prize.group == group && prize.weight > 0) total += prize.weight;
    if (total <= 0) return prizes.size();
    int64_t pick = std::uniform_int_distribution<int64_t>(0, total - 1)(random);
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (prizes[i].group != group || prizes[i].weight <= 0) continue;
        if (pick < prizes[i].weight) return i;
        pick -= prizes[i].weight;
    }
    return prizes.size();
}

}  // namespace Braxo::Local
