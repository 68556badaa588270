// The master-data records: plain records with public fields that the bake writes as data assets,
// one asset a kind, and the data-asset classes that hold their arrays in authored order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "core/sound/bgm.h"
#include "engine/base/datetime.h"
#include "engine/reflect/type.h"

namespace Braxo::GM {

inline constexpr int THRESHOLD_SIZE = 5;
inline constexpr int REWARD_SIZE = 8;

class cGmConst {
  public:
    static constexpr int EnemyLevelMin = 1;
    static constexpr int EnemyLevelMax = 250;
    static constexpr int EnemyLevelSize = 250;
    static constexpr int PARTY_MAX_NUM = 4;
};

// One reward: an item of a category, a count, and an option whose meaning the category gives.
class cRewardItem {
  public:
    eItemCategory category{};
    int64_t id = 0;
    int32_t count = 0;
    int64_t option = 0;

    static void describe(Type<cRewardItem>& type);
};

// Which units a condition, requirement or piece of equipment concerns: bit k of a word allows
// the value k of its enumeration, and a word with every bit set (the default) allows everything.
class cRestrict {
  public:
    static constexpr int32_t ALL = -1;

    int32_t classFlag = ALL;
    int32_t elementFlag = ALL;
    int32_t genderFlag = ALL;
    int32_t familyFlag = ALL;
    int32_t rarityFlag = ALL;

    bool IsClass(int value) const { return hasBit(classFlag, value); }
    bool IsElement(int value) const { return hasBit(elementFlag, value); }
    bool IsGender(int value) const { return hasBit(genderFlag, value); }
    bool IsFamily(int value) const { return hasBit(familyFlag, value); }
    bool IsRarity(int value) const { return hasBit(rarityFlag, value); }

    // The five tests on a unit's battle record (anything with element, playerClass, rarity, family
    // and gender).
    template <class Info>
    bool IsMatchUnit(const Info& info) const {
        return IsElement(static_cast<int>(info.element)) && IsClass(static_cast<int>(info.playerClass)) &&
               IsRarity(static_cast<int>(info.rarity)) && IsFamily(static_cast<int>(info.family)) &&
               IsGender(static_cast<int>(info.gender));
    }

    static void describe(Type<cRestrict>& type);

  private:
    static bool hasBit(int32_t word, int value) {
        return value >= 0 && value < 32 && ((static_cast<uint32_t>(word) >> value) & 1u) != 0;
    }
};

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

class cEquipUnitRestrict : public cRestrict {
    BRAXO_RECORD(cEquipUnitRestrict, cRestrict)
  public:
    eUnitId unitId{};

    bool IsUnitId(int) const { return true; }

    static void describe(Type<cEquipUnitRestrict>& type);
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
    std::vector<double> option = std::vector<double>(OPTION_SIZE);
    std::vector<int64_t> life = std::vector<int64_t>(LEVEL_SIZE);
    std::vector<int64_t> attack = std::vector<int64_t>(LEVEL_SIZE);
    std::vector<int64_t> coin = std::vector<int64_t>(LEVEL_SIZE);
    int64_t score = 0;

    // The record of an enemy kind in the data itself (callers read it, never change it); the first
    // record when the kind is not in the data, none without the data.
    static std::shared_ptr<const cEnemyData> GetData(int id);
    // A member-wise copy that may be changed without touching the data. The records hold their
    // arrays by value, so the copy carries arrays of its own.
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

// ---- units

class sActionSkill {
  public:
    eActionSkill skill{};
    int32_t level = 0;

    static void describe(Type<sActionSkill>& type);
};

class sPassiveSkill {
  public:
    ePassiveSkill skill{};
    int32_t level = 0;

    static void describe(Type<sPassiveSkill>& type);
};

// One unit kind: its attributes, shot, bomb and skills.
class cUnitBaseData {
  public:
    eUnitId unitId{};
    eRarity rarity{};
    eElement element{};
    eUnitGender gender{};
    eUnitClass class_{};
    eFamily family{};
    int64_t evolveId = 0;
    float moveSpeed = 0;
    ePlayerShot shotType{};
    float shotInterval = 0;
    eBombId bomb{};
    std::vector<eSpecialSpec> specialSpec;
    sActionSkill actionSkill;
    std::vector<sPassiveSkill> passiveSkill;
    int32_t skillExp = 0;

