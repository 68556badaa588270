#include "screens/quests/view_result.h"

namespace Braxo::View {

void mbView_Result::describe(Type<mbView_Result>&) {}

void mbView_Result::SetUnitGivenDamage(const std::vector<int64_t>& unitGivenDamageList) {
    m_UnitGivenDamage = unitGivenDamageList;
}

void mbView_Result::Set(float leftTime, int coin, int combo, GM::eResultRank rank, int64_t score,
                        int64_t getPoint, const std::optional<std::vector<Network::cItemInfo>>& dropItemList,
                        const std::optional<std::vector<Network::cItemInfo>>& treasureItemList) {
    m_LeftTime = leftTime;
    m_Coin = coin;
    m_Combo = combo;
    m_Rank = rank;
    m_Score = score;
    m_GetPoint = getPoint;
    m_DropItemList = dropItemList;
    m_TreasureItemList = treasureItemList;
}

}  // namespace Braxo::View
