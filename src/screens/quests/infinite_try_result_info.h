// The endless-floor tally: the floors of one battle set are played before a single stage end is
// sent, so this adds up their results and keeps the drop list of every floor of the run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "server/records/item_records.h"
#include "server/records/stage_records.h"

namespace Braxo::View {

class cInfiniteTryResultInfo final {
  public:
    static constexpr int PARTY_UNIT_MAX = 4;

    static cInfiniteTryResultInfo& Instance();
    // A new, empty tally: every successful stage start.
    static void Reset();
    // The whole run's drop list from the stage-start reply.
    static void SetAllDropList(std::vector<Network::cStageDropInfo> allDropList);
    // One floor: time left and combo add up, coins and score are replaced, drops and treasures
    // merge by category and id, damage adds up per roster slot.
    static void Set(float leftTime, int coin, int combo, int64_t score,
                    const std::optional<std::vector<Network::cItemInfo>>& dropList,
                    const std::optional<std::vector<Network::cItemInfo>>& treasureList,
                    const std::vector<int64_t>& unitGivenDamageList);

    // The run's drop entries of that floor's stage, in list order.
    std::vector<Network::cStageDropInfo> getStageDropList(int64_t stageId) const;

    static float LeftTime() { return Instance().left_time; }
    static int Coin() { return Instance().coin; }
    static int Combo() { return Instance().combo; }
    static int64_t Score() { return Instance().score; }
    static std::vector<int64_t> UnitDamageGiven();
    static std::vector<Network::cItemInfo> DropList() { return Instance().drop_item_list; }
    static std::vector<Network::cItemInfo> TreasureList() { return Instance().treasure_item_list; }

    float left_time = 0;
    int coin = 0;
    int combo = 0;
    int64_t score = 0;
    std::vector<Network::cItemInfo> drop_item_list;
    std::vector<Network::cItemInfo> treasure_item_list;
    std::array<int64_t, PARTY_UNIT_MAX> unit_damage_given{};
    std::vector<Network::cStageDropInfo> m_allDropList;

  private:
    static std::unique_ptr<cInfiniteTryResultInfo>& slot();
    static void merge(std::vector<Network::cItemInfo>& into,
                      const std::optional<std::vector<Network::cItemInfo>>& items);
};

}  // namespace Braxo::View