    static void describe(Type<cUnitBaseData>& type);
};

// A unit's values at one level step of one rarity.
class cUnitParamData {
  public:
    eUnitId unitId{};
    eRarity rarity{};
    int32_t level = 0;
    int32_t cost = 0;
    int64_t attack = 0;
    int64_t life = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float coolDownTime = 0;
    float bombRecovery = 0;
    float scorePoint = 0;

    static void describe(Type<cUnitParamData>& type);
};

class cUnitEquipData {
  public:
    static constexpr int SLOT_SIZE = 6;
    eUnitId unitId{};
    int32_t overLimit = 0;
    int32_t rarityUp = 0;
    eRarity rarity{};
    std::vector<eAccessoryId> slot = std::vector<eAccessoryId>(SLOT_SIZE);

    static void describe(Type<cUnitEquipData>& type);
};

class cUnitGradeData {
  public:
    eUnitId unitId{};
    int32_t grade = 0;
    float attack = 0;
    float life = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float coolDownTime = 0;
    float bombRecovery = 0;
    float scorePoint = 0;

    static void describe(Type<cUnitGradeData>& type);
};

class cUnitOverlimitData {
  public:
    eUnitId unitId{};
    eRarity rarity{};
    int32_t overlimit = 0;
    int32_t maxLevel = 0;
    int32_t shotLevel = 0;
    std::vector<cRewardItem> cost;

    static void describe(Type<cUnitOverlimitData>& type);
};

// A unit's values at a level, between two level steps.
class cUnitParameter {
  public:
    int64_t attack = 0;
    int64_t life = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float coolDownTime = 0;
    float bombRecovery = 0;
    float scorePoint = 0;

    static void describe(Type<cUnitParameter>& type);
};

// ---- items, skills, accessories and catalogues

class cConsumeItemData {
  public:
    eConsumeItem id{};
    int64_t price = 0;
    eRarity rarity{};
    eElement element{};
    int64_t param = 0;
    std::string _limitDate;

    DateTime limitDate() const;
    void setLimitDate(DateTime v);

    static void describe(Type<cConsumeItemData>& type);
};

class cMaterialItemData {
  public:
    eMaterialItem id{};
    int64_t price = 0;
    int32_t count = 0;
    int64_t exp = 0;
    eRarity rarity{};

    static void describe(Type<cMaterialItemData>& type);
};

class cSlateItemData {
  public:
    int64_t id = 0;
    int32_t count = 0;
    eRarity rarity{};
    std::string _limitDate;

    DateTime limitDate() const;
    void setLimitDate(DateTime v);

    static void describe(Type<cSlateItemData>& type);
};

class cEventItemData {
  public:
    eEventItem id{};
    int32_t point = 0;

    static void describe(Type<cEventItemData>& type);
};

// A passive skill of a unit: its effect type, values and priority.
class cPassiveSkillData {
  public:
    eUnitId unitId{};
    ePassiveSkill skillId{};
    ePassiveSkill typeId{};
    double baseEffect = 0;
    double maxEffect = 0;
    eEffectPriority effectPriority{};

    static void describe(Type<cPassiveSkillData>& type);
};

class cSpecialSpecData {
  public:
    eSpecialSpec specId{};
    eSpecialSpec typeId{};
    eEffectPriority effectPriority{};

    static void describe(Type<cSpecialSpecData>& type);
};

// An action skill of a unit at one level.
class cActionSkillData {
  public:
    static constexpr int ACTIONSKILL_PARAM_SIZE = 15;
    eActionSkill skillId{};
    eUnitId unitId{};
    int32_t level = 0;
    float restartShotTime = 0;
    float coolDownTime = 0;
    float power = 0;
    std::vector<float> param = std::vector<float>(ACTIONSKILL_PARAM_SIZE);
    int32_t needToNext = 0;

    static void describe(Type<cActionSkillData>& type);
};

class cBombData {
  public:
    static constexpr int PARAM_SIZE = 4;
    eUnitId unitId{};
    eBombId bombId{};
    float power = 0;
    std::vector<float> param = std::vector<float>(PARAM_SIZE);

    static void describe(Type<cBombData>& type);
};

class cPartySkillData {
  public:
    ePartySkill skillId{};
    double baseEffect = 0;
    double maxEffect = 0;

    static void describe(Type<cPartySkillData>& type);
};

class cCustomSkillData {
  public:
    eCustomSkillType type{};
    eCustomSkillGrade grade{};
    float minValue = 0;
    float maxValue = 0;
    float unitValue = 0;
    float fixValue = 0;

