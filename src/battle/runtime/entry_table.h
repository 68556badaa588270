// The stage's table of everything that can appear in it: each row names a small enemy, a boss, a map
// gimmick, a monster gimmick, a special command, a stage gimmick or a unit boss with its level and
// reflect settings. The stage script points to rows by index; the parameters of each row are built
// once when the battle starts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo::GM {
class cEnemyParam;
class cBossParam;
class cGimmickRecord;
}  // namespace Braxo::GM

namespace Braxo::Play {

class mbEntryTable final : public Component {
    BRAXO_OBJECT(mbEntryTable, Component)
  public:
    // The stage editor's names of these enumerations are Japanese; they are kept as aliases in
    // the name tables.
    enum class eCategory : int32_t {
        None = 0,
        Enemy = 1,
        Boss = 2,
        MapGimmick = 3,
        MonsterGimmick = 4,
        SpecialCommand = 5,
        StageGimmick = 6,
        UnitBoss = 7,
    };
    enum class eSpecialCommandKind : int32_t {
        None = 0,
        BossWarning = 1,
        ParameterCommand = 2,
        MiddleBossEscape = 3,
        WatchBehind = 4,
        WatchRight = 5,
        WatchLeft = 6,
        LinesBeforeBoss = 7,
        ChangeMoveDirection = 8,
    };
    enum class eZakoGimmickKind : int32_t {
        None = 0,
        Shield = 1,
        ReflectBarrier = 2,
        SlowField = 3,
        PainTrailFire = 4,
        Suction = 5,
        Knockback = 6,
        EnergyExplosion = 7,
        Invisibility = 8,
        CloneSpawning = 9,
        TombstoneGeneric = 10,
        MineGeneric = 11,
        TombstoneFire = 12,
        TombstoneWater = 13,
        TombstoneWind = 14,
        TombstoneLight = 15,
        TombstoneDark = 16,
        TombstoneRuinsWind = 17,
        TombstoneCaveWind = 18,
        MineFire = 19,
        MineWater = 20,
        MineWind = 21,
        MineLight = 22,
        MineDark = 23,
        PainTrailWater = 24,
        PainTrailWind = 25,
        PainTrailLight = 26,
        PainTrailDark = 27,
    };
    enum class eStageGimmickKind : int32_t {
        None = 0,
        HeatWave = 1,
        ColdWave = 2,
        StrongAcidFog = 3,
        DenseFog = 4,
        Darkness = 5,
        CurseOfSluggishness = 6,
        WeaponWeakening = 7,
        ItemInvisibility = 8,
        DoubleSpeedTimeCount = 9,
        ActionSkillSeal = 10,
        Stalker = 11,
        BombSeal = 12,
        ShotSeal = 13,
    };
    using eStageGimmickAction = eStageGimmickKind;
    // 158 kinds, 0 to 157: the values are the template numbers; the names are in the name table.
    enum class eMapGimmickKind : int32_t { None = 0, Max = 157 };
    enum class eEnemyAction : int32_t {
        None = 0,
        Pattern1 = 1,
        Pattern2 = 2,
        Pattern3 = 3,
        Pattern4 = 4,
        Mimic = 5,
        AlterEgo = 6,
        Stalker = 7,
    };
    enum class eBossAction : int32_t {
        None = 0,
        Pattern1 = 1,
        Pattern2 = 2,
        Pattern3 = 3,
        Pattern4 = 4,
        Escape = 5,
        CompanionSeparator = 6,
        LifeSeparator = 7,
        BossSeparator = 8,
    };
    enum class eMapGimmickAction : int32_t {
        None = 0,
        Obstacle = 1,
        DamageObstacle = 2,
        DamageFloor = 3,
        Mine = 4,
        ArrowLauncher = 5,
        TreasureChest = 6,
        Mimic = 7,
        LaserLauncher = 8,
        Wormhole = 9,
        SlowMagicCircle = 10,
        Generator = 11,
        GoldenGoddessStatue = 12,
        GreedyGodStatue = 13,
        BreakableObstacle = 14,
        Dynamite = 15,
        SurpriseDamageObstacle = 16,
        HealingFloor = 17,
        ForcedMoveFloor = 18,
        Windmill = 19,
        BitLaser = 20,
        SpeedUpMagicCircle = 21,
        RotatingSawWall = 22,
        ClosingWall = 23,
        ChainedChest = 24,
        WarpPoint = 25,
        TileHole = 26,
        BurningBonfire = 27,
        IceWall = 28,
        WingedChest1 = 29,
        WingedChest2 = 30,
    };
    enum class eZakoGimmickAction : int32_t {
        None = 0,
        Shield = 1,
        ReflectBarrier = 2,
        SlowField = 3,
        PainTrail = 4,
        Suction = 5,
        Knockback = 6,
        EnergyExplosion = 7,
        Invisibility = 8,
        CloneSpawning = 9,
        TombstoneSpawning = 10,
        MineSpawning = 11,
    };
    enum class eSpecialCommandAction : int32_t {
        None = 0,
        AreaSetting = 1,
        MiddleBossEscape = 2,
        Tutorial = 3,
        ChangeMoveDirection = 4,
        Story = 5,
        Warning = 6,
    };

