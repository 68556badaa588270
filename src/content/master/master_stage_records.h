// The master records of stages, their conditions and times, the play settings, enemies, bosses
// and gimmicks, and their data assets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "content/master/master_common.h"
#include "core/sound/bgm.h"
#include "engine/base/datetime.h"
#include "engine/reflect/type.h"

namespace Braxo::GM {

// The restriction of a stage condition: the unit tests, and the shot kinds it is limited to.
class cStageConditionUnitRestrict : public cRestrict {
    BRAXO_RECORD(cStageConditionUnitRestrict, cRestrict)
  public:
    std::vector<ePlayerShot> shot;
    eUnitId unitId{};

    bool IsShot(ePlayerShot kind) const;
    template <class Info>
    bool IsMatch(const Info& info) const {
        return IsMatchUnit(info) && IsShot(info.shotKind);
    }

    static void describe(Type<cStageConditionUnitRestrict>& type);
};

class cStageRequireUnitRestrict : public cRestrict {
    BRAXO_RECORD(cStageRequireUnitRestrict, cRestrict)
  public:
    template <class Info>
    bool IsMatch(const Info& info) const {
        return IsMatchUnit(info);
    }

    static void describe(Type<cStageRequireUnitRestrict>& type);
};

// A condition of a stage: its kind, its value, and the units it concerns.
class cStageConditionData {
  public:
    static constexpr int GenCoinBySkill = 1;
    static constexpr int GenCoinByWeakElement = 2;
    static constexpr int GenCoinBySameElement = 4;

    int64_t stageId = 0;
    eStageCondition condition{};
    double value = 0;
    cStageConditionUnitRestrict unitRestrict;

    template <class Info>
    bool IsGenCoin(const Info& info, bool isWeak, bool isSame, bool isSkill) const {
        if (!coinFlagsAllow(isWeak, isSame, isSkill)) return false;
        return unitRestrict.IsMatch(info);
    }
    bool coinFlagsAllow(bool isWeak, bool isSame, bool isSkill) const;

    static void describe(Type<cStageConditionData>& type);
};

// Typed views of the time fields: an empty or unreadable time gives zero, a date the minimal date.
class cStageHoursData {
  public:
    int64_t stageId = 0;
    std::string _startTime, _endTime, _startDate, _endDate;

    TimeSpan startTime() const;
    void setStartTime(TimeSpan v);
    TimeSpan endTime() const;
    void setEndTime(TimeSpan v);
    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cStageHoursData>& type);
};

class cStageDateData {
  public:
    int64_t stageId = 0;
    eStageCategory category{};
    std::string _startDate, _endDate;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cStageDateData>& type);
};

class cStageTimesData {
  public:
    int64_t stageId = 0;
    int32_t limit = 0;
    std::string _startTime, _endTime, _startDate, _endDate;

    TimeSpan startTime() const;
    void setStartTime(TimeSpan v);
    TimeSpan endTime() const;
    void setEndTime(TimeSpan v);
    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cStageTimesData>& type);
};

class cStagePunitiveData {
  public:
    int64_t stageId = 0;
    eUnitId winUnitId{};
    std::string _startDate, _endDate;
    int32_t stageBanner = 0;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cStagePunitiveData>& type);
};

// The play settings of one difficulty. The scaling operations multiply in double precision, add
// 0.5 and cut toward zero.
class cSettingPlayData {
  public:
    eDifficulty difficulty{};
    float continueInvincibleTime = 0;
    float damageInvincibleTime = 0;
    float atkWeakDamageRate = 0;
    float atkResistDamageRate = 0;
    float dmgWeakDamageRate = 0;
    float dmgResistDamageRate = 0;
    float scrollOutDamage = 0;
    int32_t lifeOrbDefeatCount = 0;
    float lifeOrbDropProbability = 0;
    float lifeOrbRecoveryQuantity = 0;
    int32_t powerOrbDefeatCount = 0;
    float powerOrbDropProbability = 0;
    float powerOrbEffectTime = 0;
    float powerOrbReductionDownTime = 0;
    float enemyAttackCorrect = 0;
    float enemyLifeCorrect = 0;
    float bossAttackCorrect = 0;
    float bossLifeCorrect = 0;
    float enemyCoinCorrect = 0;
    float bossCoinCorrect = 0;
    float gimmickCoinCorrect = 0;
    float treasureCoinCorrect = 0;
    float supportDropRate = 0;
    float supportExpRate = 0;
    float supportCoinRate = 0;
    float supportAttackRate = 0;
    float supportDamageRate = 0;
    float supportBossTimeAdd = 0;
    float supportComboTimeRate = 0;