    static void describe(Type<cCustomSkillData>& type);
};

// An accessory: its values, the units that may wear it and what making it takes.
class cAccessoryBaseData {
  public:
    eAccessoryId accessoryId{};
    eAccessoryCategory category{};
    eRarity rarity{};
    int64_t attack = 0;
    int64_t life = 0;
    float scorePoint = 0;
    cEquipUnitRestrict unitRestrict;
    int32_t price = 0;
    int64_t creatingCoin = 0;
    eAccessoryEffect effect{};
    double effectValue = 0;
    std::vector<cRewardItem> materials;

    static void describe(Type<cAccessoryBaseData>& type);
};

class cSpriteBaseData {
  public:
    eSprite spriteId{};
    eSpriteType type{};
    eRarity rarity{};
    int64_t value = 0;
    int64_t value2 = 0;
    int32_t targetRarityFlag = 0;
    int32_t effectElementFlag = 0;
    eUnitId targetUnit{};
    std::string _limitDate;

    DateTime limitDate() const;
    void setLimitDate(DateTime v);

    static void describe(Type<cSpriteBaseData>& type);
};

class cSpriteCostData {
  public:
    eSprite spriteId{};
    int32_t level = 0;
    int64_t coin = 0;

    static void describe(Type<cSpriteCostData>& type);
};

class cRuneComposeData {
  public:
    eConsumeItem sourceItem{};
    int32_t sourceCount = 0;
    eConsumeItem resultItem{};
    int64_t coin = 0;

    static void describe(Type<cRuneComposeData>& type);
};

class cCardExchangeData {
  public:
    eConsumeItem cardId{};
    cRewardItem item;

    static void describe(Type<cCardExchangeData>& type);
};

class cExchangeShopData {
  public:
    int64_t shop = 0;
    int64_t eventId = 0;
    int32_t order = 0;
    int32_t point = 0;
    int32_t sourceTag = 0;
    int32_t exchangeTag = 0;
    std::string _startDate;
    std::string _endDate;
    int32_t possibleCount = 0;
    int64_t requireShop = 0;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cExchangeShopData>& type);
};

class cExchangeItemData {
  public:
    int32_t tag = 0;
    cRewardItem item;

    static void describe(Type<cExchangeItemData>& type);
};

class cFollowerData {
  public:
    int64_t followerId = 0;
    eRarity rarity{};
    eElement element{};
    eFamily family{};
    int64_t baseAttack = 0;
    int64_t maxAttack = 0;
    int64_t baseLife = 0;
    int64_t maxLife = 0;
    float criticalRate = 0;
    int64_t shotInterval = 0;

    static void describe(Type<cFollowerData>& type);
};

class sUserExpData {
  public:
    int64_t exp = 0;
    int32_t stamina = 0;
    int32_t partyCost = 0;

    static void describe(Type<sUserExpData>& type);
};

class cUnitExpData {
  public:
    std::vector<int64_t> exp = std::vector<int64_t>(10);

    static void describe(Type<cUnitExpData>& type);
};

class cSkillExpData {
  public:
    std::vector<int64_t> exp = std::vector<int64_t>(10);

    static void describe(Type<cSkillExpData>& type);
};

class sFollowerExpData {
  public:
    int64_t exp = 0;
    int64_t compExp = 0;

    static void describe(Type<sFollowerExpData>& type);
};

class sAccessoryExpData {
  public:
    int64_t exp = 0;

    static void describe(Type<sAccessoryExpData>& type);
};

class cGachaInfoData {
  public:
    static constexpr int RESET_TIME_SIZE = 5;
    static constexpr int RARITY_PROBABILITY_SIZE = 6;
    int64_t gachaId = 0;
    eGachaType gachaType{};
    std::string assetBundleName;
    std::string _startDate;
    std::string _endDate;
    std::vector<std::string> _resetTime;
    int32_t coin = 0;
    int32_t gachaPrice1 = 0;
    int32_t firstDiscount1 = 0;
    int32_t gachaPrice11 = 0;
    int32_t firstDiscount11 = 0;
    int64_t ticketId = 0;
    int32_t timesLimited = 0;
    std::vector<float> rarityProbability = std::vector<float>(RARITY_PROBABILITY_SIZE);

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    // Five time spans; missing or unreadable texts give zero.
    std::vector<TimeSpan> resetTime() const;
    void setResetTime(const std::vector<TimeSpan>& spans);

    static void describe(Type<cGachaInfoData>& type);
};

class cGachaItemData {
  public:
    int64_t gachaId = 0;
    cRewardItem item;
    int32_t weight = 0;
    int32_t bestBargain = 0;
    std::string start_date;

