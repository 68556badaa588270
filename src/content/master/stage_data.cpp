/*
 * Builds one stage's record by joining four tables of the stage asset, then rates play results
 * against it and writes its conditions into play settings. GetData loads the asset, stores it in
 * the shared static pointer that the find methods search, and copies the matching rows into a new
 * record. The rank methods turn time, coins and combo into points, where 100 means exactly the
 * base value, and compare them with the record's thresholds. ApplyCondition needs only the
 * finished record, not the asset.
 */
#include "content/master/stage_data.h"

#include "content/master/master_data.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace Braxo::GM {

std::shared_ptr<const soStageData> cStageData::s_asset;

std::shared_ptr<cStageData> cStageData::GetData(int64_t stageId) {
    std::shared_ptr<const soStageData> asset = loadMaster<soStageData>(RES_PATH);
    if (!asset) {
        Sys::cDebug::LogWarningFormat("cannot load {0}", RES_PATH);
        return nullptr;
    }
    // Must come before the lookups below, which search s_asset and not the local pointer. A failed
    // load returns earlier and so leaves the previous asset in place.
    s_asset = asset;
    const cStageBaseData* base = findBase(stageId);
    if (!base) {
        // Id 0 falls back to the first stage without an error; any other unknown id is logged
        // first.
        if (stageId != 0) Sys::cDebug::LogErrorFormat("cannot find stage:{0}", stageId);
        if (asset->stage.empty()) return nullptr;
        base = &asset->stage.front();
    }
    const cStageResultData* result = findResult(base->resultId);
    if (!result) {
        Sys::cDebug::LogErrorFormat("cannot find result:{0}", base->resultId);
        // Static, so that the pointer to it stays valid after this block; it is used only when the
        // result table has no rows at all.
        static const cStageResultData s_none;
        result = asset->result.empty() ? &s_none : &asset->result.front();
    }
    std::vector<const cStageRewardData*> rewards = findReward(base->rewardId);
    if (rewards.empty()) Sys::cDebug::LogErrorFormat("cannot find reward:{0}", base->rewardId);

    auto stage = std::make_shared<cStageData>();
    stage->stageId = base->stageId;
    stage->difficulty = base->difficulty;
    stage->category = base->category;
    stage->chapter = base->chapter;
    stage->order = base->order;
    stage->advantageElement = base->advantageElement;
    stage->stamina = base->stamina;
    stage->userExp = base->userExp;
    stage->unitExp = base->unitExp;
    stage->followerExp = base->followerExp;
    stage->bossLimitTime = base->bossLimitTime;
    stage->type = base->type;
    stage->map = base->map;
    stage->bgmStage = base->bgmStage;
    stage->bgmBoss = base->bgmBoss;
    stage->thresholdRankValue = {0, float(result->rankValueS), float(result->rankValueA),
                                 float(result->rankValueB), float(result->rankValueC)};
    stage->bossClearTimeBase = float(result->bossClearTime);
    stage->getCoinBase = float(result->getCoin);
    stage->comboCountBase = float(result->comboCount);
    for (const cStageRewardData* r : rewards) {
        // Type 1 goes to slot 0, type 2 to slot 1. Type 0 gives -1 and is skipped, as is a type
        // above REWARD_SIZE. If two rows share a type, the later one replaces the earlier.
        int slot = static_cast<int>(r->type) - 1;
        if (slot >= 0 && slot < REWARD_SIZE) stage->reward[static_cast<size_t>(slot)] = r->item;
    }
    for (const cStageConditionData& c : asset->condition) {
        if (c.stageId != base->stageId) continue;
        stage->condition.push_back(c);
        if (c.condition == eStageCondition::GenCoinCondition) stage->genCoinCondition.push_back(c);
    }
    return stage;
}

// Records already built stay usable, since they hold copies. Pointers from the find methods point
// into the asset and must not be used once its last owner lets go. Until the next successful
// GetData, the searches find nothing.
void cStageData::Release() {
    s_asset.reset();
}

const cStageBaseData* cStageData::findBase(int64_t id) {
    if (!s_asset) return nullptr;
    for (const cStageBaseData& record : s_asset->stage)
        if (record.stageId == id) return &record;
    return nullptr;
}

const cStageResultData* cStageData::findResult(int64_t id) {
    if (!s_asset) return nullptr;
    for (const cStageResultData& record : s_asset->result)
        if (record.resultId == id) return &record;
    return nullptr;
}

// Several rows may share one reward id, so all matches are returned in table order; the result is
// empty when there is no match or no asset.
std::vector<const cStageRewardData*> cStageData::findReward(int64_t id) {
    std::vector<const cStageRewardData*> out;
    if (s_asset)
        for (const cStageRewardData& record : s_asset->reward)
            if (record.rewardId == id) out.push_back(&record);
    return out;
}

