// The stage record that the session and the battle build for one stage from the stage data
// asset: identity, time limit, map and music, the clear-rank thresholds, the rewards by type and
// the conditions, which it writes into a copy of the play settings.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "content/master/master_records.h"

namespace Braxo::GM {

class cStageData {
  public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "mstagedata";
    static constexpr std::string_view RES_PATH = "Assets/ABResources/GameMaster/StageData.asset";

    int64_t stageId = 0;
    eStageCategory category{};
    eStageType type{};
    int32_t chapter = 0;
    int32_t order = 0;
    eDifficulty difficulty{};
    eElementFlag advantageElement{};
    int64_t stamina = 0, userExp = 0, unitExp = 0, followerExp = 0;
    float bossLimitTime = 0;
    // Index 0 holds 0 and is never compared; 1 to 4 are the points of S, A, B and C.
    std::array<float, THRESHOLD_SIZE> thresholdRankValue{};
    float bossClearTimeBase = 0;
    float getCoinBase = 0;
    float comboCountBase = 0;
    // Slot = reward type - 1; empty slots have no reward.
    std::array<std::optional<cRewardItem>, REWARD_SIZE> reward{};
    std::vector<cStageConditionData> condition;
    std::vector<cStageConditionData> genCoinCondition;
    eMapId map{};
    Sys::eBgmId bgmStage{};
    Sys::eBgmId bgmBoss{};

    // The last computed points of time, coins and combo.
    float m_dtp = 0, m_gcp = 0, m_ccp = 0;

    // Builds the record of a stage; none without the data. An unknown stage stands in with the
    // table's first.
    static std::shared_ptr<cStageData> GetData(int64_t stageId);
    static void Release();
    static const cStageBaseData* findBase(int64_t id);
    static const cStageResultData* findResult(int64_t id);
    static std::vector<const cStageRewardData*> findReward(int64_t id);
    static std::vector<const cStageConditionData*> findCondition(int64_t id);
    static std::vector<const cStageConditionData*> findCondition(int64_t id, eStageCondition cond);

    int GetRankOfStage(float time, int64_t coin, int64_t combo);
    int GetRankOfBossClear(float time_sec);
    int GetRankOfGetCoin(int64_t coin);
    int GetRankOfComboCount(int64_t combo);
    void ApplyCondition(cSettingPlayData& set) const;

    // Coins come from every defeat, whatever the unit, target or attack.
    template <class Info, class Target, class Attack>
    bool IsGenCoin(const Info&, const Target&, Attack) const {
        return true;
    }
    template <class Info>
    bool IsGenCoin(const Info&, bool, bool, bool) const {
        return true;
    }

  private:
    float timePoint(float timeSeconds) const;
    float coinPoint(int64_t coin) const;
    float comboPoint(int64_t combo) const;
    int rankOf(float point) const;

    static std::shared_ptr<const soStageData> s_asset;  // the asset of the last GetData
};

}  // namespace Braxo::GM