    static int64_t mulLongAndFloat(int64_t value, float factor);
    int64_t GetEnemyAttack(int64_t v) const { return mulLongAndFloat(v, enemyAttackCorrect); }
    int64_t GetEnemyLife(int64_t v) const { return mulLongAndFloat(v, enemyLifeCorrect); }
    int64_t GetBossAttack(int64_t v) const { return mulLongAndFloat(v, bossAttackCorrect); }
    int64_t GetBossLife(int64_t v) const { return mulLongAndFloat(v, bossLifeCorrect); }
    int64_t GetEnemyCoin(int64_t v) const { return mulLongAndFloat(v, enemyCoinCorrect); }
    int64_t GetBossCoin(int64_t v) const { return mulLongAndFloat(v, bossCoinCorrect); }
    int64_t GetGimmickCoin(int64_t v) const { return mulLongAndFloat(v, gimmickCoinCorrect); }
    int64_t GetTreasureCoin(int64_t v) const { return mulLongAndFloat(v, treasureCoinCorrect); }
    int64_t GetUnitAttack(int64_t v) const { return mulLongAndFloat(v, supportAttackRate); }
    int64_t GetCoin(int64_t v) const { return mulLongAndFloat(v, supportCoinRate); }

    static void describe(Type<cSettingPlayData>& type);
};

// Play values that nothing creates or reads; kept as the record the tables define.
class cPlaySetting {
  public:
    float receptContinueSec = 100;
    float invincibleContinueSec = 0.1f;
    float invincibleAfterDamageSec = 0.1f;
    float criticalAttackRate = 1.5f;
    float weakElmentAttackRate = 2;
    float strongElementAttackRate = 0.5f;
};

class cPlayerParam {
  public:
    eElement element{};
    eUnitClass playerClass{};
    float moveSpeed = 0;
    int64_t attack = 0;
    float shotInterval = 0;
    float criticalRate = 0;
    int64_t life = 0;
    float powerUpOfBoost1 = 0;
    float powerUpOfBoost2 = 0;
    float shotSpeedUpOfBoost = 0;
    float availTimeOfBoost = 0;
};

// Stage tuning values that nothing creates or reads.
class cStageSetting {
  public:
    float rateOfEnemyLife = 0, rateOfEnemyAttack = 0, rateOfBossLife = 0, rateOfBossAttack = 0,
          timeOfBossBattle = 0;
    int32_t useOfBomb = 0, useOfBoost = 0;
    float amountOfbullet = 0, amountRateOfDropCoin = 0, dropRateOfOrb = 0, entryRateOfEnemy = 0;
    bool isCounterShot = false;
    float damageRateOfCrushOut = 0, rateOfLifeOrbFromTreasure = 0, rateOfPowerOrbFromTreasure = 0,
          rateOfCoinFromTreasure = 0;
    int32_t amountOfCoinFromTreasure = 0, lifeOfGenerator = 0;
    float intervalGenerateSec = 0;
    int32_t amountOfGenerate = 0, amountOfCoinFromGenerator = 0;
};

// ---- stages

// One stage: identity, category, costs, rewards, result thresholds and music.
class cStageBaseData {
  public:
    int64_t stageId = 0;
    eDifficulty difficulty{};
    eMapId map{};
    eStageCategory category{};
    eStageType type{};
    int32_t chapter = 0;
    int32_t order = 0;
    int32_t next_chapter = 0;
    int32_t next_order = 0;
    eElementFlag advantageElement{};
    int32_t stamina = 0;
    int32_t staminaCleared = 0;
    int64_t userExp = 0;
    int64_t unitExp = 0;
    int64_t followerExp = 0;
    float bossLimitTime = 0;
    int64_t rewardId = 0;
    int64_t resultId = 0;
    int64_t dropId = 0;
    Sys::eBgmId bgmStage{};
    Sys::eBgmId bgmBoss{};
    std::string recommendation;
    int32_t _continue = 0;

    static void describe(Type<cStageBaseData>& type);
};

// The rank thresholds and reference values of a clear.
class cStageResultData {
  public:
    int64_t resultId = 0;
    int32_t rankValueS = 0;
    int32_t rankValueA = 0;
    int32_t rankValueB = 0;
    int32_t rankValueC = 0;
    int32_t bossClearTime = 0;
    int32_t getCoin = 0;
    int32_t comboCount = 0;
    int64_t score = 0;

