// The session state's play: the party, the support items taken in, the boss time limit, and the
// day the ranking reward was received.
#include "server/global_value.h"

#include "content/master/master_records.h"
#include "content/master/stage_data.h"
#include "core/local_value.h"
#include "server/network_listener_manager.h"
#include "server/records/battle_params.h"
#include "server/records/unit_records.h"
#include "server/server_time.h"

namespace Braxo::Sys {
namespace {

constexpr int kSupportItemCategory = 4;  // ConsumerGoods
constexpr float kDefaultBossLimitTime = 90;

}  // namespace

void cGlobalValue::setPartyId(int v) {
    if (v < 0 || !partyList || v >= static_cast<int>(partyList->party_list.size())) return;
    cLocalValue::setPartyId(v);
}

std::optional<std::vector<int>> cGlobalValue::GetCurrentPartyUnitId() {
    if (m_stageId == TEST_STAGE_ID) return std::vector<int>{testUnitId};
    if (!partyList) return std::nullopt;
    const auto& parties = partyList->party_list;
    if (parties.empty()) return std::nullopt;
    // The stored index is checked here too: an index beyond the list reads as the first party.
    int index = PartyId();
    if (index < 0 || index >= static_cast<int>(parties.size())) index = 0;
    std::vector<int> ids;
    for (int slot = 0; slot < Network::cPartyInfo::kSlotCount; ++slot) {
        const int64_t id = parties[static_cast<size_t>(index)].GetUnitId(slot);
        if (id > 0) ids.push_back(static_cast<int>(id));
    }
    return ids;
}

bool cGlobalValue::isUseSupportItem(GM::eConsumeItem item) const {
    if (!consumeItemList) return false;
    for (const auto& entry : *consumeItemList)
        if (static_cast<int>(entry.item_category) == kSupportItemCategory &&
            entry.item_id == static_cast<int64_t>(item))
            return true;
    return false;
}

bool cGlobalValue::checkReceivedReward() {
    if (m_receivedRewardTime.empty()) return false;
    if (m_receivedRewardTime == mbServerTimeManager::getCurrentDay()) return true;
    Network::cNetworkListenerManager::ReceiveRankingReward(nullptr);
    m_receivedRewardTime.clear();
    return false;
}

float cGlobalValue::bossLimitTime() {
    float limit = m_stage ? m_stage->bossLimitTime : kDefaultBossLimitTime;
    if (isUseSupportItem04())
        if (auto set = settingPlayData()) limit += set->supportBossTimeAdd;
    return limit;
}

}  // namespace Braxo::Sys