    // One row of the table.
    struct cEntryOne {
        eCategory m_Category = eCategory::None;
        int32_t m_Kind = 0;            // enemy id, boss id or gimmick kind, by category
        int32_t m_Level = 0;           // below 1 counts as 1
        int32_t m_ReflectPattern = 0;  // negative: fires nothing back
        float m_ReflectInterval = 1;   // seconds
        bool m_DontPopWhenBossAlive = false;

        static void describe(Type<cEntryOne>& type);
    };

    int32_t m_Size = 0;
    std::vector<cEntryOne> m_Table;
    std::vector<int32_t> m_Index;  // built by _Start: the row's position in its parameter table
    std::vector<std::shared_ptr<GM::cEnemyParam>> m_EnemyTable;
    std::vector<std::shared_ptr<GM::cBossParam>> m_BossTable;
    std::vector<GM::eGimmickId> m_GimmickId;
    std::vector<std::shared_ptr<GM::cGimmickRecord>> m_GimmickTable;
    int32_t m_EnemyCount = 0;
    int32_t m_BossCount = 0;
    int32_t m_GimmickCount = 0;

    void _Start();
    void loadTestMap();
    eCategory GetCategory(int32_t index) const;
    int32_t GetKind(int32_t index) const;
    int32_t GetReflectPattern(int32_t index) const;
    float GetReflectInterval(int32_t index) const;
    bool GetDontPopWhenBossAlive(int32_t index) const;
    std::shared_ptr<GM::cEnemyParam> GetEnemyParam(int32_t index) const;
    std::shared_ptr<GM::cBossParam> GetBossParam(int32_t index) const;
    std::shared_ptr<GM::cGimmickRecord> GetGimmickParam(int32_t index) const;
    GM::eElement GetElement(int32_t index) const;
    int64_t GetAttack(int32_t index) const;
    static GM::eGimmickId ConvMapGimmick(int32_t id);
    static GM::eGimmickId ConvMonsterGimmick(int32_t id);

    static void describe(Type<mbEntryTable>& type);
};

BRAXO_ENUM(mbEntryTable::eCategory, None, Enemy, Boss, MapGimmick, MonsterGimmick, SpecialCommand,
           StageGimmick, UnitBoss)
BRAXO_ENUM(mbEntryTable::eSpecialCommandKind, None, BossWarning, ParameterCommand, MiddleBossEscape,
           WatchBehind, WatchRight, WatchLeft, LinesBeforeBoss, ChangeMoveDirection)
BRAXO_ENUM(mbEntryTable::eZakoGimmickKind, None, Shield, ReflectBarrier, SlowField, PainTrailFire, Suction,
           Knockback, EnergyExplosion, Invisibility, CloneSpawning, TombstoneGeneric, MineGeneric,
           TombstoneFire, TombstoneWater, TombstoneWind, TombstoneLight, TombstoneDark, TombstoneRuinsWind,
           TombstoneCaveWind, MineFire, MineWater, MineWind, MineLight, MineDark, PainTrailWater,
           PainTrailWind, PainTrailLight, PainTrailDark)
BRAXO_ENUM(mbEntryTable::eStageGimmickKind, None, HeatWave, ColdWave, StrongAcidFog, DenseFog, Darkness,
           CurseOfSluggishness, WeaponWeakening, ItemInvisibility, DoubleSpeedTimeCount, ActionSkillSeal,
           Stalker, BombSeal, ShotSeal)
BRAXO_ENUM(mbEntryTable::eEnemyAction, None, Pattern1, Pattern2, Pattern3, Pattern4, Mimic, AlterEgo, Stalker)
BRAXO_ENUM(mbEntryTable::eBossAction, None, Pattern1, Pattern2, Pattern3, Pattern4, Escape,
           CompanionSeparator, LifeSeparator, BossSeparator)
BRAXO_ENUM(mbEntryTable::eMapGimmickAction, None, Obstacle, DamageObstacle, DamageFloor, Mine, ArrowLauncher,
           TreasureChest, Mimic, LaserLauncher, Wormhole, SlowMagicCircle, Generator, GoldenGoddessStatue,
           GreedyGodStatue, BreakableObstacle, Dynamite, SurpriseDamageObstacle, HealingFloor,
           ForcedMoveFloor, Windmill, BitLaser, SpeedUpMagicCircle, RotatingSawWall, ClosingWall,
           ChainedChest, WarpPoint, TileHole, BurningBonfire, IceWall, WingedChest1, WingedChest2)
BRAXO_ENUM(mbEntryTable::eZakoGimmickAction, None, Shield, ReflectBarrier, SlowField, PainTrail, Suction,
           Knockback, EnergyExplosion, Invisibility, CloneSpawning, TombstoneSpawning, MineSpawning)
BRAXO_ENUM(mbEntryTable::eSpecialCommandAction, None, AreaSetting, MiddleBossEscape, Tutorial,
           ChangeMoveDirection, Story, Warning)

// The Japanese names of the editor join the name tables as aliases; called once at registration.
void addEntryTableNameAliases();

}  // namespace Braxo::Play
