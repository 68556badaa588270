// The result view: keeps the result of the battle that the battle hands over for its sequence.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/gm_enums.h"
#include "screens/framework/view_controller.h"
#include "server/records/item_records.h"

namespace Braxo::View {

class mbView_Result final : public mbView_Base {
    BRAXO_OBJECT(mbView_Result, mbView_Base)
  public:
    std::vector<int64_t> m_UnitGivenDamage;  // per party slot
    float m_LeftTime = 0;
    int m_Coin = 0;
    int m_Combo = 0;
    GM::eResultRank m_Rank = GM::eResultRank::None;
    int64_t m_Score = 0;
    int64_t m_GetPoint = 0;
    std::optional<std::vector<Network::cItemInfo>> m_DropItemList;
    std::optional<std::vector<Network::cItemInfo>> m_TreasureItemList;

    void SetUnitGivenDamage(const std::vector<int64_t>& unitGivenDamageList);
    void Set(float leftTime, int coin, int combo, GM::eResultRank rank, int64_t score, int64_t getPoint,
             const std::optional<std::vector<Network::cItemInfo>>& dropItemList,
             const std::optional<std::vector<Network::cItemInfo>>& treasureItemList);

    static void describe(Type<mbView_Result>& type);
};

}  // namespace Braxo::View