    static void describe(Type<cStageResultData>& type);
};

class cStageRewardData {
  public:
    int64_t rewardId = 0;
    eRewardType type{};
    cRewardItem item;

    static void describe(Type<cStageRewardData>& type);
};

class cStageDropData {
  public:
    int64_t dropId = 0;
    cRewardItem item;
    float dropProbability = 0;
    int32_t dropLimit = 0;
    int32_t dropSourceId = 0;
    bool isDropSourceBoss = false;

    static void describe(Type<cStageDropData>& type);
};

class cStageRequireData {
  public:
    int64_t stageId = 0;
    eStageRequire require{};
    int32_t consumeCount = 0;
    eRarity rarity{};
    int32_t cost = 0;
    cStageRequireUnitRestrict unitRestrict;

    static void describe(Type<cStageRequireData>& type);
};

class cStageTreasureData {
  public:
    int64_t dropId = 0;
    cRewardItem item;
    float dropProbability = 0;
    int32_t dropLimit = 0;
    eTreasureType dropSource{};

    static void describe(Type<cStageTreasureData>& type);
};

class cStageRankingRewardData {
  public:
    int64_t stageId = 0;
    eRewardType type{};
    int64_t minValue = 0;
    int64_t maxValue = 0;
    cRewardItem item;

    static void describe(Type<cStageRankingRewardData>& type);
};

class cStageDailyData {
  public:
    int64_t stageId = 0;
    eDayOfWeekFlag dayOfWeekFlag{};

    static void describe(Type<cStageDailyData>& type);
};

class cStageRankingData {
  public:
    int64_t eventId = 0;
    int32_t bossLevel = 0;
    int64_t stageId = 0;
    int32_t rengokuKey = 0;
    int32_t point = 0;

    static void describe(Type<cStageRankingData>& type);
};

class cStageInfiniteTryData {
  public:
    int64_t eventId = 0;
    int32_t lapCount = 0;
    int32_t levelCorrect = 0;
    eDifficulty difficulty{};

    static void describe(Type<cStageInfiniteTryData>& type);
};

// ---- settings

// A gem pack: its store id and the price shown for it.
class cSettingPurchaseData {
  public:
    int32_t storeId = 0;
    int32_t price = 0;

    static void describe(Type<cSettingPurchaseData>& type);
};

// Gem costs of a continue, a stamina recovery and opening a daily stage.
class cSettingCostData {
  public:
    int32_t continuePlay = 0;
    int32_t recoverStamina = 0;
    int32_t openDailyStage = 0;

    static void describe(Type<cSettingCostData>& type);
};

// ---- enemies and bosses

// One enemy kind with its values at every level (index level - 1).
class cEnemyData {
  public:
    static constexpr int OPTION_SIZE = 16;
    static constexpr int LEVEL_SIZE = 250;
    eEnemyId enemyId{};
    eElement element{};
    eFamily family{};
    eEnemySize size{};
    float atkRate = 0;
    // The arrays are held by reference: a shallow copy shares them with its original.
    std::shared_ptr<std::vector<double>> option = std::make_shared<std::vector<double>>(OPTION_SIZE);
    std::shared_ptr<std::vector<int64_t>> life = std::make_shared<std::vector<int64_t>>(LEVEL_SIZE);
    std::shared_ptr<std::vector<int64_t>> attack = std::make_shared<std::vector<int64_t>>(LEVEL_SIZE);
    std::shared_ptr<std::vector<int64_t>> coin = std::make_shared<std::vector<int64_t>>(LEVEL_SIZE);
    int64_t score = 0;

    // The record of an enemy kind in the data itself (callers read it, never change it); the first
    // record when the kind is not in the data, none without the data.
    static std::shared_ptr<const cEnemyData> GetData(int id);
    // A member-wise copy: its own single values, and the same arrays as this record.
    std::shared_ptr<cEnemyData> ShallowCopy() const { return std::make_shared<cEnemyData>(*this); }

    static void describe(Type<cEnemyData>& type);
};

