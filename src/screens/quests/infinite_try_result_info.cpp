/*
 * Keeps one shared tally for a run of floors, with each Set call folding in one floor. Reset
 * replaces the whole object, so the run's drop list must be set after it, and a reference taken
 * from Instance() before a Reset no longer holds.
 */
#include "screens/quests/infinite_try_result_info.h"

namespace Braxo::View {

// The pointer starts empty; Instance or Reset creates the tally.
std::unique_ptr<cInfiniteTryResultInfo>& cInfiniteTryResultInfo::slot() {
    static std::unique_ptr<cInfiniteTryResultInfo> s_instance;
    return s_instance;
}

cInfiniteTryResultInfo& cInfiniteTryResultInfo::Instance() {
    auto& instance = slot();
    if (!instance) instance = std::make_unique<cInfiniteTryResultInfo>();
    return *instance;
}

void cInfiniteTryResultInfo::Reset() {
    slot() = std::make_unique<cInfiniteTryResultInfo>();
}

void cInfiniteTryResultInfo::SetAllDropList(std::vector<Network::cStageDropInfo> allDropList) {
    Instance().m_allDropList = std::move(allDropList);
}

std::vector<Network::cStageDropInfo> cInfiniteTryResultInfo::getStageDropList(int64_t stageId) const {
    std::vector<Network::cStageDropInfo> list;
    // An entry's drop_id is compared with the stage id, and one stage can match several entries.
    for (const auto& drop : m_allDropList)
        if (drop.drop_id == stageId) list.push_back(drop);
    return list;
}

// Held 2 plus 3 of the same category and id become one entry of 5; a new item is appended, so the
// order of first appearance stays. A missing list changes nothing.
void cInfiniteTryResultInfo::merge(std::vector<Network::cItemInfo>& into,
                                   const std::optional<std::vector<Network::cItemInfo>>& items) {
    if (!items) return;
    for (const auto& item : *items) {
        bool merged = false;
        for (auto& held : into) {
            if (held.item_category != item.item_category || held.item_id != item.item_id) continue;
            held.item_count += item.item_count;
            merged = true;
            break;
        }
        if (!merged) into.push_back(item);
    }
}

void cInfiniteTryResultInfo::Set(float leftTime, int coin, int combo, int64_t score,
                                 const std::optional<std::vector<Network::cItemInfo>>& dropList,
                                 const std::optional<std::vector<Network::cItemInfo>>& treasureList,
                                 const std::vector<int64_t>& unitGivenDamageList) {
    // Floors with coins 100 then 250 and combos 10 then 15 leave 250 coins and a combo of 25.
    auto& self = Instance();
    self.left_time += leftTime;
    self.coin = coin;
    self.combo += combo;
    self.score = score;
    merge(self.drop_item_list, dropList);
    merge(self.treasure_item_list, treasureList);
    // One value per roster slot; a longer list has no slot for the rest.
    for (size_t i = 0; i < unitGivenDamageList.size() && i < self.unit_damage_given.size(); ++i)
        self.unit_damage_given[i] += unitGivenDamageList[i];
}

// Always returns PARTY_UNIT_MAX values, with 0 for a slot that has no damage recorded.
std::vector<int64_t> cInfiniteTryResultInfo::UnitDamageGiven() {
    const auto& given = Instance().unit_damage_given;
    return {given.begin(), given.end()};
}

}  // namespace Braxo::View