    static void describe(Type<cGachaItemData>& type);
};

class cShopItemData {
  public:
    int32_t group = 0;
    eItemCategory item_category{};
    int64_t item_id = 0;
    std::string product_id;
    int32_t min = 0;
    int32_t max = 0;
    int32_t limit = 0;
    int32_t coin = 0;
    int32_t gem = 0;
    int32_t price_android = 0;
    int32_t price_ios = 0;
    double price_usd = 0;
    int64_t campaign_id = 0;
    int64_t campaign_set_id = 0;
    int32_t disable = 0;

    static void describe(Type<cShopItemData>& type);
};

class cShopInfoData {
  public:
    eShop shop_id{};
    int32_t discount = 0;
    int32_t shuffle_cost = 0;
    int32_t shuffle_cost_add = 0;
    int32_t shuffle_cost_max = 0;
    int32_t group_a = 0;
    int32_t group_b = 0;
    int32_t group_c = 0;
    int32_t campaign_id = 0;
    std::string start_date;
    std::string end_date;
    std::string start_time;
    std::string end_time;
    int32_t special_1 = 0;
    int32_t special_frame_1 = 0;
    int32_t special_2 = 0;
    int32_t special_frame_2 = 0;
    int32_t special_3 = 0;
    int32_t special_frame_3 = 0;

    static void describe(Type<cShopInfoData>& type);
};

class cShopCampaignSetData {
  public:
    int64_t campaign_set_id = 0;
    eItemCategory item_category{};
    int64_t item_id = 0;
    int32_t count = 0;

    static void describe(Type<cShopCampaignSetData>& type);
};

class cLoginBonusInfoData {
  public:
    int64_t bonusId = 0;
    eLoginBonusType type{};
    std::string _startDate;
    std::string _endDate;
    int32_t priority = 0;
    int64_t name = 0;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cLoginBonusInfoData>& type);
};

class cLoginBonusItemData {
  public:
    int64_t bonusId = 0;
    int32_t bonusType = 0;
    int32_t loginIdx = 0;
    std::vector<cRewardItem> item;

    static void describe(Type<cLoginBonusItemData>& type);
};

class cHomeBannerData {
  public:
    int64_t bannerId = 0;
    std::string _startDate;
    std::string _endDate;
    std::string accessLocate;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cHomeBannerData>& type);
};

class cChallengeListData {
  public:
    eChallengeId challengeId{};
    eChallengeType challengeType{};
    eStageCategory stageCategory{};
    eDifficulty difficulty{};
    int64_t stageId = 0;
    eBossId bossId{};
    eUnitId unitId{};
    eAccessoryId accessoryId{};
    eRarity rarity{};
    eElement element{};
    int64_t priority = 0;

    static void describe(Type<cChallengeListData>& type);
};

class cChallengeListDateData {
  public:
    eChallengeId challengeId{};
    std::string _startDate;
    std::string _endDate;
    eChallengeType challengeType{};
    eStageCategory stageCategory{};
    eDifficulty difficulty{};
    int64_t stageId = 0;
    eBossId bossId{};
    eUnitId unitId{};
    eAccessoryId accessoryId{};
    eRarity rarity{};
    eElement element{};
    int64_t eventId = 0;
    int64_t priority = 0;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cChallengeListDateData>& type);
};

class cChallengeRewardData {
  public:
    eChallengeId challengeId{};
    int64_t count = 0;
    cRewardItem item;

    static void describe(Type<cChallengeRewardData>& type);
};

class cWeeklyRankingData {
  public:
    int64_t rankingId = 0;
    std::string _startDate;
    std::string _endDate;

    DateTime startDate() const;
    void setStartDate(DateTime v);
    DateTime endDate() const;
    void setEndDate(DateTime v);

    static void describe(Type<cWeeklyRankingData>& type);
};

class cWeeklyRankingRewardData {
  public:
    int64_t rankingId = 0;
    eWeeklyRankingRewardType type{};
    int64_t minValue = 0;
    int64_t maxValue = 0;
    cRewardItem item;

    static void describe(Type<cWeeklyRankingRewardData>& type);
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

// ---- the data assets, one a kind

// The accessory data asset.
class soAccessoryData {
  public:
    std::vector<cAccessoryBaseData> data;

    static void describe(Type<soAccessoryData>& type);
};

class soActionSkillData {
  public:
    std::vector<cActionSkillData> data;