std::vector<const cStageConditionData*> cStageData::findCondition(int64_t id) {
    std::vector<const cStageConditionData*> out;
    if (s_asset)
        for (const cStageConditionData& record : s_asset->condition)
            if (record.stageId == id) out.push_back(&record);
    return out;
}

std::vector<const cStageConditionData*> cStageData::findCondition(int64_t id, eStageCondition cond) {
    std::vector<const cStageConditionData*> out;
    for (const cStageConditionData* record : findCondition(id))
        if (record->condition == cond) out.push_back(record);
    return out;
}

// The base time is in hundredths of a second, so a clear in exactly that time scores 100.
float cStageData::timePoint(float timeSeconds) const {
    // A shorter time scores higher, with no upper limit: with a base of 6000, 60 seconds gives
    // 100, 120 seconds gives 50 and 30 seconds gives 200.
    return bossClearTimeBase / (timeSeconds * 100.0f) * 100.0f;
}

float cStageData::coinPoint(int64_t coin) const {
    return float(coin) / getCoinBase * 100.0f;
}

float cStageData::comboPoint(int64_t combo) const {
    return float(combo) / comboCountBase * 100.0f;
}

// Tests S first and returns the first threshold reached, so the thresholds are expected to fall
// from S to C. With 90, 70, 50 and 30, a point of 75 fails the first, passes the second and
// returns 2. A point equal to a threshold reaches it.
int cStageData::rankOf(float point) const {
    for (int k = 1; k <= 4; ++k)
        if (point >= thresholdRankValue[static_cast<size_t>(k)]) return k;
    return static_cast<int>(eResultRank::D);
}

// Ranks the plain average of the three points, so a high one makes up for a low one: 120, 90 and
// 60 average 90. The three single-value methods below each refresh only their own stored point and
// leave the others as they were.
int cStageData::GetRankOfStage(float time, int64_t coin, int64_t combo) {
    m_dtp = timePoint(time);
    m_gcp = coinPoint(coin);
    m_ccp = comboPoint(combo);
    return rankOf((m_dtp + m_gcp + m_ccp) / 3.0f);
}

int cStageData::GetRankOfBossClear(float time_sec) {
    m_dtp = timePoint(time_sec);
    return rankOf(m_dtp);
}

int cStageData::GetRankOfGetCoin(int64_t coin) {
    m_gcp = coinPoint(coin);
    return rankOf(m_gcp);
}

int cStageData::GetRankOfComboCount(int64_t combo) {
    m_ccp = comboPoint(combo);
    return rankOf(m_ccp);
}

// Each condition overwrites its setting and does not multiply it, so when two rows have the same
// kind, the later one counts. Settings without a matching condition keep the value the caller
// passed in.
void cStageData::ApplyCondition(cSettingPlayData& set) const {
    for (const cStageConditionData& c : condition) {
        auto f = static_cast<float>(c.value);
        // Counts are the value's integer part; a value out of range or not a number stays defined.
        const int32_t n = toInt(c.value);
        switch (c.condition) {
            case eStageCondition::EnemyAttackCorrect:
                set.enemyAttackCorrect = f;
                break;
            case eStageCondition::EnemyLifeCorrect:
                set.enemyLifeCorrect = f;
                break;
            case eStageCondition::BossAttackCorrect:
                set.bossAttackCorrect = f;
                break;
            case eStageCondition::BossLifeCorrect:
                set.bossLifeCorrect = f;
                break;
            case eStageCondition::EnemyCoinCorrect:
                set.enemyCoinCorrect = f;
                break;
            case eStageCondition::BossCoinCorrect:
                set.bossCoinCorrect = f;
                break;
            case eStageCondition::GimmickCoinCorrect:
                set.gimmickCoinCorrect = f;
                break;
            case eStageCondition::TreasureCoinCorrect:
                set.treasureCoinCorrect = f;
                break;
            case eStageCondition::LifeOrbDefeatCount:
                set.lifeOrbDefeatCount = n;
                break;
            case eStageCondition::LifeOrbDropProbability:
                set.lifeOrbDropProbability = f;
                break;
            case eStageCondition::PowerOrbDefeatCount:
                set.powerOrbDefeatCount = n;
                break;
            case eStageCondition::PowerOrbDropProbability:
                set.powerOrbDropProbability = f;
                break;
            // Kinds without a play setting, such as GenCoinCondition, change nothing here.
            default:
                break;
        }
    }
}

}  // namespace Braxo::GM
