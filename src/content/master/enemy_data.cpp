/*
 * Finds the master records of enemies, bosses and gimmicks and turns them into values ready for
 * play. The enemy and boss parameters fetch their records by id, clamp the level, read the tables
 * for that level and pass the numbers through the play settings. A gimmick record is a row of
 * indexed values, which `cGimmickData::GetData` converts to the type belonging to its id. An
 * unknown enemy or boss falls back to the first record of its data, an unknown gimmick number to
 * the first record of the same gimmick. Enemy and boss data are asked for on each call, whereas
 * gimmick data are held in a static pointer.
 */
#include "content/master/enemy_data.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "core/debug.h"
#include "engine/base/format.h"

namespace Braxo::GM {

// Filled by the first successful `GetData` and held from then on; a failed load leaves it null, so
// the next call tries again.
std::shared_ptr<const soGimmickData> cGimmickData::s_data;

namespace {

// Levels count from 1, so level 1 reads element 0. A level past the end gives 0, and so does level
// 0, whose index -1 wraps to a huge unsigned number and fails the same test.
int64_t atLevel(const std::vector<int64_t>& values, int level) {
    size_t index = static_cast<size_t>(level - 1);
    return index < values.size() ? values[index] : 0;
}

// A record without this table counts as 0 at every level.
int64_t atLevel(const std::shared_ptr<std::vector<int64_t>>& values, int level) {
    return values ? atLevel(*values, level) : 0;
}

}  // namespace

int clampEnemyLevel(int level) {
    return std::clamp(level, cGmConst::EnemyLevelMin, cGmConst::EnemyLevelMax);
}

// The enemies are sorted by id: the scan stops at the first larger one. The record handed out is
// the one in the data, which it keeps alive.
std::shared_ptr<const cEnemyData> cEnemyData::GetData(int id) {
    auto data = loadMaster<soEnemyData>(ENEMY_DATA_PATH);
    if (!data) {
        Sys::cDebug::Assert(false, format("cannot load {0}", ENEMY_DATA_PATH));
        return nullptr;
    }
    for (const cEnemyData& record : data->data) {
        // Shares ownership of the whole data while pointing at one record inside it, so nothing is
        // copied and the record stays valid as long as the caller holds it.
        if (static_cast<int>(record.enemyId) == id) return {data, &record};
        if (static_cast<int>(record.enemyId) > id) break;
    }
    // An id that is not there gets the first enemy, so null means that the data failed to load or
    // are empty.
    if (data->data.empty()) return nullptr;
    return {data, &data->data.front()};
}

// A boss can have several records, one for each part, returned in data order. The scan therefore
// goes on after a match and stops at the first larger id, which needs the records sorted by boss
// id.
std::vector<std::shared_ptr<const cBossData>> cBossData::GetData(int id) {
    std::vector<std::shared_ptr<const cBossData>> parts;
    auto data = loadMaster<soBossData>(BOSS_DATA_PATH);
    if (!data) {
        Sys::cDebug::Assert(false, format("cannot load {0}", BOSS_DATA_PATH));
        return parts;
    }
    for (const cBossData& record : data->data) {
        int boss = static_cast<int>(record.bossId);
        if (boss == id) parts.emplace_back(data, &record);
        if (boss > id) break;
    }
    // An unknown boss becomes a single part made from the first record, whichever boss that
    // belongs to.
    if (parts.empty() && !data->data.empty()) parts.emplace_back(data, &data->data.front());
    return parts;
}

// The id stays the one asked for even when the record is the fallback. Without data only id and
// level are set and the other members keep their initial values.
cEnemyParam::cEnemyParam(eEnemyId enemy, int lv, const cSettingPlayData& settings, bool coinSupport) {
    id = enemy;
    std::shared_ptr<const cEnemyData> data = cEnemyData::GetData(static_cast<int>(enemy));
    level = clampEnemyLevel(lv);
    if (!data) return;
    element = data->element;
    family = data->family;
    size = data->size;
    attack = settings.GetEnemyAttack(atLevel(data->attack, level));
    life = settings.GetEnemyLife(atLevel(data->life, level));
    int64_t c = settings.GetEnemyCoin(atLevel(data->coin, level));
    // Coin support works on the amount already scaled for enemies, so the order of the two steps
    // matters. The sum is kept at 64 bits until both are done and narrowed afterwards.
    if (coinSupport) c = settings.GetCoin(c);
    coin = static_cast<int32_t>(c);
    // The option is optional in the record; without one the default option stays.
    if (data->option) option = *data->option;
    atkRate = data->atkRate;
    score = data->score;
}

// Element, family and size come from the first part and hold for the whole boss, while attack,
// life, coin, option, rate and score are kept for each part.
cBossParam::cBossParam(eBossId boss, int lv, const cSettingPlayData& settings, bool coinSupport) {
    id = boss;
    level = clampEnemyLevel(lv);
    std::vector<std::shared_ptr<const cBossData>> parts = cBossData::GetData(static_cast<int>(boss));
    if (parts.empty()) return;
    element = parts.front()->element;
    family = parts.front()->family;
    size = parts.front()->size;
    for (const auto& record : parts) {
        cBossPartParam p;
        p.attack = settings.GetBossAttack(atLevel(record->attack, level));
        p.life = settings.GetBossLife(atLevel(record->life, level));
        int64_t c = settings.GetBossCoin(atLevel(record->coin, level));
        if (coinSupport) c = settings.GetCoin(c);
        p.coin = static_cast<int32_t>(c);
        p.option = record->option;
        p.atkRate = record->atkRate;
        p.score = record->score;
        // Adds the life after scaling: parts of 300 and 200 raise the sum by 500. It is read
        // before the part is moved into the list.
        lifeSum += p.life;
        part.push_back(std::move(p));
    }
}

// ---- typed gimmick records: the index of each value, and how it is read

#define BRAXO_GIMMICK_READ(Name) cGimmickData_##Name::cGimmickData_##Name(const cGimmickData& d)

// Each constructor fixes which index holds which value, and the getter chosen decides how the raw
// value is read. Indices are positions in the master data, so moving one here needs the data moved
// too. The score, where a gimmick has one, is at index 14, apart from the values counted from 0.
BRAXO_GIMMICK_READ(Generator) {
    appearTiming = d.GetTime(0);
    intervalTime = d.GetTime(1);
    enemyId = d.GetEnemyId(2);
    count = d.GetCount(3);
    life = d.GetLife(4);
    coin = d.GetCoin(5);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(DamageBarrier) {
    element = d.GetElement(0);
    attack = d.GetAttack(1);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(DamageFloor) {
    element = d.GetElement(0);
    attack = d.GetAttack(1);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(SlowMagicCircle) {
    time = d.GetTime(0);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(ShootingArrow) {
    sensorFirstDirection = d.GetAngle(0);
    sensorAngle = d.GetAngle(1);
    sensorRange = d.GetRange(2);
    sensorTurnAngle = d.GetAngle(3);
    sensorTurnTime = d.GetTime(4);
    attackStartTime = d.GetTime(5);
    intervalTime = d.GetTime(6);
    attack = d.GetAttack(7);
    element = d.GetElement(8);
    shootPattern = d.GetShootPattern(9);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(Mine) {
    mineRange = d.GetRange(0);
    burstTime = d.GetTime(1);
    attack = d.GetAttack(2);
    element = d.GetElement(3);
    shootPattern = d.GetShootPattern(4);
    score = d.GetScore(14);
}
// Uses the same layout as Mine, so a change to the order of one usually concerns the other.
BRAXO_GIMMICK_READ(StealthMine) {
    mineRange = d.GetRange(0);
    burstTime = d.GetTime(1);
    attack = d.GetAttack(2);
    element = d.GetElement(3);
    shootPattern = d.GetShootPattern(4);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(ShootingLaser) {
    attackStartTime = d.GetTime(0);
    laserAngle = d.GetAngle(1);
    laserLength = d.GetRange(2);
    laserTurnAngle = d.GetAngle(3);
    laserTurnTime = d.GetTime(4);
    intervalTime = d.GetTime(5);
    attack = d.GetAttack(6);
    element = d.GetElement(7);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(Treasure) {
    unlockTime = d.GetTime(0);
    itemDropRange = d.GetRange(1);
    coin = d.GetCoin(2);
    score = d.GetScore(14);
}
BRAXO_GIMMICK_READ(Mimic) {
    unlockTime = d.GetTime(0);
    standTime = d.GetTime(1);
    moveSpeed = d.GetSpeed(2);
    count = d.GetCount(3);
    shootPattern = d.GetShootPattern(4);
    score = d.GetScore(14);
}
// This type and those after it read no score, which keeps its initial value.
BRAXO_GIMMICK_READ(Shield) {
    life = d.GetLife(0);
    shieldCount = d.GetCount(1);
    revolveRange = d.GetRange(2);
    moveSpeed = d.GetSpeed(3);
    element = d.GetElement(4);
}
BRAXO_GIMMICK_READ(ReflectBarrier) {
    life = d.GetLife(0);
    element = d.GetElement(1);
    attack = d.GetAttack(2);
}
BRAXO_GIMMICK_READ(SlowField) {
    fieldRange = d.GetRange(0);
}
BRAXO_GIMMICK_READ(PainTrail) {
    effectLength = d.GetRange(0);
    element = d.GetElement(1);
    attack = d.GetAttack(2);
}
BRAXO_GIMMICK_READ(Drainage) {
    time = d.GetTime(0);
    drainRange = d.GetRange(1);
}
BRAXO_GIMMICK_READ(Knockback) {
    time = d.GetTime(0);
    distance = d.GetRange(1);
}
BRAXO_GIMMICK_READ(EnergyExplode) {
    range = d.GetRange(0);
    element = d.GetElement(1);
    attack = d.GetAttack(2);
}
BRAXO_GIMMICK_READ(CloneMake) {
    count = d.GetCount(0);
}
BRAXO_GIMMICK_READ(TombStoneMake) {
    life = d.GetLife(0);
}
// Element comes before attack here, at 2 and 3; Mine has them the other way round at the same
// indices.
BRAXO_GIMMICK_READ(MineMake) {
    range = d.GetRange(0);
    mineTime = d.GetTime(1);
    element = d.GetElement(2);
    attack = d.GetAttack(3);
    shootPattern = d.GetShootPattern(4);
}

#undef BRAXO_GIMMICK_READ

namespace {

// The constructors read the indexed values only, so the id and number are copied here for all
// types. The number is that of the record found, which can differ from the one asked for after a
// fallback.
template <class T>
std::shared_ptr<cGimmickRecord> typed(const cGimmickData& data) {
    auto record = std::make_shared<T>(data);
    record->gimmickId = data.gimmickId;
    record->sno = data.sno;
    return record;
}

}  // namespace

std::shared_ptr<cGimmickRecord> cGimmickData::GetData(eGimmickId gimmickId, int sno) {
    if (!s_data) {
        s_data = loadMaster<soGimmickData>(GIMMICK_DATA_PATH);
        if (!s_data) {
            Sys::cDebug::Assert(false, format("cannot load {0}", GIMMICK_DATA_PATH));
            return nullptr;
        }
    }
    const cGimmickData* found = nullptr;
    for (const cGimmickData& record : s_data->data)
        if (record.gimmickId == gimmickId && record.sno == sno) {
            found = &record;
            break;
        }
    // No record has the wanted number, so the first of the same gimmick serves. Both scans run
    // over the whole list and need no sorting.
    if (!found)
        for (const cGimmickData& record : s_data->data)
            if (record.gimmickId == gimmickId) {
                found = &record;
                break;
            }
    if (!found) return nullptr;
    // The id picks the layout by which the values are read. A new gimmick needs a constructor
    // above and a case here, or it gives null even when its record exists. Each call makes a new
    // record.
    switch (gimmickId) {
        case eGimmickId::Generator:
            return typed<cGimmickData_Generator>(*found);
        case eGimmickId::DamageBarrier:
            return typed<cGimmickData_DamageBarrier>(*found);
        case eGimmickId::DamageFloor:
            return typed<cGimmickData_DamageFloor>(*found);
        case eGimmickId::SlowMagicCircle:
            return typed<cGimmickData_SlowMagicCircle>(*found);
        case eGimmickId::ShootingArrow:
            return typed<cGimmickData_ShootingArrow>(*found);
        case eGimmickId::Mine:
            return typed<cGimmickData_Mine>(*found);
        case eGimmickId::StealthMine:
            return typed<cGimmickData_StealthMine>(*found);
        case eGimmickId::ShootingLaser:
            return typed<cGimmickData_ShootingLaser>(*found);
        case eGimmickId::Treasure:
            return typed<cGimmickData_Treasure>(*found);
        case eGimmickId::Mimic:
            return typed<cGimmickData_Mimic>(*found);
        case eGimmickId::Shield:
            return typed<cGimmickData_Shield>(*found);
        case eGimmickId::ReflectBarrier:
            return typed<cGimmickData_ReflectBarrier>(*found);
        case eGimmickId::SlowField:
            return typed<cGimmickData_SlowField>(*found);
        case eGimmickId::PainTrail:
            return typed<cGimmickData_PainTrail>(*found);
        case eGimmickId::Drainage:
            return typed<cGimmickData_Drainage>(*found);
        case eGimmickId::Knockback:
            return typed<cGimmickData_Knockback>(*found);
        case eGimmickId::EnergyExplode:
            return typed<cGimmickData_EnergyExplode>(*found);
        case eGimmickId::CloneMake:
            return typed<cGimmickData_CloneMake>(*found);
        case eGimmickId::TombStoneMake:
            return typed<cGimmickData_TombStoneMake>(*found);
        case eGimmickId::MineMake:
            return typed<cGimmickData_MineMake>(*found);
        default:
            return nullptr;
    }
}

}  // namespace Braxo::GM