    static void describe(Type<soActionSkillData>& type);
};

class soBombData {
  public:
    std::vector<cBombData> data;

    static void describe(Type<soBombData>& type);
};

// The boss parts, sorted by boss id, the parts of a boss together.
class soBossData {
  public:
    std::vector<cBossData> data;

    static void describe(Type<soBossData>& type);
};

class soCardData {
  public:
    std::vector<cCardExchangeData> exchange;

    static void describe(Type<soCardData>& type);
};

class soChallengeData {
  public:
    std::vector<cChallengeListData> normal;
    std::vector<cChallengeListData> daily;
    std::vector<cChallengeListDateData> hours;
    std::vector<cChallengeListDateData> date;
    std::vector<cChallengeRewardData> reward;

    static void describe(Type<soChallengeData>& type);
};

class soCustomSkillData {
  public:
    std::vector<cCustomSkillData> data;

    static void describe(Type<soCustomSkillData>& type);
};

// The enemy kinds, sorted by enemy id.
class soEnemyData {
  public:
    std::vector<cEnemyData> data;

    static void describe(Type<soEnemyData>& type);
};

class soExchangeData {
  public:
    std::vector<cExchangeShopData> shop;
    std::vector<cExchangeItemData> item;

    static void describe(Type<soExchangeData>& type);
};

class soExpTableData {
  public:
    std::vector<sUserExpData> user;
    std::vector<cUnitExpData> unit;
    std::vector<cSkillExpData> skill;
    std::vector<sFollowerExpData> follower;
    std::vector<sAccessoryExpData> accessory;

    static void describe(Type<soExpTableData>& type);
};

class soFollowerData {
  public:
    std::vector<cFollowerData> follower;

    static void describe(Type<soFollowerData>& type);
};

class soGachaData {
  public:
    std::vector<cGachaItemData> item;
    std::vector<cGachaInfoData> info;

    static void describe(Type<soGachaData>& type);
};

class soGimmickData {
  public:
    std::vector<cGimmickData> data;

    static void describe(Type<soGimmickData>& type);
};

class soHomeBannerData {
  public:
    std::vector<cHomeBannerData> data;

    static void describe(Type<soHomeBannerData>& type);
};

class soItemData {
  public:
    std::vector<cConsumeItemData> consumeItem;
    std::vector<cMaterialItemData> materialItem;
    std::vector<cSlateItemData> slateItem;
    std::vector<cEventItemData> eventItem;

    static void describe(Type<soItemData>& type);
};

class soLoginBonusData {
  public:
    std::vector<cLoginBonusItemData> item;
    std::vector<cLoginBonusInfoData> info;

    static void describe(Type<soLoginBonusData>& type);
};

class soPartySkillData {
  public:
    std::vector<cPartySkillData> data;

    static void describe(Type<soPartySkillData>& type);
};

class soPassiveSkillData {
  public:
    std::vector<cPassiveSkillData> data;

    static void describe(Type<soPassiveSkillData>& type);
};

class soRuneData {
  public:
    std::vector<cRuneComposeData> comp;

    static void describe(Type<soRuneData>& type);
};

class soSettingData {
  public:
    std::vector<cSettingPlayData> play;
    std::vector<cSettingPurchaseData> purchase;
    cSettingCostData cost;

    static void describe(Type<soSettingData>& type);
};

class soShopData {
  public:
    std::vector<cShopItemData> item;
    std::vector<cShopCampaignSetData> campaign;
    std::vector<cShopInfoData> info;

    static void describe(Type<soShopData>& type);
};

class soSpecialSpecData {
  public:
    std::vector<cSpecialSpecData> data;

    static void describe(Type<soSpecialSpecData>& type);
};

class soSpriteData {
  public:
    std::vector<cSpriteBaseData> data;
    std::vector<cSpriteCostData> cost;

    static void describe(Type<soSpriteData>& type);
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

class soUnitData {
  public:
    std::vector<cUnitBaseData> unitBase;
    std::vector<cUnitParamData> unitParam;
    std::vector<cUnitEquipData> unitEquip;
    std::vector<cUnitGradeData> unitGrade;
    std::vector<cUnitOverlimitData> unitOverlimit;

    static void describe(Type<soUnitData>& type);
};

class soWeeklyRankingData {
  public:
    std::vector<cWeeklyRankingData> data;
    std::vector<cWeeklyRankingRewardData> reward;

    static void describe(Type<soWeeklyRankingData>& type);
};

}  // namespace Braxo::GM