// One part of a boss with its values at every level (index level - 1).
class cBossData {
  public:
    static constexpr int ATKRATE_SIZE = 16;
    static constexpr int OPTION_SIZE = 16;
    static constexpr int LEVEL_SIZE = 250;
    eBossId bossId{};
    int32_t part = 0;
    eElement element{};
    eFamily family{};
    eEnemySize size{};
    std::vector<float> atkRate = std::vector<float>(ATKRATE_SIZE);
    std::vector<double> option = std::vector<double>(OPTION_SIZE);
    std::vector<int64_t> life = std::vector<int64_t>(LEVEL_SIZE);
    std::vector<int64_t> attack = std::vector<int64_t>(LEVEL_SIZE);
    std::vector<int64_t> coin = std::vector<int64_t>(LEVEL_SIZE);
    int64_t score = 0;

    // The part records of a boss kind in the data itself; the first record alone when the kind is
    // not in the data.
    static std::vector<std::shared_ptr<const cBossData>> GetData(int id);

    static void describe(Type<cBossData>& type);
};

class cGimmickRecord;
class soGimmickData;

// One gimmick kind and variant: fifteen values whose meaning the typed records give.
class cGimmickData {
  public:
    static constexpr int PARAM_SIZE = 15;

    eGimmickId gimmickId{};
    int32_t sno = 0;
    std::vector<int64_t> param = std::vector<int64_t>(PARAM_SIZE);
    int64_t score = 0;

    cGimmickData() = default;
    cGimmickData(eGimmickId id, int32_t serial, int64_t scoreValue)
        : gimmickId(id), sno(serial), score(scoreValue) {}

    // Integer readers take the low 32 bits; times and rates are kept in hundredths.
    int64_t raw(int index) const;
    int32_t GetInt(int index) const { return static_cast<int32_t>(raw(index)); }
    eElement GetElement(int index) const { return static_cast<eElement>(GetInt(index)); }
    eEnemyId GetEnemyId(int index) const { return static_cast<eEnemyId>(GetInt(index)); }
    int32_t GetCount(int index) const { return GetInt(index); }
    int32_t GetShootPattern(int index) const { return GetInt(index); }
    float GetAngle(int index) const { return static_cast<float>(raw(index)); }
    float GetRange(int index) const { return static_cast<float>(raw(index)); }
    float GetSpeed(int index) const { return static_cast<float>(raw(index)); }
    float GetTime(int index) const { return static_cast<float>(raw(index)) / 100.0f; }
    float GetRate(int index) const { return static_cast<float>(raw(index)) / 100.0f; }
    int64_t GetAttack(int index) const { return raw(index); }
    int64_t GetLife(int index) const { return raw(index); }
    int64_t GetCoin(int index) const { return raw(index); }
    int64_t GetScore(int index) const { return raw(index); }

    // The typed record of a gimmick variant (its first variant when the serial is unknown); none
    // for an id outside the twenty kinds or without the data. The table is read once and kept.
    static std::shared_ptr<cGimmickRecord> GetData(eGimmickId gimmickId, int sno);

  private:
    // The gimmick table, read on the first look-up and kept for the process.
    static std::shared_ptr<const soGimmickData> s_data;

  public:
    static void describe(Type<cGimmickData>& type);
};

// ---- the data assets

// The boss parts, sorted by boss id, the parts of a boss together.
class soBossData {
  public:
    std::vector<cBossData> data;

    static void describe(Type<soBossData>& type);
};

// The enemy kinds, sorted by enemy id.
class soEnemyData {
  public:
    std::vector<cEnemyData> data;

    static void describe(Type<soEnemyData>& type);
};

class soGimmickData {
  public:
    std::vector<cGimmickData> data;

    static void describe(Type<soGimmickData>& type);
};

class soSettingData {
  public:
    std::vector<cSettingPlayData> play;
    std::vector<cSettingPurchaseData> purchase;
    cSettingCostData cost;

    static void describe(Type<soSettingData>& type);
};

// The stage data asset: fifteen arrays, of which the client reads the first three and conditions.
class soStageData {
  public:
    std::vector<cStageBaseData> stage;
    std::vector<cStageResultData> result;
    std::vector<cStageRewardData> reward;
    std::vector<cStageDropData> drop;
    std::vector<cStageRequireData> require;
    std::vector<cStageConditionData> condition;
    std::vector<cStageTreasureData> treasure;
    std::vector<cStageRankingRewardData> rankingReward;
    std::vector<cStageDailyData> daily;
    std::vector<cStageHoursData> hours;
    std::vector<cStageDateData> date;
    std::vector<cStageTimesData> times;
    std::vector<cStagePunitiveData> punitive;
    std::vector<cStageRankingData> ranking;
    std::vector<cStageInfiniteTryData> infiniteTry;

    static void describe(Type<soStageData>& type);
};

}  // namespace Braxo::GM
