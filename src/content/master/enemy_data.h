// Enemies, bosses and gimmicks at the level a stage gives them: the parameter records computed
// from the master data under the play settings of the current stage, and the typed gimmick
// records read from the generic one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/master/master_records.h"

namespace Braxo::GM {

inline constexpr std::string_view ENEMY_DATA_PATH = "Assets/ABResources/GameMaster/EnemyData.asset";
inline constexpr std::string_view BOSS_DATA_PATH = "Assets/ABResources/GameMaster/BossData.asset";
inline constexpr std::string_view GIMMICK_DATA_PATH = "Assets/ABResources/GameMaster/GimmickData.asset";

// A level clamped to the tables' 1 to 250.
int clampEnemyLevel(int level);

// What the current play gives every enemy: its play settings and whether the coin support item
// goes into it.
struct cSessionPlay {
    cSettingPlayData settings;
    bool coinSupport = false;
};

// The session state lives above this folder and names itself here when the program starts; until
// then an enemy gets the settings' defaults and no coin support.
void setSessionPlaySource(std::function<cSessionPlay()> source);
bool hasSessionPlaySource();

class cEnemyParam {
  public:
    cEnemyParam() = default;
    // Reads the session's play settings and whether the coin support item is used.
    cEnemyParam(eEnemyId id, int level);
    // The same with the settings given.
    cEnemyParam(eEnemyId id, int level, const cSettingPlayData& settings, bool coinSupport);

    eEnemyId id{};
    eElement element{};
    eFamily family{};
    int64_t attack = 0;
    int64_t life = 0;
    int32_t level = 0;
    int32_t coin = 0;
    std::vector<double> option;
    float atkRate = 0;
    int64_t score = 0;
    eEnemySize size{};
};

class cBossPartParam {
  public:
    int64_t attack = 0;
    int64_t life = 0;
    int32_t coin = 0;
    std::vector<double> option;
    std::vector<float> atkRate;
    int64_t score = 0;
};

class cBossParam {
  public:
    cBossParam() = default;
    cBossParam(eBossId id, int level);
    cBossParam(eBossId id, int level, const cSettingPlayData& settings, bool coinSupport);

    eBossId id{};
    eElement element{};
    eFamily family{};
    int32_t level = 0;
    int64_t lifeSum = 0;
    std::vector<cBossPartParam> part;
    eEnemySize size{};
};

// ---- the typed gimmick records, by gimmick id

class cGimmickRecord {
  public:
    virtual ~cGimmickRecord() = default;
    eGimmickId gimmickId{};
    int32_t sno = 0;
};

#define BRAXO_GIMMICK(Name, ...)                                \
    class cGimmickData_##Name final : public cGimmickRecord {   \
      public:                                                   \
        explicit cGimmickData_##Name(const cGimmickData& data); \
        __VA_ARGS__                                             \
    };

BRAXO_GIMMICK(Generator, float appearTiming = 0; float intervalTime = 0; eEnemyId enemyId{};
              int32_t count = 0; int64_t life = 0; int64_t coin = 0; int64_t score = 0;)
BRAXO_GIMMICK(DamageBarrier, eElement element{}; int64_t attack = 0; int64_t score = 0;)
BRAXO_GIMMICK(DamageFloor, eElement element{}; int64_t attack = 0; int64_t score = 0;)
BRAXO_GIMMICK(SlowMagicCircle, float time = 0; int64_t score = 0;)
BRAXO_GIMMICK(ShootingArrow, float sensorFirstDirection = 0; float sensorAngle = 0; float sensorRange = 0;
              float sensorTurnAngle = 0; float sensorTurnTime = 0; float attackStartTime = 0;
              float intervalTime = 0; int64_t attack = 0; eElement element{}; int32_t shootPattern = 0;
              int64_t score = 0;)
BRAXO_GIMMICK(Mine, float mineRange = 0; float burstTime = 0; int64_t attack = 0; eElement element{};
              int32_t shootPattern = 0; int64_t score = 0;)
BRAXO_GIMMICK(StealthMine, float mineRange = 0; float burstTime = 0; int64_t attack = 0; eElement element{};
              int32_t shootPattern = 0; int64_t score = 0;)
BRAXO_GIMMICK(ShootingLaser, float attackStartTime = 0; float laserAngle = 0; float laserLength = 0;
              float laserTurnAngle = 0; float laserTurnTime = 0; float intervalTime = 0; int64_t attack = 0;
              eElement element{}; int64_t score = 0;)
BRAXO_GIMMICK(Treasure, float unlockTime = 0; float itemDropRange = 0; int64_t coin = 0; int64_t score = 0;)
BRAXO_GIMMICK(Mimic, float unlockTime = 0; float standTime = 0; float moveSpeed = 0; int32_t count = 0;
              int32_t shootPattern = 0; int64_t score = 0;)
BRAXO_GIMMICK(Shield, int64_t life = 0; int32_t shieldCount = 0; float revolveRange = 0; float moveSpeed = 0;
              eElement element{};)
BRAXO_GIMMICK(ReflectBarrier, int64_t life = 0; eElement element{}; int64_t attack = 0;)
BRAXO_GIMMICK(SlowField, float fieldRange = 0;)
BRAXO_GIMMICK(PainTrail, float effectLength = 0; eElement element{}; int64_t attack = 0;)
BRAXO_GIMMICK(Drainage, float time = 0; float drainRange = 0;)
BRAXO_GIMMICK(Knockback, float time = 0; float distance = 0;)
BRAXO_GIMMICK(EnergyExplode, float range = 0; eElement element{}; int64_t attack = 0;)
BRAXO_GIMMICK(CloneMake, int32_t count = 0;)
BRAXO_GIMMICK(TombStoneMake, int64_t life = 0;)
BRAXO_GIMMICK(MineMake, float range = 0; float mineTime = 0; eElement element{}; int64_t attack = 0;
              int32_t shootPattern = 0;)

#undef BRAXO_GIMMICK

}  // namespace Braxo::GM
